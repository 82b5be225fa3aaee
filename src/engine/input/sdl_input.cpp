// SDL's events turned into InputEvents: keys by scancode (so the layout does not move them),
// the left mouse button as touch 0, fingers, and game controllers.
#include <SDL.h>

#include <array>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/platform/sdl_events.h"

namespace engine {
namespace {
struct ScancodeKey {
  SDL_Scancode code;
  Key key;
};
// clang-format off
constexpr ScancodeKey kScancodes[] = {
  {SDL_SCANCODE_A, Key::A}, {SDL_SCANCODE_B, Key::B}, {SDL_SCANCODE_C, Key::C}, {SDL_SCANCODE_D, Key::D},
  {SDL_SCANCODE_E, Key::E}, {SDL_SCANCODE_F, Key::F}, {SDL_SCANCODE_G, Key::G}, {SDL_SCANCODE_H, Key::H},
  {SDL_SCANCODE_I, Key::I}, {SDL_SCANCODE_J, Key::J}, {SDL_SCANCODE_K, Key::K}, {SDL_SCANCODE_L, Key::L},
  {SDL_SCANCODE_M, Key::M}, {SDL_SCANCODE_N, Key::N}, {SDL_SCANCODE_O, Key::O}, {SDL_SCANCODE_P, Key::P},
  {SDL_SCANCODE_Q, Key::Q}, {SDL_SCANCODE_R, Key::R}, {SDL_SCANCODE_S, Key::S}, {SDL_SCANCODE_T, Key::T},
  {SDL_SCANCODE_U, Key::U}, {SDL_SCANCODE_V, Key::V}, {SDL_SCANCODE_W, Key::W}, {SDL_SCANCODE_X, Key::X},
  {SDL_SCANCODE_Y, Key::Y}, {SDL_SCANCODE_Z, Key::Z},
  {SDL_SCANCODE_1, Key::Digit1}, {SDL_SCANCODE_2, Key::Digit2}, {SDL_SCANCODE_3, Key::Digit3},
  {SDL_SCANCODE_4, Key::Digit4}, {SDL_SCANCODE_5, Key::Digit5}, {SDL_SCANCODE_6, Key::Digit6},
  {SDL_SCANCODE_7, Key::Digit7}, {SDL_SCANCODE_8, Key::Digit8}, {SDL_SCANCODE_9, Key::Digit9},
  {SDL_SCANCODE_0, Key::Digit0},
  {SDL_SCANCODE_RETURN, Key::Enter}, {SDL_SCANCODE_KP_ENTER, Key::Enter}, {SDL_SCANCODE_ESCAPE, Key::Escape},
  {SDL_SCANCODE_BACKSPACE, Key::Backspace}, {SDL_SCANCODE_TAB, Key::Tab}, {SDL_SCANCODE_SPACE, Key::Space},
  {SDL_SCANCODE_MINUS, Key::Minus}, {SDL_SCANCODE_EQUALS, Key::Equals},
  {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket}, {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
  {SDL_SCANCODE_BACKSLASH, Key::Backslash}, {SDL_SCANCODE_SEMICOLON, Key::Semicolon},
  {SDL_SCANCODE_APOSTROPHE, Key::Quote}, {SDL_SCANCODE_GRAVE, Key::Backquote}, {SDL_SCANCODE_COMMA, Key::Comma},
  {SDL_SCANCODE_PERIOD, Key::Period}, {SDL_SCANCODE_SLASH, Key::Slash},
  {SDL_SCANCODE_F1, Key::F1}, {SDL_SCANCODE_F2, Key::F2}, {SDL_SCANCODE_F3, Key::F3}, {SDL_SCANCODE_F4, Key::F4},
  {SDL_SCANCODE_F5, Key::F5}, {SDL_SCANCODE_F6, Key::F6}, {SDL_SCANCODE_F7, Key::F7}, {SDL_SCANCODE_F8, Key::F8},
  {SDL_SCANCODE_F9, Key::F9}, {SDL_SCANCODE_F10, Key::F10}, {SDL_SCANCODE_F11, Key::F11},
  {SDL_SCANCODE_F12, Key::F12},
  {SDL_SCANCODE_INSERT, Key::Insert}, {SDL_SCANCODE_HOME, Key::Home}, {SDL_SCANCODE_PAGEUP, Key::PageUp},
  {SDL_SCANCODE_DELETE, Key::Delete}, {SDL_SCANCODE_END, Key::End}, {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
  {SDL_SCANCODE_RIGHT, Key::RightArrow}, {SDL_SCANCODE_LEFT, Key::LeftArrow}, {SDL_SCANCODE_DOWN, Key::DownArrow},
  {SDL_SCANCODE_UP, Key::UpArrow},
  {SDL_SCANCODE_LCTRL, Key::LeftCtrl}, {SDL_SCANCODE_LSHIFT, Key::LeftShift}, {SDL_SCANCODE_LALT, Key::LeftAlt},
  {SDL_SCANCODE_RCTRL, Key::RightCtrl}, {SDL_SCANCODE_RSHIFT, Key::RightShift}, {SDL_SCANCODE_RALT, Key::RightAlt},
};
// clang-format on

Key KeyOf(SDL_Scancode code) {
  // Linear scan; a scancode outside the table gives Key::Count, which OnSdlEvent takes as a key it
  // does not handle and drops instead of queuing.
  for (const auto& k : kScancodes)
    if (k.code == code) return k.key;
  return Key::Count;
}

// False leaves out unwritten, so a caller must test the result before reading it. Buttons with no
// case here, such as the guide button, are ignored.
bool ButtonOf(Uint8 sdlButton, GamepadButton& out) {
  switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A: out = GamepadButton::South; return true;
    case SDL_CONTROLLER_BUTTON_B: out = GamepadButton::East; return true;
    case SDL_CONTROLLER_BUTTON_X: out = GamepadButton::West; return true;
    case SDL_CONTROLLER_BUTTON_Y: out = GamepadButton::North; return true;
    case SDL_CONTROLLER_BUTTON_BACK: out = GamepadButton::Select; return true;
    case SDL_CONTROLLER_BUTTON_START: out = GamepadButton::Start; return true;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: out = GamepadButton::LeftStickPress; return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: out = GamepadButton::RightStickPress; return true;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: out = GamepadButton::LeftShoulder; return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: out = GamepadButton::RightShoulder; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: out = GamepadButton::DpadUp; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: out = GamepadButton::DpadDown; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = GamepadButton::DpadLeft; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = GamepadButton::DpadRight; return true;
    default: return false;
  }
}

// SDL's stick y grows downwards; ours grows upwards.
bool AxisOf(Uint8 sdlAxis, Sint16 raw, GamepadAxis& out, float& value) {
  // Sint16 runs from -32768 to 32767, so each side is divided by its own limit and the ends land
  // exactly on -1 and 1. A left stick pushed fully up arrives as -32768, gives v = -1 and is
  // reported as 1.
  float v = raw >= 0 ? static_cast<float>(raw) / 32767.0f : static_cast<float>(raw) / 32768.0f;
  switch (sdlAxis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      out = GamepadAxis::LeftStickX;
      value = v;
      return true;
    case SDL_CONTROLLER_AXIS_LEFTY:
      out = GamepadAxis::LeftStickY;
      value = -v;
      return true;
    case SDL_CONTROLLER_AXIS_RIGHTX:
      out = GamepadAxis::RightStickX;
      value = v;
      return true;
    case SDL_CONTROLLER_AXIS_RIGHTY:
      out = GamepadAxis::RightStickY;
      value = -v;
      return true;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      out = GamepadAxis::LeftTrigger;
      value = v < 0 ? 0 : v;
      return true;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      out = GamepadAxis::RightTrigger;
      value = v < 0 ? 0 : v;
      return true;
    default: return false;
  }
}

// Window coordinates (origin top left) to screen pixels (origin bottom left). The window may be
// sized in points while the screen is counted in pixels, so scale by the window's own size.
Vec2 ScreenPoint(Uint32 windowId, int x, int y) {
  float w = static_cast<float>(InputSystem::screenWidth());
  float h = static_cast<float>(InputSystem::screenHeight());
  // Both stay 0 when the id is 0 or names no window, and the scale then falls back to 1.
  int ww = 0, wh = 0;
  if (SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr)
    SDL_GetWindowSize(window, &ww, &wh);
  float sx = ww > 0 ? w / static_cast<float>(ww) : 1.0f;
  float sy = wh > 0 ? h / static_cast<float>(wh) : 1.0f;
  // With an 800x600 window and a 1600x1200 screen both scales are 2: the point (200, 150) becomes
  // (400, 900).
  return {static_cast<float>(x) * sx, h - static_cast<float>(y) * sy};
}
}  // namespace

bool InputSystem::EnableGamepads() {
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Warning("input: no gamepads: ", SDL_GetError());
    return false;
  }
  // The controllers already plugged in arrive as device-added events through the pump.
  SdlEvents::SetActive(true);
  return true;
}

// Picks up the controllers SDL lists at this moment without waiting for device-added events. An
// added event that follows for the same device changes nothing, as OpenSdlController skips an
// instance it already holds.
void InputSystem::OpenPresentSdlControllers() {
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_IsGameController(i)) OpenSdlController(i);
}

