/*
 * Animates the row of menu cars and paints them. Awake collects the cars, and Start derives the
 * parent and body lists that Update indexes by the current car. An unlocked current car bobs and
 * spins, while a locked one stands at its rest angle. SetCarColors works from the list made in
 * Awake.
 */
#include "menu/MenuCarMaterials.h"

#include "catalogue/CarColorManager.h"
#include "catalogue/CarsManager.h"
#include "catalogue/Helpers.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "menu/MenuCarMaterial.h"

MenuCarMaterials* MenuCarMaterials::Instance = nullptr;

namespace {
engine::GameObject* BodyOf(const engine::Ref<engine::GameObject>& model) {
  engine::GameObject* o = model.Get();
  engine::Transform* body = o ? o->transform().Find("Body") : nullptr;
  return body ? body->gameObject() : nullptr;
}
}  // namespace

void MenuCarMaterials::Awake() {
  Instance = this;
  carMaterials.clear();
  // The position in this list serves as the car index everywhere below.
  for (MenuCarMaterial* m : gameObject()->GetComponentsInChildren<MenuCarMaterial>(true)) carMaterials.emplace_back(m);
}

void MenuCarMaterials::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void MenuCarMaterials::Start() {
  carParents.clear();
  carBodies.clear();
  // Missing cars and bodies still get null entries, which keeps the lists aligned: car k has its
  // plain body at 2k and its cool one at 2k + 1, so car 3 uses 6 and 7.
  for (const auto& ref : carMaterials) {
    MenuCarMaterial* m = ref.Get();
    if (m) m->transform().SetLocalEulerAngles({0, kRestYaw, 0});
    carParents.emplace_back(m ? m->gameObject() : nullptr);
    carBodies.emplace_back(m ? BodyOf(m->defaultCar) : nullptr);
    carBodies.emplace_back(m ? BodyOf(m->coolCar) : nullptr);
  }
}

float MenuCarMaterials::BobHeight(double time) const {
  return Helpers::SineEaseInOut(static_cast<float>(time * 5.733 * globalSpeed)) * 0.06f;
}

void MenuCarMaterials::Update() {
  const CarsManager* cars = CarsManager::Instance;
  if (!cars) return;
  const int k = cars->currentCarIndex;
  // Every body is lowered first, so a car that was just deselected does not stay in mid-bob.
  for (const auto& body : carBodies)
    if (engine::GameObject* b = body.Get()) b->transform().SetLocalPosition({0, 0, 0});
  if (k < 0 || static_cast<size_t>(k) >= carParents.size()) return;
  engine::GameObject* parentObject = carParents[static_cast<size_t>(k)].Get();
  engine::Transform* parent = parentObject ? &parentObject->transform() : nullptr;
  if (cars->CarUnlocked(k)) {
    const float h = BobHeight(engine::Time::time());
    for (size_t j : {2 * static_cast<size_t>(k), 2 * static_cast<size_t>(k) + 1})
      if (engine::GameObject* b = carBodies[j].Get()) b->transform().SetLocalPosition({0, h, 0});
    // Scaled by frame time: 129 degrees per second at a globalSpeed of 1.
    if (parent) parent->Rotate({0, globalSpeed * 129 * engine::Time::deltaTime(), 0});
  } else if (parent) {
    parent->SetLocalEulerAngles({0, kRestYaw, 0});
  }
}

void MenuCarMaterials::SetCarColors() {
  const CarColorManager* colors = CarColorManager::Instance;
  if (!colors) return;
  for (size_t i = 0; i < carMaterials.size(); ++i)
    if (MenuCarMaterial* m = carMaterials[i].Get()) {
      const int car = static_cast<int>(i);
      m->ChangeColor(colors->GetCarTex(car, colors->GetCarColorIndex(car)));
    }
}
