#include "content/boot/save_notice.h"
#include "content/menu/main_menu.h"

#include "boot/CameraSafeArea.h"
#include "boot/MainSceneController.h"
#include "boot/UpdatesInfo.h"
#include "catalogue/CarNames.h"
#include "catalogue/CarSetup.h"
#include "content/boot/device_fitting.h"
#include "content/menu/menu_scenery.h"
#include "content/menu/menu_controls.h"
#include "content/menu/steering_preview.h"
#include "content/online/leaderboard_screen.h"
#include "content/online/online_content.h"
#include "content/scenes/screen_kit.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "content/levels/level_panels.h"
#include "content/menu/garage_panels.h"
#include "content/menu/menu_kit.h"
#include "car/SwipeDetector.h"
#include "content/menu/menu_panels.h"
#include "menu/CarLogos.h"
#include "menu/CarTweener.h"
#include "menu/FpsChecker.h"
#include "menu/SimpleImage.h"
#include "menu/MainMenuController.h"
#include "menu/MenuNames.h"
#include "menu/SwitchOnOff.h"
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
GameObject* BuildShowroom(GameObject** mainCamera) {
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
  camera->cullingMask &= ~(1u << kDioramaLayer | 1u << kSteeringPreviewLayer);
  *mainCamera = cam;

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

// The panels' cameras beside the main one, all looking at the stand from their own places; only
// the open panel's camera is on.
struct PanelCameras {
  GameObject *main, *pick, *track, *ach, *keys, *chr;
};

GameObject* PanelCamera(const char* name, Transform* rig, const Vec3& at, const Vec3& euler) {
  GameObject* o = GameObject::Create(name, rig);
  o->SetTag("MainCamera");
  o->transform().SetLocalPosition(at);
  o->transform().SetLocalEulerAngles(euler);
  auto* camera = o->AddComponent<engine::Camera>();
  camera->fieldOfView = 45;
  camera->backgroundColor = kSky;
  camera->cullingMask &= ~(1u << kDioramaLayer | 1u << kSteeringPreviewLayer);
  o->SetActive(false);
  return o;
}

}  // namespace

