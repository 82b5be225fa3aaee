// The car model component: paint per location and colour, tyre trails and dust, brakes, the
// indicators, the drift displays and the damage smoke.
#include <cmath>

#include "car/CarObject.h"
#include "car_look_fixture.h"
#include "catalogue/CarColorManager.h"
#include "catalogue/CarsManager.h"
#include "catalogue/Helpers.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "road/MaterialsManager.h"

namespace carlook {
namespace {
using engine::Vec3;

// Builds one model per row and checks which texture ends up on the body. The location picks the
// set of textures, the colour index picks one of them, and a colour fixed on the model takes
// precedence over the player's. Location and colour are in place before the step that runs the
// set-up.
TEST_F(CarLookTest, PaintIsTheLocationsTextureOfTheChosenColour) {
  auto* cars = world().CreateObject("Cars")->AddComponent<CarsManager>();
  struct Row {
    const char* location;
    int playerColour;
    int fixedColour;  // -1: the model follows the player's choice
    const char* expectLocation;
    int expectColour;
    bool second;
  };
  const Row rows[] = {
      {"clean", 2, -1, "clean", 2, false},     // the player's colour
      {"dusty", 1, -1, "dusty", 1, true},      // a material with a dirt texture takes its companion
      {"clean", 2, 3, "clean", 3, false},      // a model with a colour of its own ignores the player's
      {"", 1, -1, "desert_01", 1, false},      // no location named: the desert
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.location) + " " + std::to_string(r.playerColour));
    cars->currentCarColor = r.playerColour;
    ModelParts m = MakeModel([&](CarObject& c) {
      c.locName = r.location;
      // Added only for rows with a fixed colour, since the presence of the component is what makes
      // the model ignore the player's choice. It is added in the callback, before the step that
      // paints the car.
      if (r.fixedColour >= 0) c.gameObject()->AddComponent<OtherCarColor>()->colorIndex = r.fixedColour;
    });
    Step();
    EXPECT_EQ(m.car->locName, r.expectLocation);
    EXPECT_EQ(BodyTexture(*m.car), Paint(r.expectLocation, r.expectColour));
    EXPECT_EQ(m.car->carTexture, Paint(r.expectLocation, r.expectColour));
    EXPECT_EQ(m.car->hasSecondTexture, r.second);
    if (r.second) {
      EXPECT_EQ(BodyTexture(*m.car, "_SecTex"), Paint(r.expectLocation, r.expectColour, true));
      EXPECT_FLOAT_EQ(m.car->carRenderer->sharedMaterial()->GetFloat("_Value"), 1);
    } else {
      EXPECT_EQ(BodyTexture(*m.car, "_SecTex"), nullptr);
    }
    // The body's own material took over the location's shader and values.
    EXPECT_EQ(m.car->carRenderer->sharedMaterial().get(), m.contentMaterial.get());
    EXPECT_EQ(m.contentMaterial->shader(), m.car->carStandard->shader());
    // The old model goes before the next row is built; the step after it lets the destruction take
    // effect.
    engine::GameObject::Destroy(m.root);
    Step();
  }
}

TEST_F(CarLookTest, AnEnemyCarKeepsItsOwnLook) {
  ModelParts m = MakeModel([](CarObject& c) {
    c.locName = "clean";
    c.enemyCar = true;
  });
  // The location is valid, so only the enemy flag can keep the paint away: no location material is
  // loaded, and the model's own one still has its first shader and no texture.
  Step();
  EXPECT_EQ(m.car->carStandard, nullptr);
  EXPECT_EQ(m.contentMaterial->shader()->name(), "Kalvero/Lit");
  EXPECT_EQ(m.contentMaterial->mainTexture(), nullptr);
}

