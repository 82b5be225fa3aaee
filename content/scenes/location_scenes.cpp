#include "content/scenes/location_scenes.h"

#include <memory>
#include <string>

#include "car/CarFollow.h"
#include "car/CarMovement.h"
#include "car/CarSoundManager.h"
#include "car/CollisionType.h"
#include "catalogue/AudioManager.h"
#include "content/boot/device_fitting.h"
#include "content/boot/run_sounds.h"
#include "content/carmodels/car_content.h"
#include "content/carmodels/run_car_look.h"
#include "content/enviro/enviro_content.h"
#include "content/road/roadside/roadside_content.h"
#include "content/scenes/first_run_hints.h"
#include "content/scenes/road_generators.h"
#include "content/scenes/run_screen.h"
#include "content/scenes/tutorial_stages.h"
#include "content/road/life/roadlife_parts.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "road/life/CarAI.h"
#include "road/MaterialsManager.h"
#include "road/PlaneID.h"
#include "road/RoadGround.h"
#include "road/life/PolicePatrol.h"
#include "road/RoadManager.h"
#include "run/IngameController.h"
#include "content/audio/mars_announcements.h"
#include "content/road/roadside/roadside_content.h"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec3;

// What tells one run scene from another until the locations' own road generators furnish them:
// the map id (which also picks the environment look and the car paint), the road's first surface,
// the sun and the location's grip.
struct Location {
  std::string_view scene;
  const char* trackName;
  bool dirtStart;
  Vec3 sun;        // Euler angles of the sun
  float grip = 1;  // the location's grip factor, every stage
  bool tutorial = false;
};

// The tutorial and the learner park borrow a location's look.
const Location kLocations[] = {
    {kLocationScenes[0], "desert_01", true, {50, -30, 0}},
    {kLocationScenes[1], "snow_01", false, {35, 20, 0}, 0.92f},
    {kLocationScenes[2], "forest_01", false, {55, 40, 0}},
    {kLocationScenes[3], "japan_01", false, {45, -60, 0}},
    {kLocationScenes[4], "vietnam_01", false, {60, 10, 0}},
    {kLocationScenes[5], "france_01", false, {48, 70, 0}},
    {kLocationScenes[6], "mars_01", true, {40, -80, 0}, 0.95f},
    {kLocationScenes[7], "poland_01", false, {42, 25, 0}},
    {kLocationScenes[8], "mexico_01", true, {58, -20, 0}},
    {kLocationScenes[9], "ukraine_01", false, {50, 35, 0}},
    {kTutorialScene, "poland_01", false, {50, 30, 0}, 1, true},
    {kLearnerParkScene, "forest_01", false, {50, -40, 0}, 1, true},
    {kHanamiScene, "japan_01", false, {45, -60, 0}},
};

// Distance gain per difficulty stage.
constexpr float kStageGain[3] = {1.0f, 1.5f, 2.0f};
// The learner park's robot gate beside the road, far enough on that the learner meets the robots
// out on their routes (beside the start they had gone by before the first one left), and its exit
// across the road about forty seconds on.
constexpr Vec3 kRobotsAt{9, 0, 170};
constexpr float kExitAt = 600;

void BuildSun(const Location& loc) {
  engine::RenderSettings::ResetLook();
  engine::RenderSettings::fog = true;
  engine::RenderSettings::ambientLight = Color(0.5f, 0.52f, 0.56f, 1);
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles(loc.sun);
  sun->AddComponent<engine::Light>()->intensity = 0.85f;
}

// The environment look: the location's material set in the scene's shared materials, its fog
// presets and headlight beams.
void BuildLook(const Location& loc, engine::Camera* camera) {
  GameObject* lookObject = GameObject::Create("MaterialsManager");
  lookObject->SetActive(false);
  auto* look = lookObject->AddComponent<MaterialsManager>();
  enviro::SetupMaterialsManager(*look, loc.trackName);
  enviro::AddSharedMaterials(*look, &lookObject->transform());
  look->ingameCamera = camera;
  enviro::SetupDifferentLights(*lookObject->AddComponent<DifferentLights>(), loc.trackName);
  lookObject->SetActive(true);
  // Until the first run resets the fog, the scene shows the first preset.
  if (!look->fogColor.empty()) {
    engine::RenderSettings::fogColor = look->fogColor[0];
    engine::RenderSettings::fogStartDistance = look->fogStart[0];
    engine::RenderSettings::fogEndDistance = look->fogEnd[0];
  }
}

