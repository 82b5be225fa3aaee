/*
 * Loads the run's sounds from the paths in the audio content and stores them in the sound
 * manager's fields, single clips through Clip and sets of variants through Clips.
 */
#include "content/boot/run_sounds.h"

#include "catalogue/AudioManager.h"
#include "content/audio/audio_content.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/assets.h"

namespace content {
namespace {
AudioManager::Clip Clip(const char* path) { return engine::Content::Load<engine::AudioClip>(path); }

// The array's length is a template parameter, so sets of different sizes need no count at the
// call, and the clips keep the order of the paths.
template <size_t N>
std::vector<AudioManager::Clip> Clips(const std::array<const char*, N>& paths) {
  std::vector<AudioManager::Clip> out;
  for (const char* p : paths) out.push_back(Clip(p));
  return out;
}
}  // namespace

void AssignRunSounds(AudioManager& m) {
  m.music1AC = Clip(audio::kMusic1);
  m.music2AC = Clip(audio::kMusic2);
  m.music3AC = Clip(audio::kMusic3);
  // The one value here that is not a clip: a length of time taken from the audio content.
  m.trackNext = audio::kBarSeconds;
  m.acSkid = Clip(audio::kSkid);
  m.levelSound = Clip(audio::kLevel);
  m.coinSound = Clips(audio::kCoin);
  m.gasSound = Clip(audio::kGas);
  m.powerSound = Clip(audio::kPower);
  m.crashSound = Clip(audio::kCrash);
  m.bumpSound = Clip(audio::kBump);
  m.rocketSound = Clip(audio::kRocket);
  m.hitSound = Clip(audio::kHit);
  m.coinsSound = Clip(audio::kCoins);
  m.gameOverSound = Clip(audio::kGameOver);
  m.hornSound = Clip(audio::kHorn);
  m.explosionSound = Clip(audio::kExplosion);
  m.stampsSound = Clips(audio::kStamp);
  m.brakeSound = Clips(audio::kBrake);
  m.shutterSound = Clip(audio::kShutter);
  m.bollardSound = Clips(audio::kBollard);
}

}  // namespace content
