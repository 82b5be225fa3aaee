#pragma once
// The object names the menu's gamepad router looks for and presses. The menu's content names its
// buttons, toggles and markers from this list, and a test builds the menu and checks that every
// name a built screen carries is there.
#include <array>
#include <string_view>

namespace menunames {

// Dialogs: the gamepad question, the exit and notice dialogs, the garage's boxes.
inline constexpr std::string_view kControllerYes = "ControllerYes";
inline constexpr std::string_view kControllerNo = "ControllerNo";
inline constexpr std::string_view kNoBtn = "NoBtn";
inline constexpr std::string_view kUpdateButton = "UpdateButton";
inline constexpr std::string_view kCloseButton = "CloseButton";
inline constexpr std::string_view kBuyBtn = "BuyBtn";
inline constexpr std::string_view kPrivButton = "PrivButton";
inline constexpr std::string_view kTogglePrivButton = "TogglePrivButton";

// Panels.
inline constexpr std::string_view kBackButton = "BackButton";
inline constexpr std::string_view kPlayButton = "PlayButton";
inline constexpr std::string_view kSettingsBtn = "SettingsBtn";
inline constexpr std::string_view kCarKeysBtn = "CarKeysBtn";
inline constexpr std::string_view kAchievementsBtn = "AchievementsBtn";
inline constexpr std::string_view kLeaderboardsBtn = "LeaderboardsBtn";
inline constexpr std::string_view kTopDriversBtn = "TopDriversBtn";  // the game's own leaderboard screen
inline constexpr std::string_view kLevelingBtn = "Leveling Btn";
inline constexpr std::string_view kZenModeBtn = "ZenModeBtn";
inline constexpr std::string_view kProCamBtn = "ProCamBtn";

// The pickers' arrows.
inline constexpr std::string_view kCarLeft = "CarLeft";
inline constexpr std::string_view kCarRight = "CarRight";
inline constexpr std::string_view kCarUp = "CarUp";
inline constexpr std::string_view kCarDown = "CarDown";
inline constexpr std::string_view kTrackLeft = "TrackLeft";
inline constexpr std::string_view kTrackRight = "TrackRight";

// The garage.
inline constexpr std::string_view kGarageBtn = "GarageBtn";
inline constexpr std::string_view kGarageOffBtn = "GarageOffBtn";
inline constexpr std::string_view kGridBtn = "GridBtn";
inline constexpr std::string_view kCoolnessBtn = "CoolnessBtn";
inline constexpr std::string_view kColorBtnPrefix = "ColorBtn";  // followed by 0 to 3
inline constexpr std::string_view kSwitchIndicator = "SwitchIndicator";
inline constexpr std::string_view kUpgradeCar = "UpgradeCar";
inline constexpr std::string_view kDowngradeCar = "DowngradeCar";
inline constexpr std::array<std::string_view, 3> kUpgradeRow = {"UpgradeSpeed", "UpgradeAcc", "UpgradeGrip"};
inline constexpr std::array<std::string_view, 3> kDowngradeRow = {"DowngradeSpeed", "DowngradeAcc", "DowngradeGrip"};
inline constexpr int kColorButtons = 4;

}  // namespace menunames
