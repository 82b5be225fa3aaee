#include "content/menu/main_menu.h"

#include "boot/CameraSafeArea.h"
#include "boot/MainSceneController.h"
#include "content/boot/device_fitting.h"
#include "content/levels/level_panels.h"
#include "run/LevelingManager.h"
#include "content/menu/menu_scenery.h"
#include "content/menu/menu_controls.h"
#include "content/scenes/screen_kit.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "menu/CarTweener.h"
#include "menu/MenuAnimController.h"
#include "menu/TrackTweener.h"

namespace content {
namespace {
using namespace screens;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec3;

constexpr Color kSky{0.42f, 0.6f, 0.78f, 1};

// The showroom: a floor, a round stand, the sun and the camera looking at the stand.
GameObject* BuildShowroom() {
  engine::RenderSettings::ResetLook();
  engine::RenderSettings::fog = true;
  engine::RenderSettings::fogColor = kSky;
  engine::RenderSettings::fogStartDistance = 20;
  engine::RenderSettings::fogEndDistance = 70;
  engine::RenderSettings::ambientLight = Color(0.5f, 0.52f, 0.58f, 1);

  // The animated rig carries the camera, so the camera's own shift for the screen's shape
  // (CameraSafeArea) stays under whatever the rig's animations do.
  GameObject* rig = GameObject::Create("MenuCameraRig");
  rig->transform().SetPosition({-1.2f, 2.4f, 6.6f});
  rig->transform().SetEulerAngles({18, 170, 0});
  rig->AddComponent<engine::Animator>();  // the menu's camera moves come with the menu's panels
  rig->AddComponent<MainSceneController>();
  GameObject* cam = GameObject::Create("MainCamera", &rig->transform());
  cam->SetTag("MainCamera");
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->fieldOfView = 45;
  camera->backgroundColor = kSky;
  // Far hills behind the stand, half lost in the haze; the camera fitting nudges them on notched
  // screens.
  GameObject* backdrop = GameObject::Create("BackgroundHolder", &cam->transform());
  backdrop->transform().SetLocalPosition({0, -6, 62});
  GameObject* background = GameObject::Create("Background", &backdrop->transform());
  auto hillsMaterial = std::make_shared<engine::Material>("Kalvero/Lit", "menu hills");
  hillsMaterial->SetColor({0.36f, 0.46f, 0.4f, 1});
  background->AddComponent<engine::MeshRenderer>(engine::MakeBoxMesh({260, 7, 1}), hillsMaterial);
  cam->AddComponent<CameraSafeArea>()->background = background;
  camera->cullingMask &= ~(1u << kDioramaLayer);

  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles({45, 140, 0});
  sun->AddComponent<engine::Light>()->intensity = 0.9f;

  auto floorMaterial = std::make_shared<engine::Material>("Kalvero/Lit", "showroom floor");
  floorMaterial->SetColor({0.55f, 0.6f, 0.5f, 1});
  GameObject* floor = GameObject::Create("Floor");
  floor->AddComponent<engine::MeshRenderer>(engine::MakeQuadMesh(200, 200), floorMaterial);

  auto standMaterial = std::make_shared<engine::Material>("Kalvero/Lit", "car stand");
  standMaterial->SetColor({0.85f, 0.85f, 0.82f, 1});
  GameObject* stand = GameObject::Create("CarStand");
  stand->transform().SetPosition({0, 0.06f, 0});
  stand->AddComponent<engine::MeshRenderer>(engine::MakeCylinderMesh(3.2f, 0.12f, 32), standMaterial);

  // The car stands on the disc, turned to show its front three-quarters.
  GameObject* slot = GameObject::Create("CarSlot");
  slot->transform().SetPosition({0, 0.77f, 0});
  slot->transform().SetEulerAngles({0, -35, 0});
  return slot;
}

engine::ui::Text* Centered(engine::ui::Text* t) {
  t->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  return t;
}

template <class T, class F>
std::function<void()> On(T* component, F f) {
  engine::Ref<T> ref = component;
  return [ref, f] {
    if (T* c = ref.Get()) f(*c);
  };
}

}  // namespace

void BuildMainMenu() {
  GameObject* slot = BuildShowroom();

  GameObject* canvas = engine::ui::CreateCanvas("MenuCanvas", 0, {1280, 720}, 0.5f);
  canvas->SetActive(false);  // wakes once its texts are linked
  Transform* root = FitCanvasToScreen(canvas);
  auto* menu = canvas->AddComponent<MenuAnimController>();
  auto* cars = canvas->AddComponent<CarTweener>();
  auto* tracks = canvas->AddComponent<TrackTweener>();

  // Title and counters.
  Box("TopBar", root, kPanel, Anchor::Top, 0, 0, 1280, 70);
  Label("Title", root, "<b>KALVERO</b>", 40, Anchor::TopLeft, 28, 10, 360, 52)->SetColor(kAccent);
  Label("CapsLabel", root, "CAPS", 16, Anchor::TopRight, 520, 26, 80, 24)->SetColor(kDim);
  engine::ui::Text* caps = Label("MoneyText", root, "0", 30, Anchor::TopRight, 400, 18, 112, 40);
  Label("PostsLabel", root, "POSTCARDS", 16, Anchor::TopRight, 270, 26, 120, 24)->SetColor(kDim);
  engine::ui::Text* posts = Label("PostText", root, "0", 30, Anchor::TopRight, 180, 18, 84, 40);
  Label("LevelLabel", root, "LEVEL", 16, Anchor::TopRight, 90, 26, 60, 24)->SetColor(kDim);
  engine::ui::Text* level = Label("LevelText", root, "0", 30, Anchor::TopRight, 28, 18, 56, 40);
  menu->moneyText.push_back(caps);
  menu->postText.push_back(posts);
  menu->levelsText.push_back(level);

  // The car picker, bottom left.
  GameObject* carPanel = Box("CarPanel", root, kPanel, Anchor::BottomLeft, 28, 120, 440, 150)->gameObject();
  Transform* cp = &carPanel->transform();
  Label("CarLabel", cp, "CAR", 16, Anchor::TopLeft, 20, 12, 100, 24)->SetColor(kDim);
  cars->carCountText = Label("CarCount", cp, "", 16, Anchor::TopRight, 20, 12, 120, 24);
  cars->carCountText->SetAlignment(engine::ui::TextAnchor::UpperRight);
  cars->carCountText->SetColor(kDim);
  cars->carNameText = Centered(Label("CarName", cp, "", 24, Anchor::Center, 0, 6, 300, 60));
  cars->carNameText->SetBold(true);
  Button("PrevCarBtn", cp, "<", kNeutral, Anchor::Left, 16, 6, 54, 54, On(cars, [](CarTweener& c) { c.PrevCar(); }));
  Button("NextCarBtn", cp, ">", kNeutral, Anchor::Right, 16, 6, 54, 54, On(cars, [](CarTweener& c) { c.NextCar(); }));
  cars->carStand = slot;

  // The track picker, bottom right.
  GameObject* trackPanel = Box("TrackPanel", root, kPanel, Anchor::BottomRight, 28, 120, 440, 150)->gameObject();
  Transform* tp = &trackPanel->transform();
  Label("TrackLabel", tp, "TRACK", 16, Anchor::TopLeft, 20, 12, 100, 24)->SetColor(kDim);
  tracks->trackNumberText = Label("TrackNumber", tp, "", 16, Anchor::TopRight, 20, 12, 120, 24);
  tracks->trackNumberText->SetAlignment(engine::ui::TextAnchor::UpperRight);
  tracks->trackNumberText->SetColor(kDim);
  tracks->trackNameText = Centered(Label("TrackName", tp, "", 28, Anchor::Center, 0, -4, 300, 44));
  tracks->trackNameText->SetBold(true);
  tracks->recordText = Centered(Label("TrackRecord", tp, "", 18, Anchor::Center, 0, 30, 300, 26));
  tracks->recordText->SetColor(kAccent);
  tracks->statsText = Centered(Label("TrackStats", tp, "", 15, Anchor::Bottom, 0, 10, 360, 22));
  tracks->statsText->SetColor(kDim);
  Button("PrevTrackBtn", tp, "<", kNeutral, Anchor::Left, 16, 6, 54, 54,
         On(tracks, [](TrackTweener& t) { t.PrevTrack(); }));
  Button("NextTrackBtn", tp, ">", kNeutral, Anchor::Right, 16, 6, 54, 54,
         On(tracks, [](TrackTweener& t) { t.NextTrack(); }));

  BuildCarRowTags(cp, *cars);
  BuildTrackPreview(root, *tracks);
  BuildGift(root);

  Button("PlayBtn", root, "PLAY", kGo, Anchor::Bottom, 0, 28, 300, 76, On(menu, [](MenuAnimController& m) { m.GoToPlay(); }))
      ->GetComponentInChildren<engine::ui::Text>(true)
      ->SetFontSize(36);

  AddUpdateNotice(root);
  AddResolutionPanel(root);
  AddGraphicsSettings();

  engine::ui::Image* cover = engine::ui::CreateImage("LoadingScreen", root, {0.05f, 0.06f, 0.08f, 1});
  Fill(cover->gameObject());
  Centered(Label("Text", &cover->transform(), "LOADING", 40, Anchor::Center, 0, 0, 600, 60))->SetColor(kAccent);
  cover->gameObject()->SetActive(false);
  menu->loadingScreen = cover->gameObject();

  // The player's level: the progress panel, a tap on the level counter for the level window, and
  // the town bars of the chosen track.
  levels::BuildLevelInfoPanel(root);
  Button("LevelBtn", root, "", Color(0, 0, 0, 0), Anchor::TopRight, 20, 8, 150, 56, [] {
    if (LevelingManager::Instance) LevelingManager::Instance->ShowInfo();
  });
  levels::BuildTownBars(tp);
  levels::BuildChallengeDescription(root);

  AddMenuControls(canvas);
  canvas->SetActive(true);
}

}  // namespace content
