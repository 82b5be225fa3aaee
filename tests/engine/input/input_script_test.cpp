/*
 * Checks input scripts from text to effect. Parse turns each line into a timed InputEvent or
 * refuses the script with a source, line and reason; Load does the same for a file. The parser
 * tests look at the resulting events and messages alone. The ScriptTest tests give a parsed script
 * to InputSystem::Play, which fires each event on the frame or game time it names, counted from
 * the moment of Play, and then read the outcome through Input, Screen, action callbacks or pause
 * listeners after each Step.
 */
#include "engine/input/input_script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/input/action.h"
#include "engine/input/sample_assets.h"
#include "engine/render/screen.h"
#include "support/headless.h"

using namespace engine;

namespace {

// A failed parse is reported with its message but does not stop the test: the caller gets an empty
// script instead of a dereferenced empty optional.
InputScript MustParse(std::string_view text) {
  std::string error;
  auto script = InputScript::Parse(text, "test", error);
  EXPECT_TRUE(script) << error;
  return script ? std::move(*script) : InputScript();
}

class ScriptTest : public testing_support::HeadlessTest {
 protected:
  // Touch positions are worked out from this static size, so each test starts from the same one.
  // Tests that resize through a script call Screen::Reset themselves.
  void SetUp() override { InputSystem::SetScreenSize(1280, 720); }
  InputSystem& input() { return InputSystem::Get(); }
  // Frame 0 of the script is the first Step after this call, so an event on frame N shows after N
  // + 1 Steps.
  void Play(std::string_view text) { input().Play(MustParse(text)); }
  // Finger ids are left out; the phases come in the order the touches began.
  std::vector<TouchPhase> Phases() {
    std::vector<TouchPhase> out;
    for (const Touch& t : Input::touches()) out.push_back(t.phase);
    return out;
  }
};

}  // namespace

TEST(InputScriptParse, EveryKindOfLineBecomesItsEvent) {
  InputScript s = MustParse(R"(# a comment line
      0    key down leftArrow     # trailing comment
      12   key up LEFTARROW
      1.5s touch begin 3 100 200.5
      1.6s touch move 3 110 200
      2s   touch end 3
      2s   touch cancel 4 5 6
      30   mouse down 10 20
      31   mouse move 11 20
      32   mouse up
      40   pad 1 connect "Wireless Pad #2"
      41   pad 1 press buttonSouth
      42   pad 1 release dpad/left
      43   pad 1 axis leftStick/x -0.5
      44   pad 1 axis rightTrigger 1
      45   pad 1 disconnect
      46   window resize 800 600
  )");
  const auto& e = s.events();
  ASSERT_EQ(e.size(), 16u);
  using T = InputEvent::Type;
  EXPECT_EQ(e[0].frame, 0);
  EXPECT_EQ(e[0].event.type, T::KeyDown);
  EXPECT_EQ(e[0].event.key, Key::LeftArrow);
  EXPECT_EQ(e[0].line, 2);
  EXPECT_EQ(e[1].event.type, T::KeyUp);
  EXPECT_EQ(e[1].event.key, Key::LeftArrow) << "names ignore case";
  EXPECT_DOUBLE_EQ(e[2].seconds, 1.5);
  // A time with an "s" is kept in seconds, and frame -1 marks that the event does not wait for a
  // frame.
  EXPECT_EQ(e[2].frame, -1);
  EXPECT_EQ(e[2].event.type, T::TouchBegin);
  EXPECT_EQ(e[2].event.id, 3);
  EXPECT_EQ(e[2].event.position, Vec2(100, 200.5f));
  EXPECT_EQ(e[3].event.type, T::TouchMove);
  EXPECT_EQ(e[4].event.type, T::TouchEnd);
  // A touch end may leave out its point. The flag tells that apart from a real point at (0, 0).
  EXPECT_FALSE(e[4].event.hasPosition);
  EXPECT_EQ(e[5].event.type, T::TouchCancel);
  EXPECT_TRUE(e[5].event.hasPosition);
  EXPECT_EQ(e[6].event.type, T::MouseDown);
  EXPECT_EQ(e[7].event.type, T::MouseMove);
  EXPECT_EQ(e[8].event.type, T::MouseUp);
  EXPECT_FALSE(e[8].event.hasPosition);
  EXPECT_EQ(e[9].event.type, T::PadConnect);
  EXPECT_EQ(e[9].event.id, 1);
  EXPECT_EQ(e[9].event.name, "Wireless Pad #2") << "a quoted '#' is no comment";
  EXPECT_EQ(e[10].event.type, T::PadButtonDown);
  EXPECT_EQ(e[10].event.button, GamepadButton::South);
  EXPECT_EQ(e[11].event.type, T::PadButtonUp);
  EXPECT_EQ(e[11].event.button, GamepadButton::DpadLeft);
  EXPECT_EQ(e[12].event.type, T::PadAxis);
  EXPECT_EQ(e[12].event.axis, GamepadAxis::LeftStickX);
  EXPECT_FLOAT_EQ(e[12].event.value, -0.5f);
  EXPECT_EQ(e[13].event.axis, GamepadAxis::RightTrigger);
  EXPECT_EQ(e[14].event.type, T::PadDisconnect);
  EXPECT_EQ(e[15].event.type, T::WindowResize);
  // A resize has no field of its own here: position carries the width and height.
  EXPECT_EQ(e[15].event.position, Vec2(800, 600));
  EXPECT_FALSE(s.ordered()) << "frames and seconds mixed";
  // Two events on the same frame are still in order; only a step backwards, as from 5 to 2 below,
  // breaks it.
  EXPECT_TRUE(MustParse("0 key down a\n5 key up a\n5 key down b\n").ordered());
  EXPECT_FALSE(MustParse("5 key down a\n2 key up a\n").ordered());
}

