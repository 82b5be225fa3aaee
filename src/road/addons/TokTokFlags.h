#pragma once
// Two flags on the Tok Tok that flap in opposite senses, never quite still, and trail particles as
// the car speeds up.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

class TokTokFlags : public engine::Component {
 public:
  TokTokFlags() = default;
  TokTokFlags(const TokTokFlags&) = default;

  engine::Ref<engine::GameObject> flag1, flag2;
  engine::Ref<engine::ParticleSystem> flag1PS, flag2PS;
  engine::Vec3 rotationV3{0};   // spin rate
  engine::Vec3 currentRotation{0};  // last turn

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
};
