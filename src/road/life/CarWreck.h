#pragma once
// One pooled roadside wreck: a rival's car model and a small label with the rival's score and
// avatar, which opens when the player comes near.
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

  // Puts the wreck at the roadside for a rival's score and starts watching for the player.
  void SetupWreck(const engine::Vec3& position, float yAngle, bool leftSpawn, const ScoreData& score);
  // The rival's car model (or the fallback model) as a child of the wreck, painted.
  void LoadCar(int carID, int colorID);
  // Model gone, label off, wreck off.
  void RemoveCar();

  void OnCloned(const engine::CloneMap& map) override;

 private:
  void DropModel();
  engine::Sequence WatchForPlayer();
};
