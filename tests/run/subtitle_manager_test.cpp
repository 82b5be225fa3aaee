// The voice lines on the game's own run screen: one gate for every request (comments off, 3 s of
// real time from the last acceptance), the delay and the hide in game time, the newest line
// winning, the welcome text, and the cars that silence the scene.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/CarsManager.h"
#include "catalogue/ScoresManager.h"
#include "catalogue/catalogue_fixture.h"
#include "content/scenes/run_screen.h"
#include "content/scenes/subtitle_lines.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/storage/kv_store.h"
#include "road/roadside/RoadsideLinks.h"
#include "run/SubtitleManager.h"

namespace {

class SubtitleTest : public catalogue_testing::CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    engine::Screen::ReportSize(1280, 720);
    cars = Spawn<CarsManager>("Main/CarsManager");
  }
  void TearDown() override {
    engine::Time::SetTimeScale(1);
    engine::Screen::Reset();
    SubtitleManager::subtitlesOn = true;
  }
  // The run screen as a scene opening builds it, with its subtitle manager.
  SubtitleManager* Open() {
    content::BuildRunScreen(false, "poland_01");
    Step();
    return SubtitleManager::Instance;
  }
  // The lines of a situation, as the content gives them.
  static bool IsLineOf(int set, const std::string& text) {
    const std::vector<SubtitleSet> sets = content::RunSubtitleLines();
    for (const Subtitle& line : sets[static_cast<size_t>(set)].subtitles)
      if (line.sText == text) return true;
    return false;
  }

  CarsManager* cars = nullptr;
};

TEST_F(SubtitleTest, EverySituationHasLinesToShow) {
  const auto sets = content::RunSubtitleLines();
  ASSERT_EQ(sets.size(), static_cast<size_t>(SubtitleManager::kSituationCount));
  for (size_t i = 0; i < sets.size(); ++i) {
    ASSERT_FALSE(sets[i].subtitles.empty()) << i;
    // The welcome is heard, not read; every other line has a text to read.
    if (i == static_cast<size_t>(SubtitleSituation::Welcome)) continue;
    for (const Subtitle& line : sets[i].subtitles) EXPECT_FALSE(line.sText.empty()) << i;
  }
}

TEST_F(SubtitleTest, ALineShowsAfterItsDelayInGameTimeAndGoesThreeSecondsLater) {
  SubtitleManager* subs = Open();
  ASSERT_NE(subs, nullptr);
  subs->ShowSubtitle(1, 0.5f);
  StepSeconds(0.45);
  EXPECT_EQ(subs->shownText(), "");
  StepSeconds(0.1);
  EXPECT_TRUE(IsLineOf(1, subs->shownText())) << subs->shownText();
  StepSeconds(2.9);
  EXPECT_FALSE(subs->shownText().empty());
  StepSeconds(0.2);
  EXPECT_EQ(subs->shownText(), "");
}

TEST_F(SubtitleTest, OneRequestIsAcceptedPerThreeSecondsOfRealTimeWhateverTheCaller) {
  SubtitleManager* subs = Open();
  subs->ShowSubtitle(2, 0.5f);  // a refuel
  StepSeconds(2);
  subs->ShowSubtitle(1, 0.5f);  // a crash 2 s later: dropped
  RoadsideLinks::Get().ShowWelcome("Lodz");  // and a town sign: dropped too
  StepSeconds(1);
  EXPECT_TRUE(IsLineOf(2, subs->shownText())) << subs->shownText();

  // The gate runs in real time: a paused game does not hold it, but it holds the line asked for.
  engine::Time::SetTimeScale(0);
  Step(60);
  subs->ShowSubtitle(1, 0.2f);  // 4 s of real time after the first acceptance
  Step(60);
  EXPECT_TRUE(IsLineOf(2, subs->shownText()));
  engine::Time::SetTimeScale(1);
  StepSeconds(0.25);
  EXPECT_TRUE(IsLineOf(1, subs->shownText())) << subs->shownText();
  StepSeconds(0.4);  // past the refuel line's own hide, which the crash line cancelled
  EXPECT_TRUE(IsLineOf(1, subs->shownText())) << subs->shownText();
}

TEST_F(SubtitleTest, TheNewestLineCancelsTheOlderHide) {
  SubtitleManager* subs = Open();
  subs->ShowSubtitle(0, 0.5f);
  StepSeconds(3.5);  // the first line shown at 0.5 s, its hide due at 3.5 s
  subs->ShowSubtitle(8, 0.5f);
  StepSeconds(0.1);
  EXPECT_EQ(subs->shownText(), "") << "the first line went 3 s after it was shown";
  StepSeconds(0.45);
  ASSERT_TRUE(IsLineOf(8, subs->shownText()));

  // A line shown while an older one is up stays its own 3 s.
  StepSeconds(2.5);
  subs->ShowSubtitle(3, 0.2f);
  StepSeconds(0.25);
  ASSERT_TRUE(IsLineOf(3, subs->shownText()));
  StepSeconds(0.5);  // past the older line's hide
  EXPECT_TRUE(IsLineOf(3, subs->shownText()));
  StepSeconds(2.6);
  EXPECT_EQ(subs->shownText(), "");
}

TEST_F(SubtitleTest, AWelcomeShowsTheTownsNameOnItsOwnLinesAfterOneSecond) {
  SubtitleManager* subs = Open();
  RoadsideLinks::Get().ShowWelcome("Nowa\nWies");
  StepSeconds(0.95);
  EXPECT_EQ(subs->shownText(), "");
  StepSeconds(0.1);
  EXPECT_EQ(subs->shownText(), "Welcome to \nNowa\nWies");
  StepSeconds(3.05);
  EXPECT_EQ(subs->shownText(), "");
}

TEST_F(SubtitleTest, TheSettingAndTheSilentCarsSwitchTheCommentsOffForTheScene) {
  const struct {
    int setting, car;
    bool on;
  } cases[] = {{1, 0, true}, {0, 0, false}, {1, 56, false}, {1, 88, false}, {0, 88, false}, {1, 57, true}};
  for (const auto& c : cases) {
    engine::Prefs::SetInt(SubtitleManager::kSettingKey, c.setting);
    cars->currentCarIndex = c.car;
    SubtitleManager* subs = Open();
    EXPECT_EQ(SubtitleManager::subtitlesOn, c.on) << c.setting << " " << c.car;
    subs->ShowSubtitle(1, 0);
    StepSeconds(0.1);
    EXPECT_EQ(subs->shownText().empty(), !c.on) << c.setting << " " << c.car;
    world().DestroyImmediate(subs->gameObject()->transform().parent()->gameObject());
  }
}

TEST_F(SubtitleTest, AnUnknownSituationIsRefusedWithoutClosingTheGate) {
  SubtitleManager* subs = Open();
  subs->ShowSubtitle(14, 0);
  subs->ShowSubtitle(-1, 0);
  subs->ShowSubtitle(5, 0);
  StepSeconds(0.1);
  EXPECT_TRUE(IsLineOf(5, subs->shownText()));
}

}  // namespace
