#pragma once
// On the pickup truck of the bulldozer stage: the car controller calls Destroyed when the car,
// carrying the bulldozer, has smashed it; that is the stage's task.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class TutorialBehaviour;

class TutorialDestroyed : public engine::Component {
 public:
  engine::Ref<TutorialBehaviour> tutorialObject;

  void Destroyed();
  void OnCloned(const engine::CloneMap& map) override;
};
