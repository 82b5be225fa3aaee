// Moving hazards: the level crossing with its train and barriers, the tractor with its trailer of
// lavender crates, and the tyre stack with its tyres.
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
#include "road/life/TireStack.h"
#include "road/life/Tractor.h"
#include "road/life/TractorAnimation.h"
#include "road/life/TractorCollision.h"
#include "road/life/Train.h"
#include "road/life/TrailerCollision.h"
#include "road/life/TrailerHitSound.h"

namespace content::roadlife {
namespace {
using namespace engine;

// With kinematicBody false only the type and the box are added. BuildTractor uses that for the
// tractor model and the trailer, because their parent already carries the body, while the train
// passes true to get its own.
void Solid(GameObject& o, ECollisionType type, const Vec3& size, const Vec3& center, bool kinematicBody) {
  o.AddComponent<CollisionType>()->collisionType = type;
  auto* box = o.AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetCenter(center);
  if (kinematicBody) {
    auto* rb = o.AddComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    rb->SetUseGravity(false);
  }
}

// A barrier post with its striped arm pointing up while open.
GameObject* Barrier(GameObject& root, const char* name, const Vec3& at, float yaw) {
  // The pivot is the arm's hinge, and callers place it 1.0 above the ground. The post is 1.0 tall
  // and centred 0.5 below the pivot, so it reaches down exactly to y = 0. Changing one height
  // means changing the other.
  GameObject* pivot = Child(root, name, at, {0, yaw, 0});
  Shape(*pivot, "Post", BoxMesh({0.2f, 1.0f, 0.2f}, Color(0.3f, 0.3f, 0.3f, 1), {0, -0.5f, 0}), kLit);
  MeshBuilder arm;
  // Six half-unit pieces are centred at 0.25, 0.75 and so on up to 2.75, giving an unbroken arm
  // from the hinge to 3.0. Even pieces are red and odd ones white.
  for (int i = 0; i < 6; ++i)
    arm.Box({0, 0.25f + 0.5f * static_cast<float>(i), 0}, {0.1f, 0.5f, 0.08f},
            i % 2 == 0 ? Color(0.9f, 0.1f, 0.1f, 1) : Color(0.95f, 0.95f, 0.95f, 1));
  Shape(*pivot, "Arm", arm.Build("barrier arm"), kLit);
  return pivot;
}

void BuildCrossing(GameObject& root) {
  root.SetName("TrainCrossing");
  // Rails across the road at the train's line.
  MeshBuilder rails;
  // Both rails take their z from Train::kStart, so they stay under the train if its line moves.
  // Their x range is fixed: centre -20 and length 110 reach from -75 to 35.
  rails.Box({-20, 0.03f, Train::kStart.z - 0.35f}, {110, 0.06f, 0.08f}, Color(0.5f, 0.5f, 0.52f, 1));
  rails.Box({-20, 0.03f, Train::kStart.z + 0.35f}, {110, 0.06f, 0.08f}, Color(0.5f, 0.5f, 0.52f, 1));
  for (int i = 0; i < 60; ++i)
    rails.Box({-75 + 2.0f * static_cast<float>(i), 0.01f, Train::kStart.z}, {0.25f, 0.04f, 1.1f},
              Color(0.35f, 0.25f, 0.15f, 1));
  Shape(root, "Rails", rails.Build("rails"), kLit);

  GameObject* train = Child(root, "Train", Train::kStart);
  MeshBuilder cars;
  cars.Box({0, 0.9f, 0}, {3.5f, 1.6f, 1.3f}, Color(0.2f, 0.35f, 0.6f, 1));
  cars.Box({-1.2f, 1.9f, 0}, {1.0f, 0.5f, 1.2f}, Color(0.15f, 0.15f, 0.15f, 1));
  // Wagons sit at x = 4, 8 and 12. At 3.7 long on a spacing of 4 they leave a gap of 0.3, and the
  // odd ones are brown-red and the middle one green.
  for (int w = 1; w <= 3; ++w)
    cars.Box({4.0f * static_cast<float>(w), 0.9f, 0}, {3.7f, 1.5f, 1.25f},
             w % 2 ? Color(0.55f, 0.2f, 0.15f, 1) : Color(0.3f, 0.45f, 0.3f, 1));
  Shape(*train, "Cars", cars.Build("train"), kLit);
  // One box covers the whole train. The engine starts at x = -1.75 and the last wagon ends at
  // 13.85, while a length of 16 around x = 6 spans -2 to 14. Adding a wagon means widening this
  // box too.
  Solid(*train, ECollisionType::Train, {16, 1.7f, 1.3f}, {6, 0.9f, 0}, true);
  Sound(*train, content::audio::kTruckHorn, false, true, 0.8f);

  // The barriers stand diagonally opposite, one on each side of both road and rails, with the
  // second turned by 180 degrees to mirror the first.
  GameObject* b1 = Barrier(root, "Barrier1", {3.2f, 1.0f, Train::kStart.z - 2.2f}, 0);
  GameObject* b2 = Barrier(root, "Barrier2", {-3.2f, 1.0f, Train::kStart.z + 2.2f}, 180);
  // The trigger the car drives into well before the rails.
  auto* trigger = root.AddComponent<BoxCollider>();
  trigger->SetIsTrigger(true);
  trigger->SetSize({8, 3, 4});
  // With a depth of 4 around 14 units before the line, the trigger spans 16 to 12 units ahead of
  // the rails, and x from -4 to 4.
  trigger->SetCenter({0, 1.5f, Train::kStart.z - 14});
  // The component sits on the crossing's root beside the trigger, not on the train object, and
  // reaches the train and both barriers through these pointers.
  auto* crossing = root.AddComponent<Train>();
  crossing->train = train;
  crossing->barrier1 = b1;
  crossing->barrier2 = b2;
  crossing->speed = 22;
}

// The body bobs a little as the tractor drives.
const std::shared_ptr<const AnimatorController>& TractorBob() {
  // Built on the first call and then shared by every tractor, so it must hold nothing that belongs
  // to one tractor.
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>("tractor");
    auto bob = std::make_shared<AnimationClip>("bob", 0.5f, true);
    // The track is addressed by the name "Body", which must match the child BuildTractor creates
    // under the object with the Animator. The first and last keys are equal, so the half-second
    // loop has no jump.
    bob->Position("Body", {{0.0f, Vec3(0)}, {0.25f, Vec3(0, 0.03f, 0)}, {0.5f, Vec3(0)}}, TweenEase::Smooth);
    c->AddState("Bob", bob);
    return std::shared_ptr<const AnimatorController>(c);
  }();
  return controller;
}

GameObject* Wheel(GameObject& parent, const char* name, const Vec3& at, float radius, float width) {
  MeshBuilder mb;
  mb.Cylinder(Vec3(0), radius, width, 12, Color(0.1f, 0.1f, 0.1f, 1));
  // The hub is slightly wider than the tyre so that its faces don't coincide with the tyre's: at
  // width 0.2 it is 0.21 and stands out 0.005 on each side.
  mb.Cylinder(Vec3(0), radius * 0.5f, width * 1.05f, 6, Color(0.8f, 0.15f, 0.1f, 1));
  // Upright cylinders laid on their side: each wheel turns about its own up axis, its axle.
  return Shape(parent, name, mb.Build("tractor wheel"), kLit, at, {0, 0, 90});
}

// The set piece: the tractor starts on the right of the road and crosses to local x -40.
void BuildTractor(GameObject& piece) {
  piece.SetName("TractorCrossing");
  GameObject& root = *Child(piece, "Tractor", {12, 0, 0});
  // The body belongs to the parent of both the model and the trailer, so the two move as one
  // piece.
  auto* rb = root.AddComponent<Rigidbody>();
  rb->SetIsKinematic(true);
  rb->SetUseGravity(false);
  auto* tractorComponent = root.AddComponent<Tractor>();
  tractorComponent->speed = 2.2f;

  // The tractor drives along -x: its model faces that way.
  GameObject* tractor = Child(root, "TractorModel", Vec3(0), {0, -90, 0});
  // The shell hangs on its own child so that the bob lifts only the shell. The wheels are children
  // of the model and stay on the ground.
  GameObject* body = Child(*tractor, "Body");
  MeshBuilder bodyMesh;
  bodyMesh.Box({0, 0.75f, 0.35f}, {0.7f, 0.55f, 1.1f}, Color(0.2f, 0.55f, 0.2f, 1));
  bodyMesh.Box({0, 1.25f, -0.35f}, {0.8f, 0.8f, 0.7f}, Color(0.2f, 0.55f, 0.2f, 1));
  bodyMesh.Box({0, 1.3f, -0.0f}, {0.7f, 0.5f, 0.02f}, Color(0.25f, 0.3f, 0.35f, 1));
  bodyMesh.Box({0.2f, 1.3f, 0.75f}, {0.08f, 0.6f, 0.08f}, Color(0.15f, 0.15f, 0.15f, 1));
  Shape(*body, "Shell", bodyMesh.Build("tractor body"), kLit);
  // Each wheel's centre height equals its radius, which makes it touch y = 0. Small and big wheels
  // go into separate lists because their radii, 0.35 and 0.6, need different turning rates for the
  // same distance.
  tractorComponent->wheelsSmall.push_back(Wheel(*tractor, "FrontL", {-0.42f, 0.35f, 0.7f}, 0.35f, 0.2f));
  tractorComponent->wheelsSmall.push_back(Wheel(*tractor, "FrontR", {0.42f, 0.35f, 0.7f}, 0.35f, 0.2f));
  tractorComponent->wheelsBig.push_back(Wheel(*tractor, "BackL", {-0.5f, 0.6f, -0.4f}, 0.6f, 0.3f));
  tractorComponent->wheelsBig.push_back(Wheel(*tractor, "BackR", {0.5f, 0.6f, -0.4f}, 0.6f, 0.3f));
  tractor->AddComponent<Animator>(TractorBob());
  tractor->AddComponent<TractorAnimation>();

  // Purple dust and a bang when it is hit hard.
  GameObject* explosion = Child(*tractor, "Explosion", {0, 1, 0});
  for (int i = 0; i < 8; ++i) {
    // 0.785 radians is about 45 degrees, so eight puffs close a ring of radius 0.8, with heights
    // cycling through 0, 0.3 and 0.6. Puff 3, at about 135 degrees, lands near x = -0.57, z = 0.57
    // at height 0.
    const float a = 0.785f * static_cast<float>(i);
    Shape(*explosion, "Puff", BoxMesh(Vec3(0.35f), Color(0.6f, 0.4f, 0.85f, 1)), kGlow,
          {std::cos(a) * 0.8f, 0.3f * static_cast<float>(i % 3), std::sin(a) * 0.8f}, {30.0f * i, 45, 0});
  }
  Sound(*explosion, content::audio::kExplosion, false, true);
  // The puffs and their play-on-awake sound are switched off together, and TractorCollision below
  // receives the object that holds them.
  explosion->SetActive(false);
  auto* hit = tractor->AddComponent<TractorCollision>();
  hit->tractor = tractorComponent;
  hit->explosion = explosion;
  Solid(*tractor, ECollisionType::Solid, {0.9f, 1.6f, 1.9f}, {0, 0.8f, 0.1f}, false);

  // The trailer behind it with two crates of lavender that fall off when hit.
  GameObject* trailer = Child(root, "Trailer", {1.9f, 0, 0}, {0, -90, 0});
  Shape(*trailer, "Bed", BoxMesh({1.0f, 0.12f, 1.8f}, Color(0.5f, 0.35f, 0.2f, 1), {0, 0.5f, 0}), kLit);
  Wheel(*trailer, "WheelL", {-0.55f, 0.3f, 0}, 0.3f, 0.15f);
  Wheel(*trailer, "WheelR", {0.55f, 0.3f, 0}, 0.3f, 0.15f);
  Solid(*trailer, ECollisionType::Solid, {1.0f, 0.5f, 1.8f}, {0, 0.45f, 0}, false);
  auto crate = BoxMesh({0.75f, 0.5f, 0.75f}, Color(0.55f, 0.45f, 0.75f, 1));
  // One source on the trailer serves both crates' TrailerCollision components.
  auto* thud = Sound(*trailer, content::audio::kBump, false, false);
  // Each crate exists twice in the same place with the same mesh. "Load" is the visible one,
  // without a body of its own; "Loose" has a body of mass 20 and starts inactive, ready to take
  // over from the spot where the first one rode.
  for (int i = 0; i < 2; ++i) {
    // The crates sit at z = -0.42 and 0.42, which leaves 0.09 between their 0.75 depths. Their
    // undersides are at 0.58, just above the bed's top at 0.56.
    const Vec3 at{0, 0.83f, -0.42f + 0.84f * static_cast<float>(i)};
    GameObject* load = Shape(*trailer, "Load" + std::to_string(i), crate, kLit, at);
    load->AddComponent<CollisionType>()->collisionType = ECollisionType::Bump;
    load->AddComponent<BoxCollider>()->SetSize({0.75f, 0.5f, 0.75f});
    GameObject* loose = Shape(*trailer, "Loose" + std::to_string(i), crate, kLit, at);
    loose->AddComponent<BoxCollider>()->SetSize({0.75f, 0.5f, 0.75f});
    loose->AddComponent<Rigidbody>()->SetMass(20);
    auto* knock = loose->AddComponent<TrailerHitSound>();
    // The source starts without a clip, since TrailerHitSound holds three to choose from.
    knock->audioS = Sound(*loose, nullptr, false, false);
    knock->audioClips = {Clip(content::audio::kBump), Clip(content::audio::kBollard[0]), Clip(content::audio::kBollard[1])};
    loose->SetActive(false);
    auto* fall = load->AddComponent<TrailerCollision>();
    fall->otherObj = loose;
    fall->audioS = thud;
    fall->hitClip = Clip(content::audio::kHit);
  }
  tractorComponent->tractor = tractor;
  tractorComponent->trailer = trailer;
}

// One tyre standing on its tread, its axle along z.
void BuildTire(GameObject& root) {
  root.SetName("Tire");
  MeshBuilder mb;
  // The quarter turn about x lays the cylinder's axis along z and also carries the centre from z =
  // -0.32 to y = 0.32. That equals the radius, so the tyre rests on y = 0.
  mb.SetTransform(glm::mat4_cast(AngleAxis(90, kRight)));
  mb.Cylinder({0, 0, -0.32f}, 0.32f, 0.22f, 12, Color(0.08f, 0.08f, 0.08f, 1));
  mb.Cylinder({0, 0, -0.32f}, 0.16f, 0.24f, 8, Color(0.3f, 0.3f, 0.3f, 1));
  root.AddComponent<MeshRenderer>(mb.Build("tyre"), M(kLit));
}

// The template has no mesh of its own, only the collision box and the tyre template handed to
// TireStack.
void BuildTireStack(GameObject& root) {
  root.SetName("TireStack");
  root.AddComponent<CollisionType>()->collisionType = ECollisionType::TireStack;
  auto* box = root.AddComponent<BoxCollider>();
  box->SetSize({0.7f, 0.7f, 1.3f});
  box->SetCenter({0, 0.35f, 0.5f});
  root.AddComponent<TireStack>()->tire = AssetRegistry::Template(kTirePath);
}

}  // namespace

// BuildTireStack looks up the tyre by its path, so keep the tyre's registration ahead of the
// stack's.
void RegisterHazards() {
  AssetRegistry::RegisterTemplate(kTrainCrossingPath, BuildCrossing);
  AssetRegistry::RegisterTemplate(kTractorPath, BuildTractor);
  AssetRegistry::RegisterTemplate(kTirePath, BuildTire);
  AssetRegistry::RegisterTemplate(kTireStackPath, BuildTireStack);
}

}  // namespace content::roadlife
