// The device fitting and the graphics level on the real scenes: the boot, the menu and a run scene
// built as the program builds them.
#include <gtest/gtest.h>

#include <cmath>

#include "boot/AddressableChecker.h"
#include "boot/CanvasSafeArea.h"
#include "boot/ChangeResolution.h"
#include "boot/MBTextures.h"
#include "boot/MainSceneController.h"
#include "boot/QualityToggle.h"
#include "boot/RTSize.h"
#include "boot/ScreenFitting.h"
#include "boot/UpdatesInfo.h"
#include "car/CarFollow.h"
#include "catalogue/CarNames.h"
#include "content/game/game_harness.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/press_button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menu/MenuAnimController.h"
#include "engine/ui/toggle.h"

namespace {
using game_testing::GameHarness;

// Searches the current world by type; null means that no such object was found.
template <class T>
T* Find() {
  return engine::World::Get().FindObjectOfType<T>();
}

// Searches by name at every call, so a test sees the present state and not a pointer from an
// earlier frame or scene. The tests read null as not shown.
engine::GameObject* Object(const char* name) { return engine::GameObject::Find(name); }

// The extra frame lets the menu run once before it is looked at. A failed ASSERT leaves only this
// helper and not the calling test, so callers still check the objects they use.
void ToMenu(GameHarness& game) {
  ASSERT_TRUE(game.BootInto("main_menu"));
  game.Frame();
}

// Loads the run scene directly instead of going through the menu's buttons, waits up to 2 seconds
// for it, and then runs two frames so that its objects have started before the checks.
void ToRun(GameHarness& game) {
  engine::SceneManager::LoadScene("scene_poland_day");
  ASSERT_TRUE(game.WaitForScene("scene_poland_day", 2));
  game.Frame();
  game.Frame();
}

class GraphicsLevel : public ::testing::TestWithParam<int> {
 protected:
  // The render settings are reached through static calls and belong to no harness, so the level
  // set here would otherwise carry over into the next test.
  void TearDown() override { engine::RenderSettings::Reset(); }
};

// The stored level holds from the splash through the menu into a run; only the high level gives
// the run camera its frames and shows the frame images.
TEST_P(GraphicsLevel, TheStoredLevelHoldsInEveryScene) {
  const int level = GetParam();
  // The stored number is the index into this list: 0 is low, 1 is normal and 2 is high.
  const char* names[] = {"low", "normal", "high"};
  GameHarness game("graphics_level");
  // The level is stored before the boot, because the splash is already expected to show it.
  engine::Prefs::SetInt(QualityToggle::kSettingKey, level);
  game.Boot();
  game.Frame();
  game.Frame();
  EXPECT_EQ(engine::RenderSettings::pipeline().name, names[level]) << "on the splash";
  ASSERT_TRUE(game.WaitForScene("main_menu", 10));
  game.Frame();
  EXPECT_NE(Find<QualityToggle>(), nullptr) << "the menu has the setting";
  EXPECT_EQ(engine::RenderSettings::pipeline().name, names[level]) << "in the menu";

  ToRun(game);
  EXPECT_EQ(engine::RenderSettings::pipeline().name, names[level]) << "in the run";
  // Only the high level has 4 samples; low and normal both have 1.
  EXPECT_EQ(engine::RenderSettings::pipeline().msaaSamples, level == 2 ? 4 : 1);
  RTSize* frames = Find<RTSize>();
  ASSERT_NE(frames, nullptr);
  ASSERT_NE(CarFollow::Instance, nullptr);
  engine::Camera* camera = CarFollow::Instance->cam.Get();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(frames->gameObject(), camera->gameObject()) << "on the chase camera";
  MBTextures* images = Find<MBTextures>();
  ASSERT_NE(images, nullptr);
  const bool high = level == 2;
  EXPECT_EQ(frames->isHigh, high);
  // Below the high level the camera must have no target texture, so that it draws straight to the
  // screen.
  EXPECT_EQ(camera->targetTexture() != nullptr, high);
  EXPECT_EQ(images->currentRT->gameObject()->activeInHierarchy(), high);
  EXPECT_EQ(images->prePreRT->gameObject()->activeInHierarchy(), high);
  if (high) {
    EXPECT_EQ(images->shown()[0], frames->currentRT);
    // The frames start at the window's own width; the resize below shows that they follow it.
    EXPECT_EQ(frames->currentRT->width(), engine::Screen::width());
    // A resized window gets frames of its size.
    engine::Screen::ReportSize(800, 600);
    // The new size is taken up while a frame runs, so one has to pass before the textures are
    // read.
    game.Frame();
    ASSERT_NE(frames->currentRT, nullptr);
    EXPECT_EQ(frames->currentRT->width(), 800);
    // The camera must be pointed at the new texture as well, or it would go on drawing into one of
    // the old size.
    EXPECT_EQ(camera->targetTexture(), frames->currentRT);
    // The first image shows the current frame and the second the one before it.
    EXPECT_EQ(images->shown()[1], frames->preRT);
  }
}

// These values serve both as the stored setting and as the index into the test's list of names, so
// a new level needs an entry in both places.
INSTANTIATE_TEST_SUITE_P(LowNormalHigh, GraphicsLevel, ::testing::Values(0, 1, 2));

TEST(ScreenFitting, TheMenuAndTheRunScreenKeepInsideTheSafeAreaAndScaleByTheScreensShape) {
  GameHarness game("screen_fitting");
  engine::Screen::SetSafeAreaOverride(engine::Rect{64, 0, 1216, 700});  // a notch on the left, a bar below the top
  ToMenu(game);
  auto* fit = Object("MenuCanvas")->GetComponent<CanvasSafeArea>();
  ASSERT_NE(fit, nullptr);
  engine::ui::RectTransform* safe = fit->SafeAreaRect.Get();
  ASSERT_NE(safe, nullptr);
  // The anchors are fractions of the 1280 x 720 screen: 64 / 1280 is 0.05 from the left, and 700 /
  // 720 leaves about 0.028 free at the top.
  EXPECT_FLOAT_EQ(safe->anchorMin().x, 64.0f / 1280);
  EXPECT_FLOAT_EQ(safe->anchorMax().y, 700.0f / 720);
  EXPECT_EQ(Object("MainPanel")->transform().parent(), &safe->transform()) << "the menu sits inside it";
  game.OpenTrackPicker();
  EXPECT_GE(Object("BackButton")->GetComponent<engine::ui::RectTransform>()->worldRect().x, 64.0f);

  auto* scaler = Object("MenuCanvas")->GetComponent<engine::ui::CanvasScaler>();
  ASSERT_NE(Object("MenuCanvas")->GetComponent<CanvasScalerSetup>(), nullptr);
  // 16:9 is about 1.78, for which the formula used further down would give about 1.78 as well; the
  // expected value is 1, the full match to the height.
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 1) << "16:9 matches the height";
  // Without an override the safe area follows the window again, which the anchor check after the
  // resize relies on.
  engine::Screen::SetSafeAreaOverride(std::nullopt);
  engine::Screen::ReportSize(800, 600);  // 4:3 after a resize
  game.Frame();
  // 800 / 600 is about 1.333, so the value is 0.0533 / 0.28, about 0.19: mostly matched to the
  // width.
  EXPECT_NEAR(scaler->matchWidthOrHeight, (800.0f / 600 - 1.28f) / 0.28f, 1e-4f);
  EXPECT_FLOAT_EQ(safe->anchorMin().x, 0) << "the new window's safe area is all of it";
  EXPECT_LE(Object("TrackRight")->GetComponent<engine::ui::RectTransform>()->worldRect().xMax(), 800.0f);

