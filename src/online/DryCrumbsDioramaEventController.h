#pragma once
// The diorama of the desert track in the track picker: while the remote configuration names the "halloween"
// event for it, its event look, car stand and logo stand in for the default ones.
#include "online/DioramaEventController.h"

namespace RemoteConfigs {

class DryCrumbsDioramaEventController : public DioramaEventController {
 public:
  static constexpr const char* kEventWord = "halloween";

  engine::Ref<LockedMaterial> halloweenEnviroLockedMaterial;
  engine::Ref<engine::GameObject> halloweenCarGameObject;

  // The configuration names the event for this track now (asked anew at every call).
  static bool InEventNow();

  void Awake() override;
  LockedMaterial* GetEnviroLockedMaterial() override;
  engine::GameObject* GetCarGameObject() override;
  void SetCurrentDioramaCar(engine::GameObject* dioramaCar) override;
};

}  // namespace RemoteConfigs
