#include "content/menu/steering_preview.h"

#include <memory>
#include <string>

#include "car/SteeringRenderings.h"
#include "catalogue/CarNames.h"
#include "content/scenes/screen_kit.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/scene/assets.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_factory.h"
#include "road/scenery/TurnOnOther.h"

namespace content {
namespace {
using namespace screens;
using engine::GameObject;
using engine::Vec3;

// Far behind the showroom and away from the track diorama.
constexpr Vec3 kPreviewAt{0, 0, -400};
constexpr float kRoadLength = 80, kRoadWidth = 7;

GameObject* Surface(const char* name, GameObject& parent, std::shared_ptr<engine::Mesh> mesh, const char* material,
                    float y) {
  GameObject* o = GameObject::Create(name, &parent.transform());
  o->transform().SetLocalPosition(Vec3(0, y, kRoadLength * 0.5f - 10));
  o->AddComponent<engine::MeshRenderer>(std::move(mesh), engine::render_assets::LoadMaterial(material));
  return o;
}

engine::ui::RawImage* Picture(const char* name, GameObject* half) {
  // Under the sensitivity slider, in the texture's own shape.
  GameObject* frame = Box(std::string(name) + "Frame", &half->transform(), kPanel, Anchor::TopLeft, 0, 286, 258, 104)
                          ->gameObject();
  frame->GetComponent<engine::ui::Image>()->SetRaycastTarget(false);
  auto* picture = engine::ui::CreateUiObject(name, &frame->transform())->AddComponent<engine::ui::RawImage>();
  Place(picture->gameObject(), Anchor::Center, 0, 0, 250, 100);
  picture->SetRaycastTarget(false);
  return picture;
}

}  // namespace

void BuildSteeringPreview(GameObject* panel, GameObject* touchPanel, GameObject* gamepadPanel) {
  // The set: the desert's ground and road, and the first car in the middle of the road.
  GameObject* set = GameObject::Create("SteeringPreviewSet");
  set->transform().SetPosition(kPreviewAt);
  Surface("Ground", *set, engine::MakeQuadMesh(120, kRoadLength), "Materials/Enviro/desert_01/ground", 0);
  // Black vertex colours: all asphalt, no dirt blended in.
  Surface("Road", *set, engine::MakeQuadMesh(kRoadWidth, kRoadLength, engine::Color(0, 0, 0, 1), {1, kRoadLength / 8}),
          "Materials/Enviro/desert_01/road", 0.02f);
  const std::string carPath = "Cars/" + std::string(CarNames::carObjNames[0]);
  if (GameObject* model = engine::Content::LoadTemplate(carPath)) {
    GameObject* car = engine::World::Get().Instantiate(model, kPreviewAt, engine::IdentityQuat(), &set->transform());
    // The template's root rides above its wheels, where a run's controller is: down to the road.
    if (engine::Transform* wheelsAt = car->transform().Find("Model"))
      car->transform().SetLocalPosition(Vec3(0, -wheelsAt->localPosition().y, 0));
  } else {
    engine::Log::Warning("steering preview: no car at \"", carPath, "\"");
  }
  set->SetLayerRecursively(kSteeringPreviewLayer);

  // The camera, behind and above the car as in a run; it wakes switched off and runs while the
  // panel is shown.
  GameObject* camObject = GameObject::Create("SteeringPreviewCamera");
  camObject->SetActive(false);
  camObject->SetLayer(kSteeringPreviewLayer);
  camObject->transform().SetPosition(kPreviewAt + Vec3(0, 1.6f, -4.5f));
  camObject->transform().SetEulerAngles(Vec3(12, 0, 0));
  auto* camera = camObject->AddComponent<engine::Camera>();
  camera->cullingMask = 1u << kSteeringPreviewLayer;
  camera->depth = -1;
  camera->fieldOfView = 30;
  camera->farClipPlane = 120;
  camera->backgroundColor = engine::RenderSettings::fogColor;

  auto* preview = panel->AddComponent<SteeringRenderings>();
  preview->cam = camera;
  preview->uiImage = Picture("SteeringPicture", touchPanel)->gameObject();
  preview->uiImage2 = Picture("SteeringPicture2", gamepadPanel)->gameObject();
  // After the preview's own wake, which switches the camera off.
  panel->AddComponent<TurnOnOther>()->other = camObject;
}

}  // namespace content
