/*
 * Runs input actions through a headless world and checks which reports they give, in what order
 * and with what values. A test loads an asset, watches some of its actions, enables it, connects a
 * pad and feeds device events; stepping the world turns these into started, performed and canceled
 * reports. The recorder gathers the reports of all watched actions in one log, so the order
 * between actions is checked too. Taking the log empties it, so each comparison covers only what
 * happened since the last one.
 */
#include "engine/input/action.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/input_system.h"
#include "engine/input/sample_assets.h"
#include "support/headless.h"

using namespace engine;

namespace {

// A context in none of the three phases gives "?", which no expected log contains.
std::string PhaseName(const CallbackContext& c) {
  if (c.started()) return "started";
  if (c.performed()) return "performed";
  if (c.canceled()) return "canceled";
  return "?";
}

// Records every report of the watched actions as "Name phase value".
class Recorder {
 public:
  // Hooks all three events of the action, so an unexpected phase shows up in the log as well. The
  // handlers hold a pointer to this recorder, which must therefore outlive their use; it is also
  // passed as their owner tag.
  void Watch(InputAction* action) {
    ASSERT_NE(action, nullptr);
    for (InputActionEvent* e : {&action->started, &action->performed, &action->canceled})
      e->Add([this](const CallbackContext& c) { Record(c); }, this);
  }
  // Swapping moves the entries out and leaves an empty log for the next stretch of the test.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(log_);
    return out;
  }

 private:
  void Record(const CallbackContext& c) {
    std::ostringstream s;
    // The stream prints floats in its short default form, so 1.0f reads "1" and 0.9f reads "0.9".
    // The expected logs depend on this.
    s << c.action().name() << " " << PhaseName(c) << " " << c.ReadValue();
    log_.push_back(s.str());
  }
  std::vector<std::string> log_;
};

using Log = std::vector<std::string>;

// The device helpers feed one event and then step one frame, so each change is seen in a frame of
// its own. Tests that need several events in one frame call Feed themselves.
class ActionTest : public testing_support::HeadlessTest {
 protected:
  InputSystem& input() { return InputSystem::Get(); }
  // A failed parse is reported with EXPECT because ASSERT works only in functions that return
  // void.
  std::unique_ptr<InputActionAsset> Load(std::string_view json) {
    std::string error;
    auto asset = InputActionAsset::FromJson(json, &error);
    EXPECT_TRUE(asset) << error;
    return asset;
  }
  // Connects a pad in the given slot. Button and axis events for a slot count only once this has
  // been done.
  void Pad(int slot = 0) {
    input().Feed(InputEvent::PadConnect(slot, "Test Pad"));
    Step();
  }
  void Button(GamepadButton b, bool down, int slot = 0) {
    input().Feed(InputEvent::PadButton(slot, b, down));
    Step();
  }
  void Axis(GamepadAxis a, float v, int slot = 0) {
    input().Feed(InputEvent::PadAxis(slot, a, v));
    Step();
  }
  // The type is written engine::Key because this method's own name hides it inside the class. The
  // tests can still write Key::LeftArrow, as a name before :: is never looked up as a function.
  void Key(engine::Key k, bool down) {
    input().Feed(down ? InputEvent::KeyDown(k) : InputEvent::KeyUp(k));
    Step();
  }
  Recorder rec;
};

}  // namespace

TEST_F(ActionTest, PressButtonIsPerformedOncePerPressAndCanceledOnRelease) {
  auto asset = Load(sample_assets::kDriving);
  rec.Watch(asset->FindAction("Confirm"));
  asset->Enable();
  Pad();
  Button(GamepadButton::South, true);
  EXPECT_EQ(rec.Take(), (Log{"Confirm started 1", "Confirm performed 1"}));
  Step(10);
  EXPECT_EQ(rec.Take(), Log{}) << "holding does not repeat";
  EXPECT_EQ(asset->FindAction("Confirm")->phase(), InputActionPhase::Performed);
  Button(GamepadButton::South, false);
  EXPECT_EQ(rec.Take(), (Log{"Confirm canceled 0"}));
  // Back at Waiting, the action is ready for the next press, which runs through started and
  // performed again.
  EXPECT_EQ(asset->FindAction("Confirm")->phase(), InputActionPhase::Waiting);
  Button(GamepadButton::South, true);
  EXPECT_EQ(rec.Take(), (Log{"Confirm started 1", "Confirm performed 1"}));
}

