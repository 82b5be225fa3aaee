/*
 * Builds a sample screen of interface elements with fixed values, so that the look of each can be
 * checked by eye or by a test. BuildUiDemo sets up the world objects and one canvas, then passes
 * the canvas's transform to three builders, one for each column of the screen. Those builders
 * place nearly everything through PlaceTopLeft, in coordinates of a 1280 by 720 canvas. Elements
 * drawn over one another are created back to front, so the order of creation matters. The click
 * counter is the one piece of state that code here changes after the build.
 */
#include "content/demo/ui_demo.h"

#include <cmath>
#include <string>

#include "content/registry.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_factory.h"

namespace content {
namespace {
using namespace engine;
using namespace engine::ui;

// Shared colours. The panels are slightly see-through, the frames solid. kAccent is practically
// the #FFBF50 used in the rich text tags, so a new accent has to be changed in those strings too.
constexpr Color kPanel{0.1f, 0.12f, 0.16f, 0.85f};
constexpr Color kFrame{0.25f, 0.28f, 0.34f, 1};
constexpr Color kInk{0.93f, 0.94f, 0.96f, 1};
constexpr Color kAccent{1.0f, 0.75f, 0.31f, 1};

// Places `o` by its upper-left corner at (x, y) from the canvas's upper-left, in reference units.
void PlaceTopLeft(GameObject* o, float x, float y, float w, float h) {
  // Both anchors and the pivot sit in the upper-left corner, where y grows upwards, hence the
  // minus: y = 20 is stored as -20. The parent's corner is the reference, so for a child of
  // another element the numbers count from that element.
  RectOf(o)->Configure({0, 1}, {0, 1}, {0, 1}, {x, -y}, {w, h});
}

// Adds the common text colour and a placement to the factory's text, and returns it so that
// callers can go on adjusting it.
Text* Label(const char* name, Transform* parent, std::string text, float size, float x, float y, float w, float h) {
  Text* t = CreateText(name, parent, std::move(text), size);
  t->SetColor(kInk);
  PlaceTopLeft(t->gameObject(), x, y, w, h);
  return t;
}

// A backing for one column. Callers create it before the column's contents, since later siblings
// are drawn on top.
Image* Panel(const char* name, Transform* parent, float x, float y, float w, float h) {
  Image* p = CreateImage(name, parent, kPanel);
  PlaceTopLeft(p->gameObject(), x, y, w, h);
  return p;
}

// A five-pointed star from triangles around its centre.
class StarGraphic : public Graphic {
 public:
  // Makes a fan of ten triangles around the centre. The corners go round in steps of 36 degrees
  // from straight up, alternating between the outer and the inner radius. In a square of 130 these
  // are 65 and 29.25; in an oblong box the shorter side decides, so the star is never stretched.
  void OnPopulateMesh(UiMesh& mesh) const override {
    Rect r = rectTransform()->rect();
    Vec2 c = r.center();
    float outer = std::min(r.width, r.height) * 0.5f, inner = outer * 0.45f;
    // All vertices share one texture coordinate, so the star takes its shading from the vertex
    // colours alone.
    uint32_t centre = mesh.AddVertex(c, {0.5f, 0.5f}, color_);
    uint32_t first = 0, prev = 0;
    for (int i = 0; i <= 10; ++i) {
      float a = kPi / 2 + static_cast<float>(i) * kPi / 5;
      float rad = i % 2 == 0 ? outer : inner;
      // The inner corners get 70% of the brightness, and blending between corners gives the star
      // its folded look.
      Color tip = i % 2 == 0 ? color_ : Color(color_.r * 0.7f, color_.g * 0.7f, color_.b * 0.7f, color_.a);
      uint32_t v = mesh.AddVertex(c + Vec2(std::cos(a), std::sin(a)) * rad, {0.5f, 0.5f}, tip);
      // The first corner has no predecessor, so it adds no triangle. At i = 10 the walk is back at
      // the top, and the last triangle closes on the first corner.
      if (i == 0) first = v;
      else mesh.AddTriangle(centre, prev, i == 10 ? first : v);
      prev = v;
    }
  }
};

// Fills the left column, from x = 20 to x = 420. Apart from the texts inside the framed boxes, the
// positions count from the canvas and not from the panel, so moving the panel alone would leave
// its contents behind.
void BuildControls(Transform* root) {
  Panel("ControlsPanel", root, 20, 20, 400, 680);
  Label("Title", root, "<b>Interface</b> demo: <color=#FFBF50>rich</color> text", 28, 40, 34, 380, 40);
  // The same string as the title with rich text off, so the tags themselves appear as letters.
  Text* plain = Label("TitlePlain", root, "<b>Interface</b> demo: <color=#FFBF50>rich</color> text", 14, 40, 76, 380, 40);
  plain->SetSupportRichText(false);
  plain->SetColor({0.7f, 0.72f, 0.78f, 1});

  Button* play = CreateButton("PlayButton", root, "PLAY");
  PlaceTopLeft(play->gameObject(), 40, 120, 170, 48);
  // The button's background is the image on the button itself and its caption is a text below it,
  // so these two lines depend on how CreateButton puts a button together.
  play->GetComponent<Image>()->SetColor({0.25f, 0.62f, 0.38f, 1});
  play->GetComponentInChildren<Text>()->SetColor(kInk);
  Text* clicks = Label("ClickCount", root, "Clicks: 0", 18, 230, 132, 170, 30);
  // The counter lives inside the listener, which is why the lambda is mutable; the first click
  // shows 1. The label is held by plain pointer, so it must last as long as the button.
  play->onClick.AddListener([clicks, n = 0]() mutable { clicks->SetText("Clicks: " + std::to_string(++n)); });

  Button* greyed = CreateButton("ControllerYes", root, "YES (greyed)");
  PlaceTopLeft(greyed->gameObject(), 40, 180, 170, 48);
  greyed->SetInteractable(false);

  Toggle* zen = CreateToggle("ZenToggle", root, "Zen mode");
  PlaceTopLeft(zen->gameObject(), 40, 245, 200, 30);
  zen->GetComponentInChildren<Text>()->SetColor(kInk);
  // Sets the starting state without calling change listeners, since no user has switched anything.
  zen->SetIsOnWithoutNotify(true);
  Toggle* off = CreateToggle("SoundToggle", root, "Sound");
  PlaceTopLeft(off->gameObject(), 240, 245, 160, 30);
  off->GetComponentInChildren<Text>()->SetColor(kInk);

  Label("VolumeLabel", root, "Volume", 18, 40, 292, 100, 26);
  Slider* volume = CreateSlider("VolumeSlider", root);
  PlaceTopLeft(volume->gameObject(), 130, 296, 260, 22);
  volume->SetValueWithoutNotify(0.6f);

  Label("NameLabel", root, "Nickname", 18, 40, 340, 100, 26);
  InputField* name = CreateInputField("NameInput", root, "Type a name");
  PlaceTopLeft(name->gameObject(), 130, 336, 260, 38);
  // The limit and the character rule are in place before the text is set, and "Player1" meets
  // both: seven letters and digits out of twelve allowed.
  name->SetCharacterLimit(12);
  name->SetValidation(InputField::CharacterValidation::Alphanumeric);
  name->SetText("Player1");
  InputField* empty = CreateInputField("CodeInput", root, "Code (digits)");
  PlaceTopLeft(empty->gameObject(), 130, 386, 260, 38);
  // No text is set here, so the field shows its hint.
  empty->SetValidation(InputField::CharacterValidation::Integer);

  // Alignment and overflow.
  const TextAnchor anchors[3] = {TextAnchor::UpperLeft, TextAnchor::MiddleCenter, TextAnchor::LowerRight};
  const char* names[3] = {"AlignUpperLeft", "AlignMiddleCenter", "AlignLowerRight"};
  const char* words[3] = {"upper left", "middle", "lower right"};
  // Each step uses one entry from all three arrays. The boxes start at x = 40, 162 and 284 and are
  // 112 wide, which leaves gaps of 10. The text fills its box less 4 units on each side, so the
  // anchor decides where the words stand.
  for (int i = 0; i < 3; ++i) {
    Image* box = CreateImage(std::string(names[i]) + "Box", root, kFrame);
    PlaceTopLeft(box->gameObject(), 40 + static_cast<float>(i) * 122, 445, 112, 70);
    Text* t = CreateText(names[i], &box->transform(), words[i], 16);
    RectOf(t->gameObject())->Stretch(4, 4, 4, 4);
    t->SetAlignment(anchors[i]);
    t->SetColor(kInk);
  }
  Image* wrapBox = CreateImage("WrapBox", root, kFrame);
  PlaceTopLeft(wrapBox->gameObject(), 40, 530, 360, 66);
  // The insets leave 348 by 58 units of the 360 by 66 frame for the text.
  Text* wrap = CreateText("WrappedText", &wrapBox->transform(),
                          "Long lines wrap at the edge of their box, and lines that do not fit below are left "
                          "out, so this sentence never spills past the frame.",
                          16);
  RectOf(wrap->gameObject())->Stretch(6, 4, 6, 4);
  wrap->SetColor(kInk);
  Text* over = Label("OverflowText", root, "Overflow runs on past its box ->", 16, 40, 612, 150, 24);
  // Overflow is allowed sideways only. The box is 150 wide, too narrow for the sentence, which is
  // what makes the effect visible.
  over->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  over->SetColor(kAccent);
}

// Fills the middle column: the scrolling list on top and the faded group below it. Rows are
// children of the list's content object and not of the list, because the content is what scrolls.
void BuildList(Transform* root) {
  Panel("ListPanel", root, 440, 20, 400, 470);
  Label("ListTitle", root, "Leaderboard", 24, 460, 32, 360, 34);
  ScrollView* list = CreateScrollView("LeaderboardList", root);
  PlaceTopLeft(list->gameObject(), 460, 76, 360, 300);
  list->GetComponent<Image>()->SetColor({0, 0, 0, 0.35f});
  // Twelve rows of 44 come to 528 units in a view 300 high, so there is something to scroll. The
  // figures fall by 613 a row, from 9000 to 2257, and stay above zero; many more rows would take
  // them below it.
  for (int i = 0; i < kUiDemoListRows; ++i) {
    Image* row = CreateImage("Row" + std::to_string(i + 1), &list->content()->transform(),
                             i % 2 ? Color(0.2f, 0.23f, 0.3f, 1) : Color(0.16f, 0.18f, 0.24f, 1));
    RectOf(row->gameObject())->SetSizeDelta({0, 44});
    Text* t = CreateText("Entry", &row->transform(),
                         std::to_string(i + 1) + ".  <b>Driver " + std::to_string(i + 1) + "</b>   <color=#FFBF50>" +
                             std::to_string(9000 - 613 * i) + "</color> km",
                         18);
    RectOf(t->gameObject())->Stretch(12, 0, 12, 0);
    t->SetAlignment(TextAnchor::MiddleLeft);
    t->SetColor(kInk);
  }
  list->movementType = ScrollView::MovementType::Clamped;
  // Follows the rows, because the position is a fraction of the scrollable height and means
  // nothing while the content is empty.
  list->SetVerticalNormalizedPosition(0.8f);

  // A group at half opacity that also switches interaction off for its buttons.
  GameObject* faded = CreateUiObject("FadedPanel", root);
  PlaceTopLeft(faded, 460, 392, 360, 84);
  // The group acts on everything below its object, so the label and the button fade and stop
  // responding without being changed themselves.
  auto* group = faded->AddComponent<CanvasGroup>();
  group->alpha = 0.5f;
  group->interactable = false;
  faded->AddComponent<Image>()->SetColor({0.45f, 0.2f, 0.2f, 1});
  // Placed from the faded panel's corner: (12, 8) here is (472, 400) on the canvas.
  Label("FadedLabel", &faded->transform(), "Group at half opacity", 16, 12, 8, 336, 24);
  Button* back = CreateButton("BackBtn", &faded->transform(), "BACK");
  PlaceTopLeft(back->gameObject(), 12, 36, 140, 40);
}

void BuildPictures(Transform* root) {
  Panel("PicturesPanel", root, 860, 20, 400, 680);
  Label("PicturesTitle", root, "Images and fills", 24, 880, 32, 360, 34);

  auto checker = Texture2D::Checker(Color(0.95f, 0.6f, 0.2f, 1), Color(0.2f, 0.25f, 0.6f, 1), 128, 4);
  // Point filtering keeps the edges of the squares hard when the 128-pixel texture is drawn at 96
  // units.
  checker->SetFilterMode(FilterMode::Point);
  Image* whole = CreateImage("Sprite", root);
  whole->SetSprite(Sprite::Whole(checker));
  PlaceTopLeft(whole->gameObject(), 880, 80, 96, 96);
  Image* cell = CreateImage("AtlasCell", root);  // one cell of the checker as an atlas entry
  // Takes the middle 64 by 64 pixels of the same texture, so two sprites share one picture.
  cell->SetSprite(Sprite::FromAtlas(checker, {32, 32, 64, 64}));
  PlaceTopLeft(cell->gameObject(), 990, 80, 96, 96);
  auto gradient = Texture2D::Gradient(Color(0.1f, 0.8f, 0.9f, 1), Color(0.9f, 0.2f, 0.6f, 1), 64, true);
  // A raw image takes a texture directly, with no sprite around it.
  RawImage* raw = CreateUiObject("Preview", root)->AddComponent<RawImage>();
  raw->SetTexture(gradient);
  PlaceTopLeft(raw->gameObject(), 1100, 80, 140, 96);

  Label("FuelLabel", root, "Fuel", 18, 880, 196, 80, 26);
  // Each gauge is a frame with a filled image of the same size on top, so the frame shows where
  // the fill ends. At 0.7 the fuel bar covers 196 of 280 units; the brake gauge at 0.4 covers 60
  // of 150.
  Image* fuelBack = CreateImage("FuelBack", root, kFrame);
  PlaceTopLeft(fuelBack->gameObject(), 960, 198, 280, 24);
  Image* fuel = CreateImage("FuelBar", root, {0.3f, 0.8f, 0.35f, 1});
  PlaceTopLeft(fuel->gameObject(), 960, 198, 280, 24);
  fuel->SetType(Image::Type::Filled);
  fuel->SetFillMethod(Image::FillMethod::Horizontal);
  fuel->SetFillAmount(0.7f);

  Image* brakeBack = CreateImage("BrakeBack", root, kFrame);
  PlaceTopLeft(brakeBack->gameObject(), 880, 250, 40, 150);
  Image* brake = CreateImage("BrakeGauge", root, {0.9f, 0.35f, 0.25f, 1});
  PlaceTopLeft(brake->gameObject(), 880, 250, 40, 150);
  brake->SetType(Image::Type::Filled);
  brake->SetFillMethod(Image::FillMethod::Vertical);
  brake->SetFillAmount(0.4f);

  Image* clockBack = CreateImage("ClockBack", root, kFrame);
  PlaceTopLeft(clockBack->gameObject(), 950, 250, 150, 150);
  Image* clock = CreateImage("Clock", root, kAccent);
  PlaceTopLeft(clock->gameObject(), 950, 250, 150, 150);
  clock->SetType(Image::Type::Filled);
  clock->SetFillMethod(Image::FillMethod::Radial360);
  // The sweep starts from the top like a clock hand; 0.65 of the circle is 234 degrees.
  clock->SetFillOrigin(Image::kRadialTop);
  clock->SetFillAmount(0.65f);

  GameObject* star = CreateUiObject("Star", root);
  PlaceTopLeft(star, 1120, 260, 130, 130);
  star->AddComponent<StarGraphic>()->SetColor({1, 0.85f, 0.2f, 1});

  Label("MeshLabel", root, "Custom mesh", 16, 1120, 398, 130, 24)->SetAlignment(TextAnchor::UpperCenter);
  // Written by hand to match the three fill amounts above, so it has to change with them.
  Label("FillLabel", root, "70% / 40% / 65% clock", 16, 880, 410, 220, 24);
}

// A camera and a sign in the world, below the list where the screen is clear.
void BuildWorld() {
  // The camera keeps its default place and direction, and the sign's position is chosen to suit
  // that: 8 units ahead and below the middle of the view.
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  auto* camera = cam->AddComponent<Camera>();
  camera->backgroundColor = {0.05f, 0.06f, 0.09f, 1};
  GameObject* sign = GameObject::Create("Sign");
  sign->transform().SetPosition({0.3f, -2.9f, 8});
  sign->transform().SetEulerAngles({0, 25, 0});
  auto* text = sign->AddComponent<WorldText>();
  text->SetText("<b>MILE</b> <color=#FFBF50>12</color>");
  text->SetSize(0.9f);
  text->SetColor({0.9f, 0.95f, 1, 1});
}

}  // namespace

// The three columns span x = 20 to 420, 440 to 840 and 860 to 1260, which leaves even margins of
// 20 on the 1280-wide canvas.
void BuildUiDemo() {
  BuildWorld();
  GameObject* canvas = CreateCanvas("DemoCanvas", 0, {1280, 720}, 0.5f);
  BuildControls(&canvas->transform());
  BuildList(&canvas->transform());
  BuildPictures(&canvas->transform());
}

void RegisterUiDemo() { engine::SceneManager::Register(kUiDemoScene, BuildUiDemo); }

}  // namespace content
