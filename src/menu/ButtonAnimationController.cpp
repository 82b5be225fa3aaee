/*
 * Drives the animator's "IsOn" flag from real pointer presses and from a timed fake one.
 * ActionDown and ActionUp set it directly, while FakeClick runs a sequence that sets it, waits and
 * clears it.
 */
#include "menu/ButtonAnimationController.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"

namespace {
void SetOn(const engine::Ref<engine::Animator>& anim, bool on) {
  if (engine::Animator* a = anim.Get()) a->SetBool("IsOn", on);
}
}  // namespace

void ButtonAnimationController::ActionDown() { SetOn(anim, true); }
void ButtonAnimationController::ActionUp() { SetOn(anim, false); }

void ButtonAnimationController::OnPointerDown(engine::ui::PointerEventData&) { ActionDown(); }
void ButtonAnimationController::OnPointerUp(engine::ui::PointerEventData&) { ActionUp(); }

void ButtonAnimationController::FakeClick() {
  // Without the stop, an older press still waiting would clear the flag in the middle of the new
  // one.
  StopSequence("FakeClickDelayed");
  StartSequence("FakeClickDelayed", FakeClickDelayed());
}

engine::Sequence ButtonAnimationController::FakeClickDelayed() {
  SetOn(anim, true);
  co_await engine::WaitSeconds(kFakeClickSeconds);
  SetOn(anim, false);
}

void ButtonAnimationController::OnCloned(const engine::CloneMap& map) { map.Remap(anim); }
