/*
 * Sets up and resets a run and holds the state that the carmotion functions step. Start picks the
 * car, instantiates its model and requests the handling setup; when that arrives,
 * OnLoadCarSetupDone resets the run and the car, starts the start delay and sets carLoaded, which
 * lets FixedUpdate drive the physics. ChangeDiff turns the setup, the map factors and the upgrades
 * into the handling values the step reads. A missing model or setup leads through ExitEarly back
 * to the main menu.
 */
#include "car/CarMovement.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "car/CarFollow.h"
#include "car/CarMotion.h"
#include "car/CarObject.h"
#include "car/CarSoundManager.h"
#include "car/InputController.h"
#include "car/SteeringType.h"
#include "car/WreckChange.h"
#include "catalogue/CarSetup.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/assets.h"
#include "engine/storage/kv_store.h"

CarMovement* CarMovement::Instance = nullptr;
// Signed slide signal, written by the physics step and shared by all readers as a static; its sign
// tells the side of the slide.
float CarMovement::slide = 0;
float CarMovement::sensitivity = 1;
bool CarMovement::tiltControl = false;

namespace {
// Catalogue indices of the police cars, and whether each counts only in its cool variant.
constexpr int kPoliceCars[] = {4, 16, 17, 35, 46, 58, 72, 73, 84, 93, 105, 113, 127, 132, 146};
// Matched to kPoliceCars by position: car 72 counts only when its cool variant is chosen, car 84
// in either variant.
constexpr bool kPoliceNeedsCool[] = {false, false, false, false, false, false, true, true,
                                     false, true,  false, true,  false, true,  false};
// The lookups use one index for both tables, so a car added to one needs its entry in the other.
static_assert(std::size(kPoliceCars) == std::size(kPoliceNeedsCool));

// Equal to the ride height the physics step forces on the body, so the car does not jump in height
// on its first step.
constexpr float kStartHeight = 0.65f;
constexpr float kStartLane = 1.25f;
constexpr int kSpecialCoolCar = 107;  // its cool model has a third look when car 3 is cool too
constexpr int kSpecialCoolPartner = 3;

std::string CoolKey(int carIndex) { return "isCoolOrNot" + std::to_string(carIndex); }

// Every sequence a run reset stops: the start, the powerups and the chase.
constexpr std::string_view kRunSequences[] = {"StartDelay", "Destruction", "MoreCaps", "GoSlower",
                                              "MoreDistance", "NoTraffic", "CapMagnet", "Police"};
}  // namespace

// Start reads these member copies, while IsPoliceCar reads the constant tables; a change to the
// vectors affects Start alone.
CarMovement::CarMovement()
    : policeCars(std::begin(kPoliceCars), std::end(kPoliceCars)),
      policeNeedsCool(std::begin(kPoliceNeedsCool), std::end(kPoliceNeedsCool)) {}

// The result is 0 or 1, which callers rely on: Start picks the model by "not 0" and the setup by
// "equal to 1", and the two must agree. A car without a stored value counts as plain.
int CarMovement::StoredCoolFlag(int carIndex) {
  const int stored = engine::Prefs::GetInt(CoolKey(carIndex), 0);
  if (stored != 0 && stored != 1) {
    // The garage only ever stores 0 or 1; anything else would load the cool model with the plain
    // setup, so it is read as the plain variant.
    engine::Log::Warning("isCoolOrNot", carIndex, " holds ", stored, "; using the plain variant");
    return 0;
  }
  return stored;
}

bool CarMovement::IsPoliceCar(int carIndex, bool coolSelected) {
  for (size_t i = 0; i < std::size(kPoliceCars); ++i) {
    if (kPoliceCars[i] == carIndex) return !kPoliceNeedsCool[i] || coolSelected;
  }
  return false;
}

// The gamepad state is asked on each call, but steerType holds the type of one device at a time,
// so ChangeSteeringType has to reload it when the device changes. An unknown touch type falls back
// to Touch0.
CarMovement::Scheme CarMovement::CurrentScheme() const {
  if (CarLinks::Get().GamepadOn()) return steerType > 0 ? Scheme::Pad1 : Scheme::Pad0;
  switch (steerType) {
    case 1: return Scheme::Touch1;
    case 2: return Scheme::Touch2;
    default: return Scheme::Touch0;
  }
}

// --- wake and start ---

