// The menu worked with the gamepad alone and with Escape, on the booted game: the router's rules
// in their order, the repeat guard, the dialogs first, the stick's scrolling, and a run started
// from the boot without touching the mouse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "car/CarMovement.h"
#include "car/MobileControllerManager.h"
#include "catalogue/CarColorManager.h"
#include "catalogue/CarsManager.h"
#include "catalogue/ScoresManager.h"
#include "content/game/game_harness.h"
#include "engine/core/game_object.h"
#include "engine/input/input_system.h"
#include "engine/storage/kv_store.h"
#include "engine/ui/button.h"
#include "engine/ui/press_button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_factory.h"
#include "menu/ButtonAnimationController.h"
#include "menu/ButtonSelector.h"
#include "engine/ui/event_system.h"
#include "menu/MainMenuController.h"
#include "menu/MenuAnimController.h"
#include "menu/MenuNames.h"
#include "menu/ScrollLeadList.h"
#include "menu/SwitchIndicator.h"
#include "menu/SwitchOnOff.h"
#include "menu/TrackTweener.h"
#include "run/LevelingManager.h"

namespace {
using engine::GamepadButton;
using engine::InputEvent;
using engine::InputSystem;
using game_testing::GameHarness;

// Find passes over objects that are switched off, so a hit means the object is on screen. A hidden
// object and a name that does not exist both give false, so a misspelt name would let an
// EXPECT_FALSE pass.
bool Shown(std::string_view name) { return engine::GameObject::Find(name) != nullptr; }

// Walks the whole world instead of using Find, so it also reaches objects on panels that are
// closed. Empty entries and templates are skipped, and an unmatched name gives null.
engine::GameObject* Any(std::string_view name) {
  for (engine::GameObject* o : engine::World::Get().objects())
    if (o && !o->isTemplate() && o->name() == name) return o;
  return nullptr;
}

// A button of the test's own, counting its presses.
struct Counted {
  engine::GameObject* object = nullptr;
  engine::ui::Button* button = nullptr;
  int presses = 0;
};
// The new entry goes to keep, and the caller gets a plain pointer to it. Each Counted has its own
// heap block, so that pointer and the one in the listener stay good when the vector grows. Keep
// the entry for as long as its button can be pressed.
Counted* MakeButton(std::vector<std::unique_ptr<Counted>>& keep, std::string_view name) {
  auto c = std::make_unique<Counted>();
  c->button = engine::ui::CreateButton(std::string(name), nullptr, std::string(name));
  c->object = c->button->gameObject();
  Counted* raw = c.get();
  // The listener takes the raw pointer because the unique_ptr is moved into keep on the next line.
  c->button->onClick.AddListener([raw] { ++raw->presses; });
  keep.push_back(std::move(c));
  return raw;
}

// Each test starts on the main panel in gamepad mode, with the questions of a first start already
// answered through the router. gtest builds a new fixture object per test, so the harness, the
// pointers and the counters are not shared between tests.
class MenuRouter : public ::testing::Test {
 protected:
  // The order matters: the pad question is answered first, then the consent, because south serves
  // both. A failed ASSERT in here makes gtest skip the test's body, so the tests can use router
  // and menu without checking them again.
  void SetUp() override {
    ASSERT_TRUE(game.BootInto("main_menu"));
    game.Frame();
    router = MainMenuController::Instance;
    menu = MenuAnimController::Instance;
    ASSERT_NE(router, nullptr);
    ASSERT_NE(menu, nullptr);
    // A pad, and yes to the question it brings: the router answers it with the south button.
    InputSystem::Get().Feed(InputEvent::PadConnect(0, "Test Pad"));
    ASSERT_TRUE(game.StepUntil([] { return Shown("ControllerYes"); }, 3));
    Press(GamepadButton::South);
    ASSERT_FALSE(Shown("ControllerYes"));
    ASSERT_TRUE(MobileControllerManager::Instance->gamepadOn);
    // A fresh install asks for consent: west ticks the box, south presses OK.
    ASSERT_TRUE(Shown("PrivacyPanel"));
    Press(GamepadButton::South);
    EXPECT_TRUE(Shown("PrivacyPanel")) << "OK without the tick";
    Press(GamepadButton::West);
    Press(GamepadButton::South);
    ASSERT_FALSE(Shown("PrivacyPanel"));
    EXPECT_TRUE(Shown("MainPanel")) << "the consent's buttons took the presses, not PLAY";
    game.Seconds(0.2);
  }
  // Press and release get a frame each, so the router meets the button going down before it hears
  // of the release. Just two frames pass, too few for a panel to slide in, which is why callers
  // wait 0.9 s before looking at the next panel.
  void Press(GamepadButton b) {
    InputSystem::Get().Feed(InputEvent::PadButton(0, b, true));
    game.Frame();
    InputSystem::Get().Feed(InputEvent::PadButton(0, b, false));
    game.Frame();
  }
  // The value stays in force until another one is fed, so a test that pushes the stick must feed 0
  // to let it rest.
  void Stick(engine::GamepadAxis axis, float value) {
    InputSystem::Get().Feed(InputEvent::PadAxis(0, axis, value));
    game.Frame();
  }

