/*
 * Turns gamepad actions and the Escape key into menu operations. Awake creates the input actions
 * and subscribes one handler to each; a handler passes its constant rule table to Run, which asks
 * Applies about each rule and gives the chosen one to Do. The tables hold the priorities, so the
 * order of their rows is behaviour. Scrolling takes another path: its callback only stores the
 * stick's value, and Update applies it every frame to the open wall or list. The repeat guard's
 * time and the selected upgrade row are shared by all handlers.
 */
#include "menu/MainMenuController.h"

#include <string>

#include "catalogue/CarColorManager.h"
#include "catalogue/CarsManager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/press_button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "menu/ButtonAnimationController.h"
#include "menu/MenuLevelInfo.h"
#include "menu/MenuNames.h"
#include "menu/MenuScreens.h"
#include "menu/ScrollLeadList.h"
#include "menu/SwitchIndicator.h"

// Set in Awake and cleared in OnDestroy, so it is null outside that span.
MainMenuController* MainMenuController::Instance = nullptr;

namespace {
using namespace menunames;
using R = MainMenuController::Rule;
using W = MainMenuController::When;
using A = MainMenuController::Act;

constexpr float kScrollSpeed = -500;

// The dialogs whose buttons take the gamepad first.
constexpr std::array<std::string_view, 4> kModal = {kCloseButton, kControllerNo, kNoBtn, kUpdateButton};
// kModal without the update button, which the arrow tables test separately after the walls: an
// update button does not stop the arrows from moving in an open wall. The blank entry fills the
// array, and Present rejects empty names.
constexpr std::array<std::string_view, 4> kDialogs = {kCloseButton, kControllerNo, kNoBtn, {}};

// Tries the narrowest thing to close first. The exit dialog opens only when no listed button is
// present and neither dialog is active, so a second Back does not open it again.
constexpr R kBack[] = {
    {W::LevelInfoOpen, {}, A::HideLevelInfo},
    {W::Present, {kControllerNo}, A::Press, kControllerNo},
    {W::Present, {kNoBtn}, A::Press, kNoBtn},
    {W::Present, {kUpdateButton}, A::Press, kUpdateButton},
    {W::Present, {kCloseButton}, A::Press, kCloseButton},
    {W::Present, {kBackButton}, A::Press, kBackButton},
    {W::NoDialogShown, {}, A::OpenExitDialog},
};
// With a buy button over the avatar wall the PickPhoto rule fails and the press can fall through
// to buying. The update and no buttons end the handler before that. The play rule runs the full
// modal check, so a close button blocks play but not buying.
constexpr R kConfirm[] = {
    {W::KeyWallOpen, {}, A::ShowKey},
    {W::AvatarWallOpen, {kBuyBtn}, A::PickPhoto},
    {W::Present, {kControllerYes}, A::Press, kControllerYes},
    {W::Present, {kPrivButton}, A::Press, kPrivButton},
    {W::AnyPresent, {kUpdateButton, kNoBtn}, A::Nothing},
    {W::Present, {kBuyBtn}, A::Press, kBuyBtn},
    {W::ModalPresent, {kPlayButton}, A::Press, kPlayButton},
};
// The privacy toggle stands above the modal check because it must work while a dialog's button is
// present. The rules below the check are reached only when no such button is.
constexpr R kReset[] = {
    {W::Present, {kTogglePrivButton}, A::Flip, kTogglePrivButton},
    {W::ModalFails, {}, A::Nothing},
    {W::Present, {kGarageBtn}, A::PressAnimated, kGarageBtn},
    {W::Present, {kGarageOffBtn}, A::PressAnimated, kGarageOffBtn},
    {W::Present, {kGridBtn}, A::PressAnimated, kGridBtn},
    {W::Present, {kZenModeBtn}, A::Flip, kZenModeBtn},
};
// The avatar wall's name input comes before the modal check, so a close button does not block it,
// while a buy or update button does.
constexpr R kView[] = {
    {W::LevelInfoOpen, {}, A::Nothing},
    {W::AvatarWallOpen, {kBuyBtn, kUpdateButton}, A::OpenPlayerNameInput},
    {W::ModalFails, {}, A::Nothing},
    {W::Present, {kCoolnessBtn}, A::ToggleCoolness, kCoolnessBtn},
    {W::Present, {kProCamBtn}, A::Flip, kProCamBtn},
    {W::Present, {kTopDriversBtn}, A::PressAnimated, kTopDriversBtn, true},
};
// The two picker rules are guarded: inside the repeat gap they are passed over and the search goes
// on. ColorRow therefore tests the gap itself; otherwise a blocked car step would turn into a
// colour step.
constexpr R kLeft[] = {
    {W::LevelInfoOpen, {}, A::PrevAvatar},
    {W::AnyPresent, kDialogs, A::Nothing},
    {W::KeyWallOpen, {}, A::PrevKey},
    {W::AvatarWallOpen, {}, A::PrevPhoto},
    {W::LeaderboardOpen, {}, A::PrevMapScores},
    {W::Present, {kUpdateButton}, A::Nothing},
    {W::Present, {kCarLeft}, A::PressAnimated, kCarLeft, true},
    {W::Present, {kTrackLeft}, A::PressAnimated, kTrackLeft, true},
    {W::ColorRow, {}, A::ColorLeft},
};
// Mirrors kLeft row for row; a change of order in one table belongs in the other too.
constexpr R kRight[] = {
    {W::LevelInfoOpen, {}, A::NextAvatar},
    {W::AnyPresent, kDialogs, A::Nothing},
    {W::KeyWallOpen, {}, A::NextKey},
    {W::AvatarWallOpen, {}, A::NextPhoto},
    {W::LeaderboardOpen, {}, A::NextMapScores},
    {W::Present, {kUpdateButton}, A::Nothing},
    {W::Present, {kCarRight}, A::PressAnimated, kCarRight, true},
    {W::Present, {kTrackRight}, A::PressAnimated, kTrackRight, true},
    {W::ColorRow, {}, A::ColorRight},
};
// An open leaderboard swallows the press because the same stick movement already scrolls it
// through Update.
constexpr R kUp[] = {
    {W::AnyPresent, kDialogs, A::Nothing},
    {W::KeyWallOpen, {}, A::PageUpKey},
    {W::AvatarWallOpen, {}, A::PageUpPhoto},
    {W::LeaderboardOrPresent, {kUpdateButton}, A::Nothing},
    {W::Present, {kCarUp}, A::PressAnimated, kCarUp, true},
    {W::UpgradeRow, {}, A::RowUp, {}, true},
};
constexpr R kDown[] = {
    {W::AnyPresent, kDialogs, A::Nothing},
    {W::KeyWallOpen, {}, A::PageDownKey},
    {W::AvatarWallOpen, {}, A::PageDownPhoto},
    {W::LeaderboardOrPresent, {kUpdateButton}, A::Nothing},
    {W::Present, {kCarDown}, A::PressAnimated, kCarDown, true},
    {W::UpgradeRow, {}, A::RowDown, {}, true},
};
// The downgrade row is not marked as guarded because Do tests and stamps the gap for it. If Run
// stamped the time first, that second test would see a gap of about 0 and refuse every press.
constexpr R kLBack[] = {
    {W::LeaderboardOpen, {}, A::PrevPageScores},
    {W::ModalFails, {}, A::Nothing},
    {W::Present, {kAchievementsBtn}, A::PressAnimated, kAchievementsBtn, true},
    {W::UpgradeRow, {}, A::Downgrade},
};
constexpr R kRBack[] = {
    {W::LeaderboardOpen, {}, A::NextPageScores},
    {W::ModalFails, {}, A::Nothing},
    {W::Present, {kLeaderboardsBtn}, A::PressAnimated, kLeaderboardsBtn, true},
    {W::UpgradeRow, {}, A::Upgrade},
};
// When the guard blocks the button there is no later rule, so the press is dropped.
constexpr R kLTrigger[] = {
    {W::ModalFails, {}, A::Nothing},
    {W::Present, {kLevelingBtn}, A::Press, kLevelingBtn, true},
};
// The settings button wins when both buttons are present.
constexpr R kOptions[] = {
    {W::ModalFails, {}, A::Nothing},
    {W::Present, {kSettingsBtn}, A::Press, kSettingsBtn},
    {W::Present, {kCarKeysBtn}, A::Press, kCarKeysBtn},
};

// The empty check lets rules leave unused name slots blank without matching anything.
bool Present(std::string_view name) { return !name.empty() && engine::ui::IsPresent(name); }

// Searches the world anew on each call, so no pointer to a wall is kept between frames and a
// closed one cannot be used by mistake.
template <class T>
T* Open() {
  return engine::World::Get().FindObjectOfType<T>();
}

// Tests the whole hierarchy's activity, so a dialog under an inactive parent counts as not shown.
engine::GameObject* Live(const engine::Ref<engine::GameObject>& ref) {
  engine::GameObject* o = ref.Get();
  return o && o->activeInHierarchy() ? o : nullptr;
}

// A greyed-out button stays unpressed and unanimated, as under a finger.
void PressWithAnimation(std::string_view name) {
  // The animation follows only a press that was accepted. A button without a
  // ButtonAnimationController is still pressed.
  engine::GameObject* o = engine::GameObject::Find(name);
  if (!o || engine::ui::PressButton(name, true) != engine::ui::PressResult::Pressed) return;
  if (auto* anim = o->GetComponent<ButtonAnimationController>()) anim->FakeClick();
}

// A greyed-out toggle stays as it is.
void Flip(std::string_view name) {
  engine::GameObject* o = engine::GameObject::Find(name);
  auto* toggle = o ? o->GetComponent<engine::ui::Toggle>() : nullptr;
  if (toggle && toggle->IsInteractable()) toggle->SetIsOn(!toggle->isOn());
}
}  // namespace

