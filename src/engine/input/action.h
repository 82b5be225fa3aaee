#pragma once
// Action maps: named actions fed through bindings by device controls, built from the action-asset
// JSON text (maps with actions and bindings, control schemes). Game code enables a map and hangs
// handlers on an action's started / performed / canceled events; the input system evaluates the
// enabled actions after every device event at the start of the frame.
//
// How an action reports, with v its value (the most actuated of its bound controls) and a = |v|:
//  - PassThrough: performed on every change of v, the return to 0 included; never started or
//    canceled except canceled when disabled mid-way.
//  - Value: started and performed when a leaves 0, performed on each change, canceled back at 0.
//  - Button, and any action with a "Press" interaction: started when a leaves 0, a press when a
//    reaches the press point, a release when a falls below press point x release threshold,
//    canceled when a is back at 0. Press(behavior=0), the default, is performed at the press;
//    behavior=1 at the release only; behavior=2 at the press and again at the release.
// Disabling an action that is under way cancels it. With "initialStateCheck" an action enabled
// while its control is already actuated reports on the next frame as if the control had just
// moved; without it, only later changes report.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/control_path.h"

namespace engine {

class InputSystem;
class InputAction;
class InputActionMap;
class InputActionAsset;

enum class InputActionType : unsigned char { Value, Button, PassThrough };
enum class InputActionPhase : unsigned char { Disabled, Waiting, Started, Performed, Canceled };

std::string_view ActionTypeName(InputActionType type);

// What an action's handlers receive.
class CallbackContext {
 public:
  InputAction& action() const { return *action_; }
  InputActionPhase phase() const { return phase_; }
  bool started() const { return phase_ == InputActionPhase::Started; }
  bool performed() const { return phase_ == InputActionPhase::Performed; }
  bool canceled() const { return phase_ == InputActionPhase::Canceled; }
  float ReadValue() const { return value_; }
  // Whether the value is past the action's press point.
  bool ReadValueAsButton() const;
  // The control that drove this report; none when a disable canceled the action.
  const ControlRef* control() const { return control_; }
  // Real clock, seconds since start-up.
  double time() const { return time_; }

 private:
  friend class InputAction;
  InputAction* action_ = nullptr;
  InputActionPhase phase_ = InputActionPhase::Waiting;
  float value_ = 0;
  const ControlRef* control_ = nullptr;
  double time_ = 0;
};

// A list of handlers. Handlers may add or remove handlers while being called; a handler added
// during a call runs from the next report on. Destroying the action from its own handler is not
// allowed.
class InputActionEvent {
 public:
  using Handler = std::function<void(const CallbackContext&)>;
  // Returns a token for Remove. `owner` lets a group of handlers be removed at once.
  int Add(Handler handler, const void* owner = nullptr);
  void Remove(int token);
  void RemoveOwner(const void* owner);
  void Clear();
  int count() const;
  void Invoke(const CallbackContext& context);

 private:
  struct Entry {
    int token;
    const void* owner;
    Handler fn;
  };
  void Compact();
  std::deque<Entry> entries_;  // a deque: adding while calling moves nothing
  int nextToken_ = 1;
  int invoking_ = 0;
  bool dirty_ = false;
};

struct InputBinding {
  std::string name;
  std::string id;
  std::string path;
  std::string interactions;
  std::string processors;
  std::string groups;  // ";"-separated binding groups
  std::string action;  // the action's name
  bool isComposite = false;
  bool isPartOfComposite = false;

  // A mask that lets through the bindings of one group.
  static InputBinding MaskByGroup(std::string_view group);
  // True when every field set in `mask` matches (names and paths ignoring case; groups when the
  // two share a group).
  bool Matches(const InputBinding& mask) const;
};

struct InputControlScheme {
  struct DeviceRequirement {
    std::string devicePath;  // "<Gamepad>", "<Keyboard>"
    bool isOptional = false;
    bool isOR = false;
  };
  std::string name;
  std::string bindingGroup;
  std::vector<DeviceRequirement> devices;
};

class InputAction {
 public:
  ~InputAction();
  InputAction(const InputAction&) = delete;
  InputAction& operator=(const InputAction&) = delete;

  const std::string& name() const { return name_; }
  const std::string& id() const { return id_; }
  InputActionType type() const { return type_; }
  const std::string& expectedControlType() const { return expectedControlType_; }
  const std::string& interactions() const { return interactions_; }
  const std::string& processors() const { return processors_; }
  bool initialStateCheck() const { return initialStateCheck_; }
  InputActionMap& actionMap() const { return *map_; }

  // The action's bindings, in asset order.
  int bindingCount() const { return static_cast<int>(bindings_.size()); }
  const InputBinding& binding(int index) const;

  bool enabled() const { return phase_ != InputActionPhase::Disabled; }
  void Enable();
  void Disable();
  InputActionPhase phase() const { return phase_; }
  // The value of its driving control as last evaluated (0 while disabled).
  float ReadValue() const { return value_; }
  // The press point its button behaviour uses.
  float pressPoint() const;