// With behavior=2, performed comes twice, once past the press point and once below the release
// point, and canceled only when the trigger is back at 0. Code that wants to know whether the
// trigger is held must therefore clear its flag on canceled and not on the second performed.
TEST_F(ActionTest, PressAndReleaseOnATriggerHoldsUntilTheTriggerIsAtRest) {
  auto asset = Load(sample_assets::kDriving);
  InputAction* press = asset->FindAction("LeftSteerPress");
  rec.Watch(press);
  // What the driving input keeps: held from performed until canceled.
  bool held = false;
  press->performed.Add([&](const CallbackContext&) { held = true; });
  press->canceled.Add([&](const CallbackContext&) { held = false; });
  asset->Enable();
  Pad();

  // Any value above rest starts the action, even below the press point.
  Axis(GamepadAxis::LeftTrigger, 0.2f);
  EXPECT_EQ(rec.Take(), (Log{"LeftSteerPress started 0.2"}));
  EXPECT_FALSE(held) << "below the press point";
  Axis(GamepadAxis::LeftTrigger, 0.9f);
  EXPECT_EQ(rec.Take(), (Log{"LeftSteerPress performed 0.9"}));
  EXPECT_TRUE(held);
  Axis(GamepadAxis::LeftTrigger, 0.45f);
  EXPECT_EQ(rec.Take(), Log{}) << "above the release point the press goes on";
  Axis(GamepadAxis::LeftTrigger, 0.3f);
  EXPECT_EQ(rec.Take(), (Log{"LeftSteerPress performed 0.3"})) << "the release is reported too";
  EXPECT_TRUE(held) << "let up part of the way, the trigger still counts as held";
  Axis(GamepadAxis::LeftTrigger, 0.0f);
  EXPECT_EQ(rec.Take(), (Log{"LeftSteerPress canceled 0"}));
  EXPECT_FALSE(held);

  // A full squeeze and let go in one event each.
  Axis(GamepadAxis::LeftTrigger, 1.0f);
  // One event passes the release point and reaches rest at once. Performed comes before canceled,
  // so the flag still ends up false.
  Axis(GamepadAxis::LeftTrigger, 0.0f);
  EXPECT_EQ(rec.Take(), (Log{"LeftSteerPress started 1", "LeftSteerPress performed 1",
                             "LeftSteerPress performed 0", "LeftSteerPress canceled 0"}));
  EXPECT_FALSE(held);
}

// A pass-through action has no press cycle: it reports performed whenever its processed value
// changes, the return to 0 included, and gives no started or canceled.
TEST_F(ActionTest, PassThroughStickSnapsToZeroInsideTheDeadZoneAndReportsTheReturn) {
  auto asset = Load(sample_assets::kDriving);
  InputAction* stick = asset->FindAction("LeftStick");
  rec.Watch(stick);
  asset->Enable();
  Pad();
  Axis(GamepadAxis::LeftStickX, 0.1f);
  EXPECT_EQ(rec.Take(), Log{}) << "inside the dead zone the value stays exactly 0";
  Axis(GamepadAxis::LeftStickX, -0.525f);
  EXPECT_EQ(rec.Take(), (Log{"LeftStick performed -0.5"})) << "rescaled from the dead zone's edge";
  Axis(GamepadAxis::LeftStickX, -1.0f);
  EXPECT_EQ(rec.Take(), (Log{"LeftStick performed -1"}));
  // Still off centre but inside the dead zone, so the value read is exactly 0 and the return is
  // reported here.
  Axis(GamepadAxis::LeftStickX, 0.05f);
  Log log = rec.Take();
  ASSERT_EQ(log, (Log{"LeftStick performed 0"}));
  EXPECT_EQ(stick->ReadValue(), 0.0f);
  // The raw axis moves from 0.05 to 0, but the processed value was 0 already.
  Axis(GamepadAxis::LeftStickX, 0.0f);
  EXPECT_EQ(rec.Take(), Log{}) << "no change, no report";

  // The dead zone is the stick's length: a diagonal past it gives both axes a value.
  input().settings().defaultDeadzoneMin = 0.2f;
  Axis(GamepadAxis::LeftStickX, 0.15f);
  EXPECT_EQ(rec.Take(), Log{});
  // The stick's length is now the root of 0.15² + 0.15², about 0.21, which is past 0.2. So moving
  // Y alone brings out a value on X, the axis this action reads.
  Axis(GamepadAxis::LeftStickY, 0.15f);
  log = rec.Take();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_GT(stick->ReadValue(), 0.0f);
}

