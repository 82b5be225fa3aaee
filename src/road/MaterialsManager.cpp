/*
 * Writes one location's look into shared state and moves it between fog presets selected by index.
 * Start fills the shared materials once. After that ChangeFog blends to a preset in a timed
 * sequence, while ResetFog stops that sequence and jumps to the first preset, and both write
 * through ApplyFog. They share currentFog, which names the preset the next blend starts from.
 * DifferentLights waits until a car exists, then gives it the texture for the index that the blend
 * or the reset passes on.
 */
#include "road/MaterialsManager.h"

#include "car/CarObject.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"

MaterialsManager* MaterialsManager::Instance = nullptr;

namespace {
// Looked up at the time of use and not cached, so a scene without the component, or no current
// world, simply yields null and the callers skip the lights.
DifferentLights* SceneLights() {
  engine::World* world = engine::World::Current();
  return world ? world->FindObjectOfType<DifferentLights>() : nullptr;
}
}  // namespace

void MaterialsManager::Awake() { Instance = this; }

void MaterialsManager::OnDestroy() {
  // A newer manager may already have taken the static pointer; clearing it without this test would
  // cut that one off.
  if (Instance == this) Instance = nullptr;
}

void MaterialsManager::OnCloned(const engine::CloneMap& map) {
  for (auto& r : switchers) map.Remap(r);
  map.Remap(ingameCamera);
}

// Returns a pointer borrowed from the renderer's shared material, or null for a slot outside the
// list, an empty reference or a renderer without a material. Callers test the result, so a partly
// filled list costs just the slots it lacks.
engine::Material* MaterialsManager::SlotMaterial(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(switchers.size())) return nullptr;
  engine::Renderer* r = switchers[static_cast<size_t>(slot)].Get();
  return r ? r->sharedMaterial().get() : nullptr;
}

void MaterialsManager::Start() {
  // 1: the fog distances keep the scene's values until the first reset.
  if (fogColor.empty()) {
    engine::Log::Warning("MaterialsManager: no fog colours; the scene keeps its fog");
  } else {
    engine::RenderSettings::fogColor = fogColor[0];
    if (engine::Camera* cam = ingameCamera.Get()) cam->backgroundColor = fogColor[0];
  }
  // 2: the scene's shared materials take over the location's set.
  if (switchers.size() < kMinSwitchers) {
    // Fewer than 11 entries means the slot numbers cannot be relied on, so no material is touched
    // at all instead of some of them.
    engine::Log::Warning("MaterialsManager: ", switchers.size(), " shared materials, ", int(kMinSwitchers),
                         " needed; the scenery keeps its look");
    return;
  }
  const std::pair<int, const EnviroSetup::MaterialRef*> fills[] = {
      {kEnviroA, &enviroSetups.enviroA},       {kEnviroB, &enviroSetups.enviroB},
      {kPowerup, &enviroSetups.powerup},       {kGround, &enviroSetups.ground},
      {kRoad, &enviroSetups.road},             {kEnviroPowerup, &enviroSetups.enviroPowerup},
      {kEnviroARoof, &enviroSetups.enviroARoof}, {kDustParticle, &enviroSetups.dustParticle},
      {kDustParticleA, &enviroSetups.dustParticleA}};
  // The properties are copied into the existing material instead of swapping the material, so the
  // renderers that share it need no change. An unset source leaves its slot as the scene has it.
  for (const auto& [slot, source] : fills) {
    engine::Material* target = SlotMaterial(slot);
    if (target && *source) target->CopyPropertiesFrom(**source);
  }
  if (engine::Material* traffic = SlotMaterial(kTrafficCars); traffic && !AICarShaders.empty() && AICarShaders[0])
    traffic->SetTexture("_MainTex", AICarShaders[0]->GetTexture("_MainTex"));
}

bool MaterialsManager::ValidPreset(int index, const char* what) const {
  // The three fog arrays must all reach the index because ApplyFog's callers read them unchecked.
  // headlightsOn is not part of the test; its readers check its size themselves and treat a
  // missing entry as off.
  const bool ok = index >= 0 && static_cast<size_t>(index) < fogColor.size() &&
                  static_cast<size_t>(index) < fogStart.size() && static_cast<size_t>(index) < fogEnd.size();
  if (!ok) engine::Log::Warning("MaterialsManager: ", what, " with no fog preset ", index, "; ignored");
  return ok;
}

void MaterialsManager::ApplyFog(const engine::Color& color, float start, float end) {
  engine::RenderSettings::fogColor = color;
  engine::RenderSettings::fogStartDistance = start;
  engine::RenderSettings::fogEndDistance = end;
  // The background takes the fog's colour so that distance fades into the sky without an edge.
  if (engine::Camera* cam = ingameCamera.Get()) cam->backgroundColor = color;
}

