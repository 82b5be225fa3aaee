// The interface demonstration screen as a fixture: it builds headless, every kind of element is
// on it, and it answers taps and presses by name like a game screen.
#include <gtest/gtest.h>

#include <memory>

#include "content/demo/ui_demo.h"
#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/press_button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_system.h"
#include "support/headless.h"

using namespace engine;
using namespace engine::ui;

namespace {

class UiDemoTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    Screen::ReportSize(1280, 720);
    ui = world().AddSystem(std::make_unique<UiSystem>());
    ui->SetInput(&input);
    content::BuildUiDemo();
    Step();
  }
  void TearDown() override { Screen::Reset(); }
  template <class T>
  T* On(const char* name) {
    GameObject* o = GameObject::Find(name);
    EXPECT_NE(o, nullptr) << name;
    return o ? o->GetComponent<T>() : nullptr;
  }
  // A tap at a point given from the top left of the 1280 x 720 screen.
  void TapTopLeft(float x, float y) {
    input.Press(0, {x, 720 - y});
    Step();
    input.Release(0);
    Step();
  }
  UiSystem* ui = nullptr;
  ManualUiInput input;
};

TEST_F(UiDemoTest, EveryKindOfElementIsOnTheScreen) {
  EXPECT_NE(On<Canvas>("DemoCanvas"), nullptr);
  EXPECT_NE(On<CanvasScaler>("DemoCanvas"), nullptr);
  EXPECT_NE(On<Button>("PlayButton"), nullptr);
  EXPECT_FALSE(On<Button>("ControllerYes")->IsInteractable());
  EXPECT_TRUE(On<Toggle>("ZenToggle")->isOn());
  EXPECT_FALSE(On<Toggle>("SoundToggle")->isOn());
  EXPECT_NEAR(On<Slider>("VolumeSlider")->value(), 0.6f, 1e-6f);
  EXPECT_EQ(On<InputField>("NameInput")->text(), "Player1");
  EXPECT_NEAR(On<ScrollView>("LeaderboardList")->verticalNormalizedPosition(), 0.8f, 1e-3f);
  EXPECT_EQ(On<CanvasGroup>("FadedPanel")->alpha, 0.5f);
  EXPECT_TRUE(On<Image>("AtlasCell")->sprite().has_value());
  EXPECT_NE(On<RawImage>("Preview")->texture(), nullptr);
  EXPECT_EQ(On<Image>("Clock")->fillMethod(), Image::FillMethod::Radial360);
  EXPECT_NE(On<Graphic>("Star"), nullptr);
  EXPECT_NE(On<WorldText>("Sign"), nullptr);
  EXPECT_FALSE(On<Text>("TitlePlain")->supportRichText());

  ui->BuildDrawList();
  const std::string text = ui->drawList().AllText();
  EXPECT_NE(text.find("Interface| demo: |rich| text"), std::string::npos);  // rich: tags gone, runs split
  EXPECT_NE(text.find("<b>Interface</b> demo:"), std::string::npos);         // rich off: as typed
  EXPECT_EQ(ui->drawList().worldTexts().size(), 3u);                         // "MILE", " ", "12"
}

TEST_F(UiDemoTest, TapsAndPressesByNameWorkTheScreen) {
  Text* count = On<Text>("ClickCount");
  TapTopLeft(125, 144);  // PLAY
  EXPECT_EQ(count->text(), "Clicks: 1");
  EXPECT_EQ(PressButton("PlayButton"), PressResult::Pressed);
  EXPECT_EQ(count->text(), "Clicks: 2");
  EXPECT_EQ(PressButton("ControllerYes", true), PressResult::NotInteractable);
  // The faded group switches its button off for taps and careful presses alike.
  TapTopLeft(540, 448);
  EXPECT_EQ(PressButton("BackBtn", true), PressResult::NotInteractable);

  TapTopLeft(253, 260);  // Sound
  EXPECT_TRUE(On<Toggle>("SoundToggle")->isOn());
  TapTopLeft(260, 405);  // the code field, then type
  input.Type("12ab34");
  Step();
  EXPECT_EQ(On<InputField>("CodeInput")->text(), "1234");
}

}  // namespace
