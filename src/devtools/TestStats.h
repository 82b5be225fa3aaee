#pragma once
// The handling statistics: loads every car's handling setup, one at a time, logs each car's
// weighted handling values with the stat numbers this tester derives from them, then the smallest
// and largest value of each quantity over all cars.
#include <memory>
#include <vector>

#include "engine/core/component.h"

class CarSetup;

class TestStats : public engine::Component {
 public:
  int carsToLoad = 0;
  int carsLoaded = 0;
  std::vector<float> carSpeeds, carAccs, carGrip, carTurnSpeed, carTurnResponse;
  bool carIsLoaded = false;

  // The tester's own stat scales (the garage's bars use others).
  static int SpeedStat(float speed);
  static int AccStat(float acc);
  static int HandlingStat(float grip, float turn, float resp);

  void Start() override;
  void OnLoadCarSetupDone(const std::shared_ptr<CarSetup>& setup);

 private:
  engine::Sequence LoadAll();
  void LogRanges() const;
};
