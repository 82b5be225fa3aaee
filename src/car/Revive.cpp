// The revive: once an ended run has been offered one (or at every ending in zen mode), the car is
// put back where the road follower stands, with a full tank and no damage, powerups and chase
// cleared and traffic reset, and its acceleration eased back in while the run goes on with its
// distance and time.
#include "car/CarFollow.h"
#include "car/CarMotion.h"
#include "car/CarMovement.h"
#include "car/CarObject.h"
#include "car/CarSoundManager.h"
#include "catalogue/CarSetup.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace {
constexpr float kReviveHeight = 0.65f;
constexpr float kReviveSpeed = 0.1f;
constexpr float kFreezeSeconds = 0.25f;
constexpr float kRampRate = 0.33f;  // the ramp-in takes about 3 s of game time
}  // namespace

void CarMovement::CarRevive() {
  if (!reviveOfferOpen_) {
    engine::Log::Warning("CarMovement: no revive on offer; the car stays where it is");
    return;
  }
  reviveOfferOpen_ = false;
  CarLinks& links = CarLinks::Get();
  CarObject* model = carObject.Get();

  // A revive during the previous revive's ramp-in first gives the car its full acceleration back,
  // so that is what the new ramp-in restores.
  EndReviveRamp();
  reviveFullAcceleration_ = acceleration;

  // 1: controls.
  handbrakeDir = 0;
  turnLeft = turnRight = false;
  bBrake = false;
  brakeTime = 0;
  if (model) model->ResetBrakeAnimation();
  links.BrakesOff();
  driftMultiplier = 1;
  driftValueInt = 1;

  // 2-4: heading, motion state and place from the road follower.
  engine::Vec3 position = carmotion::BodyPosition(*this);
  engine::Quat rotation = carmotion::BodyRotation(*this);
  if (engine::GameObject* follower = carFollower.Get()) {
    position = follower->transform().position() + engine::Vec3(0, kReviveHeight, 0);
    rotation = follower->transform().rotation();
  } else {
    engine::Log::Warning("CarMovement: no road follower; the car is revived where it stands");
  }
  currentVelocity = targetVelocity = rotation * engine::kForward * kReviveSpeed;
  targetRotation = rotation;
  currentSteering = steering = steeringGrip = steeringFallback = carVelocity = newSteering = 0;
  slowFactor = 1;
  powerMultiplier = 1;
  powerDriftTime = 0;
  carmotion::PlaceBody(*this, position, rotation);
  newpos = position;
  lastPos = position;

  // 5: run state.
  fuel = 100;
  fuelAlarm = false;
  fullTank = links.ZenMode();
  hitNR = gotDonut = 0;
  onAsphalt = onMotel = carDestroy = false;
  carStillGoing = true;

  // 6: car model.
  if (model) {
    model->ResetBodyAnimation();
    model->SetExhaust(0);
  }
  carMultiplier = (currentCarSetup ? currentCarSetup->multiplier : 0.0f) + coolMulti;
  if (model) {
    model->ResetTrail();
    model->ShowShield(false, false);
    model->ShowLesson(false, false);
    model->ShowMagnet(false, false);
  }

  // 7: road and display.
  links.RoadSetMoreCoins(false);
  links.HideShieldAll();
  links.ShowDonut(false);
  links.ShowPolice(false);
  links.SetDriftMulti(0);

  // 8: the driving look back.
  if (model) {
    model->ResetCarRotations();
    model->ExplosionOff();
  }
  StopSequence("StopCarNow");
  StopSequence("FrontCrash");

  // 9-10
  if (links.TrafficExists()) {
    links.TrafficResetCars();
    links.TrafficSetNoTraffic(false);
  }
  if (CarSoundManager::Instance) CarSoundManager::Instance->Refueled();
  links.DisplayRefueled();

  // 11: camera and damage display.
  links.ReviveCamera(position, rotation);
  if (CarFollow::Instance) CarFollow::Instance->ChaseCamReset();
  links.SetDamageBar(0);

  // 12: powerups and chase.
  StopPowerups();
  StopSequence("Police");
  bPolice = false;
  HidePoliceLights();

  // 13-15
  carRunning = true;
  gameEnded = false;
  links.DeactivatePoliceCars();
  links.MusicStop(false);

  // 16
  reviveRamp_ = true;
  StartSequence("ReviveTimeScale", ReviveTimeScaleSequence());
}

engine::Sequence CarMovement::ReviveTimeScaleSequence() {
  co_await engine::NextFrame();
  // A short freeze in real time before the run goes on.
  reviveFreeze_ = true;
  engine::Time::SetTimeScale(0);
  co_await engine::WaitRealSeconds(kFreezeSeconds);
  reviveFreeze_ = false;

  const float full = reviveFullAcceleration_;
  acceleration = full * 0.1f;
  // Paused during the freeze: the clock stays stopped until the player resumes.
  if (!gamePaused) engine::Time::SetTimeScale(1);
  float t = 0;
  while (t < 1) {
    acceleration = engine::Lerp(acceleration, full, carmotion::SineEaseIn(t));
    t += engine::Time::deltaTime() * kRampRate;
    co_await engine::NextFrame();
  }
  acceleration = full;
  reviveRamp_ = false;
}

void CarMovement::EndReviveRamp() {
  if (!reviveRamp_) return;
  StopSequence("ReviveTimeScale");
  reviveRamp_ = false;
  acceleration = reviveFullAcceleration_;
  if (reviveFreeze_) {
    reviveFreeze_ = false;
    if (!gamePaused) engine::Time::SetTimeScale(1);
  }
}
