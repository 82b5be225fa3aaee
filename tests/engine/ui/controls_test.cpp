/*
 * Exercises the UI controls through their public calls: buttons pressed by name, toggles, text
 * fields, scroll views and copies made from a template. Two fixtures build a fresh canvas on top
 * of the shared UI fixture, and the scroll one also fills a list with rows of known height so that
 * expected offsets can be worked out by hand. Typed input and velocity take effect as frames run,
 * so the tests call Step between such an action and its check. Listeners write into vectors and
 * counters, which lets a test check how often a control notified and in what order, as well as its
 * final state.
 */
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/press_button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_factory.h"
#include "ui_fixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class ControlsTest : public ui_testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = CreateCanvas("Canvas");
  }
  // Uses the name as both object name and label. The listener holds its own copy of the name,
  // since the argument is gone by the time of a click, and appends it to pressed, so that vector
  // records the order of clicks.
  Button* MakeButton(const std::string& name) {
    Button* b = CreateButton(name, &canvas->transform(), name);
    b->onClick.AddListener([this, name] { pressed.push_back(name); });
    return b;
  }
  GameObject* canvas = nullptr;
  std::vector<std::string> pressed;
};

TEST_F(ControlsTest, PressByNameRunsTheClickListenersOfTheFirstActiveMatch) {
  Button* yes = MakeButton("ControllerYes");
  EXPECT_EQ(PressButton("ControllerYes"), PressResult::Pressed);
  EXPECT_EQ(pressed, std::vector<std::string>{"ControllerYes"});

  pressed.clear();
  EXPECT_EQ(PressButton("controlleryes"), PressResult::NotFound);  // exact names only
  EXPECT_EQ(PressButton("Controller"), PressResult::NotFound);
  EXPECT_TRUE(pressed.empty());

  // Greyed out: a plain press still runs it, the careful press leaves it and says so.
  yes->SetInteractable(false);
  EXPECT_EQ(PressButton("ControllerYes", true), PressResult::NotInteractable);
  EXPECT_TRUE(pressed.empty());
  EXPECT_EQ(PressButton("ControllerYes"), PressResult::Pressed);
  EXPECT_EQ(pressed.size(), 1u);
  yes->SetInteractable(true);

  // A group above that stops interaction greys it out too.
  pressed.clear();
  // The group is changed through a plain field, so the button has to look up its ancestors' state
  // when pressed; no setter runs that could tell it.
  auto* group = canvas->AddComponent<CanvasGroup>();
  group->interactable = false;
  EXPECT_EQ(PressButton("ControllerYes", true), PressResult::NotInteractable);
  group->interactable = true;

  // Hidden: the object itself or a parent switched off.
  yes->gameObject()->SetActive(false);
  EXPECT_EQ(PressButton("ControllerYes"), PressResult::NotFound);
  EXPECT_FALSE(IsPresent("ControllerYes"));
  yes->gameObject()->SetActive(true);
  canvas->SetActive(false);
  EXPECT_EQ(PressButton("ControllerYes"), PressResult::NotFound);
  canvas->SetActive(true);
  EXPECT_TRUE(pressed.empty());

  // Two objects with one name: the first made is pressed.
  Button* second = CreateButton("ControllerYes", &canvas->transform(), "");
  bool secondPressed = false;
  second->onClick.AddListener([&] { secondPressed = true; });
  EXPECT_EQ(PressButton("ControllerYes"), PressResult::Pressed);
  // pressed was cleared before the group check and each press since then was refused, so this
  // single entry comes from the first button.
  EXPECT_EQ(pressed.size(), 1u);
  EXPECT_FALSE(secondPressed);

  // An object of that name without a button.
  CreateImage("Plain", &canvas->transform());
  // The object exists and is active, so the result differs from NotFound: callers can tell a wrong
  // name from an object that cannot be pressed.
  EXPECT_EQ(PressButton("Plain"), PressResult::NoButton);
  EXPECT_EQ(FindButton("Plain"), nullptr);
  EXPECT_EQ(FindButton("ControllerYes"), yes);
}

