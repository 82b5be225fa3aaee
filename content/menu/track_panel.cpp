#include <memory>

#include "car/CarFollow.h"
#include "content/levels/level_panels.h"
#include "content/menu/menu_kit.h"
#include "content/menu/menu_panels.h"
#include "content/menu/menu_scenery.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_factory.h"
#include "menu/MenuAnimController.h"
#include "menu/MenuNames.h"
#include "menu/TrackTweener.h"
#include "menu/ZenModeToggle.h"

namespace content::menu {
using namespace screens;
using engine::GameObject;
using engine::Transform;

namespace {
// A switch's box swells while it is on.
const std::shared_ptr<const engine::AnimatorController>& SwitchController() {
  static const auto controller = [] {
    using namespace engine;
    auto c = std::make_shared<AnimatorController>("menu switch");
    c->AddParameter("isOn", AnimatorParameterType::Bool, 0);
    auto off = std::make_shared<AnimationClip>("off", 0.12f, false);
    off->Scale("Background", {{0.0f, Vec3(1.15f, 1.15f, 1)}, {0.12f, Vec3(1)}});
    auto on = std::make_shared<AnimationClip>("on", 0.12f, false);
    on->Scale("Background", {{0.0f, Vec3(1)}, {0.12f, Vec3(1.15f, 1.15f, 1)}});
    c->AddState("Off", off);
    c->AddState("On", on);
    c->AddTransition("Off", "On").When(*c, "isOn", ConditionMode::If);
    c->AddTransition("On", "Off").When(*c, "isOn", ConditionMode::IfNot);
    return std::shared_ptr<const AnimatorController>(c);
  }();
  return controller;
}

engine::ui::Toggle* Switch(std::string_view name, Transform* parent, const std::string& label, float x) {
  engine::ui::Toggle* t = engine::ui::CreateToggle(std::string(name), parent, label);
  Place(t->gameObject(), Anchor::TopRight, x, 240, 210, 34);
  t->GetComponentInChildren<engine::ui::Text>(true)->SetColor(kInk);
  return t;
}
}  // namespace

GameObject* BuildTrackPanel(Transform* root, MenuAnimController& menu, TrackTweener& tracks) {
  GameObject* panel = Panel("TrackPicker", root);
  Transform* p = &panel->transform();
  Heading(p, "PICK YOUR TRACK");

  GameObject* box = Box("TrackPanel", p, kPanel, Anchor::BottomRight, 28, 120, 440, 150)->gameObject();
  Transform* tp = &box->transform();
  Label("TrackLabel", tp, "TRACK", 16, Anchor::TopLeft, 20, 12, 100, 24)->SetColor(kDim);
  tracks.trackNumberText = Label("TrackNumber", tp, "", 16, Anchor::TopRight, 20, 12, 120, 24);
  tracks.trackNumberText->SetAlignment(engine::ui::TextAnchor::UpperRight);
  tracks.trackNumberText->SetColor(kDim);
  tracks.trackNameText = Label("TrackName", tp, "", 28, Anchor::Center, 0, -4, 300, 44);
  tracks.trackNameText->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  tracks.trackNameText->SetBold(true);
  tracks.recordText = Label("TrackRecord", tp, "", 18, Anchor::Center, 0, 30, 300, 26);
  tracks.recordText->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  tracks.recordText->SetColor(kAccent);
  tracks.statsText = Label("TrackStats", tp, "", 15, Anchor::Bottom, 0, 10, 360, 22);
  tracks.statsText->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  tracks.statsText->SetColor(kDim);
  MenuButton(menunames::kTrackLeft, tp, "<", kNeutral, Anchor::Left, 16, 6, 54, 54,
             On(&tracks, [](TrackTweener& t) { t.PrevTrack(); }));
  MenuButton(menunames::kTrackRight, tp, ">", kNeutral, Anchor::Right, 16, 6, 54, 54,
             On(&tracks, [](TrackTweener& t) { t.NextTrack(); }));
  BuildTrackPreview(p, tracks);
  BuildGift(p);
  levels::BuildTownBars(tp);

  // Zen mode: runs without fuel, police or records. Its first change explains it, once.
  engine::ui::Toggle* zen = Switch(menunames::kZenModeBtn, p, "ZEN MODE", 28);
  auto* zenToggle = zen->gameObject()->AddComponent<ZenModeToggle>();
  zenToggle->anim = zen->gameObject()->AddComponent<engine::Animator>(SwitchController());
  DialogContent words;
  words.name = "ZenInfo";
  words.title = "ZEN MODE";
  words.text = "No fuel to run out of, no police, no records:\njust you, the car and the road.\n"
              "A crash offers a free revive.";
  words.cancelName = menunames::kCloseButton;
  words.cancelLabel = "OK";
  words.width = 680;
  DialogParts info = MenuDialog(root, words);
  zenToggle->zenInfo = info.dialog;
  engine::Ref<ZenModeToggle> zenRef = zenToggle;
  zen->onValueChanged.AddListener([zenRef](bool value) {
    if (ZenModeToggle* z = zenRef.Get()) z->HandleCheckbox(value);
  });
  PadHint(zen->gameObject(), "X");

  // The camera: behind the car, or the pro camera that follows the road.
  engine::ui::Toggle* proCam = Switch(menunames::kProCamBtn, p, "PRO CAMERA", 250);
  auto* camType = proCam->gameObject()->AddComponent<CameraType>();
  camType->anim = proCam->gameObject()->AddComponent<engine::Animator>(SwitchController());
  engine::Ref<CameraType> camRef = camType;
  proCam->onValueChanged.AddListener([camRef](bool value) {
    if (CameraType* c = camRef.Get()) c->ChangeSetting(value);
  });
  PadHint(proCam->gameObject(), "Y");

  engine::ui::Button* back = MenuButton(menunames::kBackButton, p, "BACK", kNeutral, Anchor::BottomLeft, 28, 28, 200, 64,
             On(&menu, [](MenuAnimController& m) { m.GoBackTrackPicker(); }));
  PadHint(back->gameObject(), "B");
  engine::ui::Button* play = MenuButton(menunames::kPlayButton, p, "PLAY", kGo, Anchor::Bottom, 0, 28, 300, 76,
                                        On(&menu, [](MenuAnimController& m) { m.GoToPlay(); }));
  play->GetComponentInChildren<engine::ui::Text>(true)->SetFontSize(36);
  PadHint(play->gameObject(), "A");
  menu.trackAnimator = panel->GetComponent<engine::Animator>();
  return panel;
}

}  // namespace content::menu
