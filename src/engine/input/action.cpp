/*
 * Turns control readings into started, performed and canceled reports. An evaluation reads the
 * active bound controls, lets the one furthest from zero drive the action, and moves its phase
 * along a plain value path or a press path with separate press and release points. Handlers run
 * inside that move and may disable the action halfway, so the code checks for this between
 * reports. Enabling registers an action with the input system; disabling or destroying it
 * unregisters it. Maps and assets pass enabling down and look actions up, and the asset's binding
 * mask decides which bound controls are read.
 */
#include "engine/input/action.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/keys.h"

namespace engine {

std::string_view ActionTypeName(InputActionType type) {
  switch (type) {
    case InputActionType::Value: return "Value";
    case InputActionType::Button: return "Button";
    case InputActionType::PassThrough: return "PassThrough";
  }
  return "?";
}

// Compares the value stored in the report with the press point the action has now, ignoring the
// sign.
bool CallbackContext::ReadValueAsButton() const {
  return action_ && std::fabs(value_) >= action_->pressPoint();
}

// ---- events -----------------------------------------------------------------------------------

int InputActionEvent::Add(Handler handler, const void* owner) {
  // An entry without a function is how a removed handler is marked, so an empty one is never
  // stored.
  if (!handler) return 0;
  int token = nextToken_++;
  entries_.push_back({token, owner, std::move(handler)});
  return token;
}

void InputActionEvent::Remove(int token) {
  for (Entry& e : entries_)
    if (e.token == token && e.fn) {
      // The entry is only emptied here, because a running Invoke walks the list by index and
      // erasing would shift the handlers it has yet to reach.
      e.fn = nullptr;
      dirty_ = true;
    }
  Compact();
}

void InputActionEvent::RemoveOwner(const void* owner) {
  for (Entry& e : entries_)
    if (e.owner == owner && e.fn) {
      e.fn = nullptr;
      dirty_ = true;
    }
  Compact();
}

void InputActionEvent::Clear() {
  for (Entry& e : entries_) e.fn = nullptr;
  dirty_ = true;
  Compact();
}

int InputActionEvent::count() const {
  return static_cast<int>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return bool(e.fn); }));
}

void InputActionEvent::Invoke(const CallbackContext& context) {
  // A count rather than a flag: a handler may raise the same event again, and only the outermost
  // call may compact the list.
  ++invoking_;
  size_t n = entries_.size();  // handlers added now run from the next report
  for (size_t i = 0; i < n; ++i)
    if (entries_[i].fn) entries_[i].fn(context);
  --invoking_;
  Compact();
}

void InputActionEvent::Compact() {
  if (!dirty_ || invoking_ > 0) return;
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.fn; }),
                 entries_.end());
  dirty_ = false;
}

// ---- bindings ---------------------------------------------------------------------------------

namespace {
// Calls fn for each non-empty ";"-separated part.
template <class F>
void EachGroup(std::string_view groups, F fn) {
  while (!groups.empty()) {
    size_t semi = groups.find(';');
    std::string_view part = groups.substr(0, semi);
    if (!part.empty()) fn(part);
    // The last part has no semicolon after it. Going on would add 1 to npos, which wraps to 0, and
    // the loop would never end.
    if (semi == std::string_view::npos) break;
    groups.remove_prefix(semi + 1);
  }
}
}  // namespace

InputBinding InputBinding::MaskByGroup(std::string_view group) {
  InputBinding mask;
  mask.groups = std::string(group);
  return mask;
}

// An empty mask field accepts anything and the filled ones must all agree, so a default mask
// matches every binding. One shared group is enough: a mask of "Pad;Touch" matches a binding in
// "Keys;Touch". A binding without groups fails any mask that names one. Ids are compared exactly,
// the other fields without regard to case.
bool InputBinding::Matches(const InputBinding& mask) const {
  if (!mask.path.empty() && !EqualsIgnoreCase(mask.path, path)) return false;
  if (!mask.action.empty() && !EqualsIgnoreCase(mask.action, action)) return false;
  if (!mask.name.empty() && !EqualsIgnoreCase(mask.name, name)) return false;
  if (!mask.id.empty() && mask.id != id) return false;
  if (!mask.groups.empty()) {
    bool shared = false;
    EachGroup(mask.groups, [&](std::string_view want) {
      EachGroup(groups, [&](std::string_view have) { shared = shared || EqualsIgnoreCase(want, have); });
    });
    if (!shared) return false;
  }
  return true;
}

