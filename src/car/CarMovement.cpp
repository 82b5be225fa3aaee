#include "car/CarMovement.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

CarMovement* CarMovement::Instance = nullptr;
float CarMovement::slide = 0;
float CarMovement::sensitivity = 1;
bool CarMovement::tiltControl = false;

namespace {
// Catalogue indices of the police cars, and whether each counts only in its cool variant.
constexpr int kPoliceCars[] = {4, 16, 17, 35, 46, 58, 72, 73, 84, 93, 105, 113, 127, 132, 146};
constexpr bool kPoliceNeedsCool[] = {false, false, false, false, false, false, true, true,
                                     false, true,  false, true,  false, true,  false};
static_assert(std::size(kPoliceCars) == std::size(kPoliceNeedsCool));
}  // namespace

CarMovement::CarMovement()
    : policeCars(std::begin(kPoliceCars), std::end(kPoliceCars)),
      policeNeedsCool(std::begin(kPoliceNeedsCool), std::end(kPoliceNeedsCool)) {}

void CarMovement::Awake() { Instance = this; }
void CarMovement::Start() {}
void CarMovement::Update() {}
void CarMovement::FixedUpdate() {}
void CarMovement::OnCloned(const engine::CloneMap&) {}

void CarMovement::AddDistance() {
  if (startDelay) return;
  distance += 5 * GetDistanceMultiplier();
}

float CarMovement::GetDistanceMultiplier() const {
  float stage = 1;
  if (currentDiff >= 0 && currentDiff < static_cast<int>(diffMultiplier.size())) {
    stage = diffMultiplier[currentDiff];
  }
  return carMultiplier * stage * driftValueInt;
}

int CarMovement::Score() const { return engine::RoundToInt(static_cast<double>(distance) * 0.1); }

bool CarMovement::IsPoliceCar(int carIndex, bool coolSelected) {
  for (size_t i = 0; i < std::size(kPoliceCars); ++i) {
    if (kPoliceCars[i] == carIndex) return !kPoliceNeedsCool[i] || coolSelected;
  }
  return false;
}
