#include "road/scenery/DifferentVfxBreak.h"

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"

void DifferentVfxBreak::Update() {
  engine::GameObject* effect = engine::GameObject::Find(kEffectName);
  if (!effect) return;
  // Whatever draws the effect's particles: a camera-facing effect renderer or the mesh renderer the
  // particles are written into.
  if (auto* renderer = effect->GetComponent<engine::Renderer>())
    if (newMaterial) renderer->SetMaterial(newMaterial);
  engine::GameObject::Destroy(this);
}
