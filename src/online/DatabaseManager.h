#pragma once
// The leaderboard server client, long-lived from boot. It is the single instance of its class and survives
// scene loads; its service work arrives with the online services.
#include "engine/core/component.h"

class DatabaseManager : public engine::Component {
 public:
  static DatabaseManager* Instance;
  void Awake() override;
  void OnDestroy() override;
};