TEST_F(ControlsTest, PressByNameReachesEveryLoadedSceneAndSurvivingObjects) {
  Button* kept = MakeButton("BackBtn");
  // Only the canvas is marked; the button survives the load as its child.
  GameObject::DontDestroyOnLoad(canvas);
  SceneManager::Register("other", [this] {
    GameObject* c = CreateCanvas("SceneCanvas");
    Button* b = CreateButton("RestartBtn", &c->transform(), "Restart");
    b->onClick.AddListener([this] { pressed.push_back("RestartBtn"); });
  });
  SceneManager::LoadScene("other");
  // A frame passes before the lookup, so the test does not depend on the scene being built as soon
  // as LoadScene returns.
  Step();
  EXPECT_EQ(PressButton("RestartBtn"), PressResult::Pressed);
  EXPECT_EQ(PressButton("BackBtn"), PressResult::Pressed);
  EXPECT_EQ(pressed, (std::vector<std::string>{"RestartBtn", "BackBtn"}));
  EXPECT_TRUE(kept->isActiveAndEnabled());
}

TEST_F(ControlsTest, ClickListenersCanBeRemovedAndMayRemoveThemselves) {
  Button* b = MakeButton("PlayButton");
  int extra = 0;
  int id = b->onClick.AddListener([&] { ++extra; });
  int once = 0;
  // Declared before the listener because the id is known only once AddListener returns. The lambda
  // holds a reference, so it reads the final value when the click comes.
  int onceId = 0;
  onceId = b->onClick.AddListener([&] {
    ++once;
    b->onClick.RemoveListener(onceId);
  });
  b->Press();
  b->Press();
  EXPECT_EQ(once, 1);
  EXPECT_EQ(extra, 2);
  EXPECT_TRUE(b->onClick.RemoveListener(id));
  EXPECT_FALSE(b->onClick.RemoveListener(id));
  b->Press();
  EXPECT_EQ(extra, 2);
  EXPECT_EQ(pressed.size(), 3u);
  // A listener keeps its own state from one click to the next.
  int last = 0;
  // The count n lives inside the stored closure. If each click ran a fresh copy of the listener, n
  // would start from 0 again and last would stay at 1.
  b->onClick.AddListener([&last, n = 0]() mutable { last = ++n; });
  b->Press();
  b->Press();
  EXPECT_EQ(last, 2);
}

TEST_F(ControlsTest, ToggleSetWithoutNotifyingAndListenersAddedAndRemoved) {
  Toggle* t = CreateToggle("ProCamBtn", &canvas->transform(), "Pro");
  std::vector<bool> seen;
  int id = t->onValueChanged.AddListener([&](bool v) { seen.push_back(v); });

  t->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(t->isOn());
  EXPECT_TRUE(t->graphic()->enabled());  // the mark shows the quiet change
  EXPECT_TRUE(seen.empty());

  t->SetIsOn(true);  // no change, no call
  EXPECT_TRUE(seen.empty());
  t->SetIsOn(false);
  EXPECT_EQ(seen, std::vector<bool>{false});

  // A screen's pattern: stop listening, set, listen again.
  t->onValueChanged.RemoveListener(id);
  t->SetIsOn(true);
  EXPECT_EQ(seen.size(), 1u);
  t->onValueChanged.AddListener([&](bool v) { seen.push_back(v); });
  // The toggle went on while nothing was listening, so this flip turns it off. The new listener
  // adds a second false, and the unheard true never shows up in seen.
  t->SetIsOn(!t->isOn());  // flip, as the gamepad does
  EXPECT_EQ(seen, (std::vector<bool>{false, false}));
}

