// The developer's controls scene, from the boot: the joystick list, the button log, the thrown
// crate, the placed touch input, and a reload that keeps one joystick list and one gamepad switch.
#include <gtest/gtest.h>

#include "boot/MainLoader.h"
#include "car/ControllerChecker.h"
#include "car/SwitchGamepad.h"
#include "content/demo/controls_demo.h"
#include "content/game/game_harness.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"

namespace {
using engine::InputEvent;
using engine::InputSystem;

// Runs one frame with the input down and one after its release, so two frames have passed on
// return and the input is not left held for the next step.
void Tap(game_testing::GameHarness& game, const InputEvent& down, const InputEvent& up) {
  InputSystem::Get().Feed(down);
  game.Frame();
  InputSystem::Get().Feed(up);
  game.Frame();
}

TEST(ControlsDemo, ListsJoysticksLogsButtonsThrowsTheCrateAndReloadsWithOneOfEachAid) {
  game_testing::GameHarness game("controls_demo");
  ASSERT_TRUE(game.BootInto(content::kControlsDemoScene));
  // The scene choice is static in MainLoader and would outlive this test, so it is cleared once
  // the boot has used it.
  MainLoader::SetSceneAfterBoot({});
  game.Frame();
  auto* names = engine::GameObject::Find("ControllerChecker")->GetComponent<engine::ui::Text>();
  EXPECT_EQ(names->text(), "none");
  engine::GameObject* touch = engine::GameObject::Find("SwitchTouchInput");
  ASSERT_NE(touch, nullptr);
  // Fatal on a wrong count, because the next line dereferences child 0.
  ASSERT_EQ(touch->transform().childCount(), 1) << "the touch input placed from its template";
  EXPECT_EQ(touch->transform().GetChild(0)->gameObject()->name(), "TouchInput(Clone)");

  InputSystem::Get().Feed(InputEvent::PadConnect(0, "Test Pad"));
  game.Frame();
  game.Frame();
  EXPECT_EQ(names->text(), "Test Pad");
  // Pad 0 is logged as joystick 1 and North as button 3. The press's line must still be the newest
  // one after the release frame.
  Tap(game, InputEvent::PadButton(0, engine::GamepadButton::North, true),
      InputEvent::PadButton(0, engine::GamepadButton::North, false));
  EXPECT_NE(engine::Log::LastLine().find("joystick 1 button 3"), std::string::npos) << engine::Log::LastLine();

  engine::GameObject* crate = engine::GameObject::Find("Crate");
  ASSERT_NE(crate, nullptr);
  Tap(game, InputEvent::KeyDown(engine::Key::Space), InputEvent::KeyUp(engine::Key::Space));
  // The condition never holds, so this is a plain wait of half a second for the crate to travel.
  game.StepUntil([] { return false; }, 0.5);
  EXPECT_FALSE(crate->GetComponent<engine::Rigidbody>()->isKinematic());
  EXPECT_GT(crate->transform().position().z, 0.2f) << "thrown down the z axis";

  // Kept from before the reload, so that the checks below compare identity: a replacement object
  // would fail them.
  ControllerChecker* checker = ControllerChecker::Instance;
  SwitchGamepad* padSwitch = SwitchGamepad::Instance;
  ASSERT_NE(checker, nullptr);
  ASSERT_NE(padSwitch, nullptr);
  Tap(game, InputEvent::KeyDown(engine::Key::R), InputEvent::KeyUp(engine::Key::R));
  game.Frame();
  game.Frame();
  // Looked up afresh, since the earlier pointer belongs to the scene before the reload.
  engine::GameObject* reloaded = engine::GameObject::Find("Crate");
  ASSERT_NE(reloaded, nullptr);
  EXPECT_NEAR(reloaded->transform().position().z, 0, 0.01f) << "the scene was built again";
  EXPECT_EQ(ControllerChecker::Instance, checker) << "the joystick list outlives the reload";
  EXPECT_EQ(SwitchGamepad::Instance, padSwitch);
  // Instance shows a single object, so a second copy brought by the rebuilt scene would only turn
  // up in this count.
  EXPECT_EQ(game.world().FindObjectsOfType<ControllerChecker>().size(), 1u);
  EXPECT_EQ(game.world().FindObjectsOfType<SwitchGamepad>().size(), 1u);
}

}  // namespace
