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
    if (CarObject* model = carObject.Get()) {
      // The car's own look first: rival wrecks and display cars by the road carry one too.
      WreckVisual* look = model->GetComponentInChildren<WreckVisual>();
      wreckVisual = look ? look : world ? world->FindObjectOfType<WreckVisual>() : nullptr;
      co_return;
    }
    // On the run controller's object the model it loads is a child; elsewhere, the scene's first.
    CarObject* own = GetComponentInChildren<CarObject>();
    carObject = own ? own : world ? world->FindObjectOfType<CarObject>() : nullptr;
    co_await engine::NextFrame();
  }
}

void WreckChange::ChangeWreck() {
  if (WreckVisual* look = wreckVisual.Get()) look->ChangeVisuals(true);
}
