#pragma once
// A generator that lines every plane from the roadside's pools the way a location does: border
// blocks on both free sides every other plane, an edge and a special edge every plane, a
// decoration every fifth, the big stops queued and placed by their countdowns, sections changed
// with their speed and town signs, cap runs armed. The roadside and render benchmarks share it.
#include "content/road/life/roadlife_parts.h"
#include "content/road/roadside/roadside_content.h"
#include "engine/core/game_object.h"
#include "engine/scene/assets.h"
#include "road/RoadManager.h"
#include "road/roadside/ObstacleManager.h"

namespace bench {

class FurnishedRoad : public RoadManager {
 public:
  ObstacleManager* pool = nullptr;

  void Place(engine::GameObject* o, const engine::Vec3& at, bool right) {
    if (!o) return;
    const engine::Transform& add = addHelper->transform();
    o->transform().SetPositionAndRotation(at, engine::YawOnly(add.rotation()));
    o->SetActive(true);
    if (ObjectList* list = ObstaclesOf(planeNumber)) list->push_back(o);
    (void)right;
  }

  void Stops(bool right) {
    bool& waiting = right ? waitingBigRight : waitingBigLeft;
    int& placing = right ? placingBigR : placingBigL;
    if (placing > 0) {
      placing -= 1;
      return;
    }
    if (!waiting) {
      if (nextGasStation <= 0) PlaceFuel(right);
      else if (nextDShop <= 0) PlaceDoughnut(right);
      else if (nextMotel <= 0) PlaceMotel(right);
      else if (nextJunkyard <= 0) PlaceJunkyard(right);
      else if (nextPolice <= 0) PlacePolice(right);
      else if (nextService == 0) PlaceService(right);
      return;
    }
    switch (right ? bigTypeRight : bigTypeLeft) {
      case EBigPowerup::Gas: SpawnFuel(right); break;
      case EBigPowerup::Service: SpawnService(right); break;
      case EBigPowerup::Doughnut: SpawnDoughnut(right); break;
      case EBigPowerup::Motel: SpawnMotel(right); break;
      case EBigPowerup::Junkyard: SpawnJunkyard(right); break;
      case EBigPowerup::Police: SpawnPolice(right); break;
      default: waiting = false; break;
    }
  }

  engine::Sequence AddRoadBuildings() override {
    co_await engine::NextPhysicsStep();
    --nextGasStation, --nextDShop, --nextMotel, --nextJunkyard, --nextPolice;
    Stops(planeNumber % 2 == 0);
    const engine::Transform& add = addHelper->transform();
    const engine::Vec3 right = add.right();
    // Border blocks every other plane on each free side, edges on every plane, a decoration now
    // and then.
    const int k = planeNumber % 9;
    if (planeNumber % 2 == 0) {
      if (placingBigR <= 0) Place(pool->GetNewBorderR(k).obj.Get(), add.position() + right * newRoadWidth * 1.9f, true);
      if (placingBigL <= 0) Place(pool->GetNewBorderL(k).obj.Get(), add.position() - right * newRoadWidth * 1.9f, false);
    }
    Place(pool->GetNewEdge(planeNumber % 6).obj.Get(), add.position() + right * newRoadWidth, true);
    Place(pool->GetNewSEdge(planeNumber % 6).obj.Get(), add.position() - right * newRoadWidth, false);
    if (planeNumber % 5 == 0) Place(pool->GetNewDecoration(planeNumber % 8), add.position() + right * newRoadWidth * 1.3f, true);
    // Sections and their signs; cap runs.
    if (--placeRocket <= 0) {
      roadVisType = (roadVisType + 1) % 3;
      noEdgeLeft = noEdgeRight = false;
      if (roadVisType == 0) {
        AddTownSign();
      } else {
        AddSpeedSign(roadVisType);
      }
      PlaceRockets();
    }
    if (--placeCoins <= 0) PlaceCoins();
    KeepSequence(StartSequence(AddRoadTurns()));
  }

  engine::Sequence AddRoadTurns() override {
    co_await engine::NextPhysicsStep();
    if (placingBigL <= 0 && placingBigR <= 0) {
      const float f = turnSteps != 0 ? turnStep / turnSteps : 1.0f;
      addHelper->transform().SetRotation(
          glm::normalize(glm::lerp(engine::Euler(startRotation), engine::Euler(targetRotation), f)));
      if (turnStep < turnSteps) turnStep += 1;
      waitValue -= 1;
    }
    CheckTurnSteps();
  }
};

// Links Poland's roadside and the police posts to a road before it wakes, as a run scene does.
inline ObstacleManager* FurnishLikePoland(FurnishedRoad& r) {
  r.planeCount = 24;
  r.roadLength = 240;
  ObstacleManager* pool = content::roadside::AttachRoadside(r, "poland").obstacles;
  r.pool = pool;
  for (RoadManager::ObjectRef* post : {&r.policePatrolL, &r.policePatrolR}) {
    engine::GameObject* o = engine::Content::Instantiate(content::roadlife::kPolicePatrolPath);
    if (o) o->SetActive(false);
    *post = o;
  }
  return pool;
}

}  // namespace bench