TEST_F(CarLookTest, AMissingColourEmptiesTheSlotAndAMissingMaterialKeepsTheContentLook) {
  ModelParts m = MakeModel([](CarObject& c) { c.locName = "clean"; });
  Step();
  // Called by hand after the normal set-up, so the slot held the real paint before. The empty slot
  // shows that a failed load overwrites the old texture with null and does not leave it in place.
  m.car->SetupCar("Materials/clean", 9, true);  // no texture for 9
  EXPECT_EQ(BodyTexture(*m.car), nullptr);
  EXPECT_EQ(m.car->LoadOtherTexture(9), nullptr);
  EXPECT_EQ(m.car->LoadOtherTexture(2), Paint("clean", 2));

  ModelParts lost = MakeModel([](CarObject& c) { c.locName = "nowhere"; });
  // The warning count runs on across the whole program, so the test remembers it and checks only
  // that it grew during this step.
  const int warnings = engine::Log::WarningCount();
  Step();
  EXPECT_GT(engine::Log::WarningCount(), warnings);
  EXPECT_EQ(lost.contentMaterial->shader()->name(), "Kalvero/Lit");
  // The rest of the set-up still happens.
  EXPECT_EQ(lost.car->hitVFX->transform().parent(), nullptr);
}

TEST_F(CarLookTest, ResetTextureBringsBackThePaintAfterADamageTexture) {
  // One location without a second texture and one with it, because the paint has to come back the
  // same way in both.
  for (const char* location : {"clean", "dusty"}) {
    SCOPED_TRACE(location);
    ModelParts m = MakeModel([&](CarObject& c) { c.locName = location; });
    Step();
    const auto paint = BodyTexture(*m.car);
    // Colour 3 stands in for a damage texture; all that matters is that it differs from the paint
    // remembered above.
    m.car->ChangeTexture(m.car->LoadOtherTexture(3));
    EXPECT_EQ(BodyTexture(*m.car), Paint(location, 3));
    m.car->ResetTexture();
    EXPECT_EQ(BodyTexture(*m.car), paint);
    engine::GameObject::Destroy(m.root);
    Step();
  }
}

TEST_F(CarLookTest, SetUpLeavesTheHitEffectBehindAndTheHeadlightsOff) {
  ModelParts m = MakeModel([](CarObject& c) { c.locName = "clean"; });
  // Switched on by hand first, so that finding it off after the step proves the set-up did it.
  m.car->carHeadlight->SetActive(true);
  Step();
  EXPECT_EQ(m.car->hitVFX->transform().parent(), nullptr);
  EXPECT_FALSE(m.car->carHeadlight->activeSelf());
  // The model is moved away to show that the hit effect, having no parent, ignores it. The point
  // is taken in world space with the height raised to 4: (1, 0, 2) becomes (1, 4, 2).
  m.root->transform().SetPosition({5, 0, 5});
  m.car->CarHitVFX({1, 0, 2});
  EXPECT_EQ(m.car->hitVFX->transform().position(), Vec3(1, 4, 2));
  EXPECT_TRUE(m.car->hitVFX->activeSelf());
}

TEST_F(CarLookTest, DustColoursComeFromTheEnvironmentLook) {
  auto* look = world().CreateObject("Look")->AddComponent<MaterialsManager>();
  const engine::Color a(0.1f, 0, 0, 1), b(0, 0.2f, 0, 1), c(0, 0, 0.3f, 1);
  look->dirtColor = {a, b};
  ModelParts two = MakeModel([](CarObject& car) { car.locName = "clean"; });
  Step();
  EXPECT_EQ(two.car->asphaltColor, a);
  EXPECT_EQ(two.car->offroadColor, b);
  // The colours are read when a model is set up, so the list is changed first and a second model
  // built. With two colours the off-road dust takes the second, with three the third, while the
  // asphalt dust takes the first in the two-colour case.
  look->dirtColor = {a, b, c};
  ModelParts three = MakeModel([](CarObject& car) { car.locName = "clean"; });
  Step();
  EXPECT_EQ(three.car->offroadColor, c);
}

