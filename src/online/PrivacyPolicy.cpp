/*
 * Keeps the consent as 1 or 0 in the stored preferences and matches the panel to it when it wakes
 * and when consent is withdrawn.
 */
#include "online/PrivacyPolicy.h"

#include "engine/core/game_object.h"
#include "engine/storage/kv_store.h"
#include "engine/ui/toggle.h"
#include "services/Services.h"
#include "services/UrlOpener.h"

PrivacyPolicy* PrivacyPolicy::Instance = nullptr;

void PrivacyPolicy::Awake() {
  Instance = this;
  ppInfo = gameObject();
  // A player who consented does not see the panel again.
  if (engine::Prefs::GetInt(kConsentKey, 0) == 1) gameObject()->SetActive(false);
}

void PrivacyPolicy::OnEnable() {
  // The toggle is cleared without notifying, so resetting it does not run its listeners.
  if (engine::GameObject* holder = consentToggle.Get())
    if (auto* toggle = holder->GetComponent<engine::ui::Toggle>()) toggle->SetIsOnWithoutNotify(false);
  if (engine::GameObject* a = arrow.Get()) a->SetActive(true);
}

void PrivacyPolicy::OnDestroy() {
  // The check keeps an older panel that goes late from clearing a newer one's pointer.
  if (Instance == this) Instance = nullptr;
}

// Only the stored value changes here; the panel itself is not hidden.
void PrivacyPolicy::IConsent() { engine::Prefs::SetInt(kConsentKey, 1); }

void PrivacyPolicy::WithdrawConsent() {
  engine::Prefs::SetInt(kConsentKey, 0);
  if (engine::GameObject* panel = ppInfo.Get()) panel->SetActive(true);
}

void PrivacyPolicy::ShowPP() { services::Services::Urls().Open(kPolicyAddress); }