// ---- actions ----------------------------------------------------------------------------------

InputAction::~InputAction() {
  // Quietly: the owners of the handlers may already be half gone.
  if (system_) system_->Unregister(this);
}

const InputBinding& InputAction::binding(int index) const {
  // Static, so that the reference returned for a bad index stays valid.
  static const InputBinding kNone{};
  if (index < 0 || index >= bindingCount()) {
    Log::Warning("input: action '", name_, "' has no binding ", index);
    return kNone;
  }
  return *bindings_[static_cast<size_t>(index)];
}

// A press point of zero or less means none was set, and the default from the settings applies.
float InputAction::PressPointOf(const InputSystem& input, const Press& press) const {
  return press.pressPoint > 0 ? press.pressPoint : input.settings().defaultButtonPressPoint;
}

// Follows the press of the control that last drove the action. Before any has, the first bound
// control's press stands in, or the action's own if nothing is bound.
float InputAction::pressPoint() const {
  const Press& p = driverPress_ ? *driverPress_ : (bound_.empty() ? ownPress_ : bound_.front().press);
  if (p.pressPoint > 0) return p.pressPoint;
  return (system_ ? *system_ : InputSystem::Get()).settings().defaultButtonPressPoint;
}

void InputAction::Enable() {
  if (enabled()) return;
  InputSystem& input = InputSystem::Get();
  system_ = &input;
  phase_ = InputActionPhase::Waiting;
  pressed_ = false;
  driver_ = nullptr;
  driverPress_ = nullptr;
  // Without the check the action starts from what the controls read now, so only later
  // changes report; with it, the next frame looks at that state as if it had just arrived.
  value_ = 0;
  if (initialStateCheck_) {
    pendingInitialCheck_ = true;
  } else {
    const auto* devices = map_->asset().devices() ? &*map_->asset().devices() : nullptr;
    for (const Bound& b : bound_)
      if (b.active) {
        float v = input.ReadControl(b.control, devices);
        // The larger magnitude wins and keeps its sign: -0.8 replaces 0.5.
        if (std::fabs(v) > std::fabs(value_)) value_ = v;
      }
  }
  input.Register(this);
}

void InputAction::Disable() {
  if (!enabled()) return;
  InputActionPhase was = phase_;
  phase_ = InputActionPhase::Disabled;
  pendingInitialCheck_ = false;
  if (system_) system_->Unregister(this);
  value_ = 0;
  pressed_ = false;
  // Only an action that had begun reports its end; a waiting one is switched off silently. The
  // phase was saved above because it already reads Disabled by the time the handlers run.
  if (was == InputActionPhase::Started || was == InputActionPhase::Performed) {
    CallbackContext c;
    c.action_ = this;
    c.phase_ = InputActionPhase::Canceled;
    c.value_ = 0;
    c.time_ = World::Current() ? World::Current()->clock().unscaledTime : 0;
    canceled.Invoke(c);
  }
  system_ = nullptr;
}

// Sets the phase before calling the handlers, so they see the new one and a Disable made by a
// handler is not overwritten afterwards. Returns false if the action is no longer enabled; a
// caller with more to report must then stop.
bool InputAction::Fire(InputActionEvent& event, InputActionPhase reported, InputActionPhase after) {
  phase_ = after;
  CallbackContext c;
  c.action_ = this;
  c.phase_ = reported;
  c.value_ = reported == InputActionPhase::Canceled ? 0.0f : value_;
  c.control_ = driver_;
  c.time_ = World::Current() ? World::Current()->clock().unscaledTime : 0;
  event.Invoke(c);
  return enabled();
}

void InputAction::ApplyMask(const std::optional<InputBinding>& mask) {
  // The position in bound_ is also the index into bindings_, so the two lists must keep the same
  // order.
  for (Bound& b : bound_)
    b.active = !mask || bindings_[static_cast<size_t>(&b - bound_.data())]->Matches(*mask);
}