// Looks the table up by action name; an unknown name, or one without rules such as "RTrigger",
// gives an empty span. The handlers pass their tables to Run directly, so a new table has to be
// entered both here and in its handler.
std::span<const MainMenuController::Rule> MainMenuController::RulesOf(std::string_view action) {
  struct Entry {
    std::string_view action;
    std::span<const Rule> rules;
  };
  static const Entry kTable[] = {{"Confirm", kConfirm}, {"Back", kBack},       {"Reset", kReset},
                                 {"View", kView},       {"LArrow", kLeft},     {"RArrow", kRight},
                                 {"UArrow", kUp},       {"DArrow", kDown},     {"LBack", kLBack},
                                 {"RBack", kRBack},     {"LTrigger", kLTrigger}, {"Options", kOptions}};
  for (const Entry& e : kTable)
    if (e.action == action) return e.rules;
  return {};
}

MainMenuController::MainMenuController() = default;
MainMenuController::~MainMenuController() = default;

// The actions must exist before Subscribe, which returns early without them. A later controller's
// Awake takes over Instance.
void MainMenuController::Awake() {
  inputActions = std::make_unique<MenuInputActions>();
  Instance = this;
  Subscribe();
}

void MainMenuController::Subscribe() {
  // With an unusable asset nothing is subscribed, but Escape still works because Update reads it
  // directly.
  if (!inputActions || !inputActions->valid()) return;
  MenuInputActions::MenuActionsActions map = inputActions->MenuActions();
  // The callback keeps a handle, not the raw pointer, and resolves it on each press; if the
  // controller is gone the press does nothing.
  auto on = [this](engine::InputAction* action, void (MainMenuController::*handler)()) {
    engine::Ref<MainMenuController> self = this;
    action->performed.Add(
        [self, handler](const engine::CallbackContext&) {
          if (MainMenuController* c = self.Get()) (c->*handler)();
        },
        this);
  };
  on(map.Confirm(), &MainMenuController::MenuConfirm);
  on(map.Back(), &MainMenuController::MenuBack);
  on(map.Reset(), &MainMenuController::MenuReset);
  on(map.View(), &MainMenuController::MenuView);
  on(map.LBack(), &MainMenuController::LeftBack);
  on(map.RBack(), &MainMenuController::RightBack);
  on(map.LTrigger(), &MainMenuController::LeftTrigger);
  on(map.RTrigger(), &MainMenuController::RightTrigger);
  on(map.Options(), &MainMenuController::Options);
  on(map.LArrow(), &MainMenuController::LeftArrow);
  on(map.RArrow(), &MainMenuController::RightArrow);
  on(map.UArrow(), &MainMenuController::UpArrow);
  on(map.DArrow(), &MainMenuController::DownArrow);
  engine::Ref<MainMenuController> self = this;
  // Only stores the value. A stick held still may report nothing new, so Update keeps using the
  // last value until another arrives.
  map.Scrolling()->performed.Add(
      [self](const engine::CallbackContext& context) {
        if (MainMenuController* c = self.Get()) c->scrollValue = context.ReadValue();
      },
      this);
}