// Calls SetTireVFX with rows of surface, rate and slide and checks the trail and both sets of dust
// emitters. The opacity is worked out on a scale of 180. One car serves all rows, so each call has
// to overwrite everything the previous one set.
TEST_F(CarLookTest, TrailOpacityAndDustFollowTheSurface) {
  ModelParts m = MakeModel([](CarObject& c) { c.locName = "dusty"; });
  Step();
  CarObject& car = *m.car;
  struct Row {
    float dirt, rate, slide;
    float alpha;
  };
  const Row rows[] = {
      {1, 100, 0, 40.0f / 180},   // on dirt a moving car always leaves a trail
      {1, 100, 6, 100.0f / 180},  // (6 - 5) x 100
      {1, 1000, 9, 1.0f},         // the rate is capped at 500, the opacity at 180
      {0, 100, 3, 0},             // on asphalt only above a slide of 3
      {0, 100, 4, 100.0f / 180},
      {0, 50, 4, 80.0f / 180},    // a rate below 80 counts as 80
      {0, 0, 9, 0},               // stopped
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.dirt) + " " + std::to_string(r.rate) + " " + std::to_string(r.slide));
    // The first argument scales the dust size, the last is the dirt shown on the body. For the
    // third row the rate is cut from 1000 to 500, (9 - 5) × 500 = 2000 is cut to 180, and the
    // trail is fully opaque.
    car.SetTireVFX(2, r.dirt, r.rate, r.slide, 0.25f);
    EXPECT_NEAR(car.trails[0]->startColor.a, r.alpha, 1e-5f);
    EXPECT_FLOAT_EQ(car.trails[0]->endColor.a, 0);
    const engine::Color expect = r.dirt != 0 ? car.offroadColor : car.asphaltTrailColor;
    EXPECT_FLOAT_EQ(car.trails[0]->startColor.r, expect.r);
    for (size_t i = 0; i < 4; ++i) {
      // The last two emitters of each set throw twice as much as the first two and are twice as
      // large. The emitters take the rate as given, without the limits of 80 and 500 that apply to
      // the trail.
      const float pair = i < 2 ? 1.0f : 2.0f;
      EXPECT_FLOAT_EQ(car.dirts[i]->main.startSizeMultiplier, (i < 2 ? 1.5f : 3.0f) * 2);
      // Just one of the two sets emits at a time: dirts on dirt, dirtsA on asphalt. The other one
      // has to be set to zero, or it would go on from the previous row.
      EXPECT_FLOAT_EQ(car.dirts[i]->emission.rateOverTime, r.dirt != 0 ? pair * r.rate : 0);
      EXPECT_FLOAT_EQ(car.dirtsA[i]->main.startSizeMultiplier, pair * 2);
      EXPECT_FLOAT_EQ(car.dirtsA[i]->emission.rateOverTime, r.dirt != 0 ? 0 : pair * r.rate);
    }
  }
  // The second texture shows the road's dirt.
  EXPECT_FLOAT_EQ(car.carRenderer->sharedMaterial()->GetFloat("_Value"), 0.25f);
}

TEST_F(CarLookTest, AMaterialWithoutASecondTextureNeverFollowsTheDirt) {
  ModelParts m = MakeModel([](CarObject& c) { c.locName = "clean"; });
  Step();
  m.car->SetTireVFX(1, 1, 100, 6, 0.7f);
  // Asks whether the property exists at all and not for its value, since a material without a
  // second texture must not even be given one.
  EXPECT_FALSE(m.car->carRenderer->sharedMaterial()->Find("_Value"));
}

TEST_F(CarLookTest, BrakesRampUpAndDownAndAFreshPressStartsFromZero) {
  ModelParts m = MakeModel([](CarObject& c) { c.locName = "clean"; });
  Step();
  CarObject& car = *m.car;
  auto brakes = [&] { return car.otherBodyAnimator->GetFloat("brakes"); };
  car.StartBrakeAnimation();
  EXPECT_TRUE(car.carLight->activeSelf());
  StepSeconds(0.1);
  EXPECT_NEAR(brakes(), 0.5f, 0.1f);
  StepSeconds(0.3);
  EXPECT_LT(brakes(), 1);  // the last value written is the last one below 1
  EXPECT_GT(brakes(), 0.9f);
  EXPECT_FALSE(car.IsSequenceRunning("BrakesOn"));
  car.StopBrakeAnimation();
  EXPECT_FALSE(car.carLight->activeSelf());
  StepSeconds(0.05);
  const float falling = brakes();
  EXPECT_LT(falling, 0.9f);
  // This press comes in the middle of the fall. The falling sequence has to be stopped, or both
  // would write the same value in turn, and the new ramp begins at 0 and not at the height
  // reached.
  car.StartBrakeAnimation();  // pressed again while it falls
  EXPECT_FLOAT_EQ(brakes(), 0);
  EXPECT_FALSE(car.IsSequenceRunning("BrakesOff"));
  StepSeconds(0.1);
  car.StopBrakeAnimation();
  StepSeconds(0.5);
  EXPECT_GT(brakes(), 0);  // keeps the last value above 0 until a reset
  car.ResetBrakeAnimation();
  EXPECT_FLOAT_EQ(brakes(), 0);
}

