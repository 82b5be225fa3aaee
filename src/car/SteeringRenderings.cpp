/*
 * Creates one render texture and connects both ends of the preview to it: the camera draws into it
 * and the two images show it.
 */
#include "car/SteeringRenderings.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"

void SteeringRenderings::Awake() {
  rt = std::make_shared<engine::RenderTexture>(1000, 400, 16);
  if (engine::Camera* camera = cam.Get()) {
    camera->SetTargetTexture(rt);
    // The camera's object starts switched off, so it draws no preview until something switches it
    // on.
    camera->gameObject()->SetActive(false);
  }
  for (const auto* image : {&uiImage, &uiImage2}) {
    if (engine::GameObject* o = image->Get()) {
      if (auto* raw = o->GetComponent<engine::ui::RawImage>()) raw->SetTexture(rt);
    }
  }
}

void SteeringRenderings::OnCloned(const engine::CloneMap& map) {
  map.Remap(cam);
  map.Remap(uiImage);
  map.Remap(uiImage2);
}
