#include "road/life/WreckedCarPlacer.h"

#include <cmath>

#include "car/CarMovement.h"
#include "catalogue/CarNames.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/scene/assets.h"
#include "road/life/CarWreck.h"
#include "road/RoadManager.h"
#include "road/life/WreckedCar.h"

WreckedCarPlacer::~WreckedCarPlacer() {
  if (RoadManager* r = roadManager; r && RoadManager::Instance == r && r->wreckedCarPlacer == this)
    r->wreckedCarPlacer = nullptr;
}

void WreckedCarPlacer::Awake() {
  roadManager = GetComponent<RoadManager>();
  if (roadManager && !roadManager->wreckedCarPlacer) roadManager->wreckedCarPlacer = this;
}

void WreckedCarPlacer::Start() { MakePool(); }

void WreckedCarPlacer::OnDestroy() {
  if (roadManager && roadManager->wreckedCarPlacer == this) roadManager->wreckedCarPlacer = nullptr;
  roadManager = nullptr;
}

void WreckedCarPlacer::OnCloned(const engine::CloneMap& map) {
  map.Remap(wreckedCarPrefab);
  carWrecks.clear();  // the copy makes its own pool
  listedOn_.clear();
  spareModels_.clear();
}

RoadManager* WreckedCarPlacer::Road() const { return roadManager ? roadManager : RoadManager::Instance; }

void WreckedCarPlacer::MakePool() {
  if (!carWrecks.empty()) return;
  engine::GameObject* prefab = wreckedCarPrefab.Get();
  if (!prefab) {
    engine::Log::Warning("WreckedCarPlacer: no wreck template; rival scores stay off the road");
    return;
  }
  carWrecks.reserve(kPoolSize);
  for (int i = 0; i < kPoolSize; ++i) {
    engine::GameObject* copy = engine::World::Get().Instantiate(prefab, &transform());
    CarWreck* wreck = copy->GetComponent<CarWreck>();
    if (!wreck) wreck = copy->AddComponent<CarWreck>();
    copy->SetActive(false);
    wreck->placer = this;
    // Made now rather than at the first rival's wreck, mid-drive: room for the car model it takes
    // from the shelf, and the avatar board's own material.
    copy->transform().ReserveChildren(1);
    if (engine::Renderer* avatar = wreck->enemyAvatar.Get()) avatar->material();
    carWrecks.push_back(wreck);
  }
  listedOn_.assign(carWrecks.size(), kNotListed);
  scoreSet.scores.reserve(32);
  spareModels_.reserve(kMaxSpareModels + 1);
  // Every car's wreck model is built and copied once with the scene, onto the shelf: a rival may
  // drive any car of the catalogue, and building or copying one the first time it is met would
  // fall in the middle of a drive.
  for (int car = 0; car < CarNames::kCarCount; ++car) {
    engine::GameObject* model = engine::Content::LoadTemplate(CarWreck::ModelPath(car));
    if (!model) model = engine::Content::LoadTemplate(CarWreck::kFallbackModel);
    if (!model) break;
    engine::GameObject* copy = engine::World::Get().Instantiate(model, &transform());
    WreckedCar* wreck = copy->GetComponent<WreckedCar>();
    if (!wreck) {
      // A model without its paint component is left to the wreck that meets it, which mends it.
      engine::GameObject::Destroy(copy);
      continue;
    }
    wreck->carID = car;
    wreck->PreparePaint();
    ShelveModel(wreck);
  }
}

void WreckedCarPlacer::ShelveModel(WreckedCar* model) {
  if (!model) return;
  engine::GameObject* go = model->gameObject();
  go->SetActive(false);
  go->transform().SetParent(&transform(), false);
  spareModels_.push_back(model);
  if (spareModels_.size() > kMaxSpareModels) {
    if (WreckedCar* oldest = spareModels_.front().Get()) engine::GameObject::Destroy(oldest->gameObject());
    spareModels_.erase(spareModels_.begin());
  }
}

