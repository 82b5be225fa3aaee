#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/canvas2d.h"
#include "engine/render/font.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/font_metrics.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "ui_fixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class DrawListTest : public ui_testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = CreateCanvas("Canvas");
  }
  // Area covered by the triangles of mesh command `i`, in screen pixels.
  float Area(size_t i) const {
    const UiDrawList& l = ui->drawList();
    const UiDrawCommand& c = l.commands()[i];
    float area = 0;
    auto at = [&](uint32_t k) { return l.vertices()[c.firstVertex + l.indices()[k]].position; };
    for (uint32_t k = c.firstIndex; k + 2 < c.firstIndex + c.indexCount + 1; k += 3) {
      Vec2 a = at(k), b = at(k + 1), d = at(k + 2);
      area += std::abs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
  }
  Rect Bounds(size_t i) const {
    const UiDrawList& l = ui->drawList();
    const UiDrawCommand& c = l.commands()[i];
    Vec2 lo{1e9f}, hi{-1e9f};
    for (uint32_t k = c.firstIndex; k < c.firstIndex + c.indexCount; ++k) {
      lo = glm::min(lo, l.vertices()[c.firstVertex + l.indices()[k]].position);
      hi = glm::max(hi, l.vertices()[c.firstVertex + l.indices()[k]].position);
    }
    return RectFromMinMax(lo, hi);
  }
  GameObject* canvas = nullptr;
};

TEST_F(DrawListTest, ParentsBeforeChildrenCanvasesBySortingOrder) {
  auto red = Texture2D::Solid(colors::kRed), blue = Texture2D::Solid(colors::kBlue);
  GameObject* top = CreateCanvas("Top", 3);
  CreateImage("TopImage", &top->transform())->SetSprite(Sprite::Whole(blue));
  Image* panel = CreateImage("Panel", &canvas->transform());
  panel->SetSprite(Sprite::Whole(red));
  CreateText("Title", &panel->transform(), "Hello");
  ui->BuildDrawList();
  const auto& cmds = ui->drawList().commands();
  ASSERT_EQ(cmds.size(), 3u);
  EXPECT_EQ(cmds[0].kind, UiDrawKind::Mesh);
  EXPECT_EQ(cmds[0].texture, red.get());
  EXPECT_EQ(cmds[1].kind, UiDrawKind::Text);
  EXPECT_EQ(ui->drawList().TextOf(cmds[1]), "Hello");
  EXPECT_EQ(cmds[2].texture, blue.get());
  // Hidden objects and switched-off graphics draw nothing.
  top->SetActive(false);
  panel->SetEnabled(false);
  ui->BuildDrawList();
  ASSERT_EQ(ui->drawList().commands().size(), 1u);
  EXPECT_EQ(ui->drawList().commands()[0].kind, UiDrawKind::Text);
}

TEST_F(DrawListTest, SpriteAtlasCellGivesTheTextureRectangle) {
  Image* img = CreateImage("Icon", &canvas->transform());
  auto atlas = std::make_shared<Texture2D>(256, 128);
  img->SetSprite(Sprite::FromAtlas(atlas, {64, 32, 32, 16}));
  img->SetNativeSize();
  EXPECT_EQ(RectOf(img->gameObject())->sizeDelta(), Vec2(32, 16));
  ui->BuildDrawList();
  const UiDrawList& l = ui->drawList();
  ASSERT_EQ(l.vertices().size(), 4u);
  EXPECT_EQ(l.vertices()[0].uv, Vec2(0.25f, 0.25f));
  EXPECT_EQ(l.vertices()[2].uv, Vec2(0.375f, 0.375f));
  EXPECT_EQ(l.vertices()[0].position, Vec2(640 - 16, 360 - 8));
}

