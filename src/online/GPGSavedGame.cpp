// The cloud saved game of `GPG`: one text of "$"-joined sections in the games service's slot,
// built from the managers' pieces, merged once per start, written after every change worth keeping.
#include <ctime>

#include "catalogue/CarColorManager.h"
#include "catalogue/CarsManager.h"
#include "catalogue/PlayerManager.h"
#include "catalogue/SaveText.h"
#include "catalogue/ScoresManager.h"
#include "catalogue/TrackManager.h"
#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/kv_store.h"
#include "menu/MenuAnimController.h"
#include "online/GPG.h"
#include "run/LevelingManager.h"
#include "services/Services.h"

namespace {
services::GamesService& Games() { return services::Services::Games(); }

// Flat positions of the save text (two sections hold "$"-joined sub-pieces of their own).
enum Position : size_t {
  kPlayedTime = 0,
  kCaps = 1,
  kPostcards = 2,
  kDoughnuts = 3,
  kCarUnlocks = 4,
  kTrackUnlocks = 5,
  kPaint = 6,
  kUpgrades = 7,
  kStatistics = 8,  // to 12
  kLevel = 13,
  kRecords = 14,  // and 15
  kTownVisits = 16,
  kRobots = 17,
  kPlayer = 18,
  kKept = 19,  // and on
};
constexpr size_t kOldestText = 8;
constexpr int64_t kHourMs = 3'600'000;
constexpr const char* kEmptyLevel = "0;0;0;0;0;0;0";

std::string LocalNow() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[40];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  return buf;
}

// A count of the cloud text: a whole number of at least 0, or nothing (the local value stays).
std::optional<int> CloudCount(std::string_view field, const char* what) {
  auto v = savetext::ParseInt(field);
  if (v && *v >= 0) return v;
  engine::Log::Warning("cloud save: the ", what, " section '", field.substr(0, 16), "' is not a count; the local value stays");
  return std::nullopt;
}

std::string Join(const std::vector<std::string>& sections) {
  std::string out;
  for (size_t i = 0; i < sections.size(); ++i) {
    if (i) out += '$';
    out += sections[i];
  }
  return out;
}
}  // namespace

void GPG::SaveGameNow() {
  if (!Auth()) return;
  if (readingGame || savingGame || saveSequenceRunning_) {
    // The slot is busy: this save runs when it is free, so nothing is lost.
    savePending = true;
    return;
  }
  savePending = false;
  saveSequenceRunning_ = true;
  StartSequence("SaveGameDelayed", SaveGameDelayed());
}

engine::Sequence GPG::SaveGameDelayed() {
  OpenSavedGame();
  while (readingGame) co_await engine::NextFrame();
  SaveGameString();
  while (savingGame) co_await engine::NextFrame();
  saveSequenceRunning_ = false;
  AfterSlotWork();
}

void GPG::AfterSlotWork() {
  if (savePending && !readingGame && !savingGame && !saveSequenceRunning_) SaveGameNow();
}

void GPG::OpenSavedGame() {
  if (!Auth() || readingGame) return;
  readingGame = true;
  engine::Ref<GPG> self = this;
  Games().OpenSavedGame(mSavedGameFilename, [self](std::optional<services::SavedGameMetadata> meta) {
    GPG* gpg = self.Get();
    if (!gpg) return;
    if (!meta) {
      engine::Log::Info("cloud save: the slot could not be opened");
      gpg->readingGame = false;
      gpg->AfterSlotWork();
      return;
    }
    engine::Log::Info("Opened file: ", meta->ToString());
    gpg->mCurrentSavedGame = std::move(meta);
    gpg->DoReadSavedGame();
  });
}

void GPG::DoReadSavedGame() {
  if (!Auth() || !mCurrentSavedGame || !mCurrentSavedGame->open) {
    readingGame = false;
    AfterSlotWork();
    return;
  }
  engine::Ref<GPG> self = this;
  Games().ReadSavedGame(*mCurrentSavedGame, [self](std::optional<std::string> bytes) {
    GPG* gpg = self.Get();
    if (!gpg) return;
    gpg->mSavedGameFileContent = bytes ? std::move(*bytes) : std::string();
    if (gpg->firstLoad) {
      gpg->firstLoad = false;
      if (engine::Prefs::GetInt(kResetPendingKey, 0) == 1) {
        // The player reset the progress; the old cloud game must not bring it back.
        engine::Log::Info("cloud save: a reset of progress is pending; the local game replaces the cloud one");
        gpg->WriteSavedGame(gpg->BuildSaveText());
      } else if (!gpg->mSavedGameFileContent.empty()) {
        gpg->ParseSaveGameString(gpg->mSavedGameFileContent);
      }
    }
    gpg->readingGame = false;
    gpg->AfterSlotWork();
  });
}

