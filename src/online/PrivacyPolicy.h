#pragma once
// The menu's privacy-consent panel: shown until the player consents, shown again when the consent
// is withdrawn; the policy page opens in the browser.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

class PrivacyPolicy : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  static PrivacyPolicy* Instance;
  static constexpr const char* kConsentKey = "privacyConsent";
  static constexpr const char* kPolicyAddress = "https://kalvero.example/privacy";

  // Scene content.
  ObjectRef arrow;
  ObjectRef consentToggle;  // holds the consent toggle
  ObjectRef ppInfo;         // the panel itself

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void IConsent();
  void WithdrawConsent();
  void ShowPP();
};
