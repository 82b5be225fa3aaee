/*
 * Reacts to a hit on the tractor: a traffic car is stopped, other objects switch the explosion on,
 * and the tractor's crossing may then be ended.
 */
#include "road/life/TractorCollision.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "road/life/CarAI.h"
#include "road/life/RoadLifeLinks.h"
#include "road/life/Tractor.h"

void TractorCollision::OnCloned(const engine::CloneMap& map) {
  map.Remap(tractor);
  map.Remap(explosion);
}

void TractorCollision::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject* other = collision.collider ? collision.collider->gameObject() : collision.gameObject;
  // A hit without an object is ignored, so the tractor keeps moving.
  if (!other) return;
  RoadLifeLinks& links = RoadLifeLinks::Get();
  engine::GameObject* boom = explosion.Get();
  if (CarAI* car = other->GetComponentInParent<CarAI>()) {
    car->StopCar();
  } else if (boom) {
    boom->SetActive(true);
  }
  // A player's hit unlocks nothing when there is no explosion object.
  if (boom && links.IsPlayerCar(other)) links.UnlockAchievement(kAchievementId, kAchievementTitle);
  if (stopTractor)
    if (Tractor* t = tractor.Get()) t->StopTractor();
}
