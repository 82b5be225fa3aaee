#pragma once
// The player's profile, long-lived from boot: nickname, chosen avatar, the random player id that
// marks the player's scores on the leaderboard server, and the unlocked avatars (guarded by a
// digest). It supplies the profile's piece of the cloud save.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "catalogue/AvatarsLoader.h"
#include "catalogue/SaveKeys.h"
#include "engine/core/component.h"

class PlayerManager : public engine::Component {
 public:
  static PlayerManager* Instance;

  static constexpr int kAvatarCount = 22;
  static constexpr std::string_view DEFAULT_NAME = "Player";
  static constexpr int DEFAULT_AVATAR_INDEX = 0;
  static constexpr std::string_view PREFS_KEY_NAME = "PlayerName";
  static constexpr std::string_view PREFS_KEY_AVATAR = "AvatarIndex";
  // Set while a new nickname has not yet been confirmed by the leaderboard server.
  static constexpr std::string_view PREFS_KEY_NAME_PENDING = "PlayerNamePending";
  // The longest nickname kept, in letters.
  static constexpr size_t kMaxNameLetters = 16;
  static constexpr std::string_view PREFS_KEY_ID = "PlayerId";
  static constexpr std::string_view AVATARS_KEY = "PlayerAvatars";
  static constexpr std::string_view AVATARS_HASH_KEY = savekeys::kAvatarsDigestKey;
  static constexpr std::string_view AVATARS_HASH_ADDON = savekeys::kAvatarsAddon;

  std::string playerName = std::string(DEFAULT_NAME);
  int playerAvatarIndex = DEFAULT_AVATAR_INDEX;
  AvatarsLoader::Picture playerAvatar;
  std::string playerId;
  std::array<bool, kAvatarCount> avatarsUnlocked{};
  int avatarNumber = kAvatarCount;
  std::array<int, kAvatarCount> avatarPrice = {0,   0,   50,  50,  100, 100, 100, 100, 150, 150, 150,
                                               150, 200, 200, 200, 200, 250, 250, 250, 250, 250, 250};

  void Awake() override;
  void OnDestroy() override;

  const std::string& GetPlayerName() const { return playerName; }
  int GetAvatarIndex() const { return playerAvatarIndex; }
  const std::string& GetPlayerId() const { return playerId; }
  AvatarsLoader::Picture GetPlayerAvatar();
  int GetAvatarPrice(int index) const;
  int GetAvatarsNumber() const { return avatarNumber; }
  bool GetAvatarStatus(int index) const;
  // Whether the name, cleaned of characters a nickname cannot hold, is not empty and differs from
  // the current nickname.
  bool CanSetNewName(std::string_view name) const;
  void SetPlayerName(std::string_view name);
  void SetAvatarIndex(int index);
  void SetPlayerId(std::string_view id);
  void UnlockAvatar(int index);
  // Nickname, avatar index, player id and avatar flags joined by ";".
  std::string GetPlayerData() const;
  void LoadDataFromString(std::string_view text);
  // Sets the unlocked avatars from one "1"/"0" character per avatar; 0 and 1 are always unlocked.
  void LoadAvatars(std::string_view text);
  void GenerateNewIdIfEmpty();
  void LoadNameFromPlatformIfDefault();

  // Loads the saved profile; run when the manager wakes.
  void LoadSaved();
  std::string AvatarText() const;

  // A nickname without ";", "$", "#" (they separate the saved pieces) or control characters.
  static std::string CleanName(std::string_view name);
  // A typed nickname as it is stored: cleaned, without blanks at its ends, cut to
  // kMaxNameLetters whole letters.
  static std::string NicknameOf(std::string_view typed);
  bool NicknamePending() const;
  void SetNicknamePending(bool pending);
  // 32 lower-case hexadecimal digits.
  static bool IsPlayerId(std::string_view id);
};