std::string GPG::BuildSaveText() const {
  ScoresManager* scores = ScoresManager::Instance;
  CarsManager* cars = CarsManager::Instance;
  TrackManager* tracks = TrackManager::Instance;
  CarColorManager* colors = CarColorManager::Instance;
  LevelingManager* levels = LevelingManager::Instance;
  PlayerManager* player = PlayerManager::Instance;
  if (!scores || !cars || !tracks || !colors || !levels || !player) {
    // A text without one manager's piece would overwrite that progress in the cloud.
    engine::Log::Warning("cloud save: a manager is missing; no save text built");
    return {};
  }
  std::vector<std::string> sections = {std::to_string(timePlayed),
                                       std::to_string(scores->currentMoney),
                                       std::to_string(scores->currentPostcards),
                                       std::to_string(scores->currentDonuts),
                                       cars->CarsSaveGet(),
                                       tracks->TracksSaveGet(),
                                       colors->ColorsSaveGet(),
                                       cars->UpgradeSaveGet(),
                                       scores->StatsSaveGet(),
                                       levels->GetProgress(),
                                       scores->TrackStatsSaveGet(),
                                       TownVisitGet(),
                                       std::to_string(scores->currentRobots),
                                       player->GetPlayerData()};
  if (!additionalLoadedText.empty()) sections.push_back(additionalLoadedText);
  return Join(sections);
}

void GPG::SaveGameString() {
  if (savingGame) return;
  savingGame = true;
  engine::Prefs::SetInt(kDriveTimeKey, timePlayed);
  WriteSavedGame(BuildSaveText());
}

void GPG::WriteSavedGame(const std::string& saveTxt) {
  savingGame = true;
  if (saveTxt.empty() || !Auth() || !mCurrentSavedGame || !mCurrentSavedGame->open) {
    savingGame = false;
    if (Auth()) {
      engine::Log::Warning("cloud save: the slot is not open; the save is kept for a retry");
      saveDirty = true;
      StopSequence("RetryLater");
      StartSequence("RetryLater", RetryLater());
    }
    return;
  }
  mSavedGameFileContent = saveTxt;
  const int64_t played = mCurrentSavedGame->totalPlayedMs + kHourMs;
  engine::Ref<GPG> self = this;
  Games().CommitSavedGame(*mCurrentSavedGame, saveTxt, "Saved at " + LocalNow(), played, [self](bool ok) {
    GPG* gpg = self.Get();
    if (!gpg) return;
    gpg->savingGame = false;
    if (ok) {
      gpg->saveDirty = false;
      if (engine::Prefs::HasKey(kResetPendingKey)) engine::Prefs::DeleteKey(kResetPendingKey);
    } else {
      engine::Log::Warning("cloud save: the commit failed; it will be retried");
      gpg->saveDirty = true;
      gpg->StopSequence("RetryLater");
      gpg->StartSequence("RetryLater", gpg->RetryLater());
    }
    gpg->AfterSlotWork();
  });
}

engine::Sequence GPG::RetryLater() {
  co_await engine::WaitRealSeconds(kRetrySeconds);
  if (saveDirty) SaveGameNow();
}

void GPG::MergePieces(const std::vector<std::string_view>& p) {
  const size_t n = p.size();
  CarsManager* cars = CarsManager::Instance;
  ScoresManager* scores = ScoresManager::Instance;
  if (cars) cars->CarsSaveParse(p[kCarUnlocks]);
  if (TrackManager::Instance) TrackManager::Instance->TracksSaveParse(p[kTrackUnlocks]);
  if (CarColorManager::Instance) CarColorManager::Instance->ColorsSaveParse(p[kPaint]);
  if (cars) cars->UpgradeSaveParse(p[kUpgrades]);
  if (scores) {
    if (n >= kLevel) scores->StatsSaveParse(p[8], p[9], p[10], p[11], p[12]);
    else if (n == kOldestText) scores->StatsSaveParse("0", "0", "0", "0", "0");
  }
  if (LevelingManager::Instance) LevelingManager::Instance->ParseProgress(n > kLevel ? p[kLevel] : kEmptyLevel);
  if (scores) {
    if (n > kRecords + 1) scores->TrackStatsSaveParse(p[kRecords], p[kRecords + 1]);
    else scores->TrackStatsSaveParse("0", "0");
  }
  TownVisitSet(n > kTownVisits ? p[kTownVisits] : "0");
  if (n > kRobots && scores) {
    if (auto robots = CloudCount(p[kRobots], "robots"); robots && *robots > scores->currentRobots)
      scores->AddRobots(*robots - scores->currentRobots);
  }
  if (n > kPlayer && PlayerManager::Instance) PlayerManager::Instance->LoadDataFromString(p[kPlayer]);
  if (n > kKept) {
    std::string kept;
    for (size_t i = kKept; i < n; ++i) {
      if (i > kKept) kept += '$';
      kept += p[i];
    }
    additionalLoadedText = std::move(kept);
  }
}