void InputAction::Evaluate(InputSystem& input, bool fromRest) {
  // Nothing is reported while the initial check is pending, so the flag must be cleared before the
  // call that performs the check.
  if (!enabled() || pendingInitialCheck_) return;
  const auto* devices = map_->asset().devices() ? &*map_->asset().devices() : nullptr;
  // The most actuated control drives the action.
  float v = 0;
  const Bound* driver = nullptr;
  for (const Bound& b : bound_) {
    if (!b.active) continue;
    float bv = input.ReadControl(b.control, devices);
    // The first active control is taken even at zero and later ones must be strictly larger, so a
    // tie keeps the earlier binding: of 0.3, -0.9 and 0.9 the result is -0.9.
    if (!driver || std::fabs(bv) > std::fabs(v)) {
      v = bv;
      driver = &b;
    }
  }
  // Normally only a changed value counts. From rest, any value other than zero counts, even one
  // equal to the stored value, while zero has nothing to report.
  if (!fromRest && v == value_) return;
  if (fromRest && v == 0) return;
  value_ = v;
  // With every binding masked off there is no driver and the value is 0. The previous control and
  // press then stay in place, so the release is judged and reported by them.
  if (driver) {
    driver_ = &driver->control;
    driverPress_ = driver->press.present ? &driver->press : &ownPress_;
  }
  float a = std::fabs(v);
  const Press& press = driverPress_ ? *driverPress_ : ownPress_;
  // A press setting sends actions of any type down the press path; buttons take it even without
  // one.
  if (press.present || type_ == InputActionType::Button) {
    EvaluatePress(input, press, a);
  } else if (type_ == InputActionType::Value) {
    // Going 0, 0.5, 0.8, 0 reports started and performed, then performed, then canceled.
    if (a > 0) {
      if (phase_ == InputActionPhase::Waiting &&
          !Fire(started, InputActionPhase::Started, InputActionPhase::Started))
        return;
      Fire(performed, InputActionPhase::Performed, InputActionPhase::Performed);
    } else if (phase_ != InputActionPhase::Waiting) {
      Fire(canceled, InputActionPhase::Canceled, InputActionPhase::Waiting);
    }
  } else {
    // Each change is a performed report, the return to zero included. The phase stays Performed
    // while the value is not zero, so disabling then still sends a canceled.
    Fire(performed, InputActionPhase::Performed,
         a > 0 ? InputActionPhase::Performed : InputActionPhase::Waiting);
  }
}

void InputAction::EvaluatePress(InputSystem& input, const Press& press, float a) {
  using P = InputActionPhase;
  float pressPoint = PressPointOf(input, press);
  float releasePoint = pressPoint * input.settings().buttonReleaseThreshold;
  if (!pressed_) {
    if (a >= pressPoint) {
      pressed_ = true;
      // A partial push may have reported started already, in which case it is not repeated.
      if (phase_ == P::Waiting && !Fire(started, P::Started, P::Started)) return;
      if (press.behavior != 1) Fire(performed, P::Performed, P::Performed);
    } else if (a > 0 && phase_ == P::Waiting) {
      Fire(started, P::Started, P::Started);
    } else if (a == 0 && phase_ != P::Waiting) {
      // A partial push let go before the press point ends in canceled without a performed.
      Fire(canceled, P::Canceled, P::Waiting);
    }
    return;
  }
  if (a >= releasePoint) return;
  pressed_ = false;
  if (press.behavior == 1) {
    // A release straight to 0 ends in Waiting with no canceled. A release to 0.2 leaves the phase
    // Started, and reaching 0 later reports canceled through the branch above.
    Fire(performed, P::Performed, a > 0 ? P::Started : P::Waiting);
    return;
  }
  if (press.behavior == 2 && !Fire(performed, P::Performed, P::Started)) return;
  // Released but not yet at zero: the phase goes back to Started without a report. Pressing again
  // from there performs without a second started, and reaching zero cancels.
  if (a == 0)
    Fire(canceled, P::Canceled, P::Waiting);
  else
    phase_ = P::Started;
}

// ---- maps -------------------------------------------------------------------------------------

