#pragma once
// A stage with no task: reaching the finish passes it.
#include "run/tutorial/TutorialBehaviour.h"

class Tutorial02 : public TutorialBehaviour {
 public:
  void ResetTutorial() override;
  void FinishEntered(engine::Collider& other) override;
};
