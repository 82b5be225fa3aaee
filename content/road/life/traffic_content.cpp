// The traffic: a dozen kinds of traffic car, the two roadside alerts for oncoming cars, and the
// traffic manager with one car of every kind.
#include <array>
#include <string>

#include "car/CollisionType.h"
#include "content/audio/audio_content.h"
#include "content/road/life/roadlife_parts.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/scene/assets.h"
#include "road/life/AICars.h"
#include "road/life/CarAI.h"
#include "road/life/CarAIVisual.h"
#include "road/life/CarAlert.h"
#include "road/life/CarAlertHide.h"

namespace content::roadlife {
namespace {
using namespace engine;

// Builds the templates for twelve traffic cars, two roadside alerts and a manager that holds one
// car of each kind. RegisterTraffic hands each builder to the asset registry under a path. The
// manager's builder looks the car and alert templates up by those same paths, so they must be
// registered by the time it runs. Every car gets its shape from one table row, with +z as its
// nose, and shares one animator controller. That controller's clips find the body, smoke and
// wheels by child name, so the names in the car builder and the clip paths have to change
// together.
struct Kind {
  const char* name;
  Vec3 body;         // width, height, length of the lower body
  Vec3 cabin;        // width, height, length of the cabin on top
  float cabinShift;  // cabin centre along z, from the body centre
  Color paint;
  float wheel;       // wheel radius
  float sideOffset;  // wide vehicles keep a little further out
};

// A row's index is its kind number and the end of its template path, so row 0, the sedan, is
// "Road/TrafficCar/0". Reordering rows changes which car a path gives. The array length is fixed
// by kTrafficKinds: a table with too few rows still compiles and leaves a zeroed row with a null
// name, which the builder would then append to a string.
constexpr std::array<Kind, kTrafficKinds> kKinds = {{
    {"Sedan", {0.9f, 0.35f, 2.0f}, {0.8f, 0.3f, 1.0f}, -0.1f, {0.75f, 0.12f, 0.1f, 1}, 0.2f, 0},
    {"Hatch", {0.85f, 0.35f, 1.6f}, {0.8f, 0.32f, 0.9f}, -0.2f, {0.15f, 0.35f, 0.8f, 1}, 0.19f, 0},
    {"Van", {0.95f, 0.55f, 2.2f}, {0.9f, 0.35f, 1.6f}, -0.25f, {0.9f, 0.9f, 0.88f, 1}, 0.21f, 0.05f},
    {"Pickup", {0.95f, 0.4f, 2.2f}, {0.85f, 0.35f, 0.8f}, 0.3f, {0.25f, 0.45f, 0.25f, 1}, 0.24f, 0.05f},
    {"Truck", {1.05f, 0.9f, 3.0f}, {1.0f, 0.5f, 0.7f}, 1.1f, {0.85f, 0.55f, 0.1f, 1}, 0.27f, 0.12f},
    {"Bus", {1.05f, 1.0f, 3.6f}, {1.0f, 0.2f, 3.4f}, 0, {0.95f, 0.8f, 0.2f, 1}, 0.27f, 0.12f},
    {"Taxi", {0.9f, 0.35f, 2.0f}, {0.8f, 0.3f, 1.0f}, -0.1f, {0.98f, 0.82f, 0.1f, 1}, 0.2f, 0},
    {"Sports", {0.95f, 0.28f, 2.0f}, {0.75f, 0.24f, 0.8f}, -0.2f, {0.9f, 0.3f, 0.05f, 1}, 0.2f, 0},
    {"Estate", {0.9f, 0.36f, 2.2f}, {0.82f, 0.32f, 1.5f}, -0.3f, {0.45f, 0.45f, 0.48f, 1}, 0.2f, 0},
    {"Jeep", {0.95f, 0.5f, 1.8f}, {0.9f, 0.4f, 1.0f}, -0.25f, {0.35f, 0.3f, 0.2f, 1}, 0.26f, 0.03f},
    {"Minivan", {0.95f, 0.45f, 2.1f}, {0.9f, 0.4f, 1.5f}, -0.2f, {0.55f, 0.75f, 0.85f, 1}, 0.21f, 0.03f},
    {"Lorry", {1.05f, 0.7f, 2.7f}, {1.0f, 0.45f, 0.8f}, 0.85f, {0.6f, 0.15f, 0.45f, 1}, 0.26f, 0.1f},
}};

// Paths from the car's root, in step with the "Wheels" child and the four wheel names set in
// BuildTrafficCar.
constexpr const char* kWheelPaths[] = {"Wheels/FL", "Wheels/FR", "Wheels/BL", "Wheels/BR"};

// Drive (the wheels turn at the "speed" parameter's pace) and broken (stopped, the body slumped,
// smoke on); the brake state restarts at every release.
const std::shared_ptr<const AnimatorController>& TrafficController() {
  // Built on the first call and then shared by all the cars, so it must hold nothing that belongs
  // to one car.
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>("traffic car");
    c->AddParameter("speed", AnimatorParameterType::Float, 0);
    c->AddParameter("broken", AnimatorParameterType::Bool, 0);
    auto drive = SpinClip("drive", {kWheelPaths[0], kWheelPaths[1], kWheelPaths[2], kWheelPaths[3]});
    auto broken = std::make_shared<AnimationClip>("broken", 0.4f, false);
    // The key times end at 0.4, the clip's own length. Body has its origin at the car's root on
    // the ground, so the slump tilts the whole shell about that point while the wheels, which are
    // not its children, stay put.
    broken->Rotation("Body", {{0.0f, Vec3(0)}, {0.4f, Vec3(4, 0, -3)}}, TweenEase::Smooth);
    broken->Visible("Body/Smoke", {{0.0f, true}});
    const int driveState = c->AddState("AICarBreak", drive);
    // The drive clip makes one turn a second, so the parameter reads as turns per second: 0 holds
    // the wheels still and 2 turns them twice a second.
    c->SetSpeedParameter(driveState, "speed");
    c->AddState("Broken", broken);
    // Leaving from any state lets a break cut in at whatever point the drive clip has reached. The
    // way back below needs "broken" cleared.
    c->AddTransition(AnimatorController::kAnyState, c->FindState(Animator::StringToHash("Broken")))
        .When(*c, "broken", ConditionMode::If);
    c->AddTransition("Broken", "AICarBreak").When(*c, "broken", ConditionMode::IfNot);
    return std::shared_ptr<const AnimatorController>(c);
  }();
  return controller;
}

void BuildTrafficCar(GameObject& root, const Kind& k) {
  root.SetName(std::string("TrafficCar ") + k.name);
  root.SetLayer(CarAI::kTrafficLayer);
  // The root's origin lies on the road. The wheel radius is both the height of the wheel centres
  // and that of the body's underside: a sedan's body runs from 0.2 to 0.55, with its centre at
  // 0.375.
  const float groundY = k.wheel;
  const float bodyY = groundY + k.body.y / 2;
  // The body and cabin take the paint; windows, bumpers and lamps do not.
  GameObject* body = Child(root, "Body");
  MeshBuilder paint;
  paint.Box({0, bodyY, 0}, k.body, k.paint);
  paint.Box({0, groundY + k.body.y + k.cabin.y / 2, k.cabinShift}, k.cabin, k.paint);
  body->AddComponent<MeshRenderer>(paint.Build(std::string(k.name) + " paint"), M(kTrafficPaint));
  MeshBuilder trim;
  const Color glass(0.2f, 0.25f, 0.3f, 1), dark(0.12f, 0.12f, 0.12f, 1);
  // This is the height of the cabin's middle, where the windows are centred: 0.2 + 0.35 + 0.15 =
  // 0.7 for the sedan.
  const float cabinTop = groundY + k.body.y + k.cabin.y / 2;
  // Each window is 0.02 thick and centred 0.01 beyond the cabin's end, so its outer face stands
  // clear of the paint and the two surfaces do not flicker through each other.
  trim.Box({0, cabinTop, k.cabinShift + k.cabin.z / 2 + 0.01f}, {k.cabin.x * 0.9f, k.cabin.y * 0.7f, 0.02f}, glass);
  trim.Box({0, cabinTop, k.cabinShift - k.cabin.z / 2 - 0.01f}, {k.cabin.x * 0.9f, k.cabin.y * 0.7f, 0.02f}, glass);
  trim.Box({0, groundY + 0.08f, k.body.z / 2 + 0.03f}, {k.body.x, 0.12f, 0.06f}, dark);
  trim.Box({0, groundY + 0.08f, -k.body.z / 2 - 0.03f}, {k.body.x, 0.12f, 0.06f}, dark);
  Shape(*body, "Trim", trim.Build("trim"), kLit);
  MeshBuilder lamps;
  // Pale lamps go on the +z end and red ones on the -z end, at 35% of the width either side of the
  // middle: 0.315 for a sedan.
  for (float x : {-k.body.x * 0.35f, k.body.x * 0.35f}) {
    lamps.Box({x, bodyY, k.body.z / 2 + 0.01f}, {0.16f, 0.08f, 0.02f}, Color(1, 0.95f, 0.75f, 1));
    lamps.Box({x, bodyY, -k.body.z / 2 - 0.01f}, {0.16f, 0.08f, 0.02f}, Color(0.9f, 0.05f, 0.05f, 1));
  }
  Shape(*body, "Lamps", lamps.Build("lamps"), kGlow);
  GameObject* smoke = Shape(*body, "Smoke", BoxMesh({0.3f, 0.3f, 0.3f}, Color(0.3f, 0.3f, 0.3f, 1)), kLit,
                            {0, groundY + k.body.y + 0.3f, k.body.z / 2 - 0.3f}, {0, 45, 0});
  // Hidden until the broken clip's visibility key turns it on. It hangs under Body, which gives it
  // the path "Body/Smoke" and lets it tilt with the slump.
  smoke->SetActive(false);
  // Wheels, each its own object so the drive state can turn it.
  GameObject* wheels = Child(root, "Wheels");
  // One mesh serves all four wheels.
  auto wheelMesh = WheelMesh(k.wheel, 0.14f, dark);
  // For a sedan these give 0.43 and 0.68. With a width of 0.14 the wheels stand 0.05 out from the
  // body's sides, and 0.12 of body is left beyond each tyre at front and back.
  const float wx = k.body.x / 2 - 0.02f, wz = k.body.z / 2 - k.wheel - 0.12f;
  const Vec3 wheelPos[] = {{-wx, groundY, wz}, {wx, groundY, wz}, {-wx, groundY, -wz}, {wx, groundY, -wz}};
  const char* wheelNames[] = {"FL", "FR", "BL", "BR"};
  for (int i = 0; i < 4; ++i) Shape(*wheels, wheelNames[i], wheelMesh, kLit, wheelPos[i]);

  // What others see of it: a solid on the traffic layer that moves by its own commands.
  auto* kind = root.AddComponent<CollisionType>();
  kind->collisionType = ECollisionType::RoadCar;
  auto* box = root.AddComponent<BoxCollider>();
  const float height = k.body.y + k.cabin.y;
  // The box covers body and cabin together but not the gap under the car: a sedan's is 0.65 high,
  // from 0.2 to 0.85. The bumpers reach 0.06 past it at each end.
  box->SetSize({k.body.x, height, k.body.z});
  box->SetCenter({0, groundY + height / 2, 0});
  auto* rb = root.AddComponent<Rigidbody>();
  // Kinematic, so collisions and gravity do not move it; its position comes from code alone.
  rb->SetIsKinematic(true);
  rb->SetUseGravity(false);

  auto* animator = root.AddComponent<Animator>(TrafficController());
  GameObject* engineSound = Child(root, "Engine");
  AudioSource* engine = Sound(*engineSound, content::audio::kTrafficEngine, true, true, 0.5f);
  GameObject* hitSound = Child(root, "Hit");
  // This source starts with no clip and silent; the crash sound is handed to the AI separately as
  // audioC.
  AudioSource* hit = Sound(*hitSound, nullptr, false, false);

  auto* ai = root.AddComponent<CarAI>();
  // The rays start inside the car's own box (which they do not see) near its nose.
  ai->rayOrigin = {0, groundY + k.body.y / 2, k.body.z / 2 - 0.15f};
  // Inverse to the wheel radius, since a smaller wheel needs more turns over the same distance: 3
  // for the sedan's 0.2, about 2.2 for the truck's 0.27.
  ai->speedAnimMulti = 0.6f / k.wheel;
  ai->sideOffset = k.sideOffset;
  ai->anim = animator;
  ai->audioSEngine = engine;
  ai->audioSHit = hit;
  ai->audioC = Clip(content::audio::kTrafficCrash);
  auto* visual = root.AddComponent<CarAIVisual>();
  // Only the painted mesh goes in the list; trim, lamps and smoke have renderers of their own and
  // are left out of it.
  visual->carParts.push_back(body->GetComponent<MeshRenderer>());
}

// A warning triangle on a post; the empty one is only there to be counted.
void BuildAlert(GameObject& root, bool visible) {
  root.SetName(visible ? "CarAlert" : "CarAlertEmpty");
  root.AddComponent<CarAlertHide>();
  // The empty variant stops here, with the hide component but nothing to draw.
  if (!visible) return;
  Shape(root, "Post", BoxMesh({0.06f, 1.0f, 0.06f}, Color(0.6f, 0.6f, 0.62f, 1), {0, 0.5f, 0}), kLit);
  MeshBuilder sign;
  // The base edge lies at height 0 and the tip at 0.6; the transform below lifts the base to 1.0,
  // the top of the post.
  const Vec2 outer[] = {{-0.35f, 0}, {0.35f, 0}, {0, 0.6f}};
  sign.SetTransform(glm::translate(Mat4(1), Vec3(0, 1.0f, 0)));
  sign.Prism(outer, 0.04f, Color(0.9f, 0.1f, 0.1f, 1));
  sign.Box({0, 1.25f, -0.03f}, {0.06f, 0.22f, 0.02f}, Color(0.1f, 0.1f, 0.1f, 1));
  sign.Box({0, 1.09f, -0.03f}, {0.06f, 0.06f, 0.02f}, Color(0.1f, 0.1f, 0.1f, 1));
  Shape(root, "Sign", sign.Build("alert"), kGlow);
}

std::string CarPath(int kind) { return std::string(kTrafficCarPath) + std::to_string(kind); }

}  // namespace

