/*
 * Opens and closes the close-up by swapping the zoom object with the pick camera and relayering
 * the picker's model. Both calls ask the picker for its model afresh, so the selection must stay
 * the same between them for that model to return to the shelf layer.
 */
#include "menu/CarZoom.h"

#include "engine/core/game_object.h"
#include "menu/CarTweener.h"

void CarZoom::PutOnLayer(engine::Transform& t, int layer, int depth) {
  // The tag spares only this object; its children are still visited.
  if (t.gameObject()->tag() != "nozoom") t.gameObject()->SetLayer(layer);
  if (depth >= 3) return;
  for (int i = 0; i < t.childCount(); ++i) PutOnLayer(*t.GetChild(i), layer, depth + 1);
}

void CarZoom::ZoomCar() {
  if (engine::GameObject* o = zoomObj.Get()) o->SetActive(true);
  if (CarTweener* picker = CarTweener::Instance)
    if (engine::Transform* model = picker->GetCarTransform()) PutOnLayer(*model, kZoomLayer, 0);
  if (engine::GameObject* o = pickCamera.Get()) o->SetActive(false);
}

void CarZoom::ZoomOutCar() {
  if (engine::GameObject* o = zoomObj.Get()) o->SetActive(false);
  if (CarTweener* picker = CarTweener::Instance)
    if (engine::Transform* model = picker->GetCarTransform()) PutOnLayer(*model, kShelfLayer, 0);
  if (engine::GameObject* o = pickCamera.Get()) o->SetActive(true);
}
