#pragma once
// A hologram advert that, one time in two it is shown, glitches now and then: its parts jump
// sideways for a moment and settle again.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/sequence.h"

class Hologram : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> otherParts;
  engine::Vec3 startPos{0, 0.05f, 0};

  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Sequence HoloTheAd();
  void Settle();
};
