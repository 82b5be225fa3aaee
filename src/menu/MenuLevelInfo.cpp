#include "menu/MenuLevelInfo.h"

// The leveling manager's info window lands with the level screens; until then the menu has no
// such window and the router's rules for it never apply.
namespace menulevelinfo {
bool Open() { return false; }
void Hide() {}
void PreviousAvatar() {}
void NextAvatar() {}
}  // namespace menulevelinfo
