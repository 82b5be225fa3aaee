/*
 * Holds the look as static fields written without checks, while the quality configuration sits
 * behind an accessor and changes only through SetPipeline, which corrects bad values, or Reset.
 */
#include "engine/render/render_settings.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

bool RenderSettings::fog = false;
Color RenderSettings::fogColor{0.5f, 0.5f, 0.5f, 1};
float RenderSettings::fogStartDistance = 0;
float RenderSettings::fogEndDistance = 300;
Color RenderSettings::ambientLight{0.42f, 0.45f, 0.5f, 1};

namespace {
// Built on first call, so it is ready even during another file's static initialisation.
RenderPipelineConfig& Pipeline() {
  static RenderPipelineConfig p;
  return p;
}
}  // namespace

const RenderPipelineConfig& RenderSettings::pipeline() { return Pipeline(); }

void RenderSettings::SetPipeline(const RenderPipelineConfig& config) {
  RenderPipelineConfig c = config;
  if (c.renderScale < 0.25f || c.renderScale > 2.0f) {
    Log::Warning("render scale ", c.renderScale, " outside 0.25..2; clamped");
    c.renderScale = std::clamp(c.renderScale, 0.25f, 2.0f);
  }
  // Not rounded to a neighbour: 3 or 16 both become 1.
  if (c.msaaSamples != 1 && c.msaaSamples != 2 && c.msaaSamples != 4 && c.msaaSamples != 8) {
    Log::Warning("anti-aliasing of ", c.msaaSamples, " samples; using 1");
    c.msaaSamples = 1;
  }
  // Assigned in place, so references from pipeline() see the new values.
  Pipeline() = c;
}

void RenderSettings::Reset() {
  ResetLook();
  Pipeline() = RenderPipelineConfig{};
}

void RenderSettings::ResetLook() {
  // These repeat the initialisers above; change both together.
  fog = false;
  fogColor = {0.5f, 0.5f, 0.5f, 1};
  fogStartDistance = 0;
  fogEndDistance = 300;
  ambientLight = {0.42f, 0.45f, 0.5f, 1};
}

}  // namespace engine
