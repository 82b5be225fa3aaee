#pragma once
// The ears of the scene: positional sounds are heard from this object's place and heading. Its
// volume scales everything the world plays, music included, whether or not a listener object
// exists (a world without one hears from the origin, facing forward).
#include "engine/core/component.h"

namespace engine {

class AudioListener : public Component {
 public:
  // The global volume of the current world, in [0, 1].
  static float volume();
  static void SetVolume(float volume);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
