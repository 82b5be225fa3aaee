// Photo mode on the real Poland scene, booted headless as the program boots it: opened from the
// pause menu and from the results, the camera moved by a swipe and by the pad, the effects, the
// portrait framing, the capture and the way back to the run as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "boot/MainLoader.h"
#include "car/CarFollow.h"
#include "car/CarMovement.h"
#include "car/InputController.h"
#include "car/MobileControllerManager.h"
#include "content/game/game_harness.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/post_process.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/kv_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/press_button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/text.h"
#include "car/CarObject.h"
#include "run/CameraRotate.h"
#include "run/IngameController.h"
#include "run/PhotoMode.h"

namespace {
using engine::GameObject;
using engine::InputEvent;
using engine::InputSystem;
using game_testing::GameHarness;

bool Shown(const char* name) { return engine::ui::IsPresent(name); }

// A tap on one of photo mode's own buttons: the screens under it have buttons of the same names.
engine::ui::PressResult PressPhoto(const char* name) {
  return engine::ui::PressButtonUnder(PhotoMode::Instance->transform(), name);
}

class PhotoModeSceneTest : public ::testing::Test {
 protected:
  // The runs start from a save that has done the first run's panels: photo mode is tested.
  PhotoModeSceneTest() : game_("photo_mode") { GameHarness::SeenFirstRunHints(); }
  ~PhotoModeSceneTest() override { MainLoader::SetSceneAfterBoot({}); }

  CarMovement* StartRun() {
    EXPECT_TRUE(game_.BootInto("scene_poland_day", 15));
    CarMovement* car = nullptr;
    EXPECT_TRUE(game_.StepUntil(
        [&] {
          car = CarMovement::Instance;
          return car && car->carLoaded && car->carObject && !car->startDelay;
        },
        20));
    return car;
  }
  void Frames(double seconds) { game_.StepUntil([] { return false; }, seconds); }
  engine::ui::Canvas* RunCanvas() const {
    return IngameController::Instance ? IngameController::Instance->GetComponent<engine::ui::Canvas>() : nullptr;
  }

