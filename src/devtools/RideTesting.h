#pragma once
// A fixed set of handling test values shown as whole numbers, and the run camera's mode taken from
// a stored test key.
#include "engine/core/component.h"

namespace engine::ui {
class Text;
}

class RideTesting : public engine::Component {
 public:
  static float testSpeed, testAcc, testGrip, testSteer, testResp;
  static int testSpeedVal, testAccVal, testGripVal, testSteerVal, testRespVal;

  engine::Ref<engine::ui::Text> testSpeedText, testAccText, testGripText, testSteerText, testRespText;

  RideTesting();
  RideTesting(const RideTesting& other);
  void Start() override;

 private:
  static void SetTestValues();
};
