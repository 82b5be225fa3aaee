/*
 * Registers the textures and materials that the road-life builders share, and supplies the small
 * helpers they assemble objects with. Materials are registered under path constants, and Shape and
 * Particles fetch them again through M, so RegisterMaterials has to run before a builder uses
 * them. Child makes a placed object, Shape adds a mesh to one, and Sound and Particles attach
 * configured components to an existing object. The helpers return raw pointers so that callers can
 * go on wiring the parts together.
 */
#include "content/road/life/roadlife_parts.h"

#include "engine/anim/animation_clip.h"
#include "engine/anim/particle_system.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/assets.h"

namespace content::roadlife {
using namespace engine;

void RegisterMaterials() {
  render_assets::RegisterTexture(kTrafficClean, [] {
    auto t = Texture2D::Noise(Color(0.92f, 0.92f, 0.92f, 1), Color(1, 1, 1, 1), 64, 6, 11);
    t->SetName(kTrafficClean);
    return t;
  });
  render_assets::RegisterTexture(kTrafficDirt, [] {
    auto t = Texture2D::Noise(Color(0.45f, 0.36f, 0.25f, 1), Color(0.7f, 0.6f, 0.45f, 1), 64, 10, 23);
    t->SetName(kTrafficDirt);
    return t;
  });
  // The 32 rows make eight cells of 4, with rows 0 to 3 lit. Moving the texture offset by 1/8
  // shifts the light by one cell.
  render_assets::RegisterTexture(kLightBarTexture, [] {
    // Eight cells, one lit, so a scrolling offset runs the light along the bar.
    auto t = std::make_shared<Texture2D>(4, 32);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 4; ++x) t->SetPixel(x, y, y < 4 ? Color(1, 0.1f, 0.05f, 1) : Color(0.15f, 0.02f, 0.02f, 1));
    t->Apply();
    t->SetName(kLightBarTexture);
    return t;
  });
  render_assets::RegisterMaterial(kTrafficPaint, [] {
    auto m = std::make_shared<Material>("Kalvero/CarPaintDirt", "traffic paint");
    m->SetMainTexture(render_assets::LoadTexture(kTrafficClean));
    // The dirt is bound as a second texture beside the clean one, and _Value starts at 0.
    m->SetTexture("_SecTex", render_assets::LoadTexture(kTrafficDirt));
    m->SetFloat("_Value", 0);
    m->SetFloat("_Gloss", 0.45f);
    return m;
  });
  render_assets::RegisterMaterial(kLit, [] { return std::make_shared<Material>("Kalvero/Lit", "road life"); });
  render_assets::RegisterMaterial(kGlow, [] { return std::make_shared<Material>("Kalvero/Unlit", "road life glow"); });
  render_assets::RegisterMaterial(kWater, [] {
    auto m = std::make_shared<Material>("Kalvero/UnlitTransparent", "water");
    m->SetColor(Color(1, 1, 1, 0.75f));
    return m;
  });
  render_assets::RegisterMaterial(kParticles,
                                  [] { return std::make_shared<Material>("Kalvero/Particles", "road life particles"); });
  // Uses the same shader as kGlow but is registered as a separate material, so the two can be set
  // up differently.
  render_assets::RegisterMaterial(kLabel, [] { return std::make_shared<Material>("Kalvero/Unlit", "wreck label"); });
  render_assets::RegisterMaterial(kLightBar, [] {
    auto m = std::make_shared<Material>("Kalvero/Unlit", "light bar");
    m->SetMainTexture(render_assets::LoadTexture(kLightBarTexture));
    return m;
  });
}

std::shared_ptr<Material> M(const char* path) { return render_assets::LoadMaterial(path); }

// Position and angles are local to the parent, which is attached at creation.
GameObject* Child(GameObject& parent, std::string name, const Vec3& position, const Vec3& euler) {
  GameObject* o = GameObject::Create(std::move(name), &parent.transform());
  o->transform().SetLocalPosition(position);
  o->transform().SetLocalEulerAngles(euler);
  return o;
}

// The mesh is a shared pointer, so callers can pass one mesh to several shapes, as with the
// trailer's crates and the robot's wheels.
GameObject* Shape(GameObject& parent, std::string name, std::shared_ptr<Mesh> mesh, const char* material,
                  const Vec3& position, const Vec3& euler) {
  GameObject* o = Child(parent, std::move(name), position, euler);
  o->AddComponent<MeshRenderer>(std::move(mesh), M(material));
  return o;
}

// The centre shifts the geometry and leaves the object's origin alone, which lets a part hang off
// a pivot. Size comes first here, but MeshBuilder::Box takes the centre first.
std::shared_ptr<Mesh> BoxMesh(const Vec3& size, const Color& color, const Vec3& center) {
  MeshBuilder mb;
  mb.Box(center, size, color);
  return mb.Build("box");
}

std::shared_ptr<Mesh> WheelMesh(float radius, float width, const Color& color) {
  MeshBuilder mb;
  // The turn is baked into the mesh, so the axle lies along local x while the object keeps its own
  // rotation free. SpinClip turns about that same axis.
  mb.SetTransform(glm::mat4_cast(AngleAxis(90, kForward)));
  mb.Cylinder(Vec3(0), radius, width, 10, color);
  return mb.Build("wheel");
}

std::shared_ptr<AudioClip> Clip(const char* path) { return path ? Content::Load<AudioClip>(path) : nullptr; }

// A null path leaves the source without a clip, for a component to supply one later. The other
// settings are applied either way.
AudioSource* Sound(GameObject& o, const char* clipPath, bool loop, bool playOnAwake, float volume) {
  auto* s = o.AddComponent<AudioSource>();
  if (clipPath) s->SetClip(Clip(clipPath));
  s->SetLoop(loop);
  s->SetPlayOnAwake(playOnAwake);
  s->SetVolume(volume);
  s->SetPositional(true);
  s->SetDistances(3, 40);
  return s;
}

ParticleSystem* Particles(GameObject& o, const Color& color, float rate, float speed, float size, float lifetime) {
  auto* ps = o.AddComponent<ParticleSystem>();
  ps->main.startColor = color;
  // The given value is the upper bound and the lower one a fraction of it: speed 2 gives 1.4 to 2.
  ps->main.startSpeed = MinMax(speed * 0.7f, speed);
  ps->main.startSize = MinMax(size * 0.6f, size);
  ps->main.startLifetime = MinMax(lifetime * 0.7f, lifetime);
  // Caps the live particles whatever the rate. At 50 per second and a lifetime of 2, even the
  // shortest life of 1.4 seconds would call for 70.
  ps->main.maxParticles = 64;
  ps->emission.rateOverTime = rate;
  o.AddComponent<WorldMeshRenderer>()->SetSharedMaterial(M(kParticles));
  return ps;
}

std::shared_ptr<AnimationClip> SpinClip(std::string name, std::initializer_list<std::string> paths) {
  auto clip = std::make_shared<AnimationClip>(std::move(name), 1.0f, true);
  // One full turn about x each second for every path. 0 and 360 degrees are the same pose, so the
  // loop shows no seam, and an empty list gives a clip without tracks.
  for (const std::string& p : paths) clip->Rotation(p, {{0.0f, Vec3(0)}, {1.0f, Vec3(360, 0, 0)}});
  return clip;
}

}  // namespace content::roadlife
