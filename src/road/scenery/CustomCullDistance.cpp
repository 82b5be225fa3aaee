/*
 * Start sets the camera's cull distances, while enabling and disabling swap the global fog end
 * distance in and back out.
 */
#include "road/scenery/CustomCullDistance.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"

void CustomCullDistance::Start() {
  auto* camera = GetComponent<engine::Camera>();
  if (!camera) {
    engine::Log::Warning("CustomCullDistance on '", gameObject()->name(), "': no camera to limit");
    return;
  }
  std::array<float, engine::Camera::kLayerCount> distances;
  distances.fill(drawDistance);
  // A distance of 0 leaves this layer to the camera's own far limit.
  distances[kFarLayer] = 0;
  camera->SetLayerCullDistances(distances);
}

void CustomCullDistance::OnEnable() {
  // Saved before the next line overwrites the shared setting, because OnDisable puts this value
  // back.
  fogDis = engine::RenderSettings::fogEndDistance;
  engine::RenderSettings::fogEndDistance = drawDistance;
}

void CustomCullDistance::OnDisable() { engine::RenderSettings::fogEndDistance = fogDis; }