TEST_F(ActionTest, TwoActionsOnOneControlBothReport) {
  auto asset = Load(sample_assets::kDriving);
  rec.Watch(asset->FindAction("Drift"));
  rec.Watch(asset->FindAction("Confirm"));
  asset->Enable();
  Pad();
  Button(GamepadButton::South, true);
  // The actions report in the asset's order, Drift before Confirm, whatever the order in which
  // they were watched.
  EXPECT_EQ(rec.Take(), (Log{"Drift performed 1", "Confirm started 1", "Confirm performed 1"}));
  Button(GamepadButton::South, false);
  EXPECT_EQ(rec.Take(), (Log{"Drift performed 0", "Confirm canceled 0"}));
}

TEST_F(ActionTest, MenuArrowsGiveOnePerformedPerPressFromStickOrDpad) {
  auto asset = Load(sample_assets::kMenu);
  InputAction* left = asset->FindAction("LArrow");
  int performed = 0;
  left->performed.Add([&](const CallbackContext&) { ++performed; });
  rec.Watch(asset->FindAction("Scrolling"));
  asset->Enable();
  Pad();

  Axis(GamepadAxis::LeftStickX, -0.3f);
  EXPECT_EQ(performed, 0) << "a nudge below the press point";
  // The binding is the stick's left direction, so a negative X counts as a press. The dip to 0.8
  // stays above the release point and does not end it.
  Axis(GamepadAxis::LeftStickX, -1.0f);
  Axis(GamepadAxis::LeftStickX, -0.8f);
  Axis(GamepadAxis::LeftStickX, -1.0f);
  EXPECT_EQ(performed, 1) << "wobbling while held is one press";
  Axis(GamepadAxis::LeftStickX, 0.0f);
  EXPECT_EQ(performed, 1) << "releasing gives none";
  // The action's second binding gives a press of its own once the stick is at rest.
  Button(GamepadButton::DpadLeft, true);
  Button(GamepadButton::DpadLeft, false);
  EXPECT_EQ(performed, 2);
  Button(GamepadButton::DpadRight, true);
  EXPECT_EQ(performed, 2) << "the other direction is another action";

  Axis(GamepadAxis::LeftStickY, 1.0f);
  Axis(GamepadAxis::LeftStickY, 0.0f);
  // The log was not taken before, so it also shows that the earlier X and dpad moves gave no
  // report on the Y axis action.
  EXPECT_EQ(rec.Take(), (Log{"Scrolling performed 1", "Scrolling performed 0"}));
}

TEST_F(ActionTest, NothingFiresWithoutAGamepad) {
  auto asset = Load(sample_assets::kMenu);
  int reports = 0;
  // Every event of every action is hooked, so a single stray report is enough to fail the test.
  for (InputAction* a : asset->actions())
    for (InputActionEvent* e : {&a->started, &a->performed, &a->canceled})
      e->Add([&](const CallbackContext&) { ++reports; });
  asset->Enable();
  for (auto k : {Key::LeftArrow, Key::Enter, Key::Escape, Key::Space}) {
    Key(k, true);
    Key(k, false);
  }
  // A pad that is not connected sends nothing either.
  Button(GamepadButton::South, true, 3);
  EXPECT_EQ(reports, 0);
}

