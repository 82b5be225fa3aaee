#pragma once
// The garage's coolness toggle: picks the cool or the plain look of the selected car and stores
// the choice per car; the first switch ever explains it once.
#include <string>

#include "engine/core/handle.h"
#include "menu/MenuScreens.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class CoolnessSwitch;

class CoolnessButton : public CoolnessBox {
 public:
  static constexpr std::string_view kSeenKey = "seenCoolOrNot";

  engine::Ref<engine::Animator> toggleIcon;
  engine::Ref<engine::GameObject> coolInfo;
  engine::Ref<CoolnessSwitch> coolSwitcher;
  bool coolnessOn = false;

  // "isCoolOrNot" and the car index: 1 when the car's cool look is chosen.
  static std::string CoolKey(int car) { return "isCoolOrNot" + std::to_string(car); }
  static bool StoredCool(int car);

  void Start() override;
  void OnEnable() override;
  void ToggleBox() override;
  void Toggle(bool isOn);
  void ToggleBoxOther(bool isOn);
  void ToggleBoxUpdate(int car);
};
