#pragma once
// Scene-wide look: linear fog, ambient light, and the quality configuration in force.
#include <memory>
#include <string>

#include "engine/render/types.h"

namespace engine {

// A render quality configuration, switched by the game's quality setting.
struct RenderPipelineConfig {
  std::string name = "normal";
  float renderScale = 1;     // scene resolution relative to the screen (0.25..2)
  int msaaSamples = 1;       // 1, 2, 4 or 8
  bool anisotropic = false;  // off by default: llvmpipe stalls on it
};

class RenderSettings {
 public:
  // Linear fog: no fog nearer than start, fully fog-coloured beyond end (view distance).
  static bool fog;
  static Color fogColor;
  static float fogStartDistance;
  static float fogEndDistance;
  static Color ambientLight;

  static const RenderPipelineConfig& pipeline();
  static void SetPipeline(const RenderPipelineConfig& config);

  // Back to the defaults (no fog, grey ambient, the normal configuration).
  static void Reset();
  // A new scene's look: fog and ambient back to their defaults. The quality configuration is the
  // player's choice and stays as it is from scene to scene.
  static void ResetLook();
};

}  // namespace engine
