/*
 * On enabling, hides the carried model while its car is locked and, if setColor is on, puts a
 * texture on its shared material. When a CarMovement exists the texture is loaded by track name
 * and colour number; otherwise the colour manager supplies it by colour index.
 */
#include "road/addons/EscargotCar.h"

#include <memory>
#include <string>

#include "car/CarMovement.h"
#include "catalogue/CarColorManager.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "road/life/RoadLifeLinks.h"

void EscargotCar::OnEnable() {
  engine::GameObject* model = carObj.Get();
  if (!model) return;
  // 1. Hidden for good; the paint below still reaches its material.
  if (!RoadLifeLinks::Get().CarUnlocked(carIndex)) model->SetActive(false);
  if (!setColor) return;
  // 2.
  std::shared_ptr<engine::Texture> texture;
  CarColorManager* colors = CarColorManager::Instance;
  if (CarMovement::Instance) {
    // Colour number 0 is used when there is no colour manager.
    const int number = colors ? colors->GetCarColorNumber(carIndex) : 0;
    // A track name of "abc" with number 2 loads "Textures/car_abc_2".
    texture = engine::render_assets::LoadTexture("Textures/car_" + CarMovement::Instance->trackName + "_" +
                                                 std::to_string(number));
  } else if (colors) {
    texture = colors->GetCarTex(carIndex, colors->GetCarColorIndex(carIndex));
  }
  engine::Renderer* r = model->GetComponent<engine::Renderer>();
  if (r && r->sharedMaterial()) r->sharedMaterial()->SetMainTexture(texture);  // every user of it changes
}