TEST_F(DrawListTest, FillAmountCutsHorizontalVerticalAndRadial) {
  Image* img = CreateImage("Bar", &canvas->transform());
  RectOf(img->gameObject())->SetSizeDelta({200, 100});
  img->SetType(Image::Type::Filled);
  struct Case {
    Image::FillMethod method;
    int origin;
    float amount;
    Rect bounds;
    float area;
  } cases[] = {
      {Image::FillMethod::Horizontal, Image::kOriginLeft, 0.25f, {540, 310, 50, 100}, 5000},
      {Image::FillMethod::Horizontal, Image::kOriginRight, 0.25f, {690, 310, 50, 100}, 5000},
      {Image::FillMethod::Vertical, Image::kOriginBottom, 0.5f, {540, 310, 200, 50}, 10000},
      {Image::FillMethod::Vertical, Image::kOriginTop, 0.5f, {540, 360, 200, 50}, 10000},
      {Image::FillMethod::Radial360, Image::kRadialTop, 0.25f, {640, 360, 100, 50}, 5000},  // top to right, clockwise
      {Image::FillMethod::Radial360, Image::kRadialBottom, 0.5f, {540, 310, 100, 100}, 10000},  // the left half
      {Image::FillMethod::Radial360, Image::kRadialBottom, 1, {540, 310, 200, 100}, 20000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " origin " << c.origin << " " << c.amount);
    img->SetFillMethod(c.method);
    img->SetFillOrigin(c.origin);
    img->SetFillAmount(c.amount);
    ui->BuildDrawList();
    ASSERT_EQ(ui->drawList().commands().size(), 1u);
    Rect b = Bounds(0);
    EXPECT_NEAR(b.x, c.bounds.x, 0.01f);
    EXPECT_NEAR(b.y, c.bounds.y, 0.01f);
    EXPECT_NEAR(b.width, c.bounds.width, 0.01f);
    EXPECT_NEAR(b.height, c.bounds.height, 0.01f);
    EXPECT_NEAR(Area(0), c.area, 0.5f);
  }
  img->SetFillAmount(0);
  ui->BuildDrawList();
  EXPECT_TRUE(ui->drawList().commands().empty());
  img->SetFillAmount(7);  // clamped
  EXPECT_EQ(img->fillAmount(), 1);
  img->SetFillAmount(std::nanf(""));
  EXPECT_EQ(img->fillAmount(), 0);
}

TEST_F(DrawListTest, GroupAlphaStateTintAndMasksReachTheRenderer) {
  GameObject* panel = CreateUiObject("Panel", &canvas->transform());
  auto* group = panel->AddComponent<CanvasGroup>();
  group->alpha = 0.5f;
  Button* b = CreateButton("Btn", &panel->transform(), "Go");
  b->GetComponent<Image>()->SetColor({1, 0, 0, 0.8f});
  b->SetInteractable(false);
  ui->BuildDrawList();
  const UiDrawList& l = ui->drawList();
  ASSERT_EQ(l.commands().size(), 2u);
  const Color disabled = b->colors.disabled;
  EXPECT_NEAR(l.vertices()[0].color.r, disabled.r, 1e-5f);
  EXPECT_NEAR(l.vertices()[0].color.a, 0.8f * 0.5f * disabled.a, 1e-5f);
  EXPECT_NEAR(l.commands()[1].color.a, 0.5f, 1e-5f);  // the label: only the group fades it

  panel->AddComponent<RectMask>();
  RectOf(panel)->SetSizeDelta({100, 20});
  ui->BuildDrawList();
  ASSERT_TRUE(ui->drawList().commands()[0].clipped);
  EXPECT_EQ(ui->drawList().commands()[0].clip, (Rect{590, 350, 100, 20}));
  group->alpha = 0;
  ui->BuildDrawList();
  EXPECT_TRUE(ui->drawList().commands().empty());
}

TEST_F(DrawListTest, TextRunsScaleWithTheCanvasAndRichTextCanBeSwitchedOff) {
  GameObject* scaled = CreateCanvas("Scaled", 1, {640, 360}, 0);  // scale 2 on 1280 x 720
  Text* t = CreateText("Score", &scaled->transform(), "<b>12</b> km", 20);
  RectOf(t->gameObject())->SetSizeDelta({400, 40});
  ui->BuildDrawList();
  EXPECT_EQ(ui->drawList().AllText(), "12| km");
  const UiDrawCommand& first = ui->drawList().commands()[0];
  EXPECT_TRUE(first.bold);
  EXPECT_FLOAT_EQ(first.fontSize, 40);
  // Upper left of a 400 x 40 label at the centre: x = 640 - 400, baseline an ascent (16) below the top, doubled.
  EXPECT_FLOAT_EQ(first.origin.x, 640 - 400);
  EXPECT_FLOAT_EQ(first.origin.y, 360 + 40 - 2 * 16);
  t->SetSupportRichText(false);
  ui->BuildDrawList();
  EXPECT_EQ(ui->drawList().AllText(), "<b>12</b> km");
  EXPECT_FALSE(ui->drawList().commands()[0].bold);
}

