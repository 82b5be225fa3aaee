/*
 * Checks the device state that the static Input calls report once raw events have gone in. Events
 * enter either directly through Feed or as SDL events handed to SdlEvents::Dispatch; the next Step
 * turns them into that frame's state, and the assertions read it back through Input. A Step is one
 * frame, so the Steps between two events decide which key edges and touch phases can be seen. The
 * screen size is shared static state, which the fixture sets around its tests. One plain test
 * checks that control names turn back into their values.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/platform/sdl_events.h"
#include "engine/render/screen.h"
#include "support/headless.h"

using namespace engine;

namespace {

class DevicesTest : public testing_support::HeadlessTest {
 protected:
  // The size is static and some tests change it, so it is set both before and after. The expected
  // positions below, such as x 320 for a quarter of 1280, hold only at this size.
  void SetUp() override { InputSystem::SetScreenSize(1280, 720); }
  void TearDown() override { InputSystem::SetScreenSize(1280, 720); }
  InputSystem& input() { return InputSystem::Get(); }
  // Events fed with no Step between them are handled by the same Step, which is how the tests
  // below build a tap.
  void Feed(InputEvent e) { input().Feed(std::move(e)); }
  // The touches of the last frame as (finger, phase) pairs.
  std::vector<std::pair<int, TouchPhase>> Phases() {
    // The pairs keep the order of Input::touches(), so comparing the whole list checks order and
    // count along with the phases.
    std::vector<std::pair<int, TouchPhase>> out;
    for (const Touch& t : Input::touches()) out.emplace_back(t.fingerId, t.phase);
    return out;
  }
};

using P = std::vector<std::pair<int, TouchPhase>>;
constexpr auto kBegan = TouchPhase::Began;
constexpr auto kMoved = TouchPhase::Moved;
constexpr auto kStill = TouchPhase::Stationary;
constexpr auto kEnded = TouchPhase::Ended;
constexpr auto kCanceled = TouchPhase::Canceled;

}  // namespace

TEST_F(DevicesTest, TheSystemIsMadeOnFirstUseForTheCurrentWorld) {
  InputSystem& first = InputSystem::Get();
  EXPECT_EQ(&first, &InputSystem::Get());
  // Looking the system up through the world shows that Get hands out the one the world owns.
  EXPECT_EQ(world().GetSystem<InputSystem>(), &first);
}

TEST_F(DevicesTest, KeysAreHeldAndGoDownAndUpForOneFrame) {
  Feed(InputEvent::KeyDown(Key::Escape));
  Step();
  EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
  EXPECT_TRUE(Input::GetKey(Key::Escape));
  EXPECT_FALSE(Input::GetKeyUp(Key::Escape));
  Feed(InputEvent::KeyDown(Key::Escape));  // a second down while held is no new press
  Step();
  EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
  EXPECT_TRUE(Input::GetKey(Key::Escape));
  Feed(InputEvent::KeyUp(Key::Escape));
  Step();
  EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
  EXPECT_FALSE(Input::GetKey(Key::Escape));
  // A frame without events: the up edge must fade by itself.
  Step();
  EXPECT_FALSE(Input::GetKeyUp(Key::Escape));

  // Tapped within one frame: both edges show, the key is not held.
  Feed(InputEvent::KeyDown(Key::G));
  Feed(InputEvent::KeyUp(Key::G));
  // Comparing only the final state with the last frame's would lose this tap, since the key is up
  // at both ends. The edges have to be recorded as the events are handled.
  Step();
  EXPECT_TRUE(Input::GetKeyDown(Key::G));
  EXPECT_TRUE(Input::GetKeyUp(Key::G));
  EXPECT_FALSE(Input::GetKey(Key::G));
  EXPECT_FALSE(Input::GetKeyDown(Key::Count)) << "out of range asks nothing";
}

TEST_F(DevicesTest, TouchesGoThroughTheirPhasesInTheOrderTheyBegan) {
  Feed(InputEvent::TouchBegin(5, {100, 200}));
  Step();
  // The parentheses around P{...} are needed: without them the preprocessor would split the
  // braces' commas into extra macro arguments.
  EXPECT_EQ(Phases(), (P{{5, kBegan}}));
  // Finger 2 has the lower id but began later, so it must stay second; the list is not sorted by
  // id.
  Feed(InputEvent::TouchBegin(2, {900, 300}));
  Step();
  EXPECT_EQ(Phases(), (P{{5, kStill}, {2, kBegan}}));
  Feed(InputEvent::TouchMove(5, {130, 190}));
  Step();
  EXPECT_EQ(Phases(), (P{{5, kMoved}, {2, kStill}}));
  // The delta is the new position minus the last frame's: 130 - 100 = 30 and 190 - 200 = -10.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(30, -10));
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(130, 190));
  Feed(InputEvent::TouchEnd(5, {140, 190}));
  Feed(InputEvent::TouchCancel(2));
  Step();
  EXPECT_EQ(Phases(), (P{{5, kEnded}, {2, kCanceled}}));
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(140, 190)) << "the end carries its own position";
  EXPECT_EQ(Input::GetTouch(1).position, Vec2(900, 300)) << "a cancel keeps the last one";
  // Ended and canceled touches can be read for one frame, then leave the list.
  Step();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(DevicesTest, ATapWithinOneFrameBeginsThenEndsOnTheNext) {
  Feed(InputEvent::TouchBegin(1, {10, 10}));
  Feed(InputEvent::TouchMove(1, {20, 10}));
  Feed(InputEvent::TouchEnd(1));
  // Three events, but a touch shows one phase a frame. Began takes this frame and the end waits
  // for the next, so code that polls once a frame sees both. The zero delta shows that the move is
  // not reported together with Began.
  Step();
  EXPECT_EQ(Phases(), (P{{1, kBegan}}));
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(0, 0));
  Step();
  EXPECT_EQ(Phases(), (P{{1, kEnded}}));
  // This end had no position of its own, so the touch ends where the move left it, at x 20 rather
  // than at 10 where it began.
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(20, 10));
  Step();
  EXPECT_EQ(Phases(), P{});
}

TEST_F(DevicesTest, StrayTouchEventsDoNotCrashOrInventTouches) {
  // Finger 7 has not begun, so there is no touch for the move or the end to act on.
  Feed(InputEvent::TouchMove(7, {1, 1}));
  Feed(InputEvent::TouchEnd(7));
  Step();
  EXPECT_EQ(Input::touchCount(), 0);
  Feed(InputEvent::TouchBegin(7, {1, 1}));
  Step();
  // Counted after the stray events, so that only a warning about the repeated begin can satisfy
  // the check below.
  int warnings = engine::Log::WarningCount();
  Feed(InputEvent::TouchBegin(7, {5, 1}));  // the same finger again: taken as a move
  Step();
  EXPECT_EQ(Phases(), (P{{7, kMoved}}));
  EXPECT_GT(engine::Log::WarningCount(), warnings);
  warnings = engine::Log::WarningCount();
  // Only one touch exists, so index 3 is out of range. The answer is a touch with finger id -1 and
  // a warning.
  EXPECT_EQ(Input::GetTouch(3).fingerId, -1);
  EXPECT_GT(engine::Log::WarningCount(), warnings);
}

TEST_F(DevicesTest, TheMouseIsTouchZeroWhileItsButtonIsDown) {
  Feed(InputEvent::MouseMove({50, 50}));
  Step();
  EXPECT_EQ(Input::touchCount(), 0) << "a hovering mouse is no touch";
  Feed(InputEvent::MouseDown({50, 60}));
  Step();
  EXPECT_EQ(Phases(), (P{{0, kBegan}}));
  Feed(InputEvent::MouseMove({70, 60}));
  Step();
  EXPECT_EQ(Phases(), (P{{0, kMoved}}));
  Feed(InputEvent::MouseUp({75, 60}));
  Step();
  EXPECT_EQ(Phases(), (P{{0, kEnded}}));
  // The button went down at x 50, the mouse moved to 70 and the release came at 75; the release's
  // own position wins.
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(75, 60));
}

TEST_F(DevicesTest, ArrowKeysHoldVirtualTouchesOnTheScreenHalves) {
  // Emulation has to be on without being asked for, or none of the arrow keys below would make a
  // touch.
  ASSERT_TRUE(input().touchEmulation());
  Feed(InputEvent::KeyDown(Key::LeftArrow));
  Step();
  ASSERT_EQ(Phases(), (P{{InputSystem::kEmulatedLeftFinger, kBegan}}));
  // The middle of the left half: 1280 / 4 = 320 and 720 / 2 = 360.
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(320, 360));
  EXPECT_TRUE(Input::GetKey(Key::LeftArrow)) << "the key still reads as a key";
  Step();
  EXPECT_EQ(Phases(), (P{{InputSystem::kEmulatedLeftFinger, kStill}}));

  // Both halves held: a two-finger drift.
  InputSystem::SetScreenSize(1000, 500);
  Feed(InputEvent::KeyDown(Key::RightArrow));
  Step();
  EXPECT_EQ(Phases(),
            (P{{InputSystem::kEmulatedLeftFinger, kStill}, {InputSystem::kEmulatedRightFinger, kBegan}}));
  EXPECT_EQ(Input::GetTouch(1).position, Vec2(750, 250)) << "placed on the screen as it is now";
  // Half of the new width is 500, and each touch must lie on its own side of it.
  EXPECT_GT(Input::GetTouch(1).position.x, Input::screenWidth() / 2.0f);
  EXPECT_LT(Input::GetTouch(0).position.x, Input::screenWidth() / 2.0f);

  Feed(InputEvent::KeyUp(Key::LeftArrow));
  Step();
  EXPECT_EQ(Phases(),
            (P{{InputSystem::kEmulatedLeftFinger, kEnded}, {InputSystem::kEmulatedRightFinger, kStill}}));

  // The right arrow is still down here, so its touch has to end without a key-up.
  input().SetTouchEmulation(false);
  Step();
  EXPECT_EQ(Phases(), (P{{InputSystem::kEmulatedRightFinger, kEnded}})) << "switching off lifts what it held";
  // The key-up belongs to a touch that was already lifted, and the key-down comes while emulation
  // is off. Neither may bring a touch back.
  Feed(InputEvent::KeyUp(Key::RightArrow));
  Feed(InputEvent::KeyDown(Key::LeftArrow));
  Step(2);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(DevicesTest, GamepadsConnectAndLeaveTheirSlotInTheJoystickNames) {
  EXPECT_TRUE(Input::GetJoystickNames().empty());
  EXPECT_FALSE(input().anyGamepadConnected());
  Feed(InputEvent::PadConnect(0, "Pad A"));
  // A pad without a name is listed as "Gamepad", which keeps it apart from the empty string that
  // marks a slot whose pad has left.
  Feed(InputEvent::PadConnect(1, ""));
  Step();
  EXPECT_EQ(Input::GetJoystickNames(), (std::vector<std::string>{"Pad A", "Gamepad"}));
  EXPECT_TRUE(input().anyGamepadConnected());

  Feed(InputEvent::PadButton(1, GamepadButton::Start, true));
  Feed(InputEvent::PadAxis(0, GamepadAxis::LeftStickX, -0.4f));
  Feed(InputEvent::PadAxis(1, GamepadAxis::LeftStickX, 0.7f));
  Feed(InputEvent::PadAxis(0, GamepadAxis::RightTrigger, 3.0f));
  Step();
  // Without a slot the query covers the connected pads, so the press on pad 1 answers it.
  EXPECT_TRUE(Input::GetGamepadButtonDown(GamepadButton::Start));
  EXPECT_TRUE(Input::GetGamepadButton(GamepadButton::Start, 1));
  EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::Start, 0));
  // Deflections are compared by size, not sign: 0.7 beats -0.4, and the winner is returned with
  // its sign.
  EXPECT_FLOAT_EQ(Input::GetGamepadAxis(GamepadAxis::LeftStickX), 0.7f) << "the largest deflection";
  EXPECT_FLOAT_EQ(Input::GetGamepadAxis(GamepadAxis::LeftStickX, 0), -0.4f) << "raw, no dead zone";
  EXPECT_FLOAT_EQ(Input::GetGamepadAxis(GamepadAxis::RightTrigger, 0), 1.0f) << "clamped";
  Step();
  EXPECT_FALSE(Input::GetGamepadButtonDown(GamepadButton::Start));

  Feed(InputEvent::PadDisconnect(1));
  Step();
  // Slot 1 stays in the list as an empty string instead of being removed, so the list keeps its
  // length of two.
  EXPECT_EQ(Input::GetJoystickNames(), (std::vector<std::string>{"Pad A", ""}));
  EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::Start));
  // The 0.7 of pad 1 went with it, which leaves pad 0's -0.4 as the largest.
  EXPECT_FLOAT_EQ(Input::GetGamepadAxis(GamepadAxis::LeftStickX), -0.4f);

  int warnings = engine::Log::WarningCount();
  Feed(InputEvent::PadButton(1, GamepadButton::South, true));
  Feed(InputEvent::PadConnect(42, "Too far"));
  Step();
  EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::South));
  EXPECT_EQ(Input::GetJoystickNames().size(), 2u);
  // At least one warning for the button on the empty slot 1 and one for slot 42, which must not
  // lengthen the list either.
  EXPECT_GE(engine::Log::WarningCount(), warnings + 2);
}

TEST_F(DevicesTest, TheAccelerometerReadsAFlatDevice) { EXPECT_EQ(Input::acceleration(), Vec3(0, 0, -1)); }

namespace {
// Only the scancode is filled in, so the tests that use this need keys to be read by scancode and
// not by keysym.sym.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat;
  return e;
}
// The defaults describe an ordinary mouse and its left button; x and y are window pixels with y
// growing downwards.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  e.button.button = button;
  return e;
}
// SDL gives finger positions as fractions of the window, from 0 to 1, so x and y are not pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}
}  // namespace

TEST_F(DevicesTest, SdlEventsFeedTheSameStates) {
  InputSystem::Get();  // subscribes to the pump
  SdlEvents::Dispatch(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LEFT));
  SdlEvents::Dispatch(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE));
  Step();
  EXPECT_TRUE(Input::GetKeyDown(Key::LeftArrow));
  EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
  ASSERT_EQ(Input::touchCount(), 1) << "the arrow's virtual touch";
  SdlEvents::Dispatch(KeyEvent(SDL_KEYUP, SDL_SCANCODE_ESCAPE));
  // Sent after the key-up on purpose: if the repeat counted as a press, Escape would read as held
  // below.
  SdlEvents::Dispatch(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, 1));  // auto-repeat is no press
  Step();
  EXPECT_FALSE(Input::GetKey(Key::Escape));
  SdlEvents::Dispatch(KeyEvent(SDL_KEYUP, SDL_SCANCODE_LEFT));
  // The first frame shows the arrow's touch as ended and the second drops it, so the count below
  // sees the mouse alone.
  Step(2);

  // Window y grows downwards; ours upwards.
  SdlEvents::Dispatch(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 20));
  SdlEvents::Dispatch(MouseButton(SDL_MOUSEBUTTONDOWN, 300, 300, SDL_TOUCH_MOUSEID));  // a finger's echo
  SdlEvents::Dispatch(MouseButton(SDL_MOUSEBUTTONDOWN, 300, 300, 0, SDL_BUTTON_RIGHT));
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, InputSystem::kMouseFinger);
  // 720 - 20 = 700. The position also shows that neither of the two ignored clicks at (300, 300)
  // moved the touch.
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(100, 700));
  SdlEvents::Dispatch(MouseButton(SDL_MOUSEBUTTONUP, 100, 20));
  Step(2);

  SdlEvents::Dispatch(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f));
  SdlEvents::Dispatch(Finger(SDL_FINGERDOWN, 78, 0.75f, 0.5f));
  Step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1) << "real fingers count from 1";
  EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
  // 0.25 * 1280 = 320 across, and with y flipped (1 - 0.25) * 720 = 540 up.
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(320, 540));
  SdlEvents::Dispatch(Finger(SDL_FINGERMOTION, 78, 0.5f, 0.5f));
  SdlEvents::Dispatch(Finger(SDL_FINGERUP, 77, 0.25f, 0.25f));
  Step();
  EXPECT_EQ(Phases(), (P{{1, kEnded}, {2, kMoved}}));
  // SDL's finger 77 held id 1 until it lifted, so finger 79 gets that id. It is listed after id 2
  // because it began later.
  SdlEvents::Dispatch(Finger(SDL_FINGERDOWN, 79, 0.1f, 0.1f));
  Step();
  EXPECT_EQ(Phases(), (P{{2, kStill}, {1, kBegan}})) << "a freed id is used again";

  // A controller SDL never announced is ignored.
  SDL_Event pad{};
  pad.type = SDL_CONTROLLERBUTTONDOWN;
  pad.cbutton.which = 12;
  pad.cbutton.button = SDL_CONTROLLER_BUTTON_A;
  SdlEvents::Dispatch(pad);
  Step();
  EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::South));
}

TEST(ControlNames, EveryKeyButtonAndAxisHasOneNameThatReadsBack) {
  // Shared by keys and buttons, so a button may not take a key's name either.
  std::set<std::string> seen;
  for (int i = 0; i < kKeyCount; ++i) {
    auto key = static_cast<Key>(i);
    EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
    EXPECT_TRUE(seen.insert(std::string(KeyName(key))).second) << KeyName(key);
  }
  for (int i = 0; i < kGamepadButtonCount; ++i) {
    auto b = static_cast<GamepadButton>(i);
    EXPECT_EQ(GamepadButtonFromName(GamepadButtonName(b)), b);
    EXPECT_TRUE(seen.insert(std::string(GamepadButtonName(b))).second);
  }
  // Axis names stay out of the set. Reading back is enough to keep them apart, as one name could
  // not return two different axes.
  for (int i = 0; i < kGamepadAxisCount; ++i) {
    auto a = static_cast<GamepadAxis>(i);
    EXPECT_EQ(GamepadAxisFromName(GamepadAxisName(a)), a);
  }
  EXPECT_EQ(KeyFromName("LEFTARROW"), Key::LeftArrow);
  EXPECT_EQ(KeyFromName("f13"), std::nullopt);
}

// The window reports its size to the screen; clicks must then land on the screen the interface is
// laid out on, not on the size the program started with.
TEST_F(DevicesTest, AfterTheWindowIsResizedClicksAndArrowTouchesLandOnTheNewScreen) {
  InputSystem::Get();
  Screen::ReportSize(800, 600);  // what the window does when it is resized
  EXPECT_EQ(Input::screenWidth(), 800);
  EXPECT_EQ(Input::screenHeight(), 600);
  SdlEvents::Dispatch(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 20));
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(100, 580)) << "y flipped on the window's own height";
  SdlEvents::Dispatch(MouseButton(SDL_MOUSEBUTTONUP, 100, 20));
  // Lets the mouse touch end and leave the list before the arrow's touch is counted.
  Step(2);

  Feed(InputEvent::KeyDown(Key::RightArrow));
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  // Three quarters of 800 is 600, and half of 600 is 300.
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(600, 300)) << "in the middle of the right half";
  Feed(InputEvent::KeyUp(Key::RightArrow));
  Step();
  // The reported size would otherwise outlive this test.
  Screen::Reset();
}