void RegisterTraffic() {
  // The index is captured by value because the builder may run after the loop variable is gone.
  for (int i = 0; i < kTrafficKinds; ++i)
    AssetRegistry::RegisterTemplate(CarPath(i), [i](GameObject& root) { BuildTrafficCar(root, kKinds[static_cast<size_t>(i)]); });
  AssetRegistry::RegisterTemplate(kCarAlertPath, [](GameObject& root) { BuildAlert(root, true); });
  AssetRegistry::RegisterTemplate(kCarAlertEmptyPath, [](GameObject& root) { BuildAlert(root, false); });
  AssetRegistry::RegisterTemplate(kTrafficPath, [](GameObject& root) {
    root.SetName("AICars");
    auto* alerts = root.AddComponent<CarAlert>();
    alerts->carAlert = AssetRegistry::Template(kCarAlertPath);
    alerts->carAlertEmpty = AssetRegistry::Template(kCarAlertEmptyPath);
    auto* cars = root.AddComponent<AICars>();
    // The alerts component is added first so that the cars' component can be given a pointer to
    // it.
    cars->alertObj = alerts;
    for (int i = 0; i < kTrafficKinds; ++i) {
      GameObject* car = World::Get().Instantiate(AssetRegistry::Template(CarPath(i)), &root.transform());
      car->SetName(kKinds[static_cast<size_t>(i)].name);
      // Cars are added in table order, so a position in this list is also the kind number.
      cars->AICar.push_back(car);
    }
  });
}

}  // namespace content::roadlife
