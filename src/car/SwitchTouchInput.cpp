/*
 * Makes one copy per wake; without a template it places nothing.
 */
#include "car/SwitchTouchInput.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

void SwitchTouchInput::Awake() {
  if (engine::GameObject* t = newSystem.Get()) engine::World::Get().Instantiate(t, &transform());
}
