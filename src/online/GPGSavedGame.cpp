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

// The managers whose pieces make the save text; all of them or none.
struct Managers {
  ScoresManager* scores = ScoresManager::Instance;
  CarsManager* cars = CarsManager::Instance;
  TrackManager* tracks = TrackManager::Instance;
  CarColorManager* colors = CarColorManager::Instance;
  LevelingManager* levels = LevelingManager::Instance;
  PlayerManager* player = PlayerManager::Instance;
  bool complete() const { return scores && cars && tracks && colors && levels && player; }
};

using Flat = std::vector<std::string_view>;

// One row per section of the save text, in its order: where it stands among the flat positions,
// how it is built, how a cloud text's piece is merged (the played time and the three currencies
// are merged by the branch of the played-time rule instead), and how it is reset, which resets
// the state and gives the reset piece.
struct Section {
  Position at;
  std::string (*get)(GPG&, Managers&);
  void (*merge)(GPG&, Managers&, const Flat&);
  std::string (*reset)(GPG&, Managers&);
};

const Section kSections[] = {
    {kPlayedTime, [](GPG& g, Managers&) { return std::to_string(g.timePlayed); }, nullptr,
     [](GPG& g, Managers&) {
       g.AddTimePlayed(1);
       return std::to_string(g.timePlayed);
     }},
    {kCaps, [](GPG&, Managers& m) { return std::to_string(m.scores->currentMoney); }, nullptr,
     [](GPG&, Managers& m) { return std::to_string(m.scores->ResetMoney()); }},
    {kPostcards, [](GPG&, Managers& m) { return std::to_string(m.scores->currentPostcards); }, nullptr,
     [](GPG&, Managers& m) {
       m.scores->ResetPostcards();
       return std::to_string(m.scores->currentPostcards);
     }},
    {kDoughnuts, [](GPG&, Managers& m) { return std::to_string(m.scores->currentDonuts); }, nullptr,
     [](GPG&, Managers& m) {
       m.scores->ResetDonuts();
       return std::to_string(m.scores->currentDonuts);
     }},
    {kCarUnlocks, [](GPG&, Managers& m) { return m.cars->CarsSaveGet(); },
     [](GPG&, Managers& m, const Flat& p) { m.cars->CarsSaveParse(p[kCarUnlocks]); },
     [](GPG&, Managers& m) { return m.cars->CarsReset(); }},
    {kTrackUnlocks, [](GPG&, Managers& m) { return m.tracks->TracksSaveGet(); },
     [](GPG&, Managers& m, const Flat& p) { m.tracks->TracksSaveParse(p[kTrackUnlocks]); },
     [](GPG&, Managers& m) { return m.tracks->TracksReset(); }},
    {kPaint, [](GPG&, Managers& m) { return m.colors->ColorsSaveGet(); },
     [](GPG&, Managers& m, const Flat& p) { m.colors->ColorsSaveParse(p[kPaint]); },
     [](GPG&, Managers& m) { return m.colors->ColorsReset(); }},
    {kUpgrades, [](GPG&, Managers& m) { return m.cars->UpgradeSaveGet(); },
     [](GPG&, Managers& m, const Flat& p) { m.cars->UpgradeSaveParse(p[kUpgrades]); },
     [](GPG&, Managers& m) { return m.cars->UpgradeReset(); }},
    {kStatistics, [](GPG&, Managers& m) { return m.scores->StatsSaveGet(); },
     [](GPG&, Managers& m, const Flat& p) {
       // The earliest texts had no statistics; texts of 9 to 12 positions leave them alone.
       if (p.size() >= kLevel) m.scores->StatsSaveParse(p[8], p[9], p[10], p[11], p[12]);
       else if (p.size() == kOldestText) m.scores->StatsSaveParse("0", "0", "0", "0", "0");
     },
     [](GPG&, Managers& m) { return m.scores->StatsReset(); }},
    {kLevel, [](GPG&, Managers& m) { return m.levels->GetProgress(); },
     [](GPG&, Managers& m, const Flat& p) { m.levels->ParseProgress(std::string(p.size() > kLevel ? p[kLevel] : kEmptyLevel)); },
     [](GPG&, Managers& m) { return m.levels->ResetProgress(); }},
    {kRecords, [](GPG&, Managers& m) { return m.scores->TrackStatsSaveGet(); },
     [](GPG&, Managers& m, const Flat& p) {
       if (p.size() > kRecords + 1) m.scores->TrackStatsSaveParse(p[kRecords], p[kRecords + 1]);
       else m.scores->TrackStatsSaveParse("0", "0");
     },
     [](GPG&, Managers& m) { return m.scores->TrackStatsReset(); }},
    {kTownVisits, [](GPG& g, Managers&) { return g.TownVisitGet(); },
     [](GPG& g, Managers&, const Flat& p) { g.TownVisitSet(p.size() > kTownVisits ? p[kTownVisits] : "0"); },
     [](GPG& g, Managers&) { return g.TownVisitReset(); }},
    {kRobots, [](GPG&, Managers& m) { return std::to_string(m.scores->currentRobots); },
     [](GPG&, Managers& m, const Flat& p) {
       if (p.size() <= kRobots) return;
       if (auto robots = CloudCount(p[kRobots], "robots"); robots && *robots > m.scores->currentRobots)
         m.scores->AddRobots(*robots - m.scores->currentRobots);
     },
     [](GPG&, Managers& m) {
       m.scores->ResetRobots();
       return std::to_string(m.scores->currentRobots);
     }},
    // The profile is kept by a reset.
    {kPlayer, [](GPG&, Managers& m) { return m.player->GetPlayerData(); },
     [](GPG&, Managers& m, const Flat& p) {
       if (p.size() > kPlayer) m.player->LoadDataFromString(p[kPlayer]);
     },
     [](GPG&, Managers& m) { return m.player->GetPlayerData(); }},
};

// The save text from one getter per section, then the kept sections.
template <class Piece>
std::string BuildText(GPG& gpg, Managers& m, Piece piece) {
  std::vector<std::string> sections;
  sections.reserve(std::size(kSections) + 1);
  for (const Section& s : kSections) sections.push_back(piece(s)(gpg, m));
  if (!gpg.additionalLoadedText.empty()) sections.push_back(gpg.additionalLoadedText);
  return Join(sections);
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

std::string GPG::BuildSaveText() {
  Managers m;
  if (!m.complete()) {
    // A text without one manager's piece would overwrite that progress in the cloud.
    engine::Log::Warning("cloud save: a manager is missing; no save text built");
    return {};
  }
  return BuildText(*this, m, [](const Section& s) { return s.get; });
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
  Managers m;
  if (!m.complete()) {
    engine::Log::Warning("cloud save: a manager is missing; the cloud game is not merged");
    return;
  }
  for (const Section& s : kSections)
    if (s.merge) s.merge(*this, m, p);
  if (p.size() > kKept) {
    std::string kept;
    for (size_t i = kKept; i < p.size(); ++i) {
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
  Managers m;
  if (!m.complete()) {
    engine::Log::Warning("GPG: a manager is missing; the progress is not reset");
    return;
  }
  resetting_ = true;
  savingGame = true;
  // Each section resets its own state and gives its piece; records and profile are kept.
  const std::string text = BuildText(*this, m, [](const Section& s) { return s.reset; });
  // Until the reset state is in the slot, no merge may bring the old progress back.
  engine::Prefs::SetInt(kResetPendingKey, 1);
  const bool slotOpen = Auth() && mCurrentSavedGame && mCurrentSavedGame->open;
  if (slotOpen) {
    WriteSavedGame(text);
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
