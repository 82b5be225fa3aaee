/*
 * Gathers device events in one queue and turns them, once per frame, into the state that the game
 * reads. Feed, SDL and a playing script supply the events; BeginFrame clears last frame's edges,
 * applies the queued events one at a time and evaluates the enabled actions after each. Keys,
 * gamepads and fingers are updated in Apply, and the public touch list is built from the fingers
 * at the end. The mouse and, when emulation is on, the arrow keys act as extra fingers. Queries
 * read the stored state, so they change when BeginFrame runs and not when an event is fed.
 */
#include "engine/input/input_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/action.h"
#include "engine/input/input_script.h"
#include "engine/platform/sdl_events.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

// The stick after its dead zone, as actions read it.
Vec2 DeadZoned(float x, float y, const InputSettings& s) {
  // Scales by the stick's length and not per axis, so its direction is kept. With limits 0.2 and
  // 0.9, a stick at (0, 0.55) gives (0.55 - 0.2) / 0.7 = 0.5, so (0, 0.5). The test for a zero
  // length prevents a division by zero when the lower limit is 0.
  float length = std::sqrt(x * x + y * y);
  if (length < s.defaultDeadzoneMin || length <= 0) return {0, 0};
  float range = s.defaultDeadzoneMax - s.defaultDeadzoneMin;
  // Equal limits leave no range to scale over, so whatever passes the lower limit counts as a full
  // push.
  float scaled = range > 0 ? Clamp01((length - s.defaultDeadzoneMin) / range) : 1.0f;
  return {x / length * scaled, y / length * scaled};
}

// Reads a control by its GamepadControl index. Stick axes and directions pass through the dead
// zone, while triggers are only clamped. One axis needs both values of its stick, because the dead
// zone works on the length.
float GamepadControlValue(const GamepadState& pad, int index, const InputSettings& s) {
  using namespace GamepadControl;
  if (index < kFirstAxis) return pad.held[static_cast<size_t>(index)] ? 1.0f : 0.0f;
  const auto& ax = pad.axes;
  if (index < kFirstDirection) {
    auto axis = static_cast<GamepadAxis>(index - kFirstAxis);
    switch (axis) {
      case GamepadAxis::LeftTrigger:
      case GamepadAxis::RightTrigger: return Clamp01(ax[static_cast<size_t>(axis)]);
      case GamepadAxis::LeftStickX: return DeadZoned(ax[0], ax[1], s).x;
      case GamepadAxis::LeftStickY: return DeadZoned(ax[0], ax[1], s).y;
      case GamepadAxis::RightStickX: return DeadZoned(ax[2], ax[3], s).x;
      case GamepadAxis::RightStickY: return DeadZoned(ax[2], ax[3], s).y;
      default: return 0;
    }
  }
  // Index 26 gives d = 6: the right stick, and 6 % 4 = 2 selects left, the negative part of x. A
  // direction reads 0 while the stick points the other way.
  int d = index - kFirstDirection;  // up, down, left, right; left stick then right stick
  if (d < 0 || d >= 8) return 0;
  Vec2 v = d < 4 ? DeadZoned(ax[0], ax[1], s) : DeadZoned(ax[2], ax[3], s);
  switch (d % 4) {
    case 0: return std::max(0.0f, v.y);
    case 1: return std::max(0.0f, -v.y);
    case 2: return std::max(0.0f, -v.x);
    default: return std::max(0.0f, v.x);
  }
}

// A null list means no limit, while an empty list allows nothing.
bool Allowed(const std::vector<InputDevice>* devices, ControlDevice kind, int slot) {
  if (!devices) return true;
  return std::find(devices->begin(), devices->end(), InputDevice{kind, slot}) != devices->end();
}
}  // namespace

// ---- events -----------------------------------------------------------------------------------

