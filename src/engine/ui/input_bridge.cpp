/*
 * Translates one frame of engine input for the interface. Touches become pointers with the
 * matching phase, and key presses become characters appended in a fixed order: letters, digits,
 * then marks. Keys pressed in the same frame therefore come out in that order, whichever went down
 * first.
 */
#include "engine/ui/input_bridge.h"

#include "engine/input/input_system.h"

namespace engine::ui {
namespace {
PointerPhase PhaseOf(TouchPhase p) {
  switch (p) {
    case TouchPhase::Began: return PointerPhase::Began;
    case TouchPhase::Moved: return PointerPhase::Moved;
    case TouchPhase::Stationary: return PointerPhase::Stationary;
    case TouchPhase::Ended: return PointerPhase::Ended;
    case TouchPhase::Canceled: return PointerPhase::Canceled;
  }
  // Reached only by a value outside the enum; it is treated as a canceled touch.
  return PointerPhase::Canceled;
}

struct Typed {
  Key key;
  char plain, shifted;
};
constexpr Typed kMarks[] = {
    {Key::Space, ' ', ' '},  {Key::Minus, '-', '_'},  {Key::Period, '.', '>'}, {Key::Comma, ',', '<'},
    {Key::Quote, '\'', '"'}, {Key::Slash, '/', '?'},  {Key::Equals, '=', '+'}, {Key::Semicolon, ';', ':'},
};
// Indexed by the digit itself, so shift with 2 gives '@'.
constexpr char kShiftedDigits[] = ")!@#$%^&*(";
}  // namespace

void InputSystemUiSource::Read(UiInputFrame& frame) {
  const InputSystem& in = InputSystem::Get();
  for (const Touch& t : in.touches()) {
    if (t.fingerId == InputSystem::kEmulatedLeftFinger || t.fingerId == InputSystem::kEmulatedRightFinger) continue;
    frame.pointers.push_back({t.fingerId, t.position, PhaseOf(t.phase)});
  }
  const bool shift = in.GetKey(Key::LeftShift) || in.GetKey(Key::RightShift);
  // Relies on Key::A to Key::Z being consecutive and in alphabetical order: the offset of Key::C
  // is 2, giving 'c' or 'C'.
  for (int k = static_cast<int>(Key::A); k <= static_cast<int>(Key::Z); ++k)
    if (in.GetKeyDown(static_cast<Key>(k)))
      frame.typed.push_back(static_cast<char>((shift ? 'A' : 'a') + (k - static_cast<int>(Key::A))));
  for (int d = 0; d <= 9; ++d) {
    // Zero is looked up by name; the others count up from Digit1, so 3 is Digit1 + 2 and those
    // nine values must be consecutive.
    Key key = d == 0 ? Key::Digit0 : static_cast<Key>(static_cast<int>(Key::Digit1) + d - 1);
    if (in.GetKeyDown(key)) frame.typed.push_back(shift ? kShiftedDigits[d] : static_cast<char>('0' + d));
  }
  for (const Typed& m : kMarks)
    if (in.GetKeyDown(m.key)) frame.typed.push_back(shift ? m.shifted : m.plain);
  if (in.GetKeyDown(Key::Backspace)) frame.backspaces = 1;
  if (in.GetKeyDown(Key::Enter)) frame.submit = true;
}

}  // namespace engine::ui
