#pragma once
// One achievement on the achievement wall: its keychain once unlocked, a placeholder with the
// title (or "???" while hidden) and the progress in percent while locked, and the highlight of
// the gamepad's cursor or of a tap.
#include <string>

#include "menu/SwingingRing.h"

namespace engine::ui {
class WorldText;
}

class AchKeychain : public SwingingRing {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using TextRef = engine::Ref<engine::ui::WorldText>;

  ObjectRef placeholder, keychain;
  TextRef keychainText, placeholderText, placeholderProgress;
  ObjectRef keychainActive, placeholderActive;
  std::string achName, achDescr;

  // `progress` below 0 shows no progress text.
  void SetAchievement(const std::string& name, bool hidden, int progress, const std::string& description);
  void SetAchievementStatus(bool unlocked);
  void SetAchActive(bool isActive);
  // The title and description with their line breaks as blanks, for the description box.
  std::string GetName() const;
  std::string GetDescription() const;
  void OnCloned(const engine::CloneMap& map) override;

  // The percent a locked entry shows: -1 (none) for a single-step target, else value of steps
  // rounded, within 0 to 100.
  static int Progress(int value, int steps);
};
