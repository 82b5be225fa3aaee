#pragma once
// The flight of a knocked cone or tyre: thrown along `moveDir`, spinning, falling, and gone two
// seconds later. Added at run time to the object that flies; it removes itself when it lands.
#include "engine/core/component.h"
#include "engine/core/math.h"

class ConeFlying : public engine::Component {
 public:
  static constexpr float kLifeTime = 2;
  static constexpr float kGravity = 6;

  engine::Vec3 moveDir{0, 1, 0};
  engine::Vec3 rotateDir{0, 1, 0};
  float lifeTime = kLifeTime;

  void OnEnable() override;
  void FixedUpdate() override;
};
