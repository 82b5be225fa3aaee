#pragma once
// The game's sounds, all made in code when first asked for and looked up by path through the
// content registry: engine::Content::Load<engine::AudioClip>(content::audio::kHorn).
#include <array>
#include <string>
#include <vector>

namespace content::audio {

// Music: three layers of one 4 s bar in the same key, so they cross-fade on any beat, and the menu's
// own two-bar loop.
inline constexpr float kBarSeconds = 4.0f;
inline constexpr const char* kMusic1 = "Audio/music1";
inline constexpr const char* kMusic2 = "Audio/music2";
inline constexpr const char* kMusic3 = "Audio/music3";
inline constexpr const char* kMenuMusic = "Audio/menu_music";

// Run effects.
inline constexpr const char* kSkid = "Audio/skid";  // loop
inline constexpr const char* kLevel = "Audio/level";
inline constexpr std::array<const char*, 3> kCoin = {"Audio/coin0", "Audio/coin1", "Audio/coin2"};
inline constexpr const char* kGas = "Audio/gas";
inline constexpr const char* kPower = "Audio/power";
inline constexpr const char* kCrash = "Audio/crash";
inline constexpr const char* kBump = "Audio/bump";
inline constexpr const char* kRocket = "Audio/rocket";
inline constexpr const char* kHit = "Audio/hit";
inline constexpr const char* kCoins = "Audio/coins";
inline constexpr const char* kGameOver = "Audio/game_over";
inline constexpr const char* kHorn = "Audio/horn";
inline constexpr const char* kTruckHorn = "Audio/truck_horn";
inline constexpr const char* kExplosion = "Audio/explosion";
inline constexpr std::array<const char*, 2> kStamp = {"Audio/stamp0", "Audio/stamp1"};
inline constexpr std::array<const char*, 3> kBrake = {"Audio/brake0", "Audio/brake1", "Audio/brake2"};
inline constexpr const char* kShutter = "Audio/shutter";
inline constexpr std::array<const char*, 2> kBollard = {"Audio/bollard0", "Audio/bollard1"};
inline constexpr std::array<const char*, 3> kSwipe = {"Audio/swipe0", "Audio/swipe1", "Audio/swipe2"};

// The player's engine.
inline constexpr const char* kEngineLow = "Audio/engine_low";    // loop
inline constexpr const char* kEngineMed = "Audio/engine_med";    // loop
inline constexpr const char* kEngineHigh = "Audio/engine_high";  // loop
inline constexpr const char* kEngineDown = "Audio/engine_down";
inline constexpr const char* kEngineOutOfFuel = "Audio/engine_out_of_fuel";
inline constexpr const char* kFuelWarning = "Audio/fuel_warning";  // loop
inline constexpr const char* kElectricHum = "Audio/electric_hum";    // loop

// Other cars.
inline constexpr const char* kTrafficEngine = "Audio/traffic_engine";  // loop
inline constexpr const char* kTrafficCrash = "Audio/traffic_crash";
inline constexpr const char* kSiren = "Audio/siren";  // loop
// The Mars road's announcements.
inline constexpr std::array<const char*, 5> kMarsVO = {"Audio/mars_vo0", "Audio/mars_vo1", "Audio/mars_vo2",
                                                       "Audio/mars_vo3", "Audio/mars_vo4"};

struct ClipInfo {
  const char* path;
  bool loop;
};
// Every clip registered, for tests and tools.
const std::vector<ClipInfo>& AllClips();

}  // namespace content::audio
