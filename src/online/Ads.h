#pragma once
// The advertising service manager, long-lived from boot. It is the single instance of its class and survives
// scene loads; its service work arrives with the online services.
#include "engine/core/component.h"

class Ads : public engine::Component {
 public:
  static Ads* Instance;
  void Awake() override;
  void OnDestroy() override;
};
