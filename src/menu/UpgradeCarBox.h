#pragma once
// The garage's dialog that raises one upgrade level of the selected car.
#include "menu/LevelBox.h"

class UpgradeCarBox : public LevelBox {
 public:
  static UpgradeCarBox* Instance;
  engine::Ref<engine::ui::Button> upBtn;

  void Awake() override { Instance = this; }
  void OnDestroy() override;
  // `price` is the price of the next level.
  void ChangeStat(const std::string& name, int lvl, int price);
};
