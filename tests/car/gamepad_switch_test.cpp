// Gamepad detection once a second in real time, the question and notices, and switching the game
// between touch and gamepad mode.
#include "car/CheckGamepadOn.h"
#include "car/ControllerChecker.h"
#include "car/ControllerOnOff.h"
#include "car/GamepadDebug.h"
#include "car/MobileControllerManager.h"
#include "car/SwitchTouchInput.h"
#include "car/ThrowKeys.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "car_test_support.h"
#include "engine/input/input_system.h"
#include "engine/storage/kv_store.h"

namespace cartest {
namespace {

using engine::GameObject;
using engine::InputEvent;
using engine::InputSystem;

// Builds a manager with its four canvases and lets the links read the pad from the input system.
// Tests plug the pad in or out, then let enough time pass for the manager's next poll.
class GamepadSwitchTest : public CarTest {
 protected:
  void SetUp() override {
    CarTest::SetUp();
    links.liveGamepad = true;
    links.hints = true;
    GameObject* o = world().CreateObject("ControllerManager");
    // The manager must not wake before its canvases are assigned, so its object is switched on
    // last.
    o->SetActive(false);
    manager = o->AddComponent<MobileControllerManager>();
    manager->infoCanvas = world().CreateObject("Info");
    manager->infoConnected = world().CreateObject("Connected");
    manager->infoDisconnected = world().CreateObject("Disconnected");
    manager->questionCanvas = world().CreateObject("Question");
    // All four start hidden, so whatever is shown later was switched on by the manager.
    for (auto* r : {&manager->infoCanvas, &manager->infoConnected, &manager->infoDisconnected, &manager->questionCanvas})
      r->Get()->SetActive(false);
    o->SetActive(true);
  }
  void TearDown() override {
    CarTest::TearDown();
    // Instance is static. If the old pointer stayed, the next test's manager would count as a
    // second one and remove itself.
    MobileControllerManager::Instance = nullptr;
  }
  // This only feeds the event. The manager learns of it at its next poll, so callers have to step
  // about a second before checking.
  void Plug(bool in) {
    InputSystem::Get().Feed(in ? InputEvent::PadConnect(0, "Test Pad") : InputEvent::PadDisconnect(0));
  }
  bool Shown(const engine::Ref<GameObject>& o) const { return o.Get()->activeSelf(); }
  MobileControllerManager* manager = nullptr;
};

TEST_F(GamepadSwitchTest, PluggingInAsksAndShowsTheNoticeForThreeSeconds) {
  Plug(true);
  StepSeconds(0.5);
  EXPECT_FALSE(Shown(manager->questionCanvas));  // not before the poll
  // Together with the half second above this makes 1.1 seconds, just past the first poll.
  StepSeconds(0.6);
  EXPECT_TRUE(manager->gamepadAvailable);
  // Being available and being in use are separate states: plugging in sets the first, and the
  // second waits for ActivateContoller.
  EXPECT_FALSE(manager->gamepadOn);
  EXPECT_TRUE(Shown(manager->questionCanvas));
  EXPECT_TRUE(Shown(manager->infoCanvas));
  EXPECT_TRUE(Shown(manager->infoConnected));
  EXPECT_FALSE(Shown(manager->infoDisconnected));
  StepSeconds(3.1);
  EXPECT_FALSE(Shown(manager->infoCanvas));
  EXPECT_TRUE(Shown(manager->questionCanvas));  // the question waits for its answer
}

TEST_F(GamepadSwitchTest, ADeclinedGamepadIsNotAskedAboutAgainUntilItGoesAndComes) {
  Plug(true);
  StepSeconds(1.1);
  manager->questionCanvas->SetActive(false);  // "no"
  // Several polls go by with the pad still connected, and none of them may bring the question
  // back.
  StepSeconds(3);
  EXPECT_FALSE(Shown(manager->questionCanvas));
  Plug(false);
  // The absence has to last until a poll has seen it; only then does the next connection count as
  // new.
  StepSeconds(1);
  EXPECT_FALSE(manager->gamepadAvailable);
  Plug(true);
  StepSeconds(1);
  EXPECT_TRUE(Shown(manager->questionCanvas));
}

TEST_F(GamepadSwitchTest, UnpluggingAndReplugginWithinAPollGoesUnnoticed) {
  Plug(true);
  StepSeconds(1.1);
  manager->questionCanvas->SetActive(false);
  // Out and in again fits between two polls, so the next poll finds the same state as the last and
  // has nothing to report.
  Plug(false);
  Step();
  Plug(true);
  StepSeconds(1);
  EXPECT_FALSE(Shown(manager->questionCanvas));
  EXPECT_TRUE(manager->gamepadAvailable);
}

TEST_F(GamepadSwitchTest, WithoutGamepadHintsNothingIsTested) {
  links.hints = false;
  Plug(true);
  StepSeconds(2.1);
  EXPECT_FALSE(manager->gamepadAvailable);
  EXPECT_FALSE(Shown(manager->questionCanvas));
}

TEST_F(GamepadSwitchTest, PollRunsInRealTimeWhilePaused) {
  engine::Time::SetTimeScale(0);
  Plug(true);
  // Counted in steps, because game time stands still at scale 0. Seventy of them carry real time
  // past the one-second poll.
  Step(70);
  EXPECT_TRUE(manager->gamepadAvailable);
  // The scale is global and would stop the clock for later tests too.
  engine::Time::SetTimeScale(1);
}

TEST_F(GamepadSwitchTest, SwitchingDuringARunPausesItAndChangesTheSteeringType) {
  // The two stored types differ so that steerType shows which was applied: 1 in gamepad mode, 2
  // for touch.
  engine::Prefs::SetInt("steeringType", 2);
  engine::Prefs::SetInt("gamepadSteeringType", 1);
  StartRun();
  SkipStartDelay();
  Plug(true);
  StepSeconds(1.1);
  // Dropped so that the calls checked below come from the switch and not from the start of the
  // run.
  links.calls.clear();
  manager->ActivateContoller();
  EXPECT_TRUE(manager->gamepadOn);
  EXPECT_TRUE(car->gamePaused);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(links.Called("ShowPauseMenu 1"));
  EXPECT_TRUE(links.Called("GamepadHints 1"));
  EXPECT_EQ(car->steerType, 1);
  EXPECT_TRUE(links.Called("SetSteerPanel 0"));
  // Resume, then the gamepad goes: back to touch, paused again, the disconnected notice.
  car->PauseGame(false);
  links.calls.clear();
  Plug(false);
  Step(66);  // frames, as the game clock stands while paused
  EXPECT_FALSE(manager->gamepadOn);
  EXPECT_TRUE(car->gamePaused);
  EXPECT_TRUE(links.Called("ShowPauseMenu 1"));
  EXPECT_EQ(car->steerType, 2);
  EXPECT_TRUE(links.Called("SetSteerPanel 2"));
  EXPECT_TRUE(Shown(manager->infoDisconnected));
  EXPECT_FALSE(Shown(manager->infoConnected));
}

TEST_F(GamepadSwitchTest, SwitchingWhilePausedOrEndedLeavesThePauseAlone) {
  engine::Prefs::SetInt("gamepadSteeringType", 1);
  StartRun();
  SkipStartDelay();
  Plug(true);
  StepSeconds(1.1);
  // On an ended run the switch must not pause or open the menu, yet the steering type still
  // changes to 1.
  car->gameEnded = true;
  links.calls.clear();
  manager->ActivateContoller();
  EXPECT_FALSE(car->gamePaused);
  EXPECT_FALSE(links.Called("ShowPauseMenu 1"));
  EXPECT_EQ(car->steerType, 1);
}

TEST_F(GamepadSwitchTest, ActivatingWithoutAGamepadDoesNothingNotEvenTheIcons) {
  GameObject* on = world().CreateObject("PadIcon");
  GameObject* off = world().CreateObject("TouchIcon");
  GameObject* screen = world().CreateObject("Screen");
  // The icon lists are filled in before the component wakes, since it sets the icons as soon as
  // its screen is switched on.
  screen->SetActive(false);
  auto* icons = screen->AddComponent<ControllerOnOff>();
  icons->iconsOn = {on};
  icons->iconsOff = {off};
  screen->SetActive(true);
  EXPECT_FALSE(on->activeSelf());
  EXPECT_TRUE(off->activeSelf());
  // No pad has been found yet, so the call is refused and the icons stay as they were. The same
  // call succeeds below, once a poll has seen the pad.
  manager->ActivateContoller();
  EXPECT_FALSE(manager->gamepadOn);
  EXPECT_FALSE(on->activeSelf());
  Plug(true);
  StepSeconds(1.1);
  manager->ActivateContoller();
  EXPECT_TRUE(on->activeSelf());
  EXPECT_FALSE(off->activeSelf());
  manager->DeactivateController();
  EXPECT_FALSE(on->activeSelf());
  EXPECT_TRUE(off->activeSelf());
}

TEST_F(GamepadSwitchTest, TheSwitchButtonShowsOnlyWhileAGamepadIsAvailable) {
  GameObject* button = world().CreateObject("UseGamepad");
  GameObject* holder = world().CreateObject("Settings");
  holder->SetActive(false);
  auto* check = holder->AddComponent<CheckGamepadOn>();
  check->button = button;
  holder->SetActive(true);
  EXPECT_FALSE(button->activeSelf());
  Plug(true);
  StepSeconds(1.1);
  // The button is brought up to date when its holder is switched on, so the holder goes off and on
  // again after the pad was found.
  holder->SetActive(false);
  holder->SetActive(true);
  EXPECT_TRUE(button->activeSelf());
  check->ControllerOn();
  EXPECT_TRUE(manager->gamepadOn);
  check->ControllerOff();
  EXPECT_FALSE(manager->gamepadOn);
}

TEST_F(GamepadSwitchTest, ASecondManagerGoesAway) {
  GameObject* other = world().CreateObject("ControllerManager2");
  other->AddComponent<MobileControllerManager>();
  // The duplicate is given one step to go, and the first manager must remain the Instance.
  Step();
  EXPECT_EQ(MobileControllerManager::Instance, manager);
  EXPECT_EQ(world().Find("ControllerManager2"), nullptr);
}

TEST_F(GamepadSwitchTest, ControllerCheckerListsTheJoysticks) {
  EXPECT_EQ(ControllerChecker::NamesText(), "none");
  Plug(true);
  Step();
  EXPECT_EQ(ControllerChecker::NamesText(), "Test Pad");
}

TEST_F(GamepadSwitchTest, DeveloperAids) {
  world().CreateObject("Debug")->AddComponent<GamepadDebug>();
  Plug(true);
  Step();
  InputSystem::Get().Feed(InputEvent::PadButton(0, engine::GamepadButton::East, true));
  Step();
  // Pad 0 is reported as joystick 1, as the log counts from one, and East as button 1.
  EXPECT_NE(engine::Log::LastLine().find("joystick 1 button 1"), std::string::npos);

  GameObject* thrown = world().CreateObject("Thrown");
  auto* rb = thrown->AddComponent<engine::Rigidbody>();
  // The body starts out held still and without gravity, so any movement along z must come from the
  // key, which has to release it first.
  rb->SetIsKinematic(true);
  rb->SetUseGravity(false);
  thrown->AddComponent<ThrowKeys>()->forceToAdd = 500;
  InputSystem::Get().Feed(InputEvent::KeyDown(engine::Key::Space));
  Step();
  EXPECT_FALSE(rb->isKinematic());
  EXPECT_GT(rb->velocity().z, 0);

  GameObject* system = world().CreateObject("NewInput");
  GameObject* holder = world().CreateObject("Switch");
  holder->SetActive(false);
  holder->AddComponent<SwitchTouchInput>()->newSystem = system;
  holder->SetActive(true);
  // The prefab is copied, not moved: the child carries the (Clone) suffix, and there must be
  // exactly one.
  ASSERT_EQ(holder->transform().childCount(), 1);
  EXPECT_EQ(holder->transform().GetChild(0)->gameObject()->name(), "NewInput(Clone)");
}

}  // namespace
}  // namespace cartest
