// The special vehicles' add-on parts and their components, by name; each also a template under
// "CarAddons/".
#include "content/road/addons/vehicle_addons.h"

#include <functional>
#include <map>
#include <string>

#include "content/audio/audio_content.h"
#include "content/road/life/roadlife_parts.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/particle_system.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/scene/assets.h"
#include "road/addons/AdditionalMailbox.h"
#include "road/addons/AdditionalMailboxTrailer.h"
#include "road/addons/AnimateCarier.h"
#include "road/addons/AnimateHeadlights.h"
#include "road/addons/AnimateWings.h"
#include "road/addons/BrunkoRoof.h"
#include "road/addons/CraneBounce.h"
#include "road/addons/ElectricSound.h"
#include "road/addons/EscargotCar.h"
#include "road/addons/EscargotChristmas.h"
#include "road/addons/ExoWobble.h"
#include "road/addons/GepardoSuper.h"
#include "road/addons/KittLights.h"
#include "road/addons/MirrorRotation.h"
#include "road/addons/PavulanceStuff.h"
#include "road/addons/PepikAddon.h"
#include "road/addons/PhantomHorn.h"
#include "road/addons/TokTokFlags.h"
#include "road/addons/WegoAddon.h"

namespace content::roadlife {
namespace {
using namespace engine;

const Color kDark(0.1f, 0.1f, 0.1f, 1), kChrome(0.75f, 0.77f, 0.8f, 1), kRed(0.85f, 0.1f, 0.1f, 1),
    kYellow(0.95f, 0.8f, 0.1f, 1), kWhite(0.95f, 0.95f, 0.95f, 1);

using Builder = std::function<void(GameObject&)>;
// Holds the name-to-builder table that the rest of the code reads. As a function-local static it
// is created at the first call, so nothing depends on start-up order. The `std::less<>` comparator
// lets `AddVehicleAddon` look up a `string_view` without making a string, and the map keeps the
// names sorted.
std::map<std::string, Builder, std::less<>>& Builders() {
  static std::map<std::string, Builder, std::less<>> builders;
  return builders;
}
// The name is the key: registering it a second time replaces the earlier builder without notice.
void Register(const std::string& name, Builder build) { Builders()[name] = std::move(build); }

// A paint material of its own, so recolouring it changes one model only.
std::shared_ptr<Material> OwnPaint() {
  // Copies the shared paint rather than handing out its pointer. If there is no shared paint, a
  // new material is made, so the caller never gets null.
  auto shared = M(kTrafficPaint);
  return shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>("Kalvero/CarPaintDirt", "paint");
}

// A small car of paint, for the cars that carry or tow another.
GameObject* MiniCar(GameObject& parent, const char* name, const Vec3& at, float scale) {
  // The mesh is built at one fixed size and shrunk by the object's scale: at 0.35 the 2.0 long
  // body comes out 0.7 long. Each call makes its own paint, so two carried cars never share a
  // colour.
  GameObject* car = Child(parent, name, at);
  car->transform().SetLocalScale(Vec3(scale));
  MeshBuilder mb;
  mb.Box({0, 0.35f, 0}, {0.9f, 0.35f, 2.0f});
  mb.Box({0, 0.65f, -0.1f}, {0.8f, 0.3f, 1.0f});
  car->AddComponent<MeshRenderer>(mb.Build("mini car"), OwnPaint());
  return car;
}

// Built once, at the first call, and shared as const by each model that asks for it. The clip
// finds its targets by path, so the animated object needs a child named "Wheels" with "FL" and
// "FR" under it; renaming any of them breaks the spin.
std::shared_ptr<const AnimatorController> WheelsSpin() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>("add-on wheels");
    c->AddState("Spin", SpinClip("spin", {"Wheels/FL", "Wheels/FR"}));
    return std::shared_ptr<const AnimatorController>(c);
  }();
  return controller;
}

