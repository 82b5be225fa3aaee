#pragma once
// The run controller of the player's car: owns the whole state of a run (car and handling, stage,
// motion, steering and drift, fuel, damage, powerups, end-of-run flags) and drives the car model,
// camera, engine sound, road and display through their singletons.
#include <memory>
#include <string>
#include <vector>

#include "car/CarLinks.h"
#include "car/ScreenRect.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

class CarObject;
struct CarSetup;
class InputController;
class PolicePatrol;
class WreckChange;

class CarMovement : public engine::Component {
 public:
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

  // --- end of run (entry points the movement and the meters call) ---
  void OffRoad(bool right);
  void FuelEnded();
  void GameOver(float delay);
  void RestartLevel();
  void BackMain();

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
};
