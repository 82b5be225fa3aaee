#include "road/life/WreckedCar.h"

#include <memory>
#include <string>

#include "car/CarMovement.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "road/life/RoadLifeLinks.h"
#include "road/RoadManager.h"

void WreckedCar::OnCloned(const engine::CloneMap& map) {
  for (auto& r : carRenderers) map.Remap(r);
}

void WreckedCar::SetupCar(int colorID) {
  // 1.
  const std::string track = CarMovement::Instance ? CarMovement::Instance->trackName : std::string(kDefaultTrack);
  engine::Renderer* body = carRenderers.empty() ? nullptr : carRenderers.front().Get();
  if (!body) {
    engine::Log::Warning("WreckedCar on '", gameObject()->name(), "': no body renderer to paint");
    return;
  }
  // 2. The body's own copy, taking over the location's car material.
  std::shared_ptr<engine::Material> paint =
      body->sharedMaterial() ? std::make_shared<engine::Material>(*body->sharedMaterial())
                             : std::make_shared<engine::Material>("Kalvero/CarPaintDirt", "wreck");
  if (auto location = engine::render_assets::LoadMaterial("Materials/" + track)) paint->CopyPropertiesFrom(*location);
  // 3. A missing texture leaves the slot empty.
  const std::string texturePath = "Textures/car_" + track + "_" + std::to_string(colorID);
  paint->SetMainTexture(engine::render_assets::LoadTexture(texturePath));
  // 4.
  if (paint->HasProperty("_SecTex")) {
    paint->SetTexture("_SecTex", engine::render_assets::LoadTexture(texturePath + "b"));
    paint->SetFloat("_Value", 1);
  }
  // 5. The first Mars stretch is clean.
  if (RoadLifeLinks::Get().ActiveSceneIndex() == kMarsSceneIndex && RoadManager::Instance &&
      RoadManager::Instance->roadLevel == 0)
    paint->SetFloat("_Value", 0);
  body->SetMaterial(paint);
  // 6.
  for (size_t i = 1; i < carRenderers.size(); ++i)
    if (engine::Renderer* r = carRenderers[i].Get()) r->SetSharedMaterial(paint);
}
