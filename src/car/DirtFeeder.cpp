/*
 * Each frame it finds the player's current car model, hands its rear wheels to the `DirtManager`
 * on the same object when the model has changed, and writes the throw rate into the manager's
 * `carSpeed`. That field therefore carries throws per second, not a velocity.
 */
#include "car/DirtFeeder.h"

#include "car/CarEffects.h"
#include "car/CarMovement.h"
#include "car/CarObject.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

// With a throw rate of 10, full dirt, a full-speed step of 0.15 and a move of 0.075 per step, the
// speed factor is 0.5 and the rate is 5. Above the full-speed step the factor stays at 1.
float DirtFeeder::RateFor(const CarMovement& car, float throwRate, float fullSpeedStep) {
  if (!car.carRunning || car.startDelay || car.gameEnded || car.gamePaused) return 0;
  // The road's own surface under the car: 1 on a dirt section, 0 on asphalt.
  const float dirt = car.carOnDirt;
  if (dirt <= 0) return 0;
  // A step of zero or less turns speed scaling off: the factor is 1 even for a car at rest, and
  // nothing is divided by zero.
  const float speed = fullSpeedStep > 0 ? engine::Clamp01(engine::Magnitude(car.currentVelocity) / fullSpeedStep) : 1;
  return throwRate * engine::Clamp01(dirt) * speed;
}

void DirtFeeder::Update() {
  DirtManager* manager = GetComponent<DirtManager>();
  // Only the manager that is the current shared instance is driven; any other one is left
  // untouched.
  if (!manager || DirtManager::Instance() != manager) return;
  const CarMovement* car = CarMovement::Instance;
  CarObject* model = car ? car->carObject.Get() : nullptr;
  if (!model) {
    // Without a model the rate is set to zero so that a value from the previous car does not
    // linger.
    manager->carSpeed = 0;
    return;
  }
  // Binding comes before the rate is set, so a new rate is not paired with the previous model's
  // wheels. It runs only when the model changes, not each frame.
  if (boundTo_.Get() != model) Bind(*manager, *model);
  manager->carSpeed = RateFor(*car, throwRate, fullSpeedStep);
}

void DirtFeeder::Bind(DirtManager& manager, CarObject& model) {
  boundTo_ = &model;
  // The old entries belong to the previous model and have to go first. A rear wheel that is not
  // set is skipped, so the list can hold fewer than two.
  manager.wheels.clear();
  for (engine::Transform* wheel : {model.wheelLeftRear, model.wheelRightRear})
    if (wheel) manager.wheels.push_back(wheel->gameObject());
}
