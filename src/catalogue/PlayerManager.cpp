/*
 * Keeps the profile in memory and writes each change to the store as it is made. On waking it
 * loads the name, avatar index and id, checks the avatar list against its digest, and makes an id
 * if there is none. The cloud piece is one line of text: GetPlayerData builds it and
 * LoadDataFromString merges it back through the same setters that local changes use.
 */
#include "catalogue/PlayerManager.h"

#include "catalogue/ManagerSingleton.h"
#include "catalogue/SaveText.h"
#include "engine/core/log.h"
#include "engine/core/md5.h"
#include "engine/storage/kv_store.h"
#include "online/GPG.h"

PlayerManager* PlayerManager::Instance = nullptr;

namespace {
// These are the same key, digest key and addon that LoadSaved checks with. They must stay in step,
// or a list saved by an unlock would be refused at the next load.
constexpr savetext::Guard kAvatarGuard{PlayerManager::AVATARS_KEY, savekeys::kAvatarsDigestKey,
                                       savekeys::kAvatarsAddon};
}

void PlayerManager::Awake() {
  // A second copy must stop here, because LoadSaved can write a new player id to the store.
  if (!singleton::Claim(Instance, this)) return;
  LoadSaved();
  // The nickname is the player's own: it stays out of a log written at every start.
  engine::Log::Info("PlayerManager ready: avatar ", playerAvatarIndex);
}

void PlayerManager::OnDestroy() { singleton::Release(Instance, this); }

// Works byte by byte, which keeps UTF-8 letters whole, since the bytes of a multi-byte letter are
// all 0x80 or above. "A;b#1" becomes "Ab1"; blanks stay.
std::string PlayerManager::CleanName(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (char c : name) {
    auto u = static_cast<unsigned char>(c);
    if (c == ';' || c == '$' || c == '#' || u < 0x20 || u == 0x7f) continue;
    out += c;
  }
  return out;
}

