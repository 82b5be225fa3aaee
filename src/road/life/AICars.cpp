/*
 * Releases traffic in two steps spread over calls to CarsUpdate: one call draws a gap and picks a
 * free car, and the next call that gets past the switches places it. The gap is counted from
 * carSet, the plane of the last placement. An oncoming car also gets an alert from the CarAlert
 * pool, set up nearer the player than the car. The manager registers itself with the road as its
 * trafficManager and withdraws when destroyed.
 */
#include "road/life/AICars.h"

#include <algorithm>

#include "car/CarMovement.h"
#include "catalogue/ScoresManager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "road/life/CarAI.h"
#include "road/life/CarAlert.h"
#include "road/life/RoadLifeLinks.h"
#include "road/RoadManager.h"

AICars* AICars::Instance = nullptr;

namespace {
// The run controller's stage within the current cycle (0 to 2) and its count of stages passed.
int CurrentDiff() {
  const int d = CarMovement::Instance ? CarMovement::Instance->currentDiff : 0;
  return std::clamp(d, 0, 2);
}
// Gives -1 without a run controller; the users raise it to 0 before indexing a table.
int RoadDiff() { return CarMovement::Instance ? CarMovement::Instance->roadDiff : -1; }
}  // namespace

// Both pointers are cleared only while they still name this object, so another manager's
// registration survives.
AICars::~AICars() {
  if (Instance == this) Instance = nullptr;
  if (RoadManager::Instance && RoadManager::Instance->trafficManager == this)
    RoadManager::Instance->trafficManager = nullptr;
}

void AICars::Awake() {
  Instance = this;
  if (!alertObj) alertObj = GetComponent<CarAlert>();
  // The scene stays for the manager's life; asked once, not on every plane.
  vietnamScene = RoadLifeLinks::Get().ActiveSceneName() == kVietnamScene;
  LinkToRoad();
}

// The road may have woken after us; by the first frame both exist.
void AICars::Start() { LinkToRoad(); }

// Called from Awake and again from Start; a link that is already set is left alone, so the repeat
// does no harm.
void AICars::LinkToRoad() {
  RoadManager* r = Road();
  if (r && !r->trafficManager) r->trafficManager = this;
}

void AICars::OnDestroy() {
  if (Instance == this) Instance = nullptr;
  if (RoadManager::Instance && RoadManager::Instance->trafficManager == this)
    RoadManager::Instance->trafficManager = nullptr;
}

void AICars::OnCloned(const engine::CloneMap& map) {
  for (auto& car : AICar) map.Remap(car);
  map.Remap(alertObj);
}

RoadManager* AICars::Road() const { return road ? road : RoadManager::Instance; }

CarAI* AICars::CarAt(int index) const {
  if (index < 0 || index >= static_cast<int>(AICar.size())) return nullptr;
  engine::GameObject* o = AICar[static_cast<size_t>(index)].Get();
  return o ? o->GetComponent<CarAI>() : nullptr;
}

// roadDiff 7 gives 7 / 3 = row 2; 21 and above stay on row 7, and -1 counts as 0.
int AICars::TrafficLevel(int roadDiff) { return std::clamp(std::max(roadDiff, 0) / 3, 0, kLevels - 1); }

void AICars::CarsUpdate(int planeNumber) {
  // 1.
  if (!setCars || noTraffic) return;
  // 2.
  const int level = TrafficLevel(RoadDiff());
  if (currentCar < 0) {
    // 3. Selection: the gap since the last release must beat a fresh draw.
    const auto& table = vietnamScene ? newCarDelayViet : newCarDelay;
    // At level 0 and stage 0 of the normal table d is 45, so the draw lies between 45 and 50 and
    // no car is chosen before 46 planes have passed since carSet. Zen mode doubles d and draws
    // between 90 and 95.
    const float d = static_cast<float>(table[static_cast<size_t>(level)][static_cast<size_t>(CurrentDiff())]);
    const float m = ScoresManager::isZenMode ? 2.0f : 1.0f;
    const float r = engine::Random::U(m * d, m * d + 5);
    if (r < static_cast<float>(planeNumber - carSet)) ChooseCar();
    return;
  }
  // 4.
  PlaceCar(planeNumber, level);
}

// Searches from the cursor to the end, then once from the start, so the cars take turns. With none
// free currentCar stays -1, and a later plane draws again.
void AICars::ChooseCar() {
  const int count = static_cast<int>(AICar.size());
  auto isFree = [this](int i) {
    engine::GameObject* o = AICar[static_cast<size_t>(i)].Get();
    return o && !o->activeSelf();
  };
  for (; nextCar < count; ++nextCar) {
    if (isFree(nextCar)) {
      currentCar = nextCar;
      return;
    }
  }
  for (int i = 0; i < count; ++i) {
    if (isFree(i)) {
      currentCar = i;
      nextCar = i + 1;
      return;
    }
  }
  // Every car is on the road: nothing this time; the cursor stays at the end.
}

void AICars::PlaceCar(int planeNumber, int level) {
  const int pending = currentCar;
  currentCar = -1;  // placed or dropped, the choice is used up
  CarAI* car = CarAt(pending);
  // The car may have come into use since it was chosen; it is then dropped and carSet keeps its
  // old value.
  if (!car || car->gameObject()->activeSelf() || car->carSet) return;

  // The row comes from the level and the column from the remainder of roadDiff: 7 reads row 2,
  // column 1, a threshold of 0.75, so about a quarter of the draws go oncoming.
  const float v = engine::Random::Value();
  const float threshold =
      newCarLeft[static_cast<size_t>(level)][static_cast<size_t>(std::max(RoadDiff(), 0) % 3)];
  const bool oncoming = setLeft && v > threshold && !ScoresManager::isZenMode;
  // At plane 100 the car starts at marker 96 and its alert stands at marker 83. carSet is written
  // before SetCar can refuse, so a refused release also restarts the wait.
  carSet = planeNumber - 4;
  if (!car->SetCar(carSet, oncoming, leftTraffic)) return;

  if (oncoming) {
    CarAlert* pool = alertObj.Get();
    RoadManager* r = Road();
    engine::Transform* marker = r ? r->PlaneMarker(planeNumber - 17) : nullptr;
    if (pool && marker) {
      if (engine::GameObject* alert = pool->GetNewAlert()) {
        // Same side as the oncoming car: SetCar shifts it along the marker's right by -1 in
        // right-hand traffic and by +1 in left-hand traffic.
        const float side = leftTraffic ? 1.3f : -1.3f;
        alert->transform().SetPositionAndRotation(marker->position() + marker->right() * side,
                                                  engine::IdentityQuat());
        alert->SetActive(true);
      }
    } else if (pool) {
      engine::Log::Warning("AICars: no marker for plane ", planeNumber - 17, "; the oncoming car comes unannounced");
    }
  }
  car->gameObject()->SetActive(true);
}

// nextCar is kept, so the search goes on from where it stood before the reset.
void AICars::ResetCars() {
  carSet = 0;
  currentCar = -1;
  for (auto& ref : AICar) {
    engine::GameObject* o = ref.Get();
    if (!o) continue;
    o->SetActive(false);
    if (CarAI* car = o->GetComponent<CarAI>()) car->carSet = false;
  }
  if (CarAlert* pool = alertObj.Get()) pool->DeactivateAll();
}