void MainMenuController::OnEnable() {
  if (inputActions) inputActions->Enable();
}

// The value is cleared because a disabled map will not report the stick's return to the centre; a
// leftover value would go on scrolling after the next enabling.
void MainMenuController::OnDisable() {
  if (inputActions) inputActions->Disable();
  scrollValue = 0;
}

void MainMenuController::OnDestroy() {
  // Destroying an older controller must not clear the Instance that a newer one has set.
  if (Instance == this) Instance = nullptr;
  inputActions.reset();
}

// These are the only scene references the class holds; another one added to it needs its own Remap
// here.
void MainMenuController::OnCloned(const engine::CloneMap& map) {
  map.Remap(exitObj);
  map.Remap(consentObj);
}

void MainMenuController::Update() {
  if (engine::InputSystem::Get().GetKeyDown(engine::Key::Escape)) MenuBack();
  // A centred stick stops here, which saves the searches below and leaves the scroll view's
  // velocity untouched.
  if (scrollValue == 0) return;
  // The sign is inverted: a stick value of 1 gives -500 and a value of -0.5 gives 250.
  const engine::Vec2 velocity(0, kScrollSpeed * scrollValue);
  // Only the first open screen in this order scrolls. A key wall without a scroller still keeps
  // the stick from the others.
  if (auto* keys = Open<KeyWallScreen>()) {
    if (engine::ui::ScrollView* s = keys->scroller()) s->SetVelocity(velocity);
  } else if (auto* avatars = Open<AvatarWallScreen>()) {
    if (engine::ui::ScrollView* s = avatars->scroller()) s->SetVelocity(velocity);
  } else if (auto* list = Open<ScrollLeadList>()) {
    list->ScrollIt(scrollValue);
  }
}

