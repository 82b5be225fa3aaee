// The interface system's frame with a renderer: a frame starts from the layout the overlay made at
// the end of the frame before, unless something changed after it; world text kept between frames
// follows its sign and the camera.
#include <memory>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/canvas2d.h"
#include "engine/render/font.h"
#include "engine/render/null_device.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "ui_fixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Reads its object's place at the start of each frame's game code.
class PlaceReader : public Component {
 public:
  Vec3 seen{0};
  void Update() override { seen = transform().localPosition(); }
};

class UiFrameTest : public ui_testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    world().AddSystem(std::make_unique<RenderSystem>(std::make_unique<NullDevice>()));
    canvas = CreateCanvas("Canvas");
  }
  GameObject* canvas = nullptr;
};

TEST_F(UiFrameTest, GameCodeSeesTheLayoutOfEveryChangeMadeAfterTheLastDraw) {
  GameObject* column = CreateUiObject("Column", &canvas->transform());
  auto* group = column->AddComponent<LayoutGroup>();
  group->axis = Axis::Vertical;
  Image* first = CreateImage("First", &column->transform());
  RectOf(first->gameObject())->SetSizeDelta({100, 40});
  Image* second = CreateImage("Second", &column->transform());
  RectOf(second->gameObject())->SetSizeDelta({100, 40});
  auto* reader = second->gameObject()->AddComponent<PlaceReader>();
  // In the top right corner: its place follows the screen's size.
  Image* corner = CreateImage("Corner", &canvas->transform());
  RectOf(corner->gameObject())->Configure({1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50});
  auto* cornerReader = corner->gameObject()->AddComponent<PlaceReader>();
  Step(2);
  const Vec3 stacked = reader->seen;
  const Vec3 cornerAt = cornerReader->seen;
  EXPECT_EQ(cornerAt, Vec3(640, 360, 0));
  // Unchanged since the draw: the frame begins from it and sees the same places.
  Step();
  EXPECT_EQ(reader->seen, stacked);

  // Changed between frames (after the draw): the first child grows, the second is restacked
  // before game code runs.
  RectOf(first->gameObject())->SetSizeDelta({100, 80});
  Step();
  EXPECT_NEAR(reader->seen.y, stacked.y - 40, 1e-3f);
  // The screen resized between frames.
  Screen::ReportSize(800, 600);
  Step();
  EXPECT_EQ(cornerReader->seen, Vec3(400, 300, 0));
}

// World text is laid out once and projected each frame: it follows its sign and the camera, and a
// sign out of the view draws nothing.
TEST_F(UiFrameTest, KeptWorldTextFollowsTheSignAndTheCamera) {
  FontMetrics::SetDefault(nullptr);  // the real font, as drawn
  if (!Font::Default().valid()) GTEST_SKIP() << "no DejaVu font installed";
  GameObject* camObject = GameObject::Create("Camera");
  camObject->SetTag("MainCamera");
  camObject->AddComponent<Camera>();
  GameObject* sign = GameObject::Create("Sign");
  sign->transform().SetPosition({0, 0, 10});
  auto* text = sign->AddComponent<WorldText>();
  text->SetText("AB");
  struct Glyphs {
    size_t quads = 0;
    Vec2 centre{0};
  };
  auto draw = [&] {
    Canvas2D c;
    ui->DrawOverlay(c);
    Glyphs g;
    Vec2 lo{1e9f}, hi{-1e9f};
    for (const Canvas2D::Batch& b : c.batches()) {
      if (b.mode != UiMode::Text) continue;
      g.quads += b.indexCount / 6;
      for (uint32_t k = b.firstIndex; k < b.firstIndex + b.indexCount; ++k) {
        lo = glm::min(lo, c.vertices()[c.indices()[k]].position);
        hi = glm::max(hi, c.vertices()[c.indices()[k]].position);
      }
    }
    g.centre = (lo + hi) * 0.5f;
    return g;
  };
  const Glyphs ahead = draw();
  ASSERT_EQ(ahead.quads, 2u);
  EXPECT_NEAR(ahead.centre.x, 640, 20);
  // The sign moved right (the camera looks down +z with +x to its left or right: either way the
  // glyphs move sideways on the screen and keep their count).
  sign->transform().SetPosition({2, 0, 10});
  const Glyphs moved = draw();
  EXPECT_EQ(moved.quads, 2u);
  EXPECT_GT(std::abs(moved.centre.x - ahead.centre.x), 20);
  // The camera turned to face the sign's old place from the side: the sign is now off the view.
  camObject->transform().SetEulerAngles({0, 90, 0});
  EXPECT_EQ(draw().quads, 0u);
  camObject->transform().SetEulerAngles({0, 0, 0});
  EXPECT_EQ(draw().quads, 2u);
  // New text on the same sign.
  text->SetText("ABCD");
  EXPECT_EQ(draw().quads, 4u);
  // Behind the camera: nothing.
  sign->transform().SetPosition({0, 0, -10});
  EXPECT_EQ(draw().quads, 0u);
}

}  // namespace
