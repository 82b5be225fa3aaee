/*
 * Walks the car list in one sequence: each asynchronous load is followed by a wait on carIsLoaded,
 * and the load's callback averages the setup's levels, logs the result and appends it to five
 * parallel lists. LogRanges reads those lists at the end. While the tester exists, every way out
 * of the callback must set carIsLoaded, or the sequence stops at that car.
 */
#include "devtools/TestStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "catalogue/CarNames.h"
#include "catalogue/CarSetup.h"
#include "engine/core/log.h"
#include "engine/scene/assets.h"

namespace {

std::string F3(float v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(v));
  return buffer;
}

int Round(double v) { return static_cast<int>(std::lround(v)); }

// The last stage counts five times: it is where a run spends most of its distance.
float Weighted(const CarSetup& s, float Difficulty::*field) {
  // The weights add up to 7, hence the divisor: levels of 0.3, 0.4 and 0.5 give (0.3 + 0.4 + 2.5)
  // / 7 = 0.457. Needs at least three levels, which OnLoadCarSetupDone checks first.
  const auto& d = s.difficultyLevels;
  return (d[0].*field + d[1].*field + 5 * (d[2].*field)) / 7;
}

}  // namespace

// Linear and not clamped: 0.33 gives 2 and 0.405 gives 15, so a faster car goes past 15.
int TestStats::SpeedStat(float speed) { return Round((speed - 0.33) * 13 / 0.075) + 2; }
int TestStats::AccStat(float acc) { return Round((acc - 0.096) * 13 / 0.09) + 2; }
int TestStats::HandlingStat(float grip, float turn, float resp) {
  // Grip 1.96 to 2.66, turn 95 to 133 and response 15 to 29 each map to 2 to 15; their mean is
  // rounded once, at the end.
  return Round(((grip - 1.96) * 13 / 0.7 + 2 + (turn - 95) * 13 / 38 + 2 + (resp - 15) * 13 / 14 + 2) / 3);
}

void TestStats::Start() {
  carsToLoad = CarNames::kCarCount;
  StartSequence(LoadAll());
}

engine::Sequence TestStats::LoadAll() {
  co_await engine::WaitSeconds(1.0);
  engine::Log::Info("Loading");
  for (int i = 0; i < carsToLoad && i < CarNames::kCarCount; ++i) {
    // Cleared before the request, so a callback that runs at once still ends the wait below.
    carIsLoaded = false;
    // The callback may come after the tester is gone, so it holds a handle and gives up when that
    // is empty.
    engine::Ref<TestStats> self = this;
    const std::string address = "CarSetup/" + std::string(CarNames::carObjNames[static_cast<size_t>(i)]);
    engine::Addressables::LoadAssetAsync<CarSetup>(address, [self, address](std::shared_ptr<CarSetup> setup) {
      TestStats* stats = self.Get();
      if (!stats) return;
      if (!setup) {
        // Waiting for a setup that never comes would stall the whole list.
        engine::Log::Warning("TestStats: no handling setup at \"", address, "\"");
        stats->carIsLoaded = true;
        return;
      }
      stats->OnLoadCarSetupDone(setup);
    });
    co_await engine::WaitUntil([this] { return carIsLoaded; });
  }
  LogRanges();
}

void TestStats::OnLoadCarSetupDone(const std::shared_ptr<CarSetup>& setup) {
  if (setup->difficultyLevels.size() < 3) {
    engine::Log::Warning("TestStats: \"", setup->objectName, "\" has ", setup->difficultyLevels.size(),
                         " difficulty levels, not 3; left out");
    carIsLoaded = true;
    return;
  }
  const float speed = Weighted(*setup, &Difficulty::maxSpeed);
  const float acc = Weighted(*setup, &Difficulty::acceleration);
  const float grip = Weighted(*setup, &Difficulty::grip);
  const float turn = Weighted(*setup, &Difficulty::turningSpeed);
  const float resp = Weighted(*setup, &Difficulty::turningResponse);
  const int speedStat = SpeedStat(speed);
  const int accStat = AccStat(acc);
  const int handlingStat = HandlingStat(grip, turn, resp);
  if (speedStat > 15) engine::Log::Info(setup->objectName, " speed!");
  if (accStat > 15) engine::Log::Info(setup->objectName, " acc!");
  engine::Log::Info(setup->objectName, " Speed: ", F3(speed), " - ", speedStat, " -  | Acceleration: ", F3(acc), " - ",
                    accStat, " -  | Grip ", F3(grip), " - ", F3(turn), " - ", F3(resp), " - ", handlingStat);
  carSpeeds.push_back(speed);
  carAccs.push_back(acc);
  carGrip.push_back(grip);
  carTurnSpeed.push_back(turn);
  carTurnResponse.push_back(resp);
  carIsLoaded = true;
  // Counts measured cars only; skipped ones end the wait without adding to it or to the lists.
  ++carsLoaded;
}

void TestStats::LogRanges() const {
  // The five lists grow together, so one check covers them all; on an empty list minmax_element
  // gives end iterators, which must not be read.
  if (carSpeeds.empty()) {
    engine::Log::Warning("TestStats: no handling setups were loaded, so there are no ranges to show");
    return;
  }
  struct Row {
    const char* label;
    const std::vector<float>* values;
  };
  const Row rows[] = {{"Speed", &carSpeeds},
                      {"Acceleration", &carAccs},
                      {"Grip", &carGrip},
                      {"Turning Speed", &carTurnSpeed},
                      {"Turning Response", &carTurnResponse}};
  for (const Row& row : rows) {
    const auto [lo, hi] = std::minmax_element(row.values->begin(), row.values->end());
    engine::Log::Info(row.label, " Min: ", *lo);
    engine::Log::Info(row.label, " Max: ", *hi);
  }
}
