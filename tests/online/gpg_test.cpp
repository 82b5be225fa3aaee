/*
 * Checks the games-service manager against a recording service that answers sign-ins as told and
 * logs the calls it gets. A test sets the answer, the service's values and the stored preferences
 * first, then boots the manager and reads back its counters, the stored achievement list and the
 * recorded calls. An Unavailable answer keeps a test local; a successful sign-in brings the merge
 * with the service's values. The achievement table and the town counts are static and shared, so a
 * test that depends on a locked achievement or a zero count has to start from a clean table.
 */
#include <gtest/gtest.h>

#include <limits>

#include "catalogue/CarsManager.h"
#include "catalogue/ScoresManager.h"
#include "catalogue/TrackManager.h"
#include "catalogue/catalogue_fixture.h"
#include "content/scenes/run_screen.h"
#include "engine/render/screen.h"
#include "engine/ui/text.h"
#include "online/GPG.h"
#include "online/GPGSIds.h"
#include "online/GPGSNames.h"
#include "run/IngameController.h"
#include "run/LevelingManager.h"
#include "services/recording_services.h"

namespace {
using catalogue_testing::CatalogueTest;
using services::SignInStatus;

class GpgTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    auto recording = std::make_unique<services_testing::RecordingGamesService>();
    games = recording.get();
    services::Services::SetGames(std::move(recording));
  }
  // Starts the manager as the boot does, then lets the sign-in's answers arrive.
  GPG* Boot() {
    GPG* gpg = Spawn<GPG>("Main/GPG");
    Step(4);
    return gpg;
  }
  // The store and the recording service outlive this, so the next Boot acts as the next start of
  // the game and signIns keeps counting.
  void Restart() {
    DestroyManagers();
    Step();
  }
  services_testing::ResetServicesOnExit resetServices;
  services_testing::RecordingGamesService* games = nullptr;
};

// An entry reads name;unlocked;value;steps and entries are joined by $, so 37 of them have 36
// separators and none at the end. The stored list follows a change by one frame, hence the Step
// before it is read.
TEST_F(GpgTest, TheTableHoldsTheThirtySevenAchievementsInOrderAndTheListFollowsIt) {
  games->signInAnswer = SignInStatus::Unavailable;
  GPG* gpg = Boot();
  ASSERT_EQ(GPGSNames::achievementName.size(), 37u);
  EXPECT_EQ(GPGSNames::achievementName.front().first, "achievement_visit_dry_crumbs");
  EXPECT_EQ(GPGSNames::achievementName[10].first, "achievement_the_further_the_better__us");
  EXPECT_EQ(GPGSNames::achievementName.back().first, "achievement_paso_del_macho");
  EXPECT_TRUE(GPGSNames::Find(GPGSIds::achievement_road_to_nowhere)->hidden);
  EXPECT_EQ(GPGSNames::Find(GPGSIds::achievement_beep_beep)->steps, 100);
  EXPECT_EQ(GPGSNames::Find(GPGSIds::achievement_the_further_the_better__mars)->name, "The Further\nThe Better\nMars");

  gpg->IncrementAch(GPGSIds::achievement_beep_beep, 3);
  gpg->UnlockAch(GPGSIds::achievement_visit_mars);
  EXPECT_EQ(store().GetString("achievementsList", "empty"), "empty") << "written a frame later";
  Step();
  const std::string list = store().GetString("achievementsList");
  EXPECT_EQ(list.substr(0, 36), "achievement_visit_dry_crumbs;0;0;1$a");
  EXPECT_NE(list.find("$achievement_visit_mars;1;1;1$"), std::string::npos);
  EXPECT_NE(list.find("$achievement_beep_beep;0;3;100$"), std::string::npos);
  EXPECT_EQ(std::count(list.begin(), list.end(), '$'), 36);

  gpg->UnlockAch("achievement_made_up");  // not in the table: refused, nothing stored for it
  Step();
  EXPECT_EQ(store().GetString("achievementsList").find("made_up"), std::string::npos);

  // Written again in the same buffer: a counter at the top of its range is written whole, and
  // the entries after it are not left from the longer or shorter text before.
  gpg->IncrementAch(GPGSIds::achievement_beep_beep, std::numeric_limits<int>::max());
  Step();
  const std::string big = store().GetString("achievementsList");
  EXPECT_NE(big.find("$achievement_beep_beep;1;2147483647;100$"), std::string::npos);
  EXPECT_EQ(std::count(big.begin(), big.end(), '$'), 36);
  EXPECT_EQ(big.substr(big.size() - 30), list.substr(list.size() - 30));
}