TEST_F(ActionTest, InitialStateCheckReportsAKeyAlreadyHeld) {
  auto asset = Load(sample_assets::kDriving);
  rec.Watch(asset->FindAction("KBLeftSteer"));
  rec.Watch(asset->FindAction("Drift"));
  rec.Watch(asset->FindAction("Confirm"));
  // Key and button go down before the asset is enabled, so the actions never see the presses
  // happen.
  Pad();
  Key(Key::LeftArrow, true);
  Button(GamepadButton::South, true);
  asset->Enable();
  EXPECT_EQ(rec.Take(), Log{}) << "the check waits for the next frame";
  Step();
  EXPECT_EQ(rec.Take(), (Log{"KBLeftSteer started 1", "KBLeftSteer performed 1"}))
      << "only the action with the check reports what was already held";
  // Drift sees its value change from 1 to 0 and reports it. Confirm was never started, so it has
  // nothing to cancel.
  Button(GamepadButton::South, false);
  EXPECT_EQ(rec.Take(), (Log{"Drift performed 0"})) << "later changes report; the unseen press has no cancel";
  Key(Key::LeftArrow, false);
  EXPECT_EQ(rec.Take(), (Log{"KBLeftSteer canceled 0"}));
}

TEST_F(ActionTest, DisablingCancelsWhatIsUnderWayAndSilencesTheAction) {
  auto asset = Load(sample_assets::kDriving);
  InputAction* confirm = asset->FindAction("Confirm");
  rec.Watch(confirm);
  rec.Watch(asset->FindAction("Reset"));
  asset->Enable();
  EXPECT_TRUE(asset->enabled());
  EXPECT_TRUE(asset->FindActionMap("Driving")->enabled());
  Pad();
  Button(GamepadButton::South, true);
  rec.Take();
  asset->Disable();
  // No frame has run since Disable, so the cancel is reported from within that call.
  EXPECT_EQ(rec.Take(), (Log{"Confirm canceled 0"})) << "Reset was at rest: nothing to cancel";
  EXPECT_FALSE(asset->enabled());
  EXPECT_EQ(confirm->phase(), InputActionPhase::Disabled);
  Button(GamepadButton::South, false);
  Button(GamepadButton::West, true);
  EXPECT_EQ(rec.Take(), Log{});
  confirm->Enable();
  EXPECT_FALSE(asset->enabled()) << "one action on is not the whole asset";
  // South was released while the action was off, so this is a new press and gives the full cycle.
  // West is still down, but Reset stays disabled.
  Button(GamepadButton::South, true);
  EXPECT_EQ(rec.Take(), (Log{"Confirm started 1", "Confirm performed 1"}));
}

TEST_F(ActionTest, PressPointAndDeadZoneAreSettings) {
  auto asset = Load(sample_assets::kMenu);
  int triggers = 0;
  asset->FindAction("LTrigger")->performed.Add([&](const CallbackContext& c) {
    ++triggers;
    EXPECT_TRUE(c.ReadValueAsButton());
  });
  rec.Watch(asset->FindAction("Scrolling"));
  asset->Enable();
  Pad();
  // Set after the asset was enabled, which shows that the press point is read while running and
  // not fixed at Enable.
  input().settings().defaultButtonPressPoint = 0.8f;
  Axis(GamepadAxis::LeftTrigger, 0.7f);
  EXPECT_EQ(triggers, 0);
  Axis(GamepadAxis::LeftTrigger, 0.85f);
  EXPECT_EQ(triggers, 1);
  Axis(GamepadAxis::LeftTrigger, 0.65f);
  Axis(GamepadAxis::LeftTrigger, 0.85f);
  EXPECT_EQ(triggers, 1) << "0.65 is above the release point 0.8 x 0.75";
  // Below the release point of 0.6, so the press ends here and the next squeeze counts.
  Axis(GamepadAxis::LeftTrigger, 0.5f);
  Axis(GamepadAxis::LeftTrigger, 0.85f);
  EXPECT_EQ(triggers, 2);

  input().settings().defaultDeadzoneMin = 0.5f;
  input().settings().defaultDeadzoneMax = 1.0f;
  Axis(GamepadAxis::LeftStickY, 0.45f);
  EXPECT_EQ(rec.Take(), Log{});
  // The range from 0.5 to 1.0 is stretched to 0 to 1: (0.75 - 0.5) / (1.0 - 0.5) = 0.5.
  Axis(GamepadAxis::LeftStickY, 0.75f);
  EXPECT_EQ(rec.Take(), (Log{"Scrolling performed 0.5"}));
}

