// The action-asset JSON text: {"name", "maps": [{"name", "id", "actions": [...], "bindings":
// [...]}], "controlSchemes": [...]}. Every refusal names the item at fault, so a typo in a long
// asset text is found at once.
#include <charconv>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/log.h"
#include "engine/input/action.h"
#include "engine/input/keys.h"

namespace engine {

using Json = nlohmann::json;

// Turns the asset text into an InputActionAsset, checking each item as it is read. Asset parses
// the JSON and hands each entry to Map and then Scheme. Map runs Action over its whole list before
// Binding, because a binding looks its action up by name. Each step returns false at the first
// problem, with the reason left in `error`, and its callers return at once, so `error` holds one
// reason. `ids` is shared by the whole run, so one parser object serves one asset text.
struct ActionAssetParser {
  std::string error;
  // Ids of maps, actions and bindings share this one set, so a binding may not reuse an action's
  // id either. The comparison is exact, case included.
  std::set<std::string> ids;

  // The result is false in every case, so a caller can set the reason and leave with a single
  // `return Fail(...)`.
  bool Fail(const std::string& where, const std::string& why) {
    error = where + ": " + why;
    return false;
  }

  // An optional string field; false (with the error set) when present but not a string.
  bool String(const Json& obj, const char* key, const std::string& where, std::string& out,
              bool required = false) {
    // A JSON null counts as absent. For an optional field `out` then keeps what it held, which is
    // how the defaults of the target structs survive.
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) {
      if (required) return Fail(where, std::string("\"") + key + "\" is missing");
      return true;
    }
    if (!it->is_string()) return Fail(where, std::string("\"") + key + "\" must be a text");
    out = it->get<std::string>();
    if (required && out.empty()) return Fail(where, std::string("\"") + key + "\" is empty");
    return true;
  }

  // An absent or null field leaves `out` at its default. Numbers are refused, so 1 does not pass
  // for true.
  bool Bool(const Json& obj, const char* key, const std::string& where, bool& out) {
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return true;
    if (!it->is_boolean()) return Fail(where, std::string("\"") + key + "\" must be true or false");
    out = it->get<bool>();
    return true;
  }

