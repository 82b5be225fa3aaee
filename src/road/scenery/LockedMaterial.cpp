/*
 * Swaps the renderer's material between the standard and the locked look. A look with no material
 * set leaves the present one in place.
 */
#include "road/scenery/LockedMaterial.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"

void LockedMaterial::ChangeLocked(bool locked) {
  auto* renderer = GetComponent<engine::Renderer>();
  if (!renderer) {
    engine::Log::Warning("LockedMaterial on '", gameObject()->name(), "': no renderer");
    return;
  }
  const std::shared_ptr<engine::Material>& m = locked ? lockedMaterial : standardMaterial;
  if (m) renderer->SetMaterial(m);
}
