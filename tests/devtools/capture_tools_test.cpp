// The capture scene's tools and the obstacle placement test, on their scenes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "devtools/CaptureScreen.h"
#include "devtools/CaptureScreenRaw.h"
#include "devtools/EnumTest.h"
#include "devtools/MaterialSwitchers.h"
#include "devtools/ObsTest.h"
#include "devtools/devtools_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/input/input_script.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/press_button.h"
#include "engine/ui/text.h"

namespace {

using devtools_testing::DevScene;
namespace fs = std::filesystem;

// The size and the screenshots/ prefix are matched exactly, width before height. The date and time
// are matched only by their digits and dashes, since they differ on every run.
TEST(CaptureScreen, NamesTheFileByTheScreenSizeAndTheLocalTime) {
  const std::string name = CaptureScreen::ScreenShotName(1920, 1080);
  EXPECT_TRUE(std::regex_match(name, std::regex(R"(screenshots/screen_1920x1080_\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.png)")))
      << name;
}

TEST(CaptureScreen, WritesItsPngsIntoAFolderItMakesKeepingEveryCaptureAndTheFieldOfView) {
  DevScene scene("dev_capture", "dev_capture");
  engine::Camera* cam = engine::Camera::main();
  ASSERT_NE(cam, nullptr);
  auto* capture = cam->gameObject()->GetComponent<CaptureScreen>();
  EXPECT_EQ(cam->gameObject()->GetComponent<CaptureScreenRaw>(), nullptr) << "the raw marker took itself off";
  // The output root is set before the first shot, so both captures land under the test's own data
  // directory and the count at the end finds them together.
  capture->outputRoot = scene.game().dataDir().string();
  capture->resWidth = 64;
  capture->resHeight = 36;
  // Read before any shot is taken, so it is the value the camera must show again afterwards.
  const float fov = cam->fieldOfView;

  EXPECT_EQ(engine::ui::PressButton("ShotBtn"), engine::ui::PressResult::Pressed);
  // No frame has run since the button press, so both requests are pending together. The file count
  // at the end depends on this: requests kept in a queue would leave three files instead of two.
  capture->TakeHiResShot();  // the same frame: still one capture
  scene.Frame();
  scene.Frame();
  const std::string first = capture->lastWritten;
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(fs::exists(first));
  EXPECT_TRUE(scene.Logged("Took screenshot to: " + first));
  EXPECT_FLOAT_EQ(cam->fieldOfView, fov) << "the field of view comes back";
  EXPECT_EQ(cam->targetTexture(), nullptr) << "the camera draws to the screen again";

  capture->TakeHiResShot();
  scene.Frame();
  scene.Frame();
  // The two shots are only a few frames apart, so their names usually carry the same second. The
  // name alone cannot keep them apart then, and the writer has to choose another one rather than
  // overwrite.
  EXPECT_NE(capture->lastWritten, first) << "a second capture in the same second keeps the first";
  EXPECT_TRUE(fs::exists(first));
  // The distance between the two iterators is the number of entries in the folder: one for the
  // doubled request and one for the later call.
  EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(first).parent_path()), fs::directory_iterator()), 2);
}

TEST(CaptureScreen, AFolderThatCannotBeMadeIsReportedAsAFailure) {
  DevScene scene("dev_capture_fail", "dev_capture");
  auto* capture = engine::Camera::main()->gameObject()->GetComponent<CaptureScreen>();
  // A plain file where the folder should be.
  const fs::path blocked = scene.game().dataDir() / "blocked";
  // The stream is a temporary, so the file is closed and on disk when the statement ends. No
  // folder can be made beneath a plain file, which makes the failure independent of access rights.
  std::ofstream(blocked.string()) << "x";
  capture->outputRoot = (blocked / "inside").string();
  capture->resWidth = 16;
  capture->resHeight = 16;
  capture->TakeHiResShot();
  scene.Frame();
  scene.Frame();
  EXPECT_TRUE(capture->lastWritten.empty());
  EXPECT_TRUE(scene.Logged("CaptureScreen: could not write"));
  // A failed capture uses up its request just as a successful one does.
  EXPECT_FALSE(capture->takeHiResShot);
}

TEST(FrameRate, ReadsZeroUntilTheFirstQuarterSecondThenTheRateAndTheSyncCount) {
  DevScene scene("dev_fps", "dev_capture");
  auto* text = engine::GameObject::Find("FpsText")->GetComponent<engine::ui::Text>();
  scene.Frame();
  // The text is the rate, a dash and then the sync count, so the first four characters cover the
  // rate and the dash.
  EXPECT_EQ(text->text().substr(0, 4), "0.0-");
  scene.Seconds(1);
  // stof stops at the first character that cannot belong to the number, so the dash and the sync
  // count after it are ignored: "60.0-1" would read as 60.
  const float rate = std::stof(text->text());
  EXPECT_NEAR(rate, 60, 1.5f) << text->text();
}

