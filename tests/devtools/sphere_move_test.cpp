// The road-generation prototype on its own scene: both trails, the car following the markers, the
// strip's layout, and the operations that must refuse.
#include <gtest/gtest.h>

#include <cmath>

#include "devtools/SphereMoveTest.h"
#include "devtools/devtools_fixture.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/ui/press_button.h"

namespace {

using devtools_testing::DevScene;

// Opens the prototype scene with its generator at hand and sets the trail kind for one test.
struct Prototype {
  DevScene scene;
  SphereMoveTest* gen = nullptr;
  Prototype(const char* name, bool demo) : scene(name, "dev_road_prototype") {
    // The scene has loaded and run a frame by now; the trail kind is in place before any test
    // calls StartGenerate.
    SphereMoveTest::isDemo = demo;
    gen = engine::GameObject::Find("Generator")->GetComponent<SphereMoveTest>();
  }
  // isDemo is static, so it is put back to true for whichever test runs next.
  ~Prototype() { SphereMoveTest::isDemo = true; }
  // False means that no trail was finished within 20 seconds, which is also the outcome when the
  // generator refuses to start.
  bool Generate() {
    gen->StartGenerate();
    return scene.Until([this] { return gen->roadGenerated; }, 20);
  }
  bool IsTurnMarker(int index) const {
    // rfind with position 0 tests only for a prefix. An index without a marker makes at() throw
    // instead of adding an empty entry.
    return gen->dots.at(index).Get()->name().rfind("DotChange", 0) == 0;
  }
};

TEST(SphereMoveTest, TheDemoTrailLaysItsMarkersAndStripThenTheCarRunsToTheSecondLastMarker) {
  Prototype p("proto_demo", true);
  p.gen->steps = 20;
  p.gen->StartCar();
  EXPECT_FALSE(p.gen->moveCar) << "no trail yet";

  p.gen->StartGenerate();
  p.scene.Frame();
  ASSERT_TRUE(p.gen->isGenerating);
  p.gen->StartCar();
  EXPECT_FALSE(p.gen->moveCar) << "not while generating";
  p.gen->StartGenerate();  // refused: one trail at a time
  ASSERT_TRUE(p.scene.Until([&] { return p.gen->roadGenerated; }, 20));

  ASSERT_EQ(p.gen->dots.size(), 20u);
  EXPECT_TRUE(p.IsTurnMarker(0)) << "the first marker opens a turn";
  engine::Mesh* mesh = p.gen->mesh();
  ASSERT_NE(mesh, nullptr);
  // Each marker gives two vertices and each gap between neighbours two triangles: 20 * 2 = 40 and
  // 19 * 2 = 38.
  EXPECT_EQ(mesh->vertexCount(), 40);
  EXPECT_EQ(mesh->triangleCount(), 38);
  const auto& tris = mesh->triangles();
  EXPECT_EQ((std::vector<uint32_t>(tris.begin(), tris.begin() + 6)), (std::vector<uint32_t>{0, 1, 2, 2, 1, 3}))
      << "the strip alternates its order";
  // Each pair: the right edge, then the left, 0.3 under the markers and 1.6 apart.
  const auto& v = mesh->vertices();
  EXPECT_NEAR(v[0].y, -0.3f, 1e-4f);
  EXPECT_NEAR(glm::distance(v[0], v[1]), 1.6f, 1e-3f);
  // Whole degrees per step.
  EXPECT_FLOAT_EQ(p.gen->currentAngle.y, std::round(p.gen->currentAngle.y));
  // The turn may go to either side, hence the absolute value. The integer division drops any
  // fraction, which keeps the angle per step whole.
  EXPECT_EQ(std::abs(static_cast<int>(p.gen->currentAngle.y)), p.gen->turnAngle / p.gen->turnSteps);
  // The markers run from 0 to 19, so 18 is the second last, and it is where the car stops below.
  EXPECT_EQ(p.gen->firstDot, 18);
  for (engine::GameObject* edge : {p.gen->helperL.Get(), p.gen->helperR.Get()})
    EXPECT_FALSE(edge->GetComponent<engine::MeshRenderer>()->enabled()) << "the edge markers hide";
  EXPECT_TRUE(engine::GameObject::Find("StartBtn")->activeSelf());

  EXPECT_EQ(engine::ui::PressButton("StartBtn"), engine::ui::PressResult::Pressed);
  ASSERT_TRUE(p.gen->moveCar);
  ASSERT_TRUE(p.scene.Until([&] { return !p.gen->moveCar; }, 30));
  EXPECT_EQ(p.gen->currentDot, 18);
  // The car halts close to its last marker and not exactly on it, so the check allows a distance.
  EXPECT_LT(glm::distance(p.gen->carModel.Get()->transform().position(), p.gen->dots.at(18).Get()->transform().position()),
            1.5f);
  p.gen->StartCar();
  EXPECT_FALSE(p.gen->moveCar) << "no markers beyond the end";
  p.gen->StartGenerate();
  p.scene.Frame();
  EXPECT_FALSE(p.gen->isGenerating) << "a second trail is refused";
}

TEST(SphereMoveTest, TheEndlessTrailKeepsTwentyThreeMarkersAsTheCarDrives) {
  Prototype p("proto_endless", false);
  ASSERT_TRUE(p.Generate());
  // The trail starts with the markers from -11 to 11, which makes 23 with the zero. The strip
  // follows from that: 23 * 2 = 46 vertices and 22 * 2 = 44 triangles.
  EXPECT_EQ(p.gen->dots.size(), 23u);
  EXPECT_EQ(p.gen->firstDot, 11);
  EXPECT_EQ(p.gen->lastDot, -11);
  EXPECT_EQ(p.gen->mesh()->vertexCount(), 46);
  EXPECT_EQ(p.gen->mesh()->triangleCount(), 44);
  EXPECT_TRUE(p.gen->dots.count(-11) && p.gen->dots.count(11));

  p.gen->StartCar();
  p.scene.Seconds(8);
  EXPECT_TRUE(p.gen->moveCar) << "every passed marker adds one ahead";
  // The trail first ended at 11, so a car beyond 10 that is still moving depends on markers added
  // during the drive.
  EXPECT_GT(p.gen->currentDot, 10);
  EXPECT_EQ(p.gen->dots.size(), 23u);
  // A difference of 22 with 23 markers held means the window has slid forward without gaps: one
  // marker is dropped behind for each one added ahead.
  EXPECT_EQ(p.gen->firstDot - p.gen->lastDot, 22);
  EXPECT_EQ(p.gen->mesh()->vertexCount(), 46);
  EXPECT_EQ(p.gen->mesh()->triangleCount(), 44);
  // The car stays on its road: near the marker it passed last.
  const engine::Vec3 car = p.gen->carModel.Get()->transform().position();
  // at() also requires that the marker the car passed last has not been dropped yet.
  EXPECT_LT(glm::distance(car, p.gen->dots.at(p.gen->currentDot).Get()->transform().position()), 2.0f);
}

TEST(SphereMoveTest, HousesStandAtTheFirstStepOnBothSidesAndTheWidthStaysInItsRange) {
  Prototype p("proto_houses", true);
  p.gen->steps = 12;
  // Building is switched on before the trail starts, because houses are expected from the very
  // first step, key 0 on either side.
  p.gen->ToggleBuild();
  ASSERT_TRUE(p.Generate());
  EXPECT_TRUE(p.gen->housesL.count(0));
  EXPECT_TRUE(p.gen->housesR.count(0));
  EXPECT_GE(p.gen->housesL.size(), 3u);
  EXPECT_GE(p.gen->housesR.size(), 2u);

  // Thirty presses are meant to run past the limit, so the exact equality shows that the width is
  // held at its bound. Both edges move together, the left mirroring the right.
  for (int i = 0; i < 30; ++i) p.gen->PlusWidth();
  EXPECT_FLOAT_EQ(p.gen->helperR.Get()->transform().localPosition().x, SphereMoveTest::kMaxWidth);
  EXPECT_FLOAT_EQ(p.gen->helperL.Get()->transform().localPosition().x, -SphereMoveTest::kMaxWidth);
  for (int i = 0; i < 30; ++i) p.gen->MinusWidth();
  EXPECT_FLOAT_EQ(p.gen->helperR.Get()->transform().localPosition().x, SphereMoveTest::kMinWidth);
}

TEST(SphereMoveTest, ADemoTrailTooShortForTheCarIsRefused) {
  Prototype p("proto_short", true);
  // The car stops at the second-last marker, which with two markers is marker 0, leaving it no way
  // to drive. The refusal comes before anything is laid, so dots stays empty.
  p.gen->steps = 2;
  p.gen->StartGenerate();
  p.scene.Frame();
  EXPECT_FALSE(p.gen->isGenerating);
  EXPECT_TRUE(p.gen->dots.empty());
}

}  // namespace
