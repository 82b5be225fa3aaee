// The developer test scenes, reached only with --scene: the road-generation prototype, the menu
// car viewer, the run car line-up, the handling statistics, the handling test values, the capture
// tools, the obstacle placement test and the leaderboard client's harnesses. Nothing in the game
// loads them.
#include <chrono>
#include <memory>
#include <string>

#include "content/registry.h"
#include "devtools/CaptureScreen.h"
#include "devtools/CaptureScreenRaw.h"
#include "devtools/EnumTest.h"
#include "devtools/MaterialSwitchers.h"
#include "devtools/MenuCarsTest.h"
#include "devtools/ObsTest.h"
#include "devtools/RideTesting.h"
#include "devtools/SceneSwitchers.h"
#include "devtools/SphereMoveTest.h"
#include "devtools/TestCars.h"
#include "devtools/TestStats.h"
#include "devtools/fps.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_system.h"
#include "online/LeaderboardsTest.h"
#include "online/ScoreGenerator.h"
#include "online/ScoresTests.h"

namespace content {
namespace {
using namespace engine;

// A new material for each call, so callers may recolour one object without touching the rest.
std::shared_ptr<Material> Lit() { return std::make_shared<Material>("Kalvero/Lit", "dev"); }

// The object is created at its parent's origin, or the world's without a parent, and callers move
// it afterwards. Its colours come from the mesh unless the material is changed later.
GameObject* Solid(const char* name, std::shared_ptr<Mesh> mesh, Transform* parent = nullptr) {
  GameObject* o = GameObject::Create(name, parent);
  o->AddComponent<MeshRenderer>(std::move(mesh), Lit());
  return o;
}

// A switched-off object to copy from.
GameObject* Template(const char* name, std::shared_ptr<Mesh> mesh) {
  GameObject* o = Solid(name, std::move(mesh));
  o->SetActive(false);
  return o;
}

// Common ground and light for the scenes that need a floor. ResetLook must stay first, or it would
// undo the fog and ambient settings. The ground lies 0.35 below the given point, so {5, 0, 150}
// puts it at height -0.35.
void Stage(float groundSize, const Vec3& groundAt = Vec3(0)) {
  RenderSettings::ResetLook();
  RenderSettings::fog = false;
  RenderSettings::ambientLight = Color(0.55f, 0.56f, 0.6f, 1);
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles({50, -30, 0});
  sun->AddComponent<Light>()->intensity = 0.9f;
  GameObject* ground = Solid("Ground", MakeQuadMesh(groundSize, groundSize, Color(0.42f, 0.5f, 0.36f, 1)));
  ground->transform().SetPosition(groundAt + Vec3(0, -0.35f, 0));
}

// With a parent, the position and angles are local, so the camera rides along with whatever it
// hangs on; without one they are world values. The tag marks it as the main camera in both cases.
Camera* MakeCamera(const Vec3& at, const Vec3& euler, const Color& sky, Transform* parent = nullptr) {
  GameObject* o = GameObject::Create("Main Camera", parent);
  o->SetTag("MainCamera");
  if (parent) {
    o->transform().SetLocalPosition(at);
    o->transform().SetLocalEulerAngles(euler);
  } else {
    o->transform().SetPosition(at);
    o->transform().SetEulerAngles(euler);
  }
  auto* cam = o->AddComponent<Camera>();
  cam->backgroundColor = sky;
  cam->farClipPlane = 600;
  return cam;
}

// Adds an interface system only when the world has none, so a scene never gets a second one from
// here. The canvas is 1280 by 720 reference units, the frame for the coordinates below.
Transform* Canvas() {
  if (!ui::UiSystem::Current()) World::Get().AddSystem(std::make_unique<ui::UiSystem>());
  return &ui::CreateCanvas("Canvas", 0, Vec2(1280, 720), 0.5f)->transform();
}

// Places by the upper-left corner, in reference pixels from the canvas's upper-left.
void At(GameObject* o, float x, float y, float w, float h) {
  // Anchors and pivot are the upper-left corner and y grows upwards, so a distance down is stored
  // as a negative: (20, 70) becomes {20, -70}.
  ui::RectOf(o)->Configure({0, 1}, {0, 1}, {0, 1}, {x, -y}, {w, h});
}

// Buttons are all 210 by 40, so columns stepped by 50 keep gaps of 10. The click function is moved
// into the button's listener list; whatever it captures must live as long as the button.
ui::Button* Button(Transform* canvas, const char* name, const char* label, float x, float y,
                   std::function<void()> click) {
  ui::Button* b = ui::CreateButton(name, canvas, label);
  At(b->gameObject(), x, y, 210, 40);
  b->onClick.AddListener(std::move(click));
  return b;
}

// The height is fixed at 30, enough for one line at size 20; a longer text needs its size changed
// afterwards, as the leaderboard scene does.
ui::Text* Label(Transform* canvas, const char* name, std::string text, float x, float y, float w = 420) {
  ui::Text* t = ui::CreateText(name, canvas, std::move(text), 20);
  At(t->gameObject(), x, y, w, 30);
  return t;
}

// --- the road-generation prototype ---------------------------------------------------------

void BuildRoadPrototype() {
  // The generator object is switched off while its fields are filled and switched on in the last
  // line, so its script does not start without its templates, road, car, buttons or texts.
  const Color sky(0.55f, 0.7f, 0.85f, 1);
  Stage(400);
  GameObject* genObj = GameObject::Create("Generator");
  genObj->SetActive(false);
  auto* gen = genObj->AddComponent<SphereMoveTest>();
  gen->steps = 60;
  gen->turnSteps = 4;
  // The edge markers are the generator's direct children, each with its own renderer.
  for (float side : {-1.0f, 1.0f}) {
    // The left edge stands at x = -0.8 and the right one at 0.8, and the same sign decides which
    // field receives it.
    GameObject* edge = Solid(side < 0 ? "HelperL" : "HelperR", MakeBoxMesh(Vec3(0.12f), Color(1, 0.4f, 0.2f, 1)),
                             &genObj->transform());
    edge->transform().SetLocalPosition({side * 0.8f, 0, 0});
    (side < 0 ? gen->helperL : gen->helperR) = edge;
  }
  // Dots, dot changes and houses are switched-off originals, so they do not appear in the scene
  // themselves.
  gen->dot = Template("Dot", MakeBoxMesh(Vec3(0.08f), Color(0.95f, 0.95f, 0.95f, 1)));
  gen->dotChange = Template("DotChange", MakeBoxMesh(Vec3(0.16f), Color(0.95f, 0.8f, 0.1f, 1)));
  MeshBuilder house;
  house.Box(Vec3(0, 0.2f, 0), Vec3(0.6f, 0.7f, 0.6f), Color(0.85f, 0.75f, 0.6f, 1));
  house.Wedge(Vec3(0, 0.7f, 0), Vec3(0.66f, 0.3f, 0.66f), Color(0.65f, 0.2f, 0.15f, 1));
  gen->building = Template("Building", house.Build("house"));

  // The mesh starts without vertices and is marked dynamic because its contents are supplied after
  // creation. The generator reaches it through the road object.
  auto roadMesh = std::make_shared<Mesh>("prototype road");
  roadMesh->MarkDynamic();
  GameObject* road = Solid("Road", roadMesh);
  // The strip's vertices are white; the material gives it the asphalt.
  road->GetComponent<MeshRenderer>()->material()->SetColor(Color(0.3f, 0.3f, 0.33f, 1));
  gen->road = road;

  MeshBuilder carShape;
  carShape.Box(Vec3(0, 0.05f, 0), Vec3(0.35f, 0.18f, 0.7f), Color(0.2f, 0.45f, 0.9f, 1));
  carShape.Box(Vec3(0, 0.2f, -0.05f), Vec3(0.3f, 0.14f, 0.35f), Color(0.15f, 0.3f, 0.6f, 1));
  GameObject* car = Solid("Car", carShape.Build("prototype car"));
  car->transform().SetPosition({0, -0.2f, 0});
  gen->carModel = car;
  // The camera is a child of the car, 2.2 above and 3.2 behind it, tilted 28 degrees down, so it
  // follows wherever the car goes.
  MakeCamera({0, 2.2f, -3.2f}, {28, 0, 0}, sky, &car->transform());

  Transform* canvas = Canvas();
  SphereMoveTest* g = gen;
  // The demo and endless buttons share one spot and call the same method, so showing both would
  // put one over the other. Both start hidden and are handed to the generator, as is the start
  // button below.
  gen->demoBtn = Button(canvas, "DemoBtn", "GENERATE DEMO", 20, 20, [g] { g->StartGenerate(); })->gameObject();
  gen->ingameBtn = Button(canvas, "IngameBtn", "GENERATE ENDLESS", 20, 20, [g] { g->StartGenerate(); })->gameObject();
  gen->demoBtn.Get()->SetActive(false);
  gen->ingameBtn.Get()->SetActive(false);
  gen->startBtn = Button(canvas, "StartBtn", "START CAR", 20, 70, [g] { g->StartCar(); })->gameObject();
  gen->startBtn.Get()->SetActive(false);
  // A row of the button table. The member pointer lets one loop wire up methods that take no
  // arguments; a method with parameters does not fit.
  struct Control {
    const char* name;
    const char* label;
    void (SphereMoveTest::*call)();
  };
  const Control controls[] = {{"StopBtn", "STOP", &SphereMoveTest::StopCar},
                              {"CarBtn", "CAR", &SphereMoveTest::ToggleCar},
                              {"HelpersBtn", "EDGES", &SphereMoveTest::ToggleHelpers},
                              {"RoadBtn", "ROAD", &SphereMoveTest::ToggleRoad},
                              {"BuildBtn", "HOUSES", &SphereMoveTest::ToggleBuild},
                              {"PlusBtn", "WIDER", &SphereMoveTest::PlusWidth},
                              {"MinusBtn", "NARROWER", &SphereMoveTest::MinusWidth},
                              {"ModeBtn", "MODE", &SphereMoveTest::ToggleIsDemo},
                              {"RestartBtn", "RESTART", &SphereMoveTest::RestartLevel},
                              {"MenuBtn", "MENU", &SphereMoveTest::GotoMain}};
  float y = 120;
  // The method pointer is copied out first, because the table is local and gone by the time a
  // button is pressed. Ten buttons in steps of 48 run from y = 120 to the last at 552, which ends
  // at 592.
  for (const Control& c : controls) {
    auto call = c.call;
    Button(canvas, c.name, c.label, 20, y, [g, call] { (g->*call)(); });
    y += 48;
  }
  // genText holds the object, while posText and rotText hold the text component, so the loop below
  // has to fetch the object from those two.
  gen->genText = Label(canvas, "GenText", "Generating...", 260, 20)->gameObject();
  gen->posText = Label(canvas, "PosText", "", 260, 50);
  gen->rotText = Label(canvas, "RotText", "", 260, 80);
  for (GameObject* o : {gen->genText.Get(), gen->posText.Get()->gameObject(), gen->rotText.Get()->gameObject()})
    o->SetActive(false);
  // Everything the script refers to exists by now; anything added for it belongs above this line.
  genObj->SetActive(true);
}

// --- the car and handling testers ----------------------------------------------------------

GameObject* LightRig() {
  // Two lamps, 0.5 to either side of the rig's centre, each tagged "light" so that they can be
  // found by tag. The rig is returned switched off.
  GameObject* rig = GameObject::Create("CarLights");
  for (float side : {-0.5f, 0.5f}) {
    GameObject* lamp = Solid("Lamp", MakeBoxMesh(Vec3(0.15f, 0.1f, 0.05f), Color(1, 0.95f, 0.7f, 1)), &rig->transform());
    lamp->SetTag("light");
    lamp->transform().SetLocalPosition({side, 0, 0});
  }
  rig->SetActive(false);
  return rig;
}

// The ground is centred on z = 150 and 700 wide, so it runs from -200 to 500. The camera stands at
// z = 300 and, turned by 150 degrees, looks back towards lower z.
void BuildMenuCars() {
  const Color sky(0.75f, 0.8f, 0.88f, 1);
  Stage(700, {5, 0, 150});
  MakeCamera({-12, 9, 300}, {25, 150, 0}, sky);
  GameObject* viewer = GameObject::Create("MenuCarsTest");
  viewer->AddComponent<MenuCarsTest>()->carLights = LightRig();
}

// The ground is shifted along x and spans -400 to 1000, giving the line-up room to that side of
// the camera at x = -6.
void BuildCarLineUp() {
  const Color sky(0.6f, 0.7f, 0.82f, 1);
  Stage(1400, {300, 0, 0});
  MakeCamera({-6, 5, -9}, {20, 35, 0}, sky);
  GameObject::Create("TestCars")->AddComponent<TestCars>();
}

// There is no stage here, so the scene has neither ground nor sun. The background colour and one
// line of text are the whole picture.
void BuildHandlingStats() {
  const Color sky(0.86f, 0.87f, 0.89f, 1);
  MakeCamera({0, 1, -5}, {0, 0, 0}, sky);
  Transform* canvas = Canvas();
  Label(canvas, "Title", "Handling statistics: the figures go to the log", 20, 20, 700);
  GameObject::Create("TestStats")->AddComponent<TestStats>();
}

// As with the road prototype, the object is off until its five text fields are set, then switched
// on.
void BuildRideTesting() {
  const Color sky(0.86f, 0.87f, 0.89f, 1);
  MakeCamera({0, 1, -5}, {0, 0, 0}, sky);
  Transform* canvas = Canvas();
  GameObject* o = GameObject::Create("RideTesting");
  o->SetActive(false);
  auto* ride = o->AddComponent<RideTesting>();
  // Both arrays are read with the same index, so their order must match: label 2, "Grip", goes
  // with testGripText. The second holds pointers to the component's own fields, so the loop fills
  // them directly.
  const char* labels[] = {"Speed", "Acceleration", "Grip", "Steering", "Response"};
  engine::Ref<ui::Text>* texts[] = {&ride->testSpeedText, &ride->testAccText, &ride->testGripText,
                                    &ride->testSteerText, &ride->testRespText};
  // Rows are 40 apart, from y = 20 to y = 180. The caption goes in at x = 20 and the empty value
  // text at x = 240, where the caption's 200 units have already ended.
  for (int i = 0; i < 5; ++i) {
    const float y = 20 + 40.0f * static_cast<float>(i);
    Label(canvas, labels[i], labels[i], 20, y, 200);
    *texts[i] = Label(canvas, (std::string(labels[i]) + "Value").c_str(), "", 240, y, 120);
  }
  o->SetActive(true);
}

// --- capture tools and small scripts -------------------------------------------------------

void BuildCapture() {
  // Gathers small scripts that need little scenery. The objects and scripts are created before the
  // buttons, because each click function captures a pointer to the component it drives.
  const Color sky(0.5f, 0.65f, 0.85f, 1);
  Stage(60);
  Camera* cam = MakeCamera({0, 2.5f, -6}, {15, 0, 0}, sky);
  auto* capture = cam->gameObject()->AddComponent<CaptureScreen>();
  capture->changeFOV = true;
  // The raw capture's marker stands on the camera too; it takes itself off at once.
  cam->gameObject()->AddComponent<CaptureScreenRaw>();

  GameObject* cube = Solid("MatCube", MakeBoxMesh(Vec3(1.2f)));
  cube->transform().SetPosition({-1.5f, 0.4f, 0});
  // The same size as the cube's mesh, so what can be hit matches what can be seen.
  cube->AddComponent<BoxCollider>()->SetSize(Vec3(1.2f));
  auto red = Lit();
  red->SetColor(Color(0.9f, 0.25f, 0.2f, 1));
  auto blue = Lit();
  blue->SetColor(Color(0.2f, 0.4f, 0.9f, 1));
  // The cube starts with mat1 on its renderer, so picture and script agree from the start.
  auto* tap = cube->AddComponent<DemoMatChange>();
  tap->mat1 = red;
  tap->mat2 = blue;
  cube->GetComponent<MeshRenderer>()->SetSharedMaterial(red);

  GameObject* carBox = Solid("MenuCarBox", MakeBoxMesh(Vec3(1.6f, 0.6f, 2.4f)));
  carBox->transform().SetPosition({1.8f, 0.1f, 0});
  // Blue is mat0 and also the starting material, so PAINT 0 leads back to the first look. Both
  // materials are shared with the cube, and changing one's colour would show on both objects.
  auto* switcher = carBox->AddComponent<TempMenuCar>();
  switcher->mat0 = blue;
  switcher->mat1 = red;
  carBox->GetComponent<MeshRenderer>()->SetSharedMaterial(blue);

  Transform* canvas = Canvas();
  // Starts at x = 1100 and is 160 wide, so it ends 20 units from the right edge. The script goes
  // on the text's own object.
  GameObject* fpsObj = Label(canvas, "FpsText", "", 1100, 20, 160)->gameObject();
  fpsObj->AddComponent<fps>();
  auto* log = GameObject::Create("EnumTest")->AddComponent<EnumTest>();
  // Three menu scripts share one object, each driven by its own button below.
  GameObject* menus = GameObject::Create("Menus");
  auto* later = menus->AddComponent<TestMenuController>();
  auto* temp = menus->AddComponent<TempMenu>();
  auto* demo = menus->AddComponent<DemoMenu>();
  Button(canvas, "ShotBtn", "CAPTURE (P)", 20, 20, [capture] { capture->TakeHiResShot(); });
  Button(canvas, "Mat0Btn", "PAINT 0", 20, 70, [switcher] { switcher->SwitchMat(0); });
  Button(canvas, "Mat1Btn", "PAINT 1", 20, 120, [switcher] { switcher->SwitchMat(1); });
  // This click just raises a flag on the component; the others here call a method.
  Button(canvas, "LogBtn", "LOG TEST", 20, 170, [log] { log->continueThis = true; });
  // Build index 1 is the menu.
  Button(canvas, "MenuLaterBtn", "MENU (0.1 S)", 20, 220, [later] { later->LoadMap(1); });
  Button(canvas, "MenuBtn", "MENU", 20, 270, [temp] { temp->GoToLevel(1); });
  // This one passes build index 0, where the two menu buttons pass 1.
  Button(canvas, "BootBtn", "RESTART GAME", 20, 320, [demo] { demo->LoadLevel(0); });
}

// The walker carries the camera and the centre marker as children, so both move with it. It is
// switched on after its template and side values are set.
void BuildObstacles() {
  const Color sky(0.55f, 0.7f, 0.85f, 1);
  Stage(600, {0, 0, 250});
  MeshBuilder road;
  // The strip is 2 wide and 520 long around z = 250, so it runs from -10 to 510 within the
  // ground's -50 to 550. At height -0.33 it lies 0.02 above the ground and does not flicker
  // against it.
  road.Quad(Vec3(0, -0.33f, 250), 2, 520, Color(0.25f, 0.25f, 0.27f, 1));
  Solid("Road", road.Build("test road"));
  GameObject* walker = GameObject::Create("ObsTest");
  walker->SetActive(false);
  auto* test = walker->AddComponent<ObsTest>();
  // A switched-off original; the script gets it as the thing to place.
  test->obs = Template("Obstacle", MakeBoxMesh(Vec3(0.3f, 0.4f, 0.3f), Color(0.95f, 0.55f, 0.1f, 1)));
  test->center = GameObject::Create("Center", &walker->transform());
  test->sideL = 1;
  test->sideR = 1;
  MakeCamera({0, 3.5f, -4}, {35, 0, 0}, sky, &walker->transform());
  walker->SetActive(true);
}

// --- the leaderboard client's harnesses -----------------------------------------------------

void BuildLeaderboards() {
  // Buttons take the left column, up to x = 230, and the result text begins at 260. No stage is
  // built, as there is nothing in the world to look at.
  Transform* canvas = Canvas();
  MakeCamera({0, 2, -6}, {10, 0, 0}, Color(0.2f, 0.22f, 0.26f, 1));
  // The three harness scripts sit on one object, and the first also gets pointers to the result
  // text and to the score generator beside it.
  GameObject* harness = GameObject::Create("LeaderboardsTest");
  auto* single = harness->AddComponent<LeaderboardsTest>();
  ui::Text* result = Label(canvas, "Result", "", 260, 20, 1000);
  result->SetFontSize(12);
  result->SetColor(Color(0.92f, 0.93f, 0.9f, 1));
  ui::RectOf(result->gameObject())->SetSizeDelta({1000, 680});
  single->Result = result;
  single->scoreGenerator = harness->AddComponent<ScoreGenerator>();
  // No id of its own: the rename goes to the local player's id, never to somebody else's.
  single->dummyScore = ScoreData("", "Dev Tester", 1, 0, 100, std::chrono::system_clock::now(), 0, 0, 0, false);
  auto* burst = harness->AddComponent<ScoresTests>();
  // The first six buttons drive the single-request harness and the last two the burst one. They
  // step by 50 from y = 20 to y = 370.
  Button(canvas, "TestUploadBtn", "TEST UPLOAD", 20, 20, [single] { single->TestUpload(); });
  Button(canvas, "TestDownloadBtn", "TEST DOWNLOAD", 20, 70, [single] { single->TestDownload(); });
  Button(canvas, "NicknameBtn", "UPDATE NICKNAME", 20, 120, [single] { single->UpdateNickname(); });
  Button(canvas, "PingBtn", "PING", 20, 170, [single] { single->TestPing(); });
  Button(canvas, "RatioBtn", "SCORE RATIO", 20, 220, [single] { single->TestRatio(); });
  Button(canvas, "GeneratorBtn", "BOT GENERATOR", 20, 270, [single] { single->TestGenerator(); });
  Button(canvas, "RandomScoresBtn", "UPLOAD BURST", 20, 320, [burst] { burst->AddRandomScores(); });
  Button(canvas, "DownloadScoresBtn", "TEST BUCKETS", 20, 370, [burst] { burst->DownloadScores(); });
}

}  // namespace

// Pairs each name with its builder without running it. The names are what a scene is opened by, so
// renaming one here changes what has to be typed.
void RegisterDevtoolsScenes() {
  SceneManager::Register("dev_road_prototype", BuildRoadPrototype);
  SceneManager::Register("dev_menu_cars", BuildMenuCars);
  SceneManager::Register("dev_car_lineup", BuildCarLineUp);
  SceneManager::Register("dev_handling_stats", BuildHandlingStats);
  SceneManager::Register("dev_ride_testing", BuildRideTesting);
  SceneManager::Register("dev_capture", BuildCapture);
  SceneManager::Register("dev_obstacles", BuildObstacles);
  SceneManager::Register("dev_leaderboards", BuildLeaderboards);
}

}  // namespace content
