// The makers' scripts: scenery laid along waypoints, and the promotional shots.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_manager.h"
#include "road/scenery/MarsAnimMove.h"
#include "road/scenery/MirabellAnimController.h"
#include "road/scenery/MirabellMove.h"
#include "road/scenery/MoveAnimCar.h"
#include "road/scenery/PlaceGrassScript.h"
#include "road/roadside/roadside_fixture.h"
#include "support/headless.h"

namespace {
using engine::GameObject;
using engine::Vec3;

// The shots change the sound volume and the screen size, which belong to the whole process and not
// to a scene. TearDown puts both back so that later tests do not start muted or in a square
// window.
class PromoScriptsTest : public testing_support::HeadlessTest {
 protected:
  void TearDown() override {
    engine::AudioListener::SetVolume(1);
    engine::Screen::Reset();
  }
};

TEST_F(PromoScriptsTest, ScenerySpreadsAlongThePathRightSideFirstOnePieceAFrame) {
  GameObject* tool = GameObject::Create("PlaceGrass");
  // Off while the fields are filled in, because the laying starts when the tool is switched on.
  tool->SetActive(false);
  auto* grass = tool->AddComponent<PlaceGrassScript>();
  for (int i = 0; i < 3; ++i) {
    GameObject* w = GameObject::Create("Waypoint");
    w->transform().SetPosition({0, 0, 10.0f * static_cast<float>(i)});
    grass->waypoints.emplace_back(w);
  }
  GameObject* bushL = GameObject::Create("BushL");
  // The templates are off and must stay out of sight; the copies made from them have to be
  // switched on, which is checked for each piece below.
  bushL->SetActive(false);
  GameObject* bushR = GameObject::Create("BushR");
  bushR->SetActive(false);
  grass->ObjectsL = {bushL};
  grass->ObjectsR = {bushR};
  grass->helper = GameObject::Create("Helper");
  grass->rayMove = 2;
  // The range of the sideways distance from the path, the same on both sides; the side decides the
  // sign of x.
  grass->distanceMin = 3;
  grass->distanceMax = 5;
  tool->SetActive(true);
  Step(2);
  EXPECT_EQ(grass->placed().size(), 2u) << "one a frame";
  Step(40);
  // 20 units of path at 2 a step: ten pieces a side.
  ASSERT_EQ(grass->placed().size(), 20u);
  for (size_t i = 0; i < 20; ++i) {
    const GameObject* piece = grass->placed()[i].Get();
    // Pieces 0 to 9 are the right-hand pass and 10 to 19 the left-hand one. The left pass starts
    // again at the first waypoint, hence i % 10: piece 13 stands at z 6, like piece 3.
    const bool right = i < 10;
    EXPECT_EQ(piece->name(), right ? "BushR(Clone)" : "BushL(Clone)") << i;
    EXPECT_TRUE(piece->activeSelf());
    const float x = piece->transform().position().x;
    EXPECT_GE(std::abs(x), 3 - 1e-4) << i;
    EXPECT_LE(std::abs(x), 5 + 1e-4) << i;
    EXPECT_EQ(x > 0, right) << i;
    EXPECT_NEAR(piece->transform().position().z, 2.0f * static_cast<float>(i % 10), 1e-3) << i;
  }
  EXPECT_FALSE(tool->GetComponent<PlaceGrassScript>()->IsSequenceRunning("PlaceGrass"));
}

TEST_F(PromoScriptsTest, APassThatNeverReachesItsWaypointEndsAfterSixHundredSteps) {
  GameObject* tool = GameObject::Create("PlaceGrass");
  tool->SetActive(false);
  auto* grass = tool->AddComponent<PlaceGrassScript>();
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  b->transform().SetPosition({0, 0, 10});
  grass->waypoints = {a, b};
  // ObjectsL stays empty in this test, so the counts below come from the right-hand pass alone.
  grass->ObjectsR = {GameObject::Create("Rock")};
  grass->ObjectsR[0]->SetActive(false);
  grass->helper = GameObject::Create("Helper");
  grass->rayMove = 3;
  tool->SetActive(true);
  Step(10);
  EXPECT_EQ(grass->placed().size(), 3u) << "at 0, 3 and 6: from 9 the waypoint is within a step";
  // A walker turned off its path never gets there and gives up.
  GameObject* tool2 = GameObject::Create("PlaceGrass2");
  tool2->SetActive(false);
  auto* lost = tool2->AddComponent<PlaceGrassScript>();
  lost->waypoints = {a, b};
  lost->ObjectsR = grass->ObjectsR;
  // A helper of its own: the first one has already walked the path, and this one is going to be
  // turned by hand.
  lost->helper = GameObject::Create("Helper2");
  lost->rayMove = 1;
  tool2->SetActive(true);
  Step(1);
  // Turned round after the first piece, the walker moves away from the waypoint, so the distance
  // grows and can no longer fall within a step.
  lost->helper->transform().SetRotation(engine::Euler(0, 180, 0));
  // At one piece a frame the limit is reached after about 600 frames; 700 leaves some room.
  Step(700);
  // One piece at the start and one for each of the 600 steps.
  EXPECT_EQ(lost->placed().size(), 601u);
  EXPECT_FALSE(lost->IsSequenceRunning("PlaceGrass"));
}

TEST_F(PromoScriptsTest, AShowCarAimsAtTheNextWaypointEachTimeItPassesATrigger) {
  GameObject* car = GameObject::Create("ShowCar");
  auto* move = car->AddComponent<MoveAnimCar>();
  car->AddComponent<engine::SphereCollider>();
  // The car is moved by its script, so its body is kinematic: it takes part in trigger contacts
  // without being pushed by physics.
  car->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  GameObject* p0 = GameObject::Create("P0");
  p0->transform().SetPosition({20, 0, 0});
  GameObject* p1 = GameObject::Create("P1");
  p1->transform().SetPosition({20, 0, 40});
  move->points = {p0, p1};
  move->speed = 6;
  move->rot = 3;
  StepSeconds(1.0);
  // The car starts facing +z and the first point lies at +x, a yaw of 90, so a growing yaw is the
  // right-hand turn. It turns gradually, so only a lower bound is checked.
  EXPECT_GT(car->transform().eulerAngles().y, 10) << "turning right towards the first point";
  // The direction is the whole offset to the point, not a unit vector. The tolerance allows for
  // the way driven since it was last worked out.
  EXPECT_NEAR(engine::Distance(move->directionOfMovement, p0->transform().position() - car->transform().position()), 0,
              0.2f);
  // A trigger on the way.
  GameObject* gate = GameObject::Create("Gate");
  // Set down right on the car, so contact comes within a few frames and does not depend on the
  // route.
  gate->transform().SetPosition(car->transform().position());
  auto* box = gate->AddComponent<engine::BoxCollider>();
  box->SetIsTrigger(true);
  box->SetSize(Vec3(4));
  Step(3);
  EXPECT_EQ(move->currentPoint, 1);
  // A second gate gives a fresh contact, since the car is already inside the first one. The index
  // must stop at 1, the last of two points.
  GameObject* gate2 = GameObject::Create("Gate2");
  gate2->transform().SetPosition(car->transform().position());
  auto* box2 = gate2->AddComponent<engine::BoxCollider>();
  box2->SetIsTrigger(true);
  box2->SetSize(Vec3(4));
  Step(3);
  EXPECT_EQ(move->currentPoint, 1) << "the last point stays aimed at";
}

// The checks sit on either side of the cues. Added up, the clock reads 3.4 and 3.6 s around the
// first logo, 4.0 during the fade in, 5.7 with the car on, 6.8 with the second logo on, 10.0 half
// way through the fade out and 12.2 when it is over. A change to one wait shifts the later
// readings too.
TEST_F(PromoScriptsTest, TheMarsShotFadesInShowsItsPiecesOnCueAndFadesOut) {
  GameObject* rig = GameObject::Create("Rig");
  rig->SetActive(false);
  auto* shot = rig->AddComponent<MarsAnimMove>();
  GameObject* logo = GameObject::Create("Logo");
  GameObject* car = GameObject::Create("Car");
  GameObject* other = GameObject::Create("OtherLogo");
  for (GameObject* o : {logo, car, other}) o->SetActive(false);
  auto controller = std::make_shared<engine::AnimatorController>("car");
  // The shot drives the car's animator through this parameter, so the controller has to declare
  // it.
  controller->AddParameter("speed", engine::AnimatorParameterType::Float);
  controller->AddState("Drive");
  auto* carAnimator = car->AddComponent<engine::Animator>(controller);
  shot->logo = logo;
  shot->car = car;
  shot->otherLogo = other;
  shot->carAnim = carAnimator;
  shot->carFirstWait = 1;
  shot->carSecondWait = 1;
  rig->SetActive(true);
  // Size and silence are set as soon as the rig is switched on, before a frame has run.
  EXPECT_EQ(engine::Screen::width(), 1080);
  EXPECT_EQ(engine::Screen::height(), 1080);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0);
  StepSeconds(3.4);
  EXPECT_FALSE(logo->activeSelf());
  EXPECT_FALSE(shot->moveIt);
  StepSeconds(0.2);
  EXPECT_TRUE(logo->activeSelf());
  EXPECT_TRUE(shot->moveIt);
  const Vec3 before = rig->transform().position();
  StepSeconds(0.4);
  EXPECT_GT(engine::AudioListener::volume(), 0.2f);
  EXPECT_LT(engine::AudioListener::volume(), 0.6f);
  EXPECT_LT(rig->transform().position().y, before.y) << "drifts down its own up axis at speed -1";
  StepSeconds(1.7);  // fade in done, then the first wait
  EXPECT_TRUE(car->activeSelf());
  EXPECT_FLOAT_EQ(carAnimator->GetFloat("speed"), 0.5f);
  EXPECT_FALSE(other->activeSelf());
  StepSeconds(1.1);
  EXPECT_TRUE(other->activeSelf());
  StepSeconds(3.2);  // 1.5 s after the second logo the fade out began; half way now
  EXPECT_NEAR(engine::AudioListener::volume(), 0.5f, 0.05f);
  StepSeconds(2.2);
  EXPECT_LT(engine::AudioListener::volume(), 0.02f);
  // The sequence has to end by itself once the sound has faded out.
  EXPECT_FALSE(shot->IsSequenceRunning("Shot"));
}