void CarMovement::Awake() {
  Instance = this;
  // May be null; the carmotion functions then move the transform directly.
  rb = GetComponent<engine::Rigidbody>();
  CarLinks& links = CarLinks::Get();
  steerType = links.GamepadOn() ? SteeringType::StoredGamepadType() : SteeringType::StoredTouchType();
  buttonSteering = steerType > 0;
  links.SetReviveDisabled(engine::Prefs::GetInt("disableRevive", 0) == 1);
}

void CarMovement::Start() {
  CarLinks& links = CarLinks::Get();

  links.RoadAttachCar();

  // 1-2: steering panel, input component, sensitivity.
  links.SetSteerPanel(links.GamepadOn() ? 0 : steerType);
  if (engine::GameObject* display = links.DisplayObject()) ic = display->GetComponent<InputController>();
  sensitivity = engine::Prefs::GetFloat("steeringSensitivity", 1.0f);

  // Stages run from 0 to 2, so three factors are needed; a scene that gives only {1, 2} ends up
  // with {1, 2, 1}.
  if (diffMultiplier.size() < 3) {
    engine::Log::Warning("CarMovement: the scene gives ", diffMultiplier.size(),
                         " stage distance factors; the missing ones count as 1");
    diffMultiplier.resize(3, 1.0f);
  }

  // 3: the tutorial always drives car 0 in colour 8; the learner park drives the player's car.
  if (isTutorial && links.ActiveSceneName() != "learner_park_scene") {
    // Must come before CurrentCar is read below, since the model, setup, upgrades and police
    // identity all follow from that index.
    links.ChangeCar(0);
    links.ChangeCarColor(8);
  }

  // 4
  currentCarIndex = links.CurrentCar();
  if (links.CarUnlocked(currentCarIndex)) {
    engine::Prefs::SetInt("lastRiddenCar", currentCarIndex);
  } else {
    // This only starts a delayed return to the menu; the rest of Start still runs for the locked
    // car.
    ExitEarly();
  }

  // 5-6: model and handling setup of the chosen variant.
  const int cool = StoredCoolFlag(currentCarIndex);
  // The model goes first: it fills carObject, without which OnLoadCarSetupDone does not start the
  // run.
  LoadCar(cool != 0, currentCarIndex);
  RequestSetup(cool == 1);

  // 7
  const engine::Vec2 screen = links.ScreenSize();
  BuildTouchRects(screen.x, screen.y);

  // 8
  coolMulti = static_cast<float>(links.CarUpgrades(currentCarIndex)[3]) * 0.25f;

  // 9
  if (CarObject* model = carObject.Get()) model->SetDriftColor(driftColor);

  // 10: police identity.
  isPoliceCar = false;
  for (size_t i = 0; i < policeCars.size(); ++i) {
    if (policeCars[i] != currentCarIndex) continue;
    isPoliceCar = true;
    // A listed car that needs its cool variant is no police car while driven plain. The first
    // match settles it, hence the break.
    if (i < policeNeedsCool.size() && policeNeedsCool[i] && cool == 0) isPoliceCar = false;
    break;
  }

  // 11
  wreckChange = GetComponent<WreckChange>();

  if (!carFollower) {
    engine::Log::Warning("CarMovement: no road follower in the scene; the off-road and heading tests are off");
  }
}

// The comparison matters when another controller has already claimed the static in its Awake;
// clearing it then would cut off the live one.
void CarMovement::OnDestroy() {
  // A controller of an unloaded scene must not be reached through the static any more.
  if (Instance == this) Instance = nullptr;
}

// Passes the references through the clone map, so that a cloned controller works with the objects
// copied along with it.
void CarMovement::OnCloned(const engine::CloneMap& map) {
  map.Remap(carFollower);
  map.Remap(carObject);
  map.Remap(ic);
  map.Remap(groundTrans);
  map.Remap(donut);
  map.Remap(steeringTut);
  map.Remap(brakesTut);
  map.Remap(wreckChange);
}

// Both rectangles are shares of the given screen size: for 1000 by 500 the left one is {-50, 25,
// 500, 375} and the right one {500, 25, 550, 375}.
void CarMovement::BuildTouchRects(float w, float h) {
  turnLeftRect = {-0.05f * w, 0.05f * h, 0.5f * w, 0.75f * h};
  turnRightRect = {0.5f * w, 0.05f * h, 0.55f * w, 0.75f * h};
}

