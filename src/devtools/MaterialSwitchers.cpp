/*
 * Swaps the shared material on the component's own renderer, by index in TempMenuCar and by a
 * touch ray in DemoMatChange.
 */
#include "devtools/MaterialSwitchers.h"

#include "engine/core/game_object.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

void TempMenuCar::SwitchMat(int index) {
  auto* renderer = gameObject()->GetComponent<engine::Renderer>();
  if (!renderer || (index != 0 && index != 1)) return;
  renderer->SetSharedMaterial(index == 1 ? mat1 : mat0);
}

void DemoMatChange::Update() {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  for (const engine::Touch& touch : engine::Input::touches()) {
    // A held or moving finger is skipped, so one tap flips the material once.
    if (touch.phase != engine::TouchPhase::Began) continue;
    const engine::Ray ray = cam->ScreenPointToRay(touch.position);
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(ray.origin, ray.direction, cam->farClipPlane, hit) && hit.gameObject() == gameObject())
      OnPressed();
  }
}

void DemoMatChange::OnPressed() {
  // isMat1 starts true, so the first press shows mat2 and the second mat1.
  isMat1 = !isMat1;
  if (auto* renderer = gameObject()->GetComponent<engine::Renderer>()) renderer->SetSharedMaterial(isMat1 ? mat1 : mat2);
}
