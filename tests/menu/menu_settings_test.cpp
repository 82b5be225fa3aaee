// The settings on the menu scene: their defaults, the music switch resting while sound is off,
// the revive offer's inverted store, zen mode explained once, everything stored at once and read
// back by the next menu; the upgrade marker's glide.
#include <gtest/gtest.h>

#include "car/ReviveMe.h"
#include "catalogue/AudioGlobal.h"
#include "catalogue/AudioManager.h"
#include "engine/audio/audio_listener.h"
#include "engine/ui/canvas.h"
#include "engine/ui/toggle.h"
#include "menu/SwitchIndicator.h"
#include "menu/menu_fixture.h"
#include "road/roadside/RoadIndicators.h"
#include "run/SubtitleManager.h"

namespace {
using menu_testing::MenuTest;

// Taps the settings as a player would and compares three places that must agree: the button's
// label, the static flag the game reads and the value in the store. Tests load the menu, open the
// dialog and then tap; a later menu load shows whether the stored values are read back. The flags
// are static and outlive a scene, so TearDown switches them back to their defaults for the next
// test. Zen mode and the upgrade marker are driven through their components instead of the dialog.
class MenuSettingsTest : public MenuTest {
 protected:
  void TearDown() override {
    AudioGlobal::soundOn = true;
    AudioManager::musicOn = true;
    RoadIndicators::indicatorsOn = true;
    ReviveMe::disableShow = false;
    SubtitleManager::subtitlesOn = true;
    MenuTest::TearDown();
  }
  void OpenSettings() {
    // A failed assertion here leaves only this helper, not the test that called it; the same holds
    // for Tap.
    ASSERT_EQ(engine::ui::PressButton("SettingsBtn"), engine::ui::PressResult::Pressed);
    Step(2);
    ASSERT_TRUE(Shown("SettingsDialog"));
  }
  static std::string Label(const char* button) {
    engine::GameObject* o = engine::GameObject::Find(button);
    auto* t = o ? o->GetComponentInChildren<engine::ui::Text>() : nullptr;
    return t ? t->text() : "<none>";
  }
  static void Tap(const char* button) { ASSERT_EQ(engine::ui::PressButton(button, true), engine::ui::PressResult::Pressed) << button; }
};

TEST_F(MenuSettingsTest, WithNothingStoredEverythingIsOnButZenMode) {
  LoadMenu(true);
  OpenSettings();
  for (const char* b : {"SoundBtn", "MusicBtn", "SubsBtn", "IndiBtn", "ReviveBtn"}) EXPECT_EQ(Label(b), "on") << b;
  EXPECT_FALSE(ScoresManager::isZenMode);
  // Looked up with Any because the main panel is open here and the switch may be on an inactive
  // one; the zen mode test goes to the track picker before it uses Find.
  EXPECT_FALSE(Any("ZenModeBtn")->GetComponent<engine::ui::Toggle>()->isOn());
  EXPECT_FALSE(ReviveMe::disableShow);
}

TEST_F(MenuSettingsTest, SoundOffRestsTheMusicSwitchAndSoundOnGivesItsStateBack) {
  LoadMenu(true);
  OpenSettings();
  Tap("MusicBtn");
  EXPECT_EQ(Label("MusicBtn"), "off");
  EXPECT_FALSE(AudioManager::musicOn);
  // Reads with the opposite value as default, so a key that was never written fails; the other
  // store checks do the same.
  EXPECT_EQ(store().GetInt("isMusicOn", 1), 0);
  Tap("MusicBtn");
  EXPECT_EQ(Label("MusicBtn"), "on");

  Tap("SoundBtn");
  EXPECT_EQ(Label("SoundBtn"), "off");
  EXPECT_EQ(Label("MusicBtn"), "off") << "music reads off while sound is off";
  // Label and flag differ on purpose while sound is off: the flag holds the player's choice, which
  // lets the label return to "on" later without a tap on music.
  EXPECT_TRUE(AudioManager::musicOn) << "though its own flag is kept";
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0);
  EXPECT_EQ(store().GetInt("isSoundOn", 1), 0);
  auto* group = Any("MusicBtnRow")->GetComponent<engine::ui::CanvasGroup>();
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  EXPECT_EQ(engine::ui::PressButton("MusicBtn", true), engine::ui::PressResult::NotInteractable)
      << "a tap cannot reach music while sound is off";
  Tap("SoundBtn");
  EXPECT_EQ(Label("MusicBtn"), "on");
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1);
}

