/*
 * Gives the menu cars their plain or cool materials: all child cars from the store on enable, then
 * just the selected one. CheckType decides the look and SetCarsType applies it.
 */
#include "menu/CoolnessSwitch.h"

#include "catalogue/CarsManager.h"
#include "engine/core/game_object.h"
#include "menu/CarTweener.h"
#include "menu/CoolnessButton.h"
#include "menu/MenuCarMaterial.h"
#include "menu/MenuCarMaterials.h"

void CoolnessSwitch::OnEnable() {
  int counter = 0;
  // The place in the child list serves as the car index, so the children must stand in car order.
  for (MenuCarMaterial* car : gameObject()->GetComponentsInChildren<MenuCarMaterial>(true))
    car->ChangeType(CoolnessButton::StoredCool(counter++));
}

void CoolnessSwitch::CheckType() {
  const int car = CarsManager::Instance ? CarsManager::Instance->currentCarIndex : 0;
  // A cool look being tried on in the picker shows as well as a chosen one.
  SetCarsType(CarTweener::Instance ? CarTweener::Instance->CoolShown(car) : CoolnessButton::StoredCool(car));
}

void CoolnessSwitch::SetCarsType(bool isCool) {
  auto* materials = GetComponent<MenuCarMaterials>();
  const int car = CarsManager::Instance ? CarsManager::Instance->currentCarIndex : 0;
  // An index outside the material list leaves the cars as they are.
  if (!materials || car < 0 || car >= static_cast<int>(materials->carMaterials.size())) return;
  if (MenuCarMaterial* m = materials->carMaterials[static_cast<size_t>(car)].Get()) m->ChangeType(isCool);
}
