#pragma once
// The tutorial scene's stage keeper: picks the stage to play from the stored progress, shows its
// intro (pausing the run until the player closes it), writes the end panel's texts, stores the
// progress of a passed stage and reports the tutorial's analytics events.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

class TutorialManager : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using TextRef = engine::Ref<engine::ui::Text>;

  static TutorialManager* Instance;
  static constexpr const char* kStagesKey = "TutorialStagesCompleted";
  static constexpr const char* kTutorialId = "tutorial_main";
  static constexpr int kStageCount = 7;
  static const std::array<const char*, kStageCount> tutorialDescriptions;

  int tutorialIndex = 0;
  bool tutorialAnalytics = true;
  std::vector<ObjectRef> tutorials;  // the stage objects, inactive until played
  ObjectRef tutorialPassed, tutorialFailed;  // the end panel's two messages
  ObjectRef intro;
  TextRef titleIntro, descriptionIntro, title, description;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

  bool IsFinal() const;
  // The end panel's texts for the stage being played.
  void SetTexts();
  // The intro's texts, then the run paused behind it.
  void SetIntro();
  void DescrPause(bool pause);
  // A stage has ended: a pass stores the progress and reports it; the end panel's message follows.
  void SetPassed(bool passed);
  void NextTutorial();

  // "Tutorial 3/7" for the stage index 2.
  std::string TitleText() const;
  // The stage's text; an index outside the stages gives the first one.
  const char* DescriptionText() const;

 private:
  void ShowStage(int index, bool show);
};
