/*
 * Publishes one fixed set of handling values through static members, so all instances share them.
 * Both constructors and Start set the same values; Start then derives the whole numbers, shows
 * them in the text fields and sets the camera type on CarFollow.
 */
#include "devtools/RideTesting.h"

#include <cmath>
#include <string>

#include "car/CarFollow.h"
#include "engine/storage/kv_store.h"
#include "engine/ui/text.h"

float RideTesting::testSpeed = 1;
float RideTesting::testAcc = 1;
float RideTesting::testGrip = 1;
float RideTesting::testSteer = 1;
float RideTesting::testResp = 1;
int RideTesting::testSpeedVal = 10;
int RideTesting::testAccVal = 10;
int RideTesting::testGripVal = 10;
int RideTesting::testSteerVal = 10;
int RideTesting::testRespVal = 20;

namespace {
constexpr const char* kCameraKey = "testCameraType";

// A value of 1 gives the base and each 0.05 away from it counts one: 1.55 on base 10 gives 21, and
// 0.69 gives 3.8, rounded to 4.
int Scaled(float value, int base) { return static_cast<int>(std::lround(base + (value - 1) * 20)); }
}  // namespace

void RideTesting::SetTestValues() {
  testSpeed = 1.55f;
  testAcc = 3;
  testGrip = 0.69f;
  testSteer = 0.9f;
  testResp = 1;
}

RideTesting::RideTesting() { SetTestValues(); }
// A hand-written copy constructor copies just what it names, so a text reference added to the
// class has to be added here too.
RideTesting::RideTesting(const RideTesting& other) : engine::Component(other) {
  testSpeedText = other.testSpeedText;
  testAccText = other.testAccText;
  testGripText = other.testGripText;
  testSteerText = other.testSteerText;
  testRespText = other.testRespText;
  SetTestValues();
}

void RideTesting::Start() {
  SetTestValues();
  testSpeedVal = Scaled(testSpeed, 10);
  testAccVal = Scaled(testAcc, 10);
  testGripVal = Scaled(testGrip, 10);
  testSteerVal = Scaled(testSteer, 10);
  testRespVal = Scaled(testResp, 20);
  // testSpeedText decides whether anything is shown; the other four may be missing one by one.
  if (testSpeedText.Get()) {
    const std::pair<engine::ui::Text*, int> shown[] = {{testSpeedText.Get(), testSpeedVal},
                                                      {testAccText.Get(), testAccVal},
                                                      {testGripText.Get(), testGripVal},
                                                      {testSteerText.Get(), testSteerVal},
                                                      {testRespText.Get(), testRespVal}};
    for (const auto& [text, value] : shown)
      if (text) text->SetText(std::to_string(value));
  }
  CarFollow::cameraType = engine::Prefs::GetInt(kCameraKey, 1);
  // A stored 0 is replaced by 1 in the store as well, so later reads of the key agree with
  // cameraType. A missing key reads as 1 and is not written.
  if (CarFollow::cameraType == 0) {
    CarFollow::cameraType = 1;
    engine::Prefs::SetInt(kCameraKey, 1);
  }
}