// Makes a pair of front wheels from one shared mesh. Each centre is as high as the radius, so the
// tyre just touches y = 0: with radius 0.22 it spans 0 to 0.44.
GameObject* WheelSet(GameObject& parent, const char* name, float radius, const Color& rim) {
  GameObject* set = Child(parent, name);
  MeshBuilder mb;
  mb.SetTransform(glm::mat4_cast(AngleAxis(90, kForward)));
  mb.Cylinder(Vec3(0), radius, 0.16f, 12, kDark);
  // The rim is 0.17 wide against the tyre's 0.16, so it stands out 0.005 on each side instead of
  // being buried in the tyre.
  mb.Cylinder(Vec3(0), radius * 0.55f, 0.17f, 6, rim);
  auto wheel = mb.Build("wheel");
  Shape(*set, "FL", wheel, kLit, {-0.48f, radius, 0.65f});
  Shape(*set, "FR", wheel, kLit, {0.48f, radius, 0.65f});
  return set;
}

void RegisterVariants() {
  Register("GepardoSuper", [](GameObject& root) {
    auto* g = root.AddComponent<GepardoSuper>();
    g->standardBody = Shape(root, "StandardSpoiler", BoxMesh({0.9f, 0.05f, 0.25f}, kDark, {0, 0.9f, -0.95f}), kLit);
    MeshBuilder wing;
    wing.Box({0, 1.05f, -0.95f}, {1.0f, 0.05f, 0.35f}, kRed);
    // The struts run from y 0.75 to 1.05 and so end inside the wing's blade, leaving no gap.
    wing.Box({-0.35f, 0.9f, -0.95f}, {0.05f, 0.3f, 0.1f}, kDark);
    wing.Box({0.35f, 0.9f, -0.95f}, {0.05f, 0.3f, 0.1f}, kDark);
    g->superBody = Shape(root, "SuperWing", wing.Build("super wing"), kLit);
    // This set must be called "Wheels", the name in the paths of the clip from `WheelsSpin`.
    g->standardWheels = WheelSet(root, "Wheels", 0.22f, kChrome);
    g->superWheels = WheelSet(root, "Wheels Other", 0.24f, kYellow);
    root.AddComponent<Animator>(WheelsSpin());
  });
  Register("PepikAddon", [](GameObject& root) {
    auto* p = root.AddComponent<PepikAddon>();
    p->standardCool = Shape(root, "RoofRack", BoxMesh({0.7f, 0.06f, 0.9f}, kChrome, {0, 1.0f, 0}), kLit);
    MeshBuilder cool;
    cool.Box({0, 1.05f, 0}, {0.75f, 0.2f, 1.0f}, kYellow);
    cool.Box({0, 1.2f, 0.35f}, {0.6f, 0.1f, 0.1f}, kRed);
    p->addonCool = Shape(root, "CoolBox", cool.Build("cool box"), kLit);
  });
  Register("WegoAddon", [](GameObject& root) {
    root.AddComponent<WegoAddon>()->addon =
        Shape(root, "Basket", BoxMesh({0.6f, 0.25f, 0.5f}, Color(0.6f, 0.45f, 0.25f, 1), {0, 0.9f, -0.9f}), kLit);
  });
  Register("Escargot", [](GameObject& root) {
    auto* e = root.AddComponent<EscargotCar>();
    e->carIndex = 0;
    e->setColor = true;
    e->carObj = MiniCar(root, "CarriedCar", {0, 1.0f, -0.2f}, 0.35f);
  });
  Register("EscargotChristmas", [](GameObject& root) {
    auto* e = root.AddComponent<EscargotChristmas>();
    e->carIndex = 0;
    e->carObj = MiniCar(root, "CarriedCar", {0, 1.0f, -0.2f}, 0.35f);
    MeshBuilder mb;
    mb.SetTransform(glm::mat4_cast(AngleAxis(90, kForward)));
    for (float z : {-0.25f, 0.25f}) mb.Cylinder({z, 0, 0}, 0.08f, 0.4f, 8, kWhite);
    GameObject* w = Child(root, "CarriedWheels", {0, 1.05f, -0.2f});
    // A second material, apart from the carried car's, so recolouring the wheels leaves the car as
    // it was.
    w->AddComponent<MeshRenderer>(mb.Build("carried wheels"), OwnPaint());
    e->wheelObj = w;
  });
}

