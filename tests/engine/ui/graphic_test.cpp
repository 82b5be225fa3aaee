// Pictures keep the triangles of their last draw while nothing that shapes them changed. Every change
// that does must show in the next frame's draw list exactly as a build from nothing puts it.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_factory.h"
#include "ui_fixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// One frame's draw list, copied out so that it can be compared after later builds. Textures are
// kept as bare pointers: they are compared by identity and never read through.
struct Snapshot {
  std::vector<UiVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<const Texture*> textures;
};

// The comparison is exact, with no tolerance: kept triangles must equal rebuilt ones to the last
// bit. Sizes are compared first, so the loop never reads past the end of b. Of each draw command
// only the texture is part of the snapshot.
bool Same(const Snapshot& a, const Snapshot& b) {
  if (a.indices != b.indices || a.textures != b.textures || a.vertices.size() != b.vertices.size()) return false;
  for (size_t i = 0; i < a.vertices.size(); ++i) {
    const UiVertex &x = a.vertices[i], &y = b.vertices[i];
    if (x.position != y.position || x.uv != y.uv || x.color != y.color) return false;
  }
  return true;
}

// The gauge is a child of the panel, while the picture hangs directly from the canvas. Changing
// the panel therefore also tests a graphic whose own fields were not touched.
class KeptGraphicTest : public ui_testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The fixture's screen is 1280 x 720, so this reference size gives scale 2 by width and by
    // height.
    canvas = CreateCanvas("Canvas", 0, Vec2(640, 360));
    group = canvas->AddComponent<CanvasGroup>();
    panel = CreateImage("Panel", &canvas->transform(), {0.2f, 0.3f, 0.4f, 1});
    panel->SetSprite(Sprite::Whole(red));
    RectOf(panel->gameObject())->Configure({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {200, 100});
    gauge = CreateImage("Gauge", &panel->transform());
    gauge->SetSprite(Sprite::FromAtlas(atlas, {0, 0, 4, 2}));
    gauge->SetType(Image::Type::Filled);
    gauge->SetFillAmount(0.5f);
    // The gauge takes its size from the panel: 200 x 100 less 5 on each side is 190 x 90. When a
    // test resizes the panel to 260 x 90, the gauge must become 250 x 80.
    RectOf(gauge->gameObject())->Stretch(5, 5, 5, 5);
    picture = CreateUiObject("Picture", &canvas->transform())->AddComponent<RawImage>();
    picture->SetTexture(blue);
    RectOf(picture->gameObject())->Configure({0, 0}, {0, 0}, {0, 0}, {30, 30}, {64, 32});
  }
  Snapshot Draw() {
    ui->BuildDrawList();
    const UiDrawList& l = ui->drawList();
    Snapshot s{l.vertices(), l.indices(), {}};
    // One entry per draw command, so a different split or order of the commands also makes two
    // snapshots differ.
    for (const UiDrawCommand& c : l.commands()) s.textures.push_back(c.texture);
    return s;
  }
  // The draw list as built from nothing: every picture's kept triangles dropped first.
  Snapshot DrawFresh() {
    // Setting a colour to its present value is what drops the kept triangles, so SetColor must not
    // return early on an equal value; otherwise this would compare kept triangles with themselves.
    for (Graphic* g : {static_cast<Graphic*>(panel), static_cast<Graphic*>(gauge), static_cast<Graphic*>(picture)})
      g->SetColor(g->color());
    return Draw();
  }

  // Three separate textures, so that a swap shows up as a different pointer. They belong to the
  // fixture, which is made anew for each test, so resizing the atlas in one test does not reach
  // another.
  std::shared_ptr<Texture2D> red = Texture2D::Solid(colors::kRed);
  std::shared_ptr<Texture2D> blue = Texture2D::Solid(colors::kBlue);
  std::shared_ptr<Texture2D> atlas = Texture2D::Solid(colors::kGreen);
  GameObject* canvas = nullptr;
  CanvasGroup* group = nullptr;
  Image* panel = nullptr;
  Image* gauge = nullptr;
  RawImage* picture = nullptr;
};

