#pragma once
// The car model component: the model's visible parts and effects, fed each frame and physics step
// by the run controller. This is its least form until the car model arrives: it carries the
// handling data and the named points the run controller reads, and keeps what it is told without
// showing anything yet.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Transform;
}

class CarObject : public engine::Component {
 public:
  // Named points of the model (children of its object).
  engine::Transform* frontCollision = nullptr;
  engine::Transform* backCollision = nullptr;
  engine::Transform* carFollower = nullptr;
  engine::Transform* carFollowerClose = nullptr;

  std::string locName;
  float frontHit = 0.7f;
  int hitLevel1 = 1;
  int hitLevel2 = 2;
  bool enemyCar = false;

  // What the model was last told, for its own presentation.
  engine::Vec4 driftColor{1, 1, 1, 1};
  bool lightOn = false;
  bool headlightOn = false;
  bool braking = false;
  float bodyAnimValue = 0.5f;
  float otherBodySpeed = 0;
  float wheelsSpeed = 0;
  int exhaustType = 0;
  bool shieldShown = false, magnetShown = false, lessonShown = false;
  bool driftLeftShown = false, driftRightShown = false;
  float driftValue = 0;
  int driftScale = 0;

  void OnCloned(const engine::CloneMap& map) override;

  void SetDriftColor(const engine::Vec4& clr) { driftColor = clr; }
  void TurnLightOn(bool turnOn) { lightOn = turnOn; }
  void TurnHeadlightOn(bool turnOn) { headlightOn = turnOn; }
  void StartBrakeAnimation() { braking = true; lightOn = true; }
  void StopBrakeAnimation() { braking = false; lightOn = false; }
  void ResetBrakeAnimation() { braking = false; lightOn = false; }
  void ResetBodyAnimation() { bodyAnimValue = 0.5f; otherBodySpeed = 0; }
  void SetBodyAnimation(float value);
  void SetOBodyAnimation(float value) { otherBodySpeed = value; }
  void SetExhaust(int type) { exhaustType = type; }
  void ResetTrail() {}
  void ShowShield(bool show, bool /*animate*/) { shieldShown = show; }
  void ShowMagnet(bool show, bool /*animate*/) { magnetShown = show; }
  void ShowLesson(bool show, bool /*animate*/) { lessonShown = show; }
  void ResetCarRotations() {}
  void SetTireVFX(float /*size*/, float /*dirtValue*/, float /*rate*/, float /*slide*/, float /*rawDirt*/) {}
  void ShowDriftLeft(bool show) { driftLeftShown = show; }
  void ShowDriftRight(bool show) { driftRightShown = show; }
  void ShowDriftValue(float value, int scale) { driftValue = value; driftScale = scale; }
  void MoneyDrift() {}
  void SetCarRotations(float /*visSlide*/, float /*wheelZRot*/) {}
  void WheelsAnimation(float carSpeed) { wheelsSpeed = carSpeed * 0.02f; }
  void StartCarJump() { wheelsSpeed = 0; }
  void OffRoadCrash(bool /*right*/) {}
};
