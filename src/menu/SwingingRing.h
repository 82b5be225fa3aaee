#pragma once
// The swinging ring of a wall's keychain, shared by the achievement wall's entries and the key
// wall's keys: a shake of the phone sets the ring swinging about its z axis, the swing dies down
// over a few seconds, and the ring leans a little about its x axis with the tilt.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class SwingingRing : public engine::Component {
 public:
  engine::Ref<engine::GameObject> ring;  // the part that swings
  float rotZ = 0, rotZTime = 0, rotZSpeed = 0, rotZSpeedTarget = 0;
  float rotZWobbleSpeed = 5;     // phase speed, radians per second
  float rotZWobbleCooldown = 0.5f;  // decay of the swing per second
  float rotZWobblePos = 6;       // amplitude in degrees

  // Each enabling draws the entry's own swing.
  void OnEnable() override;
  // One frame of the swing; `positionX` (0 to 1) leans the ring, `positionY` is not used.
  void Wobble(float positionX, float positionY, float speed);
  void OnCloned(const engine::CloneMap& map) override;
};