InputEvent InputEvent::KeyDown(Key key) {
  InputEvent e;
  e.type = Type::KeyDown;
  e.key = key;
  return e;
}
InputEvent InputEvent::KeyUp(Key key) {
  InputEvent e = KeyDown(key);
  e.type = Type::KeyUp;
  return e;
}
InputEvent InputEvent::TouchBegin(int finger, Vec2 position) {
  InputEvent e;
  e.type = Type::TouchBegin;
  e.id = finger;
  e.position = position;
  return e;
}
InputEvent InputEvent::TouchMove(int finger, Vec2 position) {
  InputEvent e = TouchBegin(finger, position);
  e.type = Type::TouchMove;
  return e;
}
InputEvent InputEvent::TouchEnd(int finger) {
  InputEvent e;
  e.type = Type::TouchEnd;
  e.id = finger;
  // Without a point the finger ends where it last was; Apply checks this flag before using
  // `position`.
  e.hasPosition = false;
  return e;
}
InputEvent InputEvent::TouchEnd(int finger, Vec2 position) {
  InputEvent e = TouchBegin(finger, position);
  e.type = Type::TouchEnd;
  return e;
}
InputEvent InputEvent::TouchCancel(int finger) {
  InputEvent e = TouchEnd(finger);
  e.type = Type::TouchCancel;
  return e;
}
InputEvent InputEvent::MouseDown(Vec2 position) {
  InputEvent e;
  e.type = Type::MouseDown;
  e.position = position;
  return e;
}
InputEvent InputEvent::MouseMove(Vec2 position) {
  InputEvent e = MouseDown(position);
  e.type = Type::MouseMove;
  return e;
}
InputEvent InputEvent::MouseUp(Vec2 position) {
  InputEvent e = MouseDown(position);
  e.type = Type::MouseUp;
  return e;
}
InputEvent InputEvent::PadConnect(int slot, std::string name) {
  InputEvent e;
  e.type = Type::PadConnect;
  e.id = slot;
  e.name = std::move(name);
  return e;
}
InputEvent InputEvent::PadDisconnect(int slot) {
  InputEvent e;
  e.type = Type::PadDisconnect;
  e.id = slot;
  return e;
}
InputEvent InputEvent::PadButton(int slot, GamepadButton button, bool down) {
  InputEvent e;
  e.type = down ? Type::PadButtonDown : Type::PadButtonUp;
  e.id = slot;
  e.button = button;
  return e;
}
InputEvent InputEvent::AppPause(bool paused) {
  InputEvent e;
  e.type = paused ? Type::AppPause : Type::AppResume;
  return e;
}
InputEvent InputEvent::PadAxis(int slot, GamepadAxis axis, float value) {
  InputEvent e;
  e.type = Type::PadAxis;
  e.id = slot;
  e.axis = axis;
  e.value = value;
  return e;
}
InputEvent InputEvent::WindowResize(int width, int height) {
  InputEvent e;
  e.type = Type::WindowResize;
  // There is no separate size field: width and height travel in `position`, and Apply casts them
  // back to whole numbers.
  e.position = Vec2(static_cast<float>(width), static_cast<float>(height));
  return e;
}

// ---- the system -------------------------------------------------------------------------------

InputSystem& InputSystem::Get() {
  // Looked up on each call, so callers follow the current world; the system is added to it on
  // first use. Without a world, a shared spare instance takes the calls.
  World* world = World::Current();
  if (!world) {
    static InputSystem spare;
    return spare;
  }
  if (auto* s = world->GetSystem<InputSystem>()) return *s;
  return *world->AddSystem(std::make_unique<InputSystem>(world));
}

InputSystem::InputSystem(World* world) : world_(world) {
  fingers_.reserve(16);
  touches_.reserve(16);
  queue_.reserve(64);
  processing_.reserve(64);
  actions_.reserve(64);
  // A connect event never grows the list past kMaxGamepads, so this reserve keeps pointers to pad
  // states valid when another pad connects.
  pads_.reserve(kMaxGamepads);
  // The spare instance (no world) never runs a frame, so it must not collect SDL's events.
  if (world_) sdlListener_ = SdlEvents::Subscribe([this](const SDL_Event& e) { OnSdlEvent(e); });
  // A world made after gamepads were opened (a second run in one process) finds them again.
  if (world_) OpenPresentSdlControllers();
}

