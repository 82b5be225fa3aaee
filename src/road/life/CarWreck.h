#pragma once
// One pooled roadside wreck: a rival's car model and a small label with the rival's score and
// avatar, which opens when the player comes near.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
class Renderer;
namespace ui {
class WorldText;
}
}  // namespace engine
struct ScoreData;
class WreckedCar;
class WreckedCarPlacer;

class CarWreck : public engine::Component {
 public:
  static constexpr const char* kFallbackModel = "EnemyCars/Golf";
  static constexpr float kOpenDistance = 25;

  CarWreck() = default;
  CarWreck(const CarWreck&) = default;

  engine::Ref<WreckedCar> carObject;                // the current car model, or none
  engine::Ref<engine::ui::WorldText> enemyScore;    // the label's score
  engine::Ref<engine::Renderer> enemyAvatar;        // the label's picture
  engine::Ref<engine::GameObject> canvasObject;     // the label; its animator has the bool "opened"
  // The placer whose pool holds this wreck: a model the wreck no longer shows goes back to its
  // shelf for the next wreck of the same car. Without one a model is destroyed.
  engine::Ref<WreckedCarPlacer> placer;

  // Puts the wreck at the roadside for a rival's score and starts watching for the player.
  void SetupWreck(const engine::Vec3& position, float yAngle, bool leftSpawn, const ScoreData& score);
  // The rival's car model (or the fallback model) as a child of the wreck, painted.
  void LoadCar(int carID, int colorID);
  // Model gone, label off, wreck off.
  void RemoveCar();

  // The content path of a catalogue car's wreck model (the fallback's for an id outside it).
  static std::string_view ModelPath(int carID);

  void OnCloned(const engine::CloneMap& map) override;

 private:
  void DropModel();
  engine::Sequence WatchForPlayer();
};