TEST_F(ControlsTest, InputFieldFiltersTypedAndSetText) {
  struct Case {
    InputField::CharacterValidation validation;
    // Counted in characters kept, not bytes or characters offered; 0 means no limit. With limit 3
    // the accented case keeps five bytes, two for each accented letter and one for the t.
    int limit;
    // Works together with the validation. In the last case 9 and the minus are outside the set and
    // dropped without using up the limit of 4, so 3210 fills the field and the remaining 123 is
    // refused.
    const char* allowed;
    const char* input;
    const char* result;
  } cases[] = {
      {InputField::CharacterValidation::None, 0, "", "Hello, World!", "Hello, World!"},
      {InputField::CharacterValidation::None, 5, "", "Hello, World!", "Hello"},
      {InputField::CharacterValidation::None, 3, "", "\xC3\xA9t\xC3\xA9s", "\xC3\xA9t\xC3\xA9"},  // code points
      {InputField::CharacterValidation::None, 0, "", "line\nbreak\ttab", "linebreaktab"},
      {InputField::CharacterValidation::Integer, 0, "", "-12-3a4", "-1234"},
      {InputField::CharacterValidation::Integer, 0, "", "1-2", "12"},
      {InputField::CharacterValidation::Decimal, 0, "", "-1.5.2x", "-1.52"},
      {InputField::CharacterValidation::Alphanumeric, 0, "", "Ka lle_99!", "Kalle99"},
      {InputField::CharacterValidation::None, 0, "abc", "aXbYcZa", "abca"},
      {InputField::CharacterValidation::Integer, 4, "0123", "9-3210123", "3210"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    InputField* f = CreateInputField("Field", &canvas->transform(), "");
    f->SetValidation(c.validation);
    f->SetCharacterLimit(c.limit);
    f->SetAllowedCharacters(c.allowed);
    // The rules are set before the text, so this checks the filter on assignment rather than a
    // later trim.
    f->SetText(c.input);
    EXPECT_EQ(f->text(), c.result);
    // Typing the same characters one frame at a time gives the same text.
    InputField* typed = CreateInputField("Typed", &canvas->transform(), "");
    typed->SetValidation(c.validation);
    typed->SetCharacterLimit(c.limit);
    typed->SetAllowedCharacters(c.allowed);
    typed->ActivateInputField();
    ASSERT_TRUE(typed->isFocused());
    std::string in = c.input;
    // Splits the input into whole UTF-8 characters. Continuation bytes have the form 10xxxxxx, so
    // n grows while the next byte matches: C3 A9 gives n = 2 and is typed in one go, while a plain
    // letter gives n = 1.
    for (size_t i = 0; i < in.size();) {
      size_t n = 1;
      while (i + n < in.size() && (static_cast<unsigned char>(in[i + n]) & 0xC0) == 0x80) ++n;
      input.Type(in.substr(i, n));
      Step();
      i += n;
    }
    EXPECT_EQ(typed->text(), c.result);
    // Focus is released and both fields are switched off, since they stay under the canvas while
    // the next case makes two more with the same names.
    typed->DeactivateInputField();
    f->gameObject()->SetActive(false);
    typed->gameObject()->SetActive(false);
  }
}

TEST_F(ControlsTest, InputFieldBackspaceLimitChangeAndNotifications) {
  InputField* f = CreateInputField("Nick", &canvas->transform(), "Name");
  std::vector<std::string> changes;
  f->onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
  f->SetTextWithoutNotify("Zo\xC3\xAB");
  EXPECT_TRUE(changes.empty());
  f->ActivateInputField();
  input.Backspace();  // removes the whole two-byte letter
  Step();
  EXPECT_EQ(f->text(), "Zo");
  // Five presses meet only two letters, so the surplus must do nothing. They arrive in one frame
  // and give one notification, for the empty text, with none for the "Z" in between.
  input.Backspace(5);
  Step();
  EXPECT_EQ(f->text(), "");
  EXPECT_TRUE(f->placeholder()->enabled());
  EXPECT_EQ(changes, (std::vector<std::string>{"Zo", ""}));
  f->SetText("Longname");
  f->SetCharacterLimit(4);  // a new limit cuts what is there
  EXPECT_EQ(f->text(), "Long");
  // A greyed-out field cannot be focused.
  f->DeactivateInputField();
  f->SetInteractable(false);
  f->ActivateInputField();
  EXPECT_FALSE(f->isFocused());
}

class ScrollViewTest : public ui_testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = CreateCanvas("Canvas");
    scroll = CreateScrollView("List", &canvas->transform());  // view 200 x 200
    // Ten rows of 100 make 1000 of content in a view of 200, which leaves 800 to scroll. The
    // offsets expected in the tests below follow from that range.
    for (int i = 0; i < 10; ++i) {
      GameObject* row = CreateUiObject("Row" + std::to_string(i), &scroll->content()->transform());
      RectOf(row)->SetSizeDelta({0, 100});
    }
    Step();  // content fits its rows: 1000 high
  }
  GameObject* canvas = nullptr;
  ScrollView* scroll = nullptr;
};

