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
#include "menu/CarTweener.h"
#include "menu/TrackTweener.h"
#include "road/scenery/AnimDefaultEnable.h"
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

GameObject* OnLayer(GameObject* o) {
  o->SetLayer(kDioramaLayer);
  return o;
}

GameObject* Solid(const char* name, GameObject& parent, std::shared_ptr<engine::Mesh> mesh,
                  std::shared_ptr<engine::Material> material, const Vec3& at) {
  GameObject* o = OnLayer(GameObject::Create(name, &parent.transform()));
  o->transform().SetLocalPosition(at);
  o->AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
  return o;
}

}  // namespace

void BuildTrackPreview(engine::Transform* canvasRoot, TrackTweener& tracks) {
  // A piece of road through a field with a house and two trees; the field greys over while the
  // picked track is locked.
  GameObject* diorama = OnLayer(GameObject::Create("TrackDiorama"));
  diorama->transform().SetPosition(kDioramaAt);
  auto field = std::make_shared<engine::Material>("Kalvero/Lit", "diorama field");
  field->SetColor(Color(0.45f, 0.62f, 0.35f, 1));
  auto locked = std::make_shared<engine::Material>("Kalvero/Lit", "diorama locked");
  locked->SetColor(Color(0.42f, 0.42f, 0.44f, 1));
  auto lit = std::make_shared<engine::Material>("Kalvero/Lit", "diorama");
  GameObject* ground = Solid("Ground", *diorama, engine::MakeQuadMesh(14, 10), field, Vec3(0));
  auto* look = ground->AddComponent<LockedMaterial>();
  look->standardMaterial = field;
  look->lockedMaterial = locked;
  tracks.trackLook = look;
  engine::MeshBuilder road, house, trees;
  road.Box(Vec3(0, 0.02f, 0), Vec3(2.4f, 0.04f, 10), Color(0.3f, 0.3f, 0.32f, 1));
  road.Box(Vec3(0, 0.05f, 0), Vec3(0.12f, 0.02f, 10), Color(0.95f, 0.95f, 0.9f, 1));
  house.Box(Vec3(0, 0.8f, 0), Vec3(2.2f, 1.6f, 2), Color(0.92f, 0.86f, 0.72f, 1));
  house.Box(Vec3(0, 1.8f, 0), Vec3(2.5f, 0.4f, 2.3f), Color(0.7f, 0.3f, 0.22f, 1));
  for (float z : {-2.5f, 2.0f}) {
    trees.Box(Vec3(0, 0.5f, z), Vec3(0.25f, 1, 0.25f), Color(0.45f, 0.3f, 0.18f, 1));
    trees.Box(Vec3(0, 1.6f, z), Vec3(1.2f, 1.4f, 1.2f), Color(0.25f, 0.5f, 0.25f, 1));
  }
  Solid("Road", *diorama, road.Build("diorama road"), lit, Vec3(0));
  Solid("House", *diorama, house.Build("diorama house"), lit, Vec3(3.5f, 0, 1));
  Solid("Trees", *diorama, trees.Build("diorama trees"), lit, Vec3(-3.2f, 0, 0));

  // The picture above the track picker.
  GameObject* frame = Box("TrackPreview", canvasRoot, kPanel, Anchor::BottomRight, 28, 280, 260, 146)->gameObject();
  engine::ui::RawImage* picture =
      engine::ui::CreateUiObject("TrackPicture", &frame->transform())->AddComponent<engine::ui::RawImage>();
  Place(picture->gameObject(), Anchor::Center, 0, 0, 248, 134);

  // Its camera, looking down the diorama's road; it draws into a texture of the picture's shape.
  GameObject* camObject = OnLayer(GameObject::Create("DioramaCamera"));
  camObject->SetActive(false);
  camObject->transform().SetPosition(kDioramaAt + Vec3(0, 5.5f, -9));
  camObject->transform().SetEulerAngles(Vec3(28, 0, 0));
  auto* camera = camObject->AddComponent<engine::Camera>();
  camera->cullingMask = 1u << kDioramaLayer;
  camera->depth = -1;
  camera->fieldOfView = 40;
  auto* clearer = camObject->AddComponent<Clearer>();
  clearer->adjustToParent = true;
  clearer->parent = picture->gameObject()->GetComponent<engine::ui::RectTransform>();
  clearer->image = picture;
  camObject->SetActive(true);
}

void BuildCarRowTags(engine::Transform* carPanel, CarTweener& cars) {
  // The lit tag breathes; the others stand still.
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>("row tag");
    c->AddParameter("enabled", engine::AnimatorParameterType::Bool);
    auto still = std::make_shared<engine::AnimationClip>("row tag still", 0.1f);
    still->Scale("", {{0, Vec3(0.7f)}});
    auto lit = std::make_shared<engine::AnimationClip>("row tag lit", 1.2f, true);
    lit->Scale("", {{0, Vec3(1)}, {0.6f, Vec3(1.25f)}, {1.2f, Vec3(1)}});
    c->AddState("Off", still);
    c->AddState("On", lit);
    c->AddTransition("Off", "On").When(*c, "enabled", engine::ConditionMode::If);
    c->AddTransition("On", "Off").When(*c, "enabled", engine::ConditionMode::IfNot);
    return std::shared_ptr<const engine::AnimatorController>(c);
  }();
  constexpr int kTags = 8;
  for (int i = 0; i < kTags; ++i) {
    engine::ui::Image* tag = Box("RowTag" + std::to_string(i), carPanel, kAccent, Anchor::Bottom,
                                 (static_cast<float>(i) - (kTags - 1) * 0.5f) * 22, 10, 12, 12);
    tag->gameObject()->AddComponent<engine::Animator>(controller);
    cars.rowTags.emplace_back(tag->gameObject()->AddComponent<AnimDefaultEnable>());
  }
}

void BuildGift(engine::Transform* canvasRoot) {
  // The gift is its own control: taking it hands out its track and puts it away for good.
  engine::ui::Button* button = Button("GiftBtn", canvasRoot, "GIFT", kAccent, Anchor::TopLeft, 28, 90, 120, 56, nullptr);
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
