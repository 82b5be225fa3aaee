/*
 * Instantiates the models one after another from a sequence begun in Start, strips each down to
 * its look and places it along the x axis. A model that can't be made is logged and counted, and
 * its place in the line stays empty.
 */
#include "devtools/TestCars.h"

#include <vector>

#include "car/CarObject.h"
#include "car/CarSoundManager.h"
#include "catalogue/CarNames.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/scene/assets.h"

void TestCars::Start() { StartSequence(LineUp()); }

engine::Sequence TestCars::LineUp() {
  for (int i = 0; i < CarNames::kCarCount; ++i) {
    const std::string name(CarNames::carObjNames[static_cast<size_t>(i)]);
    // Each car takes 4 units of x and two numbers: i = 3 puts the plain model at 12 as number 6
    // and the cool one at 14 as number 7.
    Summon("Cars/" + name, 4.0f * static_cast<float>(i), 2 * i);
    co_await engine::WaitSeconds(0.1);
    Summon("Cars/" + name + coolSuffix, 4.0f * static_cast<float>(i) + 2, 2 * i + 1);
    co_await engine::WaitSeconds(0.1);
  }
}

void TestCars::Summon(const std::string& address, float x, int number) {
  engine::GameObject* car = engine::Content::Instantiate(address);
  if (!car) {
    engine::Log::Warning("TestCars: no model at \"", address, "\"");
    ++missingCount;
    return;
  }
  car->transform().SetPosition({x, 0, 0});
  car->transform().SetRotation(engine::IdentityQuat());
  // Only the look is wanted: no run logic, no engine sound.
  std::vector<CarObject*> logic;
  car->GetComponentsInChildren(logic, true);
  for (CarObject* c : logic) engine::GameObject::Destroy(c);
  std::vector<CarSoundManager*> sounds;
  car->GetComponentsInChildren(sounds, true);
  // Sound goes with its whole object, while the logic above loses only its component.
  for (CarSoundManager* s : sounds) engine::GameObject::Destroy(s->gameObject());
  car->SetActive(true);
  engine::Log::Info(number, ". Summoned: ", car->name());
  ++summonedCount;
}
