/*
 * Start shows both layers. LateUpdate then turns the car's velocity and slide into two scroll
 * speeds, tilts the first layer by the forward one and advances both texture offsets, the second
 * layer more slowly, so that the two drift apart.
 */
#include "road/scenery/FallingSnow.h"

#include "car/CarMovement.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

void FallingSnow::OnCloned(const engine::CloneMap& map) {
  map.Remap(snow1);
  map.Remap(snow2);
}

void FallingSnow::Start() {
  isSnowing = true;
  if (engine::Renderer* r = snow1.Get()) r->gameObject()->SetActive(true);
  if (engine::Renderer* r = snow2.Get()) r->gameObject()->SetActive(true);
  SetEnabled(isSnowing);
  lastPos = transform().position();
}

void FallingSnow::LateUpdate() {
  if (!isSnowing) return;
  // 1. The car's velocity is a displacement per physics step.
  const CarMovement* car = CarMovement::Instance;
  // A displacement of 0.4 per step gives 0.4 * 5 = 2, and a tilt angle of 20 below.
  horizontalScrollSpeed = car ? engine::Magnitude(car->currentVelocity) * 5.0f : 0.0f;
  verticalScrollSpeed = CarMovement::slide * 0.05f;
  // 2.
  if (engine::Renderer* r = snow1.Get())
    r->transform().SetLocalRotation(engine::AngleAxis(horizontalScrollSpeed * 10.0f, engine::kRight));
  // 3.
  const float dt = engine::Time::deltaTime();
  // Offsets accumulate frame by frame, so a change of speed alters the rate without making the
  // snow jump.
  offset1.x += dt * verticalScrollSpeed;
  // The constant keeps snow falling while the car stands still. At a scroll speed of 2 this layer
  // moves 2.2 a second and the other 0.15 + 1.5 = 1.65.
  offset1.y += dt * (horizontalScrollSpeed + 0.2f);
  offset2.x += dt * verticalScrollSpeed * 0.75f;
  offset2.y += dt * (0.15f + horizontalScrollSpeed * 0.75f);
  // 4.
  if (engine::Renderer* r = snow1.Get(); r && r->sharedMaterial()) r->sharedMaterial()->SetTextureOffset("_MainTex", offset1);
  // The offset is written to the shared material, so other renderers using that material scroll
  // along.
  if (engine::Renderer* r = snow2.Get(); r && r->sharedMaterial()) r->sharedMaterial()->SetTextureOffset("_MainTex", offset2);
  lastPos = transform().position();
}
