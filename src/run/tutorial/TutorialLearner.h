#pragma once
// A stage among tyre stacks: each attempt shows the stage's furniture again and stacks every tyre
// stack anew; the finish passes it once the task is done.
#include <vector>

#include "engine/core/handle.h"
#include "run/tutorial/TutorialBehaviour.h"

namespace engine {
class GameObject;
}
class TireStack;

class TutorialLearner : public TutorialBehaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> onResetOn;
  std::vector<engine::Ref<TireStack>> TiresOn;

  void ResetTutorial() override;
  void FinishEntered(engine::Collider& other) override;
  void OnCloned(const engine::CloneMap& map) override;
};
