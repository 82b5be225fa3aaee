// The controls on the real scenes, from the boot: a gamepad plugged in is offered, taken up and
// steers a run; a control held through the start delay steers as soon as the car takes input; the
// menu's swipes, hints and switch and the run screen's gamepad parts are in their places.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "boot/MainLoader.h"
#include "car/CarMovement.h"
#include "car/CheckGamepadOn.h"
#include "car/MobileControllerManager.h"
#include "car/SteerButton.h"
#include "car/SwipeDetector.h"
#include "catalogue/CarsManager.h"
#include "engine/scene/scene_manager.h"
#include "content/game/game_harness.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/ui/press_button.h"
#include "engine/storage/kv_store.h"
#include "engine/ui/text.h"
#include "menu/SwitchOnOff.h"

namespace {
using engine::InputEvent;
using engine::InputSystem;
using game_testing::GameHarness;
using game_testing::Shown;
using game_testing::TextOf;



float Yaw(const CarMovement& car) { return car.transform().eulerAngles().y; }

// Where a run of the desert, driven from boot by one of the pad scripts, has the car after 30 s.
struct PadRun {
  bool gamepadOn = false;
  int steerType = -1;
  float startX = 0, x = 0;
};

PadRun DriveWithPad(const std::string& script) {
  PadRun result;
  GameHarness game("pad_" + script);
  game.Boot();
  EXPECT_TRUE(game.PlayScript(script));
  EXPECT_TRUE(game.WaitForScene("main_menu", 10));
  EXPECT_TRUE(game.StepUntil([] { return Shown("GamepadQuestion"); }, 2)) << "no question for the gamepad";
  EXPECT_TRUE(Shown("GamepadConnected")) << "the notice comes with the question";
  EXPECT_TRUE(game.WaitForScene("scene_desert_day", 8)) << "PLAY started no run";
  CarMovement* car = CarMovement::Instance;
  if (!car) return result;
  EXPECT_TRUE(game.StepUntil([car] { return car->carLoaded && !car->startDelay; }, 10));
  result.gamepadOn = MobileControllerManager::Instance && MobileControllerManager::Instance->gamepadOn;
  result.steerType = car->steerType;
  result.startX = car->transform().position().x;
  game.StepUntil([] { return engine::Time::time() >= 30; }, 30);
  result.x = car->transform().position().x;
  return result;
}

TEST(SteeringControls, AGamepadTakenUpInTheMenuSteersTheRunWithItsStick) {
  const PadRun still = DriveWithPad("pad_run.txt");
  const PadRun steered = DriveWithPad("pad_run_stick.txt");
  EXPECT_TRUE(still.gamepadOn);
  EXPECT_TRUE(steered.gamepadOn);
  EXPECT_EQ(steered.steerType, 0) << "the stored gamepad steering type is the stick";
  // The same seed: the run without the stick drives straight on, the one with it moved right.
  EXPECT_NEAR(still.x, still.startX, 0.3f);
  EXPECT_GT(steered.x - still.x, 2.0f) << "the stick moved the car right by more than half a lane";
}

TEST(SteeringControls, AnArrowHeldThroughTheStartDelaySteersAsSoonAsTheCarTakesInput) {
  GameHarness game("held_through_delay");
  game.SeenFirstRunHints();  // the run starts without holding for the panels
  ASSERT_TRUE(game.BootInto("scene_desert_day"));
  CarMovement* car = CarMovement::Instance;
  ASSERT_NE(car, nullptr);
  ASSERT_TRUE(game.StepUntil([car] { return car->carLoaded; }, 5));
  InputSystem::Get().Feed(InputEvent::KeyDown(engine::Key::LeftArrow));  // held through the intro
  ASSERT_TRUE(game.StepUntil([car] { return !car->startDelay; }, 10));
  game.Frame();
  EXPECT_TRUE(car->turnLeft) << "the held arrow presses its half once the controls are alive";
  const float x0 = car->transform().position().x;
  game.StepUntil([] { return false; }, 0.5);
  EXPECT_LT(car->transform().position().x, x0 - 0.3f) << "the car moves left without a fresh press";
  InputSystem::Get().Feed(InputEvent::KeyUp(engine::Key::LeftArrow));
  game.Frame();
  EXPECT_FALSE(car->turnLeft);
  MainLoader::SetSceneAfterBoot({});
}

TEST(SteeringControls, TheMenuSwipesThePickerAndOffersTheGamepadWhilePlugged) {
  GameHarness game("menu_controls");
  ASSERT_TRUE(game.BootInto("main_menu"));
  game.Frame();
  ASSERT_NE(SwitchOnOff::Instance, nullptr) << "the menu holds the gamepad hints";
  EXPECT_FALSE(Shown("GamepadHint"));
  EXPECT_FALSE(Shown("GamepadSwitch")) << "no switch without a gamepad";

  // On the car picker, a drag to the left across the middle of the screen shows the next owned car.
  game.OpenCarPicker();
  const std::string first = TextOf("CarName");
  InputSystem& input = InputSystem::Get();
  input.Feed(InputEvent::TouchBegin(1, {900, 360}));
  game.Frame();
  input.Feed(InputEvent::TouchMove(1, {500, 360}));
  game.Frame();
  input.Feed(InputEvent::TouchEnd(1));
  game.StepUntil([] { return false; }, 1);
  EXPECT_NE(TextOf("CarName"), first) << "the swipe paged the car picker";

  // A gamepad: the question, and "no"; the hints stay off.
  input.Feed(InputEvent::PadConnect(0, "Test Pad"));
  ASSERT_TRUE(game.StepUntil([] { return Shown("ControllerNo"); }, 2));
  EXPECT_EQ(engine::ui::PressButton("ControllerNo"), engine::ui::PressResult::Pressed);
  EXPECT_FALSE(Shown("GamepadQuestion"));
  EXPECT_FALSE(MobileControllerManager::Instance->gamepadOn);
  game.StepUntil([] { return false; }, 3.5);
  EXPECT_FALSE(Shown("GamepadQuestion")) << "a declined gamepad is not asked about again";
  EXPECT_FALSE(Shown("GamepadNotice")) << "the notice went after three seconds";
}

void PadButton(GameHarness& game, engine::GamepadButton button) {
  InputSystem::Get().Feed(InputEvent::PadButton(0, button, true));
  game.Frame();
  InputSystem::Get().Feed(InputEvent::PadButton(0, button, false));
  game.Frame();
}

TEST(SteeringControls, InARunThePadAnswersTheQuestionFromThePauseAndUnpluggingItPausesBackToTouch) {
  GameHarness game("run_pad");
  engine::Prefs::SetInt("steeringType", 1);  // the left and right buttons panel
  CarMovement* car = game.OpenRun("scene_desert_day");  // the car taking input
  ASSERT_NE(car, nullptr);
  ASSERT_NE(SwitchOnOff::Instance, nullptr) << "the run screen holds the gamepad hints";
  int steerButtons = 0, brakeButtons = 0;
  for (SteerButton* b : game.world().FindObjectsOfType<SteerButton>(true)) {
    ++steerButtons;
    if (b->brakes) ++brakeButtons;
  }
  EXPECT_EQ(steerButtons, 7) << "two arrows and a brake on each panel, and the drift button";
  EXPECT_EQ(brakeButtons, 2);
  EXPECT_TRUE(Shown("SteerPanel1"));

  // Plugged in during the run: the question waits; south does nothing while the run goes on.
  InputSystem::Get().Feed(InputEvent::PadConnect(0, "Test Pad"));
  ASSERT_TRUE(game.StepUntil([] { return Shown("ControllerYes"); }, 2));
  PadButton(game, engine::GamepadButton::South);
  EXPECT_FALSE(MobileControllerManager::Instance->gamepadOn);
  // Start pauses; south then answers the question before the pause menu's resume.
  PadButton(game, engine::GamepadButton::Start);
  ASSERT_TRUE(car->gamePaused);
  EXPECT_TRUE(Shown("UseGamepadBtn")) << "the pause menu offers the plugged-in gamepad";
  PadButton(game, engine::GamepadButton::South);
  EXPECT_TRUE(MobileControllerManager::Instance->gamepadOn);
  EXPECT_FALSE(Shown("GamepadQuestion"));
  EXPECT_TRUE(car->gamePaused) << "the switch leaves the pause alone";
  EXPECT_EQ(car->CurrentScheme(), CarMovement::Scheme::Pad0);
  EXPECT_FALSE(Shown("SteerPanel1")) << "no touch buttons in gamepad mode";
  EXPECT_TRUE(Shown("PadHints")) << "the pause menu shows what the pad's buttons do";
  PadButton(game, engine::GamepadButton::Start);  // resumes
  ASSERT_FALSE(car->gamePaused);

  // Unplugged: the run pauses on the pause menu, back on the stored touch buttons, with the notice.
  InputSystem::Get().Feed(InputEvent::PadDisconnect(0));
  ASSERT_TRUE(game.StepUntil([car] { return car->gamePaused; }, 2));
  EXPECT_FALSE(MobileControllerManager::Instance->gamepadOn);
  EXPECT_TRUE(Shown("PauseMenu"));
  EXPECT_TRUE(Shown("GamepadDisconnected"));
  EXPECT_FALSE(Shown("PadHints"));
  EXPECT_EQ(car->CurrentScheme(), CarMovement::Scheme::Touch1);
  EXPECT_TRUE(Shown("SteerPanel1"));
}

}  // namespace

