/*
 * Keeps one table that pairs each sound's path and loop flag with the function that makes its
 * clip. Registration hands path and maker to the asset registry, while the clip list copies out
 * path and flag alone, so both follow the same rows in the same order. Neither walk calls a maker,
 * so no sound is synthesised here.
 */
#include "content/audio/audio_content.h"

#include <functional>
#include <memory>

#include "content/audio/sounds.h"
#include "content/registry.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/assets.h"

namespace content {
namespace audio {
namespace {
using sounds::Clip;

struct Entry {
  // The loop flag reaches callers through AllClips() only; registration passes on just the path
  // and the maker.
  ClipInfo info;
  // Takes no arguments, so a maker that needs one is wrapped in a lambda that fixes it: kTruckHorn
  // calls Horn(true), kHorn Horn(false).
  std::function<Clip()> make;
};

const std::vector<Entry>& Entries() {
  namespace s = sounds;
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid. Numbering differs by family: kMusic1 goes with Music(1), but kCoin[0] with Coin(0) and
  // kEngineLow with EngineLoop(0). A new sound needs a row here to be both registered and listed.
  static const std::vector<Entry> entries = {
      {{kMusic1, true}, [] { return s::Music(1); }},
      {{kMusic2, true}, [] { return s::Music(2); }},
      {{kMusic3, true}, [] { return s::Music(3); }},
      {{kMenuMusic, true}, s::MenuMusic},
      {{kSkid, true}, s::Skid},
      {{kLevel, false}, s::Level},
      {{kCoin[0], false}, [] { return s::Coin(0); }},
      {{kCoin[1], false}, [] { return s::Coin(1); }},
      {{kCoin[2], false}, [] { return s::Coin(2); }},
      {{kGas, false}, s::Gas},
      {{kPower, false}, s::Power},
      {{kCrash, false}, [] { return s::Crash(false); }},
      {{kBump, false}, s::Bump},
      {{kRocket, false}, s::Rocket},
      {{kHit, false}, s::Hit},
      {{kCoins, false}, s::Coins},
      {{kGameOver, false}, s::GameOver},
      {{kHorn, false}, [] { return s::Horn(false); }},
      {{kTruckHorn, false}, [] { return s::Horn(true); }},
      {{kExplosion, false}, s::Explosion},
      {{kStamp[0], false}, [] { return s::Stamp(0); }},
      {{kStamp[1], false}, [] { return s::Stamp(1); }},
      {{kBrake[0], false}, [] { return s::Brake(0); }},
      {{kBrake[1], false}, [] { return s::Brake(1); }},
      {{kBrake[2], false}, [] { return s::Brake(2); }},
      {{kShutter, false}, s::Shutter},
      {{kBollard[0], false}, [] { return s::Bollard(0); }},
      {{kBollard[1], false}, [] { return s::Bollard(1); }},
      {{kSwipe[0], false}, [] { return s::Swipe(0); }},
      {{kSwipe[1], false}, [] { return s::Swipe(1); }},
      {{kSwipe[2], false}, [] { return s::Swipe(2); }},
      {{kEngineLow, true}, [] { return s::EngineLoop(0); }},
      {{kEngineMed, true}, [] { return s::EngineLoop(1); }},
      {{kEngineHigh, true}, [] { return s::EngineLoop(2); }},
      {{kEngineDown, false}, s::EngineDown},
      {{kEngineOutOfFuel, false}, s::EngineOutOfFuel},
      {{kFuelWarning, true}, s::FuelWarning},
      {{kElectricHum, true}, s::ElectricHum},
      {{kTrafficEngine, true}, s::TrafficEngine},
      {{kTrafficCrash, false}, [] { return s::Crash(true); }},
      {{kSiren, true}, s::Siren},
      {{kMarsVO[0], false}, [] { return s::Announcement(0); }},
      {{kMarsVO[1], false}, [] { return s::Announcement(1); }},
      {{kMarsVO[2], false}, [] { return s::Announcement(2); }},
      {{kMarsVO[3], false}, [] { return s::Announcement(3); }},
      {{kMarsVO[4], false}, [] { return s::Announcement(4); }},
  };
  return entries;
}
}  // namespace

const std::vector<ClipInfo>& AllClips() {
  static const std::vector<ClipInfo> infos = [] {
    std::vector<ClipInfo> out;
    // Copies the path pointer, not its text; the paths are string literals, so they outlive both
    // lists.
    for (const Entry& e : Entries()) out.push_back(e.info);
    return out;
  }();
  return infos;
}
}  // namespace audio

void RegisterAudioContent() {
  // Each clip is made the first time it is asked for, then shared.
  for (const audio::Entry& e : audio::Entries())
    engine::AssetRegistry::RegisterAsset<engine::AudioClip>(e.info.path, e.make);
}

}  // namespace content
