#include "content/scenes/location_scenes.h"

#include <memory>
#include <string>

#include "car/CarMovement.h"
#include "car/CarSoundManager.h"
#include "catalogue/AudioManager.h"
#include "content/boot/run_sounds.h"
#include "content/scenes/chase_view.h"
#include "content/scenes/run_screen.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_manager.h"
#include "road/PlaneID.h"
#include "road/RoadManager.h"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec3;

// What tells one location from another in a scene that the location's own road furnishing does
// not fill yet: its map id, the colours of its ground, dirt, fog and light, and its handling.
struct Location {
  std::string_view scene;
  const char* trackName;
  Color ground;
  Color dirt;
  Color fog;
  Color ambient;
  Vec3 sun;  // Euler angles of the sun
  bool dirtStart;
  float grip = 1;  // the location's grip factor, every stage
  bool tutorial = false;
};

const Location kLocations[] = {
    {kLocationScenes[0], "desert_01", {0.86f, 0.72f, 0.48f, 1}, {0.78f, 0.58f, 0.36f, 1}, {0.95f, 0.86f, 0.7f, 1},
     {0.55f, 0.5f, 0.45f, 1}, {50, -30, 0}, true},
    {kLocationScenes[1], "snow_01", {0.9f, 0.93f, 0.97f, 1}, {0.72f, 0.7f, 0.72f, 1}, {0.84f, 0.89f, 0.95f, 1},
     {0.6f, 0.64f, 0.7f, 1}, {35, 20, 0}, false, 0.92f},
    {kLocationScenes[2], "forest_01", {0.3f, 0.47f, 0.24f, 1}, {0.45f, 0.36f, 0.25f, 1}, {0.7f, 0.79f, 0.74f, 1},
     {0.45f, 0.5f, 0.46f, 1}, {55, 40, 0}, false},
    {kLocationScenes[3], "japan_01", {0.44f, 0.6f, 0.36f, 1}, {0.6f, 0.5f, 0.38f, 1}, {0.95f, 0.86f, 0.89f, 1},
     {0.55f, 0.5f, 0.52f, 1}, {45, -60, 0}, false},
    {kLocationScenes[4], "vietnam_01", {0.34f, 0.58f, 0.3f, 1}, {0.62f, 0.42f, 0.28f, 1}, {0.8f, 0.85f, 0.78f, 1},
     {0.5f, 0.53f, 0.47f, 1}, {60, 10, 0}, false},
    {kLocationScenes[5], "france_01", {0.52f, 0.64f, 0.36f, 1}, {0.66f, 0.56f, 0.4f, 1}, {0.8f, 0.86f, 0.95f, 1},
     {0.5f, 0.52f, 0.56f, 1}, {48, 70, 0}, false},
    {kLocationScenes[6], "mars_01", {0.7f, 0.36f, 0.2f, 1}, {0.58f, 0.28f, 0.16f, 1}, {0.86f, 0.56f, 0.4f, 1},
     {0.55f, 0.42f, 0.38f, 1}, {40, -80, 0}, true, 0.95f},
    {kLocationScenes[7], "poland_01", {0.44f, 0.57f, 0.3f, 1}, {0.55f, 0.45f, 0.32f, 1}, {0.75f, 0.8f, 0.86f, 1},
     {0.48f, 0.5f, 0.53f, 1}, {42, 25, 0}, false},
    {kLocationScenes[8], "mexico_01", {0.8f, 0.63f, 0.4f, 1}, {0.72f, 0.5f, 0.3f, 1}, {0.95f, 0.8f, 0.62f, 1},
     {0.56f, 0.5f, 0.44f, 1}, {58, -20, 0}, true},
    {kLocationScenes[9], "ukraine_01", {0.84f, 0.75f, 0.36f, 1}, {0.6f, 0.48f, 0.3f, 1}, {0.7f, 0.82f, 0.95f, 1},
     {0.52f, 0.54f, 0.56f, 1}, {50, 35, 0}, false},
    {kTutorialScene, "tutorial_01", {0.44f, 0.6f, 0.4f, 1}, {0.55f, 0.45f, 0.32f, 1}, {0.8f, 0.86f, 0.92f, 1},
     {0.52f, 0.54f, 0.56f, 1}, {50, 30, 0}, false, 1, true},
    {kLearnerParkScene, "learner_park", {0.5f, 0.62f, 0.42f, 1}, {0.55f, 0.45f, 0.32f, 1}, {0.82f, 0.87f, 0.92f, 1},
     {0.52f, 0.54f, 0.56f, 1}, {50, -40, 0}, false, 1, true},
};

// Distance gain per difficulty stage.
constexpr float kStageGain[3] = {1.0f, 1.5f, 2.0f};

std::shared_ptr<engine::Material> RoadMaterial(const Location& loc) {
  auto asphalt = engine::render_assets::LoadTexture("Textures/Road/asphalt");
  auto m = std::make_shared<engine::Material>("Kalvero/Road", std::string(loc.scene) + " road");
  m->SetTexture("_MainTex", asphalt);
  auto dirt = engine::Texture2D::Noise(loc.dirt, loc.dirt * 0.82f + Color(0, 0, 0, 0.18f), 64, 8, 5);
  dirt->SetFilterMode(engine::FilterMode::Trilinear);
  m->SetTexture("_SecTex", dirt);
  return m;
}

