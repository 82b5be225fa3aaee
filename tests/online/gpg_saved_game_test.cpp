/*
 * Takes cloud saves through quits and restarts of the game's managers and checks what survives.
 * One fixture switches between data folders over a shared games-service folder, so a save has to
 * travel through the service's files. The other installs a recording service, so a test can write
 * the slot's text itself, make commits fail and count them. The played time at the head of that
 * text decides whether the cloud's currencies replace the local ones. Slot text and preferences
 * must be in place before the managers boot, because the merge follows that start.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "catalogue/SaveText.h"
#include "engine/core/log.h"
#include "online/GPGSIds.h"
#include "online/cloud_save_support.h"
#include "services/AtomicFile.h"
#include "services/FolderGamesService.h"
#include "services/Services.h"

namespace {
using cloud_testing::CloudTest;

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path) << text;
}

// Two data folders that share one games-service folder play as two devices of one player.
class TwoDevicesTest : public CloudTest {
 protected:
  // Quitting comes first, so that whatever the old managers still store goes to their own save.db
  // and not to the next device's. A name used before reopens its folder, so a returning device
  // still has its earlier progress.
  void Device(const char* name) {
    Quit();
    const std::filesystem::path data = root / name;
    std::filesystem::create_directories(data);
    engine::Prefs::Set(std::make_unique<engine::SqliteStore>((data / "save.db").string()));
    services::ServiceOptions options;
    options.gamesServiceDir = (root / "games-service").string();
    services::InstallLocalServices(options, data);
    BootManagers();
    Settle();
  }
};

// The played time ranks the saves: the phone uploads at 1, the fresh tablet starts at 0 and takes
// that game, then uploads at 2, and the phone, still at 1, takes the tablet's caps in turn.
TEST_F(TwoDevicesTest, ProgressMadeOnOneDeviceComesBackOnTheOther) {
  std::filesystem::create_directories(root / "games-service");
  WriteText(root / "games-service" / "account.json", R"({"id": "ada-7", "name": "Ada"})");

  Device("phone");
  ASSERT_TRUE(gpg->Auth());
  EXPECT_EQ(player->GetPlayerName(), "Ada") << "the default name gives way to the service's";
  scores->AddMoney(1234);
  const int caps = scores->GetMoney();
  player->SetPlayerName("Zofia");
  tracks->UnlockTrack(6);
  gpg->UnlockAch(GPGSIds::achievement_lavender_lover);
  gpg->IncrementAch(GPGSIds::achievement_sunday_driver, 3);
  gpg->AddTimePlayed(1);
  gpg->SaveGameNow();
  Settle();
  EXPECT_FALSE(gpg->saveDirty);

  Device("tablet");
  ASSERT_TRUE(gpg->Auth());
  EXPECT_EQ(scores->GetMoney(), caps) << "the cloud game was newer: its caps";
  EXPECT_EQ(player->GetPlayerName(), "Zofia");
  EXPECT_TRUE(tracks->TrackUnlocked(6));
  EXPECT_TRUE(gpg->AchievementUnlocked(GPGSIds::achievement_lavender_lover));
  EXPECT_EQ(gpg->AchievementValue(GPGSIds::achievement_sunday_driver), 3);
  EXPECT_EQ(GPG::sundayDriver, 3);
  EXPECT_EQ(gpg->timePlayed, 1);
  scores->AddMoney(-200);  // a purchase
  gpg->AddTimePlayed(1);
  gpg->SaveGameNow();
  Settle();

  Device("phone");
  EXPECT_EQ(scores->GetMoney(), caps - 200) << "the tablet's game was newer";
  EXPECT_EQ(gpg->timePlayed, 2);
  // The slot keeps one text of 19 sections, with the service's own metadata beside it.
  auto file = services::ReadWholeFile(root / "games-service" / "savedgames.json");
  ASSERT_TRUE(file);
  EXPECT_NE(file->find("kalvero_main_savegame"), std::string::npos);
  EXPECT_NE(file->find("Saved at "), std::string::npos);
  EXPECT_EQ(savetext::Split(gpg->mSavedGameFileContent, '$').size(), 19u);
}

// gpgCanceled tells the two failures apart: without account.json it stays 0, with a refusal in the
// file it becomes 1. The second half runs on another device, whose own store has no flag yet.
TEST_F(TwoDevicesTest, ARefusedAccountStoresTheRefusalAndNoAccountDoesNot) {
  Device("phone");
  EXPECT_FALSE(gpg->Auth());
  EXPECT_EQ(engine::Prefs::GetInt("gpgCanceled", 0), 0) << "no account is not a refusal";
  std::filesystem::create_directories(root / "games-service");
  WriteText(root / "games-service" / "account.json", R"({"refused": true})");
  Device("tablet");
  EXPECT_FALSE(gpg->Auth());
  EXPECT_EQ(engine::Prefs::GetInt("gpgCanceled", 0), 1);
}

TEST_F(TwoDevicesTest, RemovingTheAccountSignsThePlayerOut) {
  std::filesystem::create_directories(root / "games-service");
  WriteText(root / "games-service" / "account.json", R"({"id": "ada-7", "name": "Ada"})");
  Device("phone");
  ASSERT_TRUE(gpg->Auth());
  StepSeconds(3.2);
  std::filesystem::remove(root / "games-service" / "account.json");
  Step(2);
  EXPECT_FALSE(gpg->Auth());
  EXPECT_EQ(engine::Prefs::GetInt("gpgCanceled", 0), 1);
}

// The merge rules, on a recording service whose slot the test fills.
class MergeTest : public CloudTest {
 protected:
  void SetUp() override {
    CloudTest::SetUp();
    auto recording = std::make_unique<services_testing::RecordingGamesService>();
    games = recording.get();
    services::Services::SetGames(std::move(recording));
  }
  // A cloud text of this version: played time, caps, postcards, doughnuts, then the pieces.
  static std::string CloudText(int time, const std::string& caps, const std::string& posts, int donuts = 0) {
    return std::to_string(time) + "$" + caps + "$" + posts + "$" + std::to_string(donuts) +
           "$1;1$1$1;0;0;0$0;0;0;0$0$0$0$0$0$3;0.00;0.00;0.00;0;0;0$0$0$2;7$4$Cloudy;0;" +
           "0123456789abcdef0123456789abcdef;1100000000000000000000";
  }
  services_testing::RecordingGamesService* games = nullptr;
};

TEST_F(MergeTest, ANewerOrEqualCloudGameSetsTheCurrenciesAndWritesNothingBack) {
  // The cloud time is 7, so 0 makes the cloud newer and 7 makes it equal; it wins in both cases.
  // driveTime has to be stored before BootManagers, as the played time is loaded from it.
  for (int localTime : {0, 7}) {
    SCOPED_TRACE(localTime);
    engine::Prefs::DeleteAll();
    engine::Prefs::SetInt("driveTime", localTime);
    games->slotText = CloudText(7, "42", "3", 9);
    games->commits = 0;
    Quit();
    BootManagers();
    Settle();
    EXPECT_EQ(scores->GetMoney(), 42);
    EXPECT_EQ(scores->GetPostcards(), 3);
    EXPECT_EQ(scores->GetDonuts(), 9);
    EXPECT_EQ(scores->GetRobots(), 4);
    EXPECT_EQ(gpg->timePlayed, 7);
    EXPECT_EQ(engine::Prefs::GetInt("driveTime", 0), 7);
    EXPECT_EQ(levels->currentLevel, 3);
    EXPECT_EQ(GPG::townsVisited[1], 7);
    EXPECT_EQ(player->GetPlayerName(), "Cloudy");
    EXPECT_EQ(games->commits, 0);
  }
}

// With 20 played locally against 7 in the cloud, caps and postcards stay at the local defaults,
// the level still comes over, and the result is committed without a call to SaveGameNow.
TEST_F(MergeTest, AnOlderCloudGameNeverLowersTheCurrenciesAndIsOverwrittenAtOnce) {
  engine::Prefs::SetInt("driveTime", 20);
  games->slotText = CloudText(7, "42", "3");
  BootManagers();
  Settle();
  EXPECT_EQ(scores->GetMoney(), ScoresManager::kDefaultMoney);
  EXPECT_EQ(scores->GetPostcards(), ScoresManager::kDefaultPostcards);
  EXPECT_EQ(levels->currentLevel, 3) << "the pieces still merge";
  EXPECT_EQ(games->commits, 1);
  // Seven characters are 20$, a default of three digits and the closing $; a default of another
  // length needs another count here.
  EXPECT_EQ(games->slotText.substr(0, 7), "20$" + std::to_string(ScoresManager::kDefaultMoney) + "$");
}

// Time 9 beats the local 0, so these sections would normally be taken over. Text that is no
// number, a negative number and an empty section are each passed over, while the played time
// beside them is still accepted.
TEST_F(MergeTest, BadCurrencySectionsKeepTheLocalValues) {
  for (const char* bad : {"abc", "-5", ""}) {
    SCOPED_TRACE(bad);
    engine::Prefs::DeleteAll();
    games->slotText = CloudText(9, bad, bad, 0);
    Quit();
    BootManagers();
    Settle();
    EXPECT_EQ(scores->GetMoney(), ScoresManager::kDefaultMoney);
    EXPECT_EQ(scores->GetPostcards(), ScoresManager::kDefaultPostcards);
    EXPECT_EQ(gpg->timePlayed, 9);
  }
}

TEST_F(MergeTest, OldShortTextsFillTheMissingSectionsAndNewerSectionsAreKept) {
  games->slotText = "5$10$2$0$1;1;1$1;1$1;0;0;0$0;0;0;0";  // the earliest version: 8 sections
  BootManagers();
  Settle();
  EXPECT_EQ(scores->GetMoney(), 10);
  EXPECT_TRUE(tracks->TrackUnlocked(1));
  EXPECT_EQ(levels->currentLevel, 0);
  EXPECT_EQ(gpg->additionalLoadedText, "");

  Quit();
  engine::Prefs::DeleteAll();
  // The extra sections are kept as one text and go out again behind the 19 known ones: 19 + 3 =
  // 22, with future1 at index 19 and future3 at 21. Dropping them would erase what a newer version
  // of the game had stored.
  games->slotText = CloudText(5, "10", "2") + "$future1$future2$future3";
  BootManagers();
  Settle();
  EXPECT_EQ(gpg->additionalLoadedText, "future1$future2$future3");
  gpg->AddTimePlayed(1);
  gpg->SaveGameNow();
  Settle();
  auto p = savetext::Split(games->slotText, '$');
  ASSERT_EQ(p.size(), 22u);
  EXPECT_EQ(p[19], "future1");
  EXPECT_EQ(p[21], "future3");

  Quit();
  // The store is not cleared this time, so the 5 + 1 played so far is still there, and the short
  // text must not replace it.
  games->slotText = "1$2$3";  // too short: ignored
  BootManagers();
  Settle();
  EXPECT_EQ(gpg->timePlayed, 6);
}

TEST_F(MergeTest, OnlyTheFirstReadIsMergedAndASaveDuringItIsKeptPending) {
  games->slotText = CloudText(3, "77", "1");
  // Spawned one at a time instead of through BootManagers, so that the test can stop after two
  // frames, while the read is still open.
  cars = Spawn<CarsManager>("Main/CarsManager");
  scores = Spawn<ScoresManager>("Main/ScoresManager");
  tracks = Spawn<TrackManager>("Main/TrackManager");
  colors = Spawn<CarColorManager>("Main/ColorManager");
  levels = Spawn<LevelingManager>("Main/LevelingManager");
  player = Spawn<PlayerManager>("Main/PlayerManager");
  gpg = Spawn<GPG>("Main/GPG");
  Step(2);  // signed in, the first read under way
  ASSERT_TRUE(gpg->readingGame);
  gpg->SaveGameNow();
  EXPECT_TRUE(gpg->savePending);
  Settle();
  EXPECT_EQ(scores->GetMoney(), 77);
  // The cloud's 3 is newer than the local 0, so the merge itself writes nothing back.
  EXPECT_EQ(games->commits, 1) << "the save asked for during the read ran after it";
  EXPECT_FALSE(gpg->savePending);

  games->slotText = CloudText(50, "1", "1");  // changed elsewhere: a later read is not merged
  gpg->SaveGameNow();
  Settle();
  EXPECT_EQ(scores->GetMoney(), 77);
}

TEST_F(MergeTest, AFailedCommitIsRetriedNotTakenForSuccess) {
  BootManagers();
  Settle();
  games->commitFails = true;
  gpg->AddTimePlayed(1);
  gpg->SaveGameNow();
  Settle();
  EXPECT_TRUE(gpg->saveDirty);
  EXPECT_TRUE(games->slotText.empty());
  games->commitFails = false;
  // SaveGameNow is not called again: the retry has to come by itself once kRetrySeconds have gone
  // by.
  StepSeconds(GPG::kRetrySeconds + 1);
  Settle();
  EXPECT_FALSE(gpg->saveDirty);
  EXPECT_EQ(games->slotText.substr(0, 2), "1$");
}

TEST_F(MergeTest, AResetIsNotUndoneByTheNextMergeAndKeepsRecordsAndProfile) {
  BootManagers();
  Settle();
  scores->AddMoney(5000);
  scores->GPGLoadedRecords(2, 900);
  player->SetPlayerName("Keeper");
  tracks->UnlockTrack(4);
  gpg->AddTimePlayed(10);
  gpg->SaveGameNow();
  Settle();
  const std::string before = games->slotText;

  games->commitFails = true;  // the reset does not reach the slot
  gpg->ResetProgress();
  gpg->ResetProgress();  // a second press at once does nothing
  // A reset counts as 1 of played time, 10 + 1 = 11; a second one taking effect would give 12.
  EXPECT_EQ(gpg->timePlayed, 11);
  Settle();
  EXPECT_FALSE(tracks->TrackUnlocked(4));
  EXPECT_EQ(scores->GetRecord(2), 900);
  EXPECT_EQ(player->GetPlayerName(), "Keeper");
  EXPECT_EQ(games->slotText, before);
  EXPECT_EQ(engine::Prefs::GetInt(GPG::kResetPendingKey, 0), 1);

  // Next start: the old, newer-looking cloud game must not bring the progress back.
  games->commitFails = false;
  // By time alone 99 would beat 11. The pending mark, kept in the preferences across the quit,
  // turns that round: the local game wins and replaces the slot.
  games->slotText = CloudText(99, "9999", "99");
  Quit();
  BootManagers();
  Settle();
  EXPECT_FALSE(tracks->TrackUnlocked(4));
  EXPECT_NE(scores->GetMoney(), 9999);
  EXPECT_EQ(games->slotText.substr(0, 3), "11$");
  EXPECT_FALSE(engine::Prefs::HasKey(GPG::kResetPendingKey)) << "cleared once the commit succeeded";
}

}  // namespace
