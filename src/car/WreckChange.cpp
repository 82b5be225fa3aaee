#include "car/WreckChange.h"

#include "car/CarObject.h"
#include "car/WreckVisual.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

void WreckChange::Start() { StartSequence(FindCar()); }

void WreckChange::OnCloned(const engine::CloneMap& map) {
  map.Remap(wreckVisual);
  map.Remap(carObject);
}

engine::Sequence WreckChange::FindCar() {
  for (;;) {
    engine::World* world = engine::World::Current();
    if (carObject) {
      wreckVisual = world ? world->FindObjectOfType<WreckVisual>() : nullptr;
      co_return;
    }
    carObject = world ? world->FindObjectOfType<CarObject>() : nullptr;
    co_await engine::NextFrame();
  }
}

void WreckChange::ChangeWreck() {
  if (WreckVisual* look = wreckVisual.Get()) look->ChangeVisuals(true);
}
