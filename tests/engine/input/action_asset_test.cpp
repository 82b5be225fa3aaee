/*
 * Checks how input action assets are read from JSON, looked up and matched against binding masks.
 * The three sample assets are compared row by row with tables of expected actions, so a change to
 * a sample needs the same change here. Malformed assets are built from one small valid fixture
 * with a single part replaced, and must give a null result and an error that names the item and
 * the reason. Nothing here enables an action or feeds it input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/action.h"
#include "engine/input/sample_assets.h"

using namespace engine;

namespace {

// One row of a sample asset's table. Rows stand in the asset's order, and so do the bindings
// within a row, because both are compared by index.
struct ExpectedAction {
  const char* name;
  InputActionType type;
  // The expected control type as text; an empty string stands for an action that names none.
  const char* expected;
  bool initialStateCheck;
  std::vector<std::pair<const char*, const char*>> bindings;  // path, interactions
  // One value for the whole row: all bindings of an action are expected to carry the same group
  // text.
  const char* groups;
};

// Parses the text and compares the whole result with the table, including the single map and the
// single "Gamepad" control scheme the samples have in common. The ASSERT checks leave only this
// function, so they guard the lines below them here and do not end the calling test.
void CheckAsset(std::string_view json, const char* assetName, const char* mapName,
                const std::vector<ExpectedAction>& expected) {
  std::string error;
  auto asset = InputActionAsset::FromJson(json, &error);
  // A null asset ends the check before it is used, and the parser's message says why.
  ASSERT_TRUE(asset) << error;
  EXPECT_EQ(asset->name(), assetName);
  ASSERT_EQ(asset->actionMaps().size(), 1u);
  InputActionMap& map = *asset->actionMaps()[0];
  EXPECT_EQ(map.name(), mapName);
  // Equal sizes are required first, because the loop uses one index for both lists.
  ASSERT_EQ(map.actions().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const ExpectedAction& e = expected[i];
    // Adds the action's name to any failure in this pass, as the lines below are the same for each
    // row.
    SCOPED_TRACE(e.name);
    InputAction* a = map.FindAction(e.name);
    ASSERT_TRUE(a);
    // Comparing pointers ties the lookup by name to the position: the action found by name must be
    // the very object at index i.
    EXPECT_EQ(a, map.actions()[i].get()) << "actions keep the asset's order";
    EXPECT_EQ(a->type(), e.type);
    EXPECT_EQ(a->expectedControlType(), e.expected);
    EXPECT_EQ(a->initialStateCheck(), e.initialStateCheck);
    // Parsing leaves an action switched off; it listens only after an Enable call.
    EXPECT_FALSE(a->enabled());
    // Must be an ASSERT, since the loop below reads the expected bindings by the asset's own
    // count.
    ASSERT_EQ(a->bindingCount(), static_cast<int>(e.bindings.size()));
    for (int b = 0; b < a->bindingCount(); ++b) {
      EXPECT_EQ(a->binding(b).path, e.bindings[static_cast<size_t>(b)].first);
      EXPECT_EQ(a->binding(b).interactions, e.bindings[static_cast<size_t>(b)].second);
      EXPECT_EQ(a->binding(b).groups, e.groups);
      // A binding refers to its action by name, so this shows that it was attached to the action
      // it asked for.
      EXPECT_EQ(a->binding(b).action, e.name);
    }
  }
  ASSERT_EQ(asset->controlSchemes().size(), 1u);
  const InputControlScheme& scheme = asset->controlSchemes()[0];
  EXPECT_EQ(scheme.name, "Gamepad");
  EXPECT_EQ(scheme.bindingGroup, "Gamepad");
  ASSERT_EQ(scheme.devices.size(), 1u);
  EXPECT_EQ(scheme.devices[0].devicePath, "<Gamepad>");
  EXPECT_FALSE(scheme.devices[0].isOptional);
  EXPECT_FALSE(scheme.devices[0].isOR);
  // The result is the scheme's index in the list, here 0 for the only one.
  EXPECT_EQ(asset->FindControlSchemeIndex("Gamepad"), 0);
}

constexpr auto kButton = InputActionType::Button;
constexpr auto kPass = InputActionType::PassThrough;
constexpr auto kValue = InputActionType::Value;

}  // namespace

// The same control may feed several actions: buttonSouth drives both Drift and Confirm, and
// leftTrigger both LeftSteer and LeftSteerPress. The two keyboard actions differ from the rest:
// they are of type Value, check the initial state and have no group, which other tests of this
// asset rely on. The two trigger presses use behavior=2, which reports the release as well.
TEST(ActionAsset, DrivingAssetGivesItsFourteenActions) {
  CheckAsset(sample_assets::kDriving, "IngameInputActions", "Driving",
             {
                 {"LeftStick", kPass, "Axis", false, {{"<Gamepad>/leftStick/x", ""}}, "Gamepad"},
                 {"Brake", kPass, "Analog", false, {{"<Gamepad>/buttonEast", ""}}, "Gamepad"},
                 {"Drift", kPass, "Analog", false, {{"<Gamepad>/buttonSouth", ""}}, "Gamepad"},
                 {"LeftSteer", kPass, "Analog", false, {{"<Gamepad>/leftTrigger", ""}}, "Gamepad"},
                 {"RightSteer", kPass, "Analog", false, {{"<Gamepad>/rightTrigger", ""}}, "Gamepad"},
                 {"Confirm", kButton, "", false, {{"<Gamepad>/buttonSouth", "Press"}}, "Gamepad"},
                 {"Back", kButton, "", false, {{"<Gamepad>/buttonEast", "Press"}}, "Gamepad"},
                 {"Reset", kButton, "", false, {{"<Gamepad>/buttonWest", "Press"}}, "Gamepad"},
                 {"View", kButton, "", false, {{"<Gamepad>/buttonNorth", "Press"}}, "Gamepad"},
                 {"Options", kButton, "", false, {{"<Gamepad>/start", "Press"}}, "Gamepad"},
                 {"KBLeftSteer", kValue, "Button", true, {{"<Keyboard>/leftArrow", ""}}, ""},
                 {"KBRightSteer", kValue, "Button", true, {{"<Keyboard>/rightArrow", ""}}, ""},
                 {"LeftSteerPress",
                  kButton,
                  "Button",
                  false,
                  {{"<Gamepad>/leftTrigger", "Press(behavior=2)"}},
                  "Gamepad"},
                 {"RightSteerPress",
                  kButton,
                  "Button",
                  false,
                  {{"<Gamepad>/rightTrigger", "Press(behavior=2)"}},
                  "Gamepad"},
             });
}

// The four arrow actions have two bindings each, the stick direction first and the dpad second.
// LArrow and RArrow expect a "Button" control while UArrow and DArrow name no type, so the rows
// are not interchangeable.
TEST(ActionAsset, MenuAssetGivesArrowsWithStickAndDpadBindings) {
  CheckAsset(sample_assets::kMenu, "MenuInputActions", "MenuActions",
             {
                 {"Confirm", kButton, "", false, {{"<Gamepad>/buttonSouth", "Press"}}, "Gamepad"},
                 {"Back", kButton, "", false, {{"<Gamepad>/buttonEast", "Press"}}, "Gamepad"},
                 {"Reset", kButton, "", false, {{"<Gamepad>/buttonWest", "Press"}}, "Gamepad"},
                 {"View", kButton, "", false, {{"<Gamepad>/buttonNorth", "Press"}}, "Gamepad"},
                 {"RTrigger", kButton, "", false, {{"<Gamepad>/rightTrigger", "Press"}}, "Gamepad"},
                 {"LTrigger", kButton, "", false, {{"<Gamepad>/leftTrigger", "Press"}}, "Gamepad"},
                 {"RBack", kButton, "", false, {{"<Gamepad>/rightShoulder", "Press"}}, "Gamepad"},
                 {"LBack", kButton, "", false, {{"<Gamepad>/leftShoulder", "Press"}}, "Gamepad"},
                 {"Options", kButton, "", false, {{"<Gamepad>/start", "Press"}}, "Gamepad"},
                 {"LArrow",
                  kButton,
                  "Button",
                  false,
                  {{"<Gamepad>/leftStick/left", "Press"}, {"<Gamepad>/dpad/left", "Press"}},
                  "Gamepad"},
                 {"RArrow",
                  kButton,
                  "Button",
                  false,
                  {{"<Gamepad>/leftStick/right", "Press"}, {"<Gamepad>/dpad/right", "Press"}},
                  "Gamepad"},
                 {"UArrow",
                  kButton,
                  "",
                  false,
                  {{"<Gamepad>/leftStick/up", "Press"}, {"<Gamepad>/dpad/up", "Press"}},
                  "Gamepad"},
                 {"DArrow",
                  kButton,
                  "",
                  false,
                  {{"<Gamepad>/leftStick/down", "Press"}, {"<Gamepad>/dpad/down", "Press"}},
                  "Gamepad"},
                 {"Scrolling", kPass, "Axis", false, {{"<Gamepad>/leftStick/y", ""}}, "Gamepad"},
             });
}

// The stick's two axes are separate pass-through actions without an interaction; the other ten are
// buttons with Press. The dpad directions are four independent actions here, unlike in the menu
// asset, where they double the stick.
TEST(ActionAsset, PhotoModeAssetGivesItsTwelveActions) {
  CheckAsset(sample_assets::kPhotoMode, "PMInputActions", "PhotoMode",
             {
                 {"Shoot", kButton, "", false, {{"<Gamepad>/buttonSouth", "Press"}}, "Gamepad"},
                 {"RotateHorizontal", kPass, "Axis", false, {{"<Gamepad>/leftStick/x", ""}}, "Gamepad"},
                 {"RotateVertical", kPass, "Axis", false, {{"<Gamepad>/leftStick/y", ""}}, "Gamepad"},
                 {"NextMode", kButton, "", false, {{"<Gamepad>/rightShoulder", "Press"}}, "Gamepad"},
                 {"PrevMode", kButton, "", false, {{"<Gamepad>/leftShoulder", "Press"}}, "Gamepad"},
                 {"Back", kButton, "", false, {{"<Gamepad>/buttonEast", "Press"}}, "Gamepad"},
                 {"Effects", kButton, "", false, {{"<Gamepad>/buttonWest", "Press"}}, "Gamepad"},
                 {"View", kButton, "", false, {{"<Gamepad>/buttonNorth", "Press"}}, "Gamepad"},
                 {"ColorGrading", kButton, "", false, {{"<Gamepad>/dpad/left", "Press"}}, "Gamepad"},
                 {"Blur", kButton, "", false, {{"<Gamepad>/dpad/up", "Press"}}, "Gamepad"},
                 {"Vignette", kButton, "", false, {{"<Gamepad>/dpad/right", "Press"}}, "Gamepad"},
                 {"Grain", kButton, "", false, {{"<Gamepad>/dpad/down", "Press"}}, "Gamepad"},
             });
}

// Covers the ways to reach an action: by bare name, by "map/action" path, by id, and through its
// map. All must give the same object, and a miss gives null, or -1 where an index is asked for.
TEST(ActionAsset, LookupsByNameIdAndMapPath) {
  auto asset = InputActionAsset::FromJson(sample_assets::kDriving);
  ASSERT_TRUE(asset);
  InputAction* drift = asset->FindAction("Drift");
  ASSERT_TRUE(drift);
  EXPECT_EQ(asset->FindAction("Driving/Drift"), drift);
  EXPECT_EQ(asset->FindAction("drift"), drift) << "names ignore case";
  EXPECT_EQ(asset->FindAction(drift->id()), drift);
  EXPECT_EQ(asset->FindActionMap("Driving")->FindAction(drift->id()), drift);
  EXPECT_TRUE(asset->Contains(drift));
  EXPECT_EQ(asset->FindAction("Nitro"), nullptr);
  // The action exists, but not in a map of that name: a path does not fall back to the bare action
  // name.
  EXPECT_EQ(asset->FindAction("Menu/Drift"), nullptr);
  EXPECT_EQ(asset->FindControlSchemeIndex("Keyboard"), -1);
  EXPECT_EQ(asset->actions().size(), 14u);
  // Equal to the number of actions because each action of this asset has exactly one binding.
  EXPECT_EQ(asset->bindings().size(), 14u);

  // A second parse of the same text makes its own objects. Contains goes by identity, so an action
  // with the same name from the other asset does not count.
  auto other = InputActionAsset::FromJson(sample_assets::kDriving);
  EXPECT_FALSE(asset->Contains(other->FindAction("Drift")));

  InputAction* found = nullptr;
  InputBinding mask;
  mask.path = "<Gamepad>/leftTrigger";
  // The return value is the binding's index, 0 for the only binding of LeftSteer, and the action
  // itself comes back through the second argument. LeftSteerPress is bound to the same trigger but
  // comes later in the asset.
  EXPECT_EQ(asset->FindBinding(mask, found), 0);
  EXPECT_EQ(found, asset->FindAction("LeftSteer")) << "the first action with a matching binding";
  mask.path = "<Keyboard>/space";
  EXPECT_EQ(asset->FindBinding(mask, found), -1);
  // The variable still held LeftSteer from the search before, so this shows that a miss clears it.
  EXPECT_EQ(found, nullptr);
}

// A mask lets a binding through when they share a group. The keyboard binding has no group at all,
// so any group mask leaves it out, and only a mask without a group accepts it.
TEST(ActionAsset, BindingMaskByGroupLeavesOutTheKeyboard) {
  auto asset = InputActionAsset::FromJson(sample_assets::kDriving);
  ASSERT_TRUE(asset);
  const InputBinding& key = asset->FindAction("KBLeftSteer")->binding(0);
  const InputBinding& pad = asset->FindAction("Drift")->binding(0);
  InputBinding gamepad = InputBinding::MaskByGroup("Gamepad");
  EXPECT_TRUE(pad.Matches(gamepad));
  EXPECT_FALSE(key.Matches(gamepad));
  // A mask may list several groups separated by semicolons. One match is enough and case is
  // ignored, so "gamepad" here meets the binding's "Gamepad".
  EXPECT_TRUE(pad.Matches(InputBinding::MaskByGroup("Touch;gamepad")));
  EXPECT_TRUE(key.Matches(InputBinding{})) << "an empty mask lets everything through";
}

namespace {
// A one-action asset with the given action and binding fields, to break one thing at a time.
std::string Asset(const std::string& action, const std::string& binding, const std::string& extra = "") {
  // The action and binding texts land inside their lists, so a caller may pass one item, several
  // joined by commas, or an empty string for none. The extra text goes after the closed map list
  // and has to bring its own leading comma, as in ', "controlSchemes": [...]'.
  return R"j({"name": "Test", "maps": [{"name": "Play", "id": "m1", "actions": [)j" + action +
         R"j(], "bindings": [)j" + binding + "]}]" + extra + "}";
}
// The id "a1" matters: the duplicate id case below gives a binding the same one.
const std::string kAction = R"j({"name": "Jump", "type": "Button", "id": "a1"})j";
// The valid counterpart to kAction, used where the fault lies outside the bindings.
const std::string kBinding = R"j({"path": "<Gamepad>/buttonSouth", "action": "Jump", "id": "b1"})j";
}  // namespace

// Guards the cases below: if the shared fixture did not parse, they would fail, or be refused, for
// a reason other than the one they try.
TEST(ActionAsset, TheTestFixtureItselfParses) {
  std::string error;
  EXPECT_TRUE(InputActionAsset::FromJson(Asset(kAction, kBinding), &error)) << error;
  // A successful parse leaves the error text empty.
  EXPECT_EQ(error, "");
}

TEST(ActionAsset, MalformedAssetsAreRefusedWithTheItemAndReason) {
  // A broken asset and the fragments its error must contain. All fragments are required, but their
  // order and the words between them are left free.
  struct Case {
    std::string json;
    std::vector<const char*> mentions;
  };
  // The first five texts are written out in full because they break the structure around the
  // action and binding; the rest go through the fixture. An item is named in the error by its name
  // if it has one and by its index otherwise: map "Play" but map 0, control scheme "Pad" but
  // control scheme 0. Some cases fix rules that are easy to miss: "jump" clashes with "Jump"
  // because names ignore case, ids are shared between actions and bindings, and a whole stick is
  // refused because it has two axes.
  const std::vector<Case> cases = {
      {"{\"name\": \"Test\", \"maps\": [", {"not valid JSON"}},
      {"[1, 2]", {"one JSON object"}},
      {R"j({"name": "Test"})j", {"\"maps\" is missing"}},
      {R"j({"name": "Test", "maps": {}})j", {"\"maps\" must be a list"}},
      {R"j({"maps": [{"actions": []}]})j", {"map 0", "\"name\" is missing"}},
      {Asset(R"j({"name": "Jump"})j", ""), {"map \"Play\"", "action \"Jump\"", "\"type\" is missing"}},
      {Asset(R"j({"name": "Jump", "type": "Trigger"})j", ""),
       {"action \"Jump\"", "unknown type \"Trigger\""}},
      {Asset(R"j({"name": "Jump", "type": "Button", "initialStateCheck": "yes"})j", ""),
       {"action \"Jump\"", "\"initialStateCheck\" must be true or false"}},
      {Asset(R"j({"name": "Jump", "type": "Button", "expectedControlType": "Quaternion"})j", ""),
       {"action \"Jump\"", "Quaternion"}},
      {Asset(R"j({"name": "Jump", "type": "Button", "processors": "invert"})j", ""),
       {"action \"Jump\"", "processors"}},
      {Asset(kAction + "," + R"j({"name": "jump", "type": "Value"})j", ""),
       {"action \"jump\"", "already has an action"}},
      {Asset(kAction, R"j({"path": "<Gamepad>/buttonSouthh", "action": "Jump"})j"),
       {"binding 0 (<Gamepad>/buttonSouthh)", "no control 'buttonSouthh'"}},
      {Asset(kAction, R"j({"path": "<Keyboard>/leftArow", "action": "Jump"})j"),
       {"binding 0", "no key 'leftArow'"}},
      {Asset(kAction, R"j({"path": "<Joystick>/trigger", "action": "Jump"})j"),
       {"binding 0", "unknown device <Joystick>"}},
      {Asset(kAction, R"j({"path": "buttonSouth", "action": "Jump"})j"),
       {"binding 0", "does not start with a device"}},
      {Asset(kAction, R"j({"path": "<Gamepad>/leftStick", "action": "Jump"})j"),
       {"binding 0", "two-axis control"}},
      {Asset(kAction, R"j({"path": "<Gamepad>/buttonSouth", "action": "Duck"})j"),
       {"binding 0 (<Gamepad>/buttonSouth)", "action \"Duck\", which the map does not have"}},
      {Asset(kAction, R"j({"path": "<Gamepad>/buttonSouth"})j"), {"binding 0", "\"action\" is missing"}},
      {Asset(kAction, R"j({"path": "<Gamepad>/buttonSouth", "action": "Jump", "interactions": "Hold"})j"),
       {"binding 0", "unsupported interaction \"Hold\""}},
      {Asset(kAction,
             R"j({"path": "<Gamepad>/buttonSouth", "action": "Jump", "interactions": "Press(behavior=5)"})j"),
       {"binding 0", "behavior \"5\""}},
      {Asset(
           kAction,
           R"j({"path": "<Gamepad>/buttonSouth", "action": "Jump", "interactions": "Press(pressPoint=2)"})j"),
       {"binding 0", "pressPoint \"2\""}},
      {Asset(kAction,
             R"j({"path": "<Gamepad>/buttonSouth", "action": "Jump", "interactions": "Press(speed=1)"})j"),
       {"binding 0", "unknown Press parameter \"speed\""}},
      {Asset(kAction,
             R"j({"path": "<Gamepad>/buttonSouth", "action": "Jump", "interactions": "Press,Press"})j"),
       {"binding 0", "only one interaction"}},
      {Asset(kAction,
             R"j({"path": "<Gamepad>/buttonSouth", "action": "Jump", "interactions": "Press(behavior=1"})j"),
       {"binding 0", "')'"}},
      {Asset(kAction, R"j({"path": "<Gamepad>/buttonSouth", "action": "Jump", "isComposite": true})j"),
       {"binding 0", "composite"}},
      {Asset(kAction, R"j({"path": "<Gamepad>/buttonSouth", "action": "Jump", "groups": 3})j"),
       {"binding 0", "\"groups\" must be a text"}},
      {Asset(R"j({"name": "Jump", "type": "Button", "expectedControlType": "Button"})j",
             R"j({"path": "<Gamepad>/leftStick/x", "action": "Jump"})j"),
       {"binding 0 (<Gamepad>/leftStick/x)", "expects a Button control"}},
      {Asset(kAction, R"j({"path": "<Gamepad>/buttonSouth", "action": "Jump", "id": "a1"})j"),
       {"binding 0", "id \"a1\" is used twice"}},
      {Asset(kAction, kBinding,
             R"j(, "controlSchemes": [{"name": "Pad", "devices": [{"devicePath": "<Wheel>"}]}])j"),
       {"control scheme \"Pad\"", "device 0", "unknown device \"<Wheel>\""}},
      {Asset(kAction, kBinding, R"j(, "controlSchemes": [{"bindingGroup": "Pad"}])j"),
       {"control scheme 0", "\"name\" is missing"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // Fresh for each case, so that a message left by an earlier one cannot satisfy the search.
    std::string error;
    EXPECT_EQ(InputActionAsset::FromJson(c.json, &error), nullptr);
    for (const char* m : c.mentions) EXPECT_NE(error.find(m), std::string::npos) << "error was: " << error;
  }
}

TEST(ActionAsset, ErrorsNameTheAssetTheyComeFrom) {
  std::string error;
  std::string json = Asset(kAction, R"j({"path": "<Gamepad>/nope", "action": "Jump"})j");
  EXPECT_EQ(InputActionAsset::FromJson(json, &error), nullptr);
  // With a start position of 0, rfind can match only at the very beginning, so this tests the
  // prefix. The message runs from the widest item to the narrowest, asset, map, then binding with
  // its path, and the reason after it is left open.
  EXPECT_EQ(error.rfind("action asset \"Test\": map \"Play\", binding 0 (<Gamepad>/nope): ", 0), 0u) << error;
}
