/*
 * Small hooks that act on engine events and skip empty references; the store claims its static
 * instance on waking and releases it on destruction.
 */
#include "boot/PlatformSwitches.h"

#include "catalogue/ManagerSingleton.h"
#include "engine/core/game_object.h"

SwitchPlayerPrefs* SwitchPlayerPrefs::Instance = nullptr;

// Runs at each enable, so listed objects switched off meanwhile come back on.
void PlatformSpecificOn::OnEnable() {
  if (!isAndroidOn) return;
  for (auto& ref : objectsOn)
    if (engine::GameObject* o = ref.Get()) o->SetActive(true);
}

void PlatformText::Start() {
  if (auto* label = GetComponent<engine::ui::Text>()) label->SetText(textAndroid);
}

void SwitchPlayerPrefs::Awake() { singleton::Claim(Instance, this); }
void SwitchPlayerPrefs::OnDestroy() { singleton::Release(Instance, this); }

void SwitchErrors::ShowError(const std::string& text) {
  if (engine::ui::Text* label = errorText.Get()) label->SetText(text);
  gameObject()->SetActive(true);
}
