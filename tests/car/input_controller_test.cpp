// The run's gamepad screen operations: which named button each face button, start or Escape
// presses in each run state; the pause toggle; and the driving action asset's contents.
#include <nlohmann/json.hpp>
#include <set>

#include "car/DrivingActionsAsset.h"
#include "car/InputController.h"
#include "car_test_support.h"

namespace cartest {
namespace {

// Each value selects one InputController method in Run, and the table below is grouped by it:
// Options stands for start or Escape, Confirm for south, Back for east, Reset for west and View
// for north.
enum class Op { Options, Confirm, Back, Reset, View };

// One row of the table: a screen, a run state and the one button name that the operation must
// press. Rows are filled by position, so a member added in the middle shifts every value after it.
struct ButtonCase {
  const char* what;
  Op op;
  // Copied to the car's gamePaused and gameEnded before the operation runs. Both false means
  // driving; both true is tried once, for Reset, which then presses nothing.
  bool paused, ended;
  std::vector<std::string> buttons;     // on screen
  // A name listed here need not be repeated in buttons, because Screen creates an object for both
  // lists: {"BackBtn"} with {"ControllerYes"} puts two buttons on screen, one of them blocked.
  std::vector<std::string> disabled;    // on screen but not interactable
  std::string pressed;                  // "" when nothing is pressed
};

// Puts a controller into a run that is already past its start delay, so a test begins in the
// driving state unless it sets the car's flags itself.
class InputControllerTest : public CarTest {
 protected:
  void SetUp() override {
    CarTest::SetUp();
    StartRun();
    SkipStartDelay();
    controller = world().CreateObject("Display")->AddComponent<InputController>();
  }
  // Calls the operation directly, with no input polling or frame step in between, so a row tests
  // only the choice of button.
  void Run(Op op) {
    switch (op) {
      case Op::Options: controller->Options(); break;
      case Op::Confirm: controller->GameConfirm(); break;
      case Op::Back: controller->GameBack(); break;
      case Op::Reset: controller->GameReset(); break;
      case Op::View: controller->GameView(); break;
    }
  }
  // Replaces the screen the links report. Clearing all three containers keeps a button, a block or
  // a press of the previous row out of the next one; objects made for earlier rows are only
  // dropped from the map, not destroyed.
  void Screen(const ButtonCase& c) {
    links.buttons.clear();
    links.interactable.clear();
    links.pressed.clear();
    for (const std::string& name : c.buttons) links.buttons[name] = world().CreateObject(name);
    for (const std::string& name : c.disabled) {
      links.buttons[name] = world().CreateObject(name);
      // Only blocked buttons get an entry. An enabled one has none, so a missing entry has to
      // count as interactable, as the "paused: controller yes" row shows.
      links.interactable[name] = false;
    }
  }
  InputController* controller = nullptr;
};

// All rows share one world, car and controller. Where a row lists buttons but expects "",
// something blocks the press: with the run ended, CloseButton on screen keeps Confirm from
// pressing RestartBtn, and a disabled ControllerYes stops it from falling back to YesBtn.
TEST_F(InputControllerTest, NamedButtonTables) {
  const ButtonCase cases[] = {
      // Start / Escape.
      {"paused: back button first", Op::Options, true, false, {"BackBtn", "MenuBtn"}, {}, "BackBtn"},
      {"ended: no before close before back", Op::Options, false, true, {"BackBtn", "CloseButton", "NoBtn"}, {}, "NoBtn"},
      {"ended: close before back", Op::Options, false, true, {"BackBtn", "CloseButton"}, {}, "CloseButton"},
      {"ended: nothing on screen", Op::Options, false, true, {}, {}, ""},
      // South.
      {"paused: controller yes", Op::Confirm, true, false, {"ControllerYes", "BackBtn"}, {}, "ControllerYes"},
      {"paused: back", Op::Confirm, true, false, {"BackBtn"}, {}, "BackBtn"},
      {"paused: yes blocked", Op::Confirm, true, false, {"BackBtn"}, {"ControllerYes"}, ""},
      {"ended: yes", Op::Confirm, false, true, {"YesBtn", "RestartBtn"}, {}, "YesBtn"},
      {"ended: yes blocked", Op::Confirm, false, true, {"YesBtn", "RestartBtn"}, {"ControllerYes"}, ""},
      {"ended: dialog open", Op::Confirm, false, true, {"CloseButton", "RestartBtn"}, {}, ""},
      {"ended: update open", Op::Confirm, false, true, {"UpdateButton", "RestartBtn"}, {}, ""},
      {"ended: restart", Op::Confirm, false, true, {"RestartBtn"}, {}, "RestartBtn"},
      {"driving: nothing", Op::Confirm, false, false, {"RestartBtn", "YesBtn"}, {}, ""},
      // East.
      {"paused: controller no", Op::Back, true, false, {"ControllerNo", "RestartBtn"}, {}, "ControllerNo"},
      {"paused: restart before back", Op::Back, true, false, {"BackBtn", "RestartBtn"}, {}, "RestartBtn"},
      {"paused: no blocked", Op::Back, true, false, {"RestartBtn"}, {"ControllerNo"}, ""},
      {"ended: order", Op::Back, false, true, {"DoubleButton", "CloseButton", "UpdateButton"}, {}, "UpdateButton"},
      {"ended: no first", Op::Back, false, true, {"DoubleButton", "NoBtn"}, {}, "NoBtn"},
      {"ended: double last", Op::Back, false, true, {"DoubleButton"}, {}, "DoubleButton"},
      {"driving: nothing", Op::Back, false, false, {"NoBtn"}, {}, ""},
      // West.
      {"paused: menu", Op::Reset, true, false, {"MenuBtn", "BackBtn"}, {}, "MenuBtn"},
      {"ended: back", Op::Reset, false, true, {"BackBtn"}, {}, "BackBtn"},
      {"ended: dialog open", Op::Reset, false, true, {"BackBtn", "CloseButton"}, {}, ""},
      {"ended: update open", Op::Reset, false, true, {"BackBtn", "UpdateButton"}, {}, ""},
      {"both: nothing", Op::Reset, true, true, {"MenuBtn", "BackBtn"}, {}, ""},
      // North.
      {"paused: photo", Op::View, true, false, {"PhotoMode"}, {}, "PhotoMode"},
      {"ended: photo", Op::View, false, true, {"PhotoMode"}, {}, "PhotoMode"},
      {"ended: dialog open", Op::View, false, true, {"PhotoMode", "UpdateButton"}, {}, ""},
      {"driving: nothing", Op::View, false, false, {"PhotoMode"}, {}, ""},
  };
  for (const ButtonCase& c : cases) {
    Screen(c);
    // The flags are written directly rather than through the pause toggle, so no menu call or time
    // scale change comes with them. Both are set for every row, which makes the rows independent
    // of their order.
    car->gamePaused = c.paused;
    car->gameEnded = c.ended;
    Run(c.op);
    // Calling front() on an empty container is undefined, so no press is turned into "", the value
    // the table uses for it.
    const std::string pressed = links.pressed.empty() ? "" : links.pressed.front();
    EXPECT_EQ(pressed, c.pressed) << c.what;
    // The comparison above looks at the first press only; this catches an operation that presses
    // the right button and then another one.
    EXPECT_LE(links.pressed.size(), 1u) << c.what;
    // This matters most for "ended: nothing on screen": Options finds no button there and must
    // still not pause, although the same call while driving does.
    EXPECT_EQ(car->gamePaused, c.paused) << c.what;  // none of these toggles the pause
  }
}

// Screen is not called here, so Options finds no named button in either state and falls through to
// the toggle. Pausing also stops the engine's time scale, and resuming puts it back to 1.
TEST_F(InputControllerTest, StartTogglesThePauseWhenNoButtonAnswers) {
  // Drops what the start of the run recorded, so the menu calls checked below come from the
  // toggle.
  links.calls.clear();
  controller->Options();  // driving: pause
  EXPECT_TRUE(car->gamePaused);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(links.Called("ShowPauseMenu 1"));
  controller->Options();  // paused without a back button: resume
  EXPECT_FALSE(car->gamePaused);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(links.Called("ShowPauseMenu 0"));
}

// Goes through the frame update instead of calling Options, so it covers the polling of the key.
TEST_F(InputControllerTest, EscapeIsTheStartButton) {
  links.escape = true;
  Step();
  EXPECT_TRUE(car->gamePaused);
  // Letting go of the key must not count as a second press, which would resume the run.
  links.escape = false;
  Step();
  EXPECT_TRUE(car->gamePaused);
}

TEST_F(InputControllerTest, PolledValues) {
  controller->drift = 0.3f;
  controller->brake = 0;
  controller->leftSteerPressed = true;
  EXPECT_TRUE(controller->GetDrift());
  EXPECT_FALSE(controller->GetBrake());
  EXPECT_TRUE(controller->GetArrowLeftDown());
  EXPECT_FALSE(controller->GetArrowLeftUp());
  EXPECT_TRUE(controller->GetArrowRightUp());
}

// Needs no world or car, only the asset's text. Actions and bindings are compared by index, so
// both arrays must keep the order of the rows: entry 3 of each has to be LeftSteer.
TEST(DrivingActionsAsset, HoldsTheFourteenActionsWithOneBindingEach) {
  // Malformed text makes parse throw, which fails the test before any check runs.
  const auto asset = nlohmann::json::parse(kDrivingActionsAsset);
  EXPECT_EQ(asset["name"], "IngameInputActions");
  // Fatal, because the next line indexes the first map.
  ASSERT_EQ(asset["maps"].size(), 1u);
  const auto& map = asset["maps"][0];
  EXPECT_EQ(map["name"], "Driving");
  struct Row {
    const char* name;
    const char* type;
    const char* expected;
    bool initial;
    const char* path;
    const char* interaction;
    const char* group;
  };
  // Some controls serve two actions: south is Drift and Confirm, east is Brake and Back, and each
  // trigger has an analog action and a press action. The two keyboard rows have no group, so they
  // are outside the Gamepad scheme.
  const Row rows[] = {
      {"LeftStick", "PassThrough", "Axis", false, "<Gamepad>/leftStick/x", "", "Gamepad"},
      {"Brake", "PassThrough", "Analog", false, "<Gamepad>/buttonEast", "", "Gamepad"},
      {"Drift", "PassThrough", "Analog", false, "<Gamepad>/buttonSouth", "", "Gamepad"},
      {"LeftSteer", "PassThrough", "Analog", false, "<Gamepad>/leftTrigger", "", "Gamepad"},
      {"RightSteer", "PassThrough", "Analog", false, "<Gamepad>/rightTrigger", "", "Gamepad"},
      {"Confirm", "Button", "", false, "<Gamepad>/buttonSouth", "Press", "Gamepad"},
      {"Back", "Button", "", false, "<Gamepad>/buttonEast", "Press", "Gamepad"},
      {"Reset", "Button", "", false, "<Gamepad>/buttonWest", "Press", "Gamepad"},
      {"View", "Button", "", false, "<Gamepad>/buttonNorth", "Press", "Gamepad"},
      {"Options", "Button", "", false, "<Gamepad>/start", "Press", "Gamepad"},
      {"KBLeftSteer", "Value", "Button", true, "<Keyboard>/leftArrow", "", ""},
      {"KBRightSteer", "Value", "Button", true, "<Keyboard>/rightArrow", "", ""},
      {"LeftSteerPress", "Button", "Button", false, "<Gamepad>/leftTrigger", "Press(behavior=2)", "Gamepad"},
      {"RightSteerPress", "Button", "Button", false, "<Gamepad>/rightTrigger", "Press(behavior=2)", "Gamepad"},
  };
  // Both sizes are fatal checks because the loop indexes the two arrays up to the number of rows.
  ASSERT_EQ(map["actions"].size(), std::size(rows));
  ASSERT_EQ(map["bindings"].size(), std::size(rows));
  // Starts with the map's own identifier, so an action or binding that repeats it is noticed too.
  std::set<std::string> ids{map["id"].get<std::string>()};
  for (size_t i = 0; i < std::size(rows); ++i) {
    const auto& a = map["actions"][i];
    const auto& b = map["bindings"][i];
    const Row& r = rows[i];
    EXPECT_EQ(a["name"], r.name);
    EXPECT_EQ(a["type"], r.type) << r.name;
    EXPECT_EQ(a["expectedControlType"], r.expected) << r.name;
    EXPECT_EQ(a["initialStateCheck"], r.initial) << r.name;
    EXPECT_EQ(a["processors"], "");
    // Press interactions belong to the binding, so the action's own field has to stay empty.
    EXPECT_EQ(a["interactions"], "");
    EXPECT_EQ(b["action"], r.name);
    EXPECT_EQ(b["path"], r.path) << r.name;
    EXPECT_EQ(b["interactions"], r.interaction) << r.name;
    EXPECT_EQ(b["groups"], r.group) << r.name;
    EXPECT_EQ(b["isComposite"], false);
    EXPECT_EQ(b["isPartOfComposite"], false);
    EXPECT_EQ(b["name"], "");
    ids.insert(a["id"].get<std::string>());
    ids.insert(b["id"].get<std::string>());
  }
  // A set drops duplicates, so one repeated identifier makes the size fall short. With 14 rows it
  // must be 1 + 2 * 14 = 29.
  EXPECT_EQ(ids.size(), 1 + 2 * std::size(rows));  // every identifier is its own
  const auto& scheme = asset["controlSchemes"][0];
  EXPECT_EQ(scheme["name"], "Gamepad");
  // The scheme finds its bindings by this name, so it has to equal the group given in the rows.
  EXPECT_EQ(scheme["bindingGroup"], "Gamepad");
  EXPECT_EQ(scheme["devices"][0]["devicePath"], "<Gamepad>");
  EXPECT_EQ(scheme["devices"][0]["isOptional"], false);
  EXPECT_EQ(scheme["devices"][0]["isOR"], false);
}

}  // namespace
}  // namespace cartest
