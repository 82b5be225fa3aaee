// The car model's crash look: the wreck pose and how fast it is reached, the crash states,
// shadows, steam and explosion of each ending, and the way back to the driving look.
#include "car/CarObject.h"
#include "car_events_support.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/trail_renderer.h"
#include "engine/core/random.h"

namespace {
using cartest::EventTest;

class CrashLookTest : public EventTest {
 protected:
  CarObject* model = nullptr;
  engine::GameObject *root = nullptr, *rideShadow = nullptr, *crashShadow = nullptr, *steam = nullptr,
                     *boom = nullptr, *dust = nullptr, *trail = nullptr, *magnet = nullptr, *lesson = nullptr;
  engine::Transform* box = nullptr;
  std::array<engine::Transform*, 4> wheels{};
  // Ordered left front, right front, left rear, right rear. Even indices are the left side, and
  // the pose checks take the sign of the slide from that.
  const std::array<engine::Vec3, 4> wheelAt{engine::Vec3(-0.8f, 0.3f, 1.2f), engine::Vec3(0.8f, 0.3f, 1.2f),
                                            engine::Vec3(-0.8f, 0.3f, -1.2f), engine::Vec3(0.8f, 0.3f, -1.2f)};
  const engine::Vec3 boxAt{0, 0.4f, 0};

  engine::GameObject* Part(const char* name, bool on = true) {
    engine::GameObject* part = world().CreateObject(name, &root->transform());
    part->SetActive(on);
    return part;
  }

  // A model with the parts the crash look moves and shows, on its own.
  void MakeModel(bool animWheelKill = true) {
    // Shared by the body's and the wheels' animators of each model built here, so it declares the
    // parameters of both.
    static const auto controller = [] {
      auto c = std::make_shared<engine::AnimatorController>("crash look");
      c->AddParameter("crash", engine::AnimatorParameterType::Int);
      c->AddParameter("speed", engine::AnimatorParameterType::Float);
      c->AddState("Idle");
      return c;
    }();
    root = world().CreateObject("Model");
    // Stays inactive until the parts are placed and assigned, so the component wakes with a
    // complete model in its driving pose.
    root->SetActive(false);
    model = root->AddComponent<CarObject>();
    model->animWheelKill = animWheelKill;
    box = &Part("BodyBox")->transform();
    box->SetLocalPosition(boxAt);
    model->carBodyMeshBox = box;
    for (int i = 0; i < 4; ++i) {
      wheels[i] = &Part("Wheel")->transform();
      wheels[i]->SetLocalPosition(wheelAt[i]);
    }
    model->wheelLeftFront = wheels[0];
    model->wheelRightFront = wheels[1];
    model->wheelLeftRear = wheels[2];
    model->wheelRightRear = wheels[3];
    rideShadow = Part("ShadowRide");
    // The parts that belong to a crash start switched off, so finding one active proves that the
    // crash code showed it.
    crashShadow = Part("ShadowCrash", false);
    steam = Part("Steam", false);
    boom = Part("Explosion", false);
    model->explosion = boom->AddComponent<engine::ParticleSystem>();
    model->shadowRide = rideShadow;
    model->shadowCrash = crashShadow;
    model->steamVFX = steam;
    dust = Part("Dust");
    model->dirts.push_back(dust->AddComponent<engine::ParticleSystem>());
    trail = Part("Trail");
    model->trails.push_back(trail->AddComponent<engine::TrailRenderer>());
    magnet = Part("Magnet");
    lesson = Part("Lesson");
    model->magnetObj = magnet;
    model->lessonObj = lesson;
    model->otherBodyAnimator = root->AddComponent<engine::Animator>(controller);
    model->wheelsAnimator = Part("Wheels")->AddComponent<engine::Animator>(controller);
    root->SetActive(true);
  }
  int Crash() const { return model->otherBodyAnimator->GetInteger("crash"); }

