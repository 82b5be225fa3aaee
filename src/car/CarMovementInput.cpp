// One frame of the run controller: the player's controls become the held sides, the drift
// direction and the steering target; then the drift and brake meters, the heading test, and the
// feed of the display, the car model, the skid sound and the fuel warning.
#include <array>
#include <cmath>

#include "car/CarLinks.h"
#include "car/CarMotion.h"
#include "car/CarMovement.h"
#include "car/CarObject.h"
#include "car/CarSoundManager.h"
#include "car/InputController.h"
#include "catalogue/CarSetup.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace {
// Below 1, so a full drift still leaves 0.15 of the held side's steering instead of cancelling it.
constexpr float kDriftTarget = 0.85f;
constexpr float kBrakeGap = 0.12f;  // a second press sooner than this after the first is a brake
constexpr float kHeadingLimit = 120;

float Now() { return static_cast<float>(engine::Time::time()); }
bool Ending(CarTouchPhase p) { return p == CarTouchPhase::Ended || p == CarTouchPhase::Canceled; }
// A finger lifting in this frame no longer holds a button.
bool Holding(CarTouchPhase p) { return !Ending(p); }
}  // namespace

// The drift display grows with the fraction of the multiplier and is full at 5.
int CarMovement::DriftDisplaySize(float multiplier) {
  // Only the fraction counts below 5, so the size drops back at each whole step: 2.4 gives 0.5 +
  // 0.2 = 0.7, or 175, while 3.0 gives 125. From 5 up it stays at 250.
  const float whole = std::floor(multiplier);
  const float scale = multiplier >= 5 ? 1.0f : 0.5f + engine::Clamp((multiplier - whole) * 0.5f, 0, 0.5f);
  return engine::RoundToInt(scale * 250);
}

// Time between the first side's press and the second's. Only Touch0 and Pad1 brake by pressing
// both sides quickly; the other schemes have their own brake control and get 1, which is above
// kBrakeGap, so their drifts are not taken for a brake.
float CarMovement::PressGap() const {
  const Scheme s = CurrentScheme();
  if (s == Scheme::Touch0 || s == Scheme::Pad1) return driftStart - touchStart;
  return 1;
}

// The first side pressed stamps touchStart and the second stamps driftStart, which is what
// PressGap compares. The drift takes the direction of the side held first: right held, then left
// pressed, gives 1.
void CarMovement::PressSide(bool left) {
  bool& side = left ? turnLeft : turnRight;
  const bool otherHeld = left ? turnRight : turnLeft;
  side = true;
  if (otherHeld) {
    handbrakeDir = left ? 1 : -1;
    // The drift eases in from 0 through FrameStep, whatever was left of an earlier one.
    driftValue = 0;
    driftStart = Now();
  } else {
    handbrakeDir = 0;
    touchStart = Now();
    targetRotation = carmotion::BodyRotation(*this);
  }
  (left ? leftTime : rightTime) = 0;
}

void CarMovement::ReleaseSide(bool left) {
  (left ? turnLeft : turnRight) = false;
  // Must test handbrakeDir before the next line clears it, because steering is set only when a
  // drift was really in force. Letting go of either side ends the drift.
  if (handbrakeDir != 0) steering = 0.25f;
  handbrakeDir = 0;
}

// With both sides held the longer-held one wins, since PressSide restarts the timer of the side it
// presses. Equal timers give straight ahead, which BrakePress uses.
float CarMovement::DirectionFromHeldSides() const {
  if (turnLeft && turnRight) {
    if (leftTime > rightTime) return -1;
    if (leftTime < rightTime) return 1;
    return 0;
  }
  if (turnLeft) return -1;
  if (turnRight) return 1;
  return 0;
}

// Only a finger that begins inside an area presses that side; one that slides in presses nothing,
// except on the single frame when takeHeldControls_ is set.
void CarMovement::ReadTouchType0(const CarTouch* touches, int count) {
  if (count == 0) {
    driftValue = 0;
    turnLeft = turnRight = false;
    handbrakeDir = 0;
    return;
  }
  const float halfWidth = CarLinks::Get().ScreenSize().x * 0.5f;
  const bool takeHeld = takeHeldControls_;
  for (int i = 0; i < count; ++i) {
    const CarTouch& t = touches[i];
    // A finger put down before the controls came alive presses its half now.
    const bool held = takeHeld && Holding(t.phase);
    if (turnLeftRect.Contains(t.position)) {
      if (t.phase == CarTouchPhase::Began || (held && !turnLeft)) PressSide(true);
      else if (Ending(t.phase)) ReleaseSide(true);
    } else if (turnRightRect.Contains(t.position)) {
      if (t.phase == CarTouchPhase::Began || (held && !turnRight)) PressSide(false);
      else if (Ending(t.phase)) ReleaseSide(false);
    } else if (t.phase != CarTouchPhase::Began) {
      // A finger that slid out of both areas lets go of the half it is over.
      ReleaseSide(t.position.x < halfWidth);
    }
  }
}

