#pragma once
// The car content: every car model and its cool variant as templates ("Cars/<asset name>" and
// "Cars/<asset name> Cool"), the paint of every location, the parts' materials, and the pieces a
// run scene puts together: the engine sound and the chase camera rig.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class CarFollow;
class CarSoundManager;

namespace content::cars {

void RegisterCars();

// Gives an engine sound its recordings, mixing curves and gear speeds; call it before the object
// is switched on (the loops are made when it wakes).
void ConfigureEngineSound(CarSoundManager& sound);

// A chase camera rig: the rig, its helper, the container that shakes and pulls in, and the camera
// at the offset, tagged "MainCamera". Made switched off when `inactive`, for more settings.
CarFollow* MakeChaseCamera(engine::Transform* parent, bool inactive = false);

}  // namespace content::cars