  void ExpectDrivingPose() {
    // Exact equality is intended: the driving pose has to be put back as it was, not approached.
    // Only the rotations are given a small tolerance.
    EXPECT_EQ(box->localPosition(), boxAt);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(wheels[i]->localPosition(), wheelAt[i]) << "wheel " << i;
      EXPECT_LT(engine::Angle(wheels[i]->localRotation(), engine::IdentityQuat()), 0.01f) << "wheel " << i;
    }
  }
  // The wreck pose for the slides u (left wheels go left, right wheels right).
  void ExpectWreckPose(const std::array<float, 4>& u, bool turned) {
    // The body ends at a fixed height of -0.12, whatever slides were drawn.
    EXPECT_LT(engine::Distance(box->localPosition(), engine::Vec3(0, -0.12f, 0)), 1e-5f);
    for (int i = 0; i < 4; ++i) {
      const float side = i % 2 == 0 ? -1.0f : 1.0f;
      // A wheel moves outwards by its slide, drops to a height of 0.05 and keeps its z. A right
      // wheel at 0.8 with a slide of 0.25 ends at x = 1.05.
      const engine::Vec3 expected{wheelAt[i].x + side * u[i], 0.05f, wheelAt[i].z};
      EXPECT_LT(engine::Distance(wheels[i]->localPosition(), expected), 1e-5f) << "wheel " << i;
      // The two sides tip in opposite directions about z, the left wheels by -90 degrees and the
      // right ones by 90.
      const engine::Quat rot = turned ? engine::Euler(0, 0, 90 * side) : engine::IdentityQuat();
      EXPECT_LT(engine::Angle(wheels[i]->localRotation(), rot), 0.05f) << "wheel " << i;
    }
  }
  // Steps until `done` or a limit; returns the game seconds taken.
  double SecondsUntil(const std::function<bool()>& done, double limit = 3) {
    const double start = engine::Time::time();
    while (!done() && engine::Time::time() - start < limit) Step();
    // If the condition is not met, this returns roughly the limit, so the caller's time check
    // fails instead of the test hanging.
    return engine::Time::time() - start;
  }
  // Tells that the move has finished, as the body reaches this height only at its end; a car half
  // way down gives false.
  bool AtWreckHeight() const { return std::abs(box->localPosition().y + 0.12f) < 1e-5f; }
};

TEST_F(CrashLookTest, TheWreckPoseIsReachedAboutOneOverKillSpeedAfterAShortWait) {
  MakeModel();
  // One number is drawn per wheel in index order and mapped to 0.05 + 0.2 * r, so 0.5 becomes
  // 0.15.
  engine::Random::Script({0.0, 1.0, 0.5, 0.25});  // slides 0.05, 0.25, 0.15, 0.10
  box->SetLocalPosition({0, 0.5f, 0});             // a lean of the body is put back first
  model->StartCarKill(3);
  ExpectDrivingPose();
  // Just short of the 0.15 s wait, so nothing may have moved yet.
  StepSeconds(0.14);
  ExpectDrivingPose();
  const double took = SecondsUntil([&] { return AtWreckHeight(); });
  // About 0.01 s of the wait is left, and kill speed 3 then takes a third of a second; the
  // tolerance allows for whole frames.
  EXPECT_NEAR(took, 0.01 + 1.0 / 3, 0.04);
  ExpectWreckPose({0.05f, 0.25f, 0.15f, 0.10f}, true);
  StepSeconds(0.5);
  EXPECT_FALSE(model->IsSequenceRunning("KillCar"));
  ExpectWreckPose({0.05f, 0.25f, 0.15f, 0.10f}, true);
}

TEST_F(CrashLookTest, EachWreckDrawsItsOwnSlidesWithinTheRange) {
  MakeModel();
  for (int wreck = 0; wreck < 3; ++wreck) {
    model->StartCarKill(30);
    StepSeconds(0.3);
    for (int i = 0; i < 4; ++i) {
      // The sign makes an outward slide positive on both sides of the car.
      const float slide = (wheels[i]->localPosition().x - wheelAt[i].x) * (i % 2 == 0 ? -1.0f : 1.0f);
      EXPECT_GE(slide, 0.05f - 1e-6f);
      EXPECT_LE(slide, 0.25f + 1e-6f);
    }
    // Puts the wheels back to the driving pose, so the next wreck is measured from the same start.
    model->ResetCarRotations();
  }
}

TEST_F(CrashLookTest, WithoutWheelTurnsTheWheelsSlideAndDropButStayUpright) {
  MakeModel(false);
  engine::Random::Script({0.5, 0.5, 0.5, 0.5});
  model->StartCarKill(6);
  // The wait and a sixth of a second at kill speed 6 take about 0.32 s, so the pose is final by
  // now.
  StepSeconds(0.6);
  ExpectWreckPose({0.15f, 0.15f, 0.15f, 0.15f}, false);
}

TEST_F(CrashLookTest, ResettingDuringAKillEndsItAndPutsTheDrivingPoseBackAtOnce) {
  MakeModel();
  model->CarCrashExplosion();
  model->StartCarKill(3);
  // The wait uses 0.15 s, which leaves 0.15 of the 0.33 s move: the body is a little under half
  // way down.
  StepSeconds(0.3);
  ASSERT_FALSE(AtWreckHeight());
  ASSERT_NE(box->localPosition(), boxAt) << "half way";
  model->ResetCarRotations();
  ExpectDrivingPose();
  EXPECT_EQ(Crash(), 0);
  EXPECT_TRUE(rideShadow->activeSelf());
  EXPECT_FALSE(crashShadow->activeSelf());
  EXPECT_FALSE(model->IsSequenceRunning("KillCar"));
  // Time runs on to show that no remaining step of the stopped sequence writes the wreck pose
  // again.
  StepSeconds(0.5);
  ExpectDrivingPose();
}