TEST(InputScriptParse, BadLinesAreRefusedWithTheirLineAndReason) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"soon key down a", "test:1: 'soon' is not a time"},
      {"-3 key down a", "test:1: '-3' is not a time"},
      {"1.5 key down a", "test:1: '1.5' is not a time"},
      {"\n\n4 key press a", "test:3: key wants down or up, not 'press'"},
      {"4 key down lefArrow", "test:1: unknown key 'lefArrow'"},
      {"4 key", "test:1: expected: TIME DEVICE ACTION"},
      {"4 key down", "test:1: expected: TIME key down|up NAME"},
      {"4 key down a b", "test:1: expected: TIME key down|up NAME"},
      {"4 wheel turn 3", "test:1: unknown device 'wheel'"},
      {"4 touch begin 1 100", "test:1: expected: TIME touch begin|move ID X Y"},
      {"4 touch begin x 100 100", "test:1: 'x' is not a touch id"},
      {"4 touch begin 1 100 up", "test:1: '100 up' is not a screen point"},
      {"4 touch end 1 100", "test:1: a touch end wants both X and Y, or neither"},
      {"4 touch lift 1", "test:1: touch wants begin, move, end or cancel, not 'lift'"},
      {"4 mouse click 1 1", "test:1: mouse wants down, move or up"},
      {"4 mouse down 1", "test:1: expected: TIME mouse down|move X Y"},
      {"4 pad 8 connect", "test:1: '8' is not a gamepad slot (0 to 7)"},
      {"4 pad 0 press buttonSouthh", "test:1: unknown gamepad button 'buttonSouthh'"},
      {"4 pad 0 axis leftStick/z 0", "test:1: unknown gamepad axis 'leftStick/z'"},
      {"4 pad 0 axis leftStick/x 1.5", "test:1: '1.5' is not a value for leftStick/x (-1 to 1)"},
      {"4 pad 0 axis leftTrigger -0.5", "test:1: '-0.5' is not a value for leftTrigger (0 to 1)"},
      {"4 pad 0 axis leftStick/x nan", "test:1: 'nan' is not a value"},
      {"4 pad 0 wiggle", "test:1: pad wants connect, disconnect, press, release or axis"},
      {"4 pad 0 connect \"Unclosed", "test:1: a quoted name is not closed"},
      // Numbers fill their whole word.
      {"12x key down a", "test:1: '12x' is not a time"},
      {"1e99s key down a", "test:1: '1e99s' is not a time"},
      {"0x10 key down a", "test:1: '0x10' is not a time"},
      {"4 mouse down 0x20 5", "test:1: '0x20 5' is not a screen point"},
      {"4 pad 0 axis leftStick/x 0.5e", "test:1: '0.5e' is not a value"},
      {"4 app sleep", "test:1: app wants pause or resume, not 'sleep'"},
      {"4 app pause now", "test:1: expected: TIME app pause|resume"},
      {"4 window resize 800", "test:1: expected: TIME window resize WIDTH HEIGHT"},
      {"4 window resize 800 tall", "test:1: '800 tall' is not a window size"},
      {"4 window resize 0 600", "test:1: '0 600' is not a window size"},
      {"4 window close", "test:1: window wants resize, not 'close'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(InputScript::Parse(c.text, "test", error));
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << "error was: " << error;
  }
}