TEST_F(PromoScriptsTest, SpaceStartsTheTractorShot) {
  GameObject* rig = GameObject::Create("Controller");
  auto* controller = rig->AddComponent<MirabellAnimController>();
  GameObject* tractor = GameObject::Create("Tractor");
  GameObject* music = GameObject::Create("Music");
  // The mover sits on the tractor, so it cannot run before the controller switches the tractor on.
  tractor->SetActive(false);
  music->SetActive(false);
  auto* mover = tractor->AddComponent<MirabellMove>();
  controller->tractor = tractor;
  controller->music = music;
  controller->mm = mover;
  EXPECT_EQ(engine::Screen::width(), 1080);
  // Some frames without a key show that the shot waits for Space and does not start by itself.
  Step(5);
  EXPECT_FALSE(tractor->activeSelf());
  engine::InputSystem::Get().Feed(engine::InputEvent::KeyDown(engine::Key::Space));
  // The fed key press reaches the controller with the next frame, so one step has to pass before
  // the checks.
  Step();
  EXPECT_TRUE(tractor->activeSelf());
  EXPECT_TRUE(music->activeSelf());
  EXPECT_TRUE(mover->moveIt);
  // Read after the frame that started the shot, so the distance covers just the second that
  // follows.
  const float x = tractor->transform().position().x;
  StepSeconds(1.0);
  EXPECT_NEAR(tractor->transform().position().x, x - 1, 0.05f) << "sideways at speed -1";
}

}  // namespace
