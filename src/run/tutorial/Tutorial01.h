#pragma once
// A caps stage: the caps under `coinParent` come back one at a time at each attempt, and the stage
// is done once `totalCoins` of them have been taken; the finish passes it only then.
#include "engine/core/handle.h"
#include "run/tutorial/TutorialBehaviour.h"

namespace engine {
class GameObject;
}

class Tutorial01 : public TutorialBehaviour {
 public:
  static constexpr float kCapInterval = 0.1f;  // game seconds between two caps coming back

  engine::Ref<engine::GameObject> coinParent;
  int totalCoins = 20;
  int currentCoins = 20;

  void ResetTutorial() override;
  void FinishEntered(engine::Collider& other) override;
  void OnCloned(const engine::CloneMap& map) override;
  // A cap of this stage went out of sight (taken, or hidden by a reset).
  void CoinHidden();

 private:
  engine::Sequence ShowCoins();
};