  InputActionEvent started;
  InputActionEvent performed;
  InputActionEvent canceled;

 private:
  friend class InputActionMap;
  friend class InputActionAsset;
  friend class InputSystem;
  friend class CallbackContext;
  friend struct ActionAssetParser;
  struct Press {
    bool present = false;
    int behavior = 0;       // 0 press, 1 release, 2 press and release
    float pressPoint = -1;  // below 0: the settings' default
  };
  struct Bound {
    int bindingIndex;  // into the map's bindings
    ControlRef control;
    Press press;
    bool active = true;  // passes the asset's binding mask
  };
  InputAction() = default;
  void Evaluate(InputSystem& input, bool fromRest);
  void EvaluatePress(InputSystem& input, const Press& press, float a);
  void ApplyMask(const std::optional<InputBinding>& mask);
  // Reports a phase; false when a handler disabled the action meanwhile.
  bool Fire(InputActionEvent& event, InputActionPhase reported, InputActionPhase after);
  float PressPointOf(const InputSystem& input, const Press& press) const;

  std::string name_, id_, expectedControlType_, interactions_, processors_;
  InputActionType type_ = InputActionType::Value;
  bool initialStateCheck_ = false;
  Press ownPress_;  // the action's own interaction, used where a binding has none
  InputActionMap* map_ = nullptr;
  std::vector<Bound> bound_;
  std::vector<const InputBinding*> bindings_;

  InputSystem* system_ = nullptr;  // set while enabled
  InputActionPhase phase_ = InputActionPhase::Disabled;
  float value_ = 0;
  bool pressed_ = false;
  bool pendingInitialCheck_ = false;
  const ControlRef* driver_ = nullptr;
  const Press* driverPress_ = nullptr;
};

class InputActionMap {
 public:
  const std::string& name() const { return name_; }
  const std::string& id() const { return id_; }
  InputActionAsset& asset() const { return *asset_; }
  const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }
  const std::vector<InputBinding>& bindings() const { return bindings_; }
  // By name (ignoring case) or id. When `required` and missing, logs an error naming it.
  InputAction* FindAction(std::string_view nameOrId, bool required = false) const;
  void Enable();
  void Disable();
  // True when every action of the map is enabled.
  bool enabled() const;

 private:
  friend class InputActionAsset;
  friend struct ActionAssetParser;
  InputActionMap() = default;
  std::string name_, id_;
  InputActionAsset* asset_ = nullptr;
  std::vector<std::unique_ptr<InputAction>> actions_;
  std::vector<InputBinding> bindings_;
};

class InputActionAsset {
 public:
  // Builds an asset from its JSON text. On a malformed text returns null, logs the reason and,
  // when `error` is given, stores it there; the reason names the map, action or binding at fault.
  static std::unique_ptr<InputActionAsset> FromJson(std::string_view json, std::string* error = nullptr);
  ~InputActionAsset();
  InputActionAsset(const InputActionAsset&) = delete;
  InputActionAsset& operator=(const InputActionAsset&) = delete;

  const std::string& name() const { return name_; }
  const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return maps_; }
  InputActionMap* FindActionMap(std::string_view nameOrId, bool required = false) const;
  // "Action", "Map/Action" or an id. When `required` and missing, logs an error naming it.
  InputAction* FindAction(std::string_view nameOrId, bool required = false) const;
  bool Contains(const InputAction* action) const;
  // Every action of every map, in asset order.
  std::vector<InputAction*> actions() const;
  // Every binding of every map, in asset order.
  std::vector<const InputBinding*> bindings() const;
  // The index of the first binding of the found action that matches `mask`, and that action;
  // -1 and null when none does.
  int FindBinding(const InputBinding& mask, InputAction*& action) const;

  void Enable();
  void Disable();
  bool enabled() const;

  const std::vector<InputControlScheme>& controlSchemes() const { return schemes_; }
  int FindControlSchemeIndex(std::string_view name) const;

  // Only bindings matching the mask feed the actions; none: all do.
  const std::optional<InputBinding>& bindingMask() const { return bindingMask_; }
  void SetBindingMask(std::optional<InputBinding> mask);
  // Only these devices feed the actions; none: every device does.
  const std::optional<std::vector<InputDevice>>& devices() const { return devices_; }
  void SetDevices(std::optional<std::vector<InputDevice>> devices) { devices_ = std::move(devices); }

 private:
  friend struct ActionAssetParser;
  InputActionAsset() = default;
  std::string name_;
  std::vector<std::unique_ptr<InputActionMap>> maps_;
  std::vector<InputControlScheme> schemes_;
  std::optional<InputBinding> bindingMask_;
  std::optional<std::vector<InputDevice>> devices_;
};

}  // namespace engine