void RegisterDamageAndSound() {
  Register("MailboxTrailers", [](GameObject& root) {
    auto* t = root.AddComponent<AdditionalMailboxTrailer>();
    // Slots 0 and 1 take the trailers, 2 and 3 their particle bursts, which is why the loop writes
    // to both i and 2 + i.
    GameObject* objects[4] = {};
    for (int i = 0; i < 2; ++i) {
      // Trailers stand 1.1 apart, at z -1.4 and -2.5. With bodies 0.9 long that leaves a gap of
      // 0.2, mostly filled by the drawbar added below.
      const float z = -1.4f - 1.1f * static_cast<float>(i);
      MeshBuilder mb;
      mb.Box({0, 0.5f, 0}, {0.7f, 0.55f, 0.9f}, Color(0.2f, 0.35f, 0.75f, 1));
      mb.Box({0, 0.82f, 0}, {0.72f, 0.1f, 0.92f}, kRed);
      mb.Box({0, 0.45f, 0.5f}, {0.05f, 0.05f, 0.2f}, kDark);
      objects[i] = Shape(root, "Trailer" + std::to_string(i + 1), mb.Build("mail trailer"), kLit, {0, 0, z});
      // The burst hangs from the root and not from its trailer, so it can still play once the
      // trailer is switched off.
      GameObject* burst = Child(root, "Trailer" + std::to_string(i + 1) + "Particles", {0, 0.6f, z});
      ParticleSystem* ps = Particles(*burst, kWhite, 0, 3, 0.18f, 1.2f);
      // Without looping, one showing gives a single burst of 24 particles.
      ps->main.looping = false;
      ps->main.duration = 0.5f;
      ps->main.gravityModifier = 0.5f;
      ps->emission.bursts.push_back({0, 24});  // letters scattered on the road
      burst->SetActive(false);
      objects[2 + i] = burst;
    }
    t->trailer1 = objects[0];
    t->trailer2 = objects[1];
    t->trailer1Particles = objects[2];
    t->trailer2Particles = objects[3];
  });
  Register("Mailbox", [](GameObject& root) { root.AddComponent<AdditionalMailbox>()->newTextureIndex = 7; });
  Register("Electric", [](GameObject& root) { root.AddComponent<ElectricSound>()->electricClip = Clip(content::audio::kElectricHum); });
  Register("PhantomHorn", [](GameObject& root) {
    // The trigger sits on the model's own object, not on a child. Being a trigger, it reports what
    // comes within 3 units of the root but pushes nothing away.
    auto* trigger = root.AddComponent<SphereCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(3);
    auto* horn = root.AddComponent<PhantomHorn>();
    // The source starts without a clip; the horn's clip is handed to the component separately.
    horn->audioSource = Sound(root, nullptr, false, false);
    horn->audioClip = Clip(content::audio::kTruckHorn);
  });
}