  // The window stays at 800 x 600 across the scene change, so the run's canvas must arrive at the
  // same 0.19 by itself.
  ToRun(game);
  engine::GameObject* runCanvas = Object("IngameController");
  ASSERT_NE(runCanvas, nullptr);
  auto* runFit = runCanvas->GetComponent<CanvasSafeArea>();
  ASSERT_NE(runFit, nullptr);
  ASSERT_NE(runCanvas->GetComponent<CanvasScalerSetup>(), nullptr);
  // The button has to hang directly under the safe area rectangle, since that is what moves it
  // away from a notch.
  EXPECT_EQ(Object("PauseBtn")->transform().parent(), &runFit->SafeAreaRect->transform());
  EXPECT_NEAR(runCanvas->GetComponent<engine::ui::CanvasScaler>()->matchWidthOrHeight, (800.0f / 600 - 1.28f) / 0.28f,
              1e-4f);
  // The run screen's buttons still work where they are drawn.
  EXPECT_EQ(engine::ui::PressButton("PauseBtn"), engine::ui::PressResult::Pressed);
}

// The menu camera moves for the screen's shape under its animated rig; a notched screen also
// moves the background.
TEST(ScreenFitting, TheMenuCameraShiftsForTheScreensShapeAndANotch) {
  {
    // The inner braces destroy this harness before the second one is made, so the two boots do not
    // overlap.
    GameHarness game("camera_fit");
    ToMenu(game);
    engine::GameObject* camera = Object("MainCamera");
    ASSERT_NE(camera, nullptr);
    // The controller sits on the camera's parent. The shift is in the camera's own local position,
    // so the animation of the rig above it does not overwrite it.
    auto* controller = camera->transform().parent()->gameObject()->GetComponent<MainSceneController>();
    ASSERT_NE(controller, nullptr) << "the camera hangs under the menu's animated rig";
    EXPECT_EQ(controller->camAnimator.Get(), controller->gameObject()->GetComponent<engine::Animator>());
    ASSERT_NE(controller->currentCar.Get(), nullptr) << "the car picker handed over the showcase car";
    const engine::Vec3 moved = camera->transform().localPosition();
    EXPECT_NEAR(moved.x, -0.25f, 1e-5f) << "16:9, no notch";
    EXPECT_NEAR(moved.y, 0, 1e-5f);
    EXPECT_NEAR(moved.z, -0.1f, 1e-5f);
  }
  {
    GameHarness game("camera_fit_notch");
    engine::Screen::ReportSize(2200, 1000);
    // 176 of 2200 pixels are kept free on the left, which is 0.08, and 2024 is the width that
    // remains. The screen's shape is 2.2 to 1.
    engine::Screen::SetSafeAreaOverride(engine::Rect{176, 0, 2024, 1000});  // an 8 % inset
    ToMenu(game);
    engine::GameObject* camera = Object("MainCamera");
    const engine::Vec3 moved = camera->transform().localPosition();
    // Against the 16:9 case the camera moves from -0.25 to 0.125 in x and from -0.1 to -0.35 in z.
    EXPECT_NEAR(moved.x, 0.125f, 1e-5f);
    EXPECT_NEAR(moved.z, -0.35f, 1e-5f);
    const engine::Vec3 background = Object("Background")->transform().localPosition();
    EXPECT_NEAR(background.x, -0.12f, 1e-5f);
    EXPECT_NEAR(background.y, -0.35f, 1e-5f);
  }
}