// Takes a device index, which is just a position in SDL's current list and shifts as devices come
// and go. The instance id stays with a device while it is plugged in, so that is what gets stored
// and what later events are matched on.
void InputSystem::OpenSdlController(int deviceIndex) {
  SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  for (const SdlPad& p : sdlPads_)
    if (p.instanceId == instance) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    Log::Warning("input: cannot open gamepad ", deviceIndex, ": ", SDL_GetError());
    return;
  }
  // The first slot no pad holds, so a pad plugged back in takes its old place.
  int slot = 0;
  for (; slot < kMaxGamepads; ++slot) {
    // Feed only queues, so pads_ does not yet show a pad opened since the last BeginFrame;
    // sdlPads_ covers that one, and pads_ covers pads fed by scripts or tests. With slot 0
    // connected and a controller just recorded in slot 1, the search stops at 2. The size test
    // must come before the index.
    bool taken = slot < static_cast<int>(pads_.size()) && pads_[static_cast<size_t>(slot)].connected;
    for (const SdlPad& p : sdlPads_) taken = taken || p.slot == slot;
    if (!taken) break;
  }
  if (slot == kMaxGamepads) {
    Log::Warning("input: more than ", kMaxGamepads, " gamepads; ignoring ",
                 SDL_GameControllerName(controller));
    // Open but held by no record, so it must be closed here or the handle would leak. With no
    // entry in sdlPads_, its later events find slot -1 and are dropped.
    SDL_GameControllerClose(controller);
    return;
  }
  sdlPads_.push_back({instance, controller, slot});
  const char* name = SDL_GameControllerName(controller);
  // joystickNames gives "" for a pad that is gone, so a controller that reports no name gets a
  // fixed one to stay distinguishable.
  Feed(InputEvent::PadConnect(slot, name && *name ? name : "Gamepad"));
}

