// The screens' gamepad hints: the mode carried from scene to scene, the hints that still exist,
// and the live links through which the controller manager finds and switches them.
#include <gtest/gtest.h>

#include "car/CarLinks.h"
#include "engine/core/game_object.h"
#include "menu/SwitchOnOff.h"
#include "support/headless.h"

namespace {

class SwitchOnOffTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override { SwitchOnOff::isControllerOn = false; }
  void TearDown() override { SwitchOnOff::isControllerOn = false; }

  // A toggler with two hints, woken and started.
  SwitchOnOff* MakeToggler() {
    engine::GameObject* o = world().CreateObject("Hints");
    o->SetActive(false);
    auto* toggler = o->AddComponent<SwitchOnOff>();
    for (const char* name : {"HintA", "HintB"}) {
      engine::GameObject* hint = world().CreateObject(name);
      toggler->objectsOn.push_back(hint);
    }
    o->SetActive(true);
    Step();
    return toggler;
  }
};

TEST_F(SwitchOnOffTest, ANewScenesTogglerAppliesTheModeLeftByTheLastOne) {
  SwitchOnOff* toggler = MakeToggler();
  EXPECT_FALSE(toggler->objectsOn[0].Get()->activeSelf()) << "touch mode at start hides the hints";
  EXPECT_EQ(SwitchOnOff::Instance, toggler);

  // Gamepad mode chosen while no toggler exists (between scenes) is kept for the next one.
  world().DestroyImmediate(toggler->gameObject());
  EXPECT_EQ(SwitchOnOff::Instance, nullptr);
  EXPECT_FALSE(CarLinks::Get().GamepadHintsExist());
  CarLinks::Get().ToggleGamepadHints(true);
  EXPECT_TRUE(SwitchOnOff::isControllerOn);
  SwitchOnOff* next = MakeToggler();
  EXPECT_TRUE(CarLinks::Get().GamepadHintsExist());
  EXPECT_TRUE(next->objectsOn[0].Get()->activeSelf());
  EXPECT_TRUE(next->objectsOn[1].Get()->activeSelf());
}

TEST_F(SwitchOnOffTest, SwitchingSkipsHintsThatAreGone) {
  SwitchOnOff* toggler = MakeToggler();
  world().DestroyImmediate(toggler->objectsOn[0].Get());
  CarLinks::Get().ToggleGamepadHints(true);
  EXPECT_TRUE(SwitchOnOff::isControllerOn);
  EXPECT_TRUE(toggler->objectsOn[1].Get()->activeSelf());
  toggler->ObjectsToggle(false);
  EXPECT_FALSE(toggler->objectsOn[1].Get()->activeSelf());
  EXPECT_FALSE(SwitchOnOff::isControllerOn);
}

}  // namespace