TEST_F(KeptGraphicTest, EveryChangeThatShapesAPictureShowsInTheNextFrame) {
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // The changes pile up, and their order matters: the fill steps need the gauge still Filled, and
  // the top origin is set once the method is Radial360. Each step must alter the picture left by
  // the step before it.
  const std::vector<Change> changes = {
      {"colour animated", [&] { gauge->SetColor({1, 0.5f, 0, 0.8f}); }},
      {"alpha faded", [&] { panel->SetAlpha(0.4f); }},
      {"parent moved", [&] { RectOf(panel->gameObject())->SetAnchoredPosition({-40, 15}); }},
      {"parent resized", [&] { RectOf(panel->gameObject())->SetSizeDelta({260, 90}); }},
      {"parent scaled by an animation", [&] { panel->transform().SetLocalScale({1.5f, 0.75f, 1}); }},
      {"parent turned", [&] { panel->transform().SetLocalEulerAngles({0, 0, 30}); }},
      {"fill amount", [&] { gauge->SetFillAmount(0.8f); }},
      {"fill method", [&] { gauge->SetFillMethod(Image::FillMethod::Radial360); }},
      {"fill origin", [&] { gauge->SetFillOrigin(Image::kRadialTop); }},
      {"fill direction", [&] { gauge->SetFillClockwise(false); }},
      {"sprite cell", [&] { gauge->SetSprite(Sprite::FromAtlas(atlas, {0, 0, 2, 1})); }},
      {"sprite's texture resized", [&] { atlas->Reinitialize(8, 8); }},
      {"simple again", [&] { gauge->SetType(Image::Type::Simple); }},
      {"sprite taken away", [&] { panel->ClearSprite(); }},
      {"raw texture", [&] { picture->SetTexture(red); }},
      {"raw texture rectangle", [&] { picture->SetUvRect({0.25f, 0, 0.5f, 1}); }},
      {"button state tint", [&] { picture->SetStateTint({0.5f, 0.5f, 0.5f, 1}); }},
      {"canvas group opacity", [&] { group->alpha = 0.6f; }},
      {"screen resized", [&] { Screen::ReportSize(800, 600); }},
  };
  // This first draw gives every graphic triangles to keep; without it the first change would meet
  // a plain first build.
  Snapshot before = Draw();
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.apply();
    // Taken before DrawFresh, which throws away the kept triangles under test.
    const Snapshot kept = Draw();
    // Guards the next check: a change that altered nothing would match a fresh build too.
    EXPECT_FALSE(Same(kept, before)) << "the change did not reach the draw list";
    EXPECT_TRUE(Same(kept, DrawFresh()));
    before = kept;
  }
  // Nothing changed: the kept triangles are drawn again as they were.
  EXPECT_TRUE(Same(Draw(), before));
}

TEST_F(KeptGraphicTest, APictureSwitchedOffAndOnIsDrawnWhereItIsNow) {
  const Snapshot shown = Draw();
  gauge->gameObject()->SetActive(false);
  const Snapshot hidden = Draw();
  EXPECT_LT(hidden.vertices.size(), shown.vertices.size());
  // Moved while it was off, then switched on again: drawn where it is now, not where it was kept.
  RectOf(panel->gameObject())->SetAnchoredPosition({50, -30});
  gauge->gameObject()->SetActive(true);
  const Snapshot again = Draw();
  EXPECT_FALSE(Same(again, shown));
  EXPECT_TRUE(Same(again, DrawFresh()));
  // The component alone switched off, its parent put back, switched on: as on the first frame.
  gauge->SetEnabled(false);
  EXPECT_LT(Draw().vertices.size(), again.vertices.size());
  RectOf(panel->gameObject())->SetAnchoredPosition({10, 20});
  gauge->SetEnabled(true);
  const Snapshot back = Draw();
  // The panel is back at the {10, 20} of SetUp, so even an exact comparison with the first frame
  // holds.
  EXPECT_TRUE(Same(back, shown));
  EXPECT_TRUE(Same(back, DrawFresh()));
}

TEST_F(KeptGraphicTest, ACopyDrawsInItsOwnPlace) {
  const Snapshot alone = Draw();
  GameObject* copy = world().Instantiate(panel->gameObject(), &canvas->transform());
  RectOf(copy)->SetAnchoredPosition({-150, -80});
  const Snapshot withCopy = Draw();
  // The copy's panel and gauge are drawn where the copy stands, not over the original's.
  EXPECT_GT(withCopy.vertices.size(), alone.vertices.size());
  // DrawFresh refreshes the fixture's three graphics only, so the copy's panel and gauge are
  // dropped here, after withCopy was taken.
  for (Graphic* g : copy->GetComponentsInChildren<Graphic>()) g->SetColor(g->color());
  EXPECT_TRUE(Same(withCopy, DrawFresh()));
}

}  // namespace
