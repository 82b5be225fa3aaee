#pragma once
// The state machine an animator runs: parameters with their defaults, states that each play a
// clip, and transitions taken when all their conditions hold. Content builds one per kind of model
// and animators share it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animator;
class AnimationClip;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  int hash = 0;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultValue = 0;  // bools and triggers: non-zero is true; ints: rounded
};

enum class ConditionMode {
  If,     // bool or trigger is set
  IfNot,  // bool is not set
  Greater,
  Less,
  Equals,  // ints
  NotEqual,
};

struct AnimatorCondition {
  int parameter = -1;  // index into the controller's parameters; -1 never holds
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;
};

// Code run when the animator enters or leaves a state (content attaches these to states).
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(Animator&) {}
  virtual void OnStateExit(Animator&) {}
};

struct AnimatorState {
  std::string name;
  int hash = 0;
  std::shared_ptr<const AnimationClip> clip;  // may be empty: a state that animates nothing
  float speed = 1;
  int speedParameter = -1;  // a float parameter multiplying the speed
  int timeParameter = -1;   // a float parameter that is the state's normalised time (speed unused)
  std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
};

class AnimatorController;

struct AnimatorTransition {
  int from = -1;  // kAnyState: checked from every state, before the state's own transitions
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;    // normalised time of the source state at which it may go
  float offset = 0;      // normalised time the target starts at
  bool canTransitionToSelf = false;  // an any-state transition into the state already playing

  // Adds a condition on a parameter of `controller` by name (an unknown name logs and never holds).
  AnimatorTransition& When(const AnimatorController& controller, std::string_view parameter, ConditionMode mode,
                           float threshold = 0);
  AnimatorTransition& ExitTime(float normalised);
};

class AnimatorController {
 public:
  static constexpr int kAnyState = -1;

  explicit AnimatorController(std::string name = "controller") : name_(std::move(name)) {}

  // Returns the parameter's index; a second parameter of one name replaces the first.
  int AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0);
  // Returns the state's index; the first state added is the entry state.
  int AddState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr, float speed = 1);
  AnimatorState& state(int index) { return states_[static_cast<size_t>(index)]; }
  // A transition between states by index; a bad index logs and gives a transition that never runs.
  AnimatorTransition& AddTransition(int from, int to);
  // The same with state names.
  AnimatorTransition& AddTransition(std::string_view from, std::string_view to);
  // A float parameter that multiplies a state's speed, or that drives its normalised time.
  void SetSpeedParameter(int state, std::string_view parameter);
  void SetTimeParameter(int state, std::string_view parameter);
  void SetEntryState(int state);

  const std::string& name() const { return name_; }
  int entryState() const { return entry_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorState>& states() const { return states_; }
  const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
  int FindParameter(int hash) const;
  int FindState(int hash) const;

 private:
  int FloatParameter(std::string_view name) const;
  std::string name_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
  AnimatorTransition unused_;  // handed out for bad requests
  int entry_ = 0;
};

}  // namespace engine
