/*
 * Builds the settings dialog and ties the gamepad to it. BuildSettingsDialog puts the toggle
 * components on the box, makes a row for each and hands the rows' labels back to the toggles, then
 * adds the steering choices, the slider and the CLOSE and RESET buttons. Focus colours and
 * navigation links come after the controls they refer to, and the cover is hidden last.
 * WireSettingsToPad needs the finished dialog, since it looks up the ButtonSelector that the
 * builder put there and sends the menu's input actions to it.
 */
#include <string>

#include "car/SensitivityControler.h"
#include "car/SteeringType.h"
#include "content/menu/menu_kit.h"
#include "content/menu/menu_panels.h"
#include "content/menu/steering_preview.h"
#include "engine/core/game_object.h"
#include "engine/input/action.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "menu/ButtonSelector.h"
#include "menu/IndiToggle.h"
#include "menu/MainMenuController.h"
#include "menu/MenuAnimController.h"
#include "menu/MenuNames.h"
#include "menu/MusicToggle.h"
#include "menu/ReviveToggle.h"
#include "menu/SoundToggle.h"
#include "menu/SubsToggle.h"

namespace content::menu {
using namespace screens;
using engine::GameObject;
using engine::Transform;

namespace {
// Rows are 50 high, so 8 units stay free between them; the fifth, row 4, starts at 80 + 4 * 58 =
// 312.
constexpr float kRowHeight = 58;

// One setting: its name on the left, a button on the right whose label reads "on" or "off".
engine::ui::Button* Row(Transform* parent, const std::string& name, const std::string& title, int row,
                        std::function<void()> onClick, GameObject** rowObject = nullptr) {
  GameObject* line = engine::ui::CreateUiObject(name + "Row", parent);
  Place(line, Anchor::TopLeft, 30, 80 + row * kRowHeight, 330, 50);
  if (rowObject) *rowObject = line;
  engine::ui::Text* text = Label("Name", &line->transform(), title, 20, Anchor::Left, 0, 0, 200, 50);
  text->SetColor(kInk);
  text->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
  // The label starts empty; the text inside is handed to the setting's toggle.
  return MenuButton(name, &line->transform(), "", kNeutral, Anchor::Right, 0, 0, 110, 46, std::move(onClick));
}

// The argument takes in inactive children, so the label is found even while it is hidden.
engine::ui::Text* LabelOf(engine::ui::Button* b) { return b->GetComponentInChildren<engine::ui::Text>(true); }

// The control with the gamepad's focus turns the accent colour; the others keep their own.
void ShowsFocus(engine::ui::Selectable* s) {
  // Works on the target graphic as it is at the time of the call, so a control that changes its
  // target must do so first. A control without one keeps its colours.
  engine::ui::Graphic* g = s->targetGraphic();
  if (!g) return;
  // Read before the graphic turns white, and the order matters: the state colours tint the
  // graphic, so a grey of 0.5 left in place would come out as 0.25. A second call on the same
  // control would take white as its base, so call it once for each.
  const engine::Color base = g->color();
  g->SetColor(engine::Color(1, 1, 1, 1));
  s->colors.normal = base;
  s->colors.selected = kAccent;
  s->colors.pressed = engine::Color(base.r * 0.8f, base.g * 0.8f, base.b * 0.8f, 1);
  s->colors.disabled = engine::Color(base.r, base.g, base.b, 0.5f);
}

// A steering choice with its tick.
engine::ui::Button* Choice(Transform* parent, const std::string& name, const std::string& label, int index,
                           GameObject** tick) {
  // The third choice, index 2, starts at 34 + 2 * 52 = 138 and ends at 182, clear of the
  // sensitivity title at 210. No click handler is given here; the buttons go to SteeringType.
  engine::ui::Button* b = MenuButton(name, parent, label, kNeutral, Anchor::TopLeft, 0, 34 + index * 52, 250, 44,
                                     nullptr);
  LabelOf(b)->SetFontSize(18);
  engine::ui::Image* mark = Box("Tick", &b->transform(), kGo, Anchor::Right, 8, 0, 16, 16);
  // The tick lies on the button and must let touches through to it.
  mark->SetRaycastTarget(false);
  *tick = mark->gameObject();
  return b;
}
}  // namespace

GameObject* BuildSettingsDialog(Transform* root, MenuAnimController& menu) {
  GameObject* cover = nullptr;
  // `cover` is the object to show and hide, while `box` holds the controls and keeps its own
  // active flag on.
  GameObject* box = Dialog("SettingsDialog", root, 760, 560, &cover);
  box->GetComponent<engine::ui::Image>()->SetAlpha(1);
  Transform* b = &box->transform();
  Label("Title", b, "<b>SETTINGS</b>", 30, Anchor::Top, 0, 18, 700, 44)
      ->SetAlignment(engine::ui::TextAnchor::MiddleCenter);

  // Sound first: while it is off, music reads "off" and rests half seen.
  auto* sound = box->AddComponent<SoundToggle>();
  auto* music = box->AddComponent<MusicToggle>();
  auto* subs = box->AddComponent<SubsToggle>();
  auto* indi = box->AddComponent<IndiToggle>();
  auto* revive = box->AddComponent<ReviveToggle>();
  engine::ui::Button* soundBtn = Row(b, "SoundBtn", "SOUND", 0, On(sound, [](SoundToggle& s) { s.ToggleSound(); }));
  GameObject* musicRow = nullptr;
  engine::ui::Button* musicBtn =
      Row(b, "MusicBtn", "MUSIC", 1, On(music, [](MusicToggle& m) { m.ToggleMusic(); }), &musicRow);
  engine::ui::Button* subsBtn = Row(b, "SubsBtn", "SUBTITLES", 2, On(subs, [](SubsToggle& s) { s.ToggleSubs(); }));
  engine::ui::Button* indiBtn = Row(b, "IndiBtn", "ROAD ARROWS", 3, On(indi, [](IndiToggle& i) { i.ToggleIndi(); }));
  engine::ui::Button* reviveBtn =
      Row(b, "ReviveBtn", "REVIVE OFFER", 4, On(revive, [](ReviveToggle& r) { r.ToggleRevive(); }));
  sound->soundTxt = LabelOf(soundBtn);
  // Both toggles hold the music label, and the sound toggle also gets the music row's canvas
  // group, because the state of the sound decides how the music row looks.
  sound->musicTxt = LabelOf(musicBtn);
  sound->musicCG = musicRow->AddComponent<engine::ui::CanvasGroup>();
  music->musicTxt = LabelOf(musicBtn);
  subs->subTxt = LabelOf(subsBtn);
  indi->indiTxt = LabelOf(indiBtn);
  revive->reviveTxt = LabelOf(reviveBtn);

  // Steering: the touch types, or the gamepad types while the gamepad steers.
  GameObject* steering = engine::ui::CreateUiObject("Steering", b);
  Place(steering, Anchor::TopRight, 30, 80, 300, 390);
  // Sits on the parent of both panels, so hiding either panel does not switch it off.
  auto* types = steering->AddComponent<SteeringType>();
  // The touch and gamepad panels each fill the same area and would overlap if shown together.
  GameObject* touch = engine::ui::CreateUiObject("TouchPanel", &steering->transform());
  Fill(touch);
  Label("Name", &touch->transform(), "TOUCH STEERING", 20, Anchor::TopLeft, 0, 0, 300, 30)->SetColor(kInk);
  GameObject* pad = engine::ui::CreateUiObject("GamepadPanel", &steering->transform());
  Fill(pad);
  Label("Name", &pad->transform(), "GAMEPAD STEERING", 20, Anchor::TopLeft, 0, 0, 300, 30)->SetColor(kInk);
  GameObject* ticks[5] = {};
  types->steer01 = Choice(&touch->transform(), "Steer01", "SCREEN HALVES", 0, &ticks[0]);
  types->steer02 = Choice(&touch->transform(), "Steer02", "BUTTONS", 1, &ticks[1]);
  types->steer03 = Choice(&touch->transform(), "Steer03", "BUTTONS, DRIFT", 2, &ticks[2]);
  types->steer04 = Choice(&pad->transform(), "Steer04", "STICK", 0, &ticks[3]);
  types->steer05 = Choice(&pad->transform(), "Steer05", "TRIGGERS", 1, &ticks[4]);
  types->steer01OK = ticks[0];
  types->steer02OK = ticks[1];
  types->steer03OK = ticks[2];
  types->steer04OK = ticks[3];
  types->steer05OK = ticks[4];
  types->TouchPanel = touch;
  types->GamepadPanel = pad;

  Label("Name", &steering->transform(), "SENSITIVITY", 20, Anchor::TopLeft, 0, 210, 300, 30)->SetColor(kInk);
  engine::ui::Slider* sensitivity = engine::ui::CreateSlider("SensitivitySlider", &steering->transform());
  Place(sensitivity->gameObject(), Anchor::TopLeft, 0, 250, 280, 30);
  // Set before the controller is added, so any value the controller puts in meets the final
  // limits.
  sensitivity->SetRange(0.5f, 1.5f);
  sensitivity->gameObject()->AddComponent<SensitivityControler>();
  BuildSteeringPreview(steering, touch, pad);

  // The way out, which Back also takes.
  engine::Ref<GameObject> dialog = cover;
  engine::ui::Button* close = MenuButton(menunames::kCloseButton, b, "CLOSE", kGo, Anchor::Bottom, 0, 24, 220, 60, [dialog] {
    if (GameObject* d = dialog.Get()) d->SetActive(false);
  });

  // Each control is listed once. The slider and the reset button are left out: the slider changes
  // its target graphic first, and the reset button is made further down.
  for (engine::ui::Selectable* s : std::initializer_list<engine::ui::Selectable*>{
           soundBtn, musicBtn, subsBtn, indiBtn, reviveBtn, types->steer01.Get(), types->steer02.Get(),
           types->steer03.Get(), types->steer04.Get(), types->steer05.Get(), close})
    ShowsFocus(s);
  // The slider shows its focus on its handle.
  if (engine::GameObject* handle = sensitivity->gameObject()->transform().FindDeep("Handle")->gameObject())
    sensitivity->SetTargetGraphic(handle->GetComponent<engine::ui::Image>());
  // Has to follow the change of target, or the colours would go to the graphic the slider was
  // created with.
  ShowsFocus(sensitivity);

  // The gamepad's moves: down the settings to the slider and CLOSE; right from a setting to the
  // steering choices shown (the touch ones beside the first rows, the gamepad ones lower down).
  engine::ui::Selectable* column[] = {soundBtn, musicBtn, subsBtn, indiBtn, reviveBtn, sensitivity, close};
  // Links each neighbouring pair both ways, six pairs for seven controls. SOUND gets no link up
  // and CLOSE none down, so the column does not wrap round.
  for (size_t i = 0; i + 1 < std::size(column); ++i) {
    column[i]->navigation.down = column[i + 1];
    column[i + 1]->navigation.up = column[i];
  }
  engine::ui::Button* rows[] = {soundBtn, musicBtn, subsBtn, indiBtn, reviveBtn};
  // SUBTITLES, row 2, leads to the first touch choice, and ROAD ARROWS, row 3, to the first
  // gamepad one.
  for (int i = 0; i < 5; ++i) rows[i]->navigation.right = i < 3 ? types->steer01.Get() : types->steer04.Get();
  engine::ui::Button* touchChoices[] = {types->steer01.Get(), types->steer02.Get(), types->steer03.Get()};
  engine::ui::Button* padChoices[] = {types->steer04.Get(), types->steer05.Get()};
  for (size_t i = 0; i < 3; ++i) {
    // Left leads to SOUND whichever row the focus came from.
    touchChoices[i]->navigation.left = soundBtn;
    if (i + 1 < 3) touchChoices[i]->navigation.down = touchChoices[i + 1];
    if (i > 0) touchChoices[i]->navigation.up = touchChoices[i - 1];
  }
  // ROAD ARROWS is the first row that leads here, so going right from REVIVE OFFER and then left
  // ends one row higher.
  padChoices[0]->navigation.left = indiBtn;
  padChoices[1]->navigation.left = indiBtn;
  padChoices[0]->navigation.down = padChoices[1];
  padChoices[1]->navigation.up = padChoices[0];
  // Starting over: asked first, in the menu's dialog.
  DialogContent reset;
  reset.name = "ResetDialog";
  reset.title = "RESET PROGRESS?";
  reset.text = "Cars, colours, upgrades, tracks, caps and levels go back to a new start.\nRecords stay.";
  reset.confirmName = "ResetYesBtn";
  reset.confirmLabel = "RESET";
  reset.onConfirm = On(&menu, [](MenuAnimController& m) { m.ResetProgress(); });
  reset.cancelName = menunames::kNoBtn;
  reset.cancelLabel = "KEEP";
  // The dialog hangs from `root`, not from the settings box, so the two are shown and hidden
  // separately. The callbacks are copied into its buttons, so `reset` may go out of scope; only a
  // Ref to the cover is kept.
  engine::Ref<GameObject> resetDialog = MenuDialog(root, reset).dialog;
  engine::ui::Button* resetBtn =
      MenuButton("ResetBtn", b, "RESET PROGRESS", kStop, Anchor::BottomLeft, 30, 24, 220, 60, [resetDialog] {
        if (GameObject* d = resetDialog.Get()) d->SetActive(true);
      });
  resetBtn->GetComponentInChildren<engine::ui::Text>(true)->SetFontSize(18);
  ShowsFocus(resetBtn);
  // The reset button is reached only by going left from CLOSE, since down from the slider leads to
  // CLOSE.
  close->navigation.left = resetBtn;
  resetBtn->navigation.right = close;
  resetBtn->navigation.up = sensitivity;

  // The gamepad's focus starts on the first setting while the dialog is shown.
  box->AddComponent<ButtonSelector>();
  cover->SetActive(false);
  return cover;
}

// Call it after the dialog is built, and once: each call adds another handler to each of the five
// actions.
void WireSettingsToPad(GameObject* settings, MainMenuController& router) {
  // The dialog is hidden when this runs, so the search has to include inactive objects.
  auto* selector = settings ? settings->GetComponentInChildren<ButtonSelector>(true) : nullptr;
  // Without a dialog, a selector or valid input actions nothing is wired, and the settings still
  // work by touch.
  if (!selector || !router.inputActions || !router.inputActions->valid()) return;
  engine::Ref<ButtonSelector> ref = selector;
  auto wire = [&ref, selector](engine::InputAction* action, void (ButtonSelector::*step)()) {
    // The handler takes its own copies of the Ref and the method pointer, because it outlives this
    // function and its locals.
    action->performed.Add(
        [ref, step](const engine::CallbackContext&) {
          ButtonSelector* s = ref.Get();
          // Closing hides the cover while the box's own flag stays on, so only the state in the
          // hierarchy tells whether the dialog is shown. Without the test, the arrows would move a
          // hidden focus while the player is in another panel.
          if (s && s->gameObject()->activeInHierarchy()) (s->*step)();
        },
        selector);
  };
  MenuInputActions::MenuActionsActions map = router.inputActions->MenuActions();
  wire(map.UArrow(), &ButtonSelector::ElementUp);
  wire(map.DArrow(), &ButtonSelector::ElementDown);
  wire(map.LArrow(), &ButtonSelector::ElementLeft);
  wire(map.RArrow(), &ButtonSelector::ElementRight);
  wire(map.Confirm(), &ButtonSelector::ElementPick);
}

}  // namespace content::menu
