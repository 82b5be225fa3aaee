/*
 * Drives the leveling rules through the ways progress reaches them: single reports, the stored
 * text and the cloud's text, then reads the results back from the manager's public fields. The
 * shared state is a level number and three challenge slots, each with a type, a target, a value,
 * its flags and its filters. Most tests either fill the slots by hand or set currentLevel and call
 * LoadLevel with the same number, and only then report or parse. The last ones check the texts and
 * the panel that present this state to the player.
 */
#include <gtest/gtest.h>

#include "catalogue/CarsManager.h"
#include "catalogue/TrackManager.h"
#include "catalogue/catalogue_fixture.h"
#include "engine/core/log.h"
#include "engine/storage/kv_store.h"
#include "run/ChallengeDescription.h"
#include "run/LevelTable.h"
#include "run/LevelingManager.h"

namespace {
using catalogue_testing::CatalogueTest;

// A Drive report depends on the current car and track, so both of those managers exist before the
// leveling one is spawned.
class LevelingTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    cars = Spawn<CarsManager>("Main/CarsManager");
    tracks = Spawn<TrackManager>("Main/TrackManager");
    leveling = Spawn<LevelingManager>("Main/LevelingManager");
  }
  // Sets types and targets only. Values, done flags, filters and the level number keep what they
  // had, so a test counts on the fresh manager from SetUp.
  void Load(ChallengeType a, int aMax, ChallengeType b, int bMax, ChallengeType c, int cMax) {
    leveling->challenge1 = a;
    leveling->challenge1Max = aMax;
    leveling->challenge2 = b;
    leveling->challenge2Max = bMax;
    leveling->challenge3 = c;
    leveling->challenge3Max = cMax;
  }
  CarsManager* cars = nullptr;
  TrackManager* tracks = nullptr;
  LevelingManager* leveling = nullptr;
};

TEST_F(LevelingTest, ReportsCountTowardsTheMatchingOpenChallengeAndCapAtItsTarget) {
  Load(ChallengeType::Refuel, 1, ChallengeType::Overtake, 1, ChallengeType::Caps, 10);
  // With true as the last argument the amounts add up: 3 and then 1 give 4.
  leveling->ReportProgress(ChallengeType::Caps, 3, true);
  leveling->ReportProgress(ChallengeType::Caps, 1, true);
  EXPECT_FLOAT_EQ(leveling->challenge3Value, 4);
  leveling->challenge3Value = 9;
  // 9 and 3 would make 12; the value stops at the target of 10 and the slot is marked done.
  leveling->ReportProgress(ChallengeType::Caps, 3, true);
  EXPECT_FLOAT_EQ(leveling->challenge3Value, 10);
  EXPECT_TRUE(leveling->challenge3Done);
  leveling->ReportProgress(ChallengeType::Caps, 3, true);
  EXPECT_FLOAT_EQ(leveling->challenge3Value, 10) << "a done challenge counts no more";
  // No slot holds this type, so the report must leave the two open challenges alone.
  leveling->ReportProgress(ChallengeType::Donut, 1, true);
  EXPECT_FALSE(leveling->challenge1Done || leveling->challenge2Done);
}

TEST_F(LevelingTest, BestAndLastValuesAndTheFilters) {
  Load(ChallengeType::Town, 2, ChallengeType::Drift, 10, ChallengeType::Drive, 5);
  // With false the amount is a result, not an addition, and the type decides what stays. Both
  // drifts are below the target of 10, so the slot is still open for the second one.
  leveling->ReportProgress(ChallengeType::Drift, 8, false);
  leveling->ReportProgress(ChallengeType::Drift, 4, false);
  EXPECT_FLOAT_EQ(leveling->challenge2Value, 4) << "the last drift counts";
  leveling->ReportProgress(ChallengeType::Town, 1, false);
  leveling->ReportProgress(ChallengeType::Town, 0, false);
  EXPECT_FLOAT_EQ(leveling->challenge1Value, 1) << "a town keeps the best";
  leveling->ReportProgress(ChallengeType::Town, 3, false);
  EXPECT_TRUE(leveling->challenge1Done);
  EXPECT_FLOAT_EQ(leveling->challenge1Value, 2);

  // The level filter is one above the track index: 2 is met by currentTrackIndex 1 below. The
  // value stays 0 until the track and the car both match.
  leveling->challenge3Level = 2;  // the snow track
  leveling->challenge3Car = 12;
  leveling->ReportProgress(ChallengeType::Drive, 1, true);
  EXPECT_FLOAT_EQ(leveling->challenge3Value, 0);
  tracks->currentTrackIndex = 1;
  leveling->ReportProgress(ChallengeType::Drive, 1, true);
  EXPECT_FLOAT_EQ(leveling->challenge3Value, 0) << "the wrong car";
  cars->currentCarIndex = 12;
  leveling->ReportProgress(ChallengeType::Drive, 1, true);
  EXPECT_FLOAT_EQ(leveling->challenge3Value, 1);

  // Level 0 asks for no particular track: the report with car 146 counts while the track index is
  // still 1.
  leveling->challenge3Level = 0;
  leveling->challenge3Car = -1;  // any police car
  // Car 12 is still the current one and is no police car, so the value stays at 1.
  leveling->ReportProgress(ChallengeType::Drive, 1, true);
  EXPECT_FLOAT_EQ(leveling->challenge3Value, 1);
  cars->currentCarIndex = 146;
  leveling->ReportProgress(ChallengeType::Drive, 1, true);
  EXPECT_FLOAT_EQ(leveling->challenge3Value, 2);

  // The rows run from 0 to 19, so 20 means all are finished. The slot is still open at 2 of 5 and
  // car 146 still fits, so the level number alone stops this report.
  leveling->currentLevel = 20;
  leveling->ReportProgress(ChallengeType::Drive, 1, true);
  EXPECT_FLOAT_EQ(leveling->challenge3Value, 2) << "nothing counts after the last level";
}

