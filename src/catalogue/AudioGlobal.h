#pragma once
// The player's sound and music switches and the menu music. It comes with the boot scene and
// rides into the menu on the first long-lived manager.
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

class AudioGlobal : public engine::Component {
 public:
  static AudioGlobal* Instance;
  static bool soundOn;
  static constexpr std::string_view kSoundKey = "isSoundOn";

  engine::Ref<engine::AudioSource> menuMusic;

  void Awake() override;
  void OnDestroy() override;

  // Flips the sound switch: the listener goes silent or full, and the choice is stored.
  static void ToggleSound();
  // Switches the menu music source on or off.
  void ToggleMusic(bool isOn);
  void SetSoundMusic(bool, bool) {}
};
