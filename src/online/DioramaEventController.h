#pragma once
// A track diorama of the menu's track picker: its environment switcher for the locked look, its
// car and its logo. The seasonal controllers hand out their event objects instead while the remote
// configuration names their event for the track.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}
class LockedMaterial;

namespace RemoteConfigs {

class DioramaEventController : public engine::Component {
 public:
  engine::Ref<LockedMaterial> defaultEnviroLockedMaterial;
  engine::Ref<engine::GameObject> defaultCarGameObject, defaultLogoGameObject;

  virtual LockedMaterial* GetEnviroLockedMaterial() { return defaultEnviroLockedMaterial.Get(); }
  virtual engine::GameObject* GetCarGameObject() { return defaultCarGameObject.Get(); }
  virtual engine::GameObject* GetLogoGameObject() { return defaultLogoGameObject.Get(); }
  virtual void SetCurrentDioramaCar(engine::GameObject* dioramaCar) { defaultCarGameObject = dioramaCar; }

 protected:
  // Shows or hides the look that holds a switcher: its switcher's parent object.
  static void ShowLook(LockedMaterial* look, bool shown);
};

}  // namespace RemoteConfigs