GameObject* BuildGround(const Location& loc) {
  // Wide enough for every turn the road makes: it steers back to the centre beyond 1000 units.
  constexpr float kSize = 3000;
  auto texture = engine::Texture2D::Noise(loc.ground, loc.ground * 0.86f + Color(0, 0, 0, 0.14f), 64, 6, 11);
  texture->SetFilterMode(engine::FilterMode::Trilinear);
  auto material = std::make_shared<engine::Material>("Kalvero/Ground", std::string(loc.scene) + " ground");
  material->SetTexture("_MainTex", texture);
  material->SetTextureScale("_MainTex", engine::Vec2(kSize / 10));
  GameObject* ground = GameObject::Create("Ground");
  ground->transform().SetPosition({0, -0.03f, 0});
  ground->AddComponent<engine::MeshRenderer>(engine::MakeQuadMesh(kSize, kSize), material);
  return ground;
}

void BuildLook(const Location& loc) {
  engine::RenderSettings::Reset();
  engine::RenderSettings::fog = true;
  engine::RenderSettings::fogColor = loc.fog;
  engine::RenderSettings::fogStartDistance = 35;
  engine::RenderSettings::fogEndDistance = 115;
  engine::RenderSettings::ambientLight = loc.ambient;
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles(loc.sun);
  sun->AddComponent<engine::Light>()->intensity = 0.85f;
}

void BuildCamera(const Location& loc) {
  GameObject* cam = GameObject::Create("MainCamera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 3.4f, -8.5f});
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->fieldOfView = 52;
  camera->nearClipPlane = 0.3f;
  camera->farClipPlane = 260;
  camera->backgroundColor = loc.fog;
  cam->AddComponent<ChaseView>();
}

struct RoadLinks {
  GameObject* road = nullptr;
  GameObject* follower = nullptr;
};

// The road generator with its add point, edge points and anchor; left inactive so that the car can
// be linked before it wakes.
RoadLinks BuildRoad(const Location& loc) {
  RoadLinks out;
  GameObject* road = GameObject::Create("RoadManager");
  road->SetActive(false);
  road->SetTag("Asphalt");
  road->AddComponent<engine::MeshRenderer>(nullptr, RoadMaterial(loc));
  road->AddComponent<engine::MeshCollider>();
  auto* generator = road->AddComponent<RoadManager>();
  generator->planeCount = kRoadPlanes;
  generator->roadLength = kRoadLength;
  generator->roadStart = kRoadStart;
  generator->dirtStart = loc.dirtStart;

  GameObject* add = GameObject::Create("AddHelper");
  generator->addHelper = add;
  generator->addHelperRight = GameObject::Create("AddHelperRight", &add->transform());
  generator->addHelperLeft = GameObject::Create("AddHelperLeft", &add->transform());
  GameObject* follower = GameObject::Create("CamFollower");
  generator->camFollower = follower;
  generator->camFollowerHelper = GameObject::Create("CamFollowerHelper", &follower->transform());
  GameObject* marker = GameObject::Create("PlaneIDTemplate");
  marker->AddComponent<PlaneID>();
  marker->SetActive(false);
  generator->planeIDObj = marker;

  out.road = road;
  out.follower = follower;
  return out;
}

GameObject* BuildCar(const Location& loc, GameObject* follower) {
  GameObject* car = GameObject::Create("PlayerCar");
  car->SetActive(false);
  car->SetTag("Player");
  auto* body = car->AddComponent<engine::Rigidbody>();
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  auto* box = car->AddComponent<engine::BoxCollider>();
  box->SetSize({1.7f, 1.1f, 3.9f});
  auto* controller = car->AddComponent<CarMovement>();
  controller->trackName = loc.trackName;
  controller->isTutorial = loc.tutorial;
  controller->diffMultiplier.assign(std::begin(kStageGain), std::end(kStageGain));
  for (float& g : controller->mapGripMultiplier) g = loc.grip;
  controller->carFollower = follower;
  return car;
}

void BuildSounds() {
  GameObject* sounds = GameObject::Create("AudioManager");
  sounds->SetActive(false);  // its sources take the clips when it wakes
  AssignRunSounds(*sounds->AddComponent<AudioManager>());
  sounds->SetActive(true);
  GameObject::Create("CarSoundManager")->AddComponent<CarSoundManager>();
}

void BuildLocation(const Location& loc) {
  BuildLook(loc);
  BuildGround(loc);
  BuildCamera(loc);
  BuildSounds();
  BuildRunScreen(loc.tutorial);
  RoadLinks road = BuildRoad(loc);
  GameObject* car = BuildCar(loc, road.follower);
  road.road->GetComponent<RoadManager>()->car = car;
  road.road->SetActive(true);
  car->SetActive(true);
}

}  // namespace

void RegisterLocationScenes() {
  engine::render_assets::RegisterTexture("Textures/Road/asphalt", [] {
    auto t = engine::Texture2D::RoadStripes(Color(0.24f, 0.24f, 0.26f, 1), Color(0.95f, 0.93f, 0.85f, 1), 128);
    t->SetFilterMode(engine::FilterMode::Trilinear);
    return t;
  });
  for (const Location& loc : kLocations) {
    engine::SceneManager::Register(std::string(loc.scene), [&loc] { BuildLocation(loc); });
  }
}

}  // namespace content