void InputSystem::CloseSdlControllers() {
  // Shutting the subsystem down invalidates its controllers, so they are closed only while it
  // still runs; the records are cleared either way.
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER))
    for (SdlPad& p : sdlPads_) SDL_GameControllerClose(static_cast<SDL_GameController*>(p.controller));
  sdlPads_.clear();
}

// Gives an SDL finger, known by touch device and finger together, a small id that lasts until it
// lifts. Only a finger going down passes create; for a motion or lift of an unrecorded finger the
// result is -1 and OnSdlEvent ignores the event.
int InputSystem::SdlFingerId(long long touchId, long long fingerId, bool create) {
  for (const SdlFinger& f : sdlFingers_)
    if (f.touchId == touchId && f.fingerId == fingerId) return f.id;
  if (!create) return -1;
  // Real fingers count from 1: 0 is the mouse.
  int id = 1;
  // Stops at the lowest id no record holds, the break coming before ++id: with 1 and 3 in use it
  // gives 2, and a lifted finger's number is handed out again.
  for (bool used = true; used; ++id) {
    used = false;
    for (const SdlFinger& f : sdlFingers_) used = used || f.id == id;
    if (!used) break;
  }
  sdlFingers_.push_back({touchId, fingerId, id});
  return id;
}

// Filters and converts one SDL event, then queues the result through Feed, so key, touch and pad
// states change at the next BeginFrame and not here. Pad records, finger ids and the quit notice
// are handled at once.
void InputSystem::OnSdlEvent(const SDL_Event& e) {
  auto padSlot = [this](SDL_JoystickID instance) {
    for (const SdlPad& p : sdlPads_)
      if (p.instanceId == instance) return p.slot;
    return -1;
  };
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Auto-repeat sends more key-downs while a key is held; letting them through would queue
      // further KeyDown events for one press.
      if (e.key.repeat) return;
      Key key = KeyOf(e.key.keysym.scancode);
      if (key == Key::Count) return;
      Feed(e.type == SDL_KEYDOWN ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touch screens also send mouse events; the finger events already carry them.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      Vec2 p = ScreenPoint(e.button.windowID, e.button.x, e.button.y);
      Feed(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::MouseDown(p) : InputEvent::MouseUp(p));
      return;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      Feed(InputEvent::MouseMove(ScreenPoint(e.motion.windowID, e.motion.x, e.motion.y)));
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // The mirror of the mouse filter above: SDL can present the mouse as a finger, and the mouse
      // events already bring it.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
      int id = SdlFingerId(e.tfinger.touchId, e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) return;
      float w = static_cast<float>(screenWidth()), h = static_cast<float>(screenHeight());
      // SDL gives finger positions as fractions 0..1 of the window, y downwards: y = 0.25 on a
      // 1200 pixel high screen becomes 900.
      Vec2 p(e.tfinger.x * w, (1.0f - e.tfinger.y) * h);
      if (e.type == SDL_FINGERDOWN) {
        Feed(InputEvent::TouchBegin(id, p));
      } else if (e.type == SDL_FINGERMOTION) {
        Feed(InputEvent::TouchMove(id, p));
      } else {
        Feed(InputEvent::TouchEnd(id, p));
        // The record goes once the lift is queued, since the event already carries the id; this
        // frees the number for the next finger.
        for (size_t i = 0; i < sdlFingers_.size(); ++i)
          if (sdlFingers_[i].id == id) {
            sdlFingers_.erase(sdlFingers_.begin() + static_cast<long>(i));
            break;
          }
      }
      return;
    }
    // Here which is a device index; in the removal, button and axis events it is an instance id.
    case SDL_CONTROLLERDEVICEADDED: OpenSdlController(e.cdevice.which); return;
    case SDL_CONTROLLERDEVICEREMOVED:
      for (size_t i = 0; i < sdlPads_.size(); ++i)
        if (sdlPads_[i].instanceId == e.cdevice.which) {
          // Must come before the erase, which removes the slot number. After that sdlPads_ no
          // longer holds the slot, though pads_ keeps it taken until the disconnect is applied.
          Feed(InputEvent::PadDisconnect(sdlPads_[i].slot));
          if (SDL_WasInit(SDL_INIT_GAMECONTROLLER))
            SDL_GameControllerClose(static_cast<SDL_GameController*>(sdlPads_[i].controller));
          sdlPads_.erase(sdlPads_.begin() + static_cast<long>(i));
          break;
        }
      return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      int slot = padSlot(e.cbutton.which);
      GamepadButton b;
      if (slot < 0 || !ButtonOf(e.cbutton.button, b)) return;
      Feed(InputEvent::PadButton(slot, b, e.type == SDL_CONTROLLERBUTTONDOWN));
      return;
    }
    case SDL_CONTROLLERAXISMOTION: {
      int slot = padSlot(e.caxis.which);
      GamepadAxis a;
      float v;
      if (slot < 0 || !AxisOf(e.caxis.axis, e.caxis.value, a, v)) return;
      Feed(InputEvent::PadAxis(slot, a, v));
      return;
    }
    // A minimised window is the desktop's background; phones report it themselves.
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) Feed(InputEvent::AppPause(true));
      else if (e.window.event == SDL_WINDOWEVENT_RESTORED) Feed(InputEvent::AppPause(false));
      return;
    case SDL_APP_WILLENTERBACKGROUND: Feed(InputEvent::AppPause(true)); return;
    case SDL_APP_DIDENTERFOREGROUND: Feed(InputEvent::AppPause(false)); return;
    // Told at once: the program ends before another frame would drain the queue.
    case SDL_QUIT:
    case SDL_APP_TERMINATING: Application::NotifyQuit(); return;
    default: return;
  }
}

}  // namespace engine