namespace {

// How a car answers the controls on the desert's straight road, measured from the frame the
// manoeuvre begins, with the car settled in its lane at the run's speed. Lanes are 2.5 wide.
struct Response {
  float tapShift = 0;       // lateral move 1 s after the start of a 0.15 s tap
  float tapYaw = 0;         // the largest turn of the nose during it, degrees
  float tapSettle = 0;      // seconds after the tap's release until the car goes where it points
  float laneChange = 0;     // seconds of a held arrow until the car is one lane over
  float counterSteer = 0;   // seconds from the opposite arrow until the car moves the other way
  float keyShift = 0;       // lateral move after 1 s of a held arrow
  float stickShift = 0;     // the same for 1 s of the stick at 0.85
};

enum class Manoeuvre { Tap, Hold, Counter, Stick };

class CarResponse {
 public:
  explicit CarResponse(int carIndex) : carIndex_(carIndex) {}

  void Drive(Manoeuvre m, Response& r) {
    GameHarness game("response_" + std::to_string(carIndex_));
    game.SeenFirstRunHints();  // the run starts without holding for the panels
    ASSERT_TRUE(game.BootInto("main_menu"));
    CarsManager::Instance->UnlockCar(carIndex_);
    CarsManager::Instance->ChangeCar(carIndex_);
    InputSystem& input = InputSystem::Get();
    if (m == Manoeuvre::Stick) {
      // Gamepad mode as the menu's question leaves it.
      input.Feed(InputEvent::PadConnect(0, "Test Pad"));
      ASSERT_TRUE(game.StepUntil([] { return Shown("ControllerYes"); }, 2));
      ASSERT_EQ(engine::ui::PressButton("ControllerYes"), engine::ui::PressResult::Pressed);
    }
    engine::SceneManager::LoadScene("scene_desert_day");
    ASSERT_TRUE(game.WaitForScene("scene_desert_day", 2));
    CarMovement* car = CarMovement::Instance;
    ASSERT_TRUE(game.StepUntil([car] { return car->carLoaded && !car->startDelay; }, 10));
    game.StepUntil([] { return false; }, 1.5);
    const float x0 = X(*car), yaw0 = Yaw(*car);
    auto frames = [&](int n, const std::function<void(int)>& each) {
      for (int i = 0; i < n; ++i) {
        game.Frame();
        each(i);
      }
    };
    switch (m) {
      case Manoeuvre::Tap: {
        input.Feed(InputEvent::KeyDown(engine::Key::LeftArrow));
        int lastSliding = 8;  // the frame of the release
        frames(120, [&](int i) {
          if (i == 8) input.Feed(InputEvent::KeyUp(engine::Key::LeftArrow));
          r.tapYaw = std::max(r.tapYaw, std::fabs(YawDelta(Yaw(*car), yaw0)));
          // More than a degree between where the car goes and where its nose points.
          if (std::fabs(CarMovement::slide) > 0.3f) lastSliding = i;
          if (i == 59) r.tapShift = x0 - X(*car);
        });
        r.tapSettle = static_cast<float>(lastSliding - 8) / 60;
        break;
      }
      case Manoeuvre::Hold: {
        input.Feed(InputEvent::KeyDown(engine::Key::LeftArrow));
        int over = -1;
        frames(150, [&](int i) {
          if (over < 0 && x0 - X(*car) >= 2.5f) over = i + 1;
          if (i == 59) r.keyShift = x0 - X(*car);
        });
        r.laneChange = over < 0 ? 99.0f : static_cast<float>(over) / 60;
        break;
      }
      case Manoeuvre::Counter: {
        input.Feed(InputEvent::KeyDown(engine::Key::LeftArrow));
        game.StepUntil([] { return false; }, 0.5);
        input.Feed(InputEvent::KeyUp(engine::Key::LeftArrow));
        input.Feed(InputEvent::KeyDown(engine::Key::RightArrow));
        float prev = X(*car);
        int reversed = -1;
        frames(120, [&](int i) {
          const float x = X(*car);
          if (reversed < 0 && x > prev) reversed = i + 1;
          prev = x;
        });
        r.counterSteer = reversed < 0 ? 99.0f : static_cast<float>(reversed) / 60;
        break;
      }
      case Manoeuvre::Stick: {
        ASSERT_EQ(car->steerType, 0);
        input.Feed(InputEvent::PadAxis(0, engine::GamepadAxis::LeftStickX, -0.85f));
        frames(60, [](int) {});
        r.stickShift = x0 - X(*car);
        break;
      }
    }
  }