TEST(EnumTest, WritesItsThreeLinesOnceReleased) {
  DevScene scene("dev_enum", "dev_capture");
  scene.Seconds(0.5);
  EXPECT_FALSE(scene.Logged("test 1"));
  EXPECT_EQ(engine::ui::PressButton("LogBtn"), engine::ui::PressResult::Pressed);
  scene.Frame();
  scene.Frame();
  EXPECT_TRUE(scene.Logged("test 1"));
  // Counted from the press, the second line is still absent at about 1.5 seconds and present at
  // about 2.5, and the third is present by about 4.6. Each absence has to be checked before its
  // line is due, because Logged searches the whole log so far.
  scene.Seconds(1.5);
  EXPECT_FALSE(scene.Logged("test 2"));
  scene.Seconds(1);
  EXPECT_TRUE(scene.Logged("test 2"));
  EXPECT_FALSE(scene.Logged("test 3"));
  scene.Seconds(2.1);
  EXPECT_TRUE(scene.Logged("test 3"));
}

TEST(MaterialSwitchers, ATapOnTheCubeFlipsItsPaintAndTheButtonsChooseTheOther) {
  DevScene scene("dev_mats", "dev_capture");
  engine::GameObject* cube = engine::GameObject::Find("MatCube");
  auto* flip = cube->GetComponent<DemoMatChange>();
  // The tap point is projected from the cube's own position, so the test keeps hitting the cube if
  // the scene's camera or layout moves.
  const engine::Vec3 onScreen = engine::Camera::main()->WorldToScreenPoint(cube->transform().position());
  std::string error;
  const std::string text = "0 touch begin 1 " + std::to_string(onScreen.x) + " " + std::to_string(onScreen.y) +
                           "\n2 touch end 1\n";
  auto script = engine::InputScript::Parse(text, "tap", error);
  ASSERT_TRUE(script) << error;
  engine::InputSystem::Get().Play(std::move(*script));
  scene.Seconds(0.2);
  EXPECT_FALSE(flip->isMat1);
  EXPECT_EQ(cube->GetComponent<engine::Renderer>()->sharedMaterial(), flip->mat2) << "the first tap shows the second";

  engine::GameObject* car = engine::GameObject::Find("MenuCarBox");
  auto* paint = car->GetComponent<TempMenuCar>();
  engine::ui::PressButton("Mat1Btn");
  EXPECT_EQ(car->GetComponent<engine::Renderer>()->sharedMaterial(), paint->mat1);
  // The paint is mat1 at this point, so an index that wrongly fell back to mat0 would be noticed.
  paint->SwitchMat(7);
  EXPECT_EQ(car->GetComponent<engine::Renderer>()->sharedMaterial(), paint->mat1) << "other indices change nothing";
  engine::ui::PressButton("Mat0Btn");
  EXPECT_EQ(car->GetComponent<engine::Renderer>()->sharedMaterial(), paint->mat0);
}

TEST(ObsTest, TwoDeepObstaclesNeverCloseTheRoad) {
  DevScene scene("dev_obstacles", "dev_obstacles");
  auto* test = engine::GameObject::Find("ObsTest")->GetComponent<ObsTest>();
  // Both sides drawn, both at full reach: only the right one goes in and the left eases back.
  test->sideL = 3;
  test->sideR = 3;
  const int before = test->placedCount;
  const float z = test->center.Get()->transform().position().z;
  // The script is set directly before PlaceStep, so that this step takes the four values in order
  // and no other draw uses them up.
  engine::Random::Script({0.1, 0.1, 0.99, 0.99});
  test->PlaceStep();
  // One obstacle is placed although both sides were drawn. The left reach drops from 3 to 2 while
  // the right keeps its 3, and the centre still moves on by half a unit.
  EXPECT_EQ(test->placedCount, before + 1);
  EXPECT_EQ(test->sideL, 2);
  EXPECT_EQ(test->sideR, 3);
  EXPECT_NEAR(test->center.Get()->transform().position().z, z + 0.5f, 1e-4f);

  scene.Seconds(10);
  EXPECT_GT(test->placedCount, 10);
  // Obstacles placed in one step share their z: the gap between any two is at least 1.4.
  std::vector<engine::GameObject*> placed;
  for (engine::MeshRenderer* r : scene.game().world().FindObjectsOfType<engine::MeshRenderer>())
    if (r->gameObject()->name() == "Obstacle(Clone)") placed.push_back(r->gameObject());
  ASSERT_FALSE(placed.empty());
  for (size_t i = 0; i < placed.size(); ++i)
    for (size_t j = i + 1; j < placed.size(); ++j) {
      const engine::Vec3 a = placed[i]->transform().position(), b = placed[j]->transform().position();
      // Equal z within a thousandth marks two obstacles of one step, well below the half unit the
      // centre advanced above. Pairs from different steps are not compared, and the same small
      // slack on the gap absorbs float rounding.
      if (std::abs(a.z - b.z) < 1e-3f) {
        EXPECT_GE(std::abs(a.x - b.x), 1.4f - 1e-3f);
      }
    }
}

}  // namespace