WreckedCar* WreckedCarPlacer::TakeSpareModel(int carID, engine::Transform& wreck) {
  for (size_t i = 0; i < spareModels_.size(); ++i) {
    WreckedCar* model = spareModels_[i].Get();
    if (!model || model->carID != carID) continue;
    spareModels_.erase(spareModels_.begin() + static_cast<long>(i));
    model->transform().SetParent(&wreck, false);
    model->gameObject()->SetActive(true);
    return model;
  }
  return nullptr;
}

void WreckedCarPlacer::AddNewHighScore(const ScoreData& score) {
  scoreSet.scores.push_back(score);
  scoreSet.Sort();
}

void WreckedCarPlacer::UpdateCurrentDistance(float distance) {
  // 1.
  currentDistance = static_cast<int>(std::ceil(distance));
  // 2.
  if (scoreSet.scores.empty()) return;
  // 3.
  const float gain = CarMovement::Instance ? CarMovement::Instance->GetDistanceMultiplier() : 1.0f;
  const ScoreData& lowest = scoreSet.scores.front();
  if (static_cast<float>(lowest.user_score) - FUTURE_SCORE_OFFSET * gain > static_cast<float>(currentDistance)) return;
  const ScoreData due = std::move(scoreSet.scores.front());  // the list gives it up: moved, not copied
  scoreSet.scores.erase(scoreSet.scores.begin());
  PlaceWreck(due);
}

void WreckedCarPlacer::Unlist(size_t wreck) {
  if (wreck >= listedOn_.size() || listedOn_[wreck] == kNotListed) return;
  const int plane = listedOn_[wreck];
  listedOn_[wreck] = kNotListed;
  RoadManager* r = Road();
  CarWreck* w = carWrecks[wreck].Get();
  if (!r || !w) return;
  if (WreckedCar* model = w->carObject.Get()) r->DeletePowerupOnPickup(plane, model->gameObject());
  r->DeletePowerupOnPickup(plane, w->canvasObject.Get());
}

void WreckedCarPlacer::PlaceWreck(const ScoreData& score) {
  MakePool();
  RoadManager* r = Road();
  if (carWrecks.empty() || !r || !r->addHelper || !r->addHelperRight || !r->addHelperLeft) {
    engine::Log::Warning("WreckedCarPlacer: no wreck pool or no road to place the score ", score.user_score, " on");
    return;
  }
  // 1. The cursor moves first: the first wreck used is the second of the pool.
  currentCarIndex = (currentCarIndex + 1) % static_cast<int>(carWrecks.size());
  const size_t index = static_cast<size_t>(currentCarIndex);
  CarWreck* wreck = carWrecks[index].Get();
  if (!wreck) return;
  // A wreck taken again leaves the plane it stood on: recycling that plane later must not switch
  // off the label it now shows elsewhere.
  Unlist(index);
  // 2.
  const bool right = engine::Random::R(0, 2) == 1;
  engine::Vec3 position;
  if (right) {
    const engine::Transform& edge = r->addHelperRight->transform();
    position = edge.position() - edge.right() * wreckPlaceOffset;
  } else {
    const engine::Transform& edge = r->addHelperLeft->transform();
    position = edge.position() + edge.right() * wreckPlaceOffset;
  }
  position.y += 0.1f;
  // 3.
  const float yAngle = r->addHelper->transform().eulerAngles().y;
  // 4.
  wreck->SetupWreck(position, yAngle, !right, score);
  // 5.
  if (WreckedCar* model = wreck->carObject.Get()) {
    r->AddWreckToObstacles(model->gameObject(), wreck->canvasObject.Get());
    if (r->ObstaclesOf(r->planeNumber)) listedOn_[index] = r->planeNumber;
  }
}

void WreckedCarPlacer::ResetWrecks() {
  for (size_t i = 0; i < carWrecks.size(); ++i) {
    Unlist(i);
    if (CarWreck* w = carWrecks[i].Get()) {
      w->RemoveCar();
      w->transform().SetLocalPosition(engine::Vec3(0));
    }
  }
  scoreSet.scores.clear();
}
