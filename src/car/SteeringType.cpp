/*
 * Drives the steering panel from the stored choices. Enabling it asks whether the gamepad is on,
 * and SetSteering then passes the matching stored type to one of two choosers. The buttons wired
 * in Awake call the same choosers, so opening the panel and clicking take one path. Each chooser
 * sets the whole panel, its own half and the other, and stores the type it was given.
 */
#include "car/SteeringType.h"

#include "car/CarLinks.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/storage/kv_store.h"
#include "engine/ui/button.h"

namespace {
// A key that was never stored reads as 0. A number out of range also gives 0, with a warning: 2
// under the gamepad key, whose highest is 1, comes back as 0.
int StoredType(const char* key, int highest) {
  const int stored = engine::Prefs::GetInt(key, 0);
  if (stored < 0 || stored > highest) {
    engine::Log::Warning("\"", key, "\" holds ", stored, "; using 0");
    return 0;
  }
  return stored;
}

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
  if (engine::GameObject* o = object.Get()) o->SetActive(show);
}

// Switches the animator's parent, not its own object, so whatever sits beside the animator goes
// with it. An animator without a parent is left as it is.
void ShowParentOf(const engine::Ref<engine::Animator>& animator, bool show) {
  engine::Animator* a = animator.Get();
  if (!a || !a->transform().parent()) return;
  a->transform().parent()->gameObject()->SetActive(show);
}

void Interactable(const engine::Ref<engine::ui::Button>& button, bool on) {
  if (engine::ui::Button* b = button.Get()) b->SetInteractable(on);
}
}  // namespace

int SteeringType::StoredTouchType() { return StoredType("steeringType", 2); }
int SteeringType::StoredGamepadType() { return StoredType("gamepadSteeringType", 1); }

void SteeringType::Awake() {
  Show(xboxAnimator, true);
  // When xboxAnimator is set, this lookup replaces any controllerAnimator set beforehand.
  if (engine::GameObject* pad = xboxAnimator.Get()) controllerAnimator = pad->GetComponent<engine::Animator>();
  // Each listener keeps its own Ref and checks it at click time, so a click that finds no panel
  // does nothing.
  engine::Ref<SteeringType> self = this;
  auto wire = [&self](const engine::Ref<engine::ui::Button>& button, void (SteeringType::*choose)(int), int type) {
    if (engine::ui::Button* b = button.Get()) {
      b->onClick.AddListener([self, choose, type] {
        if (SteeringType* panel = self.Get()) (panel->*choose)(type);
      });
    }
  };
  wire(steer01, &SteeringType::ChangeSteering, 0);
  wire(steer02, &SteeringType::ChangeSteering, 1);
  wire(steer03, &SteeringType::ChangeSteering, 2);
  wire(steer04, &SteeringType::ChangeGamepad, 0);
  wire(steer05, &SteeringType::ChangeGamepad, 1);
}

void SteeringType::OnEnable() { SetSteering(CarLinks::Get().GamepadOn()); }

void SteeringType::OnDisable() {
  ShowParentOf(touchAnimator, false);
  ShowParentOf(controllerAnimator, false);
}

void SteeringType::OnCloned(const engine::CloneMap& map) {
  for (auto* b : {&steer01, &steer02, &steer03, &steer04, &steer05}) map.Remap(*b);
  for (auto* o : {&steer01OK, &steer02OK, &steer03OK, &steer04OK, &steer05OK, &TouchPanel, &GamepadPanel, &xboxAnimator})
    map.Remap(*o);
  map.Remap(touchAnimator);
  map.Remap(controllerAnimator);
}

void SteeringType::SetSteering(bool gamepad) {
  if (gamepad) ChangeGamepad(StoredGamepadType());
  else ChangeSteering(StoredTouchType());
}

void SteeringType::ChangeSteering(int type) {
  ShowParentOf(touchAnimator, true);
  ShowParentOf(controllerAnimator, false);
  if (engine::Animator* a = touchAnimator.Get()) a->SetInteger("touchType", type);
  // This also runs when the panel is merely enabled, so a bad stored value is repaired: a stored 7
  // is read as 0 and written back as 0.
  engine::Prefs::SetInt("steeringType", type);
  Show(steer01OK, type == 0);
  Show(steer02OK, type == 1);
  Show(steer03OK, type == 2);
  // Only the gamepad ticks go off; the gamepad type stays under its own key and returns when that
  // mode is shown.
  Show(steer04OK, false);
  Show(steer05OK, false);
  for (auto* b : {&steer01, &steer02, &steer03}) Interactable(*b, true);
  for (auto* b : {&steer04, &steer05}) Interactable(*b, false);
  Show(TouchPanel, true);
  Show(GamepadPanel, false);
}

void SteeringType::ChangeGamepad(int type) {
  ShowParentOf(controllerAnimator, true);
  ShowParentOf(touchAnimator, false);
  // Two types fit one flag: type 0 gives false, type 1 gives true.
  if (engine::Animator* a = controllerAnimator.Get()) a->SetBool("secondType", type == 1);
  engine::Prefs::SetInt("gamepadSteeringType", type);
  Show(steer01OK, false);
  Show(steer02OK, false);
  Show(steer03OK, false);
  Show(steer04OK, type == 0);
  Show(steer05OK, type == 1);
  for (auto* b : {&steer01, &steer02, &steer03}) Interactable(*b, false);
  for (auto* b : {&steer04, &steer05}) Interactable(*b, true);
  Show(TouchPanel, false);
  Show(GamepadPanel, true);
}
