/*
 * Exercises currencies, records, statistics and run counters of the scores manager, mostly by
 * changing them, starting the managers again on the same store and reading them back. Caps and
 * postcards share one digest, so damage to either affects both. Statistics are kept per car and
 * per track, and the track comes from the scene that is loaded. Cloud pieces are merged entry by
 * entry, with the larger value winning. Analytics events end up in a list held by the fixture, and
 * log warnings are read from a temporary file.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "car/CarMovement.h"
#include "catalogue/AnalyticsEvents.h"
#include "catalogue/CarsManager.h"
#include "catalogue/SaveKeys.h"
#include "catalogue/SaveText.h"
#include "catalogue/ScoresManager.h"
#include "catalogue/catalogue_fixture.h"
#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "menu/MenuAnimController.h"
#include "online/GPG.h"
#include "online/RemoteConfigManager.h"
#include "services/Services.h"
#include "services/recording_services.h"
#include "engine/ui/text.h"
#include "run/IngameController.h"
#include "run/LevelingManager.h"

namespace {
using catalogue_testing::CatalogueTest;

// Holds copies, since the sink receives its arguments by reference and the tests look at them
// after the call has returned.
struct SentEvent {
  std::string name;
  AnalyticsEvents::Data data;
};

class ScoresTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    // The sink captures the fixture itself, so TearDown has to replace it before the fixture is
    // gone.
    AnalyticsEvents::SetSink([this](const std::string& name, const AnalyticsEvents::Data& data) {
      sent.push_back({name, data});
    });
  }
  void TearDown() override {
    AnalyticsEvents::SetSink({});
    CarMovement::Instance = nullptr;  // the run controller does not clear it itself
  }
  // Plays a restart on the same store. The cars manager is spawned first and the member cars is
  // renewed, so a pointer kept from before the call is stale while cars is current.
  ScoresManager* Start() {
    DestroyManagers();
    cars = Spawn<CarsManager>("Main/CarsManager");
    return Spawn<ScoresManager>("Main/ScoresManager");
  }
  // Puts the game in the location scene of a track; the location scenes follow the boot and the
  // menu scenes in track order.
  void EnterTrackScene(int track) {
    // Names already registered are skipped, so repeated calls and later tests do not add the same
    // scene again and shift the indices.
    for (int t = 0; t < 10; ++t)
      if (engine::SceneManager::BuildIndexOf("test_location_" + std::to_string(t)) < 0)
        engine::SceneManager::Register("test_location_" + std::to_string(t), [] {});
    // Boot and menu take indices 0 and 1, so track t sits at build index t + 2. If the first
    // location landed elsewhere, statistics would go to the wrong track.
    ASSERT_EQ(engine::SceneManager::BuildIndexOf("test_location_0"), 2);
    engine::SceneManager::LoadScene(track < 0 ? "main_menu" : "test_location_" + std::to_string(track));
    Step();
  }
  CarsManager* cars = nullptr;
  std::vector<SentEvent> sent;
};

TEST_F(ScoresTest, CurrenciesAreStoredWithTheSharedDigestAndShownInTheMenu) {
  ScoresManager* scores = Start();
  auto* menu = engine::GameObject::Create("Menu")->AddComponent<MenuAnimController>();
  // A fresh profile starts with 500 caps and 5 postcards, hence 750 here and 0 postcards after
  // taking five away.
  EXPECT_EQ(scores->AddMoney(250), 750);
  EXPECT_EQ(menu->shownMoney, 750);
  EXPECT_EQ(scores->AddPostcards(-5), 0);
  EXPECT_EQ(menu->shownPostcards, 0);
  EXPECT_EQ(scores->AddMoney(-1000), -250) << "callers check balances; the store does not refuse";
  // The digest is made from both balances, caps first, so a change to one of them needs it
  // renewed.
  EXPECT_EQ(store().GetString(savekeys::kCurrencyDigestKey), ScoresManager::CurrencyDigest(-250, 0));
  scores = Start();
  // A negative balance with a matching digest is loaded as it stands.
  EXPECT_EQ(scores->GetMoney(), -250);
  EXPECT_EQ(scores->AddDonuts(2), 2);
  EXPECT_EQ(scores->AddDonut(), 3);
  // Clears caps and postcards together but leaves the donuts, which the last check finds still at
  // 3.
  scores->NoMoney();
  EXPECT_EQ(scores->GetMoney(), 0);
  EXPECT_EQ(scores->GetPostcards(), 0);
  scores = Start();
  EXPECT_EQ(scores->GetMoney(), 0);
  EXPECT_EQ(scores->GetDonuts(), 3);
}

TEST_F(ScoresTest, PostcardsOfATrackAddUpUnderTheTracksKey) {
  ScoresManager* scores = Start();
  scores->AddPostcards(3, "snow_01");
  scores->AddPostcards(4, "snow_01");
  // A name that belongs to no track still adds to the balance and gets its own key: 5 + 3 + 4 + 2
  // = 14.
  scores->AddPostcards(2, "nowhere_01");
  EXPECT_EQ(scores->GetPostcards(), 14);
  EXPECT_EQ(scores->GetTrackPosts(1), 7);
  EXPECT_EQ(scores->postsValues[1], 7);
  EXPECT_EQ(store().GetInt("bestPostsTestV09nowhere_01"), 2);
  EXPECT_EQ(Start()->GetPostcards(), 14);
}

TEST_F(ScoresTest, ResetMoneyPaysHalfTheOwnedCarsRoundedHalfToEven) {
  ScoresManager* scores = Start();
  EXPECT_EQ(scores->ResetMoney(), 3000);  // cars 0 (4000) and 28 (2000)
  cars->UnlockCar(44);                    // 1000 more: 7000 / 2
  // The result replaces the balance and is not added to it, so repeated calls do not pile up.
  EXPECT_EQ(scores->ResetMoney(), 3500);
  cars->UnlockCar(22);                    // 500 more: 3750
  EXPECT_EQ(scores->ResetMoney(), 3750);
  scores->ResetPostcards();
  scores->AddRobots(3);
  scores->ResetRobots();
  scores->ResetDonuts();
  scores = Start();
  // Caps survive ResetPostcards although both share a digest, so that reset must have renewed the
  // digest for the pair.
  EXPECT_EQ(scores->GetMoney(), 3750);
  EXPECT_EQ(scores->GetPostcards(), 0);
  EXPECT_EQ(scores->GetRobots(), 0);
}

TEST_F(ScoresTest, OnlyASingleRobotCountsTowardsItsAchievement) {
  ScoresManager* scores = Start();
  GPG* gpg = Spawn<GPG>("Main/GPG");
  // Two robots in one call raise the balance but not the achievement; the two single calls that
  // follow count one each.
  scores->AddRobots(2);
  EXPECT_EQ(gpg->AchievementValue("achievement_beep_beep"), 0);
  scores->AddRobots(1);
  scores->AddRobots(1);
  EXPECT_EQ(gpg->AchievementValue("achievement_beep_beep"), 2);
  EXPECT_EQ(scores->GetRobots(), 4);
}

TEST_F(ScoresTest, TheFourteenthCoffinOwnsTheCoffinCarAndShowsTheBannerOnce) {
  ScoresManager* scores = Start();
  auto* screen = engine::GameObject::Create("RunScreen")->AddComponent<IngameController>();
  engine::GameObject* notice = engine::GameObject::Create("AchievementNotice");
  notice->SetActive(false);
  // The controller is handed just the text. The notice is its parent and has to be switched on for
  // the banner to show.
  screen->achText = engine::GameObject::Create("AchText", &notice->transform())->AddComponent<engine::ui::Text>();
  // One short of the 14 needed, so neither the car nor the banner may appear yet.
  scores->AddCoffin(13);
  EXPECT_FALSE(cars->CarUnlocked(88));
  EXPECT_FALSE(notice->activeSelf());
  scores->AddCoffin(1);
  EXPECT_TRUE(cars->CarUnlocked(88));
  EXPECT_TRUE(notice->activeSelf());
  EXPECT_EQ(screen->achText->text(), "THE RIFFIC CAR UNLOCKED!");
  // Switched off by hand, so that a second banner at coffin 15 would be noticed.
  notice->SetActive(false);
  scores->AddCoffin(1);
  EXPECT_FALSE(notice->activeSelf());
  EXPECT_EQ(Start()->currentCoffins, 15);
}

TEST_F(ScoresTest, SaveScoreKeepsRecordsPerTrackAndCarAndSendsTheRunEvent) {
  ScoresManager* scores = Start();
  auto* car = engine::GameObject::Create("Car")->AddComponent<CarMovement>();
  // This value comes back as "difficulty" in the run event.
  car->roadDiff = 4;
  EXPECT_TRUE(scores->SaveScore(120, "Golf", "mars_01", 62.5f));
  EXPECT_FALSE(scores->SaveScore(120, "Golf", "mars_01", 10)) << "equal is no record";
  // The return value speaks of the track record, 120. The 90 is still stored as the best of this
  // car under a key made of track and car name.
  EXPECT_FALSE(scores->SaveScore(90, "GolfCool", "mars_01", 10));
  EXPECT_EQ(scores->GetRecord("mars_01"), 120);
  EXPECT_EQ(scores->GetRecord(6), 120);
  EXPECT_EQ(scores->recordValues[6], 120);
  EXPECT_EQ(store().GetInt("bestScoreTestV09mars_01Golf"), 120);
  EXPECT_EQ(store().GetInt("bestScoreTestV09mars_01GolfCool"), 90);
  // Three saves send three events, whether or not a record was set.
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].name, "mars_01");
  AnalyticsEvents::Data expected = {{"points", 120}, {"difficulty", 4}, {"time", 62}, {"car", std::string("Golf")}};
  EXPECT_EQ(sent[0].data, expected) << "62.5 s rounds to the even 62";

  EXPECT_TRUE(scores->HalfRecord(61, "mars_01"));
  // The score must be more than half the record: 61 beats half of 120, while 60 only equals it.
  EXPECT_FALSE(scores->HalfRecord(60, "mars_01"));
  // The record is changed in the store alone and the answer follows it, so HalfRecord reads the
  // store at each call. Against 99 a score of 50 is above 49.5; against 100 it is exactly half.
  store().SetInt("bestScoreTestV09mars_01", 99);
  EXPECT_TRUE(scores->HalfRecord(50, "mars_01"));
  store().SetInt("bestScoreTestV09mars_01", 100);
  EXPECT_FALSE(scores->HalfRecord(50, "mars_01"));
}

TEST_F(ScoresTest, InZenModeOnlyTheZenEventIsSent) {
  store().SetInt("isZenModeOn", 1);
  ScoresManager* scores = Start();
  EXPECT_TRUE(ScoresManager::isZenMode);
  // A zen run of 500 points is no record, writes no score key, and sends its event under the track
  // name with "_zen" added.
  EXPECT_FALSE(scores->SaveScore(500, "Golf", "desert_01", 30));
  EXPECT_EQ(scores->GetRecord(0), 0);
  EXPECT_FALSE(store().HasKey("bestScoreTestV09desert_01Golf"));
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].name, "desert_01_zen");
  store().SetInt("isZenModeOn", 0);
  // The flag is static and outlives the manager, so each start has to set it again from the store.
  // This also leaves it off for the tests that follow.
  Start();
  EXPECT_FALSE(ScoresManager::isZenMode);
}

TEST_F(ScoresTest, SaveStatsRoundsTenthsOfAKilometreAndPointsHalfToEven) {
  ScoresManager* scores = Start();
  auto* leveling = Spawn<LevelingManager>("Main/LevelingManager");
  leveling->challenge2 = ChallengeType::Drive;
  // Set far above the distance driven here, so the challenge keeps collecting and does not reach
  // its goal.
  leveling->challenge2Max = 100;
  EnterTrackScene(3);
  struct Case {
    float km;
    float points;
    int tenths;
    int64_t points64;
  };
  // The score of a run is its distance x 0.1 with the same rounding: 125 -> 12, 135 -> 14.
  const Case cases[] = {{1.26f, 12.5f, 13, 12}, {1.25f, 13.5f, 12, 14}, {1.35f, 125 * 0.1f, 14, 12},
                        {0.04f, 135 * 0.1f, 0, 14}};
  int tenths = 0;
  int64_t points = 0;
  for (const Case& c : cases) {
    // One call feeds the car totals, the track totals and the drive challenge. Each run is rounded
    // before it is added, so the totals are sums of rounded runs.
    scores->SaveStats(c.km, c.points, 7);
    tenths += c.tenths;
    points += c.points64;
    EXPECT_EQ(scores->totalCarDistance[7], tenths) << c.km;
    EXPECT_EQ(scores->GetCarTotalPoints(7), points) << c.points;
  }
  // The rounded tenths add up to 13 + 12 + 14 + 0 = 39, read as 3.9 km.
  EXPECT_NEAR(leveling->challenge2Value, 3.9f, 1e-5);
  EXPECT_EQ(scores->GetCarTotalDrives(7), 4);
  EXPECT_EQ(scores->GetTrackTotalDrives(3), 4);
  EXPECT_NEAR(scores->GetTrackTotalDistance(3), 3.9f, 1e-5);
  EXPECT_NEAR(scores->GetCarTotalDistance(7), 3.9f, 1e-5);
  EXPECT_EQ(scores->GetTotalDrives(), 4);
  scores = Start();
  EXPECT_EQ(scores->totalCarDistance[7], 39);
  // Points add up to 12 + 14 + 12 + 14 = 52.
  EXPECT_EQ(scores->GetCarTotalPoints(7), 52);

  EnterTrackScene(-1);  // the menu is no location: nothing is recorded
  scores->SaveStats(5, 5, 7);
  EXPECT_EQ(scores->GetCarTotalDrives(7), 4);
}

TEST_F(ScoresTest, LoadedLeaderboardRecordsOnlyRaiseTheBest) {
  ScoresManager* scores = Start();
  scores->GPGLoadedRecords(2, 300);
  // The lower value must not pull the record back from 300.
  scores->GPGLoadedRecords(2, 200);
  // Track indices end at 9, so a record for track 11 has to be dropped without touching the
  // arrays.
  scores->GPGLoadedRecords(11, 999);
  EXPECT_EQ(scores->GetRecord(2), 300);
  EXPECT_EQ(scores->recordValues[2], 300);
}

TEST_F(ScoresTest, TrackIdsFollowTheRemoteConfiguration) {
  ScoresManager* scores = Start();
  EXPECT_EQ(scores->GetTrackID(3), "japan_01");
  // Declared before the service is replaced, so the services are restored when the test leaves
  // early as well.
  services_testing::ResetServicesOnExit resetServices;
  auto recording = std::make_unique<services_testing::RecordingRemoteConfig>();
  // The values are set first, because the pointer is empty once it has been moved into the
  // services.
  recording->Preset({{"japan_01", "japan_hanami"}});
  services::Services::SetRemoteConfig(std::move(recording));
  engine::GameObject::Create("Config")->AddComponent<RemoteConfigs::RemoteConfigManager>();
  EXPECT_EQ(scores->GetTrackID(3), "japan_hanami");
  // A track without a remote value keeps its own name.
  EXPECT_EQ(scores->GetTrackID(4), "vietnam_01");
  EXPECT_EQ(scores->GetTrackID(10), "");
}

TEST_F(ScoresTest, CloudStatisticsRoundTripAndMergeByTheLargerEntry) {
  ScoresManager* scores = Start();
  EnterTrackScene(0);
  scores->SaveStats(2.0f, 300, 5);
  // Five lists joined by '$': distance, drives and points per car, then distance and drives per
  // track. The string stays in a variable because Split returns views into it.
  std::string piece = scores->StatsSaveGet();
  auto parts = savetext::Split(piece, '$');
  ASSERT_EQ(parts.size(), 5u);
  EXPECT_EQ(savetext::Split(parts[0], ';').size(), 153u);
  EXPECT_EQ(savetext::Split(parts[3], ';').size(), 10u);

  std::vector<int64_t> cloudPoints(153, 0);
  cloudPoints[5] = 100;
  // Points are 64-bit in the merge as well as in the totals; a 32-bit parse would refuse this
  // entry.
  cloudPoints[6] = 5000000000LL;  // more than an int holds
  // The arguments follow the order of the piece. A shorter list merges the entries it has, an
  // entry that is no number is skipped without shifting the rest, and a list longer than the
  // number of tracks is ignored as a whole.
  scores->StatsSaveParse("0;0;0;0;0;99", "", savetext::Join(cloudPoints, ';'), "1;x;7", "1;1;1;1;1;1;1;1;1;1;1");
  EXPECT_EQ(scores->totalCarDistance[5], 99);
  EXPECT_EQ(scores->GetCarTotalDrives(5), 1) << "an empty list merges nothing";
  EXPECT_EQ(scores->GetCarTotalPoints(5), 300);
  EXPECT_EQ(scores->GetCarTotalPoints(6), 5000000000LL);
  // The run stored 20 tenths here, which is more than the cloud's 1.
  EXPECT_EQ(scores->totalTrackDistance[0], 20);
  // The 7 still lands on track 2 although the entry before it could not be read.
  EXPECT_EQ(scores->totalTrackDistance[2], 7);
  EXPECT_EQ(scores->GetTrackTotalDrives(1), 0) << "a longer list merges nothing";
  // The merge is stored, so another start reads the same piece.
  std::string merged = scores->StatsSaveGet();
  EXPECT_EQ(Start()->StatsSaveGet(), merged);

  std::string zeros = Start()->StatsReset();
  // The reset hands back the zeroed piece, so it holds nothing but zeros and the two separators.
  EXPECT_EQ(zeros.find_first_not_of("0;$"), std::string::npos);
  EXPECT_EQ(Start()->StatsSaveGet(), zeros);
}

TEST_F(ScoresTest, CloudRecordsRaiseOnlyTheirTrackAndResetKeepsTheBestScores) {
  ScoresManager* scores = Start();
  scores->SaveScore(50, "Golf", "desert_01", 1);
  scores->AddPostcards(4, "forest_01");
  // Records come before the '$' and postcards after it, one entry per track in track order.
  EXPECT_EQ(scores->TrackStatsSaveGet(), "50;0;0;0;0;0;0;0;0;0$0;0;4;0;0;0;0;0;0;0");
  // Both lists stop short of ten tracks, and the tracks not mentioned keep what they have. Track 0
  // keeps 50 against 10, and track 2 keeps 4 postcards against 1.
  scores->TrackStatsSaveParse("10;0;0;0;0;0;0;77", "0;0;1;2");
  EXPECT_EQ(scores->GetRecord(0), 50);
  EXPECT_EQ(scores->GetRecord(7), 77);
  EXPECT_EQ(scores->GetRecord(8), 0);
  EXPECT_EQ(scores->GetTrackPosts(2), 4);
  EXPECT_EQ(scores->GetTrackPosts(3), 2);
  for (int t = 0; t < 10; ++t)
    EXPECT_TRUE(store().HasKey("bestScoreTestV09" + scores->trackNames[static_cast<size_t>(t)])) << t;
  // The postcard counts go to zero while the records stay, including the 77 that came from the
  // cloud.
  EXPECT_EQ(scores->TrackStatsReset(), "50;0;0;0;0;0;0;77;0;0$0;0;0;0;0;0;0;0;0;0");
  EXPECT_EQ(Start()->GetTrackPosts(3), 0);
}

TEST_F(ScoresTest, RunCountersStartAtZeroForEveryRun) {
  ScoresManager* scores = Start();
  scores->AddCoins(5);
  scores->AddDonutColl();
  scores->AddFuelColl();
  scores->AddServiceColl();
  // 5 coins and one of each other kind make 8. Summing all four getters lets one check after the
  // reset cover every counter.
  EXPECT_EQ(scores->GetCoins() + scores->GetDonutColl() + scores->GetFuelColl() + scores->GetServiceColl(), 8);
  scores->ResetCoins();
  EXPECT_EQ(scores->GetCoins() + scores->GetDonutColl() + scores->GetFuelColl() + scores->GetServiceColl(), 0);
}

}  // namespace

// ---- values that cannot be trusted ----

TEST_F(ScoresTest, BalancesAndCountersStopAtTheTopInsteadOfWrappingNegative) {
  const int top = std::numeric_limits<int>::max();
  // A save that already holds the most caps a balance can hold, with a good digest.
  store().WriteBatch({{std::string(ScoresManager::moneyKey), top - 5},
                      {std::string(ScoresManager::postcardKey), top},
                      {std::string(ScoresManager::hashKey), ScoresManager::CurrencyDigest(top - 5, top)},
                      {std::string(ScoresManager::donutKey), top},
                      {"totalCarDrives0", top},
                      {"totalCarPoints0", std::string("9223372036854775800")},
                      {"totalTrackDistance0", top - 1}});
  ScoresManager* scores = Start();
  // Stops the test if the prepared digest was not accepted, since the sums below would then start
  // from the default balance.
  ASSERT_EQ(scores->GetMoney(), top - 5);
  EXPECT_EQ(scores->AddMoney(100), top);
  EXPECT_EQ(scores->AddPostcards(3, "desert_01"), top);
  EXPECT_EQ(scores->AddDonuts(1), top);
  EnterTrackScene(0);
  // 5 km are 50 tenths, more than the single step left on this track. The drive count is already
  // full, and 1000 points overrun the 7 that remain.
  scores->SaveStats(5.0f, 1000.0f, 0);
  EXPECT_EQ(scores->GetCarTotalDrives(0), top);
  EXPECT_EQ(scores->GetCarTotalPoints(0), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(store().GetInt("totalTrackDistance0"), top);
  // What was stored still passes its digest at the next start.
  scores = Start();
  EXPECT_EQ(scores->GetMoney(), top);
  EXPECT_EQ(scores->GetPostcards(), top);
  // Spending from the top works as it always did.
  EXPECT_EQ(scores->AddMoney(-100), top - 100);
}

// The warning lines written while the managers start again on the same store.
static std::vector<std::string> WarningsOf(const std::function<void()>& start) {
  // The file carries the process id, so test processes running together do not mix their lines. It
  // is removed before the run and again at the end.
  const auto path = std::filesystem::temp_directory_path() / ("kalvero-scores-" + std::to_string(::getpid()) + ".log");
  std::filesystem::remove(path);
  // Logging goes to the file just while start runs, so warnings from the setup of a test are not
  // counted.
  engine::Log::SetFile(path.string());
  start();
  engine::Log::SetFile("");
  std::vector<std::string> warnings;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    if (line.find("[warning]") != std::string::npos) warnings.push_back(line);
  std::filesystem::remove(path);
  return warnings;
}

TEST_F(ScoresTest, HandEditedNumbersAreNamedInTheLogAndReadSafely) {
  Start();
  // A caps balance edited by hand: both balances start again, and the log says which key.
  store().SetInt(ScoresManager::moneyKey, 999999);
  ScoresManager* scores = nullptr;
  // The lambda captures by reference so that the new manager can be used after the log has been
  // read.
  auto warnings = WarningsOf([&] { scores = Start(); });
  EXPECT_EQ(scores->GetMoney(), ScoresManager::kDefaultMoney);
  // The postcards were not edited, but they share the digest with the caps and so fall back to
  // their default too. That is still a single warning.
  EXPECT_EQ(scores->GetPostcards(), ScoresManager::kDefaultPostcards);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("'" + std::string(ScoresManager::moneyKey) + "'"), std::string::npos) << warnings[0];
  // A count below zero reads as none, and the log names it too.
  store().SetInt("totalCarDrives3", -40);
  warnings = WarningsOf([&] { scores = Start(); });
  EXPECT_EQ(scores->GetCarTotalDrives(3), 0);
  // One line again: the reset above stored defaults with a matching digest, so the caps no longer
  // raise a warning.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("'totalCarDrives3'"), std::string::npos) << warnings[0];
  // A fresh install starts from the defaults without a word.
  store().DeleteAll();
  // Keys that are absent count as a new profile, not as edited data.
  EXPECT_TRUE(WarningsOf([&] { Start(); }).empty());
}

TEST_F(ScoresTest, TheCapsDigestIsMadeOfTheBalancesWrittenBesideIt) {
  ScoresManager* scores = Start();
  // The balance in memory is now 500 + 11 = 511, while the next line leaves 123 on disk.
  scores->AddMoney(11);
  // Memory and disk disagree (another writer, or a write the disk refused earlier): a postcard
  // credit writes both balances from memory with their digest, never a digest of one alone.
  store().SetInt(ScoresManager::moneyKey, 123);
  scores->AddPostcards(2, "poland_01");
  // The digest is recomputed from what the store holds now. If only the postcards had been
  // written, the caps would still read 123 and the next start would discard both balances.
  EXPECT_EQ(store().GetString(ScoresManager::hashKey),
            ScoresManager::CurrencyDigest(store().GetInt(ScoresManager::moneyKey),
                                          store().GetInt(ScoresManager::postcardKey)));
  scores = Start();
  // The value from memory wins over the 123, and both credits survive the restart.
  EXPECT_EQ(scores->GetMoney(), ScoresManager::kDefaultMoney + 11);
  EXPECT_EQ(scores->GetPostcards(), ScoresManager::kDefaultPostcards + 2);
}
