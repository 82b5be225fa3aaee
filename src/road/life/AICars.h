#pragma once
// Traffic release: once for every new road plane, decides whether the next of the scene's traffic
// cars enters the road, and whether it goes the player's way or comes towards the player. The
// release is measured in planes and follows three small tables indexed by how far the run has come.
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "road/RoadLinks.h"

namespace engine {
class GameObject;
}
class CarAI;
class CarAlert;
class RoadManager;

class AICars : public engine::Component, public RoadTrafficLink {
 public:
  static constexpr int kLevels = 8;
  using DelayTable = std::array<std::array<int, 3>, kLevels>;
  using LeftTable = std::array<std::array<float, 3>, kLevels>;
  static constexpr const char* kVietnamScene = "scene_vietnam_day";

  // The scene's traffic manager; set when it is created.
  static AICars* Instance;

  AICars() = default;
  AICars(const AICars&) = default;
  ~AICars() override;

  std::vector<engine::Ref<engine::GameObject>> AICar;  // the traffic cars, each with a CarAI; never grows
  bool setCars = true;     // releases are allowed
  bool setLeft = true;     // oncoming cars are allowed
  bool noTraffic = false;  // no releases (powerups)
  bool leftTraffic = false;
  int carSet = 0;       // plane number at which the last car was placed
  int nextCar = 0;      // where the search for a free car starts
  int currentCar = -1;  // car chosen for placement on the next plane; -1 = none
  DelayTable newCarDelay = kNewCarDelay;
  DelayTable newCarDelayViet = kNewCarDelayViet;
  LeftTable newCarLeft = kNewCarLeft;
  engine::Ref<CarAlert> alertObj;
  // Taken when the manager is created: the loaded scene releases by the Vietnam delay table.
  bool vietnamScene = false;
  // The road whose markers the cars follow; null: RoadManager::Instance.
  RoadManager* road = nullptr;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

  // Once per new plane during the run: choose a car, or place the car chosen on the last call.
  void CarsUpdate(int planeNumber) override;
  // Run start and revive: every car off and free, nothing pending, the alerts off.
  void ResetCars() override;
  void SetCars(bool on) override { setCars = on; }
  void SetLeft(bool on) override { setLeft = on; }

  // Traffic level of a run: floor(max(roadDiff, 0) / 3), at most the last row.
  static int TrafficLevel(int roadDiff);

  static constexpr DelayTable kNewCarDelay = {{{45, 36, 28}, {29, 23, 19}, {29, 23, 19}, {29, 23, 19},
                                               {23, 18, 15}, {23, 18, 15}, {21, 16, 14}, {20, 15, 13}}};
  static constexpr DelayTable kNewCarDelayViet = {{{45, 36, 28}, {29, 23, 19}, {26, 23, 19}, {23, 23, 19},
                                                   {21, 18, 15}, {19, 18, 15}, {18, 16, 14}, {17, 15, 13}}};
  // A threshold of 2 can never be exceeded by a unit draw: no car of that cell comes towards the player.
  static constexpr LeftTable kNewCarLeft = {{{2, 0.9f, 0.8f}, {2, 0.85f, 0.75f}, {0.85f, 0.75f, 0.65f},
                                             {0.85f, 0.75f, 0.65f}, {0.85f, 0.75f, 0.65f}, {0.7f, 0.6f, 0.5f},
                                             {0.7f, 0.6f, 0.5f}, {0.7f, 0.6f, 0.5f}}};

 private:
  RoadManager* Road() const;
  CarAI* CarAt(int index) const;
  void ChooseCar();
  void PlaceCar(int planeNumber, int level);
  void LinkToRoad();
};