TEST_F(CrashLookTest, AnInstantWreckTakesOneOrTwoFramesAfterTheWaitAndShowsNoExplosion) {
  MakeModel();
  model->SetDestroyedInsta();
  EXPECT_EQ(Crash(), 1);
  EXPECT_TRUE(steam->activeSelf());
  EXPECT_FALSE(boom->activeSelf());
  EXPECT_FALSE(dust->activeSelf());
  EXPECT_FALSE(trail->activeSelf());
  EXPECT_FALSE(magnet->activeSelf());
  EXPECT_FALSE(lesson->activeSelf());
  // The instant wreck keeps the same wait as the others; only the move after it shrinks to a few
  // frames.
  StepSeconds(0.15);
  int frames = 0;
  while (!AtWreckHeight() && frames < 10) {
    Step();
    ++frames;
  }
  EXPECT_GE(frames, 1);
  EXPECT_LE(frames, 3);
}

struct Look {
  const char* name;
  std::function<void(CarObject&)> show;
  // The animator's crash state: 1 for hitting something, 2 and 3 for leaving the road to the left
  // and right, 4 for falling off.
  int crash;
  bool crashShadow, steam, explosion;
};

class Looks : public CrashLookTest, public testing::WithParamInterface<Look> {};

TEST_P(Looks, ShadowsSteamAndExplosion) {
  const Look& look = GetParam();
  MakeModel();
  look.show(*model);
  EXPECT_EQ(Crash(), look.crash);
  EXPECT_EQ(crashShadow->activeSelf(), look.crashShadow);
  // Exactly one of the two shadows is visible in each look.
  EXPECT_EQ(rideShadow->activeSelf(), !look.crashShadow);
  EXPECT_EQ(steam->activeSelf(), look.steam);
  EXPECT_EQ(boom->activeSelf(), look.explosion);
}

INSTANTIATE_TEST_SUITE_P(
    EachEnding, Looks,
    testing::Values(Look{"CrashIntoSomething", [](CarObject& m) { m.CarCrashExplosion(); }, 1, false, true, true},
                    Look{"FrontCrash", [](CarObject& m) { m.FrontCrash(); }, 1, false, false, false},
                    Look{"OffRoadLeft", [](CarObject& m) { m.OffRoadCrash(false); }, 2, true, false, false},
                    Look{"OffRoadRight", [](CarObject& m) { m.OffRoadCrash(true); }, 3, true, false, false},
                    Look{"FellOff", [](CarObject& m) { m.OffRoadFall(); }, 4, true, false, false},
                    Look{"ExplosionOff",
                         [](CarObject& m) {
                           m.CarCrashExplosion();
                           // Takes away the explosion alone; the steam and crash state 1 stay.
                           m.ExplosionOff();
                         },
                         1, false, true, false}),
    [](const testing::TestParamInfo<Look>& info) { return std::string(info.param.name); });

// The run controller's crash sequences on a real model.
TEST_F(CrashLookTest, AFrontalCrashWrecksTheCarAQuarterSecondLaterAtKillSpeedSix) {
  Begin();
  MakeModel();
  // Begin has already given the controller a model. Replacing it here sends the crash sequence to
  // the one whose parts the test can inspect.
  car->carObject = model;
  car->CarCrashed(true);
  EXPECT_EQ(Crash(), 1);
  EXPECT_TRUE(boom->activeSelf());
  const double took = SecondsUntil([&] { return AtWreckHeight(); });
  // A delay of 0.25 s, the wait of 0.15 s and a sixth of a second at kill speed 6 add up to about
  // 0.57 s.
  EXPECT_NEAR(took, 0.25 + 0.15 + 1.0 / 6, 0.05);

  // A revive brings the driving look back.
  ev.money = 100;
  car->revived = false;
  car->RestartLevel();
  ExpectDrivingPose();
  EXPECT_EQ(Crash(), 0);
}

TEST_F(CrashLookTest, LeavingTheRoadWrecksTheCarAfterItRollsOn) {
  Begin();
  MakeModel();
  car->carObject = model;
  car->OffRoad(true);
  // True means the right side, which is crash state 3.
  EXPECT_EQ(Crash(), 3);
  EXPECT_FALSE(steam->activeSelf());
  const double took = SecondsUntil([&] { return AtWreckHeight(); });
  // The car rolls on for a whole second before the same wait and move, about 1.32 s in all and
  // well inside the 3 s limit of SecondsUntil.
  EXPECT_NEAR(took, 1 + 0.15 + 1.0 / 6, 0.05);
}

}  // namespace
