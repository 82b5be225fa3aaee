#pragma once
// The look of a track scene. At the start it copies the track's environment material set into the
// scene's shared materials, so every roadside object drawn with one of them changes at once. During
// a run it blends the fog and the camera background between three presets, one per difficulty
// stage, switches the car's headlights per preset and, through DifferentLights, the texture of the
// car's light beams; every frame it hands the car's position to the ground and road materials.
#include <memory>
#include <string_view>
#include <vector>

#include "catalogue/CarSetup.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/types.h"

namespace engine {
class Camera;
class Material;
class Renderer;
class Texture;
}  // namespace engine

class CarObject;
class DifferentLights;

class MaterialsManager : public engine::Component {
 public:
  static constexpr std::string_view kFogSequence = "FogChanger";
  // Slots of `switchers`, filled from the environment set when the scene starts.
  enum Slot : int {
    kEnviroA = 0,
    kEnviroB = 1,
    kPowerup = 2,
    kGround = 3,
    kRoad = 4,
    kEnviroPowerup = 5,
    kEnviroARoof = 7,
    kTrafficCars = 8,  // only the first traffic-car material's "_MainTex"
    kDustParticle = 9,
    kDustParticleA = 10,
    kExtraCarPos = 11,  // when present: takes the car position like the ground and the road
    kMinSwitchers = 11,
  };

  static MaterialsManager* Instance;

  EnviroSetup enviroSetups;
  std::vector<engine::Ref<engine::Renderer>> switchers;
  std::vector<std::shared_ptr<engine::Material>> AICarShaders;
  engine::Ref<engine::Camera> ingameCamera;
  std::vector<engine::Color> fogColor;
  std::vector<float> fogStart{20, 20, 10};
  std::vector<float> fogEnd{50, 50, 50};
  std::vector<bool> headlightsOn{false, false, false};
  int firstFog = 0;
  float fogTime = 2;
  std::vector<engine::Color> dirtColor;
  int currentFog = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

  void ChangeFog(int index, CarObject* co);
  void ResetFog(CarObject* co);
  void UpdateMaterials(const engine::Vec3& carPos);
  void JunkyardColor(bool /*isJunk*/) {}
  bool DayCycle() { return true; }
  const std::vector<engine::Color>& GetDirtColor() const { return dirtColor; }

 private:
  engine::Sequence FogChanger(int index);
  bool ValidPreset(int index, const char* what) const;
  void ApplyFog(const engine::Color& color, float start, float end);
  engine::Material* SlotMaterial(int slot) const;
};

// Swaps the texture of the car's light beams per fog preset.
class DifferentLights : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::Texture>> newLights;  // one per preset
  int firstTexture = 0;
  engine::Ref<CarObject> carObject;

  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;
  void ChangeLights(int index);
  void ResetLights();

 private:
  engine::Sequence FindCar();
  void Apply(int index);
};