TEST_F(CarLookTest, JumpSetsTheBodyFlagForThreeTenthsOfASecond) {
  ModelParts m = MakeModel([](CarObject& c) { c.locName = "clean"; });
  Step();
  // Gives the wheels a speed first, so that the zero after the jump starts is a real change.
  m.car->WheelsAnimation(100);
  EXPECT_FLOAT_EQ(m.car->wheelsAnimator->GetFloat("speed"), 2);
  m.car->StartCarJump();
  EXPECT_FLOAT_EQ(m.car->wheelsAnimator->GetFloat("speed"), 0);
  EXPECT_TRUE(m.car->otherBodyAnimator->GetBool("jump"));
  // 0.25 s and then 0.35 s after the start lie on either side of the 0.3 s, with room for the
  // length of a frame.
  StepSeconds(0.25);
  EXPECT_TRUE(m.car->otherBodyAnimator->GetBool("jump"));
  StepSeconds(0.1);
  EXPECT_FALSE(m.car->otherBodyAnimator->GetBool("jump"));
}

// The rows pin both ends of each range: 1 to 4 give the light smoke, 5 to 9 the heavy one, and 0
// and 10 neither. The add-on hears of every tested count except -1. Since the same car runs all
// rows, each call must also switch off what the row before left on.
TEST_F(CarLookTest, DamageSmokeByDamageCount) {
  ModelParts m = MakeModel([](CarObject& c) { c.locName = "clean"; });
  Step();
  struct Row {
    int type;
    bool heavy, light, told;
  };
  const Row rows[] = {{-1, false, false, false}, {0, false, false, true}, {1, false, true, true}, {4, false, true, true},
                      {5, true, false, true},    {9, true, false, true},  {10, false, false, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    // The record grows with each call, so it is emptied to count the reports of this row alone.
    m.addOn->damage.clear();
    m.car->SetExhaust(r.type);
    EXPECT_EQ(m.car->engineCrashFX->activeSelf(), r.heavy);
    EXPECT_EQ(m.car->engineHitFX->activeSelf(), r.light);
    EXPECT_EQ(m.addOn->damage.size(), r.told ? 1u : 0u);
  }
}

TEST_F(CarLookTest, DriftDisplayShowsTheMultiplierWithBarsFromTheScale) {
  ModelParts m = MakeModel([](CarObject& c) { c.locName = "clean"; });
  Step();
  CarObject& car = *m.car;
  car.ShowDriftLeft(true);
  EXPECT_TRUE(car.driftUIL->GetBool("opened"));
  EXPECT_FALSE(car.driftUIR->GetBool("opened"));
  // Both sides take the text and bar size, even though only the left display is open. The bar is
  // as tall as the scale at 250 but has no height left at 125, so it does not simply copy the
  // scale.
  car.ShowDriftValue(3, 250);
  EXPECT_EQ(car.driftTextL->text(), "x3");
  EXPECT_EQ(car.driftTextR->text(), "x3");
  EXPECT_FLOAT_EQ(car.driftTextL->size(), 250);
  EXPECT_EQ(car.driftBarR->sizeDelta(), engine::Vec2(80, 250));
  car.ShowDriftValue(2.5f, 125);
  EXPECT_EQ(car.driftTextL->text(), "x2.5");
  EXPECT_EQ(car.driftBarL->sizeDelta(), engine::Vec2(80, 0));
  const engine::Color gold(1, 0.8f, 0.2f, 1);
  car.SetDriftColor(gold);
  EXPECT_EQ(car.driftTextR->color(), gold);
}

TEST_F(CarLookTest, IndicatorsScaleInWithTheEaseAndAHideRunningOverAShowWins) {
  ModelParts m = MakeModel([](CarObject& c) { c.locName = "clean"; });
  Step();
  CarObject& car = *m.car;
  car.ShowLesson(true, true);
  EXPECT_TRUE(car.lessonObj->activeSelf());
  StepSeconds(0.1);
  // The ease runs at 3 per second and has one frame more behind it than the time waited: 3 × (0.1
  // + 1/60) = 0.35. After half a second it has passed 1 and the full scale of 0.15 is reached.
  const float t = 3 * static_cast<float>(0.1 + 1.0 / 60);
  EXPECT_NEAR(car.lessonObj->transform().localScale().x, 0.15f * Helpers::QuadraticEaseInOut(t), 0.01f);
  StepSeconds(0.4);
  EXPECT_NEAR(car.lessonObj->transform().localScale().x, 0.15f, 0.005f);

  car.ShowShield(true, true);
  EXPECT_TRUE(car.carShield->activeSelf() && car.carShieldLight->activeSelf());
  StepSeconds(0.1);
  car.ShowShield(false, true);
  EXPECT_FALSE(car.carShieldLight->activeSelf());
  StepSeconds(0.05);
  car.ShowShield(true, true);  // the hide keeps running beside the new show
  // Long enough for both sequences to end. The hide finishes by switching the shield off, so the
  // shield ends up hidden although the last call was a show.
  StepSeconds(0.5);
  EXPECT_FALSE(car.carShield->activeSelf());

  car.ShowMagnet(true, false);
  EXPECT_TRUE(car.magnetObj->activeSelf());
  // What the light shows here depends on the calls above, so the test compares against the state
  // it finds and expects two toggles to cancel out.
  const bool lit = car.carShieldLight->activeSelf();
  car.ToggleShield();
  EXPECT_NE(car.carShieldLight->activeSelf(), lit);
  car.ToggleShield();
  EXPECT_EQ(car.carShieldLight->activeSelf(), lit);
}

TEST_F(CarLookTest, TheMagnetTurnsTowardsItsTargetWhileShown) {
  ModelParts m = MakeModel([](CarObject& c) { c.locName = "clean"; });
  Step();
  CarObject& car = *m.car;
  car.magnetRot = Vec3(0, 0, 60);
  car.ShowMagnet(true, true);
  StepSeconds(1.5);
  EXPECT_NEAR(engine::Angle(car.magnetObj->transform().localRotation(), engine::Euler(0, 0, 60)), 0, 1);
  // Once hidden, the magnet must not follow the new target: after half a second it still stands at
  // 60 degrees.
  car.ShowMagnet(false, false);
  car.magnetRot = Vec3(0);
  StepSeconds(0.5);
  EXPECT_NEAR(engine::Angle(car.magnetObj->transform().localRotation(), engine::Euler(0, 0, 60)), 0, 1);
}

TEST_F(CarLookTest, FrontWheelsSteerAndTheBodyRollsWithTheSlide) {
  // Both settings of bodyAnimDirNormal get the same input and differ only in the sign of the roll,
  // 6 or -6 degrees.
  for (bool normal : {true, false}) {
    ModelParts m = MakeModel([&](CarObject& c) {
      c.locName = "clean";
      c.bodyAnimDirNormal = normal;
      c.wheelVisMulti = 2;
    });
    Step();
    for (int i = 0; i < 240; ++i) {
      // The rotations ease towards their targets, so the call is repeated for 240 frames. The
      // front wheels end at 10 × 2 = 20 degrees, the steering times wheelVisMulti, and the rear
      // wheel stays straight.
      m.car->SetCarRotations(6, 10);
      Step();
    }
    EXPECT_NEAR(engine::Angle(m.car->wheelLeftFront->localRotation(), engine::Euler(0, 20, 0)), 0, 0.5f);
    EXPECT_NEAR(engine::Angle(m.car->wheelRightRear->localRotation(), engine::IdentityQuat()), 0, 1e-3f);
    EXPECT_NEAR(engine::Angle(m.car->carBodyMeshBox->localRotation(), engine::Euler(0, 0, normal ? 6.0f : -6.0f)), 0,
                0.5f);
    engine::GameObject::Destroy(m.root);
    Step();
  }
}

// No step is taken, so these values must be there as soon as the model wakes: the pose for
// driving, the lower wheel positions and the -90 degree tilt for the wreck, and the links to the
// add-on and the drift bars.
TEST_F(CarLookTest, WakeTakesTheDrivingPoseAndTheWreckHeights) {
  ModelParts m = MakeModel([](CarObject& c) { c.locName = "clean"; });
  EXPECT_EQ(m.car->bodyStartPos, Vec3(0, 0.1f, 0));
  EXPECT_EQ(m.car->wheelStartPos[3], Vec3(0.5f, 0.2f, -1));
  EXPECT_EQ(m.car->wheelEndPos[1], Vec3(0.5f, 0.05f, 1));
  EXPECT_NEAR(engine::Angle(m.car->wheelEndRot[0], engine::Euler(0, 0, -90)), 0, 1e-3f);
  EXPECT_EQ(m.car->ab.Get(), m.addOn);
  EXPECT_NE(m.car->driftBarL.Get(), nullptr);
}

TEST_F(CarLookTest, BodyLeanEasesAndResets) {
  ModelParts m = MakeModel([](CarObject& c) { c.locName = "clean"; });
  Step();
  // One call covers 4 % of the way from the resting value 0.5 to the target: 0.5 + 0.5 × 0.04 =
  // 0.52. A caller has to repeat it each frame to reach a full lean.
  m.car->SetBodyAnimation(1);
  EXPECT_NEAR(m.car->bodyAnimValue, 0.5f + 0.5f * 0.04f, 1e-5f);
  EXPECT_FLOAT_EQ(m.car->bodyAnimator->GetFloat("slide"), m.car->bodyAnimValue);
  m.car->steamVFX->SetActive(true);
  m.car->SetOBodyAnimation(0.7f);
  m.car->ResetBodyAnimation();
  EXPECT_FLOAT_EQ(m.car->bodyAnimator->GetFloat("slide"), 0.5f);
  EXPECT_FLOAT_EQ(m.car->otherBodyAnimator->GetFloat("speed"), 0);
  EXPECT_FALSE(m.car->steamVFX->activeSelf());
}

TEST_F(CarLookTest, MoneyAndRocksBurstWhereTheyAreSent) {
  ModelParts m = MakeModel([](CarObject& c) { c.locName = "clean"; });
  Step();
  m.car->CrashRock({3, 0, 4}, 5);
  // The rocks come in a fixed burst of 4, the money in the number passed in. No step runs in
  // between, so MoneyDrift's 2 add to the 5 still alive and make 7, now placed at the rear
  // collision point.
  EXPECT_EQ(m.car->rockVFX->particleCount(), 4);
  EXPECT_EQ(m.car->moneyVFX->particleCount(), 5);
  EXPECT_EQ(m.car->rockVFX->transform().position(), Vec3(3, 0, 4));
  m.car->MoneyDrift();
  EXPECT_EQ(m.car->moneyVFX->particleCount(), 7);
  EXPECT_EQ(m.car->moneyVFX->transform().position(), m.car->backCollision->position());
}

// Checks one link of each kind: body, wheel, light, dust and drift display. A link still pointing
// at the original would have the copy animate the other car.
TEST_F(CarLookTest, ACopiedModelPointsAtItsOwnParts) {
  ModelParts m = MakeModel([](CarObject& c) { c.locName = "clean"; });
  engine::GameObject* copy = world().Instantiate(m.root);
  auto* car = copy->GetComponent<CarObject>();
  EXPECT_TRUE(car->carBodyMesh->IsChildOf(&copy->transform()));
  EXPECT_TRUE(car->wheelRightRear->IsChildOf(&copy->transform()));
  EXPECT_TRUE(car->carLight->transform().IsChildOf(&copy->transform()));
  EXPECT_TRUE(car->dirtsA[3]->transform().IsChildOf(&copy->transform()));
  EXPECT_TRUE(car->driftUIR->transform().IsChildOf(&copy->transform()));
}

}  // namespace
}  // namespace carlook