TEST_F(LevelingTest, LearnerWhileTheThirdChallengeIsLearningToDrive) {
  EXPECT_FALSE(leveling->IsLearner());
  Load(ChallengeType::Postcards, 15, ChallengeType::ThrowDonut, 10, ChallengeType::LearnDrive, 1);
  // Only the third slot's type and its done flag matter here; one report of 1 meets the target of
  // 1 and ends the learner state.
  EXPECT_TRUE(leveling->IsLearner());
  leveling->ReportProgress(ChallengeType::LearnDrive, 1, true);
  EXPECT_FALSE(leveling->IsLearner());
}


TEST_F(LevelingTest, ANewGameStartsAtTheFirstRowAndTheTableIsWhole) {
  EXPECT_EQ(leveling->currentLevel, 0);
  EXPECT_EQ(leveling->ChallengeDescription(0), "Get some gas");
  EXPECT_EQ(leveling->ChallengeDescription(1), "Overtake a car");
  EXPECT_EQ(leveling->ChallengeDescription(2), "Collect 10 caps");
  // The text is the level, three values with two decimals, then three done flags.
  EXPECT_EQ(leveling->GetProgress(), "0;0.00;0.00;0.00;0;0;0");
  // An assertion that ends the test, because the lines below index rows 14 and 19 directly.
  ASSERT_EQ(leveling->levels.size(), 20u);
  // No level holds two challenges of one type, and the last one is the special town.
  for (const auto& row : leveling->levels) {
    // A report names only a type, so two equal types in one row would leave it unclear which slot
    // it is for.
    EXPECT_NE(row[0].challenge, row[1].challenge);
    EXPECT_NE(row[1].challenge, row[2].challenge);
    EXPECT_NE(row[0].challenge, row[2].challenge);
  }
  EXPECT_EQ(leveling->levels[19][1].challenge, ChallengeType::Town);
  EXPECT_EQ(leveling->levels[19][1].level, 1);
  EXPECT_EQ(leveling->levels[14][0].car, -1) << "a police car, any of them";
  EXPECT_EQ(leveling->challengeDescriptions[19][1], "Road to Nowhere");
}

TEST_F(LevelingTest, TheStoredProgressRoundTripsAndADamagedOneStartsAgain) {
  leveling->currentLevel = 4;
  leveling->LoadLevel(4);
  leveling->challenge1Done = leveling->challenge1Shown = true;
  leveling->challenge1Value = 1;
  leveling->challenge2Value = 7.5f;
  leveling->challenge3Shown = false;
  leveling->SaveProgress();
  // The shown flags have no field of their own in the text; loading derives them from the done
  // flags.
  EXPECT_EQ(engine::Prefs::GetString(LevelingManager::kProgressKey), "4;1.00;7.50;0.00;1;0;0");

  // A second manager that shares nothing with the first but the stored key, so whatever it holds
  // came from the text and the level table.
  LevelingManager copy;
  copy.LoadProgress();
  EXPECT_EQ(copy.currentLevel, 4);
  EXPECT_EQ(copy.challenge1, ChallengeType::BreakLaw);
  EXPECT_TRUE(copy.challenge1Done && copy.challenge1Shown) << "a stored completion is not presented again";
  EXPECT_FLOAT_EQ(copy.challenge2Value, 7.5f);

  struct Case {
    const char* text;
    int level;
  };
  // The first five are refused and start at level 0: wrong field counts, a level above 20, a level
  // that is no number, and a value that is nan. The last is well formed, so level 2 stays and only
  // its 99 is cut to the target.
  for (const Case& c : {Case{"garbage", 0}, Case{"3;1;2", 0}, Case{"21;0;0;0;0;0;0", 0}, Case{"x;0;0;0;0;0;0", 0},
                        Case{"2;nan;0;0;0;0;0", 0}, Case{"2;99;0;0;0;0;0", 2}}) {
    engine::Prefs::SetString(LevelingManager::kProgressKey, c.text);
    // The warning count keeps growing over the cases, so each one compares with the count taken
    // just before its own load.
    const int warnings = engine::Log::WarningCount();
    LevelingManager loaded;
    loaded.LoadProgress();
    EXPECT_EQ(loaded.currentLevel, c.level) << c.text;
    if (c.level == 0) {
      EXPECT_GT(engine::Log::WarningCount(), warnings) << c.text;
    }
    EXPECT_LE(loaded.challenge1Value, static_cast<float>(loaded.challenge1Max)) << "values stay within the target";
  }
}