  bool Array(const Json& obj, const char* key, const std::string& where, const Json*& out,
             bool required = false) {
    // `out` points at a valid array even when the field is absent, so callers loop without a null
    // check. It is static because the pointer outlives this call.
    static const Json kEmpty = Json::array();
    out = &kEmpty;
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) {
      if (required) return Fail(where, std::string("\"") + key + "\" is missing");
      return true;
    }
    if (!it->is_array()) return Fail(where, std::string("\"") + key + "\" must be a list");
    out = &*it;
    return true;
  }

  // Items without an id skip the check, so any number of them may lack one.
  bool Id(const std::string& id, const std::string& where) {
    if (id.empty()) return true;
    if (!ids.insert(id).second) return Fail(where, "id \"" + id + "\" is used twice");
    return true;
  }

  // The result is a view into the argument, which must outlive it. Only spaces and tabs are cut,
  // not line breaks.
  static std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
  }

  // "Press", "Press(behavior=2)", "Press(pressPoint=0.3,behavior=1)"; one interaction at most.
  bool Interactions(const std::string& text, const std::string& where, InputAction::Press& out) {
    std::string_view s = Trim(text);
    // Resetting first means a text without parameters yields behavior 0 and press point -1, the
    // value that selects the settings' default. An empty text also leaves `present` false.
    out = {};
    if (s.empty()) return true;
    size_t open = s.find('(');
    // Without a '(' `open` is npos, and substr then takes the whole text as the name.
    std::string_view name = Trim(s.substr(0, open));
    std::string_view params;
    if (open != std::string_view::npos) {
      size_t close = s.find(')', open);
      if (close == std::string_view::npos) return Fail(where, "interaction \"" + text + "\" lacks its ')'");
      // In "Press(pressPoint=0.3,behavior=1)" the brackets sit at 5 and 31, so 25 characters are
      // taken from position 6.
      params = s.substr(open + 1, close - open - 1);
      // Anything left after the ')' would be a second interaction, as in
      // "Press(behavior=1),Press". The branch below catches the form without brackets by its
      // comma.
      if (!Trim(s.substr(close + 1)).empty())
        return Fail(where, "interactions \"" + text + "\": only one interaction per item is supported");
    } else if (name.find(',') != std::string_view::npos) {
      return Fail(where, "interactions \"" + text + "\": only one interaction per item is supported");
    }
    if (!EqualsIgnoreCase(name, "Press"))
      return Fail(where, "unsupported interaction \"" + std::string(name) + "\" (only \"Press\" is known)");
    out.present = true;
    // Each round takes the text up to the next comma. The last parameter has none, so `params`
    // becomes empty and the loop ends. Empty pieces, as in "behavior=1,", are skipped.
    while (!params.empty()) {
      size_t comma = params.find(',');
      std::string_view param = Trim(params.substr(0, comma));
      params = comma == std::string_view::npos ? std::string_view() : params.substr(comma + 1);
      if (param.empty()) continue;
      size_t eq = param.find('=');
      if (eq == std::string_view::npos)
        return Fail(where, "interaction parameter \"" + std::string(param) + "\" has no value");
      std::string_view key = Trim(param.substr(0, eq));
      std::string value(Trim(param.substr(eq + 1)));
      if (EqualsIgnoreCase(key, "behavior")) {
        int b = -1;
        auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), b);
        // The number must use up the whole value, so "2x" and "1.0" are refused even though
        // from_chars reads a leading digit.
        if (ec != std::errc() || p != value.data() + value.size() || b < 0 || b > 2)
          return Fail(where, "Press behavior \"" + value + "\" is not 0, 1 or 2");
        out.behavior = b;
      } else if (EqualsIgnoreCase(key, "pressPoint")) {
        char* end = nullptr;
        float v = std::strtof(value.c_str(), &end);
        // The range test is written as a negation so that "nan", which strtof accepts, fails it
        // too. Zero is refused, 1 is allowed, and "0.3x" fails because `end` stops at the x.
        if (value.empty() || *end != '\0' || !(v > 0 && v <= 1))
          return Fail(where, "Press pressPoint \"" + value + "\" is not a number in (0, 1]");
        out.pressPoint = v;
      } else {
        return Fail(where, "unknown Press parameter \"" + std::string(key) + "\"");
      }
    }
    return true;
  }

  // These names are only accepted here. Binding later holds controls to "Button" and "Key"; the
  // other types put no limit on them.
  static bool KnownControlType(const std::string& t) {
    return t.empty() || EqualsIgnoreCase(t, "Axis") || EqualsIgnoreCase(t, "Analog") ||
           EqualsIgnoreCase(t, "Button") || EqualsIgnoreCase(t, "Key");
  }

  static std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

  bool Action(const Json& j, const std::string& mapWhere, size_t index, InputActionMap& map) {
    // Messages go by the list index until the name is read, then by the name.
    std::string where = mapWhere + ", action " + std::to_string(index);
    if (!j.is_object()) return Fail(where, "must be an object");
    // The constructor is private and open to this friend struct, so make_unique could not call it.
    auto action = std::unique_ptr<InputAction>(new InputAction());
    InputAction& a = *action;
    if (!String(j, "name", where, a.name_, true)) return false;
    where = mapWhere + ", action " + Quoted(a.name_);
    // The lookup ignores case and also matches ids, so "fire" is refused after "Fire", as is a
    // name equal to an earlier action's id.
    if (map.FindAction(a.name_)) return Fail(where, "the map already has an action of that name");
    std::string type;
    if (!String(j, "type", where, type, true)) return false;
    if (EqualsIgnoreCase(type, "Button"))
      a.type_ = InputActionType::Button;
    else if (EqualsIgnoreCase(type, "Value"))
      a.type_ = InputActionType::Value;
    else if (EqualsIgnoreCase(type, "PassThrough"))
      a.type_ = InputActionType::PassThrough;
    else
      return Fail(where, "unknown type " + Quoted(type) + " (\"Button\", \"Value\" or \"PassThrough\")");
    if (!String(j, "id", where, a.id_) || !Id(a.id_, where)) return false;
    if (!String(j, "expectedControlType", where, a.expectedControlType_)) return false;
    if (!KnownControlType(a.expectedControlType_))
      return Fail(where, "unsupported expected control type " + Quoted(a.expectedControlType_) +
                             " (\"Axis\", \"Analog\", \"Button\", \"Key\" or none)");
    if (!String(j, "processors", where, a.processors_)) return false;
    if (!Trim(a.processors_).empty())
      return Fail(where, "processors " + Quoted(a.processors_) + " are not supported");
    if (!String(j, "interactions", where, a.interactions_)) return false;
    if (!Interactions(a.interactions_, where, a.ownPress_)) return false;
    if (!Bool(j, "initialStateCheck", where, a.initialStateCheck_)) return false;
    a.map_ = &map;
    // The action joins the map only once all its fields have passed; on an earlier return the
    // unique_ptr frees it. `a.map_` stays valid because the map lives on the heap and only its
    // owning pointer moves later.
    map.actions_.push_back(std::move(action));
    return true;
  }

  bool Binding(const Json& j, const std::string& mapWhere, size_t index, InputActionMap& map) {
    std::string where = mapWhere + ", binding " + std::to_string(index);
    if (!j.is_object()) return Fail(where, "must be an object");
    InputBinding b;
    if (!String(j, "path", where, b.path, true)) return false;
    where += " (" + b.path + ")";
    if (!String(j, "action", where, b.action, true)) return false;
    // The chain stops at the first field that fails, so `error` describes that field and the rest
    // stay unread.
    if (!String(j, "name", where, b.name) || !String(j, "id", where, b.id) || !Id(b.id, where) ||
        !String(j, "interactions", where, b.interactions) || !String(j, "processors", where, b.processors) ||
        !String(j, "groups", where, b.groups) || !Bool(j, "isComposite", where, b.isComposite) ||
        !Bool(j, "isPartOfComposite", where, b.isPartOfComposite))
      return false;
    if (b.isComposite || b.isPartOfComposite) return Fail(where, "composite bindings are not supported");
    if (!Trim(b.processors).empty())
      return Fail(where, "processors " + Quoted(b.processors) + " are not supported");
    InputAction* action = map.FindAction(b.action);
    if (!action) return Fail(where, "names action " + Quoted(b.action) + ", which the map does not have");
    std::string why;
    auto control = ParseControlPath(b.path, why);
    if (!control) return Fail(where, why);
    const std::string& expected = action->expectedControlType_;
    // "Button" tests the kind of control, while "Key" tests the device, so any keyboard control
    // satisfies it.
    if ((EqualsIgnoreCase(expected, "Button") && control->kind != ControlKind::Button) ||
        (EqualsIgnoreCase(expected, "Key") && control->device != ControlDevice::Keyboard))
      return Fail(where, "action " + Quoted(action->name_) + " expects a " + expected + " control, and " +
                             b.path + " is not one");
    // `present` stays false when the binding has no interaction of its own, which leaves the
    // action's own press to apply.
    InputAction::Press press;
    if (!Interactions(b.interactions, where, press)) return false;
    // The index is the list's size before the binding is added: with two bindings stored, this one
    // gets 2. This line must therefore stay ahead of the push_back below, which also empties `b`.
    action->bound_.push_back({static_cast<int>(map.bindings_.size()), *control, press, true});
    map.bindings_.push_back(std::move(b));
    return true;
  }

  bool Map(const Json& j, size_t index, InputActionAsset& asset) {
    std::string where = "map " + std::to_string(index);
    if (!j.is_object()) return Fail(where, "must be an object");
    auto map = std::unique_ptr<InputActionMap>(new InputActionMap());
    if (!String(j, "name", where, map->name_, true)) return false;
    where = "map " + Quoted(map->name_);
    if (asset.FindActionMap(map->name_)) return Fail(where, "the asset already has a map of that name");
    if (!String(j, "id", where, map->id_) || !Id(map->id_, where)) return false;
    // Set before the actions and bindings are read. The asset must stay at this address for as
    // long as its maps use the pointer.
    map->asset_ = &asset;
    const Json* actions;
    const Json* bindings;
    if (!Array(j, "actions", where, actions) || !Array(j, "bindings", where, bindings)) return false;
    for (size_t i = 0; i < actions->size(); ++i)
      if (!Action((*actions)[i], where, i, *map)) return false;
    // Reserve first: actions keep pointers to the bindings.
    map->bindings_.reserve(bindings->size());
    for (size_t i = 0; i < bindings->size(); ++i)
      if (!Binding((*bindings)[i], where, i, *map)) return false;
    // Pointers are taken only now that the list has stopped growing. `bound_` was filled in list
    // order, so entry i of `bindings_` belongs to entry i of `bound_`.
    for (auto& a : map->actions_)
      for (const auto& b : a->bound_)
        a->bindings_.push_back(&map->bindings_[static_cast<size_t>(b.bindingIndex)]);
    asset.maps_.push_back(std::move(map));
    return true;
  }

  bool Scheme(const Json& j, size_t index, InputActionAsset& asset) {
    std::string where = "control scheme " + std::to_string(index);
    if (!j.is_object()) return Fail(where, "must be an object");
    InputControlScheme s;
    if (!String(j, "name", where, s.name, true)) return false;
    where = "control scheme " + Quoted(s.name);
    if (asset.FindControlSchemeIndex(s.name) >= 0)
      return Fail(where, "the asset already has a scheme of that name");
    // The group is optional and stays empty when left out.
    if (!String(j, "bindingGroup", where, s.bindingGroup)) return false;
    const Json* devices;
    if (!Array(j, "devices", where, devices)) return false;
    for (size_t i = 0; i < devices->size(); ++i) {
      const Json& d = (*devices)[i];
      std::string dw = where + ", device " + std::to_string(i);
      if (!d.is_object()) return Fail(dw, "must be an object");
      InputControlScheme::DeviceRequirement r;
      if (!String(d, "devicePath", dw, r.devicePath, true) || !Bool(d, "isOptional", dw, r.isOptional) ||
          !Bool(d, "isOR", dw, r.isOR))
        return false;
      // Case is ignored in the comparison, but the path is stored as it was spelled.
      if (!EqualsIgnoreCase(r.devicePath, "<Gamepad>") && !EqualsIgnoreCase(r.devicePath, "<Keyboard>"))
        return Fail(dw, "unknown device " + Quoted(r.devicePath) + " (\"<Gamepad>\" or \"<Keyboard>\")");
      s.devices.push_back(std::move(r));
    }
    asset.schemes_.push_back(std::move(s));
    return true;
  }

  bool Asset(std::string_view text, InputActionAsset& asset) {
    Json root;
    // The parser reports malformed text by throwing; this turns it into the same false result as
    // every other refusal.
    try {
      root = Json::parse(text);
    } catch (const Json::exception& e) {
      return Fail("action asset", std::string("not valid JSON: ") + e.what());
    }
    if (!root.is_object()) return Fail("action asset", "the text must hold one JSON object");
    if (!String(root, "name", "action asset", asset.name_)) return false;
    std::string where =
        asset.name_.empty() ? std::string("action asset") : "action asset " + Quoted(asset.name_);
    const Json* maps;
    const Json* schemes;
    // "maps" must be present, though an empty list passes; "controlSchemes" may be missing.
    if (!Array(root, "maps", where, maps, true) || !Array(root, "controlSchemes", where, schemes))
      return false;
    // The asset's name is put in front of the inner reason, giving for example: action asset "A":
    // map "M": "name" is empty. Fail builds the new text before assigning it, so passing `error`
    // itself is fine.
    for (size_t i = 0; i < maps->size(); ++i)
      if (!Map((*maps)[i], i, asset)) return Fail(where, error);
    for (size_t i = 0; i < schemes->size(); ++i)
      if (!Scheme((*schemes)[i], i, asset)) return Fail(where, error);
    return true;
  }
};

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view json, std::string* error) {
  // On failure this half-filled asset is destroyed on return, so callers never see a partial one.
  auto asset = std::unique_ptr<InputActionAsset>(new InputActionAsset());
  ActionAssetParser parser;
  if (!parser.Asset(json, *asset)) {
    Log::Error("input: ", parser.error);
    if (error) *error = parser.error;
    return nullptr;
  }
  // Clears a reason left over from an earlier call that used the same string.
  if (error) error->clear();
  return asset;
}

}  // namespace engine