// A fresh install asks for consent and shows the notice: the question first, the notice only once
// it has been answered, never the two one over the other.
TEST(UpdateNotice, AFreshInstallShowsTheVersionOnceTheConsentIsAnswered) {
  GameHarness game("update_notice");
  ToMenu(game);
  ASSERT_NE(Object("PrivacyPanel"), nullptr) << "a fresh install asks for consent";
  EXPECT_EQ(Object("UpdatesInfo"), nullptr) << "the notice waits under the question";
  // The version is stored as soon as the menu is up, even though the notice itself is still
  // waiting. The result of VersionCode is dereferenced, so the version text has to be one it can
  // read.
  EXPECT_EQ(engine::Prefs::GetInt(UpdatesInfo::kVersionKey, 0), *screenfit::VersionCode(UpdatesInfo::applicationVersion))
      << "a fresh install counts as an update";
  // The button counts as pressed although the panel stays: the press arrives, but the missing tick
  // keeps the question open.
  EXPECT_EQ(engine::ui::PressButton("PrivButton"), engine::ui::PressResult::Pressed);
  game.Frame();
  EXPECT_NE(Object("PrivacyPanel"), nullptr) << "OK without the tick answers nothing";
  EXPECT_EQ(Object("UpdatesInfo"), nullptr);

  Object("TogglePrivButton")->GetComponent<engine::ui::Toggle>()->SetIsOn(true);
  EXPECT_EQ(engine::ui::PressButton("PrivButton"), engine::ui::PressResult::Pressed);
  game.Frame();
  EXPECT_EQ(Object("PrivacyPanel"), nullptr);
  ASSERT_NE(Object("UpdatesInfo"), nullptr) << "answered: now the notice";
  EXPECT_EQ(Object("VersionText")->GetComponent<engine::ui::Text>()->text(), UpdatesInfo::applicationVersion);
  // Left open, it stays with the main panel: not over the car picker's card, back on the way back.
  MenuAnimController::Instance->GoToCarPicker();
  // A second of frames gives the change of panels time to finish before the result is checked.
  game.Seconds(1);
  EXPECT_EQ(Object("UpdatesInfo"), nullptr);
  // The car panel must be there, which shows that the picker did open and the notice is not merely
  // missing along with everything else.
  ASSERT_NE(Object("CarPanel"), nullptr);
  MenuAnimController::Instance->GoBackCarPicker();
  game.Seconds(1);
  ASSERT_NE(Object("UpdatesInfo"), nullptr);
  EXPECT_EQ(engine::ui::PressButton("UpdatesOkBtn"), engine::ui::PressResult::Pressed);
  EXPECT_EQ(Object("UpdatesInfo"), nullptr) << "the button puts it away";

  // Withdrawing asks again, and brings no notice back with it.
  EXPECT_EQ(engine::ui::PressButton("PrivacyBtn"), engine::ui::PressResult::Pressed);
  Object("TogglePrivButton")->GetComponent<engine::ui::Toggle>()->SetIsOn(true);
  EXPECT_EQ(engine::ui::PressButton("PrivButton"), engine::ui::PressResult::Pressed);
  game.Frame();
  EXPECT_EQ(Object("UpdatesInfo"), nullptr);

  // The same harness keeps its stored values across the reload, so the version stored at the first
  // start now equals the current one.
  engine::SceneManager::LoadScene("main_menu");
  for (int i = 0; i < 3; ++i) game.Frame();
  // This shows that the menu is up again; without it the missing notice would prove nothing.
  ASSERT_NE(Object("CarPanel"), nullptr);
  EXPECT_EQ(Object("UpdatesInfo"), nullptr) << "the same version again: no notice";
}

