#pragma once
// The run controller of the player's car: owns the whole state of a run (car and handling, stage,
// motion, steering and drift, fuel, damage, powerups, end-of-run flags) and drives the car model,
// camera, engine sound, road and display through their singletons.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "car/CarLinks.h"
#include "car/CollisionType.h"
#include "car/ScreenRect.h"
#include "car/TriggerType.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
class Transform;
struct Collision;
}  // namespace engine

class CarObject;
struct CarSetup;
class InputController;
class PolicePatrol;
class WreckChange;

// Games-service achievements the car reports.
namespace car_achievements {
inline constexpr const char* kDestroyTraffic = "achievement_the_destructor";
inline constexpr const char* kRefuel = "achievement_the_petrolhead";
inline constexpr const char* kDoughnuts = "achievement_the_foodie";
inline constexpr const char* kCoolWreck = "achievement_wreck_the_rumble";
inline constexpr const char* kBeach = "achievement_dune_buggy";
inline constexpr const char* kLandmarkPass = "achievement_paso_del_macho";
}  // namespace car_achievements

class CarMovement : public engine::Component {
 public:
  // Powerup kinds, which are also the display slots of their icons and the junkyard's memory.
  static constexpr int kPowerupCount = 6;
  static constexpr std::string_view kPowerupNames[kPowerupCount] = {"Destruction",  "MoreCaps",  "GoSlower",
                                                                    "MoreDistance", "NoTraffic", "CapMagnet"};
  CarMovement();
  CarMovement(const CarMovement&) = default;

  // --- statics ---
  static CarMovement* Instance;  // the controller of the loaded scene; set on wake, never cleared
  static float slide;            // signed slide signal, written each physics step
  static float sensitivity;      // steering sensitivity factor ("steeringSensitivity")
  static bool tiltControl;       // set by the menu's tilt toggle; nothing reads it

  // --- run flags and identity ---
  bool carLoaded = false;
  std::string trackName;
  bool isTutorial = false;
  std::shared_ptr<CarSetup> currentCarSetup;
  engine::Ref<engine::GameObject> carFollower;  // road-centre anchor abreast of the car
  engine::Ref<CarObject> carObject;
  int currentDiff = 0;
  int roadDiff = -1;
  float currentSpeed = 0;

  // --- handling values ---
  float mapSpeedMultiplier[3] = {1, 1, 1};
  float mapGripMultiplier[3] = {1, 1, 1};
  float mapAccMultiplier[3] = {1, 1, 1};
  float maxSpeed = 1;
  float acceleration = 0.2f;
  float grip = 5;
  float turningSpeed = 180;
  float turningResponse = 5;
  float carMultiplier = 1.5f;
  std::vector<float> diffMultiplier;  // scene content, at least three entries
  float realDistance = 0;
  int currentCarIndex = 0;

  // --- motion state ---
  engine::Vec3 currentVelocity{0};
  engine::Vec3 targetVelocity{0};
  engine::Quat targetRotation{1, 0, 0, 0};
  engine::Vec3 newpos{0};
  float carVelocity = 0;
  engine::Rigidbody* rb = nullptr;  // on the same object, so it lives exactly as long as we do
  engine::Vec3 lastPos{0};
  float carOnDirt = 0;
  float currentSteering = 0;
  float steering = 0;
  float steeringGrip = 0;
  float steeringFallback = 0;
  float slowFactor = 1;
  bool onAsphalt = false;
  bool onMotel = false;
  float offRoadTime = 0;
  float car2roadTime = 0;
  engine::Vec3 currentMovePos{0};
  engine::Quat currentMoveRot{1, 0, 0, 0};
  bool noControls = false;
  float policeMultiplier = 1.03f;
  float powerMultiplier = 1;

  // --- run progress and status ---
  bool carRunning = false;
  bool gameEnded = false;
  bool carStillGoing = true;
  bool gamePaused = false;
  bool startDelay = true;
  float runTime = 0;
  float distance = 0;
  bool fullTank = false;
  float fuel = 100;
  bool fuelAlarm = false;
  int hitNR = 0;
  int hitLvl1 = 1;
  int hitLvl2 = 2;
  int gotDonut = 0;
  bool carDestroy = false;
  bool bPolice = false;
  float lastBump = 0;
  float reviveTime = 0;
  bool revived = false;
  int lastJunkType = 5;
  bool isPoliceCar = false;
  bool didCarEnterBeach = false;
  bool introPlayed = false;