InputSystem::~InputSystem() {
  // The listener captures `this`, so it has to be removed before the object goes away.
  if (sdlListener_) SdlEvents::Unsubscribe(sdlListener_);
  CloseSdlControllers();
  // Actions can outlive the system, so their link back to it is cut. Entries may be null when an
  // action was unregistered during evaluation.
  for (InputAction* a : actions_)
    if (a) a->system_ = nullptr;
}

void InputSystem::SetScreenSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    Log::Warning("input: ignoring screen size ", width, "x", height);
    return;
  }
  Screen::ReportSize(width, height);
}
int InputSystem::screenWidth() { return Screen::width(); }
int InputSystem::screenHeight() { return Screen::height(); }

// Only queues the event; it takes effect in the next BeginFrame that drains the queue.
void InputSystem::Feed(InputEvent event) { queue_.push_back(std::move(event)); }

void InputSystem::Play(InputScript script) {
  // Replaces a script already playing. scriptFired_ runs parallel to the events, and the start
  // time is taken when the first frame asks for events, not here.
  script_ = std::make_unique<InputScript>(std::move(script));
  scriptFired_.assign(script_->events().size(), 0);
  scriptNext_ = 0;
  scriptFrame_ = 0;
  scriptStarted_ = false;
  Log::Info("input script '", script_->source(), "': ", script_->events().size(), " events");
}

long InputSystem::scriptDueByFrame() const { return script_ ? script_->DueByFrame() : 0; }

// scriptNext_ is the first event not yet fired, so everything before it is done. An empty script
// never counts as playing.
bool InputSystem::scriptPlaying() const { return script_ && scriptNext_ < script_->events().size(); }

void InputSystem::QueueScriptEvents() {
  if (!scriptPlaying()) return;
  // Script time is the game time at the start of this frame, counted from the frame it began.
  double now = 0;
  if (world_) now = world_->clock().time - world_->clock().deltaTime;
  if (!scriptStarted_) {
    scriptStarted_ = true;
    scriptStart_ = now;
    scriptFrame_ = 0;
  }
  double elapsed = now - scriptStart_;
  const auto& events = script_->events();
  for (size_t i = scriptNext_; i < events.size(); ++i) {
    if (scriptFired_[i]) continue;
    const ScriptEvent& e = events[i];
    // scriptFrame_ is 0 in the script's first frame, so an event at frame 0 fires at once. The
    // small tolerance absorbs rounding in the clock: 2.4999999 elapsed seconds is enough for an
    // event at 2.5.
    bool due = e.frame >= 0 ? scriptFrame_ >= e.frame : elapsed + 1e-6 >= e.seconds;
    if (!due) {
      // An unordered script has to be searched to its end. With events at frames 10 and 5, the
      // second fires first while scriptNext_ stays at 0; once the first fires at frame 10,
      // scriptNext_ skips both.
      if (script_->ordered()) break;
      continue;
    }
    scriptFired_[i] = 1;
    queue_.push_back(e.event);
  }
  while (scriptNext_ < events.size() && scriptFired_[scriptNext_]) ++scriptNext_;
  ++scriptFrame_;
  if (scriptNext_ == events.size()) Log::Info("input script '", script_->source(), "' played to its end");
}

void InputSystem::BeginFrame() {
  // The edges must be cleared before new events are applied, or this frame's presses would be
  // lost. Events pumped from SDL are queued ahead of the script's.
  StartFrame();
  SdlEvents::Pump();
  QueueScriptEvents();

  // While this count is above zero, Unregister blanks entries instead of erasing them, so a
  // handler can disable actions without shifting the list under the loops.
  ++evaluating_;
  // Actions enabled since the last frame that look at the state they start in.
  for (size_t i = 0; i < actions_.size(); ++i) {
    InputAction* a = actions_[i];
    if (a && a->pendingInitialCheck_) {
      // Cleared before the call, so a request made during Evaluate is kept for a later frame.
      a->pendingInitialCheck_ = false;
      a->Evaluate(*this, true);
    }
  }
  processing_.swap(queue_);  // what handlers feed now waits for the next frame
  for (const InputEvent& e : processing_) {
    Apply(e);
    // Evaluating after each event lets actions see a press and release that arrive in the same
    // frame; a single pass at the end would find the button up and miss both.
    EvaluateActions();
  }
  processing_.clear();
  // Settings, masks and devices may have changed without any event.
  EvaluateActions();
  --evaluating_;
  // The blanked entries are removed only when no evaluation is still running.
  if (actionsDirty_ && evaluating_ == 0) {
    actions_.erase(std::remove(actions_.begin(), actions_.end(), nullptr), actions_.end());
    actionsDirty_ = false;
  }
  // Comes last so that the touch list reflects all of this frame's events.
  FinishTouches();
}

