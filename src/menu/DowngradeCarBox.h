#pragma once
// The garage's dialog that lowers one upgrade level of the selected car.
#include "menu/LevelBox.h"

class DowngradeCarBox : public LevelBox {
 public:
  static DowngradeCarBox* Instance;
  engine::Ref<engine::ui::Button> downBtn;

  void Awake() override { Instance = this; }
  void OnDestroy() override;
  // `price` is what the downgrade pays back.
  void ChangeStat(const std::string& name, int lvl, int price);
};
