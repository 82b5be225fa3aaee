/*
 * Forwards to the leveling manager's shared instance; without one, Open answers false and the
 * other calls do nothing, so callers need no check.
 */
#include "menu/MenuLevelInfo.h"

#include "run/LevelingManager.h"

namespace menulevelinfo {
bool Open() { return LevelingManager::Instance && LevelingManager::Instance->LevelingManagerOpened(); }
void Hide() {
  if (LevelingManager::Instance) LevelingManager::Instance->HideInfo();
}
void PreviousAvatar() {
  if (LevelingManager::Instance) LevelingManager::Instance->PreviousAvatar();
}
void NextAvatar() {
  if (LevelingManager::Instance) LevelingManager::Instance->NextAvatar();
}
}  // namespace menulevelinfo