InputAction* InputActionMap::FindAction(std::string_view nameOrId, bool required) const {
  // The first match in list order wins. Names ignore case, ids must be exact, and an action
  // without an id cannot be found by an empty one.
  for (const auto& a : actions_)
    if (EqualsIgnoreCase(a->name(), nameOrId) || (!a->id().empty() && a->id() == nameOrId)) return a.get();
  if (required) Log::Error("input: map '", name_, "' has no action '", nameOrId, "'");
  return nullptr;
}

void InputActionMap::Enable() {
  for (auto& a : actions_) a->Enable();
}

void InputActionMap::Disable() {
  for (auto& a : actions_) a->Disable();
}

bool InputActionMap::enabled() const {
  // all_of is true for an empty list, which would make a map without actions count as enabled.
  if (actions_.empty()) return false;
  return std::all_of(actions_.begin(), actions_.end(), [](const auto& a) { return a->enabled(); });
}

// ---- assets -----------------------------------------------------------------------------------

InputActionAsset::~InputActionAsset() = default;

InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId, bool required) const {
  for (const auto& m : maps_)
    if (EqualsIgnoreCase(m->name(), nameOrId) || (!m->id().empty() && m->id() == nameOrId)) return m.get();
  if (required) Log::Error("input: asset '", name_, "' has no map '", nameOrId, "'");
  return nullptr;
}

// "Move/Jump" looks for Jump in the map Move only, splitting at the first slash. A name without a
// slash is tried in each map in order, and the first hit wins.
InputAction* InputActionAsset::FindAction(std::string_view nameOrId, bool required) const {
  size_t slash = nameOrId.find('/');
  if (slash != std::string_view::npos) {
    if (InputActionMap* m = FindActionMap(nameOrId.substr(0, slash)))
      if (InputAction* a = m->FindAction(nameOrId.substr(slash + 1))) return a;
  } else {
    for (const auto& m : maps_)
      if (InputAction* a = m->FindAction(nameOrId)) return a;
  }
  if (required) Log::Error("input: asset '", name_, "' has no action '", nameOrId, "'");
  return nullptr;
}

bool InputActionAsset::Contains(const InputAction* action) const {
  if (!action) return false;
  for (const auto& m : maps_)
    for (const auto& a : m->actions())
      if (a.get() == action) return true;
  return false;
}

std::vector<InputAction*> InputActionAsset::actions() const {
  std::vector<InputAction*> out;
  for (const auto& m : maps_)
    for (const auto& a : m->actions()) out.push_back(a.get());
  return out;
}

std::vector<const InputBinding*> InputActionAsset::bindings() const {
  std::vector<const InputBinding*> out;
  for (const auto& m : maps_)
    for (const auto& b : m->bindings()) out.push_back(&b);
  return out;
}

// The index counts within the action found, not across the asset. Without a match the result is -1
// and the action is null.
int InputActionAsset::FindBinding(const InputBinding& mask, InputAction*& action) const {
  action = nullptr;
  for (const auto& m : maps_)
    for (const auto& a : m->actions())
      for (int i = 0; i < a->bindingCount(); ++i)
        if (a->binding(i).Matches(mask)) {
          action = a.get();
          return i;
        }
  return -1;
}

void InputActionAsset::Enable() {
  for (auto& m : maps_) m->Enable();
}

void InputActionAsset::Disable() {
  for (auto& m : maps_) m->Disable();
}

bool InputActionAsset::enabled() const {
  bool any = false;
  for (const auto& m : maps_) {
    // A map without actions never counts as enabled, so it is skipped or it would hold the whole
    // asset at disabled.
    if (m->actions().empty()) continue;
    if (!m->enabled()) return false;
    any = true;
  }
  return any;
}

int InputActionAsset::FindControlSchemeIndex(std::string_view name) const {
  for (size_t i = 0; i < schemes_.size(); ++i)
    if (EqualsIgnoreCase(schemes_[i].name, name)) return static_cast<int>(i);
  return -1;
}

// Only changes which controls are read; a held action whose control is masked off is canceled by
// its next evaluation, not here. An empty optional makes every binding active again.
void InputActionAsset::SetBindingMask(std::optional<InputBinding> mask) {
  bindingMask_ = std::move(mask);
  for (auto& m : maps_)
    for (auto& a : m->actions_) a->ApplyMask(bindingMask_);
}

}  // namespace engine
