// The car picker's 3D side: every car's menu model on six shelves far from the showroom, the
// garage room beside the selected car, the picker's camera with its swipe moves, the close-up
// camera, and the main menu's stage car.
#include <memory>
#include <string>

#include "catalogue/CarNames.h"
#include "content/menu/garage_panels.h"
#include "content/menu/menu_scenery.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/assets.h"
#include "menu/CarTweener.h"
#include "menu/CarRotate.h"
#include "menu/CarZoom.h"
#include "menu/MainCarRotator.h"
#include "menu/CoolnessSwitch.h"
#include "menu/GarageBox.h"
#include "menu/MainMenuCars.h"
#include "menu/MenuCarMaterial.h"
#include "menu/MenuCarMaterials.h"

namespace content::menu {
namespace {
using engine::AnimationClip;
using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::Color;
using engine::ConditionMode;
using engine::GameObject;
using engine::Vec3;

// Where the shelves stand: far beyond the showroom's fog, so the main camera never sees them.
constexpr Vec3 kShelvesAt{300, 0, 0};

// The picker's camera rig: a short push in the direction of each move, a shake for a refusal.
const std::shared_ptr<const AnimatorController>& CameraMoves() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>("picker camera");
    auto push = [](const char* name, const Vec3& by) {
      auto clip = std::make_shared<AnimationClip>(name, 0.25f, false);
      clip->Position("", {{0.0f, by}, {0.25f, Vec3(0)}}, engine::TweenEase::Smooth);
      return clip;
    };
    c->AddState("Idle", nullptr);
    c->AddState("CameraSwipeLeft", push("swipe left", {-0.35f, 0, 0}));
    c->AddState("CameraSwipeRight", push("swipe right", {0.35f, 0, 0}));
    c->AddState("CameraSwipeUp", push("swipe up", {0, 0.3f, 0}));
    c->AddState("CameraSwipeDown", push("swipe down", {0, -0.3f, 0}));
    auto shake = std::make_shared<AnimationClip>("error", 0.3f, false);
    shake->Position("", {{0.0f, Vec3(0)}, {0.07f, Vec3(0.08f, 0, 0)}, {0.15f, Vec3(-0.08f, 0, 0)},
                         {0.22f, Vec3(0.05f, 0, 0)}, {0.3f, Vec3(0)}});
    c->AddState("CameraError", shake);
    return std::shared_ptr<const AnimatorController>(c);
  }();
  return controller;
}

// A 3D piece that shows while its "IsOn" is set and sinks away when it is cleared.
const std::shared_ptr<const AnimatorController>& ShelfSwitch() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>("shelf switch");
    c->AddParameter("IsOn", AnimatorParameterType::Bool, 1);
    auto on = std::make_shared<AnimationClip>("shelf on", 0.25f, false);
    on->Scale("", {{0.0f, Vec3(1, 0.01f, 1)}, {0.25f, Vec3(1)}}, engine::TweenEase::Smooth);
    auto off = std::make_shared<AnimationClip>("shelf off", 0.25f, false);
    off->Scale("", {{0.0f, Vec3(1)}, {0.25f, Vec3(1, 0.01f, 1)}}, engine::TweenEase::Smooth);
    c->AddState("On", on);
    c->AddState("Off", off);
    c->AddTransition("On", "Off").When(*c, "IsOn", ConditionMode::IfNot);
    c->AddTransition("Off", "On").When(*c, "IsOn", ConditionMode::If);
    return std::shared_ptr<const AnimatorController>(c);
  }();
  return controller;
}

std::shared_ptr<engine::Material> Lit(const char* name, const Color& color) {
  auto m = std::make_shared<engine::Material>("Kalvero/Lit", name);
  m->SetColor(color);
  return m;
}

GameObject* Solid(const char* name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                  std::shared_ptr<engine::Material> material, const Vec3& at) {
  GameObject* o = GameObject::Create(name, parent);
  o->transform().SetLocalPosition(at);
  o->AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
  return o;
}

// The texture on the body of a car the player cannot drive yet: dark with pale diagonal stripes.
std::shared_ptr<engine::Texture2D> LockedTexture() {
  auto t = std::make_shared<engine::Texture2D>(32, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 32; ++x)
      t->SetPixel(x, y, ((x + y) / 6) % 2 ? Color(0.16f, 0.17f, 0.2f, 1) : Color(0.3f, 0.31f, 0.34f, 1));
  t->SetName("menu locked car");
  t->Apply();
  return t;
}

// The shelf boards under each row, sized to the row.
void BuildBoards(GameObject& shelf, const CarTweener& cars) {
  engine::MeshBuilder boards;
  for (int j = 0; j < CarTweener::kRows; ++j) {
    const float length = CarTweener::kShelfStep * static_cast<float>(cars.carGridIds[static_cast<size_t>(j)].size());
    const float y = -CarTweener::kRowStep * static_cast<float>(j);
    boards.Box(Vec3(-length * 0.5f + 2, y - 0.06f, 0), Vec3(length, 0.12f, 3.2f), Color(0.42f, 0.3f, 0.2f, 1));
    boards.Box(Vec3(-length * 0.5f + 2, y + 0.9f, -1.7f), Vec3(length, 1.9f, 0.1f), Color(0.3f, 0.33f, 0.38f, 1));
  }
  Solid("Boards", &shelf.transform(), boards.Build("car shelves"), Lit("car shelves", Color(1)), Vec3(0));
}

}  // namespace

