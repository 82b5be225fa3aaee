#pragma once
// The plain records shared about cars: a car's handling setup with its three stage records, the
// upgrade levels, the garage's display stats, a location's environment material set, and the small
// marker components that content puts on car models.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

// One handling level: the values of one difficulty stage of a run.
struct Difficulty {
  float maxSpeed = 0;
  float acceleration = 0;
  float grip = 0;
  float turningSpeed = 0;
  float turningResponse = 0;
  float fuelConsumption = 0;
};

// A car's handling setup, one per car and one per cool variant, loaded by address.
class CarSetup {
 public:
  std::string objectName = "New Car Setup";
  std::vector<Difficulty> difficultyLevels;
  float multiplier = 0;
  float bodyLean = 0;
  std::vector<int> stats;
};

// The four upgrade levels of a car: speed, grip, acceleration, coolness.
struct CarUpgrade {
  std::array<int, 4> level{};
  CarUpgrade() = default;
  explicit CarUpgrade(const std::array<int, 4>& levels) : level(levels) {}
};

// The three display stats of a car in the garage.
struct CarStat {
  int speedStat = 0;
  int accStat = 0;
  int gripStat = 0;
};

// A location's environment look, copied into the scene by the road's environment setup.
struct EnviroSetup {
  using MaterialRef = std::shared_ptr<engine::Material>;
  std::string enviroName = "New Enviro Setup";
  MaterialRef enviroA, enviroARoof, enviroAJunk, enviroAJunkRoof;
  MaterialRef enviroB, enviroBJunk;
  MaterialRef enviroPowerup, enviroPowerupJunk;
  MaterialRef powerup, powerupJunk;
  MaterialRef ground, groundJunk;
  MaterialRef road, roadJunk;
  MaterialRef dustParticle, dustParticleA;
  bool lightOn = false;
};

// A list of textures that content keeps beside a car.
struct CarTextureList {
  std::vector<std::shared_ptr<engine::Texture>> textures;
};

// On a selectable car model of a menu scene: the car index the model stands for.
class CarIndex : public engine::Component {
 public:
  int index = 0;
};

// Markers that content places on car models; they carry nothing.
class CarStats : public engine::Component {};
class MaterialReplacer : public engine::Component {};

// Reads every handling setup of a JSON file of the form
//   {"setups": [{"name": "...", "multiplier": 1, "bodyLean": 1, "stats": [..],
//                "difficultyLevels": [{"maxSpeed": .., "acceleration": .., "grip": ..,
//                                      "turningSpeed": .., "turningResponse": .., "fuelConsumption": ..}, ..]}]}
// An item or field that is wrong is logged by its path and left at its default; a number that is
// not finite or out of its range (maxSpeed 0 to 2, acceleration 0 to 1, grip 0 to 100,
// turningSpeed 0 to 50, turningResponse 0 to 500, fuelConsumption 0 to 100, multiplier 0 to 10,
// bodyLean -10 to 10) gives the car DefaultCarSetup under its name; a file that cannot be read
// gives no setups.
std::vector<CarSetup> ReadCarSetups(const std::string& path);
// A middle handling with three stages, named `name`, for a car whose own setup cannot be trusted.
CarSetup DefaultCarSetup(std::string_view name);
std::vector<CarSetup> ParseCarSetups(std::string_view jsonText, std::string_view source);
