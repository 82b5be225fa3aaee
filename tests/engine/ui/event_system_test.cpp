#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_factory.h"
#include "ui_fixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Records the pointer events that reach its object.
class EventProbe : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerClickHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
 public:
  std::vector<std::string>* log = nullptr;
  void Add(const char* what) {
    if (log) log->push_back(gameObject()->name() + "." + what);
  }
  void OnPointerDown(PointerEventData&) override { Add("down"); }
  void OnPointerUp(PointerEventData&) override { Add("up"); }
  void OnPointerClick(PointerEventData&) override { Add("click"); }
  void OnBeginDrag(PointerEventData&) override { Add("begindrag"); }
  void OnDrag(PointerEventData&) override { Add("drag"); }
  void OnEndDrag(PointerEventData&) override { Add("enddrag"); }
};

class EventSystemTest : public ui_testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = CreateCanvas("Canvas");  // 1280 x 720 at scale 1: canvas space = screen - (640, 360)
  }
  // A 160 x 40 button centred on `at` (screen pixels) that counts its clicks.
  Button* MakeButton(const std::string& name, Vec2 at, Transform* parent = nullptr) {
    Button* b = CreateButton(name, parent ? parent : &canvas->transform(), name);
    RectOf(b->gameObject())->SetAnchoredPosition(at - Vec2(640, 360));
    b->onClick.AddListener([this, name] { clicks.push_back(name); });
    return b;
  }
  GameObject* canvas = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(EventSystemTest, HitTestFindsTheTopMostRaycastGraphic) {
  Image* back = CreateImage("Back", &canvas->transform());
  RectOf(back->gameObject())->SetSizeDelta({400, 400});
  Image* front = CreateImage("Front", &canvas->transform());  // later sibling: drawn over Back
  RectOf(front->gameObject())->SetSizeDelta({100, 100});
  Text* label = CreateText("Label", &front->transform(), "x");
  label->SetRaycastTarget(false);

  EventSystem& es = ui->events();
  EXPECT_EQ(es.RaycastAt({640, 360}), front->gameObject());
  EXPECT_EQ(es.RaycastAt({640 + 150, 360}), back->gameObject());
  EXPECT_EQ(es.RaycastAt({10, 10}), nullptr);
  // The lower and left edges belong to the rect, the upper and right ones to what lies beyond.
  EXPECT_EQ(es.RaycastAt({640 - 50, 360 - 50}), front->gameObject());
  EXPECT_EQ(es.RaycastAt({640 + 50, 360 + 50}), back->gameObject());

  front->SetRaycastTarget(false);
  EXPECT_EQ(es.RaycastAt({640, 360}), back->gameObject());
  front->SetRaycastTarget(true);
  front->SetAlpha(0);  // invisible blockers still block
  EXPECT_EQ(es.RaycastAt({640, 360}), front->gameObject());
  front->gameObject()->SetActive(false);
  EXPECT_EQ(es.RaycastAt({640, 360}), back->gameObject());

  // A canvas with a higher sorting order is on top even when made earlier.
  GameObject* overlay = CreateCanvas("Overlay", 5);
  Image* cover = CreateImage("Cover", &overlay->transform());
  GameObject* later = CreateCanvas("Later", 1);
  CreateImage("LaterImage", &later->transform());
  EXPECT_EQ(es.RaycastAt({640, 360}), cover->gameObject());
  // A group that does not block raycasts lets the pointer through to what is below.
  overlay->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_EQ(es.RaycastAt({640, 360})->name(), "LaterImage");
}

TEST_F(EventSystemTest, MasksClipHitsOfTheirSubtree) {
  ScrollView* scroll = CreateScrollView("List", &canvas->transform());  // 200 x 200 at the centre
  Image* row = CreateImage("Row", &scroll->content()->transform());
  RectOf(row->gameObject())->SetSizeDelta({0, 600});
  Step();
  EXPECT_EQ(ui->events().RaycastAt({640, 360}), row->gameObject());
  // Below the viewport the row is still there but clipped away.
  EXPECT_EQ(ui->events().RaycastAt({640, 360 - 150}), nullptr);
}

