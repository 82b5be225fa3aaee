/*
 * Picks the pin's mesh at random and tilts it up to 20 degrees about x and y, once at Start. An
 * empty list leaves the mesh alone.
 */
#include "menu/KeyPinRandom.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"

void KeyPinRandom::Start() {
  if (!pinMeshes.empty())
    if (auto* r = gameObject()->GetComponent<engine::MeshRenderer>())
      r->SetMesh(pinMeshes[static_cast<size_t>(engine::Random::R(0, static_cast<int>(pinMeshes.size())))]);
  const float a = engine::Random::U(-20, 20);
  const float b = engine::Random::U(-20, 20);
  transform().SetLocalEulerAngles({a, b, 0});
}
