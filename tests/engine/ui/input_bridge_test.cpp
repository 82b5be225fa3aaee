#include "engine/ui/input_bridge.h"

#include <memory>
#include <string>

#include "engine/input/input_system.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_system.h"
#include "support/headless.h"

using namespace engine;
using namespace engine::ui;

namespace {

// The whole path a player's mouse takes: input events, the input system, the bridge, the event
// system, the button.
class InputBridgeTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    Screen::ReportSize(1280, 720);
    input = &InputSystem::Get();  // first, so the interface reads this frame's devices
    ui = world().AddSystem(std::make_unique<UiSystem>());
    ui->SetInput(&bridge);
    canvas = CreateCanvas("Canvas");
  }
  void TearDown() override { Screen::Reset(); }
  InputSystem* input = nullptr;
  UiSystem* ui = nullptr;
  InputSystemUiSource bridge;
  GameObject* canvas = nullptr;
};

TEST_F(InputBridgeTest, MouseClickPressesTheButtonUnderIt) {
  Button* b = CreateButton("PlayButton", &canvas->transform(), "Play");
  int clicks = 0;
  b->onClick.AddListener([&] { ++clicks; });
  input->Feed(InputEvent::MouseDown({640, 360}));
  Step();
  input->Feed(InputEvent::MouseUp({640, 360}));
  Step();
  EXPECT_EQ(clicks, 1);
  // A finger works the same way; a miss does nothing.
  input->Feed(InputEvent::TouchBegin(3, {640, 370}));
  input->Feed(InputEvent::TouchEnd(3, {640, 370}));
  Step(2);
  EXPECT_EQ(clicks, 2);
  input->Feed(InputEvent::MouseDown({100, 100}));
  Step();
  input->Feed(InputEvent::MouseUp({100, 100}));
  Step();
  EXPECT_EQ(clicks, 2);
}

TEST_F(InputBridgeTest, SteeringEmulationTouchesDoNotPressButtons) {
  // The left arrow rests a touch in the middle of the left half: put a button there.
  Button* b = CreateButton("Left", &canvas->transform(), "L");
  RectOf(b->gameObject())->SetAnchoredPosition({-320, 0});
  int clicks = 0;
  b->onClick.AddListener([&] { ++clicks; });
  input->Feed(InputEvent::KeyDown(Key::LeftArrow));
  Step();
  ASSERT_EQ(input->touchCount(), 1);
  input->Feed(InputEvent::KeyUp(Key::LeftArrow));
  Step(2);
  EXPECT_EQ(clicks, 0);
}

TEST_F(InputBridgeTest, KeysTypeIntoTheFocusedField) {
  InputField* f = CreateInputField("NameInput", &canvas->transform(), "Nickname");
  f->ActivateInputField();
  auto press = [&](Key k) {
    input->Feed(InputEvent::KeyDown(k));
    Step();
    input->Feed(InputEvent::KeyUp(k));
    Step();
  };
  input->Feed(InputEvent::KeyDown(Key::LeftShift));
  press(Key::K);
  input->Feed(InputEvent::KeyUp(Key::LeftShift));
  press(Key::A);
  press(Key::Digit7);
  press(Key::Minus);
  press(Key::X);
  press(Key::Backspace);
  EXPECT_EQ(f->text(), "Ka7-");
  press(Key::Enter);
  EXPECT_FALSE(f->isFocused());
}

}  // namespace
