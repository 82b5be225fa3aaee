#pragma once
// The tutorial's seven stages on its straight road: each stage's furniture (cones, caps, stops,
// police, a pickup truck, tyre stacks), its finish line and the verges that fail it, the stage
// keeper, and its intro panel and end-panel texts on the run screen.
namespace engine {
class GameObject;
}
class CarMovement;
class IngameController;

namespace content {

// Where the stages' finish lines stand, metres along the road from the start.
inline constexpr float kTutorialFinish[7] = {300, 300, 320, 300, 420, 400, 480};

// Call before the car and the road wake; `runScreen` is the run screen's canvas.
void BuildTutorialStages(CarMovement& car, engine::GameObject& runScreen);

}  // namespace content