void InputSystem::EvaluateActions() {
  // Goes by index and reads the size on each step, because a handler may register actions and make
  // the vector reallocate. An action added this way is evaluated in the same pass.
  for (size_t i = 0; i < actions_.size(); ++i)
    if (InputAction* a = actions_[i]) a->Evaluate(*this, false);
}

void InputSystem::Register(InputAction* action) {
  // Registering twice has no effect, so an action is not evaluated twice per pass.
  if (std::find(actions_.begin(), actions_.end(), action) == actions_.end()) actions_.push_back(action);
}

void InputSystem::Unregister(InputAction* action) {
  auto it = std::find(actions_.begin(), actions_.end(), action);
  if (it == actions_.end()) return;
  // Erasing here would shift later actions down and make a running loop skip one.
  if (evaluating_ > 0) {
    *it = nullptr;
    actionsDirty_ = true;
  } else {
    actions_.erase(it);
  }
}

void InputSystem::StartFrame() {
  // Only the pressed and released edges are cleared; what is held carries over from frame to
  // frame.
  keysDown_.fill(false);
  keysUp_.fill(false);
  for (GamepadState& p : pads_) {
    p.down.fill(false);
    p.up.fill(false);
  }
  // Touches reported as ended or canceled last frame are gone; a touch that began and ended
  // within one frame reports its end now.
  fingers_.erase(
      std::remove_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.ended || f.canceled; }),
      fingers_.end());
  for (Finger& f : fingers_) {
    // The frame's starting position is the base for the delta that FinishTouches reports.
    f.framePosition = f.position;
    f.began = false;
    if (f.endNextFrame) f.ended = true;
    if (f.cancelNextFrame) f.canceled = true;
    f.endNextFrame = f.cancelNextFrame = false;
  }
}

void InputSystem::FinishTouches() {
  touches_.clear();
  for (const Finger& f : fingers_) {
    Touch t;
    t.fingerId = f.id;
    t.position = f.position;
    // The delta covers the whole frame, however many moves it had: from (100, 50) through (130,
    // 50) to (120, 60) it is (20, 10). A new touch has no earlier position, so it reports zero.
    t.deltaPosition = f.began ? Vec2(0, 0) : f.position - f.framePosition;
    // The order of these tests decides the phase when several apply: a finger that moved and then
    // ended reports Ended, with its movement still in the delta.
    if (f.began)
      t.phase = TouchPhase::Began;
    else if (f.ended)
      t.phase = TouchPhase::Ended;
    else if (f.canceled)
      t.phase = TouchPhase::Canceled;
    else if (f.position != f.framePosition)
      t.phase = TouchPhase::Moved;
    else
      t.phase = TouchPhase::Stationary;
    touches_.push_back(t);
  }
}

// Finds the finger that is still down under this id. An ended entry stays listed until the next
// frame, so the same id can appear twice: when touch 3 ends and begins again in one frame, the old
// entry reports Ended and the new one Began. The pointer is into fingers_, so use it before adding
// to or erasing from that list.
InputSystem::Finger* InputSystem::LiveFinger(int id) {
  for (Finger& f : fingers_)
    if (f.id == id && !f.ended && !f.canceled && !f.endNextFrame && !f.cancelNextFrame) return &f;
  return nullptr;
}

void InputSystem::BeginTouch(int id, Vec2 position) {
  // A second entry for a finger still down would leave two live touches with one id, and an end
  // would reach only the first.
  if (Finger* f = LiveFinger(id)) {
    Log::Warning("input: touch ", id, " began while already down; taken as a move");
    f->position = position;
    return;
  }
  Finger f;
  f.id = id;
  f.position = f.framePosition = position;
  f.began = true;
  fingers_.push_back(f);
}

