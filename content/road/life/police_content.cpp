// The roadside police post: a small booth with its parked police car, whose blue and red lights
// take turns and whose siren sounds only while the lights are on.
#include "car/CollisionType.h"
#include "car/TriggerType.h"
#include "content/audio/audio_content.h"
#include "content/road/life/roadlife_parts.h"
#include "content/road/roadside/footprints.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/scene/assets.h"
#include "road/life/PoliceCar.h"
#include "road/life/PoliceLightSwitcher.h"
#include "road/life/PolicePatrol.h"
#include "road/life/SirenLights.h"

namespace content::roadlife {
namespace {
using namespace engine;

// The post is laid out for the left side of the road, the road on its +x; the right-hand post is the
// same post mirrored (s = -1), so its speed check and parked car face the road too.
GameObject* BuildPoliceCar(GameObject& post, float s) {
  GameObject* car = Child(post, "PoliceCar", {s * 1.6f, 0, 0}, {0, s * -90, 0});
  car->SetTag("police_car");
  const Color white(0.95f, 0.95f, 0.95f, 1), black(0.08f, 0.08f, 0.1f, 1), glass(0.2f, 0.25f, 0.3f, 1);
  MeshBuilder body;
  body.Box({0, 0.38f, 0}, {0.9f, 0.36f, 2.0f}, white);
  body.Box({0, 0.38f, 0.75f}, {0.92f, 0.3f, 0.5f}, black);
  body.Box({0, 0.38f, -0.75f}, {0.92f, 0.3f, 0.5f}, black);
  body.Box({0, 0.7f, -0.1f}, {0.8f, 0.28f, 1.0f}, white);
  body.Box({0, 0.7f, 0.41f}, {0.72f, 0.2f, 0.02f}, glass);
  Shape(*car, "Body", body.Build("police body"), kLit);
  auto wheel = WheelMesh(0.2f, 0.14f, black);
  for (float x : {-0.43f, 0.43f})
    for (float z : {-0.65f, 0.65f}) Shape(*car, "Wheel", wheel, kLit, {x, 0.2f, z});

  // The bar on the roof: both lamps are the lights object; the switcher takes turns between them.
  GameObject* lights = Child(*car, "Lights", {0, 0.88f, -0.1f});
  lights->SetTag("police_light");
  GameObject* left = Shape(*lights, "Blue", BoxMesh({0.3f, 0.1f, 0.14f}, Color(0.1f, 0.3f, 1, 1)), kGlow, {-0.17f, 0, 0});
  GameObject* right = Shape(*lights, "Red", BoxMesh({0.3f, 0.1f, 0.14f}, Color(1, 0.1f, 0.1f, 1)), kGlow, {0.17f, 0, 0});
  auto* blink = lights->AddComponent<PoliceLightSwitcher>();
  blink->lightLeft = left;
  blink->lightRight = right;
  Sound(*lights, content::audio::kSiren, true, true, 0.6f);
  lights->SetActive(false);

  auto* kind = car->AddComponent<CollisionType>();
  kind->collisionType = ECollisionType::PoliceCar;
  auto* box = car->AddComponent<BoxCollider>();
  box->SetSize({0.9f, 0.8f, 2.0f});
  box->SetCenter({0, 0.45f, 0});
  auto* rb = car->AddComponent<Rigidbody>();
  rb->SetIsKinematic(true);
  rb->SetUseGravity(false);
  Sound(*car, nullptr, false, false);
  auto* police = car->AddComponent<PoliceCar>();
  police->lights = lights;
  police->audioC = Clip(content::audio::kBump);
  return car;
}

void BuildPost(GameObject& root, float s) {
  root.SetName("PolicePatrol");
  root.SetTag("bigpower");
  MeshBuilder booth;
  booth.Box({0, 0.6f, 0}, {1.2f, 1.2f, 1.2f}, Color(0.85f, 0.85f, 0.8f, 1));
  booth.Box({0, 1.25f, 0}, {1.4f, 0.1f, 1.4f}, Color(0.15f, 0.2f, 0.45f, 1));
  booth.Box({s * 0.61f, 0.75f, 0}, {0.02f, 0.4f, 0.7f}, Color(0.2f, 0.25f, 0.3f, 1));
  booth.Box({s * -0.9f, 0.03f, 0}, {0.5f, 0.06f, 3.0f}, Color(0.3f, 0.3f, 0.3f, 1));
  Shape(root, "Booth", booth.Build("police booth"), kLit, {s * -0.8f, 0, 0});
  // A second bar on the booth, blinking all the time.
  GameObject* siren = Child(root, "BoothSiren", {s * -0.8f, 1.35f, 0});
  GameObject* one = Shape(*siren, "One", BoxMesh({0.2f, 0.12f, 0.2f}, Color(0.1f, 0.3f, 1, 1)), kGlow, {0, 0, -0.15f});
  GameObject* two = Shape(*siren, "Two", BoxMesh({0.2f, 0.12f, 0.2f}, Color(1, 0.1f, 0.1f, 1)), kGlow, {0, 0, 0.15f});
  auto* sirenLights = siren->AddComponent<SirenLights>();
  sirenLights->lights1 = one;
  sirenLights->lights2 = two;

  GameObject* car = BuildPoliceCar(root, s);
  // The trigger along the road that the car controller reads as a speed check.
  auto* trigger = root.AddComponent<BoxCollider>();
  trigger->SetIsTrigger(true);
  trigger->SetSize({3, 2, 8});
  trigger->SetCenter({s * 2.5f, 1, 0});
  root.AddComponent<TriggerType>()->triggerType = ETriggerType::Police;
  auto* patrol = root.AddComponent<PolicePatrol>();
  patrol->pc = car->GetComponent<PoliceCar>();
  // The edge lines and fence rows break for the booth and along the speed check; the footprint lies
  // outward of the post and reaches back only a little, so a post turned in a bend keeps it off the
  // road.
  content::roadside::AddFootprint(root, {s * -0.6f, s * -1.6f, -3.5f, 4},
                                  {content::roadside::kEdgeLayer, content::roadside::kFenceLayer});
}

}  // namespace

void RegisterPolice() {
  AssetRegistry::RegisterTemplate(kPolicePatrolPath, [](GameObject& root) { BuildPost(root, 1); });
  AssetRegistry::RegisterTemplate(kPolicePatrolRightPath, [](GameObject& root) { BuildPost(root, -1); });
}

}  // namespace content::roadlife
