#pragma once
// The player level's info window as the menu's router sees it: open or not, closed by Back, and
// its avatar arrows. The window itself belongs to the leveling manager.
namespace menulevelinfo {
bool Open();
void Hide();
void PreviousAvatar();
void NextAvatar();
}  // namespace menulevelinfo