TEST_F(ActionTest, PressPointOfAnInteractionOverridesTheSetting) {
  // Ids and control schemes are left out, as an asset may do without them.
  auto asset = Load(R"j({"name": "T", "maps": [{"name": "M", "actions": [
      {"name": "Soft", "type": "Button"}, {"name": "OnRelease", "type": "Button"}],
      "bindings": [
      {"path": "<Gamepad>/rightTrigger", "action": "Soft", "interactions": "Press(pressPoint=0.2)"},
      {"path": "<Gamepad>/buttonNorth", "action": "OnRelease", "interactions": "Press(behavior=1)"}]}]})j");
  rec.Watch(asset->FindAction("Soft"));
  rec.Watch(asset->FindAction("OnRelease"));
  asset->Enable();
  Pad();
  Axis(GamepadAxis::RightTrigger, 0.25f);
  EXPECT_EQ(rec.Take(), (Log{"Soft started 0.25", "Soft performed 0.25"}));
  Button(GamepadButton::North, true);
  EXPECT_EQ(rec.Take(), (Log{"OnRelease started 1"}));
  Button(GamepadButton::North, false);
  // With behavior=1 the performed report at the release ends the cycle: no canceled follows and
  // the action goes straight back to waiting.
  EXPECT_EQ(rec.Take(), (Log{"OnRelease performed 0"})) << "release-only reports at the release";
  EXPECT_EQ(asset->FindAction("OnRelease")->phase(), InputActionPhase::Waiting);
}

TEST_F(ActionTest, BindingMaskAndDevicesChooseWhatFeedsTheActions) {
  auto asset = Load(sample_assets::kDriving);
  rec.Watch(asset->FindAction("KBLeftSteer"));
  rec.Watch(asset->FindAction("Drift"));
  asset->Enable();
  Pad(0);
  Pad(1);
  // Masks and device lists may be changed while the asset is enabled; the actions follow without
  // being enabled again.
  asset->SetBindingMask(InputBinding::MaskByGroup("Gamepad"));
  Key(Key::LeftArrow, true);
  Key(Key::LeftArrow, false);
  EXPECT_EQ(rec.Take(), Log{}) << "the keyboard binding has no group";
  asset->SetBindingMask(std::nullopt);
  Key(Key::LeftArrow, true);
  EXPECT_EQ(rec.Take(), (Log{"KBLeftSteer started 1", "KBLeftSteer performed 1"}));

  // Narrows the asset to the pad in slot 1. The left arrow is still down, so the next frame
  // cancels it as its device drops out.
  asset->SetDevices(std::vector<InputDevice>{{ControlDevice::Gamepad, 1}});
  Step();
  EXPECT_EQ(rec.Take(), (Log{"KBLeftSteer canceled 0"})) << "the keyboard no longer counts";
  Button(GamepadButton::South, true, 0);
  EXPECT_EQ(rec.Take(), Log{});
  Button(GamepadButton::South, true, 1);
  EXPECT_EQ(rec.Take(), (Log{"Drift performed 1"}));
  EXPECT_EQ(asset->devices()->size(), 1u);
}

TEST_F(ActionTest, PressAndReleaseWithinOneFrameAreBothReported) {
  auto asset = Load(sample_assets::kPhotoMode);
  rec.Watch(asset->FindAction("Blur"));
  asset->Enable();
  Pad();
  // Both events are fed before the one step. They are handled one after the other, so the press is
  // not lost although the button ends the frame as it began.
  input().Feed(InputEvent::PadButton(0, GamepadButton::DpadUp, true));
  input().Feed(InputEvent::PadButton(0, GamepadButton::DpadUp, false));
  Step();
  EXPECT_EQ(rec.Take(), (Log{"Blur started 1", "Blur performed 1", "Blur canceled 0"}));
  // Down and up are both true for this frame, while the held state shows only where the button
  // ended.
  EXPECT_TRUE(input().GetGamepadButtonDown(GamepadButton::DpadUp));
  EXPECT_TRUE(input().GetGamepadButtonUp(GamepadButton::DpadUp));
  EXPECT_FALSE(input().GetGamepadButton(GamepadButton::DpadUp));
}

