#pragma once
// The fixed opaque store keys and digest addons of the guarded save. They must never change: a
// save written with other texts reads as tampered and starts again from the defaults.
#include <array>
#include <string_view>

namespace savekeys {

// Car unlocks ("carsUnlocked") and upgrades ("carUpgrades").
inline constexpr std::string_view kCarsDigestKey = "%t2hWdQ@ZUm14Qho~xh";
inline constexpr std::string_view kCarsAddon = "LPA@bQ*cEFUV!2f+sjGHb6Hrl";
inline constexpr std::string_view kUpgradesDigestKey = "EOS47WgjKCu-0xxKh=g";
inline constexpr std::string_view kUpgradesAddon = "2Jkf08*MMF1*ulMM:Cw";
// Paint colours ("availableCarColors").
inline constexpr std::string_view kColorsDigestKey = "3XVy27dFanUrOSE!62!ch";
inline constexpr std::string_view kColorsAddon = "+n4xde@Jg1Kza5KxxG";
// Track unlocks ("tracksUnlocked").
inline constexpr std::string_view kTracksDigestKey = "YSuIb9OZiFZ3HLKv7%";
inline constexpr std::string_view kTracksAddon = "97TP+Nb~pjava+1bMZw%IMlv";
// Currencies and collectables; caps and postcards share one digest.
inline constexpr std::string_view kMoneyKey = "dp5gjTrD8Osj-L";
inline constexpr std::string_view kPostcardKey = "nZ5@%R:_j-8U-=m7";
inline constexpr std::string_view kDonutKey = "aSz7NRS!*Otv75+y4";
inline constexpr std::string_view kRobotKey = "SXvE9rwLbAt@f6e9cpCG";
inline constexpr std::string_view kCoffinKey = "ybY9lMR%4pAwBp:3G";
inline constexpr std::string_view kCurrencyDigestKey = "V!y1Pix+Oq*oRGrB5Vp:g5=";
inline constexpr std::string_view kCurrencyAddon = "C6QsyHZytfqY!6K1Qjah4dX%=d.";
// Avatar unlocks ("PlayerAvatars").
inline constexpr std::string_view kAvatarsDigestKey = "3eOa1Zcc-a4CgOF~fqRgz7";
inline constexpr std::string_view kAvatarsAddon = "IhYePP2lny2pg%17_dUM";

// Every opaque store key above (not the addons), for checks that none collides with another key.
inline constexpr std::array<std::string_view, 11> kOpaqueKeys = {
    kCarsDigestKey, kUpgradesDigestKey, kColorsDigestKey, kTracksDigestKey,   kMoneyKey,        kPostcardKey,
    kDonutKey,      kRobotKey,          kCoffinKey,       kCurrencyDigestKey, kAvatarsDigestKey};

}  // namespace savekeys