void InputSystem::MoveTouch(int id, Vec2 position) {
  // A move for a finger that is not down is dropped without a message, whatever device it came
  // from.
  if (Finger* f = LiveFinger(id)) f->position = position;
}

void InputSystem::EndTouch(int id, const Vec2* position, bool canceled) {
  Finger* f = LiveFinger(id);
  if (!f) {
    Log::Debug("input: end of touch ", id, ", which is not down");
    return;
  }
  // A null position leaves the finger where its last move put it.
  if (position) f->position = *position;
  // A touch that began this frame must report Began first, so its end is only marked here and
  // StartFrame turns it into Ended or Canceled next frame. From then on LiveFinger no longer finds
  // it, and further moves for that id do nothing.
  if (f->began)
    (canceled ? f->cancelNextFrame : f->endNextFrame) = true;
  else
    (canceled ? f->canceled : f->ended) = true;
}

// Returns the connected pad in a slot, or null after a warning in which `what` names the kind of
// event.
GamepadState* InputSystem::Pad(int slot, const char* what) {
  if (slot < 0 || slot >= static_cast<int>(pads_.size()) || !pads_[static_cast<size_t>(slot)].connected) {
    Log::Warning("input: ", what, " for gamepad ", slot, ", which is not connected; ignored");
    return nullptr;
  }
  return &pads_[static_cast<size_t>(slot)];
}

void InputSystem::SetTouchEmulation(bool on) {
  // Turning emulation on does not press fingers for arrow keys already held; a key must be
  // released and pressed again, because Apply ignores a repeated key down.
  if (emulation_ == on) return;
  // Lift what the keys hold, in the event order so the end is reported next frame.
  if (!on) {
    Feed(InputEvent::TouchEnd(kEmulatedLeftFinger));
    Feed(InputEvent::TouchEnd(kEmulatedRightFinger));
  }
  emulation_ = on;
}

// Each arrow key acts as its own finger, at a quarter or three quarters of the width and half the
// height. On a 1920 by 1080 screen, left touches (480, 540) and right touches (1440, 540).
void InputSystem::EmulationKey(Key key, bool down) {
  if (!emulation_) return;
  int finger;
  float x;
  if (key == Key::LeftArrow) {
    finger = kEmulatedLeftFinger;
    x = 0.25f;
  } else if (key == Key::RightArrow) {
    finger = kEmulatedRightFinger;
    x = 0.75f;
  } else {
    return;
  }
  if (down)
    BeginTouch(finger,
               Vec2(x * static_cast<float>(screenWidth()), 0.5f * static_cast<float>(screenHeight())));
  else
    EndTouch(finger, nullptr, false);
}

