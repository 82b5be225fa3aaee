#pragma once
// Input for the current world: the keyboard, touches (the mouse is touch 0, SDL fingers, and the
// touch-emulation keys), gamepads, the accelerometer, and the action maps that read them. SDL,
// input scripts and tests all feed one queue of InputEvents, drained at the start of each frame,
// so a headless run sees the same states and callbacks as a windowed one.
//
// Positions are screen pixels with the origin at the bottom left, y up.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/system.h"
#include "engine/input/control_path.h"
#include "engine/input/keys.h"

union SDL_Event;

namespace engine {

class World;
class InputAction;
class InputScript;

struct InputEvent {
  enum class Type : unsigned char {
    KeyDown,
    KeyUp,
    TouchBegin,
    TouchMove,
    TouchEnd,
    TouchCancel,
    MouseDown,
    MouseMove,
    MouseUp,
    PadConnect,
    PadDisconnect,
    PadButtonDown,
    PadButtonUp,
    PadAxis,
    AppPause,   // the application goes to the background
    AppResume,  // and comes back
    WindowResize,  // position holds the new width and height
  };
  Type type = Type::KeyDown;
  Key key = Key::Count;
  int id = 0;  // touch finger id, or gamepad slot
  Vec2 position{0, 0};
  bool hasPosition = true;  // an end without one keeps the last position
  GamepadButton button = GamepadButton::South;
  GamepadAxis axis = GamepadAxis::LeftStickX;
  float value = 0;
  std::string name;  // the gamepad's name, on connect

  static InputEvent KeyDown(Key key);
  static InputEvent KeyUp(Key key);
  static InputEvent TouchBegin(int finger, Vec2 position);
  static InputEvent TouchMove(int finger, Vec2 position);
  static InputEvent TouchEnd(int finger);
  static InputEvent TouchEnd(int finger, Vec2 position);
  static InputEvent TouchCancel(int finger);
  static InputEvent MouseDown(Vec2 position);
  static InputEvent MouseMove(Vec2 position);
  static InputEvent MouseUp(Vec2 position);
  static InputEvent PadConnect(int slot, std::string name);
  static InputEvent PadDisconnect(int slot);
  static InputEvent PadButton(int slot, GamepadButton button, bool down);
  static InputEvent PadAxis(int slot, GamepadAxis axis, float value);
  static InputEvent AppPause(bool paused);
  // Asks for the window (headless: the screen) to take a new size, as a player dragging its edge.
  static InputEvent WindowResize(int width, int height);
};

enum class TouchPhase : unsigned char { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = -1;
  Vec2 position{0, 0};
  Vec2 deltaPosition{0, 0};  // since the last frame
  TouchPhase phase = TouchPhase::Canceled;
};

struct InputSettings {
  float defaultButtonPressPoint = 0.5f;
  // A press ends when the control falls below this fraction of its press point.
  float buttonReleaseThreshold = 0.75f;
  // Sticks: a deflection below min reads exactly 0, above max reads full; between them the
  // length is rescaled so the value grows from 0 without a jump.
  float defaultDeadzoneMin = 0.125f;
  float defaultDeadzoneMax = 0.925f;
};

struct GamepadState {
  bool connected = false;
  std::string name;
  std::array<bool, kGamepadButtonCount> held{};
  std::array<bool, kGamepadButtonCount> down{};  // went down this frame
  std::array<bool, kGamepadButtonCount> up{};    // went up this frame
  std::array<float, kGamepadAxisCount> axes{};   // as reported, before any dead zone
};

class InputSystem : public EngineSystem {
 public:
  // Finger ids of the touches that are not real fingers.
  static constexpr int kMouseFinger = 0;
  static constexpr int kEmulatedLeftFinger = 100;
  static constexpr int kEmulatedRightFinger = 101;
  static constexpr int kMaxGamepads = 8;

  // The current world's input system, created on first use; with no world, a spare instance.
  static InputSystem& Get();
  // Opens SDL's game-controller subsystem so real gamepads report; for windowed runs only.
  // False (with a log line) when SDL refuses.
  static bool EnableGamepads();

  // Program start: plays the script at `scriptPath` (none when empty) and, for a windowed run,
  // opens the gamepads. False with `error` set when the script cannot be read or parsed.
  static bool StartForRun(const std::string& scriptPath, bool windowed, std::string& error);

  explicit InputSystem(World* world = nullptr);
  ~InputSystem() override;
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  // Start of the frame: per-frame states reset, SDL pumped, due script events queued, then every
  // queued event applied in order, the enabled actions evaluated after each.
  void BeginFrame() override;

  // Queues an event for the next BeginFrame.
  void Feed(InputEvent event);
  // Replays a script from the next frame on (replacing one that is playing).
  void Play(InputScript script);
  bool scriptPlaying() const;
  // The script's DueByFrame, counted from the frame it started; 0 without a script.
  long scriptDueByFrame() const;

  // Keyboard: held, went down this frame, went up this frame.
  bool GetKey(Key key) const;
  bool GetKeyDown(Key key) const;
  bool GetKeyUp(Key key) const;

  // Touches of this frame, in the order they began.
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const std::vector<Touch>& touches() const { return touches_; }
  // An index out of range logs and gives a touch with finger id -1.
  const Touch& GetTouch(int index) const;

