// The "Driving" actions through the input system: the wrapper's lookups and callbacks, the values
// the input component keeps, and the keyboard's touch emulation driving the car.
#include "car/IngameInputActions.h"
#include "car/InputController.h"
#include "car_test_support.h"
#include "engine/input/input_system.h"

namespace cartest {
namespace {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::InputEvent;
using engine::InputSystem;

// The loop pairs actions() with kActionNames by index, so both must keep the same order; the first
// and last entries are also compared with the wrapper's own accessors.
TEST(IngameInputActions, FindsTheMapItsFourteenActionsAndTheGamepadScheme) {
  testing_support::HeadlessWorld h;
  IngameInputActions actions;
  ASSERT_TRUE(actions.valid());
  IngameInputActions::DrivingActions driving = actions.Driving();
  ASSERT_NE(driving.Get(), nullptr);
  EXPECT_EQ(driving.Get()->name(), "Driving");
  const std::vector<engine::InputAction*> all = actions.actions();
  ASSERT_EQ(all.size(), 14u);
  for (int i = 0; i < IngameInputActions::kActionCount; ++i) {
    EXPECT_EQ(all[i]->name(), IngameInputActions::kActionNames[i]);
    EXPECT_TRUE(actions.Contains(all[i]));
  }
  EXPECT_EQ(driving.LeftStick(), all[0]);
  EXPECT_EQ(driving.RightSteerPress(), all[13]);
  const engine::InputControlScheme* scheme = actions.GamepadScheme();
  ASSERT_NE(scheme, nullptr);
  EXPECT_EQ(scheme->name, "Gamepad");
  // A second lookup must hand back the same pointer, not merely a scheme with the same name.
  EXPECT_EQ(actions.GamepadScheme(), scheme);
  EXPECT_EQ(actions.bindings().size(), 14u);
  EXPECT_EQ(actions.FindAction("Driving/Brake"), driving.Brake());
  actions.Enable();
  EXPECT_TRUE(driving.enabled());
  actions.Disable();
  EXPECT_FALSE(driving.enabled());
}

// Counts which operations were called.
struct CountingCallbacks : IngameInputActions::IDrivingActions {
  // The callbacks ignore their context and count every call, whatever its phase. One press may
  // therefore count more than once, which is why the test below checks for more than zero and not
  // for an exact number.
  int stick = 0, drift = 0, confirm = 0, options = 0, leftPress = 0;
  void OnLeftStick(const engine::CallbackContext&) override { ++stick; }
  void OnBrake(const engine::CallbackContext&) override {}
  void OnDrift(const engine::CallbackContext&) override { ++drift; }
  void OnLeftSteer(const engine::CallbackContext&) override {}
  void OnRightSteer(const engine::CallbackContext&) override {}
  void OnConfirm(const engine::CallbackContext&) override { ++confirm; }
  void OnBack(const engine::CallbackContext&) override {}
  void OnReset(const engine::CallbackContext&) override {}
  void OnView(const engine::CallbackContext&) override {}
  void OnOptions(const engine::CallbackContext&) override { ++options; }
  void OnKBLeftSteer(const engine::CallbackContext&) override {}
  void OnKBRightSteer(const engine::CallbackContext&) override {}
  void OnLeftSteerPress(const engine::CallbackContext&) override { ++leftPress; }
  void OnRightSteerPress(const engine::CallbackContext&) override {}
};

TEST(IngameInputActions, SetCallbacksReplacesTheRegisteredInterface) {
  testing_support::HeadlessWorld h;
  IngameInputActions actions;
  actions.Enable();
  CountingCallbacks first, second;
  actions.Driving().SetCallbacks(&first);
  InputSystem::Get().Feed(InputEvent::PadConnect(0, "Pad"));
  // One press of South has to reach two callbacks, drift and confirm.
  InputSystem::Get().Feed(InputEvent::PadButton(0, GamepadButton::South, true));
  h.Step();
  EXPECT_GT(first.drift, 0);
  EXPECT_GT(first.confirm, 0);
  actions.Driving().SetCallbacks(&second);
  // Taken after the swap and before the release: the release of South must leave this count alone
  // and show up in the second interface only.
  const int before = first.drift;
  InputSystem::Get().Feed(InputEvent::PadButton(0, GamepadButton::South, false));
  h.Step();
  EXPECT_EQ(first.drift, before);
  EXPECT_GT(second.drift, 0);
  actions.Driving().SetCallbacks(nullptr);
  InputSystem::Get().Feed(InputEvent::PadButton(0, GamepadButton::Start, true));
  h.Step();
  EXPECT_EQ(second.options, 0);
}

// Puts an InputController on an object of its own and names that object as the display in the
// links. Axis and Button feed one event for pad 0 and step once, so a test can read the controller
// as soon as they return; Feed alone does not step.
class DrivingInputTest : public CarTest {
 protected:
  void SetUp() override {
    CarTest::SetUp();
    display = world().CreateObject("Display");
    controller = display->AddComponent<InputController>();
    links.display = display;
    Feed(InputEvent::PadConnect(0, "Test Pad"));
  }
  void Feed(InputEvent e) { InputSystem::Get().Feed(std::move(e)); }
  void Axis(GamepadAxis a, float v) {
    Feed(InputEvent::PadAxis(0, a, v));
    Step();
  }
  void Button(GamepadButton b, bool down) {
    Feed(InputEvent::PadButton(0, b, down));
    Step();
  }
  engine::GameObject* display = nullptr;
  InputController* controller = nullptr;
};

TEST_F(DrivingInputTest, PassThroughValuesFollowTheControlsBackToZero) {
  Axis(GamepadAxis::LeftStickX, 0.6f);
  EXPECT_GT(controller->GetStick(), 0.5f);
  // Full deflection must arrive exactly as -1, while the partial values are only checked against a
  // lower bound.
  Axis(GamepadAxis::LeftStickX, -1);
  EXPECT_FLOAT_EQ(controller->GetStick(), -1);
  // The return to rest has to be written as well; if the last value were kept, the car would go on
  // steering with the stick released.
  Axis(GamepadAxis::LeftStickX, 0);
  EXPECT_FLOAT_EQ(controller->horizontalStick, 0);
  Axis(GamepadAxis::LeftTrigger, 0.4f);
  EXPECT_GT(controller->leftSteer, 0);
  Axis(GamepadAxis::RightTrigger, 0.7f);
  EXPECT_GT(controller->rightSteer, 0);
}

TEST_F(DrivingInputTest, SouthDriftsAndEastBrakesWithoutTouchingTheScreensWhileDriving) {
  StartRun();
  SkipStartDelay();
  // These two buttons give the screens something that could be pressed, so the empty list of
  // presses below means that driving kept South and East away from them.
  links.buttons["RestartBtn"] = world().CreateObject("RestartBtn");
  links.buttons["YesBtn"] = world().CreateObject("YesBtn");
  Button(GamepadButton::South, true);
  EXPECT_TRUE(controller->GetDrift());
  Button(GamepadButton::East, true);
  EXPECT_TRUE(controller->GetBrake());
  EXPECT_TRUE(links.pressed.empty());
  EXPECT_FALSE(car->gamePaused);
  Button(GamepadButton::South, false);
  Button(GamepadButton::East, false);
  EXPECT_FALSE(controller->GetDrift());
  EXPECT_FALSE(controller->GetBrake());
}

// Traces the flag through 0.9, which sets it, 0.2, which leaves it set, and 0, which clears it.
// Easing off the trigger is thus not yet a release.
TEST_F(DrivingInputTest, TriggerHeldFlagClearsOnlyBackAtRest) {
  Axis(GamepadAxis::LeftTrigger, 0.9f);
  EXPECT_TRUE(controller->leftSteerPressed);
  Axis(GamepadAxis::LeftTrigger, 0.2f);  // below the release point, not yet at rest
  EXPECT_TRUE(controller->leftSteerPressed);
  Axis(GamepadAxis::LeftTrigger, 0);
  EXPECT_FALSE(controller->leftSteerPressed);
  Axis(GamepadAxis::RightTrigger, 1);
  EXPECT_TRUE(controller->rightSteerPressed);
  Axis(GamepadAxis::RightTrigger, 0);
  EXPECT_FALSE(controller->rightSteerPressed);
}

TEST_F(DrivingInputTest, StartAndEscapeBothPause) {
  StartRun();
  SkipStartDelay();
  Button(GamepadButton::Start, true);
  EXPECT_TRUE(car->gamePaused);
  Button(GamepadButton::Start, false);
  // The live form of the links reads Escape from the keyboard.
  CarLinks::Set(nullptr);
  // The run is already paused by Start, so Escape shows its effect by ending that pause.
  Feed(InputEvent::KeyDown(engine::Key::Escape));
  Step();
  // The recording links go back in place before the test ends, so the fixture is torn down with
  // the links it set up.
  CarLinks::Set(&links);
  EXPECT_FALSE(car->gamePaused);
}

TEST_F(DrivingInputTest, DisablingTheComponentDisablesTheActions) {
  controller->SetEnabled(false);
  Axis(GamepadAxis::LeftStickX, 1);
  EXPECT_FLOAT_EQ(controller->horizontalStick, 0);
  controller->SetEnabled(true);
  // A different value from the 1 fed while the component was off, so the axis changes again and
  // the enabled action has something new to report.
  Axis(GamepadAxis::LeftStickX, 0.9f);
  EXPECT_GT(controller->horizontalStick, 0);
}

// Touches come from the input system itself here, as in a real run.
class LiveTouches : public RecordingLinks {
 public:
  // The qualified call goes past RecordingLinks to the base version; without the qualifier this
  // virtual function would call itself without end.
  int ReadTouches(std::array<CarTouch, 2>& out) override { return CarLinks::ReadTouches(out); }
  engine::Vec2 ScreenSize() override { return CarLinks::ScreenSize(); }
};

TEST(KeyboardTouchEmulation, ArrowsHoldTheScreenHalvesSoBothArrowsDriftAndAQuickPairBrakes) {
  testing_support::HeadlessWorld h;
  LiveTouches links;
  CarLinks::Set(&links);
  RegisterModel("Car0");
  RegisterSetup("CarSetup/Car0", MakeSetup());
  engine::GameObject* object = engine::World::Get().CreateObject("PlayerCar");
  // The object stays inactive while the component's fields are filled in, so the car starts up
  // with them already set.
  object->SetActive(false);
  auto* car = object->AddComponent<CarMovement>();
  car->diffMultiplier = {1, 1, 1};
  car->introPlayed = true;
  object->SetActive(true);
  // Waits out the start delay, since the steering checks need a car that is already under control;
  // the assertion stops the test if it is still running.
  h.StepSeconds(1.5);
  ASSERT_FALSE(car->startDelay);
  auto key = [&](engine::Key k, bool down) {
    InputSystem::Get().Feed(down ? InputEvent::KeyDown(k) : InputEvent::KeyUp(k));
  };
  key(engine::Key::RightArrow, true);
  h.Step();
  EXPECT_TRUE(car->turnRight);
  EXPECT_GT(car->newSteering, 0);
  // The gap between the two arrows decides the outcome. Left arriving half a second after right
  // gives a handbrake in direction 1, while the pair fed together further down gives a brake.
  h.StepSeconds(0.5);
  key(engine::Key::LeftArrow, true);
  h.Step();
  EXPECT_EQ(car->handbrakeDir, 1);
  key(engine::Key::LeftArrow, false);
  key(engine::Key::RightArrow, false);
  // Both turns must be cleared first, or the next pair would be read as a continuation of this
  // drift.
  h.Step(2);
  EXPECT_FALSE(car->turnLeft || car->turnRight);
  key(engine::Key::LeftArrow, true);
  key(engine::Key::RightArrow, true);
  h.Step();
  EXPECT_TRUE(car->bBrake);
  // Locals are destroyed in reverse order, so links goes before the world in h. The pointer is
  // cleared here so that nothing reaches the dead object while the world is taken down.
  CarLinks::Set(nullptr);
}

}  // namespace
}  // namespace cartest
