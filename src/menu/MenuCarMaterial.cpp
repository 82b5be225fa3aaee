/*
 * Paints one menu car through its shared material and swaps its two models.
 */
#include "menu/MenuCarMaterial.h"

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

void MenuCarMaterial::ChangeColor(const std::shared_ptr<engine::Texture>& texture) {
  if (engine::Renderer* r = rend.Get())
    if (const auto& m = r->sharedMaterial()) m->SetMainTexture(texture);
}

void MenuCarMaterial::ChangeType(bool isCool) {
  engine::GameObject* plain = defaultCar.Get();
  engine::GameObject* cool = coolCar.Get();
  // With either model missing nothing changes, so the car is not left without a visible one.
  if (!plain || !cool) return;
  plain->SetActive(!isCool);
  cool->SetActive(isCool);
}
