/*
 * Registers the look of the scenery for each entry of the location table, then fills a track
 * scene's components from the same table. RegisterLocation ties textures, materials and an
 * EnviroSetup together through content paths built from the location id, so a name has to be
 * spelled alike where it is registered and where it is loaded. Registration therefore has to come
 * before the setup functions, which load by those paths. The two setup functions find the location
 * by map id and build lists indexed by fog preset, so the fog values and light beams of one index
 * belong together.
 */
#include "content/enviro/enviro_content.h"

#include <memory>
#include <string>

#include "catalogue/CarSetup.h"
#include "content/enviro/locations.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/assets.h"
#include "road/MaterialsManager.h"

namespace content::enviro {
namespace {
using namespace engine;

// A stable seed per location and use, so every location's noise is its own.
uint32_t Seed(std::string_view id, uint32_t salt) {
  // This is the FNV-1a hash with the salt mixed into its start value. For one id, different salts
  // cannot give the same seed, because the xor and the odd multiplier are both reversible modulo
  // 2^32. The cast keeps the result the same whether char is signed or not.
  uint32_t h = 2166136261u ^ salt;
  for (char c : id) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  return h;
}

// Pulls a colour 60% of the way to its average, then darkens it to 80%; alpha is kept. For (1, 0,
// 0.5) the average is 0.5, red becomes 0.7 * 0.8 = 0.56, green 0.3 * 0.8 = 0.24 and blue 0.4.
Color Greyed(const Color& c) {
  const float g = (c.r + c.g + c.b) / 3;
  return Color(Lerp(c.r, g, 0.6f) * 0.8f, Lerp(c.g, g, 0.6f) * 0.8f, Lerp(c.b, g, 0.6f) * 0.8f, c.a);
}

std::string Path(const Location& l, const char* what) { return "Materials/Enviro/" + std::string(l.id) + "/" + what; }
std::string TexturePath(const Location& l, const char* what) {
  return "Textures/Enviro/" + std::string(l.id) + "/" + what;
}

void RegisterLocation(const Location& l) {
  // The lambdas capture the location by value, so they do not depend on the reference passed in.
  // The salts 1, 2 and 3 keep ground, dirt and wall noise of one location apart.
  render_assets::RegisterTexture(TexturePath(l, "ground"), [l] {
    auto t = Texture2D::Noise(l.groundA, l.groundB, 64, 8, Seed(l.id, 1));
    t->SetFilterMode(FilterMode::Trilinear);
    return t;
  });
  render_assets::RegisterTexture(TexturePath(l, "asphalt"), [l] {
    auto t = Texture2D::RoadStripes(l.asphalt, l.roadLine, 128);
    t->SetFilterMode(FilterMode::Trilinear);
    return t;
  });
  render_assets::RegisterTexture(TexturePath(l, "dirt"), [l] {
    auto t = Texture2D::Noise(l.dirtRoad, l.dirtRoad * 1.15f, 64, 8, Seed(l.id, 2));
    t->SetFilterMode(FilterMode::Trilinear);
    return t;
  });
  render_assets::RegisterTexture(TexturePath(l, "walls"), [l] {
    return Texture2D::Noise(l.wallA * 0.92f, l.wallA, 32, 4, Seed(l.id, 3));
  });

  // A null texture gives a plain coloured material. The lambda keeps name and texture as bare
  // pointers, so pass string literals or other strings that live as long as the registration.
  auto lit = [l](const char* name, Color color, bool junk, const char* texture) {
    render_assets::RegisterMaterial(Path(l, name), [l, name, color, junk, texture] {
      auto m = std::make_shared<Material>("Kalvero/Lit", std::string(l.id) + " " + name);
      m->SetColor(junk ? Greyed(color) : color);
      if (texture) m->SetMainTexture(render_assets::LoadTexture(TexturePath(l, texture)));
      return m;
    });
  };
  // White leaves the colour to the wall texture; for the junk variant Greyed turns it into a
  // neutral 0.8 grey.
  lit("enviroA", colors::kWhite, false, "walls");
  lit("enviroAJunk", colors::kWhite, true, "walls");
  lit("enviroARoof", l.roof, false, nullptr);
  lit("enviroAJunkRoof", l.roof, true, nullptr);
  lit("enviroB", l.wallB, false, nullptr);
  lit("enviroBJunk", l.wallB, true, nullptr);
  lit("enviroPowerup", l.powerup, false, nullptr);
  lit("enviroPowerupJunk", l.powerup, true, nullptr);
  lit("powerup", l.powerup * 1.1f, false, nullptr);
  lit("powerupJunk", l.powerup, true, nullptr);
  for (bool junk : {false, true}) {
    render_assets::RegisterMaterial(Path(l, junk ? "groundJunk" : "ground"), [l, junk] {
      auto m = std::make_shared<Material>("Kalvero/Ground", std::string(l.id) + " ground");
      m->SetMainTexture(render_assets::LoadTexture(TexturePath(l, "ground")));
      m->SetTextureScale("_MainTex", Vec2(40));
      if (junk) m->SetColor(Greyed(colors::kWhite));
      return m;
    });
    render_assets::RegisterMaterial(Path(l, junk ? "roadJunk" : "road"), [l, junk] {
      auto m = std::make_shared<Material>("Kalvero/Road", std::string(l.id) + " road");
      m->SetTexture("_MainTex", render_assets::LoadTexture(TexturePath(l, "asphalt")));
      // One road material carries both surfaces, asphalt as the main texture and dirt as the
      // second.
      m->SetTexture("_SecTex", render_assets::LoadTexture(TexturePath(l, "dirt")));
      if (junk) m->SetColor(Greyed(colors::kWhite));
      return m;
    });
  }
  for (int i = 0; i < 2; ++i) {
    render_assets::RegisterMaterial(Path(l, i ? "dustParticleA" : "dustParticle"), [l, i] {
      auto m = std::make_shared<Material>("Kalvero/Particles", std::string(l.id) + " dust");
      // The plain dustParticle takes the dirt-road dust, dust[2], and dustParticleA the asphalt
      // dust, dust[0].
      m->SetColor(i ? l.dust[0] : l.dust[2]);
      m->SetMainTexture(render_assets::LoadTexture("Textures/Cars/soft_dot"));
      return m;
    });
  }

  AssetRegistry::RegisterAsset<EnviroSetup>(std::string(kEnviroSetupPrefix) + std::string(l.id), [l] {
    auto s = std::make_shared<EnviroSetup>();
    s->enviroName = std::string(l.id);
    // Capturing by reference is fine here, since this helper does not outlive the call that builds
    // the setup.
    auto m = [&l](const char* name) { return render_assets::LoadMaterial(Path(l, name)); };
    s->enviroA = m("enviroA");
    s->enviroARoof = m("enviroARoof");
    s->enviroAJunk = m("enviroAJunk");
    s->enviroAJunkRoof = m("enviroAJunkRoof");
    s->enviroB = m("enviroB");
    s->enviroBJunk = m("enviroBJunk");
    s->enviroPowerup = m("enviroPowerup");
    s->enviroPowerupJunk = m("enviroPowerupJunk");
    s->powerup = m("powerup");
    s->powerupJunk = m("powerupJunk");
    s->ground = m("ground");
    s->groundJunk = m("groundJunk");
    s->road = m("road");
    s->roadJunk = m("roadJunk");
    s->dustParticle = m("dustParticle");
    s->dustParticleA = m("dustParticleA");
    s->lightOn = l.lightOn;
    return s;
  });
}

}  // namespace

void RegisterEnviroContent() {
  for (const Location& l : Locations()) RegisterLocation(l);
  for (const char* path : kSharedMaterials)
    render_assets::RegisterMaterial(path, [path] { return std::make_shared<Material>("Kalvero/Lit", path); });
}

bool SetupMaterialsManager(MaterialsManager& look, std::string_view mapId) {
  const Location* l = FindLocation(mapId);
  if (!l) {
    Log::Warning("enviro: no location \"", mapId, "\"; the environment look keeps its settings");
    return false;
  }
  // A missing setup asset leaves the old material set in place, yet fog and dust are still filled
  // and the result is true.
  if (auto setup = AssetRegistry::Asset<EnviroSetup>(std::string(kEnviroSetupPrefix) + std::string(mapId)))
    look.enviroSetups = *setup;
  // These four lists run in parallel, one entry per fog preset. Clearing them first keeps a second
  // call from appending to the earlier location's presets.
  look.fogColor.clear();
  look.fogStart.clear();
  look.fogEnd.clear();
  look.headlightsOn.clear();
  for (const FogPreset& f : l->fog) {
    look.fogColor.push_back(f.color);
    look.fogStart.push_back(f.start);
    look.fogEnd.push_back(f.end);
    look.headlightsOn.push_back(f.headlights);
  }
  look.firstFog = 0;
  look.dirtColor.assign(l->dust.begin(), l->dust.end());
  return true;
}

GameObject* AddSharedMaterials(MaterialsManager& look, Transform* parent) {
  GameObject* holder = World::Get().CreateObject("SharedMaterials", parent);
  holder->SetActive(false);
  look.switchers.clear();
  // The order matters: switcher i belongs to kSharedMaterials[i], so index 3 is the ground and
  // index 4 the road.
  for (const char* path : kSharedMaterials) {
    GameObject* slot = World::Get().CreateObject(path, &holder->transform());
    auto* r = slot->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(render_assets::LoadMaterial(path));
    look.switchers.push_back(r);
  }
  return holder;
}

bool SetupDifferentLights(DifferentLights& lights, std::string_view mapId) {
  const Location* l = FindLocation(mapId);
  if (!l) {
    Log::Warning("enviro: no location \"", mapId, "\"; the light beams keep their settings");
    return false;
  }
  // Entry i is the beam of fog preset i, in the same order as the fog lists of
  // SetupMaterialsManager.
  lights.newLights.clear();
  for (const FogPreset& f : l->fog) lights.newLights.push_back(render_assets::LoadTexture(f.beam));
  lights.firstTexture = 0;
  return true;
}

}  // namespace content::enviro