  // --- input, drift and brakes ---
  float newSteering = 0;
  bool bBrake = false;
  float brakeTime = 0;
  bool turnLeft = false;
  bool turnRight = false;
  int handbrakeDir = 0;
  ScreenRect turnLeftRect;
  ScreenRect turnRightRect;
  float touchStart = 0;
  float driftValue = 0;
  float driftStart = 0;
  float lastTurnTreshhold = 0;
  float leftTime = 0;
  float rightTime = 0;
  float driftMultiplier = 1;
  float driftValueInt = 1;
  float powerDriftTime = 0;
  float powerDriftCoin = 0;
  float powerDriftEnd = 0;
  bool powerLastRight = true;
  bool buttonSteering = false;
  int steerType = 0;
  engine::Ref<InputController> ic;

  // --- upgrades, look and scene objects ---
  float speedMulti = 1;
  float gripMulti = 1;
  float accMulti = 1;
  float coolMulti = 1;
  engine::Vec4 driftColor{1, 1, 1, 1};
  float dirtSizeMulti = 1;
  bool dirtMirror = false;
  float aGrip = 1.9f;
  float aDriftGrip = 1.4f;
  float dGrip = 1;
  engine::Ref<engine::GameObject> groundTrans;
  engine::Ref<PolicePatrol> policeL;
  engine::Ref<PolicePatrol> policeR;
  engine::Ref<engine::GameObject> donut;
  engine::Ref<engine::GameObject> steeringTut;
  engine::Ref<engine::GameObject> brakesTut;
  engine::Ref<WreckChange> wreckChange;
  std::vector<int> policeCars;
  std::vector<bool> policeNeedsCool;
  bool firstSetupLoad = true;

  // --- lifecycle ---
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

  // --- set-up and resets ---
  void ChangeSteeringType(bool gamepad);
  void StartGame(bool fromMain);
  void GameReset();
  void CarReset();
  void LoadCar(bool isCool, int index);
  void OnLoadCarSetupDone(std::shared_ptr<CarSetup> result);
  void ExitEarly();

  // --- difficulty ---
  void ChangeDiff(int diff);

  // --- distance and score ---
  void AddDistance();
  float GetDistanceMultiplier() const;
  int Score() const;  // distance × 0.1, halves to even

  // --- small queries ---
  const std::vector<int>& GetStats() const;
  float GetRoadType() const;
  int GotDonut() const { return gotDonut; }
  void SetRoadDirt(float dirtValue) { carOnDirt = dirtValue; }
  int GetHandBrake() const { return handbrakeDir; }
  bool GetControls() const { return noControls; }
  float GetFuel() const { return fuel; }
  void EngineSoundNow();

  // --- pause and small timed sequences ---
  void PauseGame(bool bPause);
  void CarJump();
  void CoinDrift();
  void DeactivateDelayed(engine::GameObject* go, float delay);
  void SoCloseDelayed();
  void HideDelayed();

  // --- what the car meets ---
  // Solid contacts and trigger volumes, by the other object's collision or trigger kind.
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;
  // The contact with `other` (which carries the kind) at world point `point` with unit normal
  // `normal` pointing from the other object towards the car.
  void HandleCollision(ECollisionType type, engine::GameObject& other, engine::Collider* otherCollider,
                       const engine::Vec3& point, const engine::Vec3& normal);
  void HandleTrigger(ETriggerType type, engine::GameObject& other, engine::Collider* otherCollider);
  // A hit the car survives.
  void CarBump(bool destroyer);

  // --- powerups ---
  // Starts the timed powerup of a kind (0 to 5) by its name; a run of the same kind starts over.
  void StartPowerup(int kind);

  // --- police chase ---
  // Ends a chase at once (the police car gave up).
  void StopPolice();

  // --- end of run ---
  void FuelEnded();
  void OffRoad(bool right);
  void CarFallin();
  void CoffeeOff();
  void CarCrashed(bool front);
  void GameOver(float delay);
  // Freezes the road, plays the game-over clip after `delay` and records the run; once per run.
  void FollowGO(float delay);
  void FollowTO(float delay);
  void SaveScore(float delay);
  void TutorialEnded(bool success);
  void TutOver(float delay, bool success);
  void RestartLevel();
  void BackMain();
  // Caps shown as earned on the results screen.
  int EarnedCaps() const;
  // A revive is on offer: the run has ended and the player has not chosen yet.
  bool ReviveOfferOpen() const { return reviveOfferOpen_; }
  // The ended run has been handed to the results (or the tutorial panel).
  bool RunFinished() const { return runFinished_; }