void MainMenuController::MenuConfirm() { Run(kConfirm); }
void MainMenuController::MenuBack() { Run(kBack); }
void MainMenuController::MenuReset() { Run(kReset); }
void MainMenuController::MenuView() { Run(kView); }
void MainMenuController::LeftArrow() { Run(kLeft); }
void MainMenuController::RightArrow() { Run(kRight); }
void MainMenuController::UpArrow() { Run(kUp); }
void MainMenuController::DownArrow() { Run(kDown); }
void MainMenuController::LeftBack() { Run(kLBack); }
void MainMenuController::RightBack() { Run(kRBack); }
void MainMenuController::LeftTrigger() { Run(kLTrigger); }
void MainMenuController::Options() { Run(kOptions); }

// Skips the rule tables, so it makes the modal and upgrade-row checks itself. Do does not look at
// the rule's condition, and it applies the repeat gap for a downgrade.
void MainMenuController::ButtonMinus() {
  if (ModalPasses() && UpgradeRowPasses()) Do(Rule{W::Always, {}, A::Downgrade});
}

// A rule that applies ends the search even if its action turns out to do nothing, which is how the
// Nothing rows block everything below them. Only a guarded rule inside the gap lets the next one
// try.
void MainMenuController::Run(std::span<const Rule> rules) {
  for (const Rule& rule : rules) {
    if (!Applies(rule)) continue;
    if (rule.guarded) {
      if (!GapPassed()) continue;
      // Stamped before the action runs, so the gap counts from the attempt, even if the button
      // then proves to be greyed out.
      threshhold = static_cast<float>(engine::Time::time());
    }
    Do(rule);
    return;
  }
}

