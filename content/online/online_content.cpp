#include "content/online/online_content.h"

#include "content/scenes/screen_kit.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_factory.h"
#include "online/GPG.h"
#include "online/PrivacyPolicy.h"
#include "online/RemoteConfigManager.h"
#include "online/ShareImage.h"
#include "menu/MenuNames.h"

namespace content::online {
namespace {
using namespace screens;
using engine::GameObject;
using engine::Transform;


engine::ui::Text* Wrapped(engine::ui::Text* t) {
  t->SetAlignment(engine::ui::TextAnchor::UpperCenter);
  t->SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Wrap);
  return t;
}
}  // namespace

Transform* AddShareButton(Transform* resultsBox) {
  auto* share = resultsBox->gameObject()->AddComponent<ShareImage>();
  return &Button("ShareBtn", resultsBox, "SHARE", kAccent, Anchor::Bottom, 0, 112, 200, 40,
                 On(share, [](ShareImage& s) { s.OnShareButtonClick(); }))
              ->transform();
}

void AddMenuServices(Transform* menuRoot) {
  GameObject::Create("RemoteConfigManager")->AddComponent<RemoteConfigs::RemoteConfigManager>();

  Button("AchievementsBtn", menuRoot, "ACHIEVEMENTS", kNeutral, Anchor::BottomLeft, 28, 40, 210, 48, [] {
    if (GPG::Instance) GPG::Instance->Achievs();
  })->GetComponentInChildren<engine::ui::Text>(true)->SetFontSize(17);

  // The consent panel stands above the pickers until the player consents (it wakes hidden if
  // they have); it blocks nothing else of the menu. Solid, so the panels and the car under it do
  // not read through its text.
  GameObject* box = Box("PrivacyPanel", menuRoot, kPanelSolid, Anchor::Top, 0, 110, 640, 300)->gameObject();
  box->SetActive(false);
  auto* privacy = box->AddComponent<PrivacyPolicy>();
  Transform* t = &box->transform();
  Label("PrivacyTitle", t, "<b>YOUR PRIVACY</b>", 30, Anchor::Top, 0, 22, 560, 44)->SetColor(kAccent);
  Wrapped(Label("PrivacyText", t,
                "The game keeps your progress, its log and its usage events in its own data folder. "
                "Nothing is sent without a games service you sign in to; scores reach a leaderboard "
                "only once you agree.",
                20, Anchor::Top, 0, 80, 560, 96));
  engine::ui::Toggle* toggle = engine::ui::CreateToggle(std::string(menunames::kTogglePrivButton), t, "I agree to the privacy policy");
  Place(toggle->gameObject(), Anchor::Top, -40, 168, 420, 40);
  toggle->GetComponentInChildren<engine::ui::Text>(true)->SetColor(kInk);
  privacy->consentToggle = toggle->gameObject();
  GameObject* arrow = Label("ConsentArrow", t, ">", 30, Anchor::Top, -280, 168, 30, 40)->gameObject();
  arrow->GetComponent<engine::ui::Text>()->SetColor(kAccent);
  privacy->arrow = arrow;
  Button("PolicyBtn", t, "PRIVACY POLICY", kNeutral, Anchor::BottomLeft, 40, 26, 250, 54,
         On(privacy, [](PrivacyPolicy& p) { p.ShowPP(); }));
  engine::ui::Button* ok = Button(std::string(menunames::kPrivButton), t, "OK", kGo, Anchor::BottomRight, 40, 26, 200, 54, {});
  // Consenting closes the panel; OK without the tick leaves it open. The gamepad ticks the box
  // with its west button and presses OK with its south one, by these names.
  engine::Ref<engine::ui::Toggle> tick = toggle;
  engine::Ref<PrivacyPolicy> panel = privacy;
  ok->onClick.AddListener([tick, panel] {
    engine::ui::Toggle* t = tick.Get();
    PrivacyPolicy* p = panel.Get();
    if (!t || !p || !t->isOn()) return;
    p->IConsent();
    p->gameObject()->SetActive(false);
  });
  Button("PrivacyBtn", menuRoot, "PRIVACY", kNeutral, Anchor::BottomRight, 28, 40, 150, 48,
         On(privacy, [](PrivacyPolicy& p) { p.WithdrawConsent(); }))
      ->GetComponentInChildren<engine::ui::Text>(true)
      ->SetFontSize(17);
  box->SetActive(true);
}

}  // namespace content::online