// The value counts for more than the stored mark: the foodie entry says 0 for unlocked but has 10
// of 10 steps, and comes out unlocked. A bad entry is dropped by itself, and the good ones still
// load.
TEST_F(GpgTest, TheStoredListRestoresValuesStatusAndCountersAndSkipsBadEntries) {
  store().SetString("achievementsList",
                    "achievement_the_foodie;0;10;10$"            // value at its steps: unlocked
                    "achievement_speed_demon;0;40;100$"          // a counter
                    "achievement_the_further_the_better__japan;0;3;5$"
                    "achievement_the_collector;0;7;20$"
                    "achievement_nonsense;1;1;1$"                // not in the table
                    "achievement_visit_mars;1;1$"                // three fields
                    "achievement_the_petrolhead;0;x;10");         // not a number
  store().SetInt("townsVisited_3", 1);
  store().SetInt("townsVisited_6", 2);
  games->signInAnswer = SignInStatus::Unavailable;
  GPG* gpg = Boot();
  EXPECT_TRUE(gpg->AchievementUnlocked(GPGSIds::achievement_the_foodie));
  EXPECT_EQ(GPG::foodieLevel, 10);
  EXPECT_EQ(GPG::speedDemon, 40);
  EXPECT_EQ(GPG::carsUnlocked, 7);
  EXPECT_EQ(GPG::fuelLevel, 0);
  // The store says 1 for track 3 and the Japan achievement says 3; the larger count is kept.
  EXPECT_EQ(GPG::townsVisited[3], 3) << "the further achievement wins over the stored town count";
  // The first-town check: a track with a town reached has its visit achievement.
  EXPECT_TRUE(gpg->AchievementUnlocked(GPGSIds::achievement_visit_dodidire));
  // Its list entry is dropped for having three fields; the stored town counts unlock it.
  EXPECT_TRUE(gpg->AchievementUnlocked(GPGSIds::achievement_visit_mars));
  EXPECT_FALSE(gpg->AchievementUnlocked(GPGSIds::achievement_visit_dry_crumbs));
}

// The target is 10 steps: 9 leave it locked, the tenth unlocks it, and 5 more still count, giving
// 15. A repeated unlock adds nothing, so the other achievement stays at 1.
TEST_F(GpgTest, IncrementsAreUnboundedAndUnlockOnceAtTheTarget) {
  games->signInAnswer = SignInStatus::Unavailable;
  GPG* gpg = Boot();
  gpg->IncrementAch(GPGSIds::achievement_sunday_driver, 9);
  EXPECT_FALSE(gpg->AchievementUnlocked(GPGSIds::achievement_sunday_driver));
  gpg->IncrementAch(GPGSIds::achievement_sunday_driver, 1);
  EXPECT_TRUE(gpg->AchievementUnlocked(GPGSIds::achievement_sunday_driver));
  gpg->IncrementAch(GPGSIds::achievement_sunday_driver, 5);
  EXPECT_EQ(gpg->AchievementValue(GPGSIds::achievement_sunday_driver), 15);
  gpg->UnlockAch(GPGSIds::achievement_dune_buggy);
  gpg->UnlockAch(GPGSIds::achievement_dune_buggy);
  EXPECT_EQ(gpg->AchievementValue(GPGSIds::achievement_dune_buggy), 1);
  EXPECT_TRUE(games->calls.empty()) << "nothing is sent while signed out";
}

TEST_F(GpgTest, TheRunScreensNoticeShowsAnAchievementOnceWhenItIsFirstReached) {
  engine::Screen::ReportSize(1280, 720);
  Spawn<CarsManager>("Main/CarsManager");
  Spawn<ScoresManager>("Main/ScoresManager");
  Spawn<TrackManager>("Main/TrackManager");
  Spawn<LevelingManager>("Main/LevelingManager");
  games->signInAnswer = SignInStatus::Unavailable;
  GPG* gpg = Boot();
  content::BuildRunScreen(false);
  Step();
  IngameController* ic = IngameController::Instance;
  ASSERT_NE(ic, nullptr);
  engine::GameObject* notice = ic->achText->transform().parent()->gameObject();
  // Hides and empties the notice before the change, so that text left by the check before cannot
  // pass for a new one. An empty result means that the change showed no notice.
  auto shownAfter = [&](auto change) {
    notice->SetActive(false);
    ic->achText->SetText("");
    change();
    return notice->activeSelf() ? ic->achText->text() : std::string();
  };
  EXPECT_EQ(shownAfter([&] { gpg->UnlockAch(GPGSIds::achievement_visit_holzberg); }), "Visit Holzberg");
  EXPECT_EQ(shownAfter([&] { gpg->UnlockAch(GPGSIds::achievement_visit_holzberg); }), "") << "already unlocked";
  // Nine of ten steps show nothing, the tenth shows the name, and the eleventh is silent again.
  EXPECT_EQ(shownAfter([&] { gpg->IncrementAch(GPGSIds::achievement_the_foodie, 9); }), "");
  EXPECT_EQ(shownAfter([&] { gpg->IncrementAch(GPGSIds::achievement_the_foodie, 1); }), "The Foodie");
  EXPECT_EQ(shownAfter([&] { gpg->IncrementAch(GPGSIds::achievement_the_foodie, 1); }), "") << "past the target";
  engine::Screen::Reset();
}