  // Touch emulation: while the left arrow is held a touch rests in the middle of the left half
  // of the screen, likewise the right arrow on the right half. On by default.
  void SetTouchEmulation(bool on);
  bool touchEmulation() const { return emulation_; }

  // Gamepads by slot; slot -1 asks whether any connected pad has it (buttons) or the largest
  // deflection among them (axes).
  int gamepadSlots() const { return static_cast<int>(pads_.size()); }
  const GamepadState* gamepad(int slot) const;
  bool anyGamepadConnected() const;
  bool GetGamepadButton(GamepadButton button, int slot = -1) const;
  bool GetGamepadButtonDown(GamepadButton button, int slot = -1) const;
  bool GetGamepadButtonUp(GamepadButton button, int slot = -1) const;
  float GetGamepadAxis(GamepadAxis axis, int slot = -1) const;
  // One entry per slot ever used: the pad's name, "" once it is gone.
  const std::vector<std::string>& joystickNames() const { return joystickNames_; }

  // The desktop has no accelerometer: it reads a device lying flat, face up.
  Vec3 acceleration() const { return acceleration_; }
  void SetAcceleration(Vec3 value) { acceleration_ = value; }

  // The screen touches are placed on: the engine's `Screen`, which the window keeps up to date, so
  // that touches, the renderer and the interface always agree on one size. Setting it here
  // reports a size to the screen (for tests without a window).
  static void SetScreenSize(int width, int height);
  static int screenWidth();
  static int screenHeight();

  InputSettings& settings() { return settings_; }
  const InputSettings& settings() const { return settings_; }

  // The value of a control as actions see it (dead zones applied), over the given devices (null:
  // all devices).
  float ReadControl(const ControlRef& control, const std::vector<InputDevice>* devices) const;

 private:
  friend class InputAction;
  struct Finger {
    int id;
    Vec2 position;
    Vec2 framePosition;  // where it was when the frame began
    bool began = false, ended = false, canceled = false;
    bool endNextFrame = false, cancelNextFrame = false;  // began and ended within one frame
  };
  struct SdlPad {
    int instanceId;
    void* controller;
    int slot;
  };
  struct SdlFinger {
    long long touchId, fingerId;
    int id;
  };

  void Register(InputAction* action);
  void Unregister(InputAction* action);
  void StartFrame();
  void Apply(const InputEvent& event);
  void EvaluateActions();
  void FinishTouches();
  Finger* LiveFinger(int id);
  void BeginTouch(int id, Vec2 position);
  void MoveTouch(int id, Vec2 position);
  void EndTouch(int id, const Vec2* position, bool canceled);
  GamepadState* Pad(int slot, const char* what);
  void EmulationKey(Key key, bool down);
  void QueueScriptEvents();

  void OnSdlEvent(const SDL_Event& event);
  void OpenSdlController(int deviceIndex);
  void OpenPresentSdlControllers();
  void CloseSdlControllers();
  int SdlFingerId(long long touchId, long long fingerId, bool create);

  World* world_ = nullptr;
  InputSettings settings_;
  std::array<bool, kKeyCount> keys_{}, keysDown_{}, keysUp_{};
  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  bool mouseHeld_ = false;
  bool emulation_ = true;
  std::vector<GamepadState> pads_;
  std::vector<std::string> joystickNames_;
  Vec3 acceleration_{0, 0, -1};

  std::vector<InputEvent> queue_, processing_;
  std::vector<InputAction*> actions_;  // enabled ones; null entries removed after a pass
  int evaluating_ = 0;
  bool actionsDirty_ = false;

  std::unique_ptr<InputScript> script_;
  size_t scriptNext_ = 0;
  std::vector<char> scriptFired_;
  long scriptFrame_ = 0;
  double scriptStart_ = 0;
  bool scriptStarted_ = false;

  int sdlListener_ = 0;
  std::vector<SdlPad> sdlPads_;
  std::vector<SdlFinger> sdlFingers_;
};

// Short forms of the current world's input queries, for game code.
class Input {
 public:
  static bool GetKey(Key key) { return InputSystem::Get().GetKey(key); }
  static bool GetKeyDown(Key key) { return InputSystem::Get().GetKeyDown(key); }
  static bool GetKeyUp(Key key) { return InputSystem::Get().GetKeyUp(key); }
  static int touchCount() { return InputSystem::Get().touchCount(); }
  static const Touch& GetTouch(int index) { return InputSystem::Get().GetTouch(index); }
  static const std::vector<Touch>& touches() { return InputSystem::Get().touches(); }
  static Vec3 acceleration() { return InputSystem::Get().acceleration(); }
  static const std::vector<std::string>& GetJoystickNames() { return InputSystem::Get().joystickNames(); }
  static bool GetGamepadButton(GamepadButton b, int slot = -1) {
    return InputSystem::Get().GetGamepadButton(b, slot);
  }
  static bool GetGamepadButtonDown(GamepadButton b, int slot = -1) {
    return InputSystem::Get().GetGamepadButtonDown(b, slot);
  }
  static float GetGamepadAxis(GamepadAxis a, int slot = -1) {
    return InputSystem::Get().GetGamepadAxis(a, slot);
  }
  static int screenWidth() { return InputSystem::screenWidth(); }
  static int screenHeight() { return InputSystem::screenHeight(); }
};

}  // namespace engine