  // Declared first, so it is built before the other members and destroyed after them.
  GameHarness game{"menu_router"};
  MainMenuController* router = nullptr;
  MenuAnimController* menu = nullptr;
  // Holds the counters in the order they were made. Destroying a button's object leaves its entry
  // here, so later indexes do not shift and the count can still be read.
  std::vector<std::unique_ptr<Counted>> fixtures;
};

// Walks main panel, car picker and track picker with south and returns with Back, once by the
// pad's east button and once by Escape, so both inputs are seen to take the same path.
TEST_F(MenuRouter, ConfirmAndBackWalkThePanelsAndBackOpensTheExitQuestionOnlyOnce) {
  ASSERT_TRUE(Shown("MainPanel"));
  EXPECT_TRUE(Shown("PadHint")) << "gamepad mode shows the pad's glyphs at once";
  Press(GamepadButton::South);  // PLAY
  game.Seconds(0.9);
  EXPECT_TRUE(Shown("CarPicker"));
  Press(GamepadButton::South);  // PICK TRACK
  game.Seconds(0.9);
  EXPECT_TRUE(Shown("TrackPicker"));
  Press(GamepadButton::East);  // BACK
  game.Seconds(0.9);
  EXPECT_TRUE(Shown("CarPicker"));
  // Escape is the keyboard's Back.
  InputSystem::Get().Feed(InputEvent::KeyDown(engine::Key::Escape));
  game.Frame();
  InputSystem::Get().Feed(InputEvent::KeyUp(engine::Key::Escape));
  game.Seconds(0.9);
  EXPECT_TRUE(Shown("MainPanel"));

  // No back button on the main panel: Back asks whether to leave; Back again answers "stay".
  Press(GamepadButton::East);
  EXPECT_TRUE(Shown("ExitDialog"));
  Press(GamepadButton::South);
  EXPECT_TRUE(Shown("ExitDialog")) << "confirm leaves the question to the player's hand";
  Press(GamepadButton::East);
  EXPECT_FALSE(Shown("ExitDialog"));

  // With the consent dialog up and no named button, Back does nothing.
  engine::GameObject* consent = engine::GameObject::Create("ConsentDialog");
  // Pointing consentObj at a shown object is what tells the router that the consent is up. The
  // same press on the same panel opened ExitDialog a few lines earlier, so the difference comes
  // from this line alone.
  router->consentObj = consent;
  Press(GamepadButton::East);
  EXPECT_FALSE(Shown("ExitDialog"));
}

TEST_F(MenuRouter, ADialogsButtonsComeFirstAndAGreyedOneStopsTheHandler) {
  Press(GamepadButton::Start);  // Options: the settings
  ASSERT_TRUE(Shown("SettingsDialog"));
  // Carries the name Back looks for ahead of the settings' close button. It belongs to no dialog,
  // so its own state alone decides what happens: greyed it ends the search, active it takes the
  // press, destroyed it lets Back through to the close button.
  Counted* no = MakeButton(fixtures, menunames::kControllerNo);
  no->button->SetInteractable(false);
  Press(GamepadButton::East);
  EXPECT_EQ(no->presses, 0) << "a greyed-out button is never pressed";
  EXPECT_TRUE(Shown("SettingsDialog")) << "and the close button behind it is not tried";
  no->button->SetInteractable(true);
  Press(GamepadButton::East);
  EXPECT_EQ(no->presses, 1);
  engine::GameObject::Destroy(no->object);
  game.Frame();
  Press(GamepadButton::East);
  EXPECT_FALSE(Shown("SettingsDialog")) << "Back closes the settings";

  // While a dialog is up, confirm does not reach the panel's PLAY.
  Press(GamepadButton::Start);
  ASSERT_TRUE(Shown("SettingsDialog"));
  Press(GamepadButton::South);
  // Long enough for PLAY to have brought the car picker, so a main panel still standing here means
  // that the press did not reach it.
  game.Seconds(0.9);
  EXPECT_TRUE(Shown("MainPanel"));
}

// Calls the router's arrow methods directly, so that the time between two presses is set by the
// test and not by the frames Press uses.
TEST_F(MenuRouter, TheRepeatGuardDropsASecondArrowWithin005SButNotTheColourArrows) {
  menu->GoToCarPicker();
  game.Seconds(0.9);
  ASSERT_NE(CarsManager::Instance, nullptr);
  CarsManager::Instance->UnlockCar(3);
  CarsManager::Instance->UnlockCar(5);
  // A right arrow of the test's own in place of the picker's.
  engine::GameObject::Find("CarRight")->SetActive(false);
  MakeButton(fixtures, "CarRight");
  const float gap = 0.03f;
  router->RightArrow();
  // Steps the world by exactly 0.03 s, which is inside the guard's 0.05 s, so the second arrow is
  // dropped. The 0.1 s that follows brings the distance from the counted press to 0.13 s, and the
  // third arrow gets through as press number 2.
  game.world().Frame(gap);
  router->RightArrow();
  EXPECT_EQ(fixtures[0]->presses + 0, 1) << "two presses 0.03 s apart count once";
  game.Seconds(0.1);
  router->RightArrow();
  EXPECT_EQ(fixtures[0]->presses, 2);
  engine::GameObject::Destroy(fixtures[0]->object);
  game.Frame();

  // The colour buttons: the garage's, here a row of four of the test's own; the picker's
  // arrows are out of the way.
  for (const char* name : {"CarLeft", "CarRight", "TrackLeft", "TrackRight"})
    if (engine::GameObject* o = engine::GameObject::Find(name)) o->SetActive(false);
  std::vector<Counted*> colours;
  for (int i = 0; i < 4; ++i) colours.push_back(MakeButton(fixtures, "ColorBtn" + std::to_string(i)));
  const int car = CarsManager::Instance->currentCarIndex;
  // The starting colour is set by hand because the test's buttons count presses and change no
  // colour. That is why the second left arrow below starts from colour 0 again and lands on button
  // 3 a second time.
  CarColorManager::Instance->SetCarColorIndex(car, 0);
  game.Seconds(0.1);
  router->LeftArrow();
  EXPECT_EQ(colours[3]->presses, 1) << "left of colour 0 is colour 3";
  // The same 0.03 s that cost the car arrow its second press; here both presses count.
  game.world().Frame(gap);
  router->LeftArrow();
  EXPECT_EQ(colours[3]->presses, 2) << "the colour arrows leave the guard's time alone";
  CarColorManager::Instance->SetCarColorIndex(car, 3);
  game.Seconds(0.1);
  router->RightArrow();
  EXPECT_EQ(colours[0]->presses, 1) << "right of colour 3 is colour 0";
}

// Three rows stand in for the garage's panel, with the marker's places at y 0, -50 and -100. The
// selected row, currentUpdate, decides both where the marker goes and which row's buttons the
// shoulders press.
TEST_F(MenuRouter, UpAndDownMoveTheUpgradeRowWithinItsEndsAndTheShouldersPressItsButtons) {
  // On the car picker, away from the main panel's achievements button (the shoulder's), with the
  // picker's row arrows put away as the garage's upgrade panel does.
  menu->GoToCarPicker();
  game.Seconds(0.9);
  for (const char* name : {"CarUp", "CarDown"}) engine::GameObject::Find(name)->SetActive(false);
  Counted* marker = MakeButton(fixtures, menunames::kSwitchIndicator);
  auto* indicator = marker->object->AddComponent<SwitchIndicator>();
  indicator->positions = {{0, 0, 0}, {0, -50, 0}, {0, -100, 0}};
  std::vector<Counted*> up, down;
  for (int i = 0; i < 3; ++i) {
    up.push_back(MakeButton(fixtures, menunames::kUpgradeRow[static_cast<size_t>(i)]));
    down.push_back(MakeButton(fixtures, menunames::kDowngradeRow[static_cast<size_t>(i)]));
  }
  router->UpArrow();
  EXPECT_EQ(router->currentUpdate, 0) << "up at the first row stays there";
  // Gives the marker time to reach its place and puts the next arrow well past the repeat guard.
  game.Seconds(0.2);
  auto* markerRect = marker->object->GetComponent<engine::ui::RectTransform>();
  EXPECT_FLOAT_EQ(markerRect->anchoredPosition().y, 0) << "and the marker goes there";
  // Three downs from row 0 give 1, 2 and 2 again: the last row holds, with no wrap back to the
  // first.
  const int expected[] = {1, 2, 2};
  for (int e : expected) {
    router->DownArrow();
    game.Seconds(0.2);
    EXPECT_EQ(router->currentUpdate, e);
  }
  EXPECT_FLOAT_EQ(markerRect->anchoredPosition().y, -100);
  Press(GamepadButton::RightShoulder);
  EXPECT_EQ(up[2]->presses, 1) << "the selected row's upgrade";
  game.Seconds(0.1);
  Press(GamepadButton::LeftShoulder);
  EXPECT_EQ(down[2]->presses, 1);
  // A confirmation box of the garage stops the row's moves.
  MakeButton(fixtures, menunames::kUpgradeCar);
  router->UpArrow();
  // Row 1 lies above row 2, so staying at 2 is not the end stop met at row 0 but the effect of the
  // open box.
  EXPECT_EQ(router->currentUpdate, 2);
}

// Runs on the real garage, where the shoulder opens a dialog and the purchase is a separate press.
// South may buy again while the dialog is open, because it stays up and moves on to the next
// price.
TEST_F(MenuRouter, InTheGarageTheShoulderOpensTheRowsUpgradeWhichSouthBuysAndEastCloses) {
  menu->GoToCarPicker();
  game.Seconds(0.9);
  ASSERT_EQ(engine::ui::PressButton("GarageBtn"), engine::ui::PressResult::Pressed);
  game.Seconds(0.5);
  ASSERT_TRUE(Shown("GarageView"));
  const int car = CarsManager::Instance->GetCurrentCarIndex();
  Press(GamepadButton::RightShoulder);  // the marker's row: speed
  game.Seconds(0.1);
  ASSERT_TRUE(Shown("UpgradeCar"));
  EXPECT_EQ(game_testing::TextOf("PriceTxt"), "200");
  Press(GamepadButton::South);
  // Upgrade 0 is the row the marker starts on. Level, money and price are checked together, so a
  // purchase that charged without raising the level, or the reverse, would show.
  EXPECT_EQ(CarsManager::Instance->GetUpgradeLevel(car, 0), 1);
  EXPECT_EQ(ScoresManager::Instance->currentMoney, ScoresManager::kDefaultMoney - 200);
  EXPECT_EQ(game_testing::TextOf("PriceTxt"), "400") << "the dialog offers the next level";
  game.Seconds(0.1);
  Press(GamepadButton::East);
  EXPECT_FALSE(Shown("UpgradeCar"));
  EXPECT_TRUE(Shown("GarageView")) << "back closed the dialog only";
}

TEST_F(MenuRouter, BackInTheGarageStepsOutToTheShelvesAndThenToTheMainPanel) {
  Press(GamepadButton::South);  // PLAY
  game.Seconds(0.9);
  ASSERT_TRUE(Shown("CarPicker"));
  // West depends on what is open: it ticks the consent box, enters the garage from the car picker,
  // and flips zen mode on the track picker.
  Press(GamepadButton::West);  // GARAGE
  game.Seconds(0.5);
  ASSERT_TRUE(Shown("GarageView"));
  Press(GamepadButton::East);
  game.Seconds(0.5);
  // The garage lies inside the car picker, so the first Back swaps GarageView for GridView and the
  // picker stays; the second one leaves the picker.
  EXPECT_FALSE(Shown("ExitDialog")) << "the garage has its own way back";
  EXPECT_FALSE(Shown("GarageView"));
  EXPECT_TRUE(Shown("GridView"));
  EXPECT_TRUE(Shown("CarPicker"));
  Press(GamepadButton::East);
  game.Seconds(0.9);
  EXPECT_TRUE(Shown("MainPanel"));
  EXPECT_FALSE(Shown("ExitDialog"));
}

TEST_F(MenuRouter, TheFaceButtonsFlipZenModeAndTheCameraOnTheTrackPicker) {
  menu->GoToCarPicker();
  game.Seconds(0.9);
  menu->GoToTrackPicker();
  game.Seconds(0.9);
  // The mode is a static value, so the start is checked before the flips below are judged against
  // it.
  ASSERT_FALSE(ScoresManager::isZenMode);
  Press(GamepadButton::West);
  EXPECT_TRUE(ScoresManager::isZenMode);
  EXPECT_EQ(engine::Prefs::GetInt("isZenModeOn", 0), 1);
  EXPECT_TRUE(Shown("ZenInfo")) << "the first change explains zen mode";
  Press(GamepadButton::East);  // OK on the explanation
  EXPECT_FALSE(Shown("ZenInfo"));
  EXPECT_TRUE(Shown("TrackPicker")) << "the explanation's button, not the panel's BACK";
  Press(GamepadButton::West);
  EXPECT_FALSE(ScoresManager::isZenMode);
  EXPECT_FALSE(Shown("ZenInfo")) << "explained once";

  Press(GamepadButton::North);
  // The fallback is the opposite of the value expected, here and in the check after the next
  // press. A setting that was not stored would read 1 here and 2 there, and fail both.
  EXPECT_EQ(engine::Prefs::GetInt("CameraType", 1), 2) << "the pro camera";
  Press(GamepadButton::North);
  EXPECT_EQ(engine::Prefs::GetInt("CameraType", 2), 1);
}

TEST_F(MenuRouter, TheLeftTriggerOpensTheLevelWindowWhichBackClosesAndViewLeavesAlone) {
  // The trigger arrives as an axis, not as a button, so Press cannot send it. Pushing to 1 and
  // returning to 0 in separate frames makes one complete pull.
  InputSystem::Get().Feed(InputEvent::PadAxis(0, engine::GamepadAxis::LeftTrigger, 1));
  game.Frame();
  InputSystem::Get().Feed(InputEvent::PadAxis(0, engine::GamepadAxis::LeftTrigger, 0));
  game.Frame();
  ASSERT_NE(LevelingManager::Instance, nullptr);
  ASSERT_TRUE(LevelingManager::Instance->LevelingManagerOpened());
  Press(GamepadButton::North);
  EXPECT_TRUE(LevelingManager::Instance->LevelingManagerOpened());
  Press(GamepadButton::East);
  EXPECT_FALSE(LevelingManager::Instance->LevelingManagerOpened());
  EXPECT_FALSE(Shown("ExitDialog")) << "Back closed the window and did nothing more";
}

TEST_F(MenuRouter, TheStickScrollsAnOpenListEveryFrameUntilItRests) {
  engine::ui::ScrollView* view = engine::ui::CreateScrollView("LeadList", nullptr);
  view->movementType = engine::ui::ScrollView::MovementType::Unrestricted;
  auto* list = view->gameObject()->AddComponent<ScrollLeadList>();
  game.Frame();
  list->ScrollIt(0.5f);
  // The list turns the stick's value into a speed of -500 units per full push: 0.5 gives -250.
  EXPECT_FLOAT_EQ(view->velocity().y, -250);
  // Clears the speed set by the direct call, so that any speed seen from here on comes from the
  // router.
  view->StopMovement();
  Stick(engine::GamepadAxis::LeftStickY, 0.5f);
  EXPECT_GT(router->scrollValue, 0.4f) << "the stick up, past its dead zone";
  // No new stick event is fed in this loop. The speed is wiped before each frame and must come
  // back from the value the router remembers.
  for (int i = 0; i < 3; ++i) {
    view->StopMovement();
    game.Frame();
    EXPECT_LT(view->velocity().y, 0) << "set again every frame while the stick is held";
  }
  // The router has to hear of the zero. If it kept the last value, the list would go on scrolling
  // after the stick was let go.
  Stick(engine::GamepadAxis::LeftStickY, 0);
  EXPECT_FLOAT_EQ(router->scrollValue, 0) << "the stick's return to rest is reported";
  view->StopMovement();
  game.Frame();
  EXPECT_FLOAT_EQ(view->velocity().y, 0);
}

TEST_F(MenuRouter, TheSettingsAreWorkedWithTheStickAndTheSouthButton) {
  Press(GamepadButton::Start);
  ASSERT_TRUE(Shown("SettingsDialog"));
  game.Frame();
  // Read first, so the check holds whichever way the sound was set. The second south press below
  // switches it back before the focus moves on.
  const bool sound = engine::Prefs::GetInt("isSoundOn", 1) == 1;
  Press(GamepadButton::South);  // the focus starts on SOUND
  EXPECT_EQ(engine::Prefs::GetInt("isSoundOn", 1) == 1, !sound);
  Press(GamepadButton::South);
  Press(GamepadButton::DpadDown);
  Press(GamepadButton::DpadDown);  // SUBTITLES
  Press(GamepadButton::South);
  // The fallback is 1, so a 0 can come only from a stored setting. It also shows that two steps
  // down from SOUND reach SUBTITLES, past MUSIC.
  EXPECT_EQ(engine::Prefs::GetInt("subtitlesOn", 1), 0);
  EXPECT_TRUE(Shown("SettingsDialog")) << "the settings stay until closed";
  EXPECT_TRUE(Shown("MainPanel"));
}

TEST_F(MenuRouter, TheNamesTheRouterPressesAreOnTheMenusBuiltScreens) {
  // What the built screens carry; the garage's, the walls' and the consent panel's names come
  // with those screens.
  const std::string_view built[] = {
      menunames::kBackButton, menunames::kPlayButton, menunames::kSettingsBtn, menunames::kCloseButton,
      menunames::kNoBtn,      menunames::kCarLeft,    menunames::kCarRight,    menunames::kCarUp,
      menunames::kCarDown,    menunames::kTrackLeft,  menunames::kTrackRight,  menunames::kZenModeBtn,
      menunames::kProCamBtn,  menunames::kLevelingBtn, menunames::kControllerYes, menunames::kControllerNo,
      menunames::kTopDriversBtn};
  // Uses Any because these buttons are spread over panels and dialogs that are not open together;
  // Shown would miss the closed ones.
  for (std::string_view name : built) EXPECT_NE(Any(name), nullptr) << name;
  EXPECT_NE(Any(menunames::kZenModeBtn)->GetComponent<engine::ui::Toggle>(), nullptr);
  EXPECT_NE(Any(menunames::kProCamBtn)->GetComponent<engine::ui::Toggle>(), nullptr);
  EXPECT_NE(Any(menunames::kCarLeft)->GetComponent<ButtonAnimationController>(), nullptr)
      << "the arrows show the gamepad's presses";
}

// Uses no pad and no fixture: the focus belongs to the ButtonSelector and the event system, and is
// handled the same way without gamepad mode.
TEST(MenuFocus, TheSettingsTakeTheFocusOnTheirFirstButtonAndHandItBack) {
  GameHarness game("menu_focus");
  ASSERT_TRUE(game.BootInto("main_menu"));
  game.Frame();
  engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
  ASSERT_NE(events, nullptr);
  engine::GameObject* play = engine::GameObject::Find("PlayButton");
  // Gives the settings a known focus to remember, which is the one expected back after closing.
  events->SetSelected(play);
  engine::ui::PressButton("SettingsBtn");
  // The selector needs these frames after the dialog opens before its first button holds the
  // focus. The empty panel below gets the same two frames, so its lack of effect is not a matter
  // of time.
  game.Frame();
  game.Frame();
  ASSERT_NE(events->selected(), nullptr);
  EXPECT_EQ(events->selected()->name(), "SoundBtn");
  auto* selector = engine::World::Get().FindObjectOfType<ButtonSelector>();
  ASSERT_NE(selector, nullptr);
  selector->ElementDown();
  EXPECT_EQ(events->selected()->name(), "MusicBtn");
  selector->ElementUp();
  selector->ElementUp();  // nothing above the first
  EXPECT_EQ(events->selected()->name(), "SoundBtn");
  engine::ui::PressButton("CloseButton");
  // Checked with no frame in between, so the focus has to return during the close itself.
  EXPECT_EQ(events->selected(), play) << "closing gives the focus back";

  // A panel without buttons takes no focus.
  engine::GameObject* empty = engine::ui::CreateUiObject("Empty", nullptr);
  empty->AddComponent<ButtonSelector>();
  game.Frame();
  game.Frame();
  EXPECT_EQ(events->selected(), play);
}

TEST_F(MenuRouter, ASwitchedOffRouterHearsNeitherThePadNorEscape) {
  router->SetEnabled(false);
  Press(GamepadButton::South);
  Press(GamepadButton::East);
  InputSystem::Get().Feed(InputEvent::KeyDown(engine::Key::Escape));
  // Time enough for south to have opened the car picker, had the router been listening. The same
  // press after switching it on again does open it, so the silence came from the switch.
  game.Seconds(0.9);
  EXPECT_TRUE(Shown("MainPanel"));
  EXPECT_FALSE(Shown("CarPicker"));
  EXPECT_FALSE(Shown("ExitDialog"));
  router->SetEnabled(true);
  Press(GamepadButton::South);
  game.Seconds(0.9);
  EXPECT_TRUE(Shown("CarPicker"));
}

TEST_F(MenuRouter, AResetOfProgressIsAskedFirstAndReopensTheMenuOnItsMainPanel) {
  // The new save holds 500, so this makes 1200. That number is then the mark for both answers:
  // still there after "keep", gone after the reset.
  ScoresManager::Instance->AddMoney(700);
  Press(GamepadButton::Start);
  ASSERT_EQ(engine::ui::PressButton("ResetBtn"), engine::ui::PressResult::Pressed);
  ASSERT_TRUE(Shown("ResetDialog"));
  Press(GamepadButton::East);  // "keep" first: Back takes the question's own button
  EXPECT_FALSE(Shown("ResetDialog"));
  EXPECT_TRUE(Shown("SettingsDialog"));
  EXPECT_EQ(ScoresManager::Instance->GetMoney(), 1200);

  engine::ui::PressButton("ResetBtn");
  ASSERT_EQ(engine::ui::PressButton("ResetYesBtn"), engine::ui::PressResult::Pressed);
  // The yes button sets off a reload of the menu, which needs these frames before Instance is the
  // new controller.
  game.Frame();
  game.Frame();
  ASSERT_NE(MenuAnimController::Instance, nullptr);
  // The fixture's menu still points at the controller from before the reload. It is good for this
  // comparison but must not be used to reach the object, so the checks go through Instance.
  EXPECT_NE(MenuAnimController::Instance, menu) << "the menu was opened again";
  EXPECT_TRUE(Shown("MainPanel")) << "after a reset the menu opens on its main panel";
  EXPECT_TRUE(Shown("PadHint")) << "a new menu starts in the gamepad mode it was left in";
  // The flag is static and outlives the scene, so the reopened menu has to clear it, or it would
  // still be set the next time a menu opens.
  EXPECT_FALSE(MenuAnimController::resetProgressBack);
  EXPECT_NE(ScoresManager::Instance->GetMoney(), 1200) << "the caps earned are gone";
  EXPECT_EQ(ScoresManager::Instance->GetPostcards(), 0);
}

// Starts from the plain boot instead of a chosen scene, and the script supplies the input, so
// boot, questions, pickers and scene change are tried as one chain.
TEST(MenuPad, TheGamepadAloneTakesTheGameFromTheBootToARun) {
  GameHarness game("pad_only_run");
  game.Boot();
  ASSERT_TRUE(game.PlayScript("pad_only_run.txt"));
  ASSERT_TRUE(game.WaitForScene("scene_desert_day", 20)) << "the pad started no run";
  CarMovement* car = CarMovement::Instance;
  ASSERT_NE(car, nullptr);
  EXPECT_TRUE(game.StepUntil([car] { return car->carLoaded; }, 10));
  EXPECT_TRUE(MobileControllerManager::Instance->gamepadOn);
  // The fallback -5 is no track index, so reading 0 means the choice was really stored and is not
  // just the default.
  EXPECT_EQ(engine::Prefs::GetInt("currentTrack", -5), 0);
}

}  // namespace