  // --- revive ---
  // Puts the car back on the road; only while a revive is on offer, and once per offer.
  void CarRevive();

  // True when the car index is a police car in the selected variant.
  static bool IsPoliceCar(int carIndex, bool coolSelected);
  // The stored cool-variant flag of a car, read as 1 only when it is exactly 1.
  static int StoredCoolFlag(int carIndex);
  // Font size of the drift value on the car: grows with the fraction of the multiplier, full at 5.
  static int DriftDisplaySize(float multiplier);
  // The steering scheme this frame: touch types 0-2, or gamepad types 0-1.
  enum class Scheme { Touch0, Touch1, Touch2, Pad0, Pad1 };
  Scheme CurrentScheme() const;
  // Seconds between the two presses of a pair, for the schemes that drift by pressing both sides.
  float PressGap() const;
  void BuildTouchRects(float screenWidth, float screenHeight);

  // One frame of input, drift and brake meters, display and fuel feed.
  void FrameStep(float dt);
  // A brake press: resets the drift, and brakes unless the brake is cooling down.
  void BrakePress();
  void PressSide(bool left);
  void ReleaseSide(bool left);

 private:
  engine::Sequence StartDelaySequence();
  engine::Sequence MusicBuildSequence();
  engine::Sequence ExitEarlySequence();
  engine::Sequence CoinDriftSequence();
  engine::Sequence DeactivateDelayedSequence(engine::Ref<engine::GameObject> go, float delay);
  engine::Sequence SoCloseDelayedSequence();
  engine::Sequence HideDelayedSequence();
  engine::Sequence CarJumpSequence();
  engine::Sequence StopCarNowSequence();
  engine::Sequence FrontCrashSequence();
  engine::Sequence ShowGameEndSequence(float delay);
  engine::Sequence TimedPowerupSequence(int kind);
  engine::Sequence CapMagnetSequence();
  engine::Sequence PoliceSequence();
  engine::Sequence ReviveTimeScaleSequence();
  // Collisions.
  void Break(engine::GameObject& other, const engine::Vec3& point, bool robot);
  void DamageTail(float now);
  void WreckCheck(const engine::GameObject& other);
  void DestroyTrafficCar(engine::GameObject& other, const engine::Vec3& point);
  // Triggers.
  void Challenge(ChallengeType challenge, float value);
  void TutorialSeen(int index);
  void CollectPickup(engine::GameObject& pickup, engine::Collider* collider, bool superCap);
  // Powerups.
  void PowerupBegin(int kind);
  void PowerupEnd(int kind);
  void MagnetTick(int tick);
  void StopPowerups();
  // End of run.
  void ClearRunLook();
  // Revive: ends a running acceleration ramp-in (and its freeze) with the full acceleration back.
  void EndReviveRamp();
  void RequestSetup(bool cool);
  void ReleaseBrake();
  void ShowDriftValueOnCar();
  void HidePoliceLights();
  float ReadControls(bool& brakeTouched);  // returns the direction d
  void ReadTouchType0(const CarTouch* touches, int count);
  float ReadTouchType1(const CarTouch* touches, int count, bool& brakeTouched);
  float ReadTouchType2(const CarTouch* touches, int count, bool& brakeTouched);
  float DirectionFromHeldSides() const;
  void DriftAndBrakeMeters(float dt, bool brakeTouched);
  void HeadingTest(float dt);
  void DisplayAndFuelFeed(float dt);

  bool warnedNoFollower_ = false;
  // Set when the start delay ends: the next reading of the touch halves takes a finger that is
  // already down as a press, so a control held through the delay steers at once.
  bool takeHeldControls_ = false;
  // End of run and revive.
  bool reviveOfferOpen_ = false;
  bool runFinished_ = false;
  bool reviveRamp_ = false;     // the acceleration is being eased back in after a revive
  bool reviveFreeze_ = false;   // the revive's short real-time freeze is on
  float reviveFullAcceleration_ = 0;
  // Reused by the cap magnet's scan.
  std::vector<engine::GameObject*> magnetCandidates_;
};
