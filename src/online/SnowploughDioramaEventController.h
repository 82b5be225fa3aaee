#pragma once
// The diorama of the snow track in the track picker: while the remote configuration names the "christmas"
// event for it, its event look, car stand and logo stand in for the default ones.
#include "online/DioramaEventController.h"

namespace RemoteConfigs {

class SnowploughDioramaEventController : public DioramaEventController {
 public:
  static constexpr const char* kEventWord = "christmas";

  engine::Ref<LockedMaterial> christmasEnviroLockedMaterial;
  engine::Ref<engine::GameObject> christmasCarGameObject;
  engine::Ref<engine::GameObject> christmasLogoGameObject;

  // The configuration names the event for this track now (asked anew at every call).
  static bool InEventNow();

  void Awake() override;
  LockedMaterial* GetEnviroLockedMaterial() override;
  engine::GameObject* GetCarGameObject() override;
  void SetCurrentDioramaCar(engine::GameObject* dioramaCar) override;
};

}  // namespace RemoteConfigs