// Here turnLeftRect is the whole steering area, split by GetLeftSteer and GetRightSteer, and
// fingers outside it serve drift and brake. Steering is rebuilt from the fingers each frame, so
// PressSide and its timers are not involved.
float CarMovement::ReadTouchType1(const CarTouch* touches, int count, bool& brakeTouched) {
  CarLinks& links = CarLinks::Get();
  if (count == 0) {
    handbrakeDir = 0;
    driftValue = 0;
    turnLeft = turnRight = false;
    return 0;
  }
  float d = 0;
  bool driftTouched = false;
  for (int i = 0; i < count; ++i) {
    const CarTouch& t = touches[i];
    const engine::Vec2 p = t.position;
    if (turnLeftRect.Contains(p)) {
      if (Ending(t.phase)) {
        turnLeft = turnRight = false;
        continue;
      }
      const bool onLeft = links.GetLeftSteer(p.x, p.y);
      const bool onRight = links.GetRightSteer(p.x, p.y);
      if (onLeft) {
        d -= 1;
        leftTime = 0;
        turnLeft = true;
      }
      if (onRight) {
        d += 1;
        rightTime = 0;
        turnRight = true;
      }
      if (!onLeft && !onRight) turnLeft = turnRight = false;
      continue;
    }
    if (!driftTouched && Holding(t.phase)) driftTouched = links.GetDriftSteer(p.x, p.y);
    if (!brakeTouched && Holding(t.phase) && links.GetBrakeSteer(p.x, p.y)) {
      brakeTouched = true;
      // Shown for a new touch during the cooldown, not on each frame the finger rests there.
      if (t.phase == CarTouchPhase::Began && brakeTime > 0) links.ShowBrake();
    }
  }
  // The drift button needs a direction to work with: with no steering, or one finger on each side
  // cancelling to 0, there is no drift.
  handbrakeDir = driftTouched ? (d > 0 ? 1 : (d < 0 ? -1 : 0)) : 0;
  if (handbrakeDir == 0) driftValue = 0;
  return d;
}

// The screen is split into turnLeftRect and everything else. Any finger outside the rectangle is
// handled as a right-side finger first and is then also tested against the brake.
float CarMovement::ReadTouchType2(const CarTouch* touches, int count, bool& brakeTouched) {
  CarLinks& links = CarLinks::Get();
  if (count == 0) {
    driftValue = 0;
    turnLeft = turnRight = false;
    handbrakeDir = 0;
    return 0;
  }
  float d = 0;
  for (int i = 0; i < count; ++i) {
    const CarTouch& t = touches[i];
    const engine::Vec2 p = t.position;
    if (turnLeftRect.Contains(p)) {
      const bool onButton = links.GetLeftSteer(p.x, p.y);
      if (t.phase == CarTouchPhase::Began) {
        if (onButton) {
          PressSide(true);
          // With the right side already held this press starts a drift, so the direction stays
          // with the side held first, matching handbrakeDir.
          d = turnRight ? 1 : -1;
        } else {
          ReleaseSide(true);
        }
      } else if (!Ending(t.phase) && onButton) {
        // A finger sliding back onto the button steers again but skips PressSide, so it restarts
        // no timer and starts no drift.
        turnLeft = true;
        d = (turnRight && leftTime <= rightTime) ? 1 : -1;
      } else {
        ReleaseSide(true);
      }
      continue;
    }
    const bool onButton = links.GetRightSteer(p.x, p.y);
    if (t.phase == CarTouchPhase::Began) {
      if (onButton) {
        PressSide(false);
        d = turnLeft ? -1 : 1;
      } else {
        ReleaseSide(false);
      }
    } else if (!Ending(t.phase) && onButton) {
      turnRight = true;
      d = (turnLeft && rightTime <= leftTime) ? -1 : 1;
    } else {
      ReleaseSide(false);
    }
    if (!brakeTouched && Holding(t.phase) && links.GetBrakeSteer(p.x, p.y)) {
      brakeTouched = true;
      if (t.phase == CarTouchPhase::Began && brakeTime > 0) links.ShowBrake();
    }
  }
  return d;
}

