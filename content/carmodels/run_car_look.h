#pragma once
// What a run scene adds around the player's car for its look: the switch of the wrecked look on
// the car object, and the thrower of dirt clods at the car's rear wheels.
#include <string_view>

namespace engine {
class GameObject;
}

namespace content::cars {

inline constexpr const char* kDirtManagerName = "DirtManager";

// Call before the car object is switched on (the run controller takes the switch when it wakes).
void AddRunCarLook(engine::GameObject& car, std::string_view mapId);

// The clod thrower of a location: a root object with its pool template, coloured with the
// location's mud.
engine::GameObject* MakeDirtManager(std::string_view mapId);

}  // namespace content::cars
