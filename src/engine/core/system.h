#pragma once
// A back end of the engine (input, physics, animation, rendering, audio) that the frame loop calls
// at fixed points. Systems are owned by the world and called in the order they were added.
namespace engine {

class GameObject;

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // Start of the frame: poll devices, update action maps.
  virtual void BeginFrame() {}
  // One physics step of `dt` game seconds: sync colliders to transforms, simulate, dispatch contacts.
  virtual void PhysicsStep(float /*dt*/) {}
  // After the late handlers: animators, particles, trails.
  virtual void Animate(float /*dt*/) {}
  virtual void Render() {}
  // After end-of-frame sequences, before deferred destroys.
  virtual void EndFrame() {}
};

}  // namespace engine
