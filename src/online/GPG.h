#pragma once
// The bridge to the games service, long-lived from boot: sign-in, achievements, one leaderboard per
// track, and the cloud saved game. A local copy of every achievement's progress (the table in
// `GPGSNames`, stored as "achievementsList") lets achievements progress and show while signed out;
// at the next sign-in the larger of the local and the service's progress wins and is sent on. The
// saved game's half lives in GPGSavedGame.cpp.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "online/AchievementStatus.h"
#include "services/GamesService.h"

class GPG : public engine::Component {
 public:
  static GPG* Instance;
  static constexpr int kLocationCount = 10;

  // Shared with the reporters of progress, who read and raise them directly.
  static std::string playerID;
  // Per track, the number of the highest town reached (1 = the first town).
  static std::array<int, kLocationCount> townsVisited;
  // Steps done of the counted achievements; the car sends a step only while its counter is at most 10.
  static int foodieLevel, fuelLevel, destroyLevel, sundayDriver, speedDemon, carsUnlocked, policeUnlocked;
  static int onlinePoints;
  static bool scoreFromLeadLoaded;

  // The played-time counter, in the units `AddTimePlayed` adds; kept under "driveTime". The cloud
  // save's clock.
  int timePlayed = 0;
  bool onlineScoresLoaded = false;

  // --- the saved game ---
  std::string mSavedGameFilename = "kalvero_main_savegame";
  std::optional<services::SavedGameMetadata> mCurrentSavedGame;
  std::string mSavedGameFileContent;
  bool readingGame = false;
  bool savingGame = false;
  bool firstLoad = true;
  // Sections of a newer version of the game, kept and written back unchanged.
  std::string additionalLoadedText;
  // A save asked for while the slot was busy; it runs when the slot is free.
  bool savePending = false;
  // The last save did not reach the slot; it is retried.
  bool saveDirty = false;

  static constexpr std::string_view kDriveTimeKey = "driveTime";
  static constexpr std::string_view kAchievementsKey = "achievementsList";
  static constexpr std::string_view kCanceledKey = "gpgCanceled";
  // Set by a reset of progress until the reset state has reached the slot: the next open writes
  // the local game over the cloud one instead of merging the old progress back.
  static constexpr std::string_view kResetPendingKey = "cloudResetPending";
  static constexpr float kRetrySeconds = 30;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void AddTimePlayed(int addedTime);
  void SignIn();
  bool Auth() const;
  // The signed-in player's display name; empty when nobody is signed in.
  std::string PlayerName() const;

  // Unlocks the achievement: reported when signed in, the notice shown the first time, stored.
  void UnlockAch(const std::string& achievementId);
  // Adds steps (no upper bound): reported when signed in, the notice shown once on reaching the
  // target, stored.
  void IncrementAch(const std::string& achievementId, int steps);
  int AchievementValue(const std::string& achievementId) const;
  bool AchievementUnlocked(const std::string& achievementId) const;
  // Every achievement whose town count says it was visited is unlocked.
  void FirstTownCheck();
  // The stored list's text, from the whole table in order.
  const std::string& AchievementsText();

  // Reports the distance to the current track's leaderboard when signed in.
  void SaveScore(int score);
  void ShowLead();
  void Leads();
  void Achievs();
  void LoadOnlineBest();
  void LoadOnlineLead(const std::string& leadID, int range, int page);

  void TownVisitAdd(int index, int count);
  std::string TownVisitGet() const;
  void TownVisitSet(std::string_view townsTxt);
  std::string TownVisitReset();

  // --- the saved game (GPGSavedGame.cpp) ---
  void SaveGameNow();
  void ResetProgress();
  void OpenSavedGame();
  void DoReadSavedGame();
  void ParseSaveGameString(const std::string& saveGame);
  void SaveGameString();
  void WriteSavedGame(const std::string& saveTxt);
  // The save text of the local progress as it stands.
  std::string BuildSaveText();

 private:
  void LoadAchievementsList();
  void OnSignedIn();
  void MergeServiceAchievements(const std::vector<services::AchievementState>& states);
  void RestoreCounter(const std::string& id, int value, bool raiseOnly);
  void ShowNotice(const AchievementStatus& entry) const;
  void StartListWriter();
  engine::Sequence WriteAchPP();
  engine::Sequence CheckLoggedIn();
  engine::Sequence SaveGameDelayed();
  engine::Sequence RetryLater();
  engine::Sequence ResetDone();
  void MergePieces(const std::vector<std::string_view>& p);
  void AfterSlotWork();
  bool listWriterRunning_ = false;
  std::string achievementsText_;
  bool saveSequenceRunning_ = false;
  bool resetting_ = false;
};
