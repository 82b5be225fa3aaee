#pragma once
// Runs an animator controller on an object: holds the parameter values, the current state and
// its playback time, takes transitions after the late handlers each frame and writes the state's
// clip into the object and its named children. Switching it (or its object) off puts it back to
// the entry state with default parameters and restores the pose it found.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/component.h"

namespace engine {

class AnimatorController;
struct AnimatorTransition;

class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);
  Animator(const Animator& other);  // the controller and speed; the copy starts at its entry state
  ~Animator() override;

  static int StringToHash(std::string_view name);

  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
  void SetController(std::shared_ptr<const AnimatorController> controller);

  // Parameters by name or by StringToHash of the name. An unknown name, or one of another type,
  // logs once per animator and is ignored (reads give 0 / false).
  void SetFloat(std::string_view name, float value) { SetValue(StringToHash(name), name, kFloat, value); }
  void SetInteger(std::string_view name, int value) { SetValue(StringToHash(name), name, kInt, static_cast<float>(value)); }
  void SetBool(std::string_view name, bool value) { SetValue(StringToHash(name), name, kBool, value ? 1.0f : 0.0f); }
  void SetTrigger(std::string_view name) { SetValue(StringToHash(name), name, kTrigger, 1); }
  void ResetTrigger(std::string_view name) { SetValue(StringToHash(name), name, kTrigger, 0); }
  float GetFloat(std::string_view name) const { return GetValue(StringToHash(name), name, kFloat); }
  int GetInteger(std::string_view name) const { return static_cast<int>(GetValue(StringToHash(name), name, kInt)); }
  bool GetBool(std::string_view name) const { return GetValue(StringToHash(name), name, kBool | kTrigger) != 0; }
  void SetFloat(int hash, float value) { SetValue(hash, {}, kFloat, value); }
  void SetInteger(int hash, int value) { SetValue(hash, {}, kInt, static_cast<float>(value)); }
  void SetBool(int hash, bool value) { SetValue(hash, {}, kBool, value ? 1.0f : 0.0f); }
  void SetTrigger(int hash) { SetValue(hash, {}, kTrigger, 1); }
  void ResetTrigger(int hash) { SetValue(hash, {}, kTrigger, 0); }
  float GetFloat(int hash) const { return GetValue(hash, {}, kFloat); }
  int GetInteger(int hash) const { return static_cast<int>(GetValue(hash, {}, kInt)); }
  bool GetBool(int hash) const { return GetValue(hash, {}, kBool | kTrigger) != 0; }
  // Whether the controller has a parameter of that name.
  bool HasParameter(std::string_view name) const;

  // Jumps to a state, at a normalised time into it (0: from its start).
  void Play(std::string_view state, float normalisedTime = 0) { PlayState(StringToHash(state), state, normalisedTime); }
  void Play(int stateHash, float normalisedTime = 0) { PlayState(stateHash, {}, normalisedTime); }

  // Multiplies every state's speed.
  float speed() const { return speed_; }
  void SetSpeed(float speed);
  // Seconds into the current state (past its length for a state that has run out).
  float time() const { return time_; }
  void SetTime(float seconds);
  float normalizedTime() const;
  int currentState() const { return state_; }
  int currentStateHash() const;
  const std::string& currentStateName() const;
  bool IsInState(std::string_view name) const { return currentStateHash() == StringToHash(name); }

  // Back to the entry state at time 0 with default parameters, and the pose as it was found.
  void Reset();
  // Finds the animated objects again by their paths, for when objects were renamed or swapped
  // under it: the ones bound so far get back the pose they were found in, and the state, its time
  // and the parameters carry on. Switching the animator off and on keeps its binding.
  void Rebind();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AnimationSystem;
  void Advance(float dt);  // by the animation system, once a frame

  struct Binding {
    Ref<GameObject> target;
    AnimatedProperty property;
    std::string materialProperty;
    Vec4 initial{0};      // the value found when binding
    Quat initialRotation{1, 0, 0, 0};
  };

  void PlayState(int hash, std::string_view name, float normalisedTime);
  static constexpr int kFloat = 1, kInt = 2, kBool = 4, kTrigger = 8;
  int Param(int hash, std::string_view name, int typeMask) const;
  void SetValue(int hash, std::string_view name, int typeMask, float value);
  float GetValue(int hash, std::string_view name, int typeMask) const;
  void ResetParameters();
  void Bind();
  void Unbind();
  // Room for a binding of every track of the controller, made with the animator (a pooled copy
  // is made with the scene and binds on its first enable, mid-drive).
  void ReserveBindings();
  void RestoreDefaults(int exceptState);
  bool Apply(float sampleTime);
  bool Write(Binding& b, const Vec4& v);
  bool ChangeState(int to, float normalisedTime, bool callBehaviours);
  bool ConditionsHold(const AnimatorTransition& t, float normalised) const;
  float StateLength(int state) const;
  void Warn(int hash, std::string_view name, const char* what) const;

  std::shared_ptr<const AnimatorController> controller_;
  float speed_ = 1;

  // Run-time state, never copied.
  std::vector<float> values_;  // per parameter; ints hold whole numbers, bools and triggers 0 or 1
  int state_ = 0;
  float time_ = 0;
  bool entered_ = true;  // the state changed since the pose was last written
  bool bound_ = false;
  std::vector<Binding> bindings_;
  std::vector<std::vector<int>> trackBindings_;  // per state, per track of its clip
  std::vector<unsigned char> touched_;           // scratch: bindings the current state writes
  int slot_ = -1;
  mutable std::vector<int> warned_;  // parameter hashes already complained about
};

}  // namespace engine