  Response Measure() {
    Response r;
    for (Manoeuvre m : {Manoeuvre::Tap, Manoeuvre::Hold, Manoeuvre::Counter, Manoeuvre::Stick}) Drive(m, r);
    return r;
  }

 private:
  static float X(const CarMovement& car) { return car.transform().position().x; }
  static float YawDelta(float a, float b) {
    float d = std::fmod(a - b + 540.0f, 360.0f) - 180.0f;
    return d;
  }
  int carIndex_;
};

TEST(SteeringControls, CarsAnswerTapsHeldArrowsCounterSteerAndTheStickFirmly) {
  // The cheapest car, the first car and one of the dearest, in the order of their price.
  float previousLaneChange = 99;
  for (int index : {22, 0, 54}) {
    SCOPED_TRACE("car " + std::to_string(index));
    const Response r = CarResponse(index).Measure();
    EXPECT_GE(r.tapYaw, 3.0f) << "a tap turns the nose visibly";
    EXPECT_GT(r.tapShift, 0.6f) << "a tap moves the car about half a lane";
    EXPECT_LT(r.tapShift, 2.0f);
    EXPECT_LE(r.tapSettle, 0.3f) << "the car goes where it points soon after a tap";
    EXPECT_LT(r.laneChange, 1.0f) << "a held arrow changes lanes in under a second";
    EXPECT_LT(r.counterSteer, 0.5f) << "a counter-steer reverses within half a second";
    EXPECT_GT(r.stickShift, 0.8f * r.keyShift) << "the stick steers as firmly as the keys";
    EXPECT_LT(r.stickShift, 1.5f * r.keyShift);
    EXPECT_LE(r.laneChange, previousLaneChange) << "dearer cars answer no slower";
    previousLaneChange = r.laneChange;
  }
}

}  // namespace
