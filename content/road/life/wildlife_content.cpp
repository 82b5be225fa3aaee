// Roadside wildlife and water: a leaping dolphin, a rolling wave, a tumbleweed, an eagle that takes
// off as the car comes near, and a wiggling fish.
#include "content/road/life/roadlife_parts.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/scene/assets.h"
#include "road/life/Dolphin.h"
#include "road/life/EagleStart.h"
#include "road/life/FishRotator.h"
#include "road/life/Tumbleweed.h"
#include "road/life/Wave.h"

namespace content::roadlife {
namespace {
using namespace engine;

// Builds the dolphin, wave, tumbleweed, eagle and fish templates from simple boxes and wedges,
// each with a behaviour component on its root. RegisterWildlife ties each builder to its path.
// Where a behaviour drives separate parts, the builder makes those parts as child objects and
// stores pointers to them in the component. The eagle also has an animation clip that finds its
// parts by child name, so its builder and its clip must agree on names and starting positions.
std::shared_ptr<Mesh> SplashMesh() {
  MeshBuilder mb;
  for (int i = 0; i < 6; ++i) {
    const float a = 1.047f * static_cast<float>(i);
    mb.Box({std::cos(a) * 0.25f, 0.15f, std::sin(a) * 0.25f}, {0.12f, 0.3f, 0.12f}, Color(0.85f, 0.95f, 1, 1));
  }
  return mb.Build("splash");
}

// The body hangs 1.5 below its pivot, so turning the pivot about x swings it through an arc out of
// the water and back in.
void BuildDolphin(GameObject& root) {
  root.SetName("Dolphin");
  // The pieces are modelled 1.5 above this pivot, which puts the unturned body at 0.3 over the
  // root. A quarter turn about x brings it down to the pivot's own height, 1.2 under the root.
  GameObject* pivot = Child(root, "Pivot", {0, -1.2f, 0});
  MeshBuilder mb;
  const Color grey(0.45f, 0.5f, 0.58f, 1);
  mb.Box({0, 1.5f, 0}, {0.35f, 0.3f, 1.2f}, grey);
  mb.Box({0, 1.5f, 0.75f}, {0.15f, 0.12f, 0.3f}, grey);
  mb.Wedge({0, 1.75f, 0}, {0.06f, 0.25f, 0.3f}, grey);
  mb.Box({0, 1.5f, -0.7f}, {0.5f, 0.05f, 0.2f}, grey);
  Shape(*pivot, "Body", mb.Build("dolphin"), kLit);
  auto splash = SplashMesh();
  GameObject* start = Shape(root, "SplashStart", splash, kGlow, {0, 0, -1.3f});
  GameObject* end = Shape(root, "SplashEnd", splash, kGlow, {0, 0, 1.3f});
  // Scaled to nothing rather than switched off: both splashes stay active but cannot be seen until
  // their scale is raised.
  start->transform().SetLocalScale(Vec3(0));
  end->transform().SetLocalScale(Vec3(0));
  auto* d = root.AddComponent<Dolphin>();
  // The component gets the pivot, not the mesh object, because turning the mesh's parent is what
  // carries the body along its arc.
  d->dolphinBody = pivot;
  d->splashStart = start;
  d->splashEnd = end;
}

void BuildWave(GameObject& root) {
  root.SetName("Wave");
  MeshBuilder mb;
  mb.Box({0, 0.1f, 0}, {0.5f, 0.25f, 6}, Color(0.75f, 0.9f, 1, 1));
  // The white crest sits on the ridge, from 0.22 to 0.34 against a ridge top of 0.225. It is half
  // a unit shorter and shifted towards -x.
  mb.Box({-0.2f, 0.28f, 0}, {0.2f, 0.12f, 5.5f}, Color(1, 1, 1, 1));
  root.AddComponent<MeshRenderer>(mb.Build("wave"), M(kWater));
  root.AddComponent<Wave>();
}

void BuildTumbleweed(GameObject& root) {
  root.SetName("Tumbleweed");
  // Roll carries the shell and the core, both centred 0.35 above the ground. Having three objects
  // lets the whole weed move while its two layers turn separately.
  GameObject* tw = Child(root, "Roll");
  const Color dry(0.6f, 0.5f, 0.3f, 1);
  GameObject* outside = Child(*tw, "Outside", {0, 0.35f, 0});
  GameObject* inside = Child(*tw, "Inside", {0, 0.35f, 0});
  MeshBuilder shell, core;
  for (int i = 0; i < 3; ++i) {
    // Three thin plates through one centre, each turned further than the last: the first is flat,
    // the third is at 120, 70 and 40 degrees. Together they read as a ragged ball.
    shell.SetTransform(glm::mat4_cast(Euler(60.0f * i, 35.0f * i, 20.0f * i)));
    shell.Box(Vec3(0), {0.6f, 0.05f, 0.6f}, dry);
    core.SetTransform(glm::mat4_cast(Euler(45.0f * i, 70.0f * i, 0)));
    core.Box(Vec3(0), {0.35f, 0.04f, 0.35f}, dry * 0.8f);
  }
  Shape(*outside, "Shell", shell.Build("tumbleweed shell"), kLit);
  Shape(*inside, "Core", core.Build("tumbleweed core"), kLit);
  auto* t = root.AddComponent<Tumbleweed>();
  t->tw = tw;
  t->outside = outside;
  t->inside = inside;
  // The x parts have opposite signs, so the two layers turn against each other.
  t->rotOutside = {240, 0, 30};
  t->rotInside = {-180, 60, 0};
}

// The eagle's take-off: wings beating while it climbs away from its perch.
const std::shared_ptr<const AnimatorController>& EagleFlight() {
  // One controller for every eagle, made on first use.
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>("eagle");
    auto fly = std::make_shared<AnimationClip>("take off", 2.25f, false);
    // The first key repeats the perch position set in BuildEagle; if the two differ, the bird
    // jumps as the clip starts.
    fly->Position("Eagle", {{0.0f, Vec3(0, 0.4f, 0)}, {2.25f, Vec3(-6, 7, 14)}}, TweenEase::Smooth);
    // The shadow follows the bird's x and z but stays at 0.02, just over the ground, and shrinks
    // to a fifth as the bird climbs.
    fly->Position("Shadow", {{0.0f, Vec3(0, 0.02f, 0)}, {2.25f, Vec3(-6, 0.02f, 14)}}, TweenEase::Smooth);
    fly->Scale("Shadow", {{0.0f, Vec3(1)}, {2.25f, Vec3(0.2f)}});
    std::vector<std::pair<float, Vec3>> beats, beatsR;
    // Ten keys 0.25 apart end at 2.25, exactly the clip's length, so a change to one needs a
    // change to the other. Even keys raise the wings by 30 degrees and odd ones lower them by 35;
    // the right wing takes the opposite signs because it points the other way.
    for (int i = 0; i <= 9; ++i) {
      beats.push_back({0.25f * static_cast<float>(i), Vec3(0, 0, i % 2 ? 35.0f : -30.0f)});
      beatsR.push_back({0.25f * static_cast<float>(i), Vec3(0, 0, i % 2 ? -35.0f : 30.0f)});
    }
    fly->Rotation("Eagle/WingL", beats, TweenEase::Smooth);
    fly->Rotation("Eagle/WingR", beatsR, TweenEase::Smooth);
    c->AddState("TakeOff", fly);
    return std::shared_ptr<const AnimatorController>(c);
  }();
  return controller;
}

void BuildEagle(GameObject& root) {
  root.SetName("Eagle");
  const Color brown(0.35f, 0.22f, 0.12f, 1), white(0.95f, 0.95f, 0.9f, 1);
  GameObject* eagle = Child(root, "Eagle", {0, 0.4f, 0});
  MeshBuilder body;
  body.Box({0, 0, 0}, {0.2f, 0.2f, 0.5f}, brown);
  body.Box({0, 0.08f, 0.3f}, {0.14f, 0.14f, 0.14f}, white);
  body.Box({0, 0.06f, 0.4f}, {0.05f, 0.04f, 0.08f}, Color(0.95f, 0.75f, 0.1f, 1));
  Shape(*eagle, "Body", body.Build("eagle"), kLit);
  // The wing's mesh is shifted 0.3 from its object's origin, so the origin lies at the shoulder
  // and a rotation flaps the wing instead of spinning it about its middle.
  Shape(*eagle, "WingL", BoxMesh({0.6f, 0.03f, 0.25f}, brown, {-0.3f, 0, 0}), kLit, {-0.1f, 0.05f, 0});
  Shape(*eagle, "WingR", BoxMesh({0.6f, 0.03f, 0.25f}, brown, {0.3f, 0, 0}), kLit, {0.1f, 0.05f, 0});
  // A child of the root and not of the bird, or the climb would lift it off the ground. It borrows
  // the water material because its black has an alpha of 0.35 and needs a transparent one.
  GameObject* shadow = Shape(root, "Shadow", MakeQuadMesh(0.9f, 0.5f, Color(0, 0, 0, 0.35f)), kWater, {0, 0.02f, 0});
  root.AddComponent<Animator>(EagleFlight());
  auto* trigger = root.AddComponent<SphereCollider>();
  // A trigger reports what comes within 8 units without blocking it.
  trigger->SetIsTrigger(true);
  trigger->SetRadius(8);
  auto* e = root.AddComponent<EagleStart>();
  e->eagle = eagle;
  e->eagleShadow = shadow;
}

void BuildFish(GameObject& root) {
  root.SetName("Fish");
  MeshBuilder mb;
  const Color silver(0.7f, 0.75f, 0.8f, 1);
  mb.Box({0, 0, 0}, {0.08f, 0.16f, 0.4f}, silver);
  // The tail reaches from -0.33 to -0.19 and so overlaps the body, which ends at -0.2, by 0.01,
  // leaving no gap.
  mb.Wedge({0, 0, -0.26f}, {0.02f, 0.18f, 0.14f}, silver * 0.8f);
  root.AddComponent<MeshRenderer>(mb.Build("fish"), M(kLit));
  root.AddComponent<FishRotator>();
}

}  // namespace

void RegisterWildlife() {
  AssetRegistry::RegisterTemplate(kDolphinPath, BuildDolphin);
  AssetRegistry::RegisterTemplate(kWavePath, BuildWave);
  AssetRegistry::RegisterTemplate(kTumbleweedPath, BuildTumbleweed);
  AssetRegistry::RegisterTemplate(kEaglePath, BuildEagle);
  AssetRegistry::RegisterTemplate(kFishPath, BuildFish);
}

}  // namespace content::roadlife