void RegisterMotion() {
  Register("ExoTurret", [](GameObject& root) {
    auto* w = root.AddComponent<ExoWobble>();
    // The mesh is raised by half its height, so the origin is at the antenna's foot and a tilt
    // swings the tip, not the base.
    w->antena = Shape(root, "Antenna", BoxMesh({0.03f, 0.8f, 0.03f}, kDark, {0, 0.4f, 0}), kLit, {0.35f, 0.9f, -0.8f});
    w->minMoveAntena = {-12, 0, -8};
    w->maxMoveAntena = {12, 0, 8};
    w->speedAntena = 0.35f;
    w->bulb = Shape(root, "Bulb", BoxMesh(Vec3(0.12f), kYellow), kGlow, {-0.3f, 1.0f, -0.6f});
    w->minMoveBulb = {0, 0, -20};
    w->maxMoveBulb = {0, 0, 20};
    w->speedBulb = 0.5f;
    MeshBuilder dish;
    dish.Box({0, 0.1f, 0}, {0.5f, 0.3f, 0.05f}, kChrome);
    dish.Box({0, 0, 0}, {0.05f, 0.2f, 0.05f}, kDark);
    w->radar = Shape(root, "Radar", dish.Build("radar"), kLit, {0, 1.05f, -0.2f});
    w->minMoveRadar = {0, -60, 0};
    w->maxMoveRadar = {0, 60, 0};
    w->speedRadar = 0.2f;
    MeshBuilder gun;
    gun.Box({0, 0, 0}, {0.4f, 0.2f, 0.4f}, Color(0.3f, 0.35f, 0.25f, 1));
    gun.Box({0, 0.02f, 0.4f}, {0.07f, 0.07f, 0.5f}, kDark);
    w->canon = Shape(root, "Turret", gun.Build("turret"), kLit, {0, 1.0f, 0.3f});
  });
  Register("Pavulance", [](GameObject& root) {
    auto* p = root.AddComponent<PavulanceStuff>();
    p->part1 = Shape(root, "Bar", BoxMesh({0.7f, 0.08f, 0.12f}, kRed), kGlow, {0, 1.0f, 0.2f});
    p->minMove = {0, 0, -6};
    p->maxMove = {0, 0, 6};
    // The beacon is longer along z (0.3) than along x (0.14), so its turning about y can be seen.
    p->part2 = Shape(root, "Beacon", BoxMesh({0.14f, 0.14f, 0.3f}, Color(0.2f, 0.4f, 1, 1)), kGlow, {0, 1.12f, 0.2f});
    p->speed = {0, 900, 0};
  });
  Register("Wings", [](GameObject& root) {
    auto* a = root.AddComponent<AnimateWings>();
    MeshBuilder blade;
    // The two halves meet at the origin, making a 1.4 long rotor that turns about its middle.
    blade.Box({0, 0.35f, 0}, {0.08f, 0.7f, 0.02f}, kWhite);
    blade.Box({0, -0.35f, 0}, {0.08f, 0.7f, 0.02f}, kWhite);
    auto bladeMesh = blade.Build("rotor");
    // Order: front left, rear left, front right, rear right. The index links each parent with its
    // wing in the component's two arrays, so both need four slots.
    const Vec3 at[4] = {{-0.6f, 0.8f, 0.7f}, {-0.6f, 0.8f, -0.7f}, {0.6f, 0.8f, 0.7f}, {0.6f, 0.8f, -0.7f}};
    for (size_t i = 0; i < 4; ++i) {
      GameObject* parent = Child(root, "WingParent" + std::to_string(i), at[i]);
      a->wingsParents[i] = parent;
      a->wings[i] = Shape(*parent, "Wing" + std::to_string(i), bladeMesh, kLit);
    }
  });
  Register("TokTokFlags", [](GameObject& root) {
    auto* f = root.AddComponent<TokTokFlags>();
    f->rotationV3 = {0, 25, 0};
    for (int i = 0; i < 2; ++i) {
      const float x = i == 0 ? -0.4f : 0.4f;
      GameObject* flag = Child(root, "Flag" + std::to_string(i + 1), {x, 1.1f, -0.7f});
      Shape(*flag, "Pole", BoxMesh({0.02f, 0.5f, 0.02f}, kDark, {0, 0.25f, 0}), kLit);
      Shape(*flag, "Cloth", BoxMesh({0.01f, 0.18f, 0.3f}, i == 0 ? kRed : kYellow, {0, 0.4f, -0.15f}), kLit);
      // The cloth reaches from the pole to z -0.3, so the trail starts at its free end and is
      // turned round to face backwards. As a child of the flag it follows each turn.
      GameObject* trail = Child(*flag, "Trail", {0, 0.4f, -0.3f}, {0, 180, 0});
      ParticleSystem* ps = Particles(*trail, i == 0 ? kRed : kYellow, 0, 1, 0.08f, 0.6f);
      (i == 0 ? f->flag1 : f->flag2) = flag;
      (i == 0 ? f->flag1PS : f->flag2PS) = ps;
    }
  });
  Register("Crane", [](GameObject& root) {
    GameObject* sway = Child(root, "Boom", {0, 0.9f, -0.4f});
    // The component goes on the boom, not on the root, so the sway's own object is the crane and
    // not the whole vehicle.
    sway->AddComponent<CraneBounce>();
    // Each arm's mesh starts at its origin, which acts as the hinge. The first spans z 0 to 1.4
    // and the second is its child at 1.4, so it stays on the tip when the first arm turns.
    GameObject* arm1 = Shape(*sway, "Arm1", BoxMesh({0.15f, 0.15f, 1.4f}, kYellow, {0, 0, 0.7f}), kLit);
    GameObject* arm2 = Shape(*arm1, "Arm2", BoxMesh({0.1f, 0.1f, 1.0f}, kYellow, {0, 0, 0.5f}), kLit, {0, 0, 1.4f});
    auto* c = sway->GetComponent<CraneBounce>();
    c->cranePart1 = arm1;
    c->cranePart2 = arm2;
  });
  Register("Carrier", [](GameObject& root) {
    root.AddComponent<AnimateCarier>()->addCar = MiniCar(root, "CarriedCar", {0, 1.0f, -0.4f}, 0.5f);
  });
  Register("Headlights", [](GameObject& root) {
    auto* h = root.AddComponent<AnimateHeadlights>();
    for (float x : {-0.3f, 0.3f}) {
      // Both lamps have the same name; the list tells them apart, left first.
      GameObject* lamp = Child(root, "Headlight", {x, 0.5f, 1.0f});
      Shape(*lamp, "Lens", BoxMesh({0.18f, 0.12f, 0.05f}, Color(1, 0.95f, 0.75f, 1)), kGlow);
      h->lights.push_back(lamp);
    }
  });
  Register("BrunkoRoof", [](GameObject& root) {
    auto* b = root.AddComponent<BrunkoRoof>();
    // The mesh lies 0.2 behind its origin, spanning z -0.75 to 0.35, so a turn about y swings the
    // rear further than the front.
    b->roofObject = Shape(root, "Roof", BoxMesh({0.85f, 0.06f, 1.1f}, Color(0.5f, 0.3f, 0.15f, 1), {0, 0.0f, -0.2f}),
                          kLit, {0, 1.0f, 0});
    b->maxRotY = 14;
    b->magnitude = 0.05f;
    b->smooth = 6;
  });
  Register("Mirror", [](GameObject& root) {
    auto* m = root.AddComponent<MirrorRotation>();
    // Each mirror's mesh extends outwards from its origin, so it turns about its inner end; the
    // right one repeats the left with x reversed.
    m->rotationSource = Shape(root, "Left", BoxMesh({0.25f, 0.04f, 0.1f}, kChrome, {-0.12f, 0, 0}), kLit, {-0.45f, 0.8f, 0.3f});
    m->visualTarget = Shape(root, "Right", BoxMesh({0.25f, 0.04f, 0.1f}, kChrome, {0.12f, 0, 0}), kLit, {0.45f, 0.8f, 0.3f});
  });
  Register("KittLights", [](GameObject& root) {
    GameObject* bar = Shape(root, "LightBar", MakeQuadMesh(0.6f, 0.08f), kLightBar, {0, 0.45f, 1.02f}, {-90, 0, 0});
    bar->AddComponent<KittLights>();
  });
}