// Updates the held sides and handbrakeDir and returns the direction, negative for left. Touch0 and
// Pad1 leave brakeTouched alone because their brake comes from PressGap.
float CarMovement::ReadControls(bool& brakeTouched) {
  const Scheme scheme = CurrentScheme();
  InputController* pad = ic.Get();
  float d = 0;
  switch (scheme) {
    case Scheme::Touch0:
    case Scheme::Touch1:
    case Scheme::Touch2: {
      std::array<CarTouch, 2> touches;
      // The count is capped at the array's two slots, so the readers cannot index past them.
      const int count = std::min(CarLinks::Get().ReadTouches(touches), 2);
      if (scheme == Scheme::Touch0) {
        ReadTouchType0(touches.data(), count);
        d = DirectionFromHeldSides();
      } else if (scheme == Scheme::Touch1) {
        d = ReadTouchType1(touches.data(), count, brakeTouched);
      } else {
        d = ReadTouchType2(touches.data(), count, brakeTouched);
      }
      break;
    }
    case Scheme::Pad0: {
      const float stick = pad ? pad->horizontalStick : 0.0f;
      turnRight = stick > 0;
      turnLeft = !turnRight && stick < 0;
      d = stick;
      const bool driftHeld = pad && pad->GetDrift();
      handbrakeDir = driftHeld ? (turnRight ? 1 : (turnLeft ? -1 : 0)) : 0;
      if (handbrakeDir == 0) driftValue = 0;
      brakeTouched = pad && pad->GetBrake();
      break;
    }
    case Scheme::Pad1: {
      const bool leftPressed = pad && pad->leftSteerPressed;
      const bool rightPressed = pad && pad->rightSteerPressed;
      // turnLeft doubles as last frame's trigger state, so PressSide runs once per pull. Clearing
      // it elsewhere makes a trigger that is still held press again.
      if (!turnLeft && leftPressed) PressSide(true);
      else if (turnLeft && !leftPressed) ReleaseSide(true);
      if (!turnRight && rightPressed) PressSide(false);
      else if (turnRight && !rightPressed) ReleaseSide(false);
      d = DirectionFromHeldSides();
      break;
    }
  }
  // Good for one read only. Left on, it would let any finger that slides into a Touch0 area press
  // that side.
  takeHeldControls_ = false;
  return d;
}

void CarMovement::ShowDriftValueOnCar() {
  if (CarLinks::Get().ZenMode()) return;
  if (CarObject* model = carObject.Get()) model->ShowDriftValue(driftValueInt, DriftDisplaySize(driftMultiplier));
}

// Leaves brakeTime as it is, so the cooldown matches the braking done: 0.2 s of braking fills 0.3,
// which takes 3 s to drain.
void CarMovement::ReleaseBrake() {
  bBrake = false;
  if (CarObject* model = carObject.Get()) model->StopBrakeAnimation();
  CarLinks::Get().BrakesOff();
}

void CarMovement::BrakePress() {
  CarLinks& links = CarLinks::Get();
  handbrakeDir = 0;
  // The multiplier is lost even when the press falls in the cooldown and no braking follows.
  driftMultiplier = 1;
  driftValue = 0;
  // Equal timers make DirectionFromHeldSides return 0 while both sides stay held, so the car
  // brakes in a straight line.
  rightTime = leftTime;
  if (brakeTime > 0) {
    links.ShowBrake();  // still cooling down
    return;
  }
  bBrake = true;
  brakeTime = 0;
  if (CarObject* model = carObject.Get()) model->StartBrakeAnimation();
  if (!isTutorial) links.ReportBrakeChallenge();
  links.Brakes(!onAsphalt && carOnDirt != 0);
  driftValueInt = std::floor(driftMultiplier);
  ShowDriftValueOnCar();
}