// The comparison is strict. With the default delay of 0.05 and a last press at 10.00, a press at
// 10.03 is refused and one at 10.06 passes.
bool MainMenuController::GapPassed() const { return engine::Time::time() - threshhold > delay; }

// True when none of the kModal buttons is present; W::ModalFails is its negation.
bool MainMenuController::ModalPasses() const {
  for (std::string_view name : kModal)
    if (Present(name)) return false;
  return true;
}

// The row can be used only while its marker is present and neither the upgrade nor the downgrade
// box covers it.
bool MainMenuController::UpgradeRowPasses() const {
  return Present(kSwitchIndicator) && !Present(kUpgradeCar) && !Present(kDowngradeCar);
}

// Reads the scene without changing it. Conditions that look at names[0] alone ignore the other
// slots, so extra names matter only to AnyPresent and AvatarWallOpen.
bool MainMenuController::Applies(const Rule& rule) const {
  auto anyNamed = [&rule] {
    for (std::string_view name : rule.names)
      if (Present(name)) return true;
    return false;
  };
  switch (rule.when) {
    case W::Always: return true;
    case W::Present: return Present(rule.names[0]);
    case W::AnyPresent: return anyNamed();
    case W::LevelInfoOpen: return menulevelinfo::Open();
    case W::KeyWallOpen: return Open<KeyWallScreen>() != nullptr;
    // The names are exclusions here. With a blank list anyNamed is false and an open wall is
    // enough.
    case W::AvatarWallOpen: return Open<AvatarWallScreen>() != nullptr && !anyNamed();
    case W::LeaderboardOpen: return Open<ScrollLeadList>() != nullptr;
    case W::LeaderboardOrPresent: return Open<ScrollLeadList>() != nullptr || Present(rule.names[0]);
    case W::ModalFails: return !ModalPasses();
    case W::ModalPresent: return ModalPasses() && Present(rule.names[0]);
    case W::UpgradeRow: return UpgradeRowPasses();
    case W::NoDialogShown: return !Live(exitObj) && !Live(consentObj);
    // The first colour button stands for the whole row. The gap is tested but not stamped, so
    // colour steps do not hold each other back.
    case W::ColorRow: return Present(std::string(kColorBtnPrefix) + "0") && GapPassed();
  }
  return false;
}

