#pragma once
// The player's sound and music switches and the menu music. It comes with the boot scene and
// rides into the menu on the first long-lived manager, and so into every later scene: while a
// run's sound manager plays the run's own music the menu music fades out and rests paused, and it
// fades back in where it left off once the player is back where there is no run.
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

class AudioGlobal : public engine::Component {
 public:
  static AudioGlobal* Instance;
  static bool soundOn;
  static constexpr std::string_view kSoundKey = "isSoundOn";

  // How long the menu music takes to fade out under a run's music, or back in (real seconds).
  static constexpr float kFadeSeconds = 0.5f;

  engine::Ref<engine::AudioSource> menuMusic;
  // The menu music's own volume, read from its source when it wakes.
  float menuVolume = 1;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Flips the sound switch: the listener goes silent or full, and the choice is stored.
  static void ToggleSound();
  // Switches the menu music source on or off.
  void ToggleMusic(bool isOn);
  void SetSoundMusic(bool, bool) {}
};