void BuildMainMenu() {
  PanelCameras cams{};
  GameObject* slot = BuildShowroom(&cams.main);
  Transform* rig = cams.main->transform().parent();
  // From higher and to the side for the track picker; the car picker's camera stands by its shelves.
  cams.track = PanelCamera("TrackCamera", rig, {2.2f, 0.8f, -0.6f}, {8, -14, 0});
  cams.ach = PanelCamera("AchCamera", rig, {0, 2.5f, -2}, {20, 0, 0});
  cams.keys = PanelCamera("KeysCamera", rig, {-2, 1, 0}, {6, 10, 0});
  cams.chr = PanelCamera("CharCamera", rig, {2, 1, 0}, {6, -10, 0});

  GameObject* canvas = engine::ui::CreateCanvas("MenuCanvas", 0, {1280, 720}, 0.5f);
  canvas->SetActive(false);  // wakes once its panels are linked
  Transform* root = FitCanvasToScreen(canvas);
  auto* anim = canvas->AddComponent<MenuAnimController>();
  auto* router = canvas->AddComponent<MainMenuController>();
  auto* cars = canvas->AddComponent<CarTweener>();
  {
    // The stat bars rate a car against the span of the catalogue's own handling setups.
    std::vector<std::shared_ptr<CarSetup>> held;
    std::vector<const CarSetup*> setups;
    for (std::string_view name : CarNames::carObjNames)
      if (auto setup = engine::Content::Load<CarSetup>("CarSetup/" + std::string(name))) {
        setups.push_back(setup.get());
        held.push_back(std::move(setup));
      }
    cars->setupSpans = CarTweener::SpansOf(setups);
  }
  auto* tracks = canvas->AddComponent<TrackTweener>();
  canvas->AddComponent<FpsChecker>();
  anim->mainCamera = cams.main;
  anim->pickCamera = cams.pick;
  anim->trackCamera = cams.track;
  anim->achCamera = cams.ach;
  anim->keysCamera = cams.keys;
  anim->charCamera = cams.chr;
  menu::PadHints().clear();

  // The panels, under the top bar.
  GameObject* mainPanel = menu::BuildMainPanel(root, *anim, *router);
  menu::BuildCarPanel(root, *anim, *cars, slot);
  menu::BuildTrackPanel(root, *anim, *tracks);
  menu::BuildWallPanels(root, *anim, cars->carLogo.Get());  // after the car panel: the keys wear its logos
  menu::BuildGarageDialogs(root, *cars, *tracks);

  // Title and counters, over every panel.
  Box("TopBar", root, kPanel, Anchor::Top, 0, 0, 1280, 70);
  GameObject* line = engine::ui::CreateUiObject("TopBarLine", root);
  Place(line, Anchor::Top, 0, 70, 1280, 3);
  auto* stripe = line->AddComponent<SimpleImage>();
  stripe->SetColor(kAccent);
  stripe->SetRaycastTarget(false);
  Label("Title", root, "<b>KALVERO</b>", 40, Anchor::TopLeft, 28, 10, 360, 52)->SetColor(kAccent);
  Label("CapsLabel", root, "CAPS", 16, Anchor::TopRight, 520, 26, 80, 24)->SetColor(kDim);
  engine::ui::Text* caps = Label("MoneyText", root, "0", 30, Anchor::TopRight, 400, 18, 112, 40);
  Label("PostsLabel", root, "POSTCARDS", 16, Anchor::TopRight, 270, 26, 120, 24)->SetColor(kDim);
  engine::ui::Text* posts = Label("PostText", root, "0", 30, Anchor::TopRight, 180, 18, 84, 40);
  Label("LevelLabel", root, "LEVEL", 16, Anchor::TopRight, 90, 26, 60, 24)->SetColor(kDim);
  engine::ui::Text* level = Label("LevelText", root, "0", 30, Anchor::TopRight, 28, 18, 56, 40);
  anim->moneyText.push_back(caps);
  anim->postText.push_back(posts);
  anim->levelsText.push_back(level);

  // The player's level: the progress panel, a tap on the level counter (or the left trigger) for
  // the level window, and the challenge description; under the notices, the services' panels and
  // the dialogs.
  // The progress panel belongs to the main panel: over the pickers and the walls it would hide
  // their cards and keys.
  levels::BuildLevelInfoPanel(&mainPanel->transform());
  engine::ui::Button* levelBtn = Button(std::string(menunames::kLevelingBtn), root, "", Color(0, 0, 0, 0),
                                        Anchor::TopRight, 20, 8, 150, 56,
                                        On(anim, [](MenuAnimController& m) { m.ShowLevelsInfo(); }));
  menu::PadHint(levelBtn->gameObject(), "LT");
  levels::BuildChallengeDescription(root);

  // The notice belongs to the main panel, where the menu opens: left open, it goes with the panel
  // instead of lying over the pickers' cards and buttons.
  GameObject* notice = AddUpdateNotice(&mainPanel->transform());
  AddResolutionPanel(root);
  AddGraphicsSettings();
  // Under the loading cover, so a run start hides them too.
  online::AddMenuServices(root);
  online::AddLeaderboardScreen(root, mainPanel);
  if (Transform* consent = root->Find("PrivacyPanel")) {
    router->consentObj = consent->gameObject();
    // A fresh install asks for consent and shows the update notice: one at a time, the question
    // first, the notice once the question has been answered.
    auto* info = notice->GetComponent<UpdatesInfo>();
    info->waitFor = consent->gameObject();
    engine::Ref<UpdatesInfo> waiting = info;
    if (Transform* ok = consent->Find(std::string(menunames::kPrivButton)))
      ok->gameObject()->GetComponent<engine::ui::Button>()->onClick.AddListener([waiting] {
        if (UpdatesInfo* i = waiting.Get()) i->ShowIfWaiting();
      });
  }
  // The games service's achievements and the privacy choice belong to the main panel's corner;
  // the pickers' own buttons hold the lower corners of the other panels.
  const struct {
    const char* name;
    float y, w;
  } corner[] = {{"AchievementsBtn", 100, 210}, {"PrivacyBtn", 30, 210}};
  for (const auto& c : corner)
    if (Transform* b = root->Find(c.name)) {
      b->SetParent(&mainPanel->transform(), false);
      Place(b->gameObject(), Anchor::BottomRight, 28, c.y, c.w, 48);
    }
  if (Transform* b = mainPanel->transform().Find("AchievementsBtn")) menu::PadHint(b->gameObject(), "LB");

  // Dialogs over the panels: the settings and the question before leaving.
  GameObject* settings = menu::BuildSettingsDialog(root, *anim);
  engine::Ref<GameObject> settingsRef = settings;
  for (engine::ui::Button* b : mainPanel->GetComponentsInChildren<engine::ui::Button>(true))
    if (b->gameObject()->name() == menunames::kSettingsBtn)
      b->onClick.AddListener([settingsRef] {
        if (GameObject* s = settingsRef.Get()) s->SetActive(true);
      });
  router->exitObj = menu::BuildExitDialog(root, *anim);
  // The panels' own dialogs stand over everything the panels share.
  for (const char* dialog : {"ZenInfo", "AchBox", "CharBuyBox", "LowMoneyBox"})
    if (Transform* d = root->Find(dialog)) d->SetAsLastSibling();

  // The backdrop that covers the menu for a moment on the way back from a run, and the loading
  // screen of a run start, over everything.
  engine::ui::Image* back = engine::ui::CreateImage("LoadingScreenBack", root, {0.05f, 0.06f, 0.08f, 1});
  Fill(back->gameObject());
  back->gameObject()->SetActive(false);
  anim->loadingScreenBack = back->gameObject();
  engine::ui::Image* cover = engine::ui::CreateImage("LoadingScreen", root, {0.05f, 0.06f, 0.08f, 1});
  Fill(cover->gameObject());
  Label("Text", &cover->transform(), "LOADING", 40, Anchor::Center, 0, 0, 600, 60)
      ->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  cover->gameObject()->SetActive(false);
  anim->loadingScreen = cover->gameObject();

  AddMenuControls(canvas);
  menu::LinkPickerSwipes(canvas, canvas->GetComponent<SwipeDetector>());
  if (auto* hints = canvas->GetComponent<SwitchOnOff>())
    for (auto& h : menu::PadHints()) hints->objectsOn.push_back(h);
  menu::PadHints().clear();
  AddSaveNotice(&canvas->transform());
  canvas->SetActive(true);
  menu::WireSettingsToPad(settings, *router);
}

}  // namespace content