// Acts on walls and windows look their target up again, and do nothing if it is not found.
// Conditions are not rechecked here; the caller has already settled them.
void MainMenuController::Do(const Rule& rule) {
  switch (rule.act) {
    case A::Nothing: return;
    case A::Press: engine::ui::PressButton(rule.target, rule.interactable); return;
    // Ignores the rule's interactable flag, since PressWithAnimation asks for an interactable
    // button every time.
    case A::PressAnimated: PressWithAnimation(rule.target); return;
    case A::Flip: Flip(rule.target); return;
    case A::HideLevelInfo: menulevelinfo::Hide(); return;
    case A::PrevAvatar: menulevelinfo::PreviousAvatar(); return;
    case A::NextAvatar: menulevelinfo::NextAvatar(); return;
    case A::ShowKey: if (auto* w = Open<KeyWallScreen>()) w->ShowKey(); return;
    case A::PrevKey: if (auto* w = Open<KeyWallScreen>()) w->PrevKey(); return;
    case A::NextKey: if (auto* w = Open<KeyWallScreen>()) w->NextKey(); return;
    case A::PageUpKey: if (auto* w = Open<KeyWallScreen>()) w->PageUpKey(); return;
    case A::PageDownKey: if (auto* w = Open<KeyWallScreen>()) w->PageDownKey(); return;
    case A::PickPhoto: if (auto* w = Open<AvatarWallScreen>()) w->PickPhoto(); return;
    case A::PrevPhoto: if (auto* w = Open<AvatarWallScreen>()) w->PrevKey(); return;
    case A::NextPhoto: if (auto* w = Open<AvatarWallScreen>()) w->NextKey(); return;
    case A::PageUpPhoto: if (auto* w = Open<AvatarWallScreen>()) w->PageUpKey(); return;
    case A::PageDownPhoto: if (auto* w = Open<AvatarWallScreen>()) w->PageDownKey(); return;
    case A::OpenPlayerNameInput: if (auto* w = Open<AvatarWallScreen>()) w->OpenPlayerNameInput(); return;
    // The rule tested for a ScrollLeadList, while the action goes to the LeaderboardScreen; if
    // that is not found the handler still ends.
    case A::PrevMapScores: if (auto* l = Open<LeaderboardScreen>()) l->PrevMapScores(); return;
    case A::NextMapScores: if (auto* l = Open<LeaderboardScreen>()) l->NextMapScores(); return;
    case A::PrevPageScores: if (auto* l = Open<LeaderboardScreen>()) l->PrevPageScores(); return;
    case A::NextPageScores: if (auto* l = Open<LeaderboardScreen>()) l->NextPageScores(); return;
    case A::ToggleCoolness:
      if (engine::GameObject* o = engine::GameObject::Find(rule.target))
        if (auto* box = o->GetComponent<CoolnessBox>()) box->ToggleBox();
      return;
    case A::ColorLeft: PressColor(-1); return;
    case A::ColorRight: PressColor(1); return;
    case A::RowUp: MoveRow(-1); return;
    case A::RowDown: MoveRow(1); return;
    case A::Downgrade:
    case A::Upgrade: {
      // currentUpdate indexes the row's three button names, and MoveRow keeps it within 0 to 2.
      const auto& row = rule.act == A::Upgrade ? kUpgradeRow : kDowngradeRow;
      const std::string_view name = row[static_cast<size_t>(currentUpdate)];
      // The time is stamped only after both checks, so a missing button does not use up the gap.
      if (!GapPassed() || !Present(name)) return;
      threshhold = static_cast<float>(engine::Time::time());
      engine::ui::PressButton(name, true);
      return;
    }
    case A::OpenExitDialog:
      if (engine::GameObject* o = exitObj.Get()) o->SetActive(true);
      return;
  }
}

// step is -1 or 1; the wrap below handles just one position past either end.
void MainMenuController::PressColor(int step) {
  // The colour arrows step from the current car's paint and wrap over the four buttons; they
  // leave the repeat guard's time as it is.
  int index = 0;
  // Without both managers the step starts from colour 0.
  if (CarColorManager::Instance && CarsManager::Instance)
    index = CarColorManager::Instance->GetCarColorIndex(CarsManager::Instance->currentCarIndex);
  index += step;
  // From 0, a step left gives -1 and becomes the last button; from the last, a step right gives
  // kColorButtons and becomes 0.
  if (index == -1) index = kColorButtons - 1;
  if (index == kColorButtons) index = 0;
  PressWithAnimation(std::string(kColorBtnPrefix) + std::to_string(index));
}

// Rows stop at the ends and do not wrap: from 2, a step down gives 3 and is clamped back to 2. The
// selection changes even when no marker is found. This order, with acceleration at 1 and grip at
// 2, differs from LevelBox::type, so the two numbers cannot be interchanged.
void MainMenuController::MoveRow(int step) {
  currentUpdate = std::clamp(currentUpdate + step, 0, 2);
  if (engine::GameObject* o = engine::GameObject::Find(kSwitchIndicator))
    if (auto* marker = o->GetComponent<SwitchIndicator>()) marker->SetPosition(currentUpdate);
}
