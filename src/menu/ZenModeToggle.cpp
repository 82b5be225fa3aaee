/*
 * Keeps the zen mode switch, its animator and the stored setting in step with
 * ScoresManager::isZenMode.
 */
#include "menu/ZenModeToggle.h"

#include "catalogue/ScoresManager.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/ui/toggle.h"
#include "menu/SettingLabel.h"

void ZenModeToggle::Awake() { seenZen = settinglabel::Stored(kSeenKey, 0); }

void ZenModeToggle::OnEnable() {
  auto* toggle = GetComponent<engine::ui::Toggle>();
  if (!toggle) return;
  // Set without notifying, so that opening the settings does not run HandleCheckbox and count as
  // the player's first change.
  toggle->SetIsOnWithoutNotify(ScoresManager::isZenMode);
  if (engine::Animator* a = anim.Get()) a->SetBool("isOn", toggle->isOn());
}

void ZenModeToggle::HandleCheckbox(bool value) {
  // Tested before seenZen is set below; the other way round the explanation would never appear.
  if (!seenZen)
    if (engine::GameObject* info = zenInfo.Get()) info->SetActive(true);
  seenZen = true;
  settinglabel::Store(kSeenKey, true);
  ScoresManager::isZenMode = value;
  if (engine::Animator* a = anim.Get()) a->SetBool("isOn", value);
  settinglabel::Store(ScoresManager::kZenModeKey, value);
}

void ZenModeToggle::OnCloned(const engine::CloneMap& map) {
  map.Remap(zenInfo);
  map.Remap(anim);
}