void MaterialsManager::ResetFog(CarObject* co) {
  // The blend is stopped before anything is written; left running, it would overwrite the reset
  // values on its next frame.
  StopSequence(kFogSequence);
  if (!ValidPreset(firstFog, "ResetFog")) return;
  currentFog = firstFog;
  const size_t f = static_cast<size_t>(firstFog);
  ApplyFog(fogColor[f], fogStart[f], fogEnd[f]);
  if (co) co->TurnHeadlightOn(f < headlightsOn.size() && headlightsOn[f]);
  if (DifferentLights* lights = SceneLights()) lights->ResetLights();
}

void MaterialsManager::ChangeFog(int index, CarObject* co) {
  if (!ValidPreset(index, "ChangeFog")) return;
  StartSequence(kFogSequence, FogChanger(index));
  // The headlights follow the new preset at once, not at the end of the blend.
  const size_t i = static_cast<size_t>(index);
  if (co) co->TurnHeadlightOn(i < headlightsOn.size() && headlightsOn[i]);
}

engine::Sequence MaterialsManager::FogChanger(int index) {
  // The preset blended from may have been dropped by a bad firstFog; start from the target then.
  const int from = currentFog >= 0 && static_cast<size_t>(currentFog) < fogColor.size() ? currentFog : index;
  // Asking for the current preset starts t at 1, so the loop is skipped and neither fog nor light
  // texture is touched.
  float t = index == currentFog ? 1.0f : 0.0f;
  // Set before the blend and not after it, so a change requested midway takes this target as its
  // starting preset.
  currentFog = index;
  DifferentLights* lights = SceneLights();
  // The sequence sleeps between frames and the lights may be destroyed meanwhile, so it keeps a
  // reference and asks it again each time.
  engine::Ref<DifferentLights> lightsRef = lights;
  const size_t f = static_cast<size_t>(from), to = static_cast<size_t>(index);
  while (t < 1) {
    ApplyFog(engine::Lerp(fogColor[f], fogColor[to], t), engine::Lerp(fogStart[f], fogStart[to], t),
             engine::Lerp(fogEnd[f], fogEnd[to], t));
    // The light texture changes after a quarter of the blend: with fogTime 2 that is about half a
    // second in. The call repeats on the later frames with the same index.
    if (t > 0.25f)
      if (DifferentLights* l = lightsRef.Get()) l->ChangeLights(index);
    // Progress is measured in time, not frames: at fogTime 2 a frame of 0.02 seconds adds 0.01.
    t += engine::Time::deltaTime() / fogTime;
    co_await engine::NextFrame();
  }
}

void MaterialsManager::UpdateMaterials(const engine::Vec3& carPos) {
  const engine::Vec4 pos(carPos, 0);
  for (int slot : {int(kGround), int(kRoad)})
    if (engine::Material* m = SlotMaterial(slot)) m->SetVector("_CarPos", pos);
  // Slot 11 is optional, since the list is accepted from 11 entries on; it exists from the
  // twelfth.
  if (switchers.size() >= 12)
    if (engine::Material* m = SlotMaterial(kExtraCarPos)) m->SetVector("_CarPos", pos);
}

// --- DifferentLights ---

void DifferentLights::Start() { StartSequence(FindCar()); }

void DifferentLights::OnCloned(const engine::CloneMap& map) { map.Remap(carObject); }

// Searches once per frame until a car turns up, because the car may be created after this
// component. One more frame passes before the first texture is applied, also when the car was
// linked beforehand.
engine::Sequence DifferentLights::FindCar() {
  for (;;) {
    if (carObject) {
      co_await engine::NextFrame();
      Apply(firstTexture);
      co_return;
    }
    engine::World* world = engine::World::Current();
    carObject = world ? world->FindObjectOfType<CarObject>() : nullptr;
    co_await engine::NextFrame();
  }
}

// Both public calls and the start sequence end here. Without a car the request is dropped, not
// remembered; a bad index leaves the present texture in place.
void DifferentLights::Apply(int index) {
  CarObject* car = carObject.Get();
  if (!car) return;
  if (index < 0 || static_cast<size_t>(index) >= newLights.size()) {
    engine::Log::Warning("DifferentLights: no light texture ", index, "; the lights stay as they are");
    return;
  }
  car->ChangeLights(newLights[static_cast<size_t>(index)]);
}

void DifferentLights::ChangeLights(int index) { Apply(index); }

void DifferentLights::ResetLights() { Apply(firstTexture); }
