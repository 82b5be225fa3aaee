/*
 * Checks how the game adapts its picture to the device: graphics level, resolution, safe area,
 * camera position, update notice and platform choices. The ScreenTest cases build small scenes by
 * hand, set the screen or the stored settings, step a frame and read the components back. The
 * ScreenFittingTest cases call the screenfit functions directly with tables of numbers and need no
 * scene. Screen, RenderSettings and the application version are static state shared by the tests,
 * so the fixture resets them. The order matters throughout: references, sizes and stored values
 * must be in place before the Step that starts a component.
 */
#include <gtest/gtest.h>

#include "boot/CameraSafeArea.h"
#include "boot/CanvasSafeArea.h"
#include "boot/ChangeResolution.h"
#include "boot/MBTextures.h"
#include "boot/PlatformSwitches.h"
#include "boot/QualityToggle.h"
#include "boot/RTSize.h"
#include "boot/ScreenFitting.h"
#include "boot/UpdatesInfo.h"
#include "engine/core/game_object.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/null_device.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_factory.h"
#include "support/headless.h"

namespace {

class ScreenTest : public testing_support::HeadlessTest {
 protected:
  // Resetting here as well as in TearDown gives a test the default screen even if something
  // outside this fixture changed it earlier.
  void SetUp() override { engine::Screen::Reset(); }
  void TearDown() override {
    engine::Screen::Reset();
    engine::RenderSettings::Reset();
    UpdatesInfo::applicationVersion = "1.0.0";
  }
  engine::NullDevice device;
};

// A settings screen with the graphics button's label, and a camera with the frame effect and its
// three images.
struct QualityScene {
  QualityToggle* toggle;
  engine::ui::Text* label;
  RTSize* frames;
  engine::Camera* camera;
  MBTextures* images;
};

// The fields are filled in after AddComponent, so the scene is complete only on return and the
// caller must Step once before looking at label or images. A stored graphics level has to be set
// before that Step too, as it is read when the scene starts.
QualityScene MakeQualityScene() {
  QualityScene s{};
  engine::GameObject* canvas = engine::ui::CreateCanvas("Canvas");
  s.label = engine::ui::CreateText("GraphicsLabel", &canvas->transform(), "");
  s.toggle = engine::GameObject::Create("GraphicsButton")->AddComponent<QualityToggle>();
  s.toggle->graphTxt = s.label;
  s.images = engine::GameObject::Create("Frames")->AddComponent<MBTextures>();
  auto image = [&](const char* name) {
    auto* o = engine::ui::CreateUiObject(name, &canvas->transform());
    // The images begin hidden, so finding them active later proves that the high level switched
    // them on.
    o->SetActive(false);
    return o->AddComponent<engine::ui::RawImage>();
  };
  s.images->currentRT = image("Current");
  s.images->preRT = image("Previous");
  s.images->prePreRT = image("BeforePrevious");
  auto* cam = engine::GameObject::Create("Camera");
  s.camera = cam->AddComponent<engine::Camera>();
  s.frames = cam->AddComponent<RTSize>();
  return s;
}

// True only when all three images are active; a false result means that at least one of them is
// hidden.
bool ImagesShown(const MBTextures* images) {
  return images->currentRT->gameObject()->activeSelf() && images->preRT->gameObject()->activeSelf() &&
         images->prePreRT->gameObject()->activeSelf();
}

// Nothing is stored under graphicSettings here, so this is the fallback for a missing value: level
// 1, normal.
TEST_F(ScreenTest, AFirstStartShowsNormalWithoutTheFrameEffect) {
  QualityScene s = MakeQualityScene();
  Step();
  EXPECT_EQ(s.label->text(), "normal");
  EXPECT_EQ(engine::RenderSettings::pipeline().name, "normal");
  EXPECT_FALSE(s.frames->isHigh);
  EXPECT_EQ(s.camera->targetTexture(), nullptr);
  EXPECT_FALSE(ImagesShown(s.images));
}

TEST_F(ScreenTest, TheButtonCyclesHighLowNormalAndStoresEachLevel) {
  QualityScene s = MakeQualityScene();
  Step();
  // The order follows from the stored numbers: the start is normal, 1, and the presses lead to 2,
  // then round to 0, then back to 1.
  const std::pair<const char*, int> presses[] = {{"high", 2}, {"low", 0}, {"normal", 1}};
  for (auto [label, stored] : presses) {
    s.toggle->ToggleGraphics();
    EXPECT_EQ(s.label->text(), label);
    EXPECT_EQ(engine::RenderSettings::pipeline().name, label);
    EXPECT_EQ(headless.store().GetInt("graphicSettings"), stored);
  }
  headless.store().SetInt("graphicSettings", 7);  // not a level: normal, and not high
  // A second set of objects stands for a new start of the game, because the toggle made earlier
  // would not read the store again by itself.
  QualityScene again = MakeQualityScene();
  Step();
  EXPECT_EQ(again.label->text(), "normal");
  EXPECT_FALSE(again.frames->isHigh);
}

TEST_F(ScreenTest, TheHighLevelHoldsTheTwoFramesBeforeTheCurrentOneAndLowReleasesThem) {
  // The size is reported before the scene starts, because the render textures take their width and
  // height from the screen when they are made.
  engine::Screen::ReportSize(800, 480);
  headless.store().SetInt("graphicSettings", 2);
  QualityScene s = MakeQualityScene();
  Step();
  // These two checks stop the test on failure, since the lines below follow the texture pointers.
  ASSERT_TRUE(s.frames->isHigh);
  ASSERT_TRUE(s.frames->currentRT && s.frames->preRT && s.frames->prePreRT);
  EXPECT_EQ(s.camera->targetTexture(), s.frames->currentRT);
  EXPECT_EQ(s.frames->currentRT->width(), 800);
  EXPECT_EQ(s.frames->currentRT->height(), 480);
  EXPECT_EQ(s.frames->currentRT->samples(), 8);
  EXPECT_EQ(s.frames->preRT->depthBits(), 24);
  EXPECT_TRUE(ImagesShown(s.images));
  EXPECT_EQ(s.images->shown()[0], s.frames->currentRT);
  EXPECT_EQ(s.images->shown()[2], s.frames->prePreRT);

  // Each frame the previous frame moves back one place and the current one becomes the previous.
  engine::Texture2D read(1, 1);
  const engine::Color frameA{1, 0, 0, 1}, frameB{0, 1, 0, 1};
  // Clearing the current texture to one colour takes the place of drawing a frame, so a single
  // pixel is enough to recognise it. After the first Step red is the previous frame; after the
  // second, green is the previous one and red the one before it.
  s.frames->currentRT->Clear(frameA);
  Step();
  s.frames->currentRT->Clear(frameB);
  Step();
  ASSERT_TRUE(s.frames->preRT->ReadPixels(read));
  EXPECT_EQ(read.GetPixel(0, 0), frameB);
  ASSERT_TRUE(s.frames->prePreRT->ReadPixels(read));
  EXPECT_EQ(read.GetPixel(0, 0), frameA);

  // A weak pointer watches the texture without keeping it alive. It expires only when the last
  // owner has let go, so a reference left behind in the camera effect or the images would show up
  // here.
  std::weak_ptr<engine::RenderTexture> held = s.frames->currentRT;
  s.toggle->ToggleGraphics();  // high -> low
  EXPECT_FALSE(s.frames->isHigh);
  EXPECT_EQ(s.camera->targetTexture(), nullptr);
  EXPECT_FALSE(ImagesShown(s.images));
  EXPECT_EQ(s.images->shown()[0], nullptr);
  EXPECT_TRUE(held.expired()) << "the render textures are let go";
}

TEST_F(ScreenTest, TheResolutionPanelClampsSmallSizesAndIgnoresWhatIsNotANumber) {
  engine::GameObject* canvas = engine::ui::CreateCanvas("Canvas");
  auto* panel = engine::ui::CreateUiObject("Panel", &canvas->transform());
  auto* dev = engine::GameObject::Create("Resolution")->AddComponent<ChangeResolution>();
  dev->widthInput = engine::ui::CreateUiObject("W", &panel->transform())->AddComponent<engine::ui::InputField>();
  dev->heightInput = engine::ui::CreateUiObject("H", &panel->transform())->AddComponent<engine::ui::InputField>();
  dev->resolutionPanel = panel;
  Step();
  EXPECT_FALSE(dev->enabled()) << "it switches its own per-frame work off";
  // The width lies below the smallest allowed size and is raised to 100, while the height of 2000
  // passes unchanged.
  dev->widthInput->SetText("50");
  dev->heightInput->SetText("2000");
  dev->SetResolution();
  EXPECT_EQ(engine::Screen::width(), 100);
  EXPECT_EQ(engine::Screen::height(), 2000);
  // An empty field is not a number, so the call must leave the screen's width as it was.
  dev->widthInput->SetText("");
  dev->SetResolution();
  EXPECT_EQ(engine::Screen::width(), 100) << "unchanged";

  // The component switched itself off at its start, so it has to be enabled again before a key
  // press can reach its per-frame work.
  dev->SetEnabled(true);
  engine::InputSystem::Get().Feed(engine::InputEvent::KeyDown(engine::Key::R));
  Step();
  EXPECT_FALSE(panel->activeSelf());
  // The release lets the second key-down count as a new press. Both events are fed before one
  // Step, so they are handled in the same frame.
  engine::InputSystem::Get().Feed(engine::InputEvent::KeyUp(engine::Key::R));
  engine::InputSystem::Get().Feed(engine::InputEvent::KeyDown(engine::Key::R));
  Step();
  EXPECT_TRUE(panel->activeSelf());
}

TEST(ScreenFittingTest, TheScalerMatchBlendsBetweenItsLimitsByAspect) {
  // The blend runs from aspect 1.28 to 1.56 and is held at the limits outside. For 1.42 the share
  // is 0.14 / 0.28 = 0.5, which gives 0.2 + 0.5 * 0.6 = 0.5.
  const std::pair<float, float> cases[] = {{1.0f, 0.2f}, {1.28f, 0.2f}, {1.42f, 0.5f}, {1.56f, 0.8f}, {2.2f, 0.8f}};
  for (auto [aspect, match] : cases) EXPECT_NEAR(screenfit::ScalerMatch(aspect, 0.2f, 0.8f), match, 1e-5) << aspect;
}

TEST(ScreenFittingTest, TheCameraShiftsByAspectAndLeftInset) {
  struct Case {
    float w, h, insetPercent;
    engine::Vec3 move;
    bool background;
    engine::Vec3 position;
  };
  // The sideways move follows the aspect: both rows at 2.2 give 0.125 despite different insets.
  // The move in z and the background follow the inset: 8 and 20 percent give the same values, so
  // the shift stops growing, and at 0.5 percent or less the background is left alone.
  const Case cases[] = {
      {1400, 1000, 0, {-0.5f, 0, -0.1f}, false, {}},
      {1700, 1000, 0.5f, {-0.25f, 0, -0.1f}, false, {}},
      {1900, 1000, 2, {0, 0, -0.2f}, true, {-0.025f, -0.08f, 0}},
      {2100, 1000, 3, {0.25f, 0, -0.2f}, true, {-0.025f, -0.08f, 0}},
      {2200, 1000, 8, {0.125f, 0, -0.35f}, true, {-0.12f, -0.35f, 0}},
      {2200, 1000, 5.5f, {0.125f, 0, -0.325f}, true, {-0.075f, -0.225f, 0}},
      {1500, 1000, 20, {-0.25f, 0, -0.35f}, true, {-0.12f, -0.35f, 0}},
  };
  for (const Case& c : cases) {
    // The inset is cut from the left edge only. At 2200 wide and 8 percent the area begins at 176
    // and is 2024 wide, so its right edge stays at 2200.
    engine::Rect safe{c.w * c.insetPercent / 100, 0, c.w - c.w * c.insetPercent / 100, c.h};
    screenfit::CameraFit fit = screenfit::FitCamera(safe, c.w, c.h);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(fit.cameraMove[i], c.move[i], 1e-5) << c.w << " " << c.insetPercent;
    EXPECT_EQ(fit.placeBackground, c.background);
    // The position is compared only where the background is to be placed; the empty vectors in the
    // other rows are not expectations.
    if (c.background) {
      for (int i = 0; i < 3; ++i) EXPECT_NEAR(fit.backgroundPosition[i], c.position[i], 1e-5) << c.insetPercent;
    }
  }
}

TEST(ScreenFittingTest, VersionCodes) {
  // The parts are weighted 100000, 1000 and 1: 1 * 100000 + 2 * 1000 + 3 = 102003. A fourth part
  // is ignored.
  EXPECT_EQ(screenfit::VersionCode("1.2.3"), 102003);
  EXPECT_EQ(screenfit::VersionCode("2.0.0.41"), 200000);
  // Refused are versions with fewer than three parts, parts that are not numbers, and a major
  // number too large: 99999 * 100000 does not fit a 32-bit int.
  for (const char* bad : {"1.2", "", "1.x.3", "a.b.c", "99999.0.0"}) EXPECT_EQ(screenfit::VersionCode(bad), std::nullopt) << bad;
}

TEST_F(ScreenTest, TheSafeRectangleFollowsTheSafeAreaOnTheNextFrame) {
  // The screen and the canvas both 1280 x 720.
  engine::GameObject* canvasObject = engine::ui::CreateCanvas("Canvas");
  auto* rect = engine::ui::RectOf(engine::ui::CreateUiObject("Safe", &canvasObject->transform()));
  auto* fit = canvasObject->AddComponent<CanvasSafeArea>();
  fit->SafeAreaRect = rect;
  // The anchors are the edges of the area as shares of the screen: 64 / 1280 and 36 / 720 give
  // 0.05, and (64 + 1152) / 1280 and (36 + 648) / 720 give 0.95.
  engine::Screen::SetSafeAreaOverride(engine::Rect{64, 36, 1152, 648});
  Step();
  EXPECT_NEAR(rect->anchorMin().x, 0.05f, 1e-6);
  EXPECT_NEAR(rect->anchorMin().y, 0.05f, 1e-6);
  EXPECT_NEAR(rect->anchorMax().x, 0.95f, 1e-6);
  EXPECT_NEAR(rect->anchorMax().y, 0.95f, 1e-6);
  // The same component must notice the new area while running. The right anchor becomes 1024 /
  // 1280 = 0.8.
  engine::Screen::SetSafeAreaOverride(engine::Rect{0, 0, 1024, 720});  // rotated the other way
  Step();
  EXPECT_NEAR(rect->anchorMin().x, 0, 1e-6);
  EXPECT_NEAR(rect->anchorMax().x, 0.8f, 1e-6);

  auto* scaled = engine::ui::CreateCanvas("Scaled", 0, engine::Vec2(1280, 720));
  auto* setup = scaled->AddComponent<CanvasScalerSetup>();
  (void)setup;
  // Read without a Step in between, so the setup must do its work as soon as it is added.
  EXPECT_FLOAT_EQ(scaled->GetComponent<engine::ui::CanvasScaler>()->matchWidthOrHeight, 1) << "16:9 is wide";
}

TEST_F(ScreenTest, TheMenuCameraMovesInItsOwnAxesWhenItsSceneStarts) {
  engine::Screen::ReportSize(2200, 1000);
  // An inset of 176 on a width of 2200 is 8 percent, the same case as in the table for FitCamera,
  // so the expected move and background position are known from there.
  engine::Screen::SetSafeAreaOverride(engine::Rect{176, 0, 2024, 1000});
  auto* cam = engine::GameObject::Create("MenuCamera");
  // The camera is turned so that its own axes differ from the world's; unturned, a move along the
  // wrong axes would give the same result.
  cam->transform().SetRotation(engine::Euler(0, 90, 0));
  auto* bg = engine::GameObject::Create("Background", &cam->transform());
  cam->AddComponent<CameraSafeArea>()->background = bg;
  Step();
  engine::Vec3 p = cam->transform().position();
  // (0.125, 0, -0.35) in the camera's axes, turned a quarter to the right: x along -z, z along x.
  EXPECT_NEAR(p.x, -0.35f, 1e-5);
  EXPECT_NEAR(p.z, -0.125f, 1e-5);
  EXPECT_NEAR(bg->transform().localPosition().x, -0.12f, 1e-5);
  EXPECT_NEAR(bg->transform().localPosition().y, -0.35f, 1e-5);
}

TEST_F(ScreenTest, TheUpdateNoticeStaysOnlyOnTheFirstStartOfEachVersion) {
  // Plays one start of the game with a given version and returns whether the notice stayed. The
  // store outlives the call, which is how a later start knows the version was seen.
  auto start = [&](const std::string& version) {
    UpdatesInfo::applicationVersion = version;
    engine::GameObject* canvas = engine::ui::CreateCanvas("Canvas");
    auto* notice = engine::ui::CreateUiObject("Notice", &canvas->transform());
    auto* info = notice->AddComponent<UpdatesInfo>();
    info->versionText = engine::ui::CreateText("Version", &notice->transform(), "");
    Step();
    EXPECT_EQ(info->versionText->text(), version);
    // The state is read before the canvas is destroyed, and the Step after that clears the objects
    // away before the next start builds its own.
    bool shown = notice->activeSelf();
    engine::GameObject::Destroy(canvas);
    Step();
    return shown;
  };
  EXPECT_TRUE(start("1.2.3"));
  EXPECT_EQ(headless.store().GetInt("appVersion"), 102003);
  EXPECT_FALSE(start("1.2.3"));
  EXPECT_TRUE(start("2.0.0"));
  EXPECT_FALSE(start("2.0.0"));
  EXPECT_TRUE(start("2.1")) << "a version it cannot read leaves the notice up";
  // The unreadable 2.1 has not replaced the stored code, which is still that of 2.0.0.
  EXPECT_EQ(headless.store().GetInt("appVersion"), 200000);
}

TEST_F(ScreenTest, OnAndroidOnlyTheAndroidChoicesTakeEffect) {
  auto* on = engine::GameObject::Create("On");
  auto* off = engine::GameObject::Create("Off");
  on->SetActive(false);
  auto* switcher = engine::GameObject::Create("Switch");
  // Kept inactive while the lists are filled, because an active object would run the component as
  // soon as it is added, with nothing in them. Activating it below applies the choices at once,
  // without a Step.
  switcher->SetActive(false);
  auto* platform = switcher->AddComponent<PlatformSpecificOn>();
  platform->isAndroidOn = true;
  platform->isIosOn = false;
  platform->objectsOn = {on};
  platform->objectsOff = {off};
  switcher->SetActive(true);
  EXPECT_TRUE(on->activeSelf());
  EXPECT_TRUE(off->activeSelf()) << "the off list has no effect on Android";

  auto* ios = engine::GameObject::Create("IosBadge");
  ios->AddComponent<IOSOnly>();
  EXPECT_FALSE(ios->activeSelf());

  engine::GameObject* canvas = engine::ui::CreateCanvas("Canvas");
  auto* label = engine::ui::CreateText("Store", &canvas->transform(), "");
  // The texts are set after the component is added to an active object, so the label is checked
  // only after a Step has started it.
  auto* text = label->gameObject()->AddComponent<PlatformText>();
  text->textAndroid = "Get it on the store";
  text->textIOS = "Download";
  Step();
  EXPECT_EQ(label->text(), "Get it on the store");
}

}  // namespace
