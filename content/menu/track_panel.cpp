/*
 * Builds the track picker panel and hands its changeable parts to the objects that drive them.
 * Texts, buttons and animators are stored in fields of the TrackTweener, the TrackDriveStats, the
 * two switch components and the menu controller. Clicks run back into the TrackTweener or the
 * MenuAnimController, and each switch passes its new value to the component on its own object. Two
 * animator controllers, one for the switches and one for the statistics box, are each built once
 * and shared. Play and unlock occupy one place, as do the records and the learner note, so one of
 * each pair starts switched off.
 */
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
#include "menu/TrackDriveStats.h"
#include "menu/TrackPicker.h"
#include "menu/ZenModeToggle.h"
#include "car/SwipeDetector.h"
#include "engine/core/world.h"

namespace content::menu {
using namespace screens;
using engine::GameObject;
using engine::Transform;

namespace {
// A switch's box swells while it is on.
const std::shared_ptr<const engine::AnimatorController>& SwitchController() {
  // The local static is built on the first call and returned by later ones, so the zen and camera
  // switches share one controller. It is handed out as a pointer to const, so a user cannot add
  // states that would change the other switch too.
  static const auto controller = [] {
    using namespace engine;
    auto c = std::make_shared<AnimatorController>("menu switch");
    // The parameter is "isOn" here but "IsOn" in the flag controller below. Code that sets it by
    // name has to use the spelling of the controller its animator runs.
    c->AddParameter("isOn", AnimatorParameterType::Bool, 0);
    c->AddParameter("Disabled", AnimatorParameterType::Bool, 0);
    auto off = std::make_shared<AnimationClip>("off", 0.12f, false);
    // Each clip starts at the scale where the other ends: "off" shrinks the box from 1.15 to 1 in
    // 0.12 seconds, "on" grows it from 1 to 1.15. If only one of these ends is changed, the box
    // jumps when the state changes.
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

// A panel part that shows while "IsOn" and dims while "Disabled".
const std::shared_ptr<const engine::AnimatorController>& FlagController() {
  static const auto controller = [] {
    using namespace engine;
    auto c = std::make_shared<AnimatorController>("track stats");
    // Starts at 1, where the switch's parameter starts at 0, so a part counts as shown until
    // something clears the flag.
    c->AddParameter("IsOn", AnimatorParameterType::Bool, 1);
    c->AddParameter("Disabled", AnimatorParameterType::Bool, 0);
    auto on = std::make_shared<AnimationClip>("shown", 0.15f, false);
    // As with the switches, the two clips meet end to end, 0.9 to 1 and 1 to 0.9, so a finished
    // change can be reversed without a jump.
    on->Scale("", {{0.0f, Vec3(0.9f, 0.9f, 1)}, {0.15f, Vec3(1)}});
    auto off = std::make_shared<AnimationClip>("hidden", 0.15f, false);
    off->Scale("", {{0.0f, Vec3(1)}, {0.15f, Vec3(0.9f, 0.9f, 1)}});
    c->AddState("On", on);
    c->AddState("Off", off);
    c->AddTransition("On", "Off").When(*c, "IsOn", ConditionMode::IfNot);
    c->AddTransition("Off", "On").When(*c, "IsOn", ConditionMode::If);
    return std::shared_ptr<const AnimatorController>(c);
  }();
  return controller;
}

// Both switches share this row and size and differ in x alone. With a width of 210, the one at 28
// ends at 238, and the one at 250 leaves a gap of 12; a wider switch needs the second x moved as
// well.
engine::ui::Toggle* Switch(std::string_view name, Transform* parent, const std::string& label, float x) {
  engine::ui::Toggle* t = engine::ui::CreateToggle(std::string(name), parent, label);
  Place(t->gameObject(), Anchor::TopRight, x, 240, 210, 34);
  t->GetComponentInChildren<engine::ui::Text>(true)->SetColor(kInk);
  return t;
}
}  // namespace

// Returns the finished panel. Both `menu` and `tracks` are kept by reference in the back button's
// handler, so they must outlive the panel's buttons.
GameObject* BuildTrackPanel(Transform* root, MenuAnimController& menu, TrackTweener& tracks) {
  GameObject* panel = Panel("TrackPicker", root);
  Transform* p = &panel->transform();
  Heading(p, "PICK YOUR TRACK");

  GameObject* box = Box("TrackPanel", p, kPanel, Anchor::BottomRight, 28, 120, 440, 150)->gameObject();
  Transform* tp = &box->transform();
  Label("TrackLabel", tp, "TRACK", 16, Anchor::TopLeft, 20, 12, 100, 24)->SetColor(kDim);
  // The number and the name are given no track here; `tracks` keeps the pointers and writes them
  // when the shown track changes.
  tracks.trackNrText = Label("TrackNumber", tp, "", 16, Anchor::TopRight, 20, 12, 120, 24);
  tracks.trackNrText->SetAlignment(engine::ui::TextAnchor::UpperRight);
  tracks.trackNrText->SetColor(kDim);
  tracks.trackNameText = Label("TrackName", tp, "", 28, Anchor::Center, 0, -4, 300, 44);
  tracks.trackNameText->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  tracks.trackNameText->SetBold(true);

  // The shown track's records and runs, or the learner park's note in their place.
  engine::ui::Image* stats = Box("TrackStats", p, kPanel, Anchor::BottomLeft, 28, 110, 300, 120);
  auto* drive = stats->gameObject()->AddComponent<TrackDriveStats>();
  // The box and each of its two shelves get an animator of their own on the shared controller, so
  // the whole box and either shelf can be flagged separately.
  drive->anim = stats->gameObject()->AddComponent<engine::Animator>(FlagController());
  GameObject* shelf = engine::ui::CreateUiObject("TrackShelf", &stats->transform());
  Fill(shelf);
  drive->shelfTrack = shelf->AddComponent<engine::Animator>(FlagController());
  Transform* sh = &shelf->transform();
  const char* captions[4] = {"BEST", "POSTCARDS", "RUNS", "DISTANCE"};
  engine::ui::Text* values[4];
  for (int i = 0; i < 4; ++i) {
    // Rows are 26 apart, starting at 10: 10, 36, 62 and 88. The last value is 24 high and ends at
    // 112, inside the box's 120, so a fifth row would need a taller box.
    const float y = 10 + 26 * static_cast<float>(i);
    Label(std::string("Caption") + captions[i], sh, captions[i], 14, Anchor::TopLeft, 16, y + 3, 120, 20)->SetColor(kDim);
    values[i] = Label(std::string("Value") + captions[i], sh, "", 18, Anchor::TopRight, 16, y, 120, 24);
    values[i]->SetAlignment(engine::ui::TextAnchor::UpperRight);
  }
  // The loop named this text "ValueBEST"; it is renamed while the other three keep their
  // caption-based names. The order of `captions` decides who gets which value: the first two go to
  // `tracks`, the last two to `drive`.
  values[0]->gameObject()->SetName("TrackRecord");
  tracks.bestText = values[0];
  tracks.postsText = values[1];
  drive->drives = values[2];
  drive->totalDistance = values[3];
  GameObject* learner = engine::ui::CreateUiObject("LearnerShelf", &stats->transform());
  Fill(learner);
  drive->shelfLearner = learner->AddComponent<engine::Animator>(FlagController());
  Label("Text", &learner->transform(), "Practice without fuel\nor records", 18, Anchor::Center, 0, 0, 240, 60)
      ->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  // Both shelves fill the same box, so the learner note starts switched off to keep it from lying
  // over the records.
  learner->SetActive(false);
  tracks.driveStats = drive;
  MenuButton(menunames::kTrackLeft, tp, "<", kNeutral, Anchor::Left, 16, 6, 54, 54,
             On(&tracks, [](TrackTweener& t) { t.PrevTrack(); }));
  MenuButton(menunames::kTrackRight, tp, ">", kNeutral, Anchor::Right, 16, 6, 54, 54,
             On(&tracks, [](TrackTweener& t) { t.NextTrack(); }));
  BuildTrackPreview(p, tracks);
  BuildGift(p);
  tracks.townBars = levels::BuildTownBars(tp);

  // Zen mode: runs without fuel, police or records. Its first change explains it, once.
  engine::ui::Toggle* zen = Switch(menunames::kZenModeBtn, p, "ZEN MODE", 28);
  auto* zenToggle = zen->gameObject()->AddComponent<ZenModeToggle>();
  zenToggle->anim = zen->gameObject()->AddComponent<engine::Animator>(SwitchController());
  // `tracks` also gets the switch and its animator. The animator has to be set on the component
  // first, since the next line copies the pointer from there.
  tracks.zenBtn = zen->gameObject();
  tracks.zenBtnAnim = zenToggle->anim;
  DialogContent words;
  words.name = "ZenInfo";
  words.title = "ZEN MODE";
  words.text = "No fuel to run out of, no police, no records:\njust you, the car and the road.\n"
              "A crash offers a free revive.";
  words.cancelName = menunames::kCloseButton;
  words.cancelLabel = "OK";
  words.width = 680;
  // The dialog is built on `root`, not on this panel, and the component receives it so that it can
  // open it.
  DialogParts info = MenuDialog(root, words);
  zenToggle->zenInfo = info.dialog;
  // The handler holds a Ref instead of a bare pointer and looks it up at each change, so a change
  // that comes when the component is gone does nothing.
  engine::Ref<ZenModeToggle> zenRef = zenToggle;
  zen->onValueChanged.AddListener([zenRef](bool value) {
    if (ZenModeToggle* z = zenRef.Get()) z->HandleCheckbox(value);
  });
  PadHint(zen->gameObject(), "X");

  // The camera: behind the car, or the pro camera that follows the road.
  engine::ui::Toggle* proCam = Switch(menunames::kProCamBtn, p, "PRO CAMERA", 250);
  // Wired in the same way as the zen switch: component, animator, copies for `tracks`, then a
  // handler through a Ref.
  auto* camType = proCam->gameObject()->AddComponent<CameraType>();
  camType->anim = proCam->gameObject()->AddComponent<engine::Animator>(SwitchController());
  tracks.camBtn = proCam->gameObject();
  tracks.camBtnAnim = camType->anim;
  engine::Ref<CameraType> camRef = camType;
  proCam->onValueChanged.AddListener([camRef](bool value) {
    if (CameraType* c = camRef.Get()) c->ChangeSetting(value);
  });
  PadHint(proCam->gameObject(), "Y");

  // The pick is cancelled first, then the swipe detector leaves its track mode, and the menu moves
  // back last. The detector is looked up at the click, so a scene without one still goes back.
  engine::ui::Button* back = MenuButton(menunames::kBackButton, p, "BACK", kNeutral, Anchor::BottomLeft, 28, 28, 200, 64,
             [&menu, &tracks] {
               tracks.TrackNotPicked();
               if (auto* sd = engine::World::Get().FindObjectOfType<SwipeDetector>()) sd->ToggleTrackPicker(false);
               menu.GoBackTrackPicker();
             });
  PadHint(back->gameObject(), "B");
  engine::ui::Button* play = MenuButton(menunames::kPlayButton, p, "PLAY", kGo, Anchor::Bottom, 0, 28, 300, 76,
                                        On(&menu, [](MenuAnimController& m) { m.GoToPlay(); }));
  play->GetComponentInChildren<engine::ui::Text>(true)->SetFontSize(36);
  PadHint(play->gameObject(), "A");
  tracks.playBtn = play->gameObject();
  // A locked track is bought in its place, with postcards.
  engine::ui::Button* unlock = MenuButton("UnlockBtn", p, "", kAccent, Anchor::Bottom, 0, 28, 300, 76,
                                          On(&tracks, [](TrackTweener& t) { t.UnlockTrack(); }));
  Label("Caption", &unlock->transform(), "UNLOCK FOR POSTCARDS", 14, Anchor::Top, 0, 4, 280, 18)
      ->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  tracks.unlockBtnText = unlock->GetComponentInChildren<engine::ui::Text>(true);
  // Unlock has the same anchor, offset and size as play, and the same pad hint. `tracks` holds
  // both objects so that it can show one in place of the other.
  tracks.unlockBtn = unlock->gameObject();
  PadHint(unlock->gameObject(), "A");
  unlock->gameObject()->SetActive(false);
  engine::ui::Button* lead = MenuButton("TrackLeadBtn", p, "RANKING", kNeutral, Anchor::BottomRight, 300, 28, 160, 64,
                                        On(&tracks, [](TrackTweener& t) { t.ShowLeads(); }));
  tracks.leadBtn = lead->gameObject();
  panel->AddComponent<TrackPicker>();
  // Nothing in this function adds an animator to the panel itself; this relies on Panel having put
  // one there.
  menu.trackAnimator = panel->GetComponent<engine::Animator>();
  return panel;
}

}  // namespace content::menu