void CarMovement::ChangeSteeringType(bool gamepad) {
  CarLinks& links = CarLinks::Get();
  if (gamepad) {
    steerType = SteeringType::StoredGamepadType();
    buttonSteering = steerType > 0;
    // With a gamepad the touch panel is 0 whatever the stored type, as in Start.
    links.SetSteerPanel(0);
  } else {
    steerType = SteeringType::StoredTouchType();
    buttonSteering = steerType > 0;
    links.SetSteerPanel(steerType);
  }
}

// --- car model and handling setup ---

void CarMovement::LoadCar(bool isCool, int index) {
  CarLinks& links = CarLinks::Get();
  std::string name = links.CarObjName(index);
  if (isCool) {
    // The third look needs car 107 in its cool variant, and car 3 both unlocked and stored as
    // cool; otherwise the usual suffix applies.
    if (index == kSpecialCoolCar && engine::Prefs::GetInt(CoolKey(kSpecialCoolPartner), 0) == 1 &&
        links.CarUnlocked(kSpecialCoolPartner)) {
      name += " SCool";
    } else {
      name += links.CoolSuffix();
    }
  }
  // An empty name skips the load and ends in the same failure branch as a missing model.
  engine::GameObject* model = name.empty() ? nullptr : engine::Content::LoadTemplate("Cars/" + name);
  if (!model) {
    engine::Log::Warning("CarMovement: no car model \"Cars/", name, "\" for car ", index);
    ExitEarly();
    return;
  }
  engine::GameObject* copy =
      engine::World::Get().Instantiate(model, transform().position(), engine::IdentityQuat(), &transform());
  CarObject* car = copy ? copy->GetComponentInChildren<CarObject>(true) : nullptr;
  if (!car) {
    engine::Log::Warning("CarMovement: the model \"Cars/", name, "\" carries no car model component");
    ExitEarly();
    return;
  }
  carObject = car;
  car->locName = trackName;
  hitLvl1 = car->hitLevel1;
  hitLvl2 = car->hitLevel2;
  links.ResetFog(car);
  if (CarFollow::Instance) CarFollow::Instance->SetupCamera(car->carFollower, car->carFollowerClose);
}

void CarMovement::RequestSetup(bool cool) {
  const std::string address =
      "CarSetup/" + CarLinks::Get().CarObjName(currentCarIndex) + (cool ? "Cool" : "");
  // The load may finish after this controller is gone, so the callback holds a checked reference
  // instead of a bare pointer and does nothing once Get() gives null.
  engine::Ref<CarMovement> self = this;
  engine::Addressables::LoadAssetAsync<CarSetup>(address, [self](std::shared_ptr<CarSetup> setup) {
    if (CarMovement* car = self.Get()) car->OnLoadCarSetupDone(std::move(setup));
  });
}

// Runs once, or twice for a cool car without its own setup. The first empty result clears
// firstSetupLoad and asks for the plain setup; the second call then takes the other branch, where
// another empty result ends in ExitEarly.
void CarMovement::OnLoadCarSetupDone(std::shared_ptr<CarSetup> result) {
  if (firstSetupLoad && StoredCoolFlag(currentCarIndex) == 1) {
    if (!result) {
      // The cool variant has no setup of its own: drive it with the plain one.
      firstSetupLoad = false;
      RequestSetup(false);
      return;
    }
    if (!carObject) return;  // the return to the menu is under way
  } else if (!result || !carObject) {
    ExitEarly();
    return;
  }
  // The order matters. ChangeDiff, called by GameReset, and CarReset both read the setup, so it is
  // stored first. GameReset stops the "StartDelay" sequence, so StartGame has to follow it.
  // carLoaded comes last because it opens FixedUpdate.
  currentCarSetup = std::move(result);
  GameReset();
  CarReset();
  StartGame(false);
  carLoaded = true;
}

// The sequence is started without a name, so the resets, which stop sequences by name, do not
// cancel the return to the menu.
void CarMovement::ExitEarly() { StartSequence(ExitEarlySequence()); }

engine::Sequence CarMovement::ExitEarlySequence() {
  co_await engine::WaitSeconds(1);
  CarLinks::Get().LoadScene("main_menu");
}

// --- run resets ---

void CarMovement::StartGame(bool /*fromMain*/) {
  runTime = 0;
  StartSequence("StartDelay", StartDelaySequence());
}

