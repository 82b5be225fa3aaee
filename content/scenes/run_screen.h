#pragma once
// The run screen of a location scene: the heads-up display, the touch steering panels, the pause
// menu, the revive offers, the results and tutorial panels and the two loading covers, all on one
// canvas whose object carries the run screen's controller and the run's gamepad input.
namespace engine {
class GameObject;
}

namespace content {

// `tutorial`: the tutorial and learner-park scenes, whose display has no record to beat.
engine::GameObject* BuildRunScreen(bool tutorial);

}  // namespace content