TEST_F(LevelingTest, TheCloudsLevelPieceMergesByLevelThenByValue) {
  // The same level keeps the larger value of each challenge, with its flag.
  leveling->currentLevel = 5;
  leveling->LoadLevel(5);
  leveling->challenge1Value = 3;
  leveling->challenge2Value = 1;
  // Slot by slot the larger value wins: 3 against 2 stays 3, 1 against 1 stays, 0 against 4
  // becomes 4. A flag comes along only with a strictly larger value, so the cloud's second flag is
  // ignored.
  leveling->ParseProgress("5;2.00;1.00;4.00;0;1;0");
  EXPECT_FLOAT_EQ(leveling->challenge1Value, 3);
  EXPECT_FLOAT_EQ(leveling->challenge2Value, 1);
  EXPECT_FALSE(leveling->challenge2Done) << "its cloud value was not larger";
  EXPECT_FLOAT_EQ(leveling->challenge3Value, 4);
  EXPECT_EQ(engine::Prefs::GetString(LevelingManager::kProgressKey), "5;3.00;1.00;4.00;0;0;0") << "stored at once";

  // A lower cloud level changes nothing; garbage changes nothing.
  leveling->ParseProgress("3;9.00;9.00;9.00;1;1;1");
  // The level equals the current one, but three fields instead of seven make the text unusable.
  leveling->ParseProgress("5;1;2");
  EXPECT_EQ(leveling->currentLevel, 5);
  EXPECT_FLOAT_EQ(leveling->challenge1Value, 3);

  // A higher one is taken whole, its completions marked as shown; values beyond a target are
  // held to it.
  leveling->ParseProgress("8;1.00;500.00;0.00;1;0;0");
  // 8 is above 5, so the local values are dropped and row 8 is loaded: its second challenge has a
  // target of 200, to which 500 is cut.
  EXPECT_EQ(leveling->currentLevel, 8);
  EXPECT_EQ(leveling->challenge2, ChallengeType::Caps);
  EXPECT_FLOAT_EQ(leveling->challenge2Value, 200);
  EXPECT_TRUE(leveling->challenge1Shown);

  // A level beyond the last is the last.
  leveling->ParseProgress("99;0;0;0;0;0;0");
  // Here 99 is lowered to 20, whereas LoadProgress answers a stored 21 by starting at 0.
  EXPECT_EQ(leveling->currentLevel, 20);
  // The reset text has plain zeros, without the two decimals that GetProgress writes, and row 0 is
  // loaded again.
  EXPECT_EQ(leveling->ResetProgress(), "0;0;0;0;0;0;0");
  EXPECT_EQ(leveling->currentLevel, 0);
  EXPECT_EQ(leveling->challenge1, ChallengeType::Refuel);
}

TEST_F(LevelingTest, ChallengeLinesShowProgressOnlyWhereItCounts) {
  struct Case {
    int level;
    int slot;
    float value;
    const char* line;
  };
  // Decimals are cut, not rounded: 7.68 reads 7.6. Goals such as a first refuel or a town get no
  // counter, even at value 1.
  const Case cases[] = {
      {0, 2, 7, "Collect 10 caps <b>(7/10)</b>"},
      {11, 0, 7.68f, "Drift for 10s in one run <b>(7.6/10)</b>"},
      {5, 1, 0.7f, "Drive 2km <b>(0.7/2)</b>"},
      {0, 0, 0, "Get some gas"},
      {10, 0, 1, "Reach the 2nd town"},
  };
  for (const Case& c : cases) {
    leveling->currentLevel = c.level;
    leveling->LoadLevel(c.level);
    (c.slot == 0 ? leveling->challenge1Value : c.slot == 1 ? leveling->challenge2Value : leveling->challenge3Value) =
        c.value;
    EXPECT_EQ(leveling->ChallengeLine(c.slot), c.line);
  }
  // After 12 the next free car comes at 15; from 20 the answer stays 20 and never points past the
  // end.
  EXPECT_EQ(level_table::NextFreeCarLevel(12), 15);
  EXPECT_EQ(level_table::FreeCarIcon(12), 4);
  EXPECT_EQ(level_table::NextFreeCarLevel(20), 20);
}

TEST_F(LevelingTest, TheDescriptionPanelReadsNothingPastTheLastLevel) {
  engine::GameObject* o = engine::GameObject::Create("Description");
  auto* descr = o->AddComponent<ChallengeDescription>();
  engine::GameObject* panel = engine::GameObject::Create("Panel");
  // Starts hidden, so the first check shows that level 20 did not open it, and the second that
  // level 7 did.
  panel->SetActive(false);
  descr->challengePanel = panel;
  leveling->currentLevel = 20;
  descr->ShowDescription(1);
  EXPECT_FALSE(panel->activeSelf());
  leveling->currentLevel = 7;
  leveling->LoadLevel(7);
  descr->ShowDescription(1);
  EXPECT_TRUE(panel->activeSelf());
}

}  // namespace
