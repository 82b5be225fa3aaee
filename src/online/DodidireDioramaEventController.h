#pragma once
// The diorama of the Japan track in the track picker: while the remote configuration names the "hanami"
// event for it, its event look, car stand and logo stand in for the default ones.
#include "online/DioramaEventController.h"

namespace RemoteConfigs {

class DodidireDioramaEventController : public DioramaEventController {
 public:
  static constexpr const char* kEventWord = "hanami";

  engine::Ref<LockedMaterial> hanamiEnviroLockedMaterial;
  engine::Ref<engine::GameObject> hanamiCarGameObject;
  engine::Ref<engine::GameObject> hanamiLogoGameObject;

  // The configuration names the event for this track now (asked anew at every call).
  static bool InEventNow();

  void Awake() override;
  LockedMaterial* GetEnviroLockedMaterial() override;
  engine::GameObject* GetCarGameObject() override;
  void SetCurrentDioramaCar(engine::GameObject* dioramaCar) override;
  // Both logos hang under one object, which the track picker switches.
  engine::GameObject* GetLogoGameObject() override;
};

}  // namespace RemoteConfigs