void GPG::ParseSaveGameString(const std::string& saveGame) {
  const std::vector<std::string_view> p = savetext::Split(saveGame, '$');
  if (p.size() < kOldestText) {
    engine::Log::Warning("cloud save: a save text of ", p.size(), " sections is too short; ignored");
    return;
  }
  const int cloud = savetext::ParseInt(p[kPlayedTime]).value_or(0);
  const int local = timePlayed;
  if (cloud < local) {
    // The local game is newer: its currencies stand, the pieces merge, and the result goes up at once.
    MergePieces(p);
    engine::Prefs::SetInt(kDriveTimeKey, local);
    WriteSavedGame(BuildSaveText());
    return;
  }
  timePlayed = cloud;
  engine::Prefs::SetInt(kDriveTimeKey, cloud);
  if (ScoresManager* scores = ScoresManager::Instance) {
    if (auto caps = CloudCount(p[kCaps], "caps"); caps && *caps != scores->currentMoney)
      scores->AddMoney(*caps - scores->currentMoney);
    if (auto posts = CloudCount(p[kPostcards], "postcards"); posts && *posts != scores->currentPostcards)
      scores->AddPostcards(*posts - scores->currentPostcards);
    if (auto donuts = CloudCount(p[kDoughnuts], "doughnuts"); donuts && *donuts > scores->currentDonuts)
      scores->AddDonuts(*donuts - scores->currentDonuts);
  }
  MergePieces(p);
  if (MenuAnimController::Instance) MenuAnimController::Instance->UpdateCurrency();
}

void GPG::ResetProgress() {
  if (savingGame || saveSequenceRunning_ || resetting_) return;
  ScoresManager* scores = ScoresManager::Instance;
  CarsManager* cars = CarsManager::Instance;
  TrackManager* tracks = TrackManager::Instance;
  CarColorManager* colors = CarColorManager::Instance;
  LevelingManager* levels = LevelingManager::Instance;
  PlayerManager* player = PlayerManager::Instance;
  if (!scores || !cars || !tracks || !colors || !levels || !player) {
    engine::Log::Warning("GPG: a manager is missing; the progress is not reset");
    return;
  }
  resetting_ = true;
  savingGame = true;
  AddTimePlayed(1);
  scores->ResetMoney();
  scores->ResetPostcards();
  scores->ResetDonuts();
  scores->ResetRobots();
  std::vector<std::string> sections = {std::to_string(timePlayed),
                                       std::to_string(scores->currentMoney),
                                       std::to_string(scores->currentPostcards),
                                       std::to_string(scores->currentDonuts),
                                       cars->CarsReset(),
                                       tracks->TracksReset(),
                                       colors->ColorsReset(),
                                       cars->UpgradeReset(),
                                       scores->StatsReset(),
                                       levels->ResetProgress(),
                                       scores->TrackStatsReset(),
                                       TownVisitReset(),
                                       std::to_string(scores->currentRobots),
                                       player->GetPlayerData()};
  if (!additionalLoadedText.empty()) sections.push_back(additionalLoadedText);
  // Until the reset state is in the slot, no merge may bring the old progress back.
  engine::Prefs::SetInt(kResetPendingKey, 1);
  const bool slotOpen = Auth() && mCurrentSavedGame && mCurrentSavedGame->open;
  if (slotOpen) {
    WriteSavedGame(Join(sections));
  } else {
    savingGame = false;
    SaveGameNow();  // opens the slot and writes the reset state (signed in only)
  }
  StartSequence("ResetDone", ResetDone());
  engine::SceneManager::LoadScene("main_menu");
}

engine::Sequence GPG::ResetDone() {
  co_await engine::NextFrame();
  resetting_ = false;
}
