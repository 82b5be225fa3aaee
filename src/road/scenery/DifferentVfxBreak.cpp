#include "road/scenery/DifferentVfxBreak.h"

#include "engine/core/game_object.h"
#include "engine/render/effect_renderer.h"

void DifferentVfxBreak::Update() {
  engine::GameObject* effect = engine::GameObject::Find(kEffectName);
  if (!effect) return;
  if (auto* renderer = effect->GetComponent<engine::ParticleSystemRenderer>())
    if (newMaterial) renderer->SetMaterial(newMaterial);
  engine::GameObject::Destroy(this);
}