void InputSystem::Apply(const InputEvent& e) {
  using T = InputEvent::Type;
  int key = static_cast<int>(e.key);
  bool keyValid = key >= 0 && key < kKeyCount;
  switch (e.type) {
    case T::KeyDown:
      // A key down for a key already held, such as keyboard auto-repeat, sets no new edge and
      // starts no second emulated touch.
      if (!keyValid || keys_[static_cast<size_t>(key)]) return;
      keys_[static_cast<size_t>(key)] = true;
      keysDown_[static_cast<size_t>(key)] = true;
      EmulationKey(e.key, true);
      return;
    case T::KeyUp:
      if (!keyValid || !keys_[static_cast<size_t>(key)]) return;
      keys_[static_cast<size_t>(key)] = false;
      keysUp_[static_cast<size_t>(key)] = true;
      EmulationKey(e.key, false);
      return;
    case T::TouchBegin: BeginTouch(e.id, e.position); return;
    case T::TouchMove: MoveTouch(e.id, e.position); return;
    case T::TouchEnd:
    case T::TouchCancel:
      EndTouch(e.id, e.hasPosition ? &e.position : nullptr, e.type == T::TouchCancel);
      return;
    case T::MouseDown:
      // All mouse input shares one finger, so another down while it is held is ignored. Moves
      // count only while it is held, since a touch has no hover.
      if (mouseHeld_) return;
      mouseHeld_ = true;
      BeginTouch(kMouseFinger, e.position);
      return;
    case T::MouseMove:
      if (mouseHeld_) MoveTouch(kMouseFinger, e.position);
      return;
    case T::MouseUp:
      if (!mouseHeld_) return;
      mouseHeld_ = false;
      EndTouch(kMouseFinger, e.hasPosition ? &e.position : nullptr, false);
      return;
    case T::PadConnect: {
      if (e.id < 0 || e.id >= kMaxGamepads) {
        Log::Warning("input: gamepad slot ", e.id, " is out of range 0..", kMaxGamepads - 1);
        return;
      }
      auto slot = static_cast<size_t>(e.id);
      // Slots are positions in the list: if slot 2 connects first, entries 0 and 1 are created
      // along with it.
      if (pads_.size() <= slot) pads_.resize(slot + 1);
      if (joystickNames_.size() <= slot) joystickNames_.resize(slot + 1);
      GamepadState& p = pads_[slot];
      // A connect to a slot already in use starts from a fresh state, so nothing held before
      // carries over.
      p = GamepadState{};
      p.connected = true;
      p.name = e.name.empty() ? "Gamepad" : e.name;
      joystickNames_[slot] = p.name;
      Log::Info("input: gamepad ", e.id, " connected: ", p.name);
      return;
    }
    case T::PadDisconnect: {
      GamepadState* p = Pad(e.id, "disconnect");
      if (!p) return;
      *p = GamepadState{};
      // The slot and its name entry stay in place, so the other gamepads keep their numbers.
      joystickNames_[static_cast<size_t>(e.id)].clear();
      Log::Info("input: gamepad ", e.id, " disconnected");
      return;
    }
    case T::PadButtonDown:
    case T::PadButtonUp: {
      GamepadState* p = Pad(e.id, "button");
      int b = static_cast<int>(e.button);
      if (!p || b < 0 || b >= kGamepadButtonCount) return;
      bool down = e.type == T::PadButtonDown;
      auto i = static_cast<size_t>(b);
      // An edge is recorded only when the state changes, so repeated reports of the same state do
      // nothing.
      if (p->held[i] == down) return;
      p->held[i] = down;
      (down ? p->down : p->up)[i] = true;
      return;
    }
    case T::PadAxis: {
      GamepadState* p = Pad(e.id, "axis");
      int a = static_cast<int>(e.axis);
      // A NaN or infinite value is dropped and the axis keeps its last reading.
      if (!p || a < 0 || a >= kGamepadAxisCount || !std::isfinite(e.value)) return;
      bool trigger = e.axis == GamepadAxis::LeftTrigger || e.axis == GamepadAxis::RightTrigger;
      // The value is stored without a dead zone; that is applied when a binding reads the control,
      // so the settings can change without a new event.
      p->axes[static_cast<size_t>(a)] = Clamp(e.value, trigger ? 0.0f : -1.0f, 1.0f);
      return;
    }
    case T::AppPause:
    case T::AppResume: Application::NotifyPause(e.type == T::AppPause); return;
    case T::WindowResize:
      // A windowed run asks the window, which reports its new size back to the screen at once;
      // headless, the screen takes the size itself. Either way it leaves full screen.
      Screen::SetResolution(static_cast<int>(e.position.x), static_cast<int>(e.position.y), false);
      return;
  }
}

// ---- queries ----------------------------------------------------------------------------------

bool InputSystem::GetKey(Key key) const {
  int i = static_cast<int>(key);
  return i >= 0 && i < kKeyCount && keys_[static_cast<size_t>(i)];
}
// The edges are independent of GetKey: for a key pressed and released within one frame, this and
// GetKeyUp are both true while GetKey is false.
bool InputSystem::GetKeyDown(Key key) const {
  int i = static_cast<int>(key);
  return i >= 0 && i < kKeyCount && keysDown_[static_cast<size_t>(i)];
}
bool InputSystem::GetKeyUp(Key key) const {
  int i = static_cast<int>(key);
  return i >= 0 && i < kKeyCount && keysUp_[static_cast<size_t>(i)];
}

