#include <gtest/gtest.h>

#include "catalogue/CarsManager.h"
#include "catalogue/TrackManager.h"
#include "catalogue/catalogue_fixture.h"
#include "run/LevelingManager.h"

namespace {
using catalogue_testing::CatalogueTest;

class LevelingTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    cars = Spawn<CarsManager>("Main/CarsManager");
    tracks = Spawn<TrackManager>("Main/TrackManager");
    leveling = Spawn<LevelingManager>("Main/LevelingManager");
  }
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
  leveling->ReportProgress(ChallengeType::Caps, 3, true);
  leveling->ReportProgress(ChallengeType::Caps, 1, true);
  EXPECT_FLOAT_EQ(leveling->challenge3Value, 4);
  leveling->challenge3Value = 9;
  leveling->ReportProgress(ChallengeType::Caps, 3, true);
  EXPECT_FLOAT_EQ(leveling->challenge3Value, 10);
  EXPECT_TRUE(leveling->challenge3Done);
  leveling->ReportProgress(ChallengeType::Caps, 3, true);
  EXPECT_FLOAT_EQ(leveling->challenge3Value, 10) << "a done challenge counts no more";
  leveling->ReportProgress(ChallengeType::Donut, 1, true);
  EXPECT_FALSE(leveling->challenge1Done || leveling->challenge2Done);
}

TEST_F(LevelingTest, BestAndLastValuesAndTheFilters) {
  Load(ChallengeType::Town, 2, ChallengeType::Drift, 10, ChallengeType::Drive, 5);
  leveling->ReportProgress(ChallengeType::Drift, 8, false);
  leveling->ReportProgress(ChallengeType::Drift, 4, false);
  EXPECT_FLOAT_EQ(leveling->challenge2Value, 4) << "the last drift counts";
  leveling->ReportProgress(ChallengeType::Town, 1, false);
  leveling->ReportProgress(ChallengeType::Town, 0, false);
  EXPECT_FLOAT_EQ(leveling->challenge1Value, 1) << "a town keeps the best";
  leveling->ReportProgress(ChallengeType::Town, 3, false);
  EXPECT_TRUE(leveling->challenge1Done);
  EXPECT_FLOAT_EQ(leveling->challenge1Value, 2);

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

  leveling->challenge3Level = 0;
  leveling->challenge3Car = -1;  // any police car
  leveling->ReportProgress(ChallengeType::Drive, 1, true);
  EXPECT_FLOAT_EQ(leveling->challenge3Value, 1);
  cars->currentCarIndex = 146;
  leveling->ReportProgress(ChallengeType::Drive, 1, true);
  EXPECT_FLOAT_EQ(leveling->challenge3Value, 2);

  leveling->currentLevel = 20;
  leveling->ReportProgress(ChallengeType::Drive, 1, true);
  EXPECT_FLOAT_EQ(leveling->challenge3Value, 2) << "nothing counts after the last level";
}

TEST_F(LevelingTest, LearnerWhileTheThirdChallengeIsLearningToDrive) {
  EXPECT_FALSE(leveling->IsLearner());
  Load(ChallengeType::Postcards, 15, ChallengeType::ThrowDonut, 10, ChallengeType::LearnDrive, 1);
  EXPECT_TRUE(leveling->IsLearner());
  leveling->ReportProgress(ChallengeType::LearnDrive, 1, true);
  EXPECT_FALSE(leveling->IsLearner());
}

}  // namespace
