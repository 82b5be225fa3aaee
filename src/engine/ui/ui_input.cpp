/*
 * Holds hand-fed pointers and typing between frames: Press, Move, Release and Cancel edit a list
 * of samples, and Read copies that list and the pending typing into the frame, then ages the list.
 */
#include "engine/ui/ui_input.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine::ui {

PointerSample* ManualUiInput::Find(int id) {
  for (auto& p : pointers_)
    if (p.id == id) return &p;
  return nullptr;
}

bool ManualUiInput::IsDown(int id) const {
  for (auto& p : pointers_)
    if (p.id == id) return p.phase != PointerPhase::Ended && p.phase != PointerPhase::Canceled;
  return false;
}

void ManualUiInput::Press(int id, Vec2 position) {
  if (PointerSample* p = Find(id)) {
    Log::Warning("ui: pointer ", id, " pressed while down; treated as a move");
    p->position = position;
    if (p->phase == PointerPhase::Stationary) p->phase = PointerPhase::Moved;
    return;
  }
  pointers_.push_back({id, position, PointerPhase::Began});
}

void ManualUiInput::Move(int id, Vec2 position) {
  PointerSample* p = Find(id);
  if (!p) return;
  p->position = position;
  // A pointer not yet read stays Began, so the frame still sees it go down, at its newest
  // position.
  if (p->phase == PointerPhase::Stationary) p->phase = PointerPhase::Moved;
}

void ManualUiInput::Release(int id) {
  if (PointerSample* p = Find(id)) p->phase = PointerPhase::Ended;
}

void ManualUiInput::Cancel(int id) {
  if (PointerSample* p = Find(id)) p->phase = PointerPhase::Canceled;
}

void ManualUiInput::Read(UiInputFrame& frame) {
  frame.pointers = pointers_;
  frame.typed = pending_.typed;
  frame.backspaces = pending_.backspaces;
  frame.submit = pending_.submit;
  pending_.Clear();
  // Done after the copy, so an ended or cancelled pointer is reported once; a later Press with its
  // id starts a new one.
  pointers_.erase(std::remove_if(pointers_.begin(), pointers_.end(),
                                 [](const PointerSample& p) {
                                   return p.phase == PointerPhase::Ended || p.phase == PointerPhase::Canceled;
                                 }),
                  pointers_.end());
  // Press, Read, Read reports Began, then Stationary.
  for (auto& p : pointers_) p.phase = PointerPhase::Stationary;
}

}  // namespace engine::ui
