/*
 * Builds the row of track dioramas, the camera that draws the shown one into a picture, and the
 * gift button. BuildTrackPreview makes the shared meshes and materials first, then gives each
 * diorama a default look and three of them a seasonal one too, and hands the pieces to an event
 * controller that it lists in `tracks`. The row and the camera object are each inactive while
 * their components are filled in, and switched on afterwards. Whatever belongs to the row goes on
 * the diorama layer, the one layer the preview camera draws. BuildGift shares nothing with the
 * dioramas.
 */
#include "content/menu/menu_scenery.h"

#include <memory>
#include <string>

#include "content/scenes/screen_kit.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "menu/TrackTweener.h"
#include "online/DioramaEventController.h"
#include "online/DodidireDioramaEventController.h"
#include "online/DryCrumbsDioramaEventController.h"
#include "online/SnowploughDioramaEventController.h"
#include "road/scenery/ChristmasGift.h"
#include "road/scenery/Clearer.h"
#include "road/scenery/LockedMaterial.h"

namespace content {
namespace {
using namespace screens;
using engine::Color;
using engine::GameObject;
using engine::Vec3;

// Where the diorama stands, well away from the showroom.
constexpr Vec3 kDioramaAt{0, 0, 400};

// Hands the object back so that it can be layered in the expression that creates it. An object of
// the row that skips this step stays out of the picture, because the preview camera's mask holds
// this layer alone.
GameObject* OnLayer(GameObject* o) {
  o->SetLayer(kDioramaLayer);
  return o;
}

// `at` is local to the parent, so inside a diorama it is in the units before scaling. The mesh and
// material are shared pointers, which lets the dioramas reuse one road, house and sign.
GameObject* Solid(const char* name, GameObject& parent, std::shared_ptr<engine::Mesh> mesh,
                  std::shared_ptr<engine::Material> material, const Vec3& at) {
  GameObject* o = OnLayer(GameObject::Create(name, &parent.transform()));
  o->transform().SetLocalPosition(at);
  o->AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
  return o;
}

}  // namespace

void BuildTrackPreview(engine::Transform* canvasRoot, TrackTweener& tracks) {
  // A row of eleven dioramas, the learner park's first: each a piece of road through its
  // location's field with a house, two trees, a sign and the chosen car. A locked track's field
  // greys over and its car is away; the row moves so the shown one stands before the camera.
  GameObject* row = OnLayer(GameObject::Create("TrackDioramas"));
  // On an active row the controllers would wake as soon as they are added, before the fields set
  // further down.
  row->SetActive(false);
  row->transform().SetPosition(kDioramaAt);
  GameObject* box = OnLayer(GameObject::Create("TracksBox", &row->transform()));
  tracks.tracksBox = box;
  // One grey material serves all the locked fields, while each look below gets a field material of
  // its own, because their colours differ.
  auto locked = std::make_shared<engine::Material>("Kalvero/Lit", "diorama locked");
  locked->SetColor(Color(0.42f, 0.42f, 0.44f, 1));
  auto lit = std::make_shared<engine::Material>("Kalvero/Lit", "diorama");
  // Each box is given by centre, size and colour, and stands on the ground when its centre is half
  // its height up: the house's walls run from 0 to 1.6 and its roof from 1.6 to 2. The colours are
  // part of the mesh, so the one `lit` material is enough for all of these.
  engine::MeshBuilder road, house, trees, sign;
  road.Box(Vec3(0, 0.02f, 0), Vec3(2.4f, 0.04f, 10), Color(0.3f, 0.3f, 0.32f, 1));
  road.Box(Vec3(0, 0.05f, 0), Vec3(0.12f, 0.02f, 10), Color(0.95f, 0.95f, 0.9f, 1));
  house.Box(Vec3(0, 0.8f, 0), Vec3(2.2f, 1.6f, 2), Color(0.92f, 0.86f, 0.72f, 1));
  house.Box(Vec3(0, 1.8f, 0), Vec3(2.5f, 0.4f, 2.3f), Color(0.7f, 0.3f, 0.22f, 1));
  for (float z : {-2.5f, 2.0f}) {
    trees.Box(Vec3(0, 0.5f, z), Vec3(0.25f, 1, 0.25f), Color(0.45f, 0.3f, 0.18f, 1));
    trees.Box(Vec3(0, 1.6f, z), Vec3(1.2f, 1.4f, 1.2f), Color(0.25f, 0.5f, 0.25f, 1));
  }
  sign.Box(Vec3(0, 1.1f, 0), Vec3(0.12f, 2.2f, 0.12f), Color(0.5f, 0.5f, 0.52f, 1));
  sign.Box(Vec3(0, 2.3f, 0), Vec3(1.6f, 0.8f, 0.1f), Color(1.0f, 0.72f, 0.22f, 1));
  const auto roadMesh = road.Build("diorama road"), houseMesh = house.Build("diorama house"),
             treesMesh = trees.Build("diorama trees"), signMesh = sign.Build("diorama sign");
  // Field colours: the learner park's asphalt yard, then the ten locations in track order.
  constexpr Color kFields[11] = {{0.5f, 0.5f, 0.5f, 1},    {0.86f, 0.72f, 0.45f, 1}, {0.93f, 0.95f, 0.98f, 1},
                                 {0.28f, 0.46f, 0.26f, 1}, {0.9f, 0.7f, 0.78f, 1},   {0.35f, 0.6f, 0.3f, 1},
                                 {0.55f, 0.7f, 0.38f, 1},  {0.72f, 0.3f, 0.2f, 1},   {0.45f, 0.62f, 0.35f, 1},
                                 {0.8f, 0.62f, 0.35f, 1},  {0.85f, 0.78f, 0.3f, 1}};
  // 14 * 0.26 = 3.64, which leaves 0.36 units between neighbours.
  constexpr float kScale = 0.26f;  // a 14-unit diorama in the row's 4-unit step
  // A piece of a diorama's look: its field with the locked switcher, and what stands on it.
  auto look = [&](GameObject& diorama, const char* name, const Color& fieldColor) {
    GameObject* part = OnLayer(GameObject::Create(name, &diorama.transform()));
    auto field = std::make_shared<engine::Material>("Kalvero/Lit", std::string("diorama field ") + name);
    field->SetColor(fieldColor);
    GameObject* ground = Solid("Ground", *part, engine::MakeQuadMesh(14, 10), field, Vec3(0));
    // The switcher has to know the same material that the ground's renderer starts with, or
    // unlocking would bring back a different field.
    auto* switcher = ground->AddComponent<LockedMaterial>();
    switcher->standardMaterial = field;
    switcher->lockedMaterial = locked;
    // The part is the parent for what stands on the field; the switcher goes to the event
    // controller.
    return std::pair{part, switcher};
  };
  // The car's place: an empty holder with its own body material until the picker brings a car.
  auto carStand = [](GameObject& diorama, const char* name, int i) {
    GameObject* car = OnLayer(GameObject::Create(name, &diorama.transform()));
    car->transform().SetLocalPosition(Vec3(0, 0.05f, -0.5f));
    car->transform().SetLocalEulerAngles(Vec3(0, 150, 0));
    // Made anew for each stand, so a colour given to one car does not show on the others, nor on
    // the event car of the same diorama.
    auto paint = std::make_shared<engine::Material>("Kalvero/CarPaint", "diorama car " + std::to_string(i));
    GameObject* body = OnLayer(GameObject::Create("Body", &car->transform()));
    // The box only carries the paint on a renderer: scaled down it is 0.0026 units wide, too small
    // to see.
    body->AddComponent<engine::MeshRenderer>(engine::MakeBoxMesh(Vec3(0.01f)), paint);
    return car;
  };
  // The three seasonal looks: blossom for Japan's hanami, a lit fir for the snow's christmas,
  // pumpkins for the desert's halloween.
  engine::MeshBuilder blossom, fir, pumpkins;
  for (float z : {-2.5f, 0.0f, 2.5f}) {
    blossom.Box(Vec3(0, 0.6f, z), Vec3(0.25f, 1.2f, 0.25f), Color(0.4f, 0.28f, 0.2f, 1));
    blossom.Box(Vec3(0, 1.7f, z), Vec3(1.5f, 1.1f, 1.5f), Color(0.98f, 0.72f, 0.82f, 1));
    // The loop's z serves as x here, so the pumpkins lie across the diorama at -1.5, 0 and 1.5,
    // while the blossom trees stand along the road.
    pumpkins.Box(Vec3(z * 0.6f, 0.3f, 0), Vec3(0.6f, 0.6f, 0.6f), Color(0.95f, 0.5f, 0.08f, 1));
  }
  fir.Box(Vec3(0, 0.3f, 0), Vec3(0.3f, 0.6f, 0.3f), Color(0.4f, 0.28f, 0.2f, 1));
  fir.Box(Vec3(0, 1.1f, 0), Vec3(1.6f, 1.0f, 1.6f), Color(0.12f, 0.4f, 0.22f, 1));
  fir.Box(Vec3(0, 2.0f, 0), Vec3(1.0f, 0.9f, 1.0f), Color(0.12f, 0.4f, 0.22f, 1));
  fir.Box(Vec3(0, 2.6f, 0), Vec3(0.3f, 0.3f, 0.3f), Color(1.0f, 0.85f, 0.2f, 1));
  const auto blossomMesh = blossom.Build("diorama blossom"), firMesh = fir.Build("diorama fir"),
             pumpkinMesh = pumpkins.Build("diorama pumpkins");
  // `diorama` is the index in the row, where 0 is the learner park. `decor` points at a mesh
  // pointer local to this function, so an entry must not outlive the call. `logo` tells whether
  // the season has a sign of its own.
  struct Season {
    int diorama;
    const char* word;
    Color field;
    const std::shared_ptr<engine::Mesh>* decor;
    bool logo;
  };
  // The indices are tied to the branches in the loop below: an entry with a new index would land
  // in the last branch and get the halloween controller, so a new season needs a branch too.
  const Season seasons[] = {{4, "hanami", {0.55f, 0.72f, 0.45f, 1}, &blossomMesh, true},
                            {2, "christmas", {0.96f, 0.97f, 1.0f, 1}, &firMesh, true},
                            {1, "halloween", {0.55f, 0.45f, 0.3f, 1}, &pumpkinMesh, false}};
  for (int i = 0; i < 11; ++i) {
    GameObject* diorama = OnLayer(GameObject::Create("Diorama" + std::to_string(i), &box->transform()));
    // The row runs towards negative x: with a step of 4, diorama 3 stands at -12, and the box must
    // shift by +12 to bring it before the camera.
    diorama->transform().SetLocalPosition(Vec3(-TrackTweener::kDioramaStep * static_cast<float>(i), 0, 0));
    diorama->transform().SetLocalScale(Vec3(kScale));
    auto [plain, plainLook] = look(*diorama, "DefaultLook", kFields[i]);
    // The road hangs on the diorama itself and so serves both looks; the house and trees belong to
    // the default look and come and go with it.
    Solid("Road", *diorama, roadMesh, lit, Vec3(0));
    Solid("House", *plain, houseMesh, lit, Vec3(3.5f, 0, 1));
    Solid("Trees", *plain, treesMesh, lit, Vec3(-3.2f, 0, 0));
    GameObject* logos = OnLayer(GameObject::Create("Logos", &diorama->transform()));
    GameObject* logo = Solid("Logo", *logos, signMesh, lit, Vec3(-2.2f, 0, -3.2f));
    GameObject* car = carStand(*diorama, "DioramaCar", i);

    const Season* season = nullptr;
    // The pointer leads into `seasons`, which outlives the loop. Most dioramas find no entry and
    // keep a null season.
    for (const Season& s : seasons)
      if (s.diorama == i) season = &s;
    // Each branch creates its own controller type and keeps it here as the base type, so the
    // default fields can be set once after the branches.
    RemoteConfigs::DioramaEventController* controller = nullptr;
    if (season) {
      auto [event, eventLook] = look(*diorama, "EventLook", season->field);
      Solid("Decor", *event, *season->decor, lit, Vec3(3.2f, 0, 0.5f));
      // The season's decor stands in for the trees as well, so the same mesh appears on both sides
      // of the road.
      Solid("Trees", *event, *season->decor, lit, Vec3(-3.2f, 0, 0));
      GameObject* eventCar = carStand(*diorama, "EventCar", i);
      GameObject* eventLogo = nullptr;
      if (season->logo) {
        // Stands on the same spot as the default logo, so only one of the two is meant to show at
        // a time.
        eventLogo = Solid("EventLogo", *logos, signMesh, lit, Vec3(-2.2f, 0, -3.2f));
        auto flag = std::make_shared<engine::Material>("Kalvero/Lit", std::string("diorama logo ") + season->word);
        // Mixes the field colour with red: for hanami, red is 0.55 * 0.8 + 0.2 = 0.64, and alpha
        // stays at 0.8 + 0.2 = 1. The material is separate because tinting `lit` would colour all
        // the dioramas.
        flag->SetColor(season->field * 0.8f + Color(0.2f, 0, 0, 0.2f));
        eventLogo->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(flag);
      }
      if (i == 4) {
        auto* c = diorama->AddComponent<RemoteConfigs::DodidireDioramaEventController>();
        c->hanamiEnviroLockedMaterial = eventLook;
        c->hanamiCarGameObject = eventCar;
        c->hanamiLogoGameObject = eventLogo;
        controller = c;
      } else if (i == 2) {
        auto* c = diorama->AddComponent<RemoteConfigs::SnowploughDioramaEventController>();
        c->christmasEnviroLockedMaterial = eventLook;
        c->christmasCarGameObject = eventCar;
        c->christmasLogoGameObject = eventLogo;
        controller = c;
      } else {
        // Halloween has no sign of its own, so there is no logo to hand over and `eventLogo` stays
        // null.
        auto* c = diorama->AddComponent<RemoteConfigs::DryCrumbsDioramaEventController>();
        c->halloweenEnviroLockedMaterial = eventLook;
        c->halloweenCarGameObject = eventCar;
        controller = c;
      }
    } else {
      controller = diorama->AddComponent<RemoteConfigs::DioramaEventController>();
    }
    controller->defaultEnviroLockedMaterial = plainLook;
    controller->defaultCarGameObject = car;
    controller->defaultLogoGameObject = logo;
    // Added in loop order, so position i in the list belongs to diorama i.
    tracks.dioramaEventControllers.emplace_back(controller);
  }
  // The controllers wake with their looks in place, and pick the seasonal ones then.
  row->SetActive(true);

  // The picture above the track picker.
  GameObject* frame = Box("TrackPreview", canvasRoot, kPanel, Anchor::BottomRight, 28, 280, 260, 146)->gameObject();
  engine::ui::RawImage* picture =
      engine::ui::CreateUiObject("TrackPicture", &frame->transform())->AddComponent<engine::ui::RawImage>();
  Place(picture->gameObject(), Anchor::Center, 0, 0, 248, 134);

  // Its camera, looking down the shown diorama's road; it draws into a texture of the picture's shape.
  GameObject* camObject = OnLayer(GameObject::Create("DioramaCamera"));
  // Stays inactive until the Clearer below has its parent and image, so that it wakes with both
  // set.
  camObject->SetActive(false);
  // The offset is in diorama units and shrinks with the scale: (0, 5.5, -9) becomes (0, 1.43,
  // -2.34), some 2.7 units from the diorama, which is why the near plane is so close.
  camObject->transform().SetPosition(kDioramaAt + Vec3(0, 5.5f, -9) * kScale);
  camObject->transform().SetEulerAngles(Vec3(28, 0, 0));
  auto* camera = camObject->AddComponent<engine::Camera>();
  camera->cullingMask = 1u << kDioramaLayer;
  camera->depth = -1;
  camera->fieldOfView = 40;
  camera->nearClipPlane = 0.05f;
  auto* clearer = camObject->AddComponent<Clearer>();
  clearer->adjustToParent = true;
  clearer->parent = picture->gameObject()->GetComponent<engine::ui::RectTransform>();
  clearer->image = picture;
  camObject->SetActive(true);
}

void BuildGift(engine::Transform* canvasRoot) {
  // The gift is its own control: taking it hands out its track and puts it away for good.
  engine::ui::Button* button = Button("GiftBtn", canvasRoot, "GIFT", kAccent, Anchor::TopLeft, 28, 90, 120, 56, nullptr);
  // The button was made with no click handler because the handler needs this component, which can
  // only be added once the button exists.
  auto* gift = button->gameObject()->AddComponent<ChristmasGift>();
  gift->playerPrefsName = kGiftKey;
  engine::Ref<ChristmasGift> ref = gift;
  button->onClick.AddListener([ref] {
    if (ChristmasGift* g = ref.Get()) {
      g->MakeSeen();
      g->gameObject()->SetActive(false);
    }
  });
}

}  // namespace content
