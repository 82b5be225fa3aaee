#pragma once
// The run scene's sound manager: it makes its audio sources when it wakes, plays the run's
// one-shot effects for everyone else, drives the looping skid sound, and plays the run music as
// three time-aligned layers, one per difficulty stage, switching between them with a crossfade
// that waits for the next bar.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

class AudioManager : public engine::Component {
 public:
  static AudioManager* Instance;
  static bool musicOn;
  static constexpr std::string_view kMusicKey = "isMusicOn";

  float maxVolume = 0.4f;     // music layer volume
  float trackNext = 4;        // bar length in seconds
  float switchSpeed = 2;      // a crossfade lasts 1 / switchSpeed seconds
  bool switchAnytime = false; // switch without waiting for the bar
  int currentMusic = 1;       // current layer, 1 to 3

  engine::Ref<engine::AudioSource> uiAS, music1AS, music2AS, music3AS, skidAS, sfxAS, brakesAS;

  // Clips (content); a missing clip plays nothing.
  using Clip = std::shared_ptr<engine::AudioClip>;
  Clip music1AC, music2AC, music3AC, acSkid, levelSound;
  std::vector<Clip> coinSound;
  Clip gasSound, powerSound, crashSound, bumpSound, rocketSound, hitSound, coinsSound, gameOverSound, hornSound,
      explosionSound;
  std::vector<Clip> stampsSound;
  std::vector<Clip> brakeSound;  // at least three
  Clip shutterSound;
  std::vector<Clip> bollardSound;


  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // One-shot effects.
  void LevelPlay(float volume);
  void CarHit(float volume);
  void CoinCollected();
  void GasRefuelled();
  void Coffee();
  void Rocket();
  void RandomCoin();
  void RandomBollard();
  void HornClose();
  void GameOver();
  void CarCrash();
  void CarBump(float volume);
  void StampSound(float volume);
  void Brakes(bool dirt);
  void TakePhoto();

  // Continuous sounds and music.
  void BrakesOff();
  void CarRunning(float pitch, float volume);
  void TurnOffSkid();
  void CarCrashed();
  void MusicVolume(float volume);
  void MusicStop(bool stop);
  void RestartMusic();
  void PlayMusic(int index);

  // The source of a layer 1 to 3; anything else is layer 1.
  engine::AudioSource* Layer(int index) const;

 private:
  engine::AudioSource* AddSource(const Clip& clip, bool loop);
  void Effect(const Clip& clip, float volume);
  void RandomEffect(const std::vector<Clip>& clips, float volume);
  engine::Sequence NextMusicDelayed();
  engine::Sequence Explosion();
  void SetLayerVolumes(float volume);
};
