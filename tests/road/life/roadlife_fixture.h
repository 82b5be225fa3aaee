#pragma once
// What the tests of the things living on the road share: a recording stand-in for the rest of the
// game, the player's run controller as a still object whose fields the tests set, and small makers
// of traffic cars, obstacles and a road of straight planes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "car/CarMovement.h"
#include "car/CollisionType.h"
#include "catalogue/ScoresManager.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "road/life/CarAI.h"
#include "road/life/RoadLifeLinks.h"
#include "road/road_fixture.h"

namespace roadlife_test {

using engine::GameObject;
using engine::Transform;
using engine::Vec3;

class RecordingLinks : public RoadLifeLinks {
 public:
  std::vector<std::string> calls;
  int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

  // Answers.
  std::string scene = "scene_desert_day";
  int sceneIndex = 2;
  std::map<int, bool> locked;  // cars that are not unlocked
  bool engineSound = false;
  bool electricTaken = true;
  GameObject* player = nullptr;  // the player's car; null: ask the live form

  std::string ActiveSceneName() override { return scene; }
  int ActiveSceneIndex() override { return sceneIndex; }
  Transform* PlayerCar() override { return player ? &player->transform() : RoadLifeLinks::PlayerCar(); }
  void StopPolice() override { calls.push_back("StopPolice"); }
  void ReportProgress(ChallengeType challenge, float value, bool addIt) override {
    calls.push_back("Report" + std::to_string(static_cast<int>(challenge)) + ":" + std::to_string(value) +
                    (addIt ? "+" : ""));
  }
  void UnlockAchievement(const std::string& id, const std::string&) override { calls.push_back("Unlock " + id); }
  void LoadMain() override { calls.push_back("LoadMain"); }
  void HornClose() override { calls.push_back("Horn"); }
  bool TurnOnElectric(const std::shared_ptr<engine::AudioClip>&) override {
    calls.push_back("Electric");
    return electricTaken;
  }
  bool EngineSoundExists() override { return engineSound; }
  bool CarUnlocked(int carIndex) override { return !locked.count(carIndex) || !locked.at(carIndex); }

  static std::string Overtake() { return "Report2:1.000000+"; }
  static std::string LoseChase() { return "Report15:1.000000+"; }
};

// Installs the recording links and puts the statics the parts read back as a fresh run has them.
class RoadLifeTest : public testing_support::HeadlessTest {
 protected:
  RecordingLinks links;
  void SetUp() override {
    engine::AudioSystem::SetDevicePolicy(engine::AudioSystem::DevicePolicy::Silent);
    RoadLifeLinks::Set(&links);
    CarMovement::Instance = nullptr;
    CarMovement::slide = 0;
    ScoresManager::isZenMode = false;
  }
  void TearDown() override {
    RoadLifeLinks::Set(nullptr);
    CarMovement::Instance = nullptr;
    CarMovement::slide = 0;
    ScoresManager::isZenMode = false;
  }
  // One frame of exactly one physics step.
  void OneStep(int n = 1) { Step(n, 0.02f); }

  // The player's run controller, standing still: the tests set its fields.
  CarMovement* MakeController(const char* name = "PlayerCar") {
    GameObject* o = GameObject::Create(name);
    auto* car = o->AddComponent<CarMovement>();
    car->SetEnabled(false);  // woken (so it is the scene's controller) but never run
    CarMovement::Instance = car;
    return car;
  }
};

// Two seconds long, so a one-shot is still sounding when a test counts it.
inline std::shared_ptr<engine::AudioClip> TestClip(const char* name = "clip") {
  return engine::AudioClip::FromFloats(name, 8000, std::vector<float>(16000, 0.25f));
}

// The state machine traffic cars need: "speed", "broken" and the state "AICarBreak".
inline std::shared_ptr<const engine::AnimatorController> TrafficAnimator() {
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>("test traffic");
    c->AddParameter("speed", engine::AnimatorParameterType::Float);
    c->AddParameter("broken", engine::AnimatorParameterType::Bool);
    c->AddState("AICarBreak");
    return std::shared_ptr<const engine::AnimatorController>(c);
  }();
  return controller;
}

// A traffic car as content makes one: a solid box on the traffic layer with its kind, a kinematic
// body, engine and crash sources, an animator; switched off by its own wake.
inline CarAI* MakeTrafficCar(const char* name = "Traffic") {
  GameObject* o = GameObject::Create(name);
  o->SetLayer(CarAI::kTrafficLayer);
  o->AddComponent<CollisionType>()->collisionType = ECollisionType::RoadCar;
  auto* box = o->AddComponent<engine::BoxCollider>();
  box->SetSize({0.8f, 0.6f, 1.6f});
  box->SetCenter({0, 0.3f, 0});
  auto* rb = o->AddComponent<engine::Rigidbody>();
  rb->SetIsKinematic(true);
  rb->SetUseGravity(false);
  auto* engineSound = o->AddComponent<engine::AudioSource>();
  GameObject* hitObject = GameObject::Create("Hit", &o->transform());
  auto* hit = hitObject->AddComponent<engine::AudioSource>();
  auto* anim = o->AddComponent<engine::Animator>(TrafficAnimator());
  auto* ai = o->AddComponent<CarAI>();
  ai->rayOrigin = {0, 0.3f, 0.6f};
  ai->anim = anim;
  ai->audioSEngine = engineSound;
  ai->audioSHit = hit;
  ai->audioC = TestClip("crash");
  return ai;
}

// A box on a layer, with a collision kind unless `kind` is None and `withKind` is false.
inline GameObject* MakeBlock(const Vec3& at, int layer, ECollisionType kind, bool withKind = true,
                             const Vec3& size = Vec3(1)) {
  GameObject* o = GameObject::Create("Block");
  o->SetLayer(layer);
  o->transform().SetPosition(at);
  if (withKind) o->AddComponent<CollisionType>()->collisionType = kind;
  o->AddComponent<engine::BoxCollider>()->SetSize(size);
  return o;
}

// A straight road of `planes` planes two units long, its markers from z = -10 on, laid by a real
// generator (plane k's marker at z = -10 + 2k after the reset).
struct StraightRoad {
  road_test::RoadScene<road_test::TestRoad> scene;
  explicit StraightRoad(int planes = 30)
      : scene([planes](RoadManager& r) {
          r.planeCount = planes;
          r.roadLength = 2.0f * static_cast<float>(planes);
          r.roadStart = -10;
          r.dirtStart = false;
        }) {
    scene.road->placeObjects = false;
    scene.road->ResetRoad();
  }
  RoadManager& road() { return *scene.road; }
  Vec3 Marker(int plane) { return road().PlaneMarker(plane)->position(); }
};

}  // namespace roadlife_test