const Touch& InputSystem::GetTouch(int index) const {
  // A bad index gets a reference to this static default touch, so callers have something valid to
  // read. Otherwise the reference points into the list that the next frame rebuilds, so it should
  // not be kept.
  static const Touch kNone{};
  if (index < 0 || index >= touchCount()) {
    Log::Warning("input: GetTouch(", index, ") with ", touchCount(), " touches");
    return kNone;
  }
  return touches_[static_cast<size_t>(index)];
}

const GamepadState* InputSystem::gamepad(int slot) const {
  // A slot whose gamepad has been disconnected still gives a pointer, so callers must check
  // `connected`.
  if (slot < 0 || slot >= static_cast<int>(pads_.size())) return nullptr;
  return &pads_[static_cast<size_t>(slot)];
}

bool InputSystem::anyGamepadConnected() const {
  return std::any_of(pads_.begin(), pads_.end(), [](const GamepadState& p) { return p.connected; });
}

namespace {
// Tests the connected pads: a negative slot means all of them, otherwise just the one in that
// slot.
template <class F>
bool AnyPad(const std::vector<GamepadState>& pads, int slot, F test) {
  for (size_t i = 0; i < pads.size(); ++i)
    if ((slot < 0 || static_cast<int>(i) == slot) && pads[i].connected && test(pads[i])) return true;
  return false;
}
}  // namespace

bool InputSystem::GetGamepadButton(GamepadButton button, int slot) const {
  // A negative enum value wraps to a huge size_t, so the single comparison below refuses both ends
  // of the range.
  auto b = static_cast<size_t>(button);
  if (b >= kGamepadButtonCount) return false;
  return AnyPad(pads_, slot, [b](const GamepadState& p) { return p.held[b]; });
}
bool InputSystem::GetGamepadButtonDown(GamepadButton button, int slot) const {
  auto b = static_cast<size_t>(button);
  if (b >= kGamepadButtonCount) return false;
  return AnyPad(pads_, slot, [b](const GamepadState& p) { return p.down[b]; });
}
bool InputSystem::GetGamepadButtonUp(GamepadButton button, int slot) const {
  auto b = static_cast<size_t>(button);
  if (b >= kGamepadButtonCount) return false;
  return AnyPad(pads_, slot, [b](const GamepadState& p) { return p.up[b]; });
}

float InputSystem::GetGamepadAxis(GamepadAxis axis, int slot) const {
  auto a = static_cast<size_t>(axis);
  if (a >= kGamepadAxisCount) return 0;
  // With several gamepads the value furthest from zero wins and keeps its sign: 0.3 and -0.8 give
  // -0.8. Unlike ReadControl, this returns the stored value without a dead zone.
  float best = 0;
  for (size_t i = 0; i < pads_.size(); ++i)
    if ((slot < 0 || static_cast<int>(i) == slot) && pads_[i].connected &&
        std::fabs(pads_[i].axes[a]) > std::fabs(best))
      best = pads_[i].axes[a];
  return best;
}

// Gives a binding's current value. `devices` limits which devices may feed it, with null for no
// limit; a control on a device that is absent or not allowed reads 0.
float InputSystem::ReadControl(const ControlRef& control, const std::vector<InputDevice>* devices) const {
  if (control.device == ControlDevice::Keyboard) {
    if (!Allowed(devices, ControlDevice::Keyboard, 0)) return 0;
    return GetKey(static_cast<Key>(control.index)) ? 1.0f : 0.0f;
  }
  float best = 0;
  for (size_t i = 0; i < pads_.size(); ++i) {
    if (!pads_[i].connected || !Allowed(devices, ControlDevice::Gamepad, static_cast<int>(i))) continue;
    float v = GamepadControlValue(pads_[i], control.index, settings_);
    // The comparison is strict, so for values of equal size, such as 0.4 and -0.4, the lower slot
    // wins.
    if (std::fabs(v) > std::fabs(best)) best = v;
  }
  return best;
}

}  // namespace engine