void CarMovement::DriftAndBrakeMeters(float dt, bool brakeTouched) {
  CarLinks& links = CarLinks::Get();
  const bool zen = links.ZenMode();
  CarObject* model = carObject.Get();
  const Scheme scheme = CurrentScheme();
  const float gap = PressGap();

  if (startDelay) {
    driftValue = 0;
    handbrakeDir = 0;
  }

  if (handbrakeDir != 0) {
    if (!zen && model) {
      model->ShowDriftLeft(handbrakeDir == 1 && driftMultiplier > 1);
      model->ShowDriftRight(handbrakeDir == -1 && driftMultiplier > 1);
    }
    if (gap >= kBrakeGap) {
      powerDriftTime += dt;
      powerDriftCoin += dt;
      // Half a point per second: from 1 to 5 takes 8 s of drifting.
      if (driftMultiplier < 5) driftMultiplier += dt * 0.5f;
      driftValueInt = std::floor(driftMultiplier);
      ShowDriftValueOnCar();
      if (powerDriftTime > 0.1f) powerDriftEnd = Now();
      powerLastRight = handbrakeDir < 0;
      // The threshold is drawn anew each frame, so a payout comes after 0.85 to 1.15 s of unbroken
      // drift, and the timer then starts over.
      const float r = engine::Random::U(0.85f, 1.15f);
      if (powerDriftCoin > r && !zen) {
        if (model) model->MoneyDrift();
        links.AddCoins(2);
        CoinDrift();
        powerDriftCoin = 0;
      }
      ReleaseBrake();
    } else {
      BrakePress();
    }
  } else {
    if (!zen && model) {
      model->ShowDriftLeft(!powerLastRight && driftMultiplier > 1);
      model->ShowDriftRight(powerLastRight && driftMultiplier > 1);
    }
    powerDriftCoin = 0;
    // The multiplier is kept for 6 s after the last drift, then falls by 0.25 per second: 3 takes
    // 8 s to reach 1.
    if (Now() - powerDriftEnd > 6 && driftMultiplier > 1) {
      driftMultiplier = std::max(driftMultiplier - dt * 0.25f, 1.0f);
      driftValueInt = std::floor(driftMultiplier);
      ShowDriftValueOnCar();
    }
  }

  // Who holds the brake, by scheme.
  switch (scheme) {
    case Scheme::Touch0:
    case Scheme::Pad1:
      // Clearing the flag is enough to end the brake, since the meter below stops the animation
      // and calls BrakesOff whenever bBrake is false.
      bBrake = bBrake && turnLeft && turnRight;
      break;
    case Scheme::Touch1:
    case Scheme::Touch2:
      if (brakeTouched) {
        if (brakeTime <= 0 && !bBrake) BrakePress();
      } else {
        bBrake = false;
      }
      break;
    case Scheme::Pad0:
      if (brakeTouched) {
        if (!bBrake) BrakePress();
      } else if (bBrake) {
        ReleaseBrake();
      }
      break;
  }

  // The brake meter: at most 2/3 s of braking, then 10 s to cool down.
  if (bBrake) {
    brakeTime += dt * 1.5f;
    if (brakeTime > 1) {
      ReleaseBrake();
      // Trims the overshoot of the last frame so that the cooldown is the same at any frame rate.
      brakeTime = 1;
    }
  } else {
    // May dip below 0 here; DisplayAndFuelFeed clamps it later in the frame, and the tests for a
    // ready brake rely on it reaching 0.
    brakeTime -= dt * 0.1f;
    if (model) model->StopBrakeAnimation();
    links.BrakesOff();
  }
  links.SetBrakesBar(brakeTime);
}

// Forces a drift while the car points too far away from the road follower. It runs after the
// meters, so the forced direction earns nothing this frame, and before newSteering is computed, so
// it steers at once.
void CarMovement::HeadingTest(float dt) {
  engine::GameObject* follower = carFollower.Get();
  if (follower && !isTutorial) {
    const engine::Quat car = carmotion::BodyRotation(*this);
    const engine::Quat road = follower->transform().rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value. Nearly equal
    // rotations skip the angle.
    const bool differ = std::fabs(glm::dot(car, road)) < 1 - 1e-6f;
    if (differ && engine::Angle(car, road) > kHeadingLimit) {
      handbrakeDir = slide >= 0 ? 1 : -1;
      driftValue = 0.9f;
      car2roadTime += dt;
      return;
    }
  }
  car2roadTime = 0;
}

