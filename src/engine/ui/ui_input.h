#pragma once
// What the interface needs from the input devices each frame: the pointers (touches, with the
// mouse's left button as touch 0) and the text typed for a focused input field. The input layer
// fills it from its devices; tests fill it by hand through ManualUiInput.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine::ui {

enum class PointerPhase { Began, Moved, Stationary, Ended, Canceled };

struct PointerSample {
  int id = 0;
  Vec2 position{0};  // screen pixels, origin at the bottom left, y up
  PointerPhase phase = PointerPhase::Stationary;
};

struct UiInputFrame {
  std::vector<PointerSample> pointers;
  std::string typed;   // UTF-8 text entered this frame
  int backspaces = 0;  // erase-left key presses this frame
  bool submit = false; // the enter key went down this frame
  void Clear() {
    pointers.clear();
    typed.clear();
    backspaces = 0;
    submit = false;
  }
};

class UiInputSource {
 public:
  virtual ~UiInputSource() = default;
  // Fills `frame` (already cleared) with this frame's input.
  virtual void Read(UiInputFrame& frame) = 0;
};

// Input set by hand: press, move and release pointers, type text. Each Read reports the state and
// then moves it on: a pointer that began or moved is stationary next frame, an ended one is gone.
class ManualUiInput : public UiInputSource {
 public:
  void Press(int id, Vec2 position);
  void Move(int id, Vec2 position);
  void Release(int id);
  void Cancel(int id);
  void Type(std::string text) { pending_.typed += text; }
  void Backspace(int count = 1) { pending_.backspaces += count; }
  void Submit() { pending_.submit = true; }
  bool IsDown(int id) const;

  void Read(UiInputFrame& frame) override;

 private:
  PointerSample* Find(int id);
  std::vector<PointerSample> pointers_;
  UiInputFrame pending_;
};

}  // namespace engine::ui
