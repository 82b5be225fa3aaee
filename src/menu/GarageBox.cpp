/*
 * Registers the display box as the shared instance and puts textures on its material. Awake has to
 * run first, since ChangeMaterial does nothing without the renderer found there.
 */
#include "menu/GarageBox.h"

#include "engine/core/game_object.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"

GarageBox* GarageBox::Instance = nullptr;

void GarageBox::Awake() {
  Instance = this;
  render = GetComponent<engine::Renderer>();
}

void GarageBox::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void GarageBox::ChangeMaterial(const std::shared_ptr<engine::Texture>& tex) {
  engine::Renderer* r = render.Get();
  if (!r) return;
  if (engine::Material* m = r->material()) m->SetMainTexture(tex);
}