// Resets what belongs to the run: distance, stage, police, traffic, lights and music. CarReset
// does the same for the car itself. Without a model it changes nothing.
void CarMovement::GameReset() {
  CarObject* model = carObject.Get();
  if (!model) return;
  CarLinks& links = CarLinks::Get();
  links.RoadResetRoadChange(0);
  runTime = distance = realDistance = 0;
  links.ResetCoins();
  // ChangeDiff does not write currentDiff, which GetDistanceMultiplier reads, so the two are set
  // together. roadDiff is reset before the call because it enters the top speed.
  currentDiff = 0;
  roadDiff = -1;
  ChangeDiff(0);
  bPolice = false;
  gameEnded = false;
  carStillGoing = true;
  revived = false;
  reviveOfferOpen_ = false;
  runFinished_ = false;
  if (CarFollow::Instance) CarFollow::Instance->ChaseCamReset();
  // While this is set, the physics step takes no steering or braking, no fuel is used and
  // AddDistance counts nothing.
  startDelay = true;
  // A sequence left over from the last run would otherwise go on changing the state of the new
  // one.
  for (std::string_view name : kRunSequences) StopSequence(name);
  HidePoliceLights();
  if (links.TrafficExists()) links.TrafficRunReset();
  links.JunkyardColor(false);
  links.RestartMusic();
  links.DayCycle();
  model->TurnLightOn(false);
  model->TurnHeadlightOn(false);
  links.ResetDistance();
  links.ResetFog(model);
  links.DeactivatePoliceCars();
  if (links.TutorialExists()) links.ResetTutorial();
}

// Puts the car back on the start line with a full tank. It leaves carRunning false, so the physics
// step feeds the tyres but does not move the car until that flag is set again.
void CarMovement::CarReset() {
  CarObject* model = carObject.Get();
  if (!model) return;
  CarLinks& links = CarLinks::Get();
  // 1-2: controls, brake, drift.
  carRunning = false;
  turnLeft = turnRight = false;
  handbrakeDir = 0;
  bBrake = false;
  brakeTime = 0;
  model->ResetBrakeAnimation();
  links.BrakesOff();
  driftMultiplier = 1;
  driftValueInt = 1;
  // 3-4: motion.
  currentVelocity = targetVelocity = engine::Vec3(0, 0, 0.2f);
  targetRotation = engine::IdentityQuat();
  currentSteering = steering = steeringGrip = steeringFallback = carVelocity = newSteering = 0;
  slowFactor = 1;
  powerMultiplier = 1;
  powerDriftTime = 0;
  // 5: the start lane follows the traffic side.
  const float x = links.TrafficExists() && links.TrafficKeepsLeft() ? -kStartLane : kStartLane;
  const engine::Vec3 start(x, kStartHeight, 0);
  carmotion::PlaceBody(*this, start, engine::IdentityQuat());
  // The step measures covered distance from lastPos. Without this line the jump back to the start
  // would be added to realDistance: 500 units for a car that stood 500 units away.
  lastPos = start;
  // 6: tank, damage, ground.
  fuel = 100;
  fuelAlarm = false;
  // A full tank keeps the physics step from using fuel.
  fullTank = links.ZenMode();
  hitNR = gotDonut = 0;
  onAsphalt = onMotel = carDestroy = false;
  // 7: model. The last crash's explosion goes too: it would flare up again over the new start
  // when the model is switched back on below.
  model->ResetBodyAnimation();
  model->ExplosionOff();
  model->SetExhaust(0);
  // The setup's multiplier plus a quarter per level of the fourth upgrade: 1 with level 2 gives
  // 1.5. It scales the points in AddDistance.
  carMultiplier = (currentCarSetup ? currentCarSetup->multiplier : 0.0f) + coolMulti;
  model->ResetTrail();
  model->ShowShield(false, false);
  model->ShowLesson(false, false);
  model->ShowMagnet(false, false);
  // 8: road and display.
  links.RoadSetMoreCoins(false);
  links.HideShieldAll();
  links.ShowDonut(false);
  links.ShowPolice(false);
  links.SetDriftMulti(0);
  // 9
  model->ResetCarRotations();
  // These two are not in kRunSequences, so GameReset leaves them running and they are stopped
  // here.
  StopSequence("StopCarNow");
  StopSequence("FrontCrash");
  if (CarSoundManager::Instance) CarSoundManager::Instance->Refueled();
  links.DisplayRefueled();
}