bool PlayerManager::IsPlayerId(std::string_view id) {
  if (id.size() != 32) return false;
  for (char c : id)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

void PlayerManager::LoadSaved() {
  auto& store = engine::Prefs::Store();
  avatarsUnlocked.fill(false);
  playerName = CleanName(store.GetString(PREFS_KEY_NAME, DEFAULT_NAME));
  if (playerName.empty()) playerName = DEFAULT_NAME;
  playerAvatarIndex = store.GetInt(PREFS_KEY_AVATAR, DEFAULT_AVATAR_INDEX);
  playerId = store.GetString(PREFS_KEY_ID, "");

  // A mismatching avatar list is ignored in memory only: the stored text stays until the next
  // unlock rewrites it.
  std::string avatars = store.GetString(AVATARS_KEY, "");
  if (store.GetString(AVATARS_HASH_KEY) != savetext::Digest(avatars, AVATARS_HASH_ADDON)) {
    savetext::ReportMismatch(AVATARS_KEY, AVATARS_HASH_KEY, "the avatars start again from the defaults");
    avatars.clear();
  }
  LoadAvatars(avatars);
  GenerateNewIdIfEmpty();
  AvatarsLoader::LoadAvatars();
}

// A short text leaves the remaining avatars locked and extra characters are ignored: "0010" gives
// avatars 0, 1 and 2.
void PlayerManager::LoadAvatars(std::string_view text) {
  for (int i = 0; i < kAvatarCount; ++i) {
    auto at = static_cast<size_t>(i);
    avatarsUnlocked[at] = i < 2 || (at < text.size() && text[at] == '1');
  }
}

std::string PlayerManager::AvatarText() const {
  std::string out;
  for (bool unlocked : avatarsUnlocked) out += unlocked ? '1' : '0';
  return out;
}

void PlayerManager::GenerateNewIdIfEmpty() {
  if (!playerId.empty()) return;
  std::string id = engine::SecureRandomHex128();
  // A failed id is not stored, so playerId stays empty and the next load tries again.
  if (!IsPlayerId(id)) {
    engine::Log::Error("no player id could be made; the profile stays without one");
    return;
  }
  SetPlayerId(id);
}

// The picture is fetched on first use and kept until SetAvatarIndex drops it.
AvatarsLoader::Picture PlayerManager::GetPlayerAvatar() {
  if (!playerAvatar) playerAvatar = AvatarsLoader::GetAvatar(playerAvatarIndex);
  return playerAvatar;
}

int PlayerManager::GetAvatarPrice(int index) const {
  if (index < 0 || index >= kAvatarCount) {
    engine::Log::Warning("GetAvatarPrice: no avatar ", index);
    return 0;
  }
  return avatarPrice[static_cast<size_t>(index)];
}

bool PlayerManager::GetAvatarStatus(int index) const {
  return index >= 0 && index < kAvatarCount && avatarsUnlocked[static_cast<size_t>(index)];
}

std::string PlayerManager::NicknameOf(std::string_view typed) {
  std::string clean = CleanName(typed);
  const size_t first = clean.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  clean = clean.substr(first, clean.find_last_not_of(' ') - first + 1);
  // Count letters, not bytes: a cut never splits a character.
  size_t letters = 0, at = 0;
  for (; at < clean.size(); ++at) {
    // Bytes of the form 10xxxxxx continue a letter and are not counted, so sixteen two-byte
    // letters fill 32 bytes and all fit. The loop stops at the first byte of the seventeenth
    // letter.
    if ((static_cast<unsigned char>(clean[at]) & 0xC0) == 0x80) continue;
    if (letters == kMaxNameLetters) break;
    ++letters;
  }
  // The cut can land just after an inner blank, as with 15 letters, a space and another word, so
  // the end is trimmed once more.
  clean.resize(at);
  while (!clean.empty() && clean.back() == ' ') clean.pop_back();
  return clean;
}

// Compares the form that would be stored, so the current name typed with blanks around it does not
// count as new.
bool PlayerManager::CanSetNewName(std::string_view name) const {
  std::string clean = NicknameOf(name);
  return !clean.empty() && clean != playerName;
}

void PlayerManager::SetPlayerName(std::string_view name) {
  if (!CanSetNewName(name)) return;
  playerName = NicknameOf(name);
  engine::Prefs::SetString(PREFS_KEY_NAME, playerName);
}

bool PlayerManager::NicknamePending() const { return engine::Prefs::GetInt(PREFS_KEY_NAME_PENDING, 0) == 1; }

void PlayerManager::SetNicknamePending(bool pending) {
  engine::Prefs::SetInt(PREFS_KEY_NAME_PENDING, pending ? 1 : 0);
}

// The index is taken as given, so ownership has to be checked beforehand, as LoadDataFromString
// does.
void PlayerManager::SetAvatarIndex(int index) {
  if (index == playerAvatarIndex) return;
  playerAvatar.reset();
  playerAvatarIndex = index;
  engine::Prefs::SetInt(PREFS_KEY_AVATAR, index);
}

void PlayerManager::SetPlayerId(std::string_view id) {
  playerId.assign(id);
  engine::Prefs::SetString(PREFS_KEY_ID, playerId);
}

void PlayerManager::UnlockAvatar(int index) {
  if (index < 0 || index >= kAvatarCount) return;
  avatarsUnlocked[static_cast<size_t>(index)] = true;
  savetext::WriteGuarded(kAvatarGuard, AvatarText());
}

// The field order is what LoadDataFromString reads by position, and the name can be joined
// unescaped because CleanName removes ";" from it.
std::string PlayerManager::GetPlayerData() const {
  return playerName + ";" + std::to_string(playerAvatarIndex) + ";" + playerId + ";" + AvatarText();
}

// A text with fewer fields updates only what it holds. The avatar flags are merged before the
// chosen avatar is looked at, so one owned only in the cloud can be selected in the same call.
void PlayerManager::LoadDataFromString(std::string_view text) {
  auto fields = savetext::Split(text, ';');
  SetPlayerName(fields[0]);
  if (fields.size() >= 3) {
    if (IsPlayerId(fields[2])) SetPlayerId(fields[2]);
    else engine::Log::Warning("the cloud profile's player id is not 32 hex digits; the local id stays");
  }
  // Avatars owned on either device stay owned; the merged flags are stored with their digest.
  if (fields.size() >= 4) {
    const std::string_view cloud = fields[3];
    bool gained = false;
    for (size_t i = 0; i < avatarsUnlocked.size() && i < cloud.size(); ++i) {
      if (cloud[i] != '1' || avatarsUnlocked[i]) continue;
      avatarsUnlocked[i] = true;
      gained = true;
    }
    if (gained) savetext::WriteGuarded(kAvatarGuard, AvatarText());
  }
  // The cloud's avatar is taken only when it is one the player owns.
  if (fields.size() >= 2) {
    auto index = savetext::ParseInt(fields[1]);
    if (index && GetAvatarStatus(*index)) SetAvatarIndex(*index);
    else engine::Log::Warning("the cloud profile's avatar '", fields[1].substr(0, 8), "' is not owned; the local one stays");
  }
}

// A name other than the default is left alone. The platform's name goes through SetPlayerName, so
// it is cleaned and cut like a typed one, and ignored if nothing remains.
void PlayerManager::LoadNameFromPlatformIfDefault() {
  if (playerName != DEFAULT_NAME && !playerName.empty()) return;
  if (!GPG::Instance) return;
  std::string name = GPG::Instance->PlayerName();
  if (!name.empty()) SetPlayerName(name);
}
