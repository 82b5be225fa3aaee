#pragma once
// The road generator each run scene holds, chosen by the scene's location.
#include <string_view>

namespace engine {
class GameObject;
}
class RoadManager;

namespace content {

// Adds the generator of the scene `sceneName` to `road` (the base generator where a location has
// none of its own yet) and links it to the run screen's side alerts.
RoadManager* AddRoadGenerator(engine::GameObject& road, std::string_view sceneName);

}  // namespace content
