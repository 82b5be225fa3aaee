#pragma once
// The advertising service manager, long-lived from boot. It starts the advertising service (which
// this machine does not have: it says so, and no placement is ever ready), keeps the screen from
// dimming while the game runs, and remembers whether this is the first start since installation.
// The game shows no advertisement.
#include <string>

#include "engine/core/component.h"

class Ads : public engine::Component {
 public:
  static Ads* Instance;
  static constexpr const char* gameId = "kalvero-local";
  static constexpr const char* interstitialId = "video";
  static constexpr const char* rewardedId = "rewardedVideo";
  static constexpr const char* kFirstTimeKey = "isThisFirstTime";

  // True during the first start of the application after installation.
  bool firstTimeEver = true;
  // The screen sleep setting restored at quit: the system's own.
  int stDefault = -2;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Whether the advertising service has the rewarded placement ready.
  bool CheckRewarded() const;
};