TEST(InputScriptParse, BinaryBytesAreRefusedAndNeverEchoed) {
  // The length is passed because a plain C string would end at the NUL. The literal is split so
  // that the 5 is not read as part of the octal escape.
  const std::string nulInNumber("1\0" "5 key down a", 13);
  // Escape sequences like this one would clear the screen if a message printed them to a terminal,
  // so the bytes must not appear in the error.
  const std::string terminalEscape = "4 key down \x1b[2J\x07";
  // Split after \x7f because E is a hex digit and would be taken into the escape.
  const std::string elf("\x7f" "ELF\x02\x01\x01\0\0", 9);
  for (const std::string& text : {nulInNumber, terminalEscape, elf}) {
    std::string error;
    EXPECT_FALSE(InputScript::Parse(text, "test", error));
    EXPECT_EQ(error, "test:1: the line holds control or binary bytes; an input script is a text file");
  }
  // Bytes of a UTF-8 gamepad name are text, shown escaped when a message echoes them.
  std::string error;
  EXPECT_TRUE(InputScript::Parse("0 pad 0 connect \"Man\xc3\xa9tte\"", "test", error)) << error;
  EXPECT_FALSE(InputScript::Parse("0 key down \xc3\xa9", "test", error));
  EXPECT_EQ(error, "test:1: unknown key '\\xc3\\xa9'");
}

TEST(InputScriptParse, LoadNamesAMissingFile) {
  std::string error;
  EXPECT_FALSE(InputScript::Load("/nonexistent/dir/script.txt", error));
  EXPECT_NE(error.find("/nonexistent/dir/script.txt"), std::string::npos);
  // On some platforms a folder can be opened like a file and fails only when read, so a successful
  // open is not enough.
  EXPECT_FALSE(InputScript::Load("/tmp", error)) << "a folder is no script";
}

TEST_F(ScriptTest, AResizeLineResizesTheScreenThatTouchesAndTheInterfaceUse) {
  Play("1 window resize 800 600\n2 key down rightArrow\n");
  // Runs frames 0 and 1. The resize has happened, while the key of frame 2 is still to come.
  Step(2);
  EXPECT_EQ(Screen::width(), 800);
  EXPECT_EQ(Screen::height(), 600);
  EXPECT_EQ(Input::screenWidth(), 800);
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  // The middle of the right half of the new screen: 800 * 3 / 4 = 600 and 600 / 2 = 300. On the
  // old width it would have been x 960.
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(600, 300));
  Screen::Reset();
}

TEST_F(ScriptTest, FrameEventsFireOnTheirFrameCountedFromTheStart) {
  Step(5);  // the script counts from when it is played, not from the world's start
  Play("0 key down escape\n2 key up escape\n");
  EXPECT_TRUE(input().scriptPlaying());
  Step();
  EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
  Step();
  EXPECT_TRUE(Input::GetKey(Key::Escape));
  Step();
  EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
  // The script stops playing in the same frame that fires its last event.
  EXPECT_FALSE(input().scriptPlaying());
}

TEST_F(ScriptTest, TimedEventsFireOnceThatMuchGameTimeHasPassed) {
  Play("0.5s key down g\n1s key up g\n");
  // -1 stands for an edge that was not seen, so an event that fails to fire cannot pass for frame
  // 0.
  int downAt = -1, upAt = -1;
  for (int frame = 0; frame < 90; ++frame) {
    Step();
    if (Input::GetKeyDown(Key::G)) downAt = frame;
    if (Input::GetKeyUp(Key::G)) upAt = frame;
  }
  // At 60 frames a second, 30 / 60 = 0.5 s and 60 / 60 = 1 s, with frame 0 at time zero.
  EXPECT_EQ(downAt, 30);
  EXPECT_EQ(upAt, 60);
}

TEST_F(ScriptTest, GameTimeStandsStillWhilePausedButFramesGoOn) {
  world().clock().timeScale = 0;
  Play("0.1s key down a\n10 key down b\n");
  // Far more than 0.1 s worth of frames, but none of it is game time. The frame event of line two
  // fires while the timed one before it still waits.
  Step(20);
  EXPECT_FALSE(Input::GetKey(Key::A));
  EXPECT_TRUE(Input::GetKey(Key::B)) << "out of order units: each event fires when it is due";
  EXPECT_TRUE(input().scriptPlaying());
  world().clock().timeScale = 1;
  // Six frames of 1/60 s make 0.1 s; the seventh is slack.
  Step(7);
  EXPECT_TRUE(Input::GetKey(Key::A));
  EXPECT_FALSE(input().scriptPlaying());
}

