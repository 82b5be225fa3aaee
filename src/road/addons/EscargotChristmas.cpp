/*
 * On enabling, hides the carried model while its car is locked, then loads one snow texture by
 * that car's colour number and paints both the model and the wheels with it.
 */
#include "road/addons/EscargotChristmas.h"

#include <string>

#include "catalogue/CarColorManager.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "road/life/RoadLifeLinks.h"

namespace {
// Uses the renderer's own material and not the shared one, so other users of that material keep
// their paint. A missing object, renderer or material is passed over.
void Paint(engine::GameObject* o, const std::shared_ptr<engine::Texture2D>& texture) {
  if (!o) return;
  if (auto* r = o->GetComponent<engine::Renderer>())
    if (engine::Material* m = r->material()) m->SetMainTexture(texture);
}
}  // namespace

void EscargotChristmas::OnEnable() {
  engine::GameObject* model = carObj.Get();
  if (model && !RoadLifeLinks::Get().CarUnlocked(carIndex)) model->SetActive(false);
  // With no colour manager the number is 0, which loads "Textures/car_snow_01_0".
  const int number = CarColorManager::Instance ? CarColorManager::Instance->GetCarColorNumber(carIndex) : 0;
  const auto texture = engine::render_assets::LoadTexture("Textures/car_snow_01_" + std::to_string(number));
  Paint(model, texture);
  Paint(wheelObj.Get(), texture);
}