  GameHarness game_;
};

TEST_F(PhotoModeSceneTest, FromThePauseMenuTheCameraMovesTheEffectsToggleAndBackIsTheRunAsItWas) {
  CarMovement* car = StartRun();
  ASSERT_TRUE(car);
  PhotoMode* pm = PhotoMode::Instance;
  ASSERT_TRUE(pm) << "photo mode is on the run scene";
  ASSERT_TRUE(pm->pmCR.Get());
  CameraRotate& cr = *pm->pmCR.Get();

  InputSystem::Get().Feed(InputEvent::KeyDown(engine::Key::Escape));
  game_.Frame();
  InputSystem::Get().Feed(InputEvent::KeyUp(engine::Key::Escape));
  Frames(0.2);
  ASSERT_TRUE(car->gamePaused);
  const float scaleWhilePaused = engine::Time::timeScale();

  // A tap on PHOTO, as a player does it, in the middle of where the pause menu shows it.
  ASSERT_TRUE(Shown("PhotoBtn"));
  const engine::Vec2 photo = engine::ui::RectOf(engine::GameObject::Find("PhotoBtn"))->worldRect().center();
  InputSystem::Get().Feed(InputEvent::MouseDown(photo));
  game_.Frame();
  InputSystem::Get().Feed(InputEvent::MouseUp(photo));
  Frames(0.1);
  EXPECT_TRUE(pm->on());
  EXPECT_TRUE(pm->pmCameraBox.Get()->activeInHierarchy());
  EXPECT_FALSE(CarFollow::Instance->cam.Get()->gameObject()->activeInHierarchy()) << "the run camera is off";
  EXPECT_FALSE(RunCanvas()->enabled()) << "the run screen is not in the picture";
  EXPECT_FALSE(InputController::Instance->enabled()) << "the driving input is off";
  EXPECT_FALSE(Shown("PhotoScore")) << "no score during a run";
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), scaleWhilePaused);
  EXPECT_TRUE(Shown("PhotoInfo")) << "the first visit explains the controls";
  EXPECT_EQ(PressPhoto("OKBtn"), engine::ui::PressResult::Pressed);
  EXPECT_EQ(engine::Prefs::GetInt(PhotoMode::kFirstTimeKey, 1), 0);

  // A swipe across the middle orbits the camera; lifting the finger stops it.
  engine::Transform& pivot = cr.transform();
  const float yaw = pivot.localEulerAngles().y;
  InputSystem::Get().Feed(InputEvent::TouchBegin(1, {600, 360}));
  game_.Frame();
  for (int i = 1; i <= 10; ++i) {
    InputSystem::Get().Feed(InputEvent::TouchMove(1, {600.0f + 8.0f * static_cast<float>(i), 360}));
    game_.Frame();
  }
  EXPECT_NE(pivot.localEulerAngles().y, yaw) << "the swipe turned the camera";
  EXPECT_GT(pm->swipeAreaBG.Get()->color().a, 0.4f) << "the swipe area is lit while held";
  InputSystem::Get().Feed(InputEvent::TouchEnd(1));
  game_.Frame();
  EXPECT_EQ(cr.currentSpeed, 0);
  EXPECT_EQ(pm->swipeAreaBG.Get()->color().a, 0);

  // A swipe that starts outside the area moves nothing.
  const float still = pivot.localEulerAngles().y;
  InputSystem::Get().Feed(InputEvent::TouchBegin(1, {60, 360}));
  game_.Frame();
  for (int i = 1; i <= 10; ++i) {
    InputSystem::Get().Feed(InputEvent::TouchMove(1, {60.0f + 40.0f * static_cast<float>(i), 360}));
    game_.Frame();
  }
  InputSystem::Get().Feed(InputEvent::TouchEnd(1));
  game_.Frame();
  EXPECT_FLOAT_EQ(pivot.localEulerAngles().y, still);

  // The zoom mode by its button; the distance stops at its limit.
  EXPECT_EQ(PressPhoto("Distance"), engine::ui::PressResult::Pressed);
  EXPECT_TRUE(cr.moveOn && cr.moveDis && !cr.rotateOn);
  EXPECT_EQ(pm->disImage.Get()->color(), pm->typeOnColor);

  // The effects: all four on at every opening; the master switch hides them and is stored.
  engine::PostProcessVolume* volume = pm->volume.Get();
  EXPECT_TRUE(volume->profile().grain.active);
  EXPECT_EQ(PressPhoto("Effects"), engine::ui::PressResult::Pressed);
  EXPECT_TRUE(Shown("Grain"));
  EXPECT_EQ(PressPhoto("Grain"), engine::ui::PressResult::Pressed);
  EXPECT_FALSE(volume->profile().grain.active);
  EXPECT_EQ(pm->gEffectImage.Get()->color(), pm->typeOffColor);
  EXPECT_EQ(PressPhoto("EffectsSwitch"), engine::ui::PressResult::Pressed);
  EXPECT_FALSE(volume->enabled());
  EXPECT_FALSE(Shown("Effects")) << "the effects button goes with the switch";
  EXPECT_EQ(engine::Prefs::GetInt(PhotoMode::kEffectsOffKey, 0), 1);

  // Portrait framing rolls the camera and swaps the bars.
  EXPECT_EQ(PressPhoto("Portrait"), engine::ui::PressResult::Pressed);
  EXPECT_TRUE(PhotoMode::portraitCamera);
  EXPECT_TRUE(Shown("PhotoBottomBarPortrait"));
  EXPECT_FALSE(Shown("PhotoTopBar"));

  // A picture in portrait framing is stored turned upright; a second press while it is being
  // taken is refused; the share sheet is asked once.
  const std::filesystem::path picture = game_.dataDir() / PhotoMode::kPictureFile;
  EXPECT_EQ(PressPhoto("Shoot"), engine::ui::PressResult::Pressed);
  EXPECT_TRUE(pm->capturing());
  EXPECT_FALSE(pm->TakeScreenshot()) << "one capture at a time";
  EXPECT_FALSE(Shown("PhotoUI")) << "the interface is not in the picture";
  ASSERT_TRUE(game_.StepUntil([&] { return !pm->capturing(); }, 3));
  EXPECT_TRUE(Shown("PhotoUI"));
  EXPECT_FALSE(Shown("PhotoFlash"));
  EXPECT_EQ(pm->sharesAsked, 1);
  EXPECT_EQ(pm->lastShareSubject.rfind("kalvero_shot_", 0), 0u);
  auto png = engine::Texture2D::LoadPNG(picture.string());
  ASSERT_TRUE(png) << "the picture was written to the data folder";
  EXPECT_EQ(png->width(), 720);
  EXPECT_EQ(png->height(), 1280);

  // BACK: the pause menu again, with the run's camera, screen and input.
  EXPECT_EQ(PressPhoto("BackBtn"), engine::ui::PressResult::Pressed);
  Frames(0.1);
  EXPECT_FALSE(pm->on());
  EXPECT_TRUE(CarFollow::Instance->cam.Get()->gameObject()->activeInHierarchy());
  EXPECT_TRUE(RunCanvas()->enabled());
  EXPECT_TRUE(InputController::Instance->enabled());
  EXPECT_TRUE(car->gamePaused) << "still paused, as it was";
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), scaleWhilePaused) << "a visit during a run leaves the time alone";
  EXPECT_TRUE(Shown("PauseMenu"));

  // The next visit: effects all on again but the switch stays off; no first-time panel.
  EXPECT_EQ(engine::ui::PressButton("PhotoBtn"), engine::ui::PressResult::Pressed);
  Frames(0.1);
  EXPECT_TRUE(volume->profile().grain.active);
  EXPECT_FALSE(volume->enabled());
  EXPECT_FALSE(Shown("PhotoInfo"));
  EXPECT_FALSE(PhotoMode::portraitCamera) << "each visit starts in landscape";
}