TEST_F(ScriptTest, ScriptedTouchesGoThroughEveryPhase) {
  Play(R"(
    0 touch begin 1 200 300
    1 touch move 1 260 300
    3 touch begin 2 1000 300
    3 touch end 1
    4 touch cancel 2
  )");
  Step();
  EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Began}));
  Step();
  EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Moved}));
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(60, 0));
  // Frame 2 has no event, so the held finger reads as stationary.
  Step();
  EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Stationary}));
  Step();
  // The script begins finger 2 before it ends finger 1, yet Ended comes first, because the list
  // follows the order in which the touches began.
  EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Ended, TouchPhase::Began}));
  Step();
  EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Canceled}));
  // Finger 1 left the list after its Ended frame, so finger 2 has moved up to index 0.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
  Step();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(ScriptTest, AScriptDrivesActionMapsLikeAPlayer) {
  auto asset = InputActionAsset::FromJson(sample_assets::kDriving);
  ASSERT_TRUE(asset);
  int confirms = 0;
  float stick = 0;
  asset->FindAction("Confirm")->performed.Add([&](const CallbackContext&) { ++confirms; });
  asset->FindAction("LeftStick")->performed.Add([&](const CallbackContext& c) { stick = c.ReadValue(); });
  asset->Enable();
  Play(R"(
    0 pad 0 connect "Scripted"
    1 pad 0 press buttonSouth
    2 pad 0 release buttonSouth
    3 pad 0 press buttonSouth
    3 pad 0 release buttonSouth
    4 pad 0 axis leftStick/x 1
  )");
  // Runs frames 0 to 3. One press on frame 1 and a press with its release inside frame 3 make two
  // confirms; the stick moves only on frame 4.
  Step(4);
  EXPECT_EQ(confirms, 2);
  EXPECT_EQ(stick, 0.0f);
  Step();
  EXPECT_EQ(stick, 1.0f);
  EXPECT_EQ(Input::GetJoystickNames(), std::vector<std::string>{"Scripted"});
}

TEST_F(ScriptTest, TheApplicationsPauseAndResumeReachItsListenersOnTheirFrames) {
  std::vector<bool> told;
  const int id = engine::Application::AddPauseListener([&told](bool paused) { told.push_back(paused); });
  Play("1 app pause\n3 app resume\n");
  Step();
  // Only frame 0 has run, and the pause is due on frame 1.
  EXPECT_TRUE(told.empty());
  Step();
  EXPECT_EQ(told, std::vector<bool>{true});
  // Frame 2 has no event and must tell the listener nothing, so the list grows by the one resume
  // of frame 3.
  Step(2);
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
  // The listener holds a reference to the local vector, so it has to be removed before that vector
  // goes out of scope.
  engine::Application::Remove(id);
  input().Feed(engine::InputEvent::AppPause(true));
  Step();
  EXPECT_EQ(told.size(), 2u) << "a removed listener hears nothing";
}

TEST_F(ScriptTest, PlayingAFileFromDisk) {
  auto path = std::filesystem::temp_directory_path() / "kalvero_input_script_test.txt";
  {
    // The inner block closes the stream, so the text is on disk before Load reads it.
    std::ofstream out(path);
    out << "# hold the left half, then the right\n0 key down leftArrow\n5 key down rightArrow\n";
  }
  std::string error;
  auto script = InputScript::Load(path.string(), error);
  // Removed before the assertion, so a failed load leaves no file behind. Playing does not need
  // the file, since the script is already in memory.
  std::filesystem::remove(path);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->source(), path.string());
  input().Play(std::move(*script));
  // Runs frames 0 to 5, just enough to reach the second key; the left arrow is never released, so
  // both touches are held.
  Step(6);
  ASSERT_EQ(Input::touchCount(), 2);
  // The arrows' touches lie at x 320 and 960 on a screen 1280 wide, on either side of its middle
  // at 640.
  EXPECT_LT(Input::GetTouch(0).position.x, 640);
  EXPECT_GT(Input::GetTouch(1).position.x, 640);
}