TEST_F(EventSystemTest, TapClicksAButtonOnceAndOnlyWhenItCanBeWorked) {
  Button* ok = MakeButton("OkBtn", {640, 360});
  Tap({640, 360});
  EXPECT_EQ(clicks, std::vector<std::string>{"OkBtn"});

  // The label over the button is part of it: a tap on the text clicks the button.
  clicks.clear();
  Tap({600, 360});
  EXPECT_EQ(clicks.size(), 1u);

  clicks.clear();
  ok->SetInteractable(false);
  Tap({640, 360});
  EXPECT_TRUE(clicks.empty());
  ok->SetInteractable(true);

  canvas->AddComponent<CanvasGroup>()->interactable = false;
  EXPECT_FALSE(ok->IsInteractable());
  Tap({640, 360});
  EXPECT_TRUE(clicks.empty());
  canvas->GetComponent<CanvasGroup>()->interactable = true;

  ok->gameObject()->SetActive(false);
  Tap({640, 360});
  EXPECT_TRUE(clicks.empty());
  ok->gameObject()->SetActive(true);

  ok->SetEnabled(false);  // the component switched off
  Tap({640, 360});
  EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, ReleaseElsewhereOrCancelDoesNotClick) {
  MakeButton("A", {640, 360});
  MakeButton("B", {640, 200});
  input.Press(0, {640, 360});
  Step();
  input.Move(0, {640, 200});
  Step();
  input.Release(0);
  Step();
  EXPECT_TRUE(clicks.empty());

  input.Press(0, {640, 360});
  Step();
  input.Cancel(0);
  Step();
  EXPECT_TRUE(clicks.empty());

  // Two fingers on two buttons: each gets its own click.
  input.Press(0, {640, 360});
  input.Press(1, {640, 200});
  Step();
  input.Release(1);
  input.Release(0);
  Step();
  EXPECT_EQ(clicks, (std::vector<std::string>{"A", "B"}));
}

TEST_F(EventSystemTest, EventOrderForTapAndDrag) {
  std::vector<std::string> log;
  Image* pad = CreateImage("Pad", &canvas->transform());
  RectOf(pad->gameObject())->SetSizeDelta({300, 300});
  pad->gameObject()->AddComponent<EventProbe>()->log = &log;

  Tap({640, 360});
  EXPECT_EQ(log, (std::vector<std::string>{"Pad.down", "Pad.up", "Pad.click"}));
  log.clear();

  // Five pixels is under the drag threshold: still a tap.
  Swipe({640, 360}, {645, 360}, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"Pad.down", "Pad.up", "Pad.click"}));
  log.clear();

  // The same object takes the drag: it is still clicked when released over itself.
  Swipe({600, 360}, {680, 360}, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"Pad.down", "Pad.begindrag", "Pad.drag", "Pad.drag", "Pad.up",
                                           "Pad.click", "Pad.enddrag"}));
}

TEST_F(EventSystemTest, DraggingAListDoesNotClickTheButtonUnderTheFinger) {
  ScrollView* scroll = CreateScrollView("List", &canvas->transform());
  Button* row = MakeButton("Row", {640, 360}, &scroll->content()->transform());
  RectOf(row->gameObject())->SetSizeDelta({0, 600});
  Step();
  const float before = scroll->content()->anchoredPosition().y;
  Swipe({640, 360}, {640, 420}, 6);
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(row->isPressed());
  // The list follows the finger once the drag has started (10 pixels in), then coasts a little.
  const float moved = scroll->content()->anchoredPosition().y - before;
  EXPECT_GE(moved, 50);
  Step(300);  // the velocity keeps 0.135 of itself per second, and stops below 1 pixel a second
  EXPECT_EQ(scroll->velocity(), Vec2(0));
  EXPECT_GT(scroll->content()->anchoredPosition().y - before, moved);
}