TEST_F(PhotoModeSceneTest, AfterTheRunTheTimeStandsStillTheScoreShowsAndThePadDrivesIt) {
  CarMovement* car = StartRun();
  ASSERT_TRUE(car);
  PhotoMode* pm = PhotoMode::Instance;
  ASSERT_TRUE(pm);
  IngameController* ic = IngameController::Instance;
  ASSERT_TRUE(ic);
  // The results of a finished run.
  car->gameEnded = true;
  pm->SetScore(1234);
  ic->finalMenu.Get()->SetActive(true);
  game_.Frame();

  // The pad: the question answered yes, so photo mode reads the stick.
  InputSystem::Get().Feed(InputEvent::PadConnect(0, "Test Pad"));
  ASSERT_TRUE(game_.StepUntil([] { return Shown("ControllerYes"); }, 2));
  EXPECT_EQ(engine::ui::PressButton("ControllerYes"), engine::ui::PressResult::Pressed);
  ASSERT_TRUE(MobileControllerManager::Instance->gamepadOn);

  EXPECT_EQ(engine::ui::PressButton("PhotoBtn"), engine::ui::PressResult::Pressed);
  game_.Frame();
  EXPECT_TRUE(pm->on());
  EXPECT_EQ(engine::Time::timeScale(), 0) << "the end of a run stands still";
  ASSERT_TRUE(Shown("PhotoScore"));
  EXPECT_EQ(pm->scoreText[0].Get()->text(), "1234");
  EXPECT_EQ(PressPhoto("OKBtn"), engine::ui::PressResult::Pressed);

  // The stick held sideways orbits at 200 degrees a second once the speed has caught up.
  CameraRotate& cr = *pm->pmCR.Get();
  InputSystem::Get().Feed(InputEvent::PadAxis(0, engine::GamepadAxis::LeftStickX, 1));
  Frames(2);
  EXPECT_NEAR(cr.currentSpeed, 10, 0.5f);
  InputSystem::Get().Feed(InputEvent::PadAxis(0, engine::GamepadAxis::LeftStickX, 0));
  game_.Frame();
  game_.Frame();
  EXPECT_EQ(cr.currentSpeed, 0) << "letting go of the stick stops the camera";

  // Tilt and zoom stop at their limits however long the stick is held.
  EXPECT_EQ(PressPhoto("RotateVertical"), engine::ui::PressResult::Pressed);
  InputSystem::Get().Feed(InputEvent::PadAxis(0, engine::GamepadAxis::LeftStickY, 1));
  Frames(12);
  EXPECT_FLOAT_EQ(cr.camXValue, 93);
  InputSystem::Get().Feed(InputEvent::PadAxis(0, engine::GamepadAxis::LeftStickY, -1));
  Frames(12);
  EXPECT_FLOAT_EQ(cr.camXValue, 0);
  EXPECT_GE(cr.camShift.Get()->transform().position().y, 0.09f) << "the camera stays above the road";
  EXPECT_EQ(PressPhoto("Distance"), engine::ui::PressResult::Pressed);
  InputSystem::Get().Feed(InputEvent::PadAxis(0, engine::GamepadAxis::LeftStickY, 1));
  Frames(3);
  EXPECT_FLOAT_EQ(cr.camShift.Get()->transform().localPosition().z, 11);
  InputSystem::Get().Feed(InputEvent::PadAxis(0, engine::GamepadAxis::LeftStickY, 0));
  game_.Frame();
  EXPECT_EQ(PressPhoto("RotateHorizontal"), engine::ui::PressResult::Pressed);

  // The shoulder buttons walk the modes; the results' buttons are never pressed by the pad.
  auto pad = [&](engine::GamepadButton b) {
    InputSystem::Get().Feed(InputEvent::PadButton(0, b, true));
    game_.Frame();
    InputSystem::Get().Feed(InputEvent::PadButton(0, b, false));
    game_.Frame();
  };
  EXPECT_EQ(cr.CurrentMode(), 0);
  pad(engine::GamepadButton::RightShoulder);
  EXPECT_EQ(cr.CurrentMode(), 1);
  pad(engine::GamepadButton::LeftShoulder);
  pad(engine::GamepadButton::LeftShoulder);
  EXPECT_EQ(cr.CurrentMode(), 4) << "back past the orbit to the field of view";

  // In the field-of-view mode Escape does not leave, the pad's Back does; the run's results stay.
  InputSystem::Get().Feed(InputEvent::KeyDown(engine::Key::Escape));
  game_.Frame();
  InputSystem::Get().Feed(InputEvent::KeyUp(engine::Key::Escape));
  game_.Frame();
  EXPECT_TRUE(pm->on());
  pad(engine::GamepadButton::East);
  EXPECT_FALSE(pm->on());
  EXPECT_EQ(engine::Time::timeScale(), 1) << "leaving after the run lets the time go again";
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "scene_poland_day") << "the results' MENU was not pressed";
  EXPECT_TRUE(ic->finalMenu.Get()->activeSelf());
}

}  // namespace
