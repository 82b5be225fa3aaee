/*
 * Lends the parked police car to the world for a chase and takes it back afterwards. Awake records
 * the car's local pose and the post's own colliders. ShowLights starts the car, unparents it and
 * turns those colliders off; ResetPolice parks the car again and turns them back on, also on a
 * later enable.
 */
#include "road/life/PolicePatrol.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "road/life/PoliceCar.h"

void PolicePatrol::Awake() {
  if (PoliceCar* car = pc.Get()) {
    pcPos = car->transform().localPosition();
    pcRot = car->transform().localRotation();
  }
  isInitialised = true;
  trig.clear();
  std::vector<engine::Collider*> own;
  gameObject()->GetComponents(own);
  for (engine::Collider* c : own) trig.push_back(c);
}

void PolicePatrol::OnCloned(const engine::CloneMap& map) {
  map.Remap(pc);
  for (auto& c : trig) map.Remap(c);
}

void PolicePatrol::OnEnable() {
  // An enable that comes before Awake would park the car at the default pose, so it is skipped.
  if (isInitialised) ResetPolice();
}

void PolicePatrol::ShowLights() {
  PoliceCar* car = pc.Get();
  if (!car) return;
  car->StartChase();
  // It chases in the world: switching the post off with its plane must not take the car along.
  car->transform().SetParent(nullptr, true);
  for (auto& c : trig)
    if (engine::Collider* collider = c.Get()) collider->SetEnabled(false);
}

// The triggers stay off here, so the post cannot start a new chase until ResetPolice runs.
void PolicePatrol::HideLights() {
  PoliceCar* car = pc.Get();
  if (!car) return;
  car->moveCar = false;
  car->transform().SetParent(&transform(), true);
  if (engine::GameObject* l = car->lights.Get()) l->SetActive(false);
}

void PolicePatrol::SlowDown() {
  PoliceCar* car = pc.Get();
  if (car && car->gameObject()->activeInHierarchy()) car->SlowDown();
}

void PolicePatrol::ResetPolice() {
  PoliceCar* car = pc.Get();
  if (car) {
    car->transform().SetParent(&transform(), false);
    car->transform().SetLocalPosition(pcPos);
    car->transform().SetLocalRotation(pcRot);
    car->ResetPolice();
    if (engine::GameObject* l = car->lights.Get()) l->SetActive(false);
  }
  for (auto& c : trig)
    if (engine::Collider* collider = c.Get()) collider->SetEnabled(true);
}