TEST_F(DrawListTest, CustomMeshGraphicsDrawTheirOwnTriangles) {
  GameObject* o = CreateUiObject("Arrow", &canvas->transform());
  auto* g = o->AddComponent<MeshGraphic>();
  g->SetColor({0, 1, 0, 1});
  UiMesh m;
  m.AddVertex({0, 0}, {0, 0}, colors::kWhite);
  m.AddVertex({10, 0}, {1, 0}, colors::kWhite);
  m.AddVertex({0, 10}, {0, 1}, {1, 1, 1, 0.5f});
  m.AddTriangle(0, 1, 2);
  m.AddTriangle(0, 1, 9);  // a bad index: this triangle is dropped
  g->SetMesh(m);
  ui->BuildDrawList();
  ASSERT_EQ(ui->drawList().commands().size(), 1u);
  EXPECT_EQ(ui->drawList().commands()[0].indexCount, 3u);
  EXPECT_EQ(ui->drawList().vertices()[1].position, Vec2(650, 360));
  EXPECT_EQ(ui->drawList().vertices()[2].color, Color(0, 1, 0, 0.5f));

  // A subclass may build its mesh itself.
  struct Cross : Graphic {
    void OnPopulateMesh(UiMesh& mesh) const override {
      mesh.AddQuad({-1, -10, 2, 20}, {0, 0, 1, 1}, color_);
      mesh.AddQuad({-10, -1, 20, 2}, {0, 0, 1, 1}, color_);
    }
  };
  o->SetActive(false);
  CreateUiObject("Cross", &canvas->transform())->AddComponent<Cross>();
  ui->BuildDrawList();
  ASSERT_EQ(ui->drawList().commands().size(), 1u);
  EXPECT_EQ(ui->drawList().commands()[0].indexCount, 12u);
}

TEST_F(DrawListTest, WorldTextStandsInTheSceneWithItsTransform) {
  GameObject* sign = GameObject::Create("TownSign");
  sign->transform().SetPosition({5, 2, 30});
  auto* wt = sign->AddComponent<WorldText>();
  wt->SetText("MILE 12");
  wt->SetSize(2);
  ui->BuildDrawList();
  const UiDrawList& l = ui->drawList();
  ASSERT_EQ(l.worldTexts().size(), 1u);
  const WorldTextCommand& c = l.worldTexts()[0];
  EXPECT_EQ(l.TextOf(c), "MILE 12");
  EXPECT_FLOAT_EQ(c.fontSize, 2);
  EXPECT_FLOAT_EQ(c.origin.x, -7 * 1 * 0.5f);  // centred: 7 characters of 1 unit
  EXPECT_EQ(Vec3(c.model[3]), Vec3(5, 2, 30));
  sign->SetActive(false);
  ui->BuildDrawList();
  EXPECT_TRUE(ui->drawList().worldTexts().empty());
}

}  // namespace

