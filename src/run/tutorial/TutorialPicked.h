#pragma once
// A trigger at the spot a stage's task is done (the fuel station's or the service's lane): the
// player's car passing through it marks the stage done.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class TutorialBehaviour;

class TutorialPicked : public engine::Component {
 public:
  engine::Ref<TutorialBehaviour> tutorialObject;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnCloned(const engine::CloneMap& map) override;
};