TEST_F(GpgTest, TownVisitsFromTheCloudOnlyRaiseAndIgnoreExtraOrMalformedFields) {
  games->signInAnswer = SignInStatus::Unavailable;
  GPG* gpg = Boot();
  struct Case {
    const char* text;
    std::array<int, 10> before, after;
    bool nowhere;
  };
  // Each field belongs to the track at its place, and the larger count stays: 2;7 on {5, 0} gives
  // {5, 7}. A short text leaves the remaining tracks as they are, x and -2 are passed over, and
  // the two 9s beyond the tenth field are dropped. The road to nowhere unlocks at 6 towns on the
  // first track, but not at 5, nor at 7 on the second.
  const Case cases[] = {
      {"2;7", {5, 0}, {5, 7}, false},
      {"6", {0, 3}, {6, 3}, true},
      {"x;4;-2", {1, 1, 1}, {1, 4, 1}, false},
      {"1;1;1;1;1;1;1;1;1;1;9;9", {}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Without this reset an achievement unlocked by one case would still be unlocked in the next,
    // and the checks that expect a locked one would fail.
    GPGSNames::ResetTable();
    GPG::townsVisited = c.before;
    gpg->TownVisitSet(c.text);
    EXPECT_EQ(GPG::townsVisited, c.after);
    EXPECT_EQ(gpg->AchievementUnlocked(GPGSIds::achievement_road_to_nowhere), c.nowhere);
    EXPECT_EQ(gpg->AchievementUnlocked(GPGSIds::achievement_visit_snowplough), c.after[1] >= 1);
  }
  // The last text touched every track: the keys and the "further" achievements follow.
  EXPECT_EQ(store().GetInt("townsVisited_9", -1), 1);
  EXPECT_EQ(gpg->AchievementValue(GPGSIds::achievement_the_further_the_better__ukraine), 1);
  EXPECT_FALSE(store().HasKey("townsVisited_10"));
  EXPECT_EQ(gpg->TownVisitGet(), "1;1;1;1;1;1;1;1;1;1");
  EXPECT_EQ(gpg->TownVisitReset(), "0;0;0;0;0;0;0;0;0;0");
  EXPECT_EQ(store().GetInt("townsVisited_1", -1), 1) << "a reset leaves the stored counts";
}

// A refusal stores gpgCanceled as 1, and the next start then skips the sign-in. Signed out,
// ShowLead makes the sign-in itself and a success stores 0; signed in, it opens the board.
TEST_F(GpgTest, ARefusedSignInIsRememberedAndAShowButtonAsksAgain) {
  games->signInAnswer = SignInStatus::Refused;
  GPG* gpg = Boot();
  EXPECT_EQ(games->signIns, 1);
  EXPECT_EQ(store().GetInt("gpgCanceled", 0), 1);
  Restart();
  gpg = Boot();
  EXPECT_EQ(games->signIns, 1) << "no sign-in at start after a refusal";
  games->signInAnswer = SignInStatus::Success;
  gpg->ShowLead();
  Step(2);
  EXPECT_EQ(games->signIns, 2);
  EXPECT_TRUE(gpg->Auth());
  // Read with a default of 1, so that a missing key would fail here: the 0 must really be stored.
  EXPECT_EQ(store().GetInt("gpgCanceled", 1), 0);
  EXPECT_EQ(GPG::playerID, "player-1");
  gpg->ShowLead();
  EXPECT_TRUE(games->Called("ShowLeaderboard leaderboard_dry_crumbs"));
}

// The unavailable answer leaves gpgCanceled at 0, so the second start asks again and signIns
// reaches 2. The later sign-out is noticed by the manager itself within two frames, after more
// than three seconds signed in.
TEST_F(GpgTest, AnUnavailableServiceIsNotARefusalButSigningOutIs) {
  games->signInAnswer = SignInStatus::Unavailable;
  Boot();
  EXPECT_EQ(store().GetInt("gpgCanceled", 0), 0);
  Restart();
  games->signInAnswer = SignInStatus::Success;
  GPG* gpg = Boot();
  EXPECT_EQ(games->signIns, 2) << "asked again at the next start";
  EXPECT_TRUE(gpg->Auth());
  StepSeconds(3.5);
  EXPECT_EQ(store().GetInt("gpgCanceled", 0), 0);
  games->signedIn = false;  // the player signs out in the service
  Step(2);
  EXPECT_EQ(store().GetInt("gpgCanceled", 0), 1);
}

// For each achievement the larger value wins. The destructor has 6 here and 4 online, so the
// difference of 2 is sent; the foodie has 2 here and 10 online, so the local one rises and
// unlocks. Counters such as destroyLevel follow the merged values.
TEST_F(GpgTest, ProgressMadeSignedOutIsMergedByTheLargerValueAndSentOnAtSignIn) {
  store().SetString("achievementsList",
                    "achievement_the_destructor;0;6;10$achievement_visit_mars;1;1;1$achievement_the_foodie;0;2;10");
  // The service's steps have to be set before Boot, whose sign-in starts the merge.
  games->steps[GPGSIds::achievement_the_destructor] = 4;
  games->steps[GPGSIds::achievement_speed_demon] = 40;  // 40 % of 100 steps
  games->steps[GPGSIds::achievement_the_foodie] = 10;   // done elsewhere
  GPG* gpg = Boot();
  EXPECT_EQ(gpg->AchievementValue(GPGSIds::achievement_the_destructor), 6) << "the local value was larger";
  EXPECT_TRUE(games->Called("IncrementAchievement achievement_the_destructor 2"));
  EXPECT_EQ(games->steps[GPGSIds::achievement_the_destructor], 6);
  EXPECT_TRUE(games->Called("ReportProgress achievement_visit_mars 100")) << "unknown to the service: sent";
  EXPECT_EQ(GPG::speedDemon, 40);
  EXPECT_EQ(GPG::destroyLevel, 6);
  EXPECT_TRUE(gpg->AchievementUnlocked(GPGSIds::achievement_the_foodie));
  EXPECT_EQ(GPG::foodieLevel, 10);
  Step();
  EXPECT_NE(store().GetString("achievementsList").find("achievement_the_foodie;1;10;10"), std::string::npos);

  // Signed in, every change is reported as it happens.
  gpg->IncrementAch(GPGSIds::achievement_beep_beep, 1);
  gpg->UnlockAch(GPGSIds::achievement_lavender_lover);
  EXPECT_TRUE(games->Called("IncrementAchievement achievement_beep_beep 1"));
  EXPECT_TRUE(games->Called("ReportProgress achievement_lavender_lover 100"));
}

TEST_F(GpgTest, ScoresGoToTheCurrentTracksLeaderboardAndRaiseTheLocalBest) {
  Spawn<CarsManager>("Main/CarsManager");
  ScoresManager* scores = Spawn<ScoresManager>("Main/ScoresManager");
  TrackManager* tracks = Spawn<TrackManager>("Main/TrackManager");
  games->scores["leaderboard_snowplough"] = 4321;
  GPG* gpg = Boot();
  EXPECT_EQ(scores->GetRecord(1), 4321) << "the online best raised the local one";
  tracks->currentTrackIndex = 5;
  gpg->SaveScore(900);
  EXPECT_TRUE(games->Called("ReportScore leaderboard_la_mirabelle 900"));
  // With index -1 neither call may reach the service, hence the comparison of the number of
  // recorded calls.
  tracks->currentTrackIndex = -1;  // the learner park has no leaderboard
  const size_t before = games->calls.size();
  gpg->SaveScore(900);
  gpg->ShowLead();
  EXPECT_EQ(games->calls.size(), before);
}

TEST_F(GpgTest, AchievementStepsAndDriveTimeStopAtTheTopInsteadOfWrapping) {
  const int top = std::numeric_limits<int>::max();
  store().SetInt("driveTime", top - 10);
  games->signInAnswer = SignInStatus::Unavailable;
  GPG* gpg = Boot();
  // top - 10 + 60 would pass the largest int, and signed overflow is undefined in C++. The sum is
  // held at top, both in memory and in the store.
  gpg->AddTimePlayed(60);
  EXPECT_EQ(gpg->timePlayed, top);
  EXPECT_EQ(store().GetInt("driveTime"), top);
  gpg->IncrementAch(GPGSIds::achievement_beep_beep, top - 1);
  gpg->IncrementAch(GPGSIds::achievement_beep_beep, 5);
  EXPECT_EQ(gpg->AchievementValue(GPGSIds::achievement_beep_beep), top);
}

}  // namespace