namespace {

// The overlay pass hands the renderer's canvas the same picture: textured triangles, text in the
// font's atlas, clip rectangles, and world text projected through the main camera.
TEST_F(DrawListTest, OverlayFeedsTheRenderersCanvas) {
  FontMetrics::SetDefault(nullptr);  // the real font, as drawn
  if (!Font::Default().valid()) GTEST_SKIP() << "no DejaVu font installed";
  auto tex = Texture2D::Solid(colors::kGreen);
  Image* img = CreateImage("Pic", &canvas->transform());
  img->SetSprite(Sprite::Whole(tex));
  GameObject* panel = CreateUiObject("Panel", &canvas->transform());
  panel->AddComponent<RectMask>();
  RectOf(panel)->SetSizeDelta({300, 60});
  CreateText("Caption", &panel->transform(), "Hello", 24);

  Canvas2D out;
  ui->DrawOverlay(out);
  ASSERT_EQ(out.batches().size(), 2u);
  EXPECT_EQ(out.batches()[0].texture, tex.get());
  EXPECT_EQ(out.batches()[0].mode, UiMode::Image);
  EXPECT_EQ(out.batches()[0].indexCount, 6u);
  EXPECT_FALSE(out.batches()[0].clip);
  const Canvas2D::Batch& text = out.batches()[1];
  EXPECT_EQ(text.mode, UiMode::Text);
  EXPECT_EQ(text.texture, Font::Default().atlas().get());
  EXPECT_EQ(text.indexCount, 5u * 6);  // one quad per letter
  EXPECT_TRUE(text.clip);
  EXPECT_EQ(text.clipRect, (Rect{490, 330, 300, 60}));

  // A sign ten units in front of the main camera lands near the middle of the screen.
  GameObject* camObject = GameObject::Create("Camera");
  camObject->SetTag("MainCamera");
  camObject->AddComponent<Camera>();
  GameObject* sign = GameObject::Create("Sign");
  sign->transform().SetPosition({0, 0, 10});
  sign->AddComponent<WorldText>()->SetText("AB");
  Canvas2D withSign;
  ui->DrawOverlay(withSign);
  ASSERT_EQ(withSign.batches().size(), 3u);
  const Canvas2D::Batch& world = withSign.batches()[0];  // drawn under the canvases
  EXPECT_EQ(world.mode, UiMode::Text);
  ASSERT_EQ(world.indexCount, 12u);
  Vec2 lo{1e9f}, hi{-1e9f};
  for (uint32_t k = world.firstIndex; k < world.firstIndex + world.indexCount; ++k) {
    lo = glm::min(lo, withSign.vertices()[withSign.indices()[k]].position);
    hi = glm::max(hi, withSign.vertices()[withSign.indices()[k]].position);
  }
  EXPECT_NEAR((lo.x + hi.x) / 2, 640, 20);
  EXPECT_NEAR((lo.y + hi.y) / 2, 360, 40);
  // Behind the camera: nothing.
  sign->transform().SetPosition({0, 0, -10});
  Canvas2D behind;
  ui->DrawOverlay(behind);
  EXPECT_EQ(behind.batches().size(), 2u);
}

// The draw pass reads each rectangle from the layout pass just before it; whatever changed since
// the last frame (a parent moved, the scaler's numbers, the screen, a copy put elsewhere, a layout
// group restacking) must still show in the next frame's draw list, exactly where a fresh walk of
// the tree puts it.
TEST_F(DrawListTest, DrawnRectanglesFollowEveryChangeBetweenFrames) {
  GameObject* scaled = CreateCanvas("Scaled", 1, Vec2(640, 360));
  Image* panel = CreateImage("Panel", &scaled->transform());
  RectOf(panel->gameObject())->Configure({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50});
  Image* child = CreateImage("Child", &panel->transform());
  RectOf(child->gameObject())->Stretch(10, 5, 10, 5);
  // The column fits its height to what it stacks: the group resizes it during the layout pass.
  Image* columnImage = CreateImage("Column", &scaled->transform());
  GameObject* column = columnImage->gameObject();
  auto* group = column->AddComponent<LayoutGroup>();
  group->axis = Axis::Vertical;
  group->fitContent = true;
  Image* first = CreateImage("First", &column->transform());
  Image* second = CreateImage("Second", &column->transform());
  RectOf(first->gameObject())->SetSizeDelta({40, 20});
  RectOf(second->gameObject())->SetSizeDelta({40, 30});
  // A texture each, so that each image is a draw command of its own.
  std::vector<std::shared_ptr<Texture2D>> textures;
  for (Image* img : {panel, child, first, second, columnImage}) {
    textures.push_back(Texture2D::Solid(Color(0.1f * static_cast<float>(textures.size()), 0.5f, 0.5f, 1)));
    img->SetSprite(Sprite::Whole(textures.back()));
  }

  // Each image's draw command against a fresh walk of the tree (outside any draw pass).
  auto expectDrawnWhereLaidOut = [&](const char* step) {
    ui->BuildDrawList();
    const auto& cmds = ui->drawList().commands();
    for (Image* img : {panel, child, first, second, columnImage}) {
      const Rect laid = RectOf(img->gameObject())->worldRect();
      bool found = false;
      for (size_t i = 0; i < cmds.size() && !found; ++i) {
        if (cmds[i].kind != UiDrawKind::Mesh) continue;
        const Rect drawn = Bounds(i);
        found = std::abs(drawn.x - laid.x) < 0.01f && std::abs(drawn.y - laid.y) < 0.01f &&
                std::abs(drawn.width - laid.width) < 0.01f && std::abs(drawn.height - laid.height) < 0.01f;
      }
      EXPECT_TRUE(found) << step << ": " << img->gameObject()->name() << " not drawn where laid out";
    }
  };
  expectDrawnWhereLaidOut("first frame");
  ui->BuildDrawList();
  const Rect before = Bounds(1);  // the child, at twice the reference scale
  EXPECT_NEAR(before.width, 160, 0.01f);

  RectOf(panel->gameObject())->SetAnchoredPosition({30, -20});
  expectDrawnWhereLaidOut("parent moved");
  EXPECT_NEAR(Bounds(1).x, before.x + 60, 0.01f);

  scaled->GetComponent<CanvasScaler>()->referenceResolution = Vec2(1280, 720);  // a field, no setter
  expectDrawnWhereLaidOut("scaler changed");
  EXPECT_NEAR(Bounds(1).width, 80, 0.01f);

  Screen::ReportSize(640, 360);
  expectDrawnWhereLaidOut("screen resized");

  GameObject* copy = world().Instantiate(child->gameObject(), &first->transform());
  ASSERT_NE(copy, nullptr);
  expectDrawnWhereLaidOut("copy elsewhere");
  const Rect copyLaid = RectOf(copy)->worldRect();
  EXPECT_NEAR(copyLaid.width, RectOf(first->gameObject())->worldRect().width - 20 * 0.5f, 0.01f);

  RectOf(first->gameObject())->SetSizeDelta({40, 60});  // the group restacks the second below it
  expectDrawnWhereLaidOut("group restacked");
}

// Text runs are laid out into glyphs once and drawn from that while they stay as they are; a run
// whose text, colour, size or place changed is laid out again on the next frame.
TEST_F(DrawListTest, TextGlyphsFollowTheTextColourSizeAndPlace) {
  Text* label = CreateText("Label", &canvas->transform(), "12", 30);
  RectOf(label->gameObject())->SetSizeDelta({400, 100});
  struct Glyphs {
    size_t quads = 0;
    Vec2 lo{1e9f}, hi{-1e9f};
    Color color{};
  };
  // The glyph quads of the first text batch (the label's).
  auto draw = [&] {
    Canvas2D c;
    ui->DrawOverlay(c);
    Glyphs g;
    for (const Canvas2D::Batch& b : c.batches()) {
      if (b.mode != UiMode::Text) continue;
      g.quads = b.indexCount / 6;
      for (uint32_t k = b.firstIndex; k < b.firstIndex + b.indexCount; ++k) {
        const UiVertex& v = c.vertices()[c.indices()[k]];
        g.lo = glm::min(g.lo, v.position);
        g.hi = glm::max(g.hi, v.position);
        g.color = v.color;
      }
      break;
    }
    return g;
  };
  if (!Font::Default().valid()) GTEST_SKIP() << "no font files";
  const Glyphs first = draw();
  ASSERT_EQ(first.quads, 2u);
  const Glyphs again = draw();
  EXPECT_EQ(again.quads, 2u);
  EXPECT_EQ(again.lo, first.lo);
  EXPECT_EQ(again.hi, first.hi);

  label->SetText("1234");
  const Glyphs longer = draw();
  EXPECT_EQ(longer.quads, 4u);
  EXPECT_GT(longer.hi.x - longer.lo.x, first.hi.x - first.lo.x);

  RectOf(label->gameObject())->SetAnchoredPosition({50, 20});
  const Glyphs moved = draw();
  EXPECT_NEAR(moved.lo.x - longer.lo.x, 50, 0.01f);
  EXPECT_NEAR(moved.lo.y - longer.lo.y, 20, 0.01f);

  label->SetColor({1, 0, 0, 1});
  EXPECT_EQ(draw().color, Color(1, 0, 0, 1));

  label->SetFontSize(60);
  const Glyphs bigger = draw();
  EXPECT_GT(bigger.hi.y - bigger.lo.y, moved.hi.y - moved.lo.y);

  // Back as it was: the same glyphs as the first frame's, though every run between differed.
  label->SetText("12");
  label->SetFontSize(30);
  label->SetColor(first.color);
  RectOf(label->gameObject())->SetAnchoredPosition({0, 0});
  const Glyphs back = draw();
  EXPECT_EQ(back.quads, 2u);
  EXPECT_EQ(back.lo, first.lo);
  EXPECT_EQ(back.hi, first.hi);
  // The label switched off and another text shown lower down: its run is the first now, laid out
  // in its own place.
  label->gameObject()->SetActive(false);
  Text* other = CreateText("Other", &canvas->transform(), "ab", 30);
  RectOf(other->gameObject())->SetSizeDelta({400, 100});
  RectOf(other->gameObject())->SetAnchoredPosition({0, -150});
  const Glyphs alone = draw();
  EXPECT_EQ(alone.quads, 2u);
  EXPECT_NEAR(alone.lo.y, first.lo.y - 150, 5.0f);
}

}  // namespace