void CarMovement::DisplayAndFuelFeed(float dt) {
  CarLinks& links = CarLinks::Get();
  CarObject* model = carObject.Get();

  // 5
  brakeTime = engine::Clamp(brakeTime, 0, 2);
  carVelocity = engine::Magnitude(currentMovePos) * (handbrakeDir != 0 ? 1.1f : 1.0f);

  // 6
  links.UpdateDistance(distance * 0.1f);
  links.RoadSetCurrentDistance(distance * 0.1f);
  runTime += dt;

  // 7: body roll and front wheels.
  const float bodyLean = currentCarSetup ? currentCarSetup->bodyLean : 0.0f;
  // For example slide 10 with a bodyLean of 1 is clamped to 8 and gives 10, or 4 with noControls.
  const float v = engine::Clamp(slide, -8, 8) * (noControls ? 0.4f : 1.0f) * bodyLean * 1.25f;
  float wheel;
  if (handbrakeDir == 0) {
    // The wheels turn against the steering in a strong slide. lastTurnTreshhold grows by 2 per
    // second, so 0.8 is reached 0.4 s after it was 0.
    const float c = (lastTurnTreshhold > 0.8f && std::fabs(slide) > 10) ? -1.2f : 1.2f;
    wheel = engine::Clamp(currentSteering * 10 * c, -60, 60);
  } else {
    const float c = lastTurnTreshhold > 0.6f ? -1.2f : 1.2f;
    wheel = engine::Clamp(v * 4 * c, -50, 50);
  }
  if (model) {
    model->SetCarRotations(v, wheel);
    model->WheelsAnimation(carStillGoing ? currentSpeed : 0.0f);
  }

  // 8: skid sound and steering time.
  const float dirt = onAsphalt ? 0.0f : carOnDirt;
  const float pitch = currentSpeed * 0.0125f / (1 + dirt);
  // A drift adds a full 1 to the surface factor: on asphalt v = 2 gives 2 * 0.35 * 1.3 = 0.91
  // drifting and 0.21 otherwise.
  float volume = std::fabs(v) * 0.35f * (engine::Lerp(0.3f, 0.6f, dirt) + std::fabs(static_cast<float>(handbrakeDir)));
  if (volume < 0.03f) volume = 0;
  links.CarRunning(pitch, volume);
  lastTurnTreshhold = noControls ? 0.0f : lastTurnTreshhold + 2 * dt;

  // 9: fuel.
  links.SetFuelBar(fuel);
  // Fires once per shortage; the fuel pickup clears fuelAlarm and so arms it again.
  if (fuel < 30 && !fuelAlarm) {
    fuelAlarm = true;
    if (CarSoundManager::Instance) CarSoundManager::Instance->FuelAlmostEmplty();
    links.FuelAlmostEmpty();
  }
  if (fuel <= 0 && !gameEnded) FuelEnded();
}

void CarMovement::FrameStep(float dt) {
  // 1
  if (!carLoaded) return;
  CarLinks& links = CarLinks::Get();

  // 2
  const engine::Vec3 position = carmotion::BodyPosition(*this);
  links.UpdateMaterials(position);
  if (engine::GameObject* ground = groundTrans.Get()) ground->transform().SetPosition(position);

  // 3
  if ((gameEnded && !carStillGoing) || !carRunning || gamePaused) {
    links.CarCrashedSound();
    return;
  }

  // 4
  newSteering = 0;

  if (gameEnded) {
    // 5: rolling out; no controls.
    handbrakeDir = 0;
    driftValue = 0;
    turnLeft = turnRight = false;
  } else {
    // 6
    driftValue = engine::Clamp(driftValue + dt * (kDriftTarget - driftValue) * 7, 0, kDriftTarget);
    // 7
    bool brakeTouched = false;
    // Comes after the easing of driftValue, so a press that resets it to 0 keeps that 0 for this
    // frame.
    const float d = ReadControls(brakeTouched);
    if (turnLeft) leftTime += dt;
    if (turnRight) rightTime += dt;
    // 8-9
    DriftAndBrakeMeters(dt, brakeTouched);
    HeadingTest(dt);
    // 10
    newSteering = (d - static_cast<float>(handbrakeDir) * driftValue) * turningSpeed * 0.02f;
    const Scheme scheme = CurrentScheme();
    // DriftAndBrakeMeters has already turned a quick double press into a brake with handbrakeDir
    // 0, so a direction found here was set by HeadingTest.
    if ((scheme == Scheme::Touch0 || scheme == Scheme::Pad1) && PressGap() < kBrakeGap && handbrakeDir != 0) {
      newSteering = 0;
      targetRotation = carmotion::BodyRotation(*this);
    }
  }

  // 11
  DisplayAndFuelFeed(dt);
}
