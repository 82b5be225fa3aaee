/*
 * Runs a state machine once a frame and writes the playing clip's values into the animated
 * objects. Advance moves the time, takes at most one transition, then writes the pose through
 * bindings_, which Bind fills from the tracks of the controller's states along with the values it
 * finds on the targets. RestoreDefaults puts those found values back, so it has to run before a
 * bound animator binds again. A write or a state behaviour can switch this animator off in
 * mid-call, which Write and ChangeState report by returning false so that the caller stops.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_system.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/material_hooks.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {
namespace {
// currentStateName returns a reference, so its empty answer has to be an object that outlives the
// call.
const std::string kNoState;

// These bits must agree with kFloat, kInt, kBool and kTrigger in the header, since Param tests
// them against masks built from those. The default case is Trigger.
int TypeBit(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Float: return 1;
    case AnimatorParameterType::Int: return 2;
    case AnimatorParameterType::Bool: return 4;
    default: return 8;
  }
}
}  // namespace

int Animator::StringToHash(std::string_view name) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (char c : name) {
    // Through unsigned char, so that a byte above 127 gives the same hash whether or not plain
    // char is signed.
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : controller_(std::move(controller)) {
  ResetParameters();
  if (controller_) state_ = controller_->entryState();
  ReserveBindings();
}

// Parameter values go back to their defaults instead of being copied, and bindings are left out
// because they point at the other animator's targets.
Animator::Animator(const Animator& other) : Component(other), controller_(other.controller_), speed_(other.speed_) {
  ResetParameters();
  if (controller_) state_ = controller_->entryState();
  ReserveBindings();
}

// The sum over all states is an upper bound, as Bind shares one binding between tracks on the same
// property: two states with the same three tracks reserve six and use three.
void Animator::ReserveBindings() {
  if (!controller_) return;
  const auto& states = controller_->states();
  trackBindings_.resize(states.size());
  size_t tracks = 0;
  for (size_t i = 0; i < states.size(); ++i) {
    const size_t n = states[i].clip ? states[i].clip->tracks().size() : 0;
    trackBindings_[i].reserve(n);
    tracks += n;
  }
  bindings_.reserve(tracks);
  touched_.reserve(tracks);
}

Animator::~Animator() {
  if (slot_ >= 0)
    if (AnimationSystem* s = AnimationSystem::Existing()) s->Remove(this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  if (controller == controller_) return;
  // The found pose goes back first, or Bind below would take half-animated values for the
  // originals.
  if (bound_) {
    RestoreDefaults(-1);
    Unbind();
  }
  controller_ = std::move(controller);
  ResetParameters();
  ReserveBindings();
  state_ = controller_ ? controller_->entryState() : 0;
  time_ = 0;
  entered_ = true;
  if (isActiveAndEnabled()) Bind();
}

// Fills values_ in the order of the controller's parameters, so one index serves both. A default
// of 2.6 becomes 3 for an Int and 1 for a Bool. Clearing warned_ lets a wrong name be logged again
// after a reset.
void Animator::ResetParameters() {
  values_.clear();
  warned_.clear();
  if (!controller_) return;
  for (const AnimatorParameter& p : controller_->parameters()) {
    float v = p.defaultValue;
    if (p.type == AnimatorParameterType::Int) v = std::round(v);
    else if (p.type != AnimatorParameterType::Float) v = v != 0 ? 1.0f : 0.0f;
    values_.push_back(v);
  }
}

// Remembers the hash alone, so a second kind of complaint about the same parameter stays silent
// too. warned_ is mutable because the const getters end up here.
void Animator::Warn(int hash, std::string_view name, const char* what) const {
  if (std::find(warned_.begin(), warned_.end(), hash) != warned_.end()) return;
  warned_.push_back(hash);
  if (name.empty()) Log::Warning("animator on '", this->name(), "': parameter #", hash, " ", what);
  else Log::Warning("animator on '", this->name(), "': parameter '", name, "' ", what);
}

// Turns a hash into an index into values_, or -1 after a warning. GetBool passes 4 | 8 = 12, so a
// trigger (8) gets through and a float (1) does not.
int Animator::Param(int hash, std::string_view name, int typeMask) const {
  if (!controller_) {
    Warn(hash, name, "is set on an animator without a controller");
    return -1;
  }
  int p = controller_->FindParameter(hash);
  if (p < 0) {
    Warn(hash, name, "does not exist");
    return -1;
  }
  if (!(TypeBit(controller_->parameters()[static_cast<size_t>(p)].type) & typeMask)) {
    Warn(hash, name, "is of another type");
    return -1;
  }
  return p;
}

void Animator::SetValue(int hash, std::string_view name, int typeMask, float value) {
  int p = Param(hash, name, typeMask);
  if (p < 0) return;
  // The old value stays. A NaN taken in as a speed would stick in time_, which adds up from frame
  // to frame.
  if (!std::isfinite(value)) {
    Warn(hash, name, "was given a value that is not a number");
    return;
  }
  values_[static_cast<size_t>(p)] = value;
}

float Animator::GetValue(int hash, std::string_view name, int typeMask) const {
  int p = Param(hash, name, typeMask);
  return p < 0 ? 0.0f : values_[static_cast<size_t>(p)];
}

bool Animator::HasParameter(std::string_view name) const {
  return controller_ && controller_->FindParameter(StringToHash(name)) >= 0;
}

// A negative speed is kept and runs the state backwards; only infinities and NaN fall back to 1.
void Animator::SetSpeed(float speed) { speed_ = std::isfinite(speed) ? speed : 1.0f; }

// Moves the time without running behaviours or marking the state as entered. A state with a time
// parameter overwrites it in the next Advance.
void Animator::SetTime(float seconds) { time_ = std::isfinite(seconds) ? seconds : 0.0f; }

float Animator::StateLength(int state) const {
  const AnimatorState& s = controller_->states()[static_cast<size_t>(state)];
  float len = s.clip ? s.clip->length() : 0.0f;
  return len > 0 ? len : 1.0f;  // a state without a clip lasts a second, for exit times
}

float Animator::normalizedTime() const {
  if (!controller_ || controller_->states().empty()) return 0;
  return time_ / StateLength(state_);
}

int Animator::currentStateHash() const {
  if (!controller_ || controller_->states().empty()) return 0;
  return controller_->states()[static_cast<size_t>(state_)].hash;
}

const std::string& Animator::currentStateName() const {
  if (!controller_ || controller_->states().empty()) return kNoState;
  return controller_->states()[static_cast<size_t>(state_)].name;
}

void Animator::PlayState(int stateHash, std::string_view stateName, float normalisedTime) {
  if (!controller_) {
    Log::Warning("animator on '", name(), "': Play without a controller");
    return;
  }
  int s = controller_->FindState(stateHash);
  if (s < 0) {
    if (stateName.empty()) Log::Warning("animator on '", name(), "': no state #", stateHash, " to play");
    else Log::Warning("animator on '", name(), "': no state '", stateName, "' to play");
    return;
  }
  if (!std::isfinite(normalisedTime)) normalisedTime = 0;
  if (!isActiveAndEnabled() || !bound_) {
    Log::Debug("animator on '", name(), "' is switched off; Play ignored");
    return;
  }
  // Happens within the call, even for the state already playing, whose exit and enter behaviours
  // then both run. The pose follows in the next Advance. A normalised time of 0.5 in a state two
  // seconds long starts it at one second.
  ChangeState(s, normalisedTime, true);
}

void Animator::Reset() {
  if (!controller_) return;
  ResetParameters();
  // The state is settled before the pose is restored, because restoring can switch this object off
  // and so come back here through OnDisable.
  state_ = controller_->entryState();
  time_ = 0;
  entered_ = true;
  if (bound_) RestoreDefaults(-1);
}

void Animator::Rebind() {
  if (bound_) {
    RestoreDefaults(-1);
    Unbind();
  }
  if (controller_ && isActiveAndEnabled()) Bind();
}

void Animator::OnEnable() {
  if (controller_ && !bound_) Bind();
  if (AnimationSystem* s = AnimationSystem::Current()) s->Add(this);
}

void Animator::OnDisable() {
  if (AnimationSystem* s = AnimationSystem::Existing()) s->Remove(this);
  Reset();
}

void Animator::OnDestroy() {
  if (AnimationSystem* s = AnimationSystem::Existing()) s->Remove(this);
}

// Gives each state a list parallel to its clip's tracks, holding an index into bindings_ or -1 for
// a track that is left out. The targets must be in their unanimated pose by now, as their values
// are recorded as the ones to restore.
void Animator::Bind() {
  Unbind();
  if (!controller_) return;
  const MaterialColorHooks& hooks = GetMaterialColorHooks();
  bool warnedHooks = false;
  const auto& states = controller_->states();
  trackBindings_.resize(states.size());
  for (size_t si = 0; si < states.size(); ++si) {
    const AnimatorState& st = states[si];
    std::vector<int>& map = trackBindings_[si];
    if (st.clip) {
      for (const AnimationTrack& track : st.clip->tracks()) {
        GameObject* target = gameObject();
        if (!track.path.empty()) {
          Transform* t = transform().Find(track.path);
          target = t ? t->gameObject() : nullptr;
        }
        if (!target) {
          Log::Warning("animator on '", name(), "': clip '", st.clip->name(), "' animates '", track.path,
                       "', which is not there");
          map.push_back(-1);
          continue;
        }
        if (track.property == AnimatedProperty::MaterialColor && !hooks.set) {
          if (!warnedHooks) Log::Info("animator on '", name(), "': colour tracks need the renderer, left out");
          warnedHooks = true;
          map.push_back(-1);
          continue;
        }
        // States that animate the same property of the same object share one binding. With one
        // each, RestoreDefaults would put back a property through the old state's binding just
        // before the new state writes it.
        int found = -1;
        for (size_t i = 0; i < bindings_.size(); ++i) {
          const Binding& b = bindings_[i];
          if (b.target.Get() == target && b.property == track.property && b.materialProperty == track.materialProperty)
            found = static_cast<int>(i);
        }
        if (found < 0) {
          Binding b{target, track.property, track.materialProperty, Vec4(0), IdentityQuat()};
          const Transform& t = target->transform();
          switch (track.property) {
            case AnimatedProperty::LocalPosition: b.initial = Vec4(t.localPosition(), 0); break;
            case AnimatedProperty::LocalEulerAngles:
              b.initialRotation = t.localRotation();
              b.initial = Vec4(t.localEulerAngles(), 0);
              break;
            case AnimatedProperty::LocalScale: b.initial = Vec4(t.localScale(), 0); break;
            case AnimatedProperty::Active: b.initial = Vec4(target->activeSelf() ? 1.0f : 0.0f); break;
            case AnimatedProperty::MaterialColor:
              // Without a getter, or when it finds no colour, the value to restore is all ones.
              if (!hooks.get || !hooks.get(*target, track.materialProperty, b.initial)) b.initial = Vec4(1);
              break;
          }
          bindings_.push_back(std::move(b));
          found = static_cast<int>(bindings_.size()) - 1;
        }
        map.push_back(found);
      }
    }
  }
  touched_.assign(bindings_.size(), 0);
  bound_ = true;
  // Makes the next Advance restore what the current state leaves alone before it writes the pose.
  entered_ = true;
}

void Animator::Unbind() {
  // Emptied, not freed: binding again fills the same room.
  bindings_.clear();
  for (std::vector<int>& map : trackBindings_) map.clear();
  touched_.clear();
  bound_ = false;
}

// Returns false only when switching an object on or off has left this animator inactive. A target
// that is gone counts as written, so the remaining tracks carry on. Transforms are compared first,
// so an unchanged value causes no set call.
bool Animator::Write(Binding& b, const Vec4& v) {
  GameObject* g = b.target.Get();
  if (!g) return true;
  Transform& t = g->transform();
  switch (b.property) {
    case AnimatedProperty::LocalPosition: {
      Vec3 p(v);
      if (t.localPosition() != p) t.SetLocalPosition(p);
      break;
    }
    case AnimatedProperty::LocalEulerAngles: {
      Quat q = Euler(v.x, v.y, v.z);
      if (t.localRotation() != q) t.SetLocalRotation(q);
      break;
    }
    case AnimatedProperty::LocalScale: {
      Vec3 s(v);
      if (t.localScale() != s) t.SetLocalScale(s);
      break;
    }
    case AnimatedProperty::Active: {
      // The track's value is a number, so anything from 0.5 up means on: 0.4 switches the object
      // off.
      bool on = v.x >= 0.5f;
      if (g->activeSelf() != on) {
        g->SetActive(on);
        return isActiveAndEnabled();
      }
      break;
    }
    case AnimatedProperty::MaterialColor:
      if (auto set = GetMaterialColorHooks().set) set(*g, b.materialProperty, v);
      break;
  }
  return true;
}

// Restores every binding for -1; otherwise those the given state's clip does not write, which
// touched_ marks.
void Animator::RestoreDefaults(int exceptState) {
  if (exceptState >= 0) {
    std::fill(touched_.begin(), touched_.end(), 0);
    for (int b : trackBindings_[static_cast<size_t>(exceptState)])
      if (b >= 0) touched_[static_cast<size_t>(b)] = 1;
  }
  for (size_t i = 0; i < bindings_.size(); ++i) {
    if (exceptState >= 0 && touched_[i]) continue;
    Binding& b = bindings_[i];
    // The animator's own object being switched off is not undone by the reset that follows.
    if (b.property == AnimatedProperty::Active && b.target.Get() == gameObject() && !isActiveAndEnabled()) continue;
    // Uses the stored quaternion, since a trip through Euler angles might not give back exactly
    // the same rotation.
    if (b.property == AnimatedProperty::LocalEulerAngles) {
      if (GameObject* g = b.target.Get()) g->transform().SetLocalRotation(b.initialRotation);
      continue;
    }
    // Switching something off here may switch this animator off (and reset it) in turn.
    if (!Write(b, b.initial) || !bound_) return;
  }
}

// Exit behaviours still see the old state and time, enter behaviours the new ones. An offset of
// 0.25 into a state two seconds long sets time_ to 0.5.
bool Animator::ChangeState(int to, float normalisedTime, bool callBehaviours) {
  auto keep = controller_;  // a behaviour may replace the controller
  if (callBehaviours)
    for (auto& b : keep->states()[static_cast<size_t>(state_)].behaviours) {
      b->OnStateExit(*this);
      // After a swap state_ already belongs to the new controller, and going on would overwrite it
      // with an index of the old one.
      if (!isActiveAndEnabled() || controller_ != keep) return false;
    }
  state_ = to;
  time_ = normalisedTime * StateLength(to);
  entered_ = true;
  if (callBehaviours)
    for (auto& b : keep->states()[static_cast<size_t>(to)].behaviours) {
      b->OnStateEnter(*this);
      if (!isActiveAndEnabled() || controller_ != keep) return false;
    }
  return true;
}

// Exit time and conditions must all hold, and a transition with neither is never taken. Time is
// not wrapped for loops, so an exit time of 2 waits for two full rounds and then stays satisfied.
bool Animator::ConditionsHold(const AnimatorTransition& t, float normalised) const {
  if (t.conditions.empty() && !t.hasExitTime) return false;
  if (t.hasExitTime && normalised < t.exitTime) return false;
  for (const AnimatorCondition& c : t.conditions) {
    if (c.parameter < 0) return false;
    float v = values_[static_cast<size_t>(c.parameter)];
    bool holds = false;
    switch (c.mode) {
      case ConditionMode::If: holds = v != 0; break;
      case ConditionMode::IfNot: holds = v == 0; break;
      case ConditionMode::Greater: holds = v > c.threshold; break;
      case ConditionMode::Less: holds = v < c.threshold; break;
      // Int values are whole, so the threshold is rounded to match: 2.6 compares as 3.
      case ConditionMode::Equals: holds = v == std::round(c.threshold); break;
      case ConditionMode::NotEqual: holds = v != std::round(c.threshold); break;
    }
    if (!holds) return false;
  }
  return true;
}

// Time moves before the transitions are checked, so a state entered in this frame is first shown
// exactly at its offset.
void Animator::Advance(float dt) {
  if (!controller_ || controller_->states().empty() || !bound_) return;
  auto keep = controller_;
  const AnimatorState& st = keep->states()[static_cast<size_t>(state_)];
  float len = StateLength(state_);
  if (st.timeParameter >= 0) {
    time_ = values_[static_cast<size_t>(st.timeParameter)] * len;
  } else {
    // With an animator speed of 2, a state speed of 0.5 and a parameter of 3 the rate is 3, so a
    // frame of 0.02 adds 0.06 seconds.
    float rate = speed_ * st.speed * (st.speedParameter >= 0 ? values_[static_cast<size_t>(st.speedParameter)] : 1.0f);
    time_ += dt * rate;
    // Played backwards, a state stops at its start; only a looping clip may go below zero, as
    // Repeat wraps it when sampling.
    if (time_ < 0 && !(st.clip && st.clip->loop())) time_ = 0;
  }

  // One transition a frame: any-state ones first, then the current state's, each in the order added.
  float normalised = time_ / len;
  const AnimatorTransition* taken = nullptr;
  for (int pass = 0; pass < 2 && !taken; ++pass)
    for (const AnimatorTransition& t : keep->transitions()) {
      bool fromHere = pass == 0 ? t.from == AnimatorController::kAnyState : t.from == state_;
      if (!fromHere) continue;
      // Otherwise an any-state transition whose condition stays true would restart its own target
      // each frame.
      if (pass == 0 && t.to == state_ && !t.canTransitionToSelf) continue;
      if (ConditionsHold(t, normalised)) {
        taken = &t;
        break;
      }
    }
  if (taken) {
    // Only the triggers of the transition taken are used up; others stay set for later frames.
    // Clearing them before ChangeState lets a behaviour set one again. The indices are valid, as a
    // condition with -1 never holds.
    for (const AnimatorCondition& c : taken->conditions)
      if (keep->parameters()[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
        values_[static_cast<size_t>(c.parameter)] = 0;
    if (!ChangeState(taken->to, taken->offset, true)) return;
  }

  // The pose: properties this state does not animate go back to how they were found.
  if (entered_) {
    // Cleared before restoring, because that may switch the animator off, and the reset this
    // brings sets it again.
    entered_ = false;
    RestoreDefaults(state_);
    if (!isActiveAndEnabled() || !bound_ || controller_ != keep) return;
  }
  const AnimatorState& cur = keep->states()[static_cast<size_t>(state_)];
  if (!cur.clip) return;
  float clipLen = cur.clip->length();
  // Only the sampling time is wrapped or clamped: a one-second clip that does not loop shows its
  // end at 2.5 seconds, while time_ keeps counting for exit times.
  float t = time_;
  if (clipLen <= 0) t = 0;
  else if (cur.clip->loop()) t = Repeat(t, clipLen);
  else t = std::clamp(t, 0.0f, clipLen);
  const auto& tracks = cur.clip->tracks();
  const auto& map = trackBindings_[static_cast<size_t>(state_)];
  for (size_t i = 0; i < tracks.size(); ++i) {
    if (map[i] < 0) continue;
    if (!Write(bindings_[static_cast<size_t>(map[i])], tracks[i].Evaluate(t))) return;
  }
}

}  // namespace engine
