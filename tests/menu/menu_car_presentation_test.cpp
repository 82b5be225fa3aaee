// The menu's cars on show: the shelves' paint and showcase, the stage car of the last run with its
// tilt, the close-up's layers and turntable.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/storage/kv_store.h"
#include "engine/ui/image.h"
#include "menu/CarLogos.h"
#include "menu/CarRotate.h"
#include "menu/CarZoom.h"
#include "menu/MainCarRotator.h"
#include "menu/MainMenuCars.h"
#include "menu/MenuCarMaterial.h"
#include "menu/MenuCarMaterials.h"
#include "menu_fixture.h"

namespace {
using menu_testing::MenuTest;

TEST_F(MenuTest, TheSelectedOwnedCarBobsAndTurnsAndALockedOneRests) {
  OpenMenu(false);
  MenuCarMaterials* shelf = MenuCarMaterials::Instance;
  ASSERT_NE(shelf, nullptr);
  ASSERT_EQ(shelf->carMaterials.size(), 153u);
  // Owned car 0: its body rises with the game time's phase and its holder turns.
  StepSeconds(0.3);
  engine::GameObject* body = shelf->carBodies[0].Get();
  ASSERT_NE(body, nullptr);
  EXPECT_NEAR(body->transform().localPosition().y, shelf->BobHeight(engine::Time::time()), 1e-4f);
  EXPECT_GT(body->transform().localPosition().y, 0);
  const engine::Vec3 turned = engine::EulerAngles(shelf->carParents[0]->transform().localRotation());
  EXPECT_GT(std::fabs(turned.y - MenuCarMaterials::kRestYaw), 1) << "the selected car turns";

  // A locked car selected: its body rests and its holder is back at 35 degrees; car 0 keeps its angle.
  CarTweener::Instance->SetCar(CarTweener::Instance->GridPositionOf(22));
  StepSeconds(0.3);
  EXPECT_EQ(shelf->carBodies[44]->transform().localPosition(), engine::Vec3(0));
  EXPECT_EQ(shelf->carBodies[0]->transform().localPosition(), engine::Vec3(0));
  EXPECT_NEAR(engine::EulerAngles(shelf->carParents[22]->transform().localRotation()).y, 35, 1e-3f);
  // The locked car wears the locked texture, the owned ones their paint.
  auto textureOf = [shelf](int car) {
    return shelf->carMaterials[static_cast<size_t>(car)]->rend->sharedMaterial()->mainTexture();
  };
  EXPECT_EQ(textureOf(22), CarTweener::Instance->carLockedTex);
  EXPECT_EQ(textureOf(0), CarColorManager::Instance->GetCarTex(0, 0));
  // The card's logo is the selected car's, and neighbours on a shelf wear different ones.
  CarLogos* logos = CarTweener::Instance->carLogo.Get();
  ASSERT_NE(logos, nullptr);
  EXPECT_EQ(logos->carLogo->texture(), logos->GetCarLogo(22));
  EXPECT_NE(logos->GetCarLogo(22), logos->GetCarLogo(80));
  EXPECT_EQ(logos->GetCarLogo(153), nullptr);
}

TEST_F(MenuTest, TheStageShowsTheLastRunsCarInItsCoolLookAndFollowsTheTilt) {
  cars->UnlockCar(40);
  engine::Prefs::SetInt("lastRiddenCar", 28);
  engine::Prefs::SetInt("isCoolOrNot28", 1);
  OpenMenu(false);
  auto* stage = engine::World::Get().FindObjectOfType<MainMenuCars>();
  ASSERT_NE(stage, nullptr);
  ASSERT_NE(stage->currentCarObj.Get(), nullptr);
  EXPECT_EQ(stage->currentCarObj->name(), std::string(CarNames::carObjNames[28]) + " Cool(Clone)");
  // A second car replaces the first at once.
  stage->LoadMainCar(40, false);
  int models = 0;
  for (int i = 0; i < stage->transform().childCount(); ++i) ++models;
  EXPECT_EQ(models, 1);

  // Lying flat in the calibrated pose: yaw -90, roll 0, which counts as resting.
  auto* rotator = stage->GetComponent<MainCarRotator>();
  ASSERT_NE(rotator, nullptr);
  float yaw = 0, roll = 0;
  DeviceTilt::LeanAngles(0, 0, rotator->tilt.directionInverted, yaw, roll);
  EXPECT_FLOAT_EQ(yaw, -90);
  EXPECT_FLOAT_EQ(roll, 0);
  StepSeconds(DeviceTilt::kRecalibrateSeconds + 1);
  EXPECT_GT(rotator->tilt.lastCalibration, engine::Time::time() - 0.1) << "resting postpones the calibration";
  EXPECT_NEAR(engine::EulerAngles(stage->transform().localRotation()).y, 270, 0.5f) << "-90 degrees";
  EXPECT_FLOAT_EQ(rotator->tilt.smooth, 90) << "quick in the middle of the range";
}

TEST_F(MenuTest, TheCloseUpMovesTheSelectedModelToItsLayerAndTheTurntableFollowsTheFinger) {
  OpenMenu(false);
  auto* zoom = engine::World::Get().FindObjectOfType<CarZoom>();
  ASSERT_NE(zoom, nullptr);
  engine::GameObject* model = CarTweener::Instance->currentCarTRans.Get();
  ASSERT_NE(model, nullptr);
  engine::Transform* body = model->transform().GetChild(0)->Find("Body");
  ASSERT_NE(body, nullptr);
  zoom->ZoomCar();
  EXPECT_EQ(model->layer(), CarZoom::kZoomLayer);
  EXPECT_EQ(body->gameObject()->layer(), CarZoom::kZoomLayer);
  EXPECT_TRUE(zoom->zoomObj->activeSelf());
  EXPECT_FALSE(zoom->pickCamera->activeSelf());
  zoom->ZoomOutCar();
  EXPECT_EQ(body->gameObject()->layer(), CarZoom::kShelfLayer);
  EXPECT_TRUE(zoom->pickCamera->activeSelf());

  // Against the turn the turntable follows quickly; the same way but slower, it eases.
  const float dt = 0.1f;
  EXPECT_NEAR(CarRotate::NextSpeed(5, true, false, -5, dt), 5 + (-5 - 5) * 1.0f, 1e-4f);
  EXPECT_NEAR(CarRotate::NextSpeed(5, true, false, 2, dt), 5 + (2 - 5) * 0.3f, 1e-4f);
  EXPECT_NEAR(CarRotate::NextSpeed(5, true, false, 8, dt), 5 + (8 - 5) * 1.0f, 1e-4f);
  EXPECT_EQ(CarRotate::NextSpeed(5, true, true, 8, dt), 0) << "a new touch stops the turn";
  EXPECT_NEAR(CarRotate::NextSpeed(5, false, false, 0, dt), 5 * 0.7f, 1e-4f) << "no touch: it eases out";
}

}  // namespace
