#pragma once
// A stage whose task is at a roadside stop (the fuel station): each attempt shows the stage's
// furniture again and puts the stop back to unused; the finish passes the stage once the task is
// done.
#include <vector>

#include "engine/core/handle.h"
#include "run/tutorial/TutorialBehaviour.h"

namespace engine {
class GameObject;
}
class GasStation;

class Tutorial03 : public TutorialBehaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> onResetOn;
  engine::Ref<GasStation> gasStation;

  void ResetTutorial() override;
  void FinishEntered(engine::Collider& other) override;
  void OnCloned(const engine::CloneMap& map) override;
};