ShelfParts BuildCarShelves(CarTweener& cars, GameObject* stageSlot) {
  ShelfParts parts;
  GameObject* rig = GameObject::Create("GarageRig");
  rig->transform().SetPosition(kShelvesAt);

  // The assembly that moves so the selected car stands at the rig's origin.
  GameObject* box = GameObject::Create("CarsBox", &rig->transform());
  cars.carsBox = box;
  GameObject* grid = GameObject::Create("GridShelf", &box->transform());
  parts.gridShelf = grid->AddComponent<engine::Animator>(ShelfSwitch());

  // One model pair per car, in car index order, each car with its own paint material shared by
  // its plain and its cool model.
  GameObject* models = GameObject::Create("MenuCars", &box->transform());
  models->SetActive(false);  // wakes with every car in place
  cars.carsObjs.clear();
  for (int i = 0; i < CarNames::kCarCount; ++i) {
    GameObject* holder = GameObject::Create("Car" + std::to_string(i), &models->transform());
    auto* look = holder->AddComponent<MenuCarMaterial>();
    const std::string asset(CarNames::carObjNames[static_cast<size_t>(i)]);
    GameObject* plain = engine::Content::Instantiate("Menu/Cars/" + asset, &holder->transform());
    GameObject* cool = engine::Content::Instantiate("Menu/Cars/" + asset + std::string(CarNames::coolSuffix),
                                                    &holder->transform());
    std::shared_ptr<engine::Material> paint;
    for (GameObject* model : {plain, cool}) {
      if (!model) continue;
      model->transform().SetLocalPosition(Vec3(0));
      model->SetLayerRecursively(CarZoom::kShelfLayer);
      model->SetActive(model == plain);
      if (engine::Transform* body = model->transform().Find("Body"))
        if (auto* r = body->gameObject()->GetComponent<engine::Renderer>()) {
          if (!paint) paint = std::make_shared<engine::Material>(*r->sharedMaterial());
          r->SetSharedMaterial(paint);
          if (model == plain) look->rend = r;
        }
    }
    look->defaultCar = plain;
    look->coolCar = cool;
    cars.carsObjs.emplace_back(holder);
  }
  models->AddComponent<MenuCarMaterials>();
  models->AddComponent<CoolnessSwitch>();
  parts.coolSwitch = models->GetComponent<CoolnessSwitch>();
  cars.carLockedTex = LockedTexture();
  // The grid is laid out when the picker wakes; the boards follow its rows.
  cars.BuildGrid();
  BuildBoards(*grid, cars);
  models->SetActive(true);

  // The garage room round the selected car: floor, back wall, lamps and the display box.
  GameObject* garage = GameObject::Create("GarageShelf", &rig->transform());
  parts.garageShelf = garage->AddComponent<engine::Animator>(ShelfSwitch());
  engine::MeshBuilder room;
  room.Box(Vec3(0, -0.05f, 0), Vec3(9, 0.1f, 7), Color(0.34f, 0.35f, 0.37f, 1));
  room.Box(Vec3(0, 2, -2.6f), Vec3(9, 4, 0.2f), Color(0.62f, 0.6f, 0.55f, 1));
  for (float x : {-3.2f, 3.2f}) room.Box(Vec3(x, 3.4f, -1.2f), Vec3(1.6f, 0.08f, 0.3f), Color(1, 0.95f, 0.8f, 1));
  Solid("Room", &garage->transform(), room.Build("garage room"), Lit("garage room", Color(1)), Vec3(0, 0, 0));
  auto boxMaterial = std::make_shared<engine::Material>("Kalvero/CarPaint", "garage box");
  GameObject* display =
      Solid("GarageBox", &garage->transform(), engine::MakeBoxMesh({1.2f, 0.9f, 0.5f}), boxMaterial, Vec3(-3.1f, 0.45f, -1.6f));
  display->AddComponent<GarageBox>();
  garage->SetActive(false);

  // The picker's camera, pushed by each move, and the close-up camera that sees only the zoomed car.
  GameObject* camRig = GameObject::Create("PickCameraRig", &rig->transform());
  camRig->transform().SetLocalPosition({0, 0, 0});
  cars.cameraAnim = camRig->AddComponent<engine::Animator>(CameraMoves());
  GameObject* cam = GameObject::Create("PickCamera", &camRig->transform());
  cam->SetTag("MainCamera");
  cam->transform().SetLocalPosition({0.4f, 1.5f, 9.5f});
  cam->transform().SetLocalEulerAngles({5, 180, 0});
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->fieldOfView = 38;
  camera->backgroundColor = Color(0.42f, 0.6f, 0.78f, 1);
  camera->cullingMask &= ~(1u << kDioramaLayer);
  cam->SetActive(false);
  parts.pickCamera = cam;

  // The close-up: a drag turns its camera round the car, which starts from the front each time.
  GameObject* pivot = GameObject::Create("ZoomPivot", &rig->transform());
  pivot->AddComponent<CarRotate>();
  GameObject* zoom = GameObject::Create("ZoomCamera", &pivot->transform());
  zoom->transform().SetLocalPosition({-0.9f, 1.1f, -3.6f});
  zoom->transform().SetLocalEulerAngles({10, 14, 0});
  auto* zoomCamera = zoom->AddComponent<engine::Camera>();
  zoomCamera->fieldOfView = 40;
  zoomCamera->backgroundColor = Color(0.1f, 0.11f, 0.14f, 1);
  zoomCamera->cullingMask = 1u << CarZoom::kZoomLayer;
  pivot->SetActive(false);
  auto* zoomer = rig->AddComponent<CarZoom>();
  zoomer->zoomObj = pivot;
  zoomer->pickCamera = cam;
  parts.zoom = zoomer;

  // The main menu's stage shows the car of the last run, turning with the phone's tilt.
  GameObject* turner = GameObject::Create("StageTurner", &stageSlot->transform());
  turner->AddComponent<MainCarRotator>();
  cars.mmc = turner->AddComponent<MainMenuCars>();
  return parts;
}

}  // namespace content::menu
