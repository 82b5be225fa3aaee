#pragma once
// Other players' scores on the road: keeps the waiting rival scores sorted and, when the player's
// score distance comes within a fixed lead of the lowest one, places a wreck with that rival's car
// and label at the front of the road, so the player reaches it about where the rival's run ended.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "online/ScoreData.h"
#include "road/RoadLinks.h"

namespace engine {
class GameObject;
}
class CarWreck;
class RoadManager;
class WreckedCar;
namespace engine {
class Transform;
}

class WreckedCarPlacer : public engine::Component, public RoadWreckLink {
 public:
  static constexpr float FUTURE_SCORE_OFFSET = 16;
  static constexpr int kPoolSize = 10;

  WreckedCarPlacer() = default;
  WreckedCarPlacer(const WreckedCarPlacer&) = default;
  ~WreckedCarPlacer() override;

  RoadManager* roadManager = nullptr;  // the generator on our object; taken when created
  ScoreSet scoreSet;                   // waiting rival scores, lowest first
  engine::Ref<engine::GameObject> wreckedCarPrefab;
  std::vector<engine::Ref<CarWreck>> carWrecks;
  int currentCarIndex = 0;
  int currentDistance = 0;
  float wreckPlaceOffset = 1;  // how far inside the road edge a wreck stands

  void AddNewHighScore(const ScoreData& score) override;
  // Every frame with the run's score distance; places at most one wreck.
  void UpdateCurrentDistance(float currentDistance) override;
  void ResetWrecks() override;

  // Rival car models no wreck shows now: one of every car is copied here with the scene. A wreck
  // takes its rival's car from here and hands it back when it is taken for another rival or
  // cleared, so a car's model is copied once a scene, not once a wreck (a model missing from the
  // shelf is copied when met). At most kMaxSpareModels are kept (the longest unused goes first).
  static constexpr size_t kMaxSpareModels = 160;
  void ShelveModel(WreckedCar* model);
  // A spare model of car `carID` moved under `wreck`, active; null when there is none.
  WreckedCar* TakeSpareModel(int carID, engine::Transform& wreck);
  size_t SpareModels() const { return spareModels_.size(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  RoadManager* Road() const;
  void MakePool();
  void PlaceWreck(const ScoreData& score);
  // Takes a wreck's model and label off the recycle list of the plane it was placed on.
  void Unlist(size_t wreck);

  // Per wreck: the plane whose recycle list holds its model and label, or kNotListed.
  static constexpr int kNotListed = -0x7fffffff;
  std::vector<int> listedOn_;
  std::vector<engine::Ref<WreckedCar>> spareModels_;  // oldest shelved first
};
