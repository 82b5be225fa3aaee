#include "online/DioramaEventController.h"

#include "engine/core/game_object.h"
#include "road/scenery/LockedMaterial.h"

namespace RemoteConfigs {

void DioramaEventController::ShowLook(LockedMaterial* look, bool shown) {
  if (!look) return;
  if (engine::Transform* parent = look->transform().parent()) parent->gameObject()->SetActive(shown);
}

}  // namespace RemoteConfigs
