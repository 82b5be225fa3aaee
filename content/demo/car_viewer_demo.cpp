// "car_viewer_demo": two rows of car models on a desert road, seen from behind as in a run, painted
// for several locations, with lights, indicators and a drift display switched on here and there.
#include <string>
#include <vector>

#include "boot/AddressableChecker.h"
#include "car/CarObject.h"
#include "catalogue/CarColorManager.h"
#include "content/carmodels/car_builder.h"
#include "content/carmodels/car_content.h"
#include "content/carmodels/car_table.h"
#include "content/enviro/enviro_content.h"
#include "content/enviro/locations.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_system.h"
#include "road/MaterialsManager.h"

namespace content {
namespace {
using namespace engine;

// One car on display: car is a row index into CarRows(), location becomes the model's locName, and
// color becomes the colorIndex of its OtherCarColor.
struct Shown {
  int car;
  cars::Variant variant;
  const char* location;
  int color;
};

// Switches on a few of the models' lights and indicators once they have painted themselves.
class ViewerPoses : public Component {
 public:
  // Filled by BuildCarViewer, front row first and then the back row. Positions count the cars
  // added, so with all twelve present 0 to 5 are the front row and 6 to 11 the back.
  std::vector<Ref<CarObject>> models;
  void Start() override { StartSequence(Pose()); }

 private:
  // Runs once from Start. The wait of one frame lets the models do their own start-up first, so
  // that it does not undo the states set here.
  Sequence Pose() {
    co_await NextFrame();
    // Gives null past the end of the list, so a shorter row of cars skips a pose instead of
    // reading out of range.
    auto at = [this](size_t i) { return i < models.size() ? models[i].Get() : nullptr; };
    if (CarObject* c = at(0)) c->TurnLightOn(true);
    if (CarObject* c = at(1)) c->TurnHeadlightOn(true);
    if (CarObject* c = at(3)) c->ShowMagnet(true, false);
    if (CarObject* c = at(6)) {
      c->ShowDriftLeft(true);
      c->ShowDriftValue(3, 200);
    }
    if (CarObject* c = at(8)) c->ShowShield(true, false);
    if (CarObject* c = at(10)) c->ShowLesson(true, false);
  }
};

// Order matters: the environment look is set up before the ground and road load their shared
// materials, and the poses object exists before the loop that fills its list.
void BuildCarViewer() {
  const char* kMap = "desert_01";
  const enviro::Location* desert = enviro::FindLocation(kMap);
  RenderSettings::fog = true;
  RenderSettings::fogColor = desert->fog[0].color;
  RenderSettings::fogStartDistance = desert->fog[0].start;
  RenderSettings::fogEndDistance = desert->fog[0].end;
  RenderSettings::ambientLight = Color(0.5f, 0.5f, 0.55f, 1);
  // The drift displays are text in the world, which the interface layer draws.
  if (!ui::UiSystem::Current()) World::Get().AddSystem(std::make_unique<ui::UiSystem>());

  GameObject* camObj = GameObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  // The cars face +z, so a camera at negative z looking forward sees their backs.
  camObj->transform().SetPosition({0, 4.2f, -12.5f});
  camObj->transform().SetEulerAngles({13, 0, 0});
  auto* cam = camObj->AddComponent<Camera>();
  cam->fieldOfView = 50;
  cam->farClipPlane = 400;

  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles({45, -40, 0});
  sun->AddComponent<Light>()->intensity = 0.9f;

  // The environment look paints the shared ground, road and dust materials for the location.
  GameObject* lookObj = World::Get().CreateObject("MaterialsManager");
  // Kept inactive while its fields are filled, so that the component wakes with the location,
  // materials and camera already in place.
  lookObj->SetActive(false);
  auto* look = lookObj->AddComponent<MaterialsManager>();
  enviro::SetupMaterialsManager(*look, kMap);
  enviro::AddSharedMaterials(*look, &lookObj->transform());
  look->ingameCamera = cam;
  lookObj->SetActive(true);

  GameObject* ground = GameObject::Create("Ground");
  ground->transform().SetPosition({0, 0, 100});
  ground->AddComponent<MeshRenderer>(MakeQuadMesh(500, 500), render_assets::LoadMaterial(enviro::kSharedMaterials[3]));
  MeshBuilder road;
  // Lies 0.01 above the ground so that the two flat surfaces do not flicker. It is 160 long around
  // z = 60, so it runs from -20, behind the camera, to 140.
  road.Quad(Vec3(0, 0.01f, 60), 24, 160, colors::kBlack, Vec2(1, 16));
  GameObject* roadObj = GameObject::Create("Road");
  roadObj->AddComponent<MeshRenderer>(road.Build("viewer road"), render_assets::LoadMaterial(enviro::kSharedMaterials[4]));

  using V = cars::Variant;
  // Locations differ from car to car to compare their paint side by side; the scenery and fog stay
  // those of kMap.
  const Shown front[6] = {{0, V::Plain, "desert_01", 1},  {4, V::Plain, "snow_01", 14},   {3, V::Plain, "forest_01", 3},
                          {9, V::Plain, "japan_01", 7},   {1, V::Plain, "mexico_01", 2},  {6, V::Plain, "france_01", 11}};
  const Shown back[6] = {{7, V::Cool, "desert_01", 8},      {10, V::Cool, "mars_01", 4},     {30, V::Plain, "poland_01", 5},
                         {44, V::Plain, "vietnam_01", 6},   {107, V::SpecialCool, "desert_01", 3}, {71, V::Plain, "ukraine_01", 0}};
  auto* poses = GameObject::Create("Poses")->AddComponent<ViewerPoses>();
  // While the models are looked at, every car's handling setup is checked to load.
  GameObject::Create("AddressableChecker")->AddComponent<AddressableChecker>();
  const auto& rows = cars::CarRows();
  for (int r = 0; r < 2; ++r) {
    for (int i = 0; i < 6; ++i) {
      const Shown& s = r == 0 ? front[i] : back[i];
      // The path comes from the table row and variant, so s.car must be below kCarRows.
      const std::string path = cars::ModelPath(rows[static_cast<size_t>(s.car)], s.variant);
      GameObject* copy = Content::Instantiate(path);
      // A model that cannot be made leaves a gap in its row; the others keep their places, because
      // x comes from i.
      if (!copy) continue;
      // Six cars 3.2 apart run from -8 to 8, which centres the row on the camera.
      const float x = -8.0f + 3.2f * static_cast<float>(i);
      // 0.65 is the height of a model's origin above the road, which puts the wheels on the
      // ground.
      copy->transform().SetPosition({x, 0.65f, r == 0 ? 0.0f : 5.0f});
      copy->transform().SetEulerAngles({0, 20, 0});
      // The component may sit on a child of the copy, so the colour component goes on the object
      // that holds it, not on the copy's root.
      if (CarObject* car = copy->GetComponentInChildren<CarObject>()) {
        car->locName = s.location;
        car->gameObject()->AddComponent<OtherCarColor>()->colorIndex = s.color;
        poses->models.push_back(car);
      }
    }
  }
}

}  // namespace

// Makes the car models, the environment content and the scene known by name; the viewer's objects
// are built when the scene is loaded.
void RegisterCarContent() {
  cars::RegisterCars();
  enviro::RegisterEnviroContent();
  SceneManager::Register("car_viewer_demo", BuildCarViewer);
}

}  // namespace content
