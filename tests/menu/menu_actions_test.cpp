// The "MenuActions" map through the input system: the wrapper's lookups, one report per press of
// a stick direction or its pad button, the stick's vertical value back to rest, and silence
// without a gamepad.
#include <gtest/gtest.h>

#include "engine/input/input_system.h"
#include "menu/MenuInputActions.h"
#include "support/headless.h"

namespace {
using engine::GamepadAxis;
using engine::GamepadButton;
using engine::InputEvent;
using engine::InputSystem;

// Order matters here: the wrapper's list must match kActionNames index by index, with Confirm
// first and Scrolling last. The map also starts disabled, so callers have to call Enable before
// actions can fire.
TEST(MenuInputActions, FindsTheMapItsFourteenActionsAndTheGamepadScheme) {
  testing_support::HeadlessWorld h;
  MenuInputActions actions;
  ASSERT_TRUE(actions.valid());
  MenuInputActions::MenuActionsActions map = actions.MenuActions();
  ASSERT_NE(map.Get(), nullptr);
  EXPECT_EQ(map.Get()->name(), "MenuActions");
  const std::vector<engine::InputAction*> all = actions.actions();
  // Stops the test on a wrong size, since the loop and the checks on entries 0 and 13 index into
  // the list.
  ASSERT_EQ(all.size(), 14u);
  for (int i = 0; i < MenuInputActions::kActionCount; ++i) {
    EXPECT_EQ(all[i]->name(), MenuInputActions::kActionNames[i]);
    for (int b = 0; b < all[i]->bindingCount(); ++b) EXPECT_EQ(all[i]->binding(b).groups, "Gamepad");
  }
  EXPECT_EQ(map.Confirm(), all[0]);
  EXPECT_EQ(map.Scrolling(), all[13]);
  EXPECT_EQ(map.Scrolling()->type(), engine::InputActionType::PassThrough);
  const engine::InputControlScheme* scheme = actions.GamepadScheme();
  ASSERT_NE(scheme, nullptr);
  EXPECT_EQ(scheme->name, "Gamepad");
  ASSERT_EQ(scheme->devices.size(), 1u);
  EXPECT_EQ(scheme->devices[0].devicePath, "<Gamepad>");
  EXPECT_FALSE(scheme->devices[0].isOptional);
  EXPECT_FALSE(map.enabled());
  actions.Enable();
  EXPECT_TRUE(map.enabled());
}

// Counts what three of the actions report while events are fed by hand. The world is declared
// before the actions, so it is built first and destroyed after them.
class MenuActionsInput : public ::testing::Test {
 protected:
  void SetUp() override {
    actions.Enable();
    // Each callback refers to the fixture's own counter, not to the parameter of the outer lambda,
    // so it stays valid after count returns.
    auto count = [](int& n) { return [&n](const engine::CallbackContext&) { ++n; }; };
    actions.MenuActions().LArrow()->performed.Add(count(left));
    actions.MenuActions().Confirm()->performed.Add(count(confirm));
    actions.MenuActions().Scrolling()->performed.Add(
        [this](const engine::CallbackContext& c) { scroll.push_back(c.ReadValue()); });
  }
  // Steps the world after each event, so two values of one axis arrive in separate updates and
  // cannot merge into one.
  void Feed(InputEvent e) {
    InputSystem::Get().Feed(std::move(e));
    h.Step();
  }
  testing_support::HeadlessWorld h;
  MenuInputActions actions;
  int left = 0, confirm = 0;
  std::vector<float> scroll;
};

// No pad is connected first, and the bindings are in the Gamepad group alone, so keyboard keys
// that resemble menu controls must leave the counters untouched.
TEST_F(MenuActionsInput, WithoutAGamepadNothingFires) {
  Feed(InputEvent::KeyDown(engine::Key::Enter));
  Feed(InputEvent::KeyDown(engine::Key::LeftArrow));
  Feed(InputEvent::KeyDown(engine::Key::Escape));
  EXPECT_EQ(left + confirm, 0);
  EXPECT_TRUE(scroll.empty());
}

TEST_F(MenuActionsInput, TheStickAndThePadEachGiveOneArrowPerPressAndNoneOnRelease) {
  Feed(InputEvent::PadConnect(0, "Pad"));
  Feed(InputEvent::PadAxis(0, GamepadAxis::LeftStickX, -1));
  // A small change while the stick is still pushed over must not count as a second press.
  Feed(InputEvent::PadAxis(0, GamepadAxis::LeftStickX, -0.9f));
  EXPECT_EQ(left, 1) << "held: one press";
  Feed(InputEvent::PadAxis(0, GamepadAxis::LeftStickX, 0));
  EXPECT_EQ(left, 1) << "released: none";
  Feed(InputEvent::PadButton(0, GamepadButton::DpadLeft, true));
  Feed(InputEvent::PadButton(0, GamepadButton::DpadLeft, false));
  // The total includes the stick's press: the pad button added one when it went down and nothing
  // when it came up.
  EXPECT_EQ(left, 2);
  Feed(InputEvent::PadButton(0, GamepadButton::South, true));
  Feed(InputEvent::PadButton(0, GamepadButton::South, false));
  EXPECT_EQ(confirm, 1);
}

// Unlike the arrow, which fires once per press, this pass-through action reports 0.6, 0.9 and then
// 0 as three separate calls. The final zero is how a listener learns that the stick was let go.
TEST_F(MenuActionsInput, ScrollingReportsEveryChangeOfTheStickBackToRest) {
  Feed(InputEvent::PadConnect(0, "Pad"));
  Feed(InputEvent::PadAxis(0, GamepadAxis::LeftStickY, 0.6f));
  Feed(InputEvent::PadAxis(0, GamepadAxis::LeftStickY, 0.9f));
  Feed(InputEvent::PadAxis(0, GamepadAxis::LeftStickY, 0));
  ASSERT_EQ(scroll.size(), 3u);
  EXPECT_GT(scroll[0], 0);
  EXPECT_GT(scroll[1], scroll[0]);
  EXPECT_FLOAT_EQ(scroll[2], 0);
}

}  // namespace
