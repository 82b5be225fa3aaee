#pragma once
// The car model component: the model's visible parts and effects (paint, body and wheels, their
// animation state machines, lights, damage smoke, tyre trails and dust, the small effects, the
// three powerup indicators and the two drift displays). It holds no driving logic: the run
// controller feeds it every frame and every physics step.
//
// Paint is per location, not per car: every location has one car material, "Materials/" + the
// location name, and one texture per paint colour, "Textures/car_" + location + "_" + colour, and
// the set-up copies that material into the body's shared material.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/types.h"

namespace engine {
class Animator;
class GameObject;
class Material;
class ParticleSystem;
class Renderer;
class Texture;
class TrailRenderer;
class Transform;
namespace ui {
class RectTransform;
class WorldText;
}  // namespace ui
}  // namespace engine

class AdditionalBehaviour;
class Exhaust;

class CarObject : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  CarObject() = default;
  CarObject(const CarObject&) = default;  // a copied model's references are moved over in OnCloned

  // The location a model is painted for when nobody names one.
  static constexpr std::string_view kDefaultLocation = "desert_01";

  // --- parts of the model (content) ---
  engine::Transform* carBodyMesh = nullptr;     // its renderer is the painted one
  engine::Transform* carBodyMeshBox = nullptr;  // the body's pivot: rolls in slides, drops on a wreck
  engine::Transform* wheelLeftFront = nullptr;  // the four wheels, always in this order
  engine::Transform* wheelRightFront = nullptr;
  engine::Transform* wheelLeftRear = nullptr;
  engine::Transform* wheelRightRear = nullptr;
  float wheelVisMulti = 1;  // factor on the front wheels' steering angle
  ObjectRef carShield;
  ObjectRef carShieldLight;
  ObjectRef carLight;      // brake lights
  ObjectRef carHeadlight;  // its renderer's material carries the light texture
  engine::Ref<Exhaust> exhaust;
  ObjectRef engineCrashFX;  // heavy damage smoke
  ObjectRef engineHitFX;    // light damage smoke
  ObjectRef hitVFX;         // left behind where it is placed
  ObjectRef shadowRide, shadowCrash;
  engine::Ref<engine::ParticleSystem> moneyVFX, rockVFX;
  ObjectRef donutVFX;
  ObjectRef steamVFX;
  engine::Transform* frontCollision = nullptr;
  engine::Transform* backCollision = nullptr;
  engine::Ref<engine::Animator> wheelsAnimator;  // float "speed"
  engine::Ref<engine::Animator> bodyAnimator;    // float "slide", 0.5 upright
  float bodyAnimValue = 0.5f;
  bool bodyAnimDirNormal = true;
  engine::Ref<engine::Animator> otherBodyAnimator;  // float "speed", float "brakes", bool "jump", int "crash"
  engine::Transform* carFollower = nullptr;
  engine::Transform* carFollowerClose = nullptr;  // may be empty
  std::vector<engine::Ref<engine::TrailRenderer>> trails;
  std::vector<engine::Ref<engine::ParticleSystem>> dirts;   // dust on dirt; the first two are the small pair
  std::vector<engine::Ref<engine::ParticleSystem>> dirtsA;  // dust on asphalt; likewise
  engine::Color offroadColor{0.8f, 0.55f, 0.42f, 1};
  engine::Color asphaltColor{0.75f, 0.75f, 0.75f, 1};
  engine::Color asphaltTrailColor{0.1f, 0.1f, 0.1f, 1};
  std::shared_ptr<engine::Material> carStandard;  // the location's car material as loaded
  engine::Ref<engine::Renderer> carRenderer;      // the body mesh's renderer
  std::shared_ptr<engine::Texture> carTexture;    // the main paint texture
  engine::Ref<engine::ParticleSystem> explosion;
  std::string locName;
  float frontHit = 0.7f;  // contact points this far forward in the car's own space count as frontal
  int hitLevel1 = 1;
  int hitLevel2 = 2;
  engine::Ref<AdditionalBehaviour> ab;
  bool animWheelKill = true;
  engine::Vec3 bodyStartPos{0};
  std::array<engine::Vec3, 4> wheelStartPos{};
  engine::Vec3 bodyEndPos{0, -0.12f, 0};
  std::array<engine::Vec3, 4> wheelEndPos{};
  std::array<engine::Quat, 4> wheelEndRot{engine::IdentityQuat(), engine::IdentityQuat(), engine::IdentityQuat(),
                                          engine::IdentityQuat()};
  engine::Ref<engine::Animator> driftUIL, driftUIR;  // bool "opened"
  engine::Ref<engine::ui::WorldText> driftTextL, driftTextR;
  engine::Ref<engine::ui::RectTransform> driftBarL, driftBarR;
  ObjectRef lessonObj;  // full scale 0.15
  ObjectRef magnetObj;  // full scale 1
  engine::Vec3 magnetRot{0};
  bool noSkidSound = false;
  bool hasSecondTexture = false;
  bool enemyCar = false;

  // --- lifecycle ---
  void Awake() override;
  // The paint set-up; a display-only model replaces it.
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

  // --- paint ---
  void SetupCar(const std::string& materialPath, int colorID, bool sharedMatChange);
  void SetLocation(const std::string& name) { locName = name; }
  void ResetMaterial(bool shared);
  std::shared_ptr<engine::Texture> LoadOtherTexture(int textureIndex) const;
  void ChangeTexture(std::shared_ptr<engine::Texture> newTexture);
  void ResetTexture();
  void JunkMaterial() {}
  void DestroyCar() {}

  // --- lights ---
  void TurnLightOn(bool turnOn);
  void TurnHeadlightOn(bool turnOn);
  void ChangeLights(std::shared_ptr<engine::Texture> newLights);

  // --- wheels and body ---
  void WheelsAnimation(float carSpeed);
  void SetCarRotations(float visSlide, float wheelZRot);
  void SetBodyAnimation(float value);
  void ResetBodyAnimation();
  void SetOBodyAnimation(float value);
  void StartBrakeAnimation();
  void StopBrakeAnimation();
  void ResetBrakeAnimation();
  void StartCarJump();

  // --- powerup indicators ---
  void ShowShield(bool show, bool animate);
  void ToggleShield();
  void ShowMagnet(bool show, bool animate);
  void ShowLesson(bool show, bool animate);

  // --- drift displays ---
  void ShowDriftLeft(bool show);
  void ShowDriftRight(bool show);
  void ShowDriftValue(float value, int scale);
  void SetDriftColor(const engine::Color& clr);

  // --- tyres, dust and small effects ---
  void SetTireVFX(float size, float dirtValue, float rate, float slide, float rawDirt);
  void ResetTrail();
  void CarHitVFX(const engine::Vec3& newPosition);
  void CrashRock(const engine::Vec3& newPosition, int coins);
  void MoneyDrift();
  void ThrowDonut();
  void SetExhaust(int type);

  // --- crash look (CarCrashLook.cpp) ---
  // The integer "crash" of the body state machine.
  enum CrashState : int { kNoCrash = 0, kCrashAhead = 1, kOffRoadLeft = 2, kOffRoadRight = 3, kFellOff = 4 };
  // Driving pose and wheels stopped, then the wreck pose is animated over about 1 / killSpeed s.
  void StartCarKill(float killSpeed);
  // Back to the driving look; switching the model off and on restarts its state machines and
  // ends every sequence on it.
  void ResetCarRotations();
  void FrontCrash();
  void OffRoadCrash(bool right);
  void OffRoadFall();
  void CarCrashExplosion();
  void ExplosionOff();
  // The wreck look at once, without an explosion.
  void SetDestroyedInsta();
  // The wreck pose at t: 0 driving, 1 wrecked.
  void ApplyKillPose(float t);

  // The wheel of index 0 to 3 (left front, right front, left rear, right rear), or null.
  engine::Transform* Wheel(int index) const;
  // The texture path of a paint colour at this model's location; "b" companions add a suffix.
  std::string PaintTexturePath(int colorID, std::string_view suffix = {}) const;

 protected:
  // The paint steps shared with the display-only model, from loading the material to silencing
  // the skid sound.
  void Paint(const std::string& materialPath, int colorID, bool sharedMatChange);

 private:
  engine::Sequence BrakesOnSequence();
  engine::Sequence BrakesOffSequence();
  engine::Sequence CarJumpOnSequence();
  engine::Sequence CarJumpOffSequence();
  engine::Sequence ShowSequence(ObjectRef target, float fullScale);
  engine::Sequence HideSequence(ObjectRef target, float fullScale);
  engine::Sequence MagnetOnSequence();
  engine::Sequence KillCarSequence(float killSpeed);
  void DrivingPose();
  void SetCrash(int value);
  void SetAnimatorFloat(engine::Animator* animator, const char* name, float value);

  // The last drift text written, so an unchanged value does not lay the text out again.
  float shownDriftValue_ = -1;
};