TEST_F(ActionTest, UnpluggingAPadCancelsItsPressesAndZeroesItsAxes) {
  auto asset = Load(sample_assets::kPhotoMode);
  rec.Watch(asset->FindAction("Shoot"));
  rec.Watch(asset->FindAction("RotateHorizontal"));
  asset->Enable();
  Pad();
  Button(GamepadButton::South, true);
  Axis(GamepadAxis::LeftStickX, 1.0f);
  rec.Take();
  input().Feed(InputEvent::PadDisconnect(0));
  Step();
  // Unplugging counts as letting everything go: the button action is canceled, and the
  // pass-through axis reports its change to 0.
  EXPECT_EQ(rec.Take(), (Log{"Shoot canceled 0", "RotateHorizontal performed 0"}));
}

TEST_F(ActionTest, HandlersMayChangeHandlersAndActionsWhileBeingCalled) {
  auto asset = Load(sample_assets::kPhotoMode);
  InputAction* back = asset->FindAction("Back");
  int first = 0, late = 0, owned = 0;
  // Only its address is used, as a tag under which handlers can be removed; the value is never
  // read.
  int owner;
  back->performed.Add([&](const CallbackContext&) { ++owned; }, &owner);
  back->performed.Add([&](const CallbackContext&) {
    ++first;
    // Each run of this handler adds one more late handler, so their number grows with the presses.
    back->performed.Add([&](const CallbackContext&) { ++late; });
    // Leaving photo mode from its own button.
    asset->Disable();
  });
  back->performed.Add([&](const CallbackContext&) { ++owned; }, &owner);
  asset->Enable();
  Pad();
  Button(GamepadButton::East, true);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(late, 0) << "a handler added during a report runs from the next one";
  EXPECT_EQ(owned, 2) << "the handlers already listed still hear this report";
  EXPECT_FALSE(asset->enabled());

  back->performed.RemoveOwner(&owner);
  // The handler in the middle and the one late handler it has added so far.
  EXPECT_EQ(back->performed.count(), 2);
  Button(GamepadButton::East, false);
  asset->Enable();
  Button(GamepadButton::East, true);
  EXPECT_EQ(first, 2);
  // Two late handlers are listed by now, but the second was added during this very report and
  // waits for the next.
  EXPECT_EQ(late, 1);
  EXPECT_EQ(owned, 2);
}

TEST_F(ActionTest, EnablingFromAHandlerStartsFromTheCurrentState) {
  // Photo mode hands the gamepad back to driving from its Back button, still held.
  auto photo = Load(sample_assets::kPhotoMode);
  // buttonEast is bound to Back in the photo asset and to both Back and Brake in the driving one,
  // so a single button shows the handover.
  auto driving = Load(sample_assets::kDriving);
  rec.Watch(driving->FindAction("Back"));
  rec.Watch(driving->FindAction("Brake"));
  photo->FindAction("Back")->performed.Add([&](const CallbackContext&) {
    photo->Disable();
    driving->Enable();
  });
  photo->Enable();
  Pad();
  Button(GamepadButton::East, true);
  Step(3);
  EXPECT_EQ(rec.Take(), Log{}) << "the press that switched maps is not seen twice";
  Button(GamepadButton::East, false);
  // Brake passes the change to 0 through, while Back never started in this asset and so has
  // nothing to cancel.
  EXPECT_EQ(rec.Take(), (Log{"Brake performed 0"}));
}

// A plain test without the fixture, so that the world can live in an inner scope and be gone
// before the asset. Disabling and destroying the asset afterwards must work with no world left;
// there is no value to compare, and getting to the end is the result.
TEST(ActionLifetime, AnAssetMayOutliveItsWorld) {
  std::unique_ptr<InputActionAsset> asset;
  {
    testing_support::HeadlessWorld headless;
    asset = InputActionAsset::FromJson(sample_assets::kDriving);
    ASSERT_TRUE(asset);
    asset->Enable();
    headless.Step();
  }
  asset->Disable();
  asset.reset();
  SUCCEED();
}