// Fills the table once, on first need; later calls return at once. The test is only for an empty
// table, so a builder registered before the first call would keep all of these out.
void FillBuilders() {
  if (!Builders().empty()) return;
  RegisterVariants();
  RegisterDamageAndSound();
  RegisterMotion();
}

}  // namespace

// Builds the parts straight onto the given model, in its local space. An unknown name returns
// false and leaves the model untouched. Nothing checks for an add-on already there, so a second
// call with the same name adds its parts and components again.
bool AddVehicleAddon(GameObject& model, std::string_view name) {
  FillBuilders();
  auto it = Builders().find(name);
  if (it == Builders().end()) return false;
  it->second(model);
  return true;
}

// The list is copied from the table once, in sorted order, and the reference stays valid for the
// rest of the program. Add-ons registered after the first call would not appear in it.
const std::vector<std::string>& VehicleAddonNames() {
  static const std::vector<std::string> names = [] {
    // Must come first: an empty table here would leave the list empty for good.
    FillBuilders();
    std::vector<std::string> out;
    for (const auto& [name, build] : Builders()) out.push_back(name);
    return out;
  }();
  return names;
}

// Only registers the recipes; parts are built when a template's function runs. Each function keeps
// its own copy of the name.
void RegisterVehicleAddons() {
  for (const std::string& name : VehicleAddonNames())
    AssetRegistry::RegisterTemplate(std::string(kAddonsPath) + name, [name](GameObject& root) {
      root.SetName(name);
      // The result can be ignored, as the name comes from the same table that is searched.
      AddVehicleAddon(root, name);
    });
}

}  // namespace content::roadlife
