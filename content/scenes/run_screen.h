#pragma once
// The run screen of a location scene: the heads-up display, the touch steering panels, the
// subtitles, the pause menu, the revive offers, the results and tutorial panels, the rate and zen
// invitations and the two loading covers, all on one canvas whose object carries the run screen's
// controller and the run's gamepad input.
#include <string_view>

namespace engine {
class GameObject;
}

namespace content {

// `tutorial`: the tutorial and learner-park scenes, whose display has no record to beat.
// `mapId`: the location's map id, whose name the town intro shows.
engine::GameObject* BuildRunScreen(bool tutorial, std::string_view mapId = {});

}  // namespace content