// A player who consented long ago sees the notice of an update at once.
TEST(UpdateNotice, AnUpdateAfterConsentShowsTheNoticeAtOnce) {
  GameHarness game("update_after_consent");
  // Both values have to be stored before the boot, because the menu decides about the question and
  // the notice as it starts.
  engine::Prefs::SetInt("privacyConsent", 1);
  engine::Prefs::SetInt(UpdatesInfo::kVersionKey, 1);  // an older version was seen
  ToMenu(game);
  EXPECT_EQ(Object("PrivacyPanel"), nullptr);
  ASSERT_NE(Object("UpdatesInfo"), nullptr);
  // The old value 1 must have been replaced by the current version's code, or the notice would
  // come back at every start.
  EXPECT_EQ(engine::Prefs::GetInt(UpdatesInfo::kVersionKey, 0), *screenfit::VersionCode(UpdatesInfo::applicationVersion));
}

TEST(ResolutionPanel, TheMenuCarriesTheHiddenDeveloperPanel) {
  GameHarness game("resolution_panel");
  ToMenu(game);
  engine::GameObject* holder = Object("ResolutionSettings");
  ASSERT_NE(holder, nullptr);
  auto* change = holder->GetComponent<ChangeResolution>();
  ASSERT_NE(change, nullptr);
  EXPECT_FALSE(change->enabled()) << "off once its scene has started";
  // The panel is reached through the component's reference, so the test does not depend on finding
  // a hidden object by its name.
  engine::GameObject* panel = change->resolutionPanel.Get();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->activeSelf());

  change->SetEnabled(true);  // a developer's build switches it on
  // Press and release go into separate frames, so the panel's code sees the key go down in one
  // frame and come up in the next.
  engine::InputSystem::Get().Feed(engine::InputEvent::KeyDown(engine::Key::R));
  game.Frame();
  engine::InputSystem::Get().Feed(engine::InputEvent::KeyUp(engine::Key::R));
  game.Frame();
  ASSERT_TRUE(panel->activeInHierarchy());
  change->widthInput->SetText("50");
  change->heightInput->SetText("2000");
  EXPECT_EQ(engine::ui::PressButton("SetResolutionBtn"), engine::ui::PressResult::Pressed);
  // A width of 50 comes out as 100, while the height of 2000 is taken as typed.
  EXPECT_EQ(engine::Screen::width(), 100);
  EXPECT_EQ(engine::Screen::height(), 2000);
}

TEST(SetupChecker, TheCarViewerChecksThatEveryCarsHandlingSetupLoads) {
  GameHarness game("setup_checker");
  engine::SceneManager::LoadScene("car_viewer_demo");
  game.Frame();
  auto* checker = Find<AddressableChecker>();
  ASSERT_NE(checker, nullptr);
  // The condition is never true, so this simply runs 4.9 seconds, just short of the wait.
  game.StepUntil([] { return false; }, 4.9);
  EXPECT_EQ(checker->loadedCount, 0) << "it waits five seconds";
  // The 9 seconds are an upper limit: stepping ends as soon as the count has reached the number of
  // cars.
  EXPECT_TRUE(game.StepUntil([checker] { return checker->loadedCount == CarNames::kCarCount; }, 9));
}

}  // namespace
