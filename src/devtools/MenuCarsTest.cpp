/*
 * Fills the scene with car models for viewing. PlaceAll walks the car indices from last to first
 * and calls LoadMainCar for the plain and then the cool model, with a frame between loads.
 * LoadMainCar instantiates a model, poses it, paints its children and hangs a copy of the light
 * rig on it. The two counters gather the outcome, and PlaceAll reports the missing ones at the
 * end.
 */
#include "devtools/MenuCarsTest.h"

#include <string>
#include <vector>

#include "catalogue/CarNames.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/assets.h"

namespace {

constexpr int kTextureDepth = 4;  // how far below the model the snow paint reaches

// Recurses through the children, starting at depth 1 for the model's direct ones, so four levels
// are painted and the model's root object is not.
void Paint(engine::Transform& parent, const std::shared_ptr<engine::Texture2D>& texture, int depth) {
  if (depth > kTextureDepth) return;
  for (engine::Transform* child : parent.children()) {
    engine::GameObject* o = child->gameObject();
    // An object tagged "light" keeps its own texture, but its children are still visited.
    if (!o->CompareTag("light")) {
      if (auto* r = o->GetComponent<engine::Renderer>()) {
        if (engine::Material* m = r->material()) m->SetMainTexture(texture);
      }
    }
    Paint(*child, texture, depth + 1);
  }
}

}  // namespace

void MenuCarsTest::Start() { StartSequence(PlaceAll()); }

engine::Sequence MenuCarsTest::PlaceAll() {
  co_await engine::WaitSeconds(5.0);
  for (int k = CarNames::kCarCount - 1; k >= 0; --k) {
    LoadMainCar(k, false);
    // A frame's pause after each load spreads the work instead of stalling one frame.
    co_await engine::NextFrame();
    LoadMainCar(k, true);
    co_await engine::NextFrame();
  }
  co_await engine::NextFrame();
  if (missingCount > 0)
    engine::Log::Warning("MenuCarsTest: ", missingCount, " of ", 2 * CarNames::kCarCount, " menu models are missing");
}

bool MenuCarsTest::LoadMainCar(int index, bool isCool) {
  if (index < 0 || index >= CarNames::kCarCount) return false;
  const int r = engine::Random::R(0, 12);
  std::string address = "Menu/Cars/" + std::string(CarNames::carObjNames[static_cast<size_t>(index)]);
  if (isCool) address += CarNames::coolSuffix;
  engine::GameObject* model = engine::Content::Instantiate(address);
  if (!model) {
    // A missing model is passed over so the rest of the rows still appear.
    engine::Log::Warning("MenuCarsTest: no model at \"", address, "\"");
    ++missingCount;
    return false;
  }
  if (auto* animator = model->GetComponent<engine::Animator>()) animator->SetEnabled(false);
  model->transform().SetParent(&transform(), false);
  // Plain models stand at x 0 and cool ones at x 10, two units apart along z: car 3 is at z 6 in
  // both rows.
  model->transform().SetLocalPosition({isCool ? 10.0f : 0.0f, 0, 2.0f * static_cast<float>(index)});
  model->transform().SetLocalEulerAngles({0, 90, 0});
  model->SetActive(true);

  // Every model in a snow paint; a missing texture leaves the model unpainted.
  auto texture = engine::render_assets::LoadTexture("Textures/car_snow_01_" + std::to_string(r));
  Paint(model->transform(), texture, 1);

  // With no rig set, or no "Body" child, the lights are left out and the model still counts as
  // placed.
  engine::GameObject* rig = carLights.Get();
  engine::Transform* body = model->transform().Find("Body");
  if (rig && body) {
    engine::Transform* wheel = model->transform().Find("Wheels/wheel_cont_FL");
    const float z = wheel ? wheel->localPosition().z : 0;
    engine::GameObject* lights = engine::World::Get().Instantiate(rig);
    lights->transform().SetParent(body, true);
    // The offset follows the front left wheel: a wheel at z 0.5 puts the rig at y -9.5, and a
    // model without that wheel gets -9. It is set after parenting, so it is relative to the body.
    lights->transform().SetLocalPosition({0, -9 - z, 0.4f});
    lights->SetActive(true);
  }
  ++placedCount;
  return true;
}
