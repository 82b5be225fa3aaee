#include "road/life/WreckedCar.h"

#include <memory>
#include <string>

#include "car/CarMovement.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "road/life/RoadLifeLinks.h"
#include "road/RoadManager.h"

namespace {
// What a wreck wears when its body has no material of its own to start from.
engine::Material FallbackPaint() { return engine::Material("Kalvero/CarPaintDirt", "wreck"); }
}  // namespace

void WreckedCar::OnCloned(const engine::CloneMap& map) {
  for (auto& r : carRenderers) map.Remap(r);
  // A copy paints itself from what its body wears.
  builtPaint_.reset();
  paint_.reset();
}

void WreckedCar::PreparePaint() {
  if (paint_) return;
  engine::Renderer* body = carRenderers.empty() ? nullptr : carRenderers.front().Get();
  if (!body) return;
  builtPaint_ = body->sharedMaterial();
  paint_ = std::make_shared<engine::Material>(builtPaint_ ? *builtPaint_ : FallbackPaint());
}

void WreckedCar::SetupCar(int colorID) {
  // 1.
  const std::string_view track =
      CarMovement::Instance ? std::string_view(CarMovement::Instance->trackName) : std::string_view(kDefaultTrack);
  engine::Renderer* body = carRenderers.empty() ? nullptr : carRenderers.front().Get();
  if (!body) {
    engine::Log::Warning("WreckedCar on '", gameObject()->name(), "': no body renderer to paint");
    return;
  }
  // 2. The body's own copy, taking over the location's car material. The first time the copy is
  // made; after that it is filled again from the same built material, so nothing of an earlier
  // rival's paint stays on it.
  // (Assigned from the built material itself, not through a temporary copy of it.)
  if (!paint_) PreparePaint();
  else if (builtPaint_) *paint_ = *builtPaint_;
  else *paint_ = FallbackPaint();
  engine::Material& paint = *paint_;
  path_.assign("Materials/").append(track);
  if (auto location = engine::render_assets::LoadMaterial(path_)) paint.CopyPropertiesFrom(*location);
  // 3. A missing texture leaves the slot empty.
  path_.assign("Textures/car_").append(track).append("_");
  engine::AppendInt(path_, colorID);
  paint.SetMainTexture(engine::render_assets::LoadTexture(path_));
  // 4.
  if (paint.HasProperty("_SecTex")) {
    path_.push_back('b');
    paint.SetTexture("_SecTex", engine::render_assets::LoadTexture(path_));
    paint.SetFloat("_Value", 1);
  }
  // 5. The first Mars stretch is clean.
  if (RoadLifeLinks::Get().ActiveSceneIndex() == kMarsSceneIndex && RoadManager::Instance &&
      RoadManager::Instance->roadLevel == 0)
    paint.SetFloat("_Value", 0);
  body->SetMaterial(paint_);
  // 6.
  for (size_t i = 1; i < carRenderers.size(); ++i)
    if (engine::Renderer* r = carRenderers[i].Get()) r->SetSharedMaterial(paint_);
}
