/*
 * Builds the state machine that animators step through, turning names into hashes and hashes into
 * indices as it is put together. Conditions, transitions and state settings keep those indices, so
 * a parameter or state has to be added before something names it. Entries are appended or replaced
 * in place and not removed, which keeps the indices valid.
 */
#include "engine/anim/animator_controller.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"

namespace engine {

AnimatorTransition& AnimatorTransition::When(const AnimatorController& controller, std::string_view parameter,
                                             ConditionMode mode, float threshold) {
  int index = controller.FindParameter(Animator::StringToHash(parameter));
  if (index < 0) Log::Warning("animator '", controller.name(), "': a condition names no parameter '", parameter, "'");
  // An unknown parameter is still added, as -1, so that it blocks the transition; leaving it out
  // would let the transition go on its other conditions.
  conditions.push_back({index, mode, threshold});
  return *this;
}

AnimatorTransition& AnimatorTransition::ExitTime(float normalised) {
  hasExitTime = true;
  exitTime = normalised;
  return *this;
}

int AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float defaultValue) {
  int hash = Animator::StringToHash(name);
  int existing = FindParameter(hash);
  AnimatorParameter p{std::move(name), hash, type, defaultValue};
  // Replacing in place keeps the index, so conditions made earlier now test the new parameter.
  if (existing >= 0) {
    parameters_[static_cast<size_t>(existing)] = std::move(p);
    return existing;
  }
  parameters_.push_back(std::move(p));
  return static_cast<int>(parameters_.size()) - 1;
}

int AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed) {
  AnimatorState s;
  s.hash = Animator::StringToHash(name);
  // Both states are kept, but a lookup by name finds the first; the second is reached by its
  // index.
  if (FindState(s.hash) >= 0) Log::Warning("animator '", name_, "': a second state named '", name, "'");
  s.name = std::move(name);
  s.clip = std::move(clip);
  s.speed = speed;
  states_.push_back(std::move(s));
  return static_cast<int>(states_.size()) - 1;
}

// The reference points into transitions_, so finish with it before adding another transition,
// which may move them.
AnimatorTransition& AnimatorController::AddTransition(int from, int to) {
  int n = static_cast<int>(states_.size());
  if (from < kAnyState || from >= n || to < 0 || to >= n) {
    Log::Warning("animator '", name_, "': transition ", from, " -> ", to, " names no state");
    // Started afresh, so conditions given to an earlier bad request do not pile up.
    unused_ = AnimatorTransition{};
    return unused_;
  }
  AnimatorTransition t;
  t.from = from;
  t.to = to;
  transitions_.push_back(t);
  return transitions_.back();
}

AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string_view to) {
  int a = from == "Any" ? kAnyState : FindState(Animator::StringToHash(from));
  int b = FindState(Animator::StringToHash(to));
  // A failed lookup gives -1, the same number as kAnyState. Without this check a misspelt source
  // would become a transition from every state.
  if ((a < 0 && from != "Any") || b < 0) {
    Log::Warning("animator '", name_, "': transition '", from, "' -> '", to, "' names no state");
    unused_ = AnimatorTransition{};
    return unused_;
  }
  return AddTransition(a, b);
}

int AnimatorController::FloatParameter(std::string_view name) const {
  int p = FindParameter(Animator::StringToHash(name));
  if (p < 0 || parameters_[static_cast<size_t>(p)].type != AnimatorParameterType::Float) {
    Log::Warning("animator '", name_, "': '", name, "' is not a float parameter");
    // The setters below store this -1, so a wrong name also detaches the parameter a state had
    // before.
    return -1;
  }
  return p;
}

void AnimatorController::SetSpeedParameter(int state, std::string_view parameter) {
  if (state < 0 || state >= static_cast<int>(states_.size())) return;
  states_[static_cast<size_t>(state)].speedParameter = FloatParameter(parameter);
}

void AnimatorController::SetTimeParameter(int state, std::string_view parameter) {
  if (state < 0 || state >= static_cast<int>(states_.size())) return;
  states_[static_cast<size_t>(state)].timeParameter = FloatParameter(parameter);
}

void AnimatorController::SetEntryState(int state) {
  if (state < 0 || state >= static_cast<int>(states_.size())) {
    Log::Warning("animator '", name_, "': entry state ", state, " does not exist");
    return;
  }
  // Animators read this when they are made, reset or given the controller; one already playing
  // stays in its state.
  entry_ = state;
}

// Returns the first match or -1. Hashes alone are compared, so callers need not have the name.
int AnimatorController::FindParameter(int hash) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].hash == hash) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindState(int hash) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].hash == hash) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
