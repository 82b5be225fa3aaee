#pragma once
// Base of the tutorial's stage behaviours, one on each stage object. The stage enabled last is the
// one being played: it resets its furniture, waits a moment and shows the stage's intro, and ends
// its attempt once, passed or failed, through the car controller.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class TutorialCones;

class TutorialBehaviour : public engine::Component {
 public:
  static TutorialBehaviour* Instance;
  static constexpr float kIntroDelay = 0.75f;  // game seconds from the stage's first frame

  engine::Ref<TutorialCones> cones;
  bool tutEnded = false;
  bool tutReseting = false;
  bool tutorialDone = false;

  // Puts the stage back as it starts: flags, furniture and cones.
  virtual void ResetTutorial() = 0;
  virtual void PassTutorial();
  virtual void BreakTutorial();
  // Something entered the stage object's own trigger, the finish line.
  virtual void FinishEntered(engine::Collider& other) = 0;
  void SetDone() { tutorialDone = true; }

  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCloned(const engine::CloneMap& map) override;

  // Whether a collider belongs to the player's car.
  static bool IsPlayer(const engine::Collider& other);

 protected:
  // The flags of a fresh attempt, and the cones laid again.
  void ClearFlags();
  void LayCones();
  // The finish of a stage with a task: the player's car passes it when the task is done and
  // fails it otherwise.
  void EndWhenDone(const engine::Collider& other);

 private:
  engine::Sequence IntroDelay();
};