// The ground round the road's strip: rebuilt by the road each time it lays a plane, so it follows
// the run however far it goes. Every run scene has a road generator to link it to. No collider:
// the car's ground probes hit the road's own mesh collider.
RoadGround* BuildGround() {
  GameObject* ground = GameObject::Create("Ground");
  ground->transform().SetPosition({0, -0.03f, 0});
  ground->AddComponent<engine::MeshRenderer>(nullptr, engine::render_assets::LoadMaterial(enviro::kSharedMaterials[3]));
  return ground->AddComponent<RoadGround>();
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
  road->AddComponent<engine::MeshRenderer>(nullptr, engine::render_assets::LoadMaterial(enviro::kSharedMaterials[4]));
  road->AddComponent<engine::MeshCollider>();
  RoadManager* generator = AddRoadGenerator(*road, loc.scene);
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
  car->SetLayer(CarAI::kTrafficLayer);  // traffic looks out for the player on its own layer
  car->AddComponent<CollisionType>()->collisionType = ECollisionType::Player;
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
  GameObject* engineSound = GameObject::Create("CarSoundManager");
  engineSound->SetActive(false);  // its loops are made when it wakes
  cars::ConfigureEngineSound(*engineSound->AddComponent<CarSoundManager>());
  engineSound->SetActive(true);
}

// The two police posts the road puts beside itself when a location's generator asks for one (off
// the road until then), unless the roadside brought them; the car hides their lights.
void BuildPolicePosts(RoadManager& road, CarMovement& car) {
  for (bool right : {false, true}) {
    RoadManager::ObjectRef* post = right ? &road.policePatrolR : &road.policePatrolL;
    if (*post) continue;
    GameObject* copy = engine::Content::Instantiate(right ? roadlife::kPolicePatrolRightPath : roadlife::kPolicePatrolPath);
    if (copy) copy->SetActive(false);
    *post = copy;
  }
  if (GameObject* left = road.policePatrolL.Get()) car.policeL = left->GetComponent<PolicePatrol>();
  if (GameObject* right = road.policePatrolR.Get()) car.policeR = right->GetComponent<PolicePatrol>();
}

void BuildLearnerPark() {
  if (GameObject* robots = engine::Content::Instantiate(roadlife::kLearnerRobotsPath))
    robots->transform().SetPosition(kRobotsAt);
  if (GameObject* exit = engine::Content::Instantiate(roadlife::kLearnerExitPath))
    exit->transform().SetPosition({0, 0, kExitAt});
}

void BuildLocation(const Location& loc) {
  BuildSun(loc);
  RoadGround* ground = BuildGround();
  BuildSounds();
  GameObject* runScreen = BuildRunScreen(loc.tutorial, loc.trackName);
  FitCanvasToScreen(runScreen);
  RoadLinks road = BuildRoad(loc);
  road.road->GetComponent<RoadManager>()->ground = ground;
  // The camera rig exists before the car, which hands it the model's follow points as it loads.
  CarFollow* camera = cars::MakeChaseCamera(nullptr, true);
  camera->isTutorial = loc.tutorial;
  camera->roadMainFollower = road.follower;
  camera->gameObject()->SetActive(true);
  if (engine::Camera* view = camera->cam.Get()) AddFrameEffect(*view);
  BuildLook(loc, camera->cam.Get());
  if (!loc.tutorial) engine::Content::Instantiate(roadlife::kTrafficPath);
  if (loc.scene == kLearnerParkScene) BuildLearnerPark();
  GameObject* car = BuildCar(loc, road.follower);
  cars::AddRunCarLook(*car, loc.trackName);
  auto* generator = road.road->GetComponent<RoadManager>();
  generator->car = car;
  if (!loc.tutorial) {
    BuildPolicePosts(*generator, *car->GetComponent<CarMovement>());
    // The location's stops, signs, caps and roadside pools; the map id without its "_01".
    std::string_view mapId = loc.trackName;
    roadside::AttachRoadside(*generator, mapId.substr(0, mapId.find('_')));
    AttachFirstRunHints(*car->GetComponent<CarMovement>(), *generator, *runScreen->GetComponent<IngameController>(),
                        mapId.substr(0, mapId.find('_')));
    roadside::AttachLocationScenery(mapId.substr(0, mapId.find('_')), camera->cam.Get());
    roadlife::AttachWreckPlacer(*road.road);
  }
  if (loc.scene == kTutorialScene) BuildTutorialStages(*car->GetComponent<CarMovement>(), *runScreen);
  if (std::string_view(loc.trackName) == "mars_01") AddMarsAnnouncements(*road.road);
  road.road->SetActive(true);
  car->SetActive(true);
}

}  // namespace

void RegisterLocationScenes() {
  for (const Location& loc : kLocations) {
    engine::SceneManager::Register(std::string(loc.scene), [&loc] { BuildLocation(loc); });
  }
}

}  // namespace content
