// What a location's scene carries beside its road and pools: the camera's draw distance and its
// shake marker, the snow streaming past the camera, the cobbled towns' rumble, the season's swap
// of the trees at the start, and the Mars break effect's own dust.
#include <algorithm>
#include <cstdint>
#include <memory>

#include "content/enviro/locations.h"
#include "content/road/roadside/models.h"
#include "content/road/roadside/roadside_content.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "road/scenery/CameraShake.h"
#include "road/scenery/ChristmasAddon.h"
#include "road/scenery/Cobblestone.h"
#include "road/scenery/CustomCullDistance.h"
#include "road/scenery/DifferentVfxBreak.h"
#include "road/scenery/FallingSnow.h"
#include "road/scenery/TreeLights.h"

namespace content::roadside {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {

// Snowflakes on a clear sheet, a few sizes, scattered by a fixed hash so every run snows alike.
std::shared_ptr<engine::Texture2D> SnowTexture(uint32_t seed) {
  constexpr int kSize = 128;
  auto t = std::make_shared<engine::Texture2D>(kSize, kSize);
  t->Fill(Color(1, 1, 1, 0));
  uint32_t h = seed * 2654435761u + 12345u;
  auto next = [&h] {
    h ^= h << 13;
    h ^= h >> 17;
    h ^= h << 5;
    return h;
  };
  for (int i = 0; i < 40; ++i) {
    const int x = static_cast<int>(next() % kSize), y = static_cast<int>(next() % kSize);
    const int r = static_cast<int>(next() % 2);
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx)
        if (dx * dx + dy * dy <= r * r)
          t->SetPixel((x + dx + kSize) % kSize, (y + dy + kSize) % kSize, Color(1, 1, 1, 0.9f));
  }
  t->SetWrapMode(engine::WrapMode::Repeat);
  t->Apply();
  return t;
}

// One sheet of snow standing across the view `distance` ahead of the camera.
engine::Renderer* SnowLayer(GameObject& parent, const char* name, float distance, float width, float height,
                            float tiles, uint32_t seed) {
  GameObject* layer = GameObject::Create(name, &parent.transform());
  layer->transform().SetLocalPosition(Vec3(0, 0, distance));
  engine::MeshBuilder sheet;
  sheet.Box(Vec3(0), Vec3(width, height, 0.001f));
  auto material = std::make_shared<engine::Material>("Kalvero/UnlitTransparent", name);
  material->SetMainTexture(SnowTexture(seed));
  material->SetTextureScale("_MainTex", engine::Vec2(tiles, tiles * height / width));
  auto* r = layer->AddComponent<engine::MeshRenderer>(sheet.Build(name), material);
  r->receiveFog = false;
  layer->SetActive(false);  // the snow shows them when the scene starts
  return r;
}

void AddSnow(GameObject& camera) {
  GameObject* snow = GameObject::Create("FallingSnow", &camera.transform());
  snow->SetActive(false);
  auto* falling = snow->AddComponent<FallingSnow>();
  falling->snow1 = SnowLayer(*snow, "Snow1", 3, 7, 4.5f, 5, 11);
  falling->snow2 = SnowLayer(*snow, "Snow2", 7, 15, 9, 7, 29);
  snow->SetActive(true);
}

// The rumble of cobbles under the tyres: low noise knocked by the stones' edges, as a loop.
std::shared_ptr<engine::AudioClip> CobbleClip() {
  static const std::shared_ptr<engine::AudioClip> clip = [] {
    engine::synth::Buffer b(44100, 1.0f, true);
    b.AddSteadyNoise(0.35f, 420, 40, 77);
    for (int i = 0; i < 14; ++i) {
      engine::synth::Noise knock;
      knock.start = static_cast<float>(i) / 14.0f;
      knock.duration = 0.03f;
      knock.gain = 0.5f;
      knock.lowPass = 900;
      knock.highPass = 60;
      knock.envelope.attack = 0.002f;
      knock.envelope.release = 0.03f;
      knock.seed = 300u + static_cast<uint32_t>(i);
      b.Add(knock);
    }
    b.Normalize(0.6f);
    return b.ToClip("cobblestone");
  }();
  return clip;
}

void AddCobblestone(GameObject& camera) {
  GameObject* rumble = GameObject::Create("Cobblestone", &camera.transform());
  rumble->SetActive(false);
  auto* source = rumble->AddComponent<engine::AudioSource>();
  source->SetClip(CobbleClip());
  source->SetLoop(true);
  source->SetPositional(false);
  source->SetPlayOnAwake(true);
  source->SetVolume(0);
  rumble->AddComponent<Cobblestone>();
  rumble->SetActive(true);
}

// At the start line: a plain spruce for the rest of the year, a lit Christmas tree for the season.
void AddSeasonTrees(const Location& loc) {
  const Kit kit{loc, loc.palette};
  GameObject* season = GameObject::Create("Season");
  season->transform().SetPosition(Vec3(9, 0, 24));
  Shapes plain;
  kit.Tree(plain, Vec3(0), 5, 2);
  GameObject* spruce = kit.Part(*season, "Spruce", plain);
  GameObject* christmas = kit.Part(*season, "ChristmasTree", plain);
  GameObject* lights = GameObject::Create("Lights", &christmas->transform());
  const Color bulbs[] = {Color(1, 0.2f, 0.2f, 1), Color(1, 0.85f, 0.2f, 1), Color(0.3f, 0.6f, 1, 1)};
  for (int i = 0; i < 3; ++i) {
    Shapes chain;
    for (int j = 0; j < 6; ++j) {
      const float a = 1.05f * static_cast<float>(j) + 2.1f * static_cast<float>(i);
      const float y = 1.8f + 0.5f * static_cast<float>(j);
      const float r = 1.45f - 0.2f * static_cast<float>(j);
      chain.Box(Vec3(r * std::cos(a), y, r * std::sin(a)), Vec3(0.18f), bulbs[i]);
    }
    kit.Part(*lights, "Light" + std::to_string(i), chain);
  }
  Shapes star;
  star.Box(Vec3(0, 5.2f, 0), Vec3(0.4f), Color(1, 0.9f, 0.3f, 1));
  kit.Part(*christmas, "Star", star);
  lights->AddComponent<TreeLights>();
  christmas->SetActive(false);
  auto* swap = season->AddComponent<ChristmasAddon>();
  swap->turnOn.emplace_back(spruce);
  swap->turnOff.emplace_back(christmas);
}

// The red dust of broken rocks: the player's car model carries the break burst ("VFX Break"), and
// the swap looks for it until the car is in the scene.
void AddMarsBreakDust() {
  GameObject* o = GameObject::Create("BreakDust");
  auto dust = std::make_shared<engine::Material>("Kalvero/Particles", "mars break dust");
  dust->SetColor(Color(0.85f, 0.38f, 0.2f, 1));
  o->AddComponent<DifferentVfxBreak>()->newMaterial = dust;
}

}  // namespace

void AttachLocationScenery(std::string_view location, engine::Camera* camera) {
  const Location* loc = FindLocation(location);
  if (!loc) {
    engine::Log::Error("Roadside: no location '", location, "' for its scenery");
    return;
  }
  if (camera) {
    GameObject& cam = *camera->gameObject();
    cam.AddComponent<CameraShake>();
    // Nothing is drawn beyond the thickest fog of the location's presets, where it cannot be seen.
    float farthest = 0;
    if (const enviro::Location* look = enviro::FindLocation(std::string(location) + "_01"))
      for (const enviro::FogPreset& f : look->fog) farthest = std::max(farthest, f.end);
    if (farthest > 0) {
      auto* cull = cam.AddComponent<CustomCullDistance>();
      cull->drawDistance = farthest;
    }
    if (loc->scenery == Scenery::Snow) AddSnow(cam);
    if (loc->scenery == Scenery::France || loc->scenery == Scenery::Poland) AddCobblestone(cam);
  }
  if (loc->scenery == Scenery::Snow) AddSeasonTrees(*loc);
  if (loc->scenery == Scenery::Mars) AddMarsBreakDust();
}

}  // namespace content::roadside
