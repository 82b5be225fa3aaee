// The makers' promotional scenes, opened only with --scene: "promo_mars" (the camera drifts over a
// red plain while the logos come up and a car drives its waypoints between rows of rocks that the
// scene lays out itself as it starts) and "promo_tractor" (Space sends a tractor across to its
// music). Both set the picture square; R starts them over.
#include "content/demo/promo_scenes.h"

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "content/audio/audio_content.h"
#include "content/registry.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/text.h"
#include "road/scenery/MarsAnimMove.h"
#include "road/scenery/MirabellAnimController.h"
#include "road/scenery/MirabellMove.h"
#include "road/scenery/MoveAnimCar.h"
#include "road/scenery/PlaceGrassScript.h"

namespace content {
namespace {
using namespace engine;

// Template tried first for the promo car; when it does not load, BuildPromoMars puts together a
// plain box car instead.
constexpr const char* kPromoCar = "Cars/Golf";

// Every call makes a fresh material, so recolouring one object cannot change another that was
// built with the same colour. Objects whose colours sit in their mesh pass white here.
std::shared_ptr<Material> Lit(const char* name, const Color& c) {
  auto m = std::make_shared<Material>("Kalvero/Lit", name);
  m->SetColor(c);
  return m;
}

// The position is local to the parent, so with a null parent it is a place in the world. The mesh
// and the material are moved into the renderer; a caller that still needs either must keep its own
// copy of the pointer.
GameObject* Solid(const char* name, Transform* parent, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> m,
                  const Vec3& at) {
  GameObject* o = GameObject::Create(name, parent);
  o->transform().SetLocalPosition(at);
  o->AddComponent<MeshRenderer>(std::move(mesh), std::move(m));
  return o;
}

// The label is handed back switched off, so nothing shows until whoever receives it turns the
// object on.
GameObject* Logo(const char* name, Transform* parent, const char* text, const Vec3& at, float size) {
  GameObject* o = GameObject::Create(name, parent);
  o->transform().SetLocalPosition(at);
  auto* label = o->AddComponent<ui::WorldText>();
  label->SetText(text);
  label->SetSize(size);
  label->SetColor(Color(1, 0.72f, 0.22f, 1));
  label->SetBold(true);
  o->SetActive(false);
  return o;
}

// The reset comes first, because a reset after the fog lines would wipe them. Fog begins at 30% of
// its end distance: an end of 160 gives a start of 48, and 120 gives 36.
void Sky(const Color& fog, float end) {
  RenderSettings::Reset();
  RenderSettings::fog = true;
  RenderSettings::fogColor = fog;
  RenderSettings::fogStartDistance = end * 0.3f;
  RenderSettings::fogEndDistance = end;
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles(Vec3(40, -60, 0));
  sun->AddComponent<Light>()->intensity = 0.9f;
}

// Waypoints are built first, since the rock placer and the car both take the same list. The car
// and the camera rig are put together switched off, so their scripts do not start with empty
// fields.
void BuildPromoMars() {
  const Color red(0.72f, 0.36f, 0.22f, 1);
  Sky(Color(0.85f, 0.55f, 0.4f, 1), 160);
  // The plane lies 0.02 below zero, which keeps it from flickering against anything whose
  // underside is at height zero.
  Solid("Plain", nullptr, MakeQuadMesh(600, 600), Lit("mars plain", red), Vec3(0, -0.02f, 0));

  // The path the car drives: each waypoint is a trigger that turns it on to the next.
  const Vec3 path[] = {{0, 0, 0}, {0, 0, 40}, {14, 0, 80}, {10, 0, 130}, {-8, 0, 170}, {0, 0, 220}};
  GameObject* route = GameObject::Create("Route");
  std::vector<Ref<GameObject>> waypoints;
  // The waypoints go into the list in path order, and that order is what the placer and the car
  // receive.
  for (size_t i = 0; i < std::size(path); ++i) {
    GameObject* w = GameObject::Create("Waypoint" + std::to_string(i), &route->transform());
    w->transform().SetPosition(path[i]);
    auto* t = w->AddComponent<SphereCollider>();
    t->SetRadius(2.5f);
    t->SetIsTrigger(true);
    waypoints.emplace_back(w);
  }

  // Rocks laid along the path on both sides, one a frame, as the scene starts.
  GameObject* templates = GameObject::Create("RockTemplates");
  // The switched-off parent is what hides the rocks; each rock under it stays switched on itself.
  templates->SetActive(false);
  std::vector<Ref<GameObject>> rocks;
  for (int i = 0; i < 3; ++i) {
    MeshBuilder mb;
    // Half the height is also the centre's height, so each rock rests on zero: rock 0 is 0.8 high
    // around 0.4, rock 2 is 1.6 high around 0.8. The widths are 1.2, 1.7 and 2.2.
    mb.Box(Vec3(0, 0.4f + 0.2f * static_cast<float>(i), 0), Vec3(1.2f + 0.5f * static_cast<float>(i), 0.8f + 0.4f * static_cast<float>(i), 1.4f),
           Color(0.55f - 0.05f * static_cast<float>(i), 0.28f, 0.18f, 1));
    rocks.emplace_back(Solid(("Rock" + std::to_string(i)).c_str(), &templates->transform(), mb.Build("promo rock"),
                             Lit("mars rock", Color(1, 1, 1, 1)), Vec3(0)));
  }
  GameObject* placer = GameObject::Create("SceneryPlacer");
  auto* grass = placer->AddComponent<PlaceGrassScript>();
  // Both sides of the path draw on the same three rocks.
  grass->ObjectsL = rocks;
  grass->ObjectsR = rocks;
  grass->waypoints = waypoints;
  grass->helper = GameObject::Create("PlacerHelper");
  grass->rayMove = 3;
  grass->distanceMin = 5;
  grass->distanceMax = 12;

  // The car, driving the path.
  GameObject* car = nullptr;
  // A loaded car starts at height 0.65, while the box car starts at zero, because its body is 1
  // high and already raised by 0.5 inside its parent. Both begin 6 units before the first
  // waypoint.
  if (GameObject* model = Content::LoadTemplate(kPromoCar)) {
    car = World::Get().Instantiate(model, Vec3(0, 0.65f, -6), IdentityQuat());
  } else {
    car = GameObject::Create("PromoCar");
    Solid("Body", &car->transform(), MakeBoxMesh(Vec3(1.7f, 1, 3.8f)), Lit("promo car", Color(0.9f, 0.9f, 0.85f, 1)),
          Vec3(0, 0.5f, 0));
    car->transform().SetPosition(Vec3(0, 0, -6));
  }
  // The car goes off before its driving script is added, and this function does not turn it on
  // again: it is handed over through shot->car below.
  car->SetActive(false);
  auto* body = car->AddComponent<Rigidbody>();
  // A kinematic body is not pushed by forces and does not fall, so its motion is left to the
  // script.
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  car->AddComponent<BoxCollider>()->SetSize(Vec3(1.7f, 1.1f, 3.9f));
  auto* drive = car->AddComponent<MoveAnimCar>();
  drive->points = waypoints;
  drive->speed = 12;
  drive->rot = 2;

  // The rig the camera hangs on drifts and rolls; the logos ride in front of the camera.
  GameObject* rig = GameObject::Create("PromoRig");
  // The rig stays off until every field of its script is filled; the camera and both logos are its
  // descendants and are off with it.
  rig->SetActive(false);
  rig->transform().SetPosition(Vec3(-6, 9, -14));
  rig->transform().SetEulerAngles(Vec3(18, 15, 0));
  GameObject* cam = GameObject::Create("MainCamera", &rig->transform());
  cam->SetTag("MainCamera");
  auto* camera = cam->AddComponent<Camera>();
  camera->fieldOfView = 50;
  // The same colour as the fog, so the far end of the plain fades into the background without a
  // visible edge.
  camera->backgroundColor = Color(0.85f, 0.55f, 0.4f, 1);
  cam->AddComponent<AudioListener>();
  auto* shot = rig->AddComponent<MarsAnimMove>();
  // The logos are children of the camera, 8 units ahead of it, so they keep their place in the
  // picture while the rig moves.
  shot->logo = Logo("Logo", &cam->transform(), "KALVERO", Vec3(0, 1.2f, 8), 1.2f);
  shot->otherLogo = Logo("OtherLogo", &cam->transform(), "DRIVE TO MARS", Vec3(0, -1.4f, 8), 0.6f);
  shot->car = car;
  // The box car has a child called "Body" and none called "Model", so in that case carAnim stays
  // unset.
  if (Transform* model = car->transform().Find("Model")) shot->carAnim = model->gameObject()->GetComponent<Animator>();
  shot->speed = -0.6f;
  shot->carFirstWait = 2;
  shot->carSecondWait = 5;
  // Comes last: the script now finds the logos, the car and its timings in place.
  rig->SetActive(true);
}

// The tractor and the music are built switched off and handed to the controller on the camera, so
// the scene opens on a still, silent field.
void BuildPromoTractor() {
  Sky(Color(0.7f, 0.8f, 0.9f, 1), 120);
  Solid("Field", nullptr, MakeQuadMesh(300, 300), Lit("promo field", Color(0.5f, 0.66f, 0.32f, 1)), Vec3(0, -0.02f, 0));
  MeshBuilder rows;
  // Twelve rows go into one mesh, from z = -20 to z = 24. Rows 6 and 7 lie at z = 4 and 8 and are
  // 1.2 deep, which leaves 4.6 to 7.4 free; the tractor at z = 6 spans 4.85 to 7.15 with its
  // wheels and passes between them.
  for (int i = 0; i < 12; ++i) rows.Box(Vec3(0, 0.2f, -20 + 4.0f * static_cast<float>(i)), Vec3(80, 0.4f, 1.2f), Color(0.62f, 0.5f, 0.75f, 1));
  Solid("Lavender", nullptr, rows.Build("lavender rows"), Lit("lavender", Color(1, 1, 1, 1)), Vec3(0));

  // A tractor waiting off to the right, its front towards -x, sliding across once the shot starts.
  GameObject* tractor = GameObject::Create("Tractor");
  tractor->transform().SetPosition(Vec3(24, 0, 6));
  MeshBuilder mb;
  mb.Box(Vec3(-0.5f, 1.1f, 0), Vec3(2.4f, 1.2f, 1.6f), Color(0.8f, 0.15f, 0.12f, 1));
  mb.Box(Vec3(0.5f, 2.2f, 0), Vec3(1.2f, 1.1f, 1.3f), Color(0.25f, 0.3f, 0.35f, 1));
  for (float z : {-0.95f, 0.95f}) {
    // Both wheel sizes touch the ground: the rear ones are 1.8 high around 0.9, the front ones 1.0
    // high around 0.5. The smaller pair sits at negative x, the tractor's front.
    mb.Box(Vec3(0.6f, 0.9f, z), Vec3(1.8f, 1.8f, 0.4f), Color(0.1f, 0.1f, 0.1f, 1));
    mb.Box(Vec3(-1.3f, 0.5f, z), Vec3(1.0f, 1.0f, 0.3f), Color(0.1f, 0.1f, 0.1f, 1));
  }
  tractor->AddComponent<MeshRenderer>(mb.Build("promo tractor"), Lit("tractor", Color(1, 1, 1, 1)));
  auto* move = tractor->AddComponent<MirabellMove>();
  move->speed = -5;
  tractor->SetActive(false);

  GameObject* music = GameObject::Create("Music");
  auto* source = music->AddComponent<AudioSource>();
  source->SetClip(Content::Load<AudioClip>(audio::kMenuMusic));
  source->SetLoop(true);
  // Play on awake is paired with the switched-off object below, so the music waits for the object
  // to be turned on.
  source->SetPlayOnAwake(true);
  source->SetPositional(false);
  music->SetActive(false);

  GameObject* cam = GameObject::Create("MainCamera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition(Vec3(0, 4, -16));
  cam->transform().SetEulerAngles(Vec3(10, 0, 0));
  auto* camera = cam->AddComponent<Camera>();
  camera->backgroundColor = Color(0.7f, 0.8f, 0.9f, 1);
  cam->AddComponent<AudioListener>();
  auto* shot = cam->AddComponent<MirabellAnimController>();
  shot->tractor = tractor;
  shot->music = music;
  // This is the mover on the tractor itself, so the controller has both the object to switch on
  // and its script.
  shot->mm = move;
}

}  // namespace

// The builders are passed as functions and not called here; a name must be registered before a
// scene can be opened by it.
void RegisterPromoScenes() {
  SceneManager::Register(kPromoMarsScene, BuildPromoMars);
  SceneManager::Register(kPromoTractorScene, BuildPromoTractor);
}

}  // namespace content
