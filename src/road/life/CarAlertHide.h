#pragma once
// On an oncoming-traffic alert: the alert takes itself off the road a while after it is shown.
#include "engine/core/component.h"

class CarAlertHide : public engine::Component {
 public:
  float showSeconds = 6;
  void OnEnable() override;

 private:
  engine::Sequence HideLater();
};