void CarMovement::HidePoliceLights() {
  CarLinks& links = CarLinks::Get();
  links.PoliceHideLights(policeL, policeR);
}

// --- difficulty ---

void CarMovement::ChangeDiff(int diff) {
  // A stage change during the revive's ramp-in takes over the acceleration.
  EndReviveRamp();
  CarLinks& links = CarLinks::Get();
  // The stage indexes the map factors below, so a value outside 0..2 is turned away before it gets
  // there.
  if (diff < 0 || diff > 2) {
    engine::Log::Warning("CarMovement: difficulty stage ", diff, " is not 0, 1 or 2");
    return;
  }
  links.PlayMusic(diff + 1);
  // Without a record the previous handling values stay in force, though the music has already
  // changed.
  if (!currentCarSetup || currentCarSetup->difficultyLevels.size() <= static_cast<size_t>(diff)) {
    engine::Log::Warning("CarMovement: the handling setup has no record for stage ", diff);
    return;
  }
  const Difficulty& D = currentCarSetup->difficultyLevels[diff];
  const std::array<int, 4> u = links.CarUpgrades(currentCarIndex);
  if (diff == 0) {
    speedMulti = mapSpeedMultiplier[0];
    gripMulti = mapGripMultiplier[0];
    accMulti = mapAccMultiplier[0];
  } else {
    // Upgrades do nothing in stage 0 and count double in stage 2: a speed level of 4 gives a
    // factor of 1.02 in stage 1 and 1.04 in stage 2.
    const float perLevel = diff == 1 ? 0.005f : 0.01f;
    speedMulti = mapSpeedMultiplier[diff] * (1 + u[0] * perLevel);
    gripMulti = mapGripMultiplier[diff] * (1 + u[1] * perLevel);
    accMulti = mapAccMultiplier[diff] * (1 + u[2] * perLevel);
  }
  const float k = roadDiff < 3 ? 0.92f : 1.0f;
  // The stage share falls from 0.92 to 0.87 to 0.82. A record of 1 in stage 1, with roadDiff 0 and
  // speedMulti 1, gives 0.87 * 1.55 * 0.92, about 1.24.
  maxSpeed = (0.92f - 0.05f * diff) * (D.maxSpeed * 1.55f * k) * speedMulti;
  acceleration = D.acceleration * 3 * accMulti;
  grip = D.grip * 0.69f * gripMulti;
  // Uses the map's grip factor alone, so grip upgrades do not change it.
  turningSpeed = D.turningSpeed * 0.9f * mapGripMultiplier[diff];
  turningResponse = D.turningResponse;
}

// --- distance and score ---

void CarMovement::AddDistance() {
  if (startDelay) return;
  distance += 5 * GetDistanceMultiplier();
}

float CarMovement::GetDistanceMultiplier() const {
  float stage = 1;
  // A stage without a factor counts as 1. With carMultiplier 1.5, a stage factor of 2 and
  // driftValueInt 3 the result is 9, and AddDistance adds 45.
  if (currentDiff >= 0 && currentDiff < static_cast<int>(diffMultiplier.size())) stage = diffMultiplier[currentDiff];
  return carMultiplier * stage * driftValueInt;
}

// A tenth of the distance points, rounded: 1234 gives 123.
int CarMovement::Score() const { return engine::RoundToInt(static_cast<double>(distance) * 0.1); }

// --- small queries ---

const std::vector<int>& CarMovement::GetStats() const {
  // The function returns a reference, so the empty list has to outlive the call.
  static const std::vector<int> none;
  return currentCarSetup ? currentCarSetup->stats : none;
}

float CarMovement::GetRoadType() const {
  if ((gameEnded && !carStillGoing) || !carRunning || gamePaused || onAsphalt) return 0;
  return carOnDirt;
}

void CarMovement::EngineSoundNow() {
  // An exact comparison works here because RollOut sets the velocity to exactly zero once the car
  // has stopped.
  if (currentVelocity != engine::Vec3(0) && CarSoundManager::Instance) CarSoundManager::Instance->EngineDieNow(false);
}

// --- per frame and per physics step ---

void CarMovement::Update() { FrameStep(engine::Time::deltaTime()); }

void CarMovement::FixedUpdate() {
  // Before the setup has arrived the handling values are not yet filled in, so no step may run.
  if (!carLoaded || gamePaused) return;
  carmotion::PhysicsStep(*this, engine::Time::fixedDeltaTime());
}
