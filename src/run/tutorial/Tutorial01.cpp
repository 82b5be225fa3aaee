/*
 * Hides the caps, brings them back one by one and counts those taken, so that the finish knows
 * whether the task is done.
 */
#include "run/tutorial/Tutorial01.h"

#include "engine/core/game_object.h"

void Tutorial01::OnCloned(const engine::CloneMap& map) {
  TutorialBehaviour::OnCloned(map);
  map.Remap(coinParent);
}

void Tutorial01::ResetTutorial() {
  // A show sequence left from an earlier reset would go on bringing back caps amid the new one.
  StopSequence("ShowCoins");
  // Raised before the caps are hidden: each cap disabled calls CoinHidden, which must not count
  // it.
  tutReseting = true;
  if (engine::GameObject* parent = coinParent.Get())
    for (engine::Transform* cap : parent->transform().children()) cap->gameObject()->SetActive(false);
  LayCones();
  StartSequence("ShowCoins", ShowCoins());
}

engine::Sequence Tutorial01::ShowCoins() {
  co_await engine::NextFrame();
  // Lowers tutReseting a frame after the caps were hidden, so counting starts here.
  ClearFlags();
  currentCoins = totalCoins;
  engine::GameObject* parent = coinParent.Get();
  if (!parent) co_return;
  const int count = parent->transform().childCount();
  for (int i = 0; i < count; ++i) {
    // Looked up afresh: the caps are the scene's and outlive nothing here.
    parent = coinParent.Get();
    if (!parent || i >= parent->transform().childCount()) co_return;
    parent->transform().GetChild(i)->gameObject()->SetActive(true);
    co_await engine::WaitSeconds(kCapInterval);
  }
}

void Tutorial01::CoinHidden() {
  if (tutReseting) return;
  currentCoins -= 1;
  if (currentCoins == 0) tutorialDone = true;
}

void Tutorial01::FinishEntered(engine::Collider& other) {
  EndWhenDone(other);
}
