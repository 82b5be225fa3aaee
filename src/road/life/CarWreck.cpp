/*
 * Dresses a pooled wreck for one rival's score and gives its parts back afterwards. SetupWreck
 * places the object, swaps the model through DropModel and LoadCar, fills in the label and starts
 * the watch for the player, while RemoveCar drops the model and switches label and wreck off.
 * `carObject` records which model the wreck holds, so both ways of replacing it go through
 * DropModel first.
 */
#include "road/life/CarWreck.h"

#include <array>
#include <string>

#include "catalogue/AvatarsLoader.h"
#include "catalogue/CarNames.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/assets.h"
#include "engine/ui/text.h"
#include "online/ScoreData.h"
#include "road/life/RoadLifeLinks.h"
#include "road/life/WreckedCar.h"
#include "road/life/WreckedCarPlacer.h"

void CarWreck::OnCloned(const engine::CloneMap& map) {
  map.Remap(carObject);
  map.Remap(enemyScore);
  map.Remap(enemyAvatar);
  map.Remap(canvasObject);
  map.Remap(placer);
}

void CarWreck::DropModel() {
  if (WreckedCar* model = carObject.Get()) {
    // Off at once; back on the placer's shelf for the next wreck of that car (without a placer,
    // gone at the end of the frame).
    model->gameObject()->SetActive(false);
    if (WreckedCarPlacer* shelf = placer.Get())
      shelf->ShelveModel(model);
    else
      engine::GameObject::Destroy(model->gameObject());
  }
  // Emptied so that a second DropModel, as when RemoveCar is followed by SetupWreck, finds nothing
  // and cannot shelve the same model twice.
  carObject.Reset();
}

void CarWreck::SetupWreck(const engine::Vec3& position, float yAngle, bool leftSpawn, const ScoreData& score) {
  // 1.
  gameObject()->SetActive(true);
  transform().SetPosition(position);
  // Turns the wreck 15 degrees off the given angle, one way per side: for `yAngle` 90 a left spawn
  // gets 75 and a right one 105.
  transform().SetRotation(engine::Euler(0, yAngle + (leftSpawn ? -15.0f : 15.0f), 0));
  // 2. Every wreck shows the car's normal variant.
  DropModel();
  LoadCar(score.car_id, score.car_color_id);
  // 3.
  if (engine::ui::WorldText* text = enemyScore.Get()) text->SetText(std::to_string(score.user_score));
  if (engine::Renderer* avatar = enemyAvatar.Get())
    if (engine::Material* m = avatar->material()) m->SetMainTexture(AvatarsLoader::GetAvatar(score.user_avatar_id));
  if (engine::GameObject* label = canvasObject.Get()) label->SetActive(true);
  // 4.
  StopAllSequences();
  // The stop before this ends a watcher left from an earlier placement, so a reused wreck has one
  // watcher at a time.
  StartSequence("Proximity", WatchForPlayer());
}

engine::Sequence CarWreck::WatchForPlayer() {
  while (true) {
    engine::Transform* player = RoadLifeLinks::Get().PlayerCar();
    if (player && engine::Distance(player->position(), transform().position()) < kOpenDistance) {
      if (engine::GameObject* label = canvasObject.Get())
        if (auto* animator = label->GetComponent<engine::Animator>()) animator->SetBool("opened", true);
      // The watch ends at the first approach; nothing here closes the label again when the player
      // drives away.
      co_return;
    }
    // A tenth of a second between checks is enough for a 25-unit radius, and a player car that is
    // not there yet is simply looked for again.
    co_await engine::WaitSeconds(0.1);
  }
}

std::string_view CarWreck::ModelPath(int carID) {
  // Put together once: a wreck is placed while the player drives.
  static const std::array<std::string, CarNames::kCarCount> paths = [] {
    std::array<std::string, CarNames::kCarCount> p;
    for (size_t i = 0; i < p.size(); ++i) p[i] = "EnemyCars/" + std::string(CarNames::carObjNames[i]);
    return p;
  }();
  // The returned view points into the static table or at a constant, so it stays valid after the
  // call.
  if (carID < 0 || carID >= CarNames::kCarCount) return kFallbackModel;
  return paths[static_cast<size_t>(carID)];
}

// Overwrites `carObject` without dropping what it held, so a caller must run DropModel first or
// the old model stays attached to the wreck.
void CarWreck::LoadCar(int carID, int colorID) {
  // Ids outside the catalogue all become -1, so they share one key when a spare is asked for.
  const int known = carID >= 0 && carID < CarNames::kCarCount ? carID : -1;
  WreckedCar* car = nullptr;
  if (WreckedCarPlacer* shelf = placer.Get()) car = shelf->TakeSpareModel(known, transform());
  if (!car) {
    engine::GameObject* model = known >= 0 ? engine::Content::LoadTemplate(ModelPath(known)) : nullptr;
    // Also reached when a catalogue car's own template is missing; the copy then still carries
    // that car's id, not -1.
    if (!model) model = engine::Content::LoadTemplate(kFallbackModel);
    if (!model) {
      engine::Log::Warning("CarWreck: no model for car ", carID, " and no ", kFallbackModel, "; the wreck stays empty");
      return;
    }
    engine::GameObject* copy = engine::World::Get().Instantiate(model, &transform());
    car = copy->GetComponent<WreckedCar>();
    if (!car) {
      // A model without its paint component is still this wreck's model: it gets one over all of
      // its renderers, so it is painted and removed like any other.
      engine::Log::Warning("CarWreck: model '", model->name(), "' has no WreckedCar; painting all its parts");
      car = copy->AddComponent<WreckedCar>();
      for (engine::Renderer* r : copy->GetComponentsInChildren<engine::Renderer>(true)) car->carRenderers.push_back(r);
    }
    car->carID = known;
  }
  carObject = car;
  // Runs for shelf models as well as new copies, since a spare may still wear the paint of an
  // earlier rival.
  car->SetupCar(colorID);
}

void CarWreck::RemoveCar() {
  DropModel();
  if (engine::GameObject* label = canvasObject.Get()) label->SetActive(false);
  gameObject()->SetActive(false);
}
