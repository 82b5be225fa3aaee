#pragma once
// The police stage: a stop stage whose reset also parks the police post's car again.
#include "engine/core/handle.h"
#include "run/tutorial/Tutorial03.h"

class PolicePatrol;

class Tutorial05 : public Tutorial03 {
 public:
  engine::Ref<PolicePatrol> policePatrol;

  void ResetTutorial() override;
  void OnCloned(const engine::CloneMap& map) override;
};