TEST_F(EventSystemTest, PressSelectsEmptySpaceClearsAndNavigationMoves) {
  Button* a = MakeButton("A", {640, 360});
  Button* b = MakeButton("B", {640, 200});
  EventSystem& es = ui->events();
  input.Press(0, {640, 360});
  Step();
  EXPECT_EQ(es.selected(), a->gameObject());
  EXPECT_TRUE(a->isPressed());
  EXPECT_EQ(a->currentState(), Selectable::State::Pressed);
  input.Release(0);
  Step();
  EXPECT_EQ(a->currentState(), Selectable::State::Selected);

  a->navigation.down = b;
  b->navigation.up = a;
  EXPECT_TRUE(es.Navigate(MoveDirection::Down));
  EXPECT_EQ(es.selected(), b->gameObject());
  EXPECT_FALSE(a->isSelected());
  EXPECT_FALSE(es.Navigate(MoveDirection::Down));  // no neighbour there
  a->SetInteractable(false);
  EXPECT_FALSE(es.Navigate(MoveDirection::Up));    // a greyed-out neighbour is skipped
  EXPECT_EQ(es.selected(), b->gameObject());

  Tap({100, 100});
  EXPECT_EQ(es.selected(), nullptr);
  b->Select();
  EXPECT_EQ(es.selected(), b->gameObject());
  es.ClearSelection();
  EXPECT_EQ(es.selected(), nullptr);
  EXPECT_FALSE(b->isSelected());
}

TEST_F(EventSystemTest, ToggleFlipsOnTapAndNotWhenGreyedOut) {
  Toggle* t = CreateToggle("ZenToggle", &canvas->transform(), "Zen");
  std::vector<bool> seen;
  t->onValueChanged.AddListener([&](bool v) { seen.push_back(v); });
  Tap({640, 360});
  EXPECT_TRUE(t->isOn());
  EXPECT_TRUE(t->graphic()->enabled());
  Tap({640, 360});
  EXPECT_FALSE(t->isOn());
  EXPECT_FALSE(t->graphic()->enabled());
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  t->SetInteractable(false);
  Tap({640, 360});
  EXPECT_FALSE(t->isOn());
}

TEST_F(EventSystemTest, SliderFollowsPressAndDrag) {
  Slider* s = CreateSlider("Volume", &canvas->transform());  // 200 wide; handle area 10..190
  s->SetRange(0, 10);
  std::vector<float> seen;
  s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  // The handle moves over x = 550 .. 730 on screen.
  input.Press(0, {640, 360});
  Step();
  EXPECT_NEAR(s->value(), 5, 1e-3f);
  input.Move(0, {730 + 50, 360});
  Step();
  EXPECT_NEAR(s->value(), 10, 1e-3f);
  input.Move(0, {550 + 18, 360});
  Step();
  EXPECT_NEAR(s->value(), 1, 1e-3f);
  input.Release(0);
  Step();
  EXPECT_EQ(seen.size(), 3u);
  // The fill reaches the value.
  EXPECT_NEAR(s->fillRect()->anchorMax().x, 0.1f, 1e-5f);
  s->SetWholeNumbers(true);
  s->SetValue(3.6f);
  EXPECT_EQ(s->value(), 4);
}

TEST_F(EventSystemTest, TappedInputFieldTakesTypingUntilEnter) {
  InputField* field = CreateInputField("NameInput", &canvas->transform(), "Nickname");
  field->SetCharacterLimit(5);
  std::string ended;
  field->onEndEdit.AddListener([&](const std::string& s) { ended = s; });
  input.Type("ignored");  // nothing focused yet
  Step();
  EXPECT_EQ(field->text(), "");
  Tap({640, 360});
  EXPECT_TRUE(field->isFocused());
  EXPECT_EQ(ui->events().selected(), field->gameObject());
  input.Type("Kalle_1234");
  Step();
  EXPECT_EQ(field->text(), "Kalle");
  EXPECT_EQ(field->textComponent()->text(), "Kalle");
  EXPECT_FALSE(field->placeholder()->enabled());
  input.Backspace(2);
  input.Type("!");
  Step();
  EXPECT_EQ(field->text(), "Kal!");
  input.Submit();
  Step();
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, "Kal!");
  input.Type("zzz");
  Step();
  EXPECT_EQ(field->text(), "Kal!");
  // Focus again, then tap elsewhere: editing ends.
  Tap({640, 360});
  EXPECT_TRUE(field->isFocused());
  Tap({50, 50});
  EXPECT_FALSE(field->isFocused());
}

}  // namespace