TEST_F(MenuSettingsTest, EveryFlipIsStoredAtOnceAndTheNextMenuReadsItBack) {
  LoadMenu(true);
  OpenSettings();
  for (const char* b : {"SubsBtn", "IndiBtn", "ReviveBtn", "MusicBtn"}) Tap(b);
  EXPECT_EQ(store().GetInt("subtitlesOn", 1), 0);
  EXPECT_FALSE(SubtitleManager::subtitlesOn) << "the run's comments follow";
  EXPECT_EQ(store().GetInt("indicatorsOn", 1), 0);
  EXPECT_FALSE(RoadIndicators::indicatorsOn) << "the road's arrows follow";
  // The store and disableShow hold "disabled" while the button shows "offered", so switching the
  // button off writes 1.
  EXPECT_EQ(store().GetInt("disableRevive", 0), 1) << "no revive offer is stored as 1";
  EXPECT_TRUE(ReviveMe::disableShow);
  EXPECT_EQ(Label("ReviveBtn"), "off");
  Tap("Steer02");
  EXPECT_EQ(store().GetInt("steeringType", 0), 1);

  // The next menu, with the flags as a new start reads them.
  RoadIndicators::indicatorsOn = true;
  ReviveMe::disableShow = false;
  LoadMenu(false);
  // A menu loaded as the way back from a run opens on the car picker, so the test has to return to
  // the main panel and wait out the 0.85 s move first.
  ASSERT_EQ(engine::ui::PressButton("BackButton"), engine::ui::PressResult::Pressed);  // to the main panel
  StepSeconds(0.9);
  OpenSettings();
  EXPECT_EQ(Label("SubsBtn"), "off");
  EXPECT_EQ(Label("IndiBtn"), "off");
  EXPECT_FALSE(RoadIndicators::indicatorsOn);
  EXPECT_EQ(Label("ReviveBtn"), "off");
  EXPECT_TRUE(ReviveMe::disableShow);
  EXPECT_EQ(Label("MusicBtn"), "off");
  EXPECT_TRUE(engine::GameObject::Find("Steer02")->transform().Find("Tick")->gameObject()->activeSelf())
      << "the stored steering type is ticked";
  Tap("ReviveBtn");
  EXPECT_EQ(store().GetInt("disableRevive", 1), 0);
  EXPECT_EQ(Label("ReviveBtn"), "on");
}

TEST_F(MenuSettingsTest, ZenModeIsExplainedOnItsFirstChangeOnlyEvenAfterARestart) {
  OpenMenu();
  auto* zen = engine::GameObject::Find("ZenModeBtn")->GetComponent<engine::ui::Toggle>();
  // The toggle's listener runs within this call, so the checks need no step.
  zen->SetIsOn(true);
  EXPECT_TRUE(Shown("ZenInfo"));
  EXPECT_TRUE(ScoresManager::isZenMode);
  EXPECT_EQ(store().GetInt("isZenModeOn", 0), 1);
  EXPECT_EQ(store().GetInt("isZenModeSeen", 0), 1);
  Tap("CloseButton");
  zen->SetIsOn(false);
  EXPECT_FALSE(Shown("ZenInfo"));
  EXPECT_EQ(store().GetInt("isZenModeOn", 1), 0);

  OpenMenu();
  // Starts from off, as stored above, so this is a real change that would bring up the explanation
  // if isZenModeSeen were not kept.
  engine::GameObject::Find("ZenModeBtn")->GetComponent<engine::ui::Toggle>()->SetIsOn(true);
  EXPECT_FALSE(Shown("ZenInfo")) << "seen in an earlier menu";
  // Zen mode switched on elsewhere shows on the control when the panel opens.
  OpenMenu();
  // Nothing touched the toggle in this menu; its state comes from zen mode left on by the one
  // before.
  EXPECT_TRUE(engine::GameObject::Find("ZenModeBtn")->GetComponent<engine::ui::Toggle>()->isOn());
}

TEST_F(MenuSettingsTest, TheUpgradeMarkerGlidesIn0125SAndASecondMoveStartsWhereItIs) {
  LoadMenu(true);
  engine::GameObject* o = engine::GameObject::Create("Marker");
  auto* marker = o->AddComponent<SwitchIndicator>();
  marker->positions = {{0, 0, 0}, {0, -80, 0}, {0, -160, 0}};
  marker->SetPosition(1);
  // One frame of 1/60 s is 8/60 of a 0.125 s glide, so the marker has covered 80 x 8/60, about
  // 10.67.
  EXPECT_NEAR(o->transform().localPosition().y, -80 * 8.0f / 60, 0.01f) << "the first step in the frame of the call";
  Step(3);
  const float mid = o->transform().localPosition().y;
  marker->SetPosition(2);
  Step(1);
  EXPECT_LT(o->transform().localPosition().y, mid) << "on from where it was, without a jump";
  EXPECT_GT(o->transform().localPosition().y, -160);
  // With the step in the call and the one above this makes 10 steps of 8/60, more than the whole
  // way, so the marker must stop exactly on its place.
  Step(8);
  EXPECT_FLOAT_EQ(o->transform().localPosition().y, -160);
  // Three places exist, so valid indexes are 0 to 2.
  marker->SetPosition(5);  // no such place: logged, left where it is
  Step(2);
  EXPECT_FLOAT_EQ(o->transform().localPosition().y, -160);
}

}  // namespace