TEST_F(ScrollViewTest, NormalisedPositionRunsFromTopOneToBottomZero) {
  EXPECT_NEAR(scroll->content()->rect().height, 1000, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);  // starts at the top
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(scroll->content()->anchoredPosition().y, 800, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
  scroll->SetNormalizedPosition({0, 0.25f});
  // The offset is (1 - position) * range: (1 - 0.25) * 800 = 600.
  EXPECT_NEAR(scroll->content()->anchoredPosition().y, 600, 1e-3f);
  // Content shorter than the view cannot scroll.
  for (int i = 2; i < 10; ++i) scroll->content()->transform().GetChild(i)->gameObject()->SetActive(false);
  // Two rows remain, 200 high in a view of 200, so the range is 0. The frames give the layout and
  // the old offset of 600 time to settle.
  Step(30);
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(scroll->content()->anchoredPosition().y, 0, 0.5f);
}

TEST_F(ScrollViewTest, RowsAddedThisFrameCountWhenThePositionIsSet) {
  for (int i = 10; i < 20; ++i) {
    GameObject* row = CreateUiObject("Row" + std::to_string(i), &scroll->content()->transform());
    RectOf(row)->SetSizeDelta({0, 100});
  }
  scroll->SetVerticalNormalizedPosition(0);  // no layout pass since the rows came
  // Twenty rows make 2000, less the view's 200. Using the height from the last layout pass would
  // give 800 instead.
  EXPECT_NEAR(scroll->content()->anchoredPosition().y, 1800, 1e-3f);
}

TEST_F(ScrollViewTest, VelocityScrollsWithInertiaAndStopsAtTheEnds) {
  std::vector<Vec2> changes;
  scroll->onValueChanged.AddListener([&](Vec2 p) { changes.push_back(p); });
  scroll->movementType = ScrollView::MovementType::Clamped;
  // A stick held down: the velocity is set every frame (content moves up, the list scrolls down).
  for (int i = 0; i < 30; ++i) {
    scroll->SetVelocity({0, 500});
    Step();
  }
  const float after = scroll->content()->anchoredPosition().y;
  // Each frame damps the velocity first and then moves by it for 1/60 s: 500 * 0.967 / 60 is about
  // 8.06, or roughly 242 after 30 frames. Setting the velocity anew each frame keeps the damping
  // from building up.
  EXPECT_NEAR(after, 30 * 500 * std::pow(0.135f, 1 / 60.0f) / 60, 1.0f);
  EXPECT_FALSE(changes.empty());
  EXPECT_LT(changes.back().y, 1);
  // Let go: it coasts and slows.
  Step(30);
  const float coasted = scroll->content()->anchoredPosition().y;
  EXPECT_GT(coasted, after);
  // Half a second of damping at 0.135 per second leaves about 178 of the 500.
  EXPECT_LT(scroll->velocity().y, 500 * 0.5f);
  // A hard stop at the bottom.
  scroll->SetVelocity({0, 100000});
  // One frame at this speed covers about 1600, twice the whole range, so the offset must be cut to
  // exactly 800 and the velocity cleared with it.
  Step(10);
  EXPECT_NEAR(scroll->content()->anchoredPosition().y, 800, 1e-3f);
  EXPECT_EQ(scroll->velocity().y, 0);
  // Horizontal scrolling is off: x never moves.
  scroll->SetVelocity({400, 0});
  Step(10);
  EXPECT_EQ(scroll->content()->anchoredPosition().x, 0);
}

TEST_F(ScrollViewTest, ElasticOverscrollSpringsBackAndRunsWhilePaused) {
  world().clock().timeScale = 0;  // a paused game: the list moves on the real clock
  scroll->SetVelocity({0, -2000});  // past the top
  Step(5);
  EXPECT_LT(scroll->content()->anchoredPosition().y, 0);
  Step(120);
  EXPECT_NEAR(scroll->content()->anchoredPosition().y, 0, 0.5f);
  // Compared exactly: the spring has to come to rest, not just slow down towards zero.
  EXPECT_EQ(scroll->velocity(), Vec2(0));
}

TEST_F(ControlsTest, CopiedTemplatesKeepTheirWiringInsideTheCopy) {
  Toggle* t = CreateToggle("Original", &canvas->transform(), "x");
  GameObject* copy = world().Instantiate(t->gameObject(), &canvas->transform());
  auto* ct = copy->GetComponent<Toggle>();
  ASSERT_NE(ct, nullptr);
  // The copy must point at its own mark. A reference carried over unchanged would make the copy's
  // toggle switch the original's mark, which the last two checks would also catch.
  EXPECT_NE(ct->graphic(), t->graphic());
  EXPECT_TRUE(ct->graphic()->gameObject()->transform().IsChildOf(&copy->transform()));
  ct->SetIsOn(true);
  EXPECT_TRUE(ct->graphic()->enabled());
  EXPECT_FALSE(t->graphic()->enabled());
}

}  // namespace
