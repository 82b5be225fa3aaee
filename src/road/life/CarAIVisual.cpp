#include "road/life/CarAIVisual.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

void CarAIVisual::Awake() {
  engine::Renderer* first = carParts.empty() ? nullptr : carParts.front().Get();
  if (!first || !first->sharedMaterial()) {
    engine::Log::Warning("CarAIVisual on '", gameObject()->name(), "': no painted part; the paint cannot blend");
    return;
  }
  source_ = first->sharedMaterial();
  material_ = std::make_shared<engine::Material>(*source_);
  material_->SetFloat("_Value", 0);
  for (auto& part : carParts)
    if (engine::Renderer* r = part.Get()) r->SetSharedMaterial(material_);
}

void CarAIVisual::OnCloned(const engine::CloneMap& map) {
  for (auto& part : carParts) map.Remap(part);
  material_.reset();  // the copy makes its own when it is created
  source_.reset();
}

void CarAIVisual::OnEnable() {
  // A blend cut off by the car being switched off leaves its guard standing; without clearing it
  // the car would never start another blend.
  treshhold = 0;
  // The location look switches the shared traffic texture; each car's copy takes it up here.
  if (material_ && source_) material_->SetMainTexture(source_->mainTexture());
  if (setSecondColor) currentColor = 1;
  Write();
}

void CarAIVisual::Write() {
  if (material_) material_->SetFloat("_Value", currentColor);
}

void CarAIVisual::NextColor(float nextC) {
  nextColor = nextC;
  if (treshhold > 0) return;
  treshhold = kBlendGuard;
  if (isActiveAndEnabled()) StartSequence("Blend", Blend());
}

engine::Sequence CarAIVisual::Blend() {
  const float startColor = currentColor;
  float t = 0;
  while (t < 1) {
    const float dt = engine::Time::deltaTime();
    t += dt;
    currentColor = engine::Lerp(startColor, nextColor, t);
    Write();
    treshhold -= dt;
    co_await engine::NextFrame();
  }
  currentColor = nextColor;
  Write();
}
