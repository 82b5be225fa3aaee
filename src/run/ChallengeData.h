#pragma once
// What a level challenge counts, and one challenge of the level table.
enum class ChallengeType : int {
  None = 0,
  Refuel = 1,
  Overtake = 2,
  Caps = 3,
  Donut = 4,
  Brakes = 5,
  Postcards = 6,
  OutsideCity = 7,
  BreakLaw = 8,
  Junkyard = 9,
  Drive = 10,
  ThrowDonut = 11,
  LearnDrive = 12,
  Drift = 13,
  Repair = 14,
  LoseChase = 15,
  Town = 16,
  Destroy = 17,
  CrashTrain = 18,
  TrickPolice = 19,
  DestroyDelivery = 20,
};

class ChallengeData {
 public:
  ChallengeType challenge = ChallengeType::None;
  int value = 0;  // the target
  int level = 0;  // track filter: 0 any track, else track index + 1
  int car = 0;    // car filter: 0 any car, -1 any police car, else a car index
  ChallengeData() = default;
  ChallengeData(ChallengeType challenge_, int value_, int level_, int car_)
      : challenge(challenge_), value(value_), level(level_), car(car_) {}
};
