// Prop variation: what each component does to a pooled prop every time it is placed, from the pose
// the prop woke with, with the draws scripted where the case depends on them.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "road/scenery/AnimDefaultEnable.h"
#include "road/scenery/ChildRandomHeight.h"
#include "road/scenery/ChildRandomOn.h"
#include "road/scenery/ChildRandomOnPos.h"
#include "road/scenery/ChildRandomOnX.h"
#include "road/scenery/ChildrenOn.h"
#include "road/scenery/DelayedOff.h"
#include "road/scenery/NewAnimBehaviour.h"
#include "road/scenery/OnOfTwo.h"
#include "road/scenery/OneOfFew.h"
#include "road/scenery/RandomChild.h"
#include "road/scenery/RandomFloors.h"
#include "road/scenery/RandomRotation.h"
#include "road/scenery/RandomTranslate.h"
#include "road/scenery/RandomizeAnimation.h"
#include "road/scenery/TriggerOn.h"
#include "road/scenery/TurnOnOther.h"
#include "road/scenery/TurnOtherOn.h"
#include "road/roadside/roadside_fixture.h"
#include "support/headless.h"

namespace {
using engine::GameObject;
using engine::Random;
using engine::Vec3;

// Switching a prop on counts as placing it. Props are built switched off so that adding components
// uses up no draws, and Place then gives one placement its own list of draws. The components take
// them in the order in which they were added, so reordering AddComponent calls in a test changes
// which component gets which number.
class PropVariationTest : public testing_support::HeadlessTest {
 protected:
  // A prop (switched off) with `n` parts at x = 1, 2, 3 ...
  GameObject* Prop(int n, std::vector<GameObject*>& parts) {
    GameObject* prop = GameObject::Create("Prop");
    prop->SetActive(false);
    for (int i = 0; i < n; ++i) {
      GameObject* p = GameObject::Create("Part" + std::to_string(i), &prop->transform());
      // Different x positions make it visible which part was moved and from where.
      p->transform().SetLocalPosition({static_cast<float>(i + 1), 0, 0});
      parts.push_back(p);
    }
    return prop;
  }
  template <class T>
  static std::vector<engine::Ref<GameObject>> Refs(const std::vector<T*>& v) {
    // Turns plain pointers into the engine's Ref handles, which the components' lists are made of.
    return {v.begin(), v.end()};
  }
  // Switches the prop off and on with the given draws.
  void Place(GameObject* prop, std::initializer_list<double> draws) {
    // The components act on the change from off to on. A prop that is already on has to go off
    // first, or SetActive(true) would change nothing.
    prop->SetActive(false);
    // Draws left over from an earlier placement would be taken first and shift the new ones.
    Random::ClearScript();
    Random::Script(draws);
    prop->SetActive(true);
    // A component that draws less often than expected leaves numbers over and fails here, even if
    // the parts happen to look right.
    EXPECT_EQ(Random::ScriptedLeft(), 0u) << "every draw used";
  }
};

TEST_F(PropVariationTest, PartsSwitchedOnByChanceAndByCount) {
  std::vector<GameObject*> parts;
  GameObject* prop = Prop(4, parts);
  // All parts start off, so that a part found on was switched on by its component.
  for (GameObject* p : parts) p->SetActive(false);
  auto* all = prop->AddComponent<ChildrenOn>();
  all->children = Refs(std::vector<GameObject*>{parts[0]});
  auto* some = prop->AddComponent<ChildRandomOn>();
  some->children = Refs(std::vector<GameObject*>{parts[1], parts[2]});
  some->chance = 0.3f;
  auto* rare = prop->AddComponent<RandomChild>();
  rare->child = parts[3];
  // ChildRandomOn draws once per part (below 0.3 shows), RandomChild once (above 0.7 shows).
  Place(prop, {0.29, 0.31, 0.71});
  EXPECT_TRUE(parts[0]->activeSelf());
  EXPECT_TRUE(parts[1]->activeSelf());
  EXPECT_FALSE(parts[2]->activeSelf());
  EXPECT_TRUE(parts[3]->activeSelf());
  // The results are reversed, which shows that a part is also switched off again on a later
  // placement. A draw of exactly 0.7 hides the single child.
  Place(prop, {0.9, 0.1, 0.7});
  EXPECT_FALSE(parts[1]->activeSelf());
  EXPECT_TRUE(parts[2]->activeSelf());
  EXPECT_FALSE(parts[3]->activeSelf());
}

TEST_F(PropVariationTest, OneOfFewAndOnOfTwoShowExactlyOne) {
  std::vector<GameObject*> parts;
  GameObject* prop = Prop(5, parts);
  auto* few = prop->AddComponent<OneOfFew>();
  few->objs = Refs(std::vector<GameObject*>{parts[0], parts[1], parts[2]});
  auto* two = prop->AddComponent<OnOfTwo>();
  two->firstObj = parts[3];
  two->secondObj = parts[4];
  // With the lowest possible draw, 0.0, the first object still stays off: the draw has to be
  // strictly below the chance.
  two->chanceForFirst = 0;
  for (double k : {0.0, 0.5, 0.99}) {
    Place(prop, {k, 0.0});
    // The draw scaled to three objects and rounded down: 0.0 gives 0, 0.5 gives 1 and 0.99 gives
    // 2, so each object has its turn.
    const int shown = static_cast<int>(k * 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(parts[static_cast<size_t>(i)]->activeSelf(), i == shown) << k;
    EXPECT_FALSE(parts[3]->activeSelf()) << "chance 0: never the first";
    EXPECT_TRUE(parts[4]->activeSelf());
  }
  two->chanceForFirst = 0.5f;
  // 0.2 is below 0.5, so the first object shows and the second goes off.
  Place(prop, {0.0, 0.2});
  EXPECT_TRUE(parts[3]->activeSelf());
  EXPECT_FALSE(parts[4]->activeSelf());
}

TEST_F(PropVariationTest, HeightsAndShiftsStartFromTheWokenPoseSoTheyNeverAddUp) {
  std::vector<GameObject*> parts;
  GameObject* prop = Prop(3, parts);
  // The prop stands at height 10, which tells a world height from a local one: a local height of
  // 1.5 would be at 11.5.
  prop->transform().SetPosition({0, 10, 0});
  auto* height = prop->AddComponent<ChildRandomHeight>();
  height->children = Refs(std::vector<GameObject*>{parts[0]});
  height->defaultValue = 1;
  height->randomValue = 0.5f;
  auto* onX = prop->AddComponent<ChildRandomOnX>();
  onX->children = Refs(std::vector<GameObject*>{parts[1]});
  // The 99 must leave no trace: only y and z of the move are used as given, while x comes from a
  // draw between -2 and 2.
  onX->move = Vec3(99, 0.25f, -1);
  onX->chance = 0.5f;
  // Height: U(-0.5, 0.5) at 1 -> +0.5. OnX: shown at 0.9? no: hidden, then shifted by U(-2, 2) at 0.75 -> 1.
  Place(prop, {1.0, 0.9, 0.75});
  EXPECT_NEAR(parts[0]->transform().position().y, 1.5f, 1e-5) << "a world height";
  EXPECT_NEAR(parts[0]->transform().position().x, 1, 1e-5);
  EXPECT_FALSE(parts[1]->activeSelf());
  EXPECT_NEAR(engine::Distance(parts[1]->transform().localPosition(), Vec3(2 + 1, 0.25f, -1)), 0, 1e-5)
      << "moved although hidden";
  // Height: 1 - 0.5 = 0.5. The draw of 0.25 shifts x by -2 + 4 * 0.25 = -1 from the woken x of 2,
  // giving 1. Added to the first placement's result it would give 2 instead, and y would be 0.5.
  Place(prop, {0.0, 0.1, 0.25});
  EXPECT_NEAR(parts[0]->transform().position().y, 0.5f, 1e-5);
  EXPECT_TRUE(parts[1]->activeSelf());
  EXPECT_NEAR(engine::Distance(parts[1]->transform().localPosition(), Vec3(2 - 1, 0.25f, -1)), 0, 1e-5);
}

TEST_F(PropVariationTest, ChildRandomOnPosMovesAndTurnsOnlyTheShownParts) {
  std::vector<GameObject*> parts;
  GameObject* prop = Prop(2, parts);
  // A woken yaw other than 0 shows whether the turn is added to it or replaces it.
  parts[1]->transform().SetLocalRotation(engine::Euler(0, 30, 0));
  auto* onPos = prop->AddComponent<ChildRandomOnPos>();
  onPos->children = Refs(parts);
  onPos->pos = Vec3(0, 0.5f, 0);
  // The first piece shown: shift (x 0 -> -2, z 1 -> 2), turn 0.75 -> +10. The second hidden.
  Place(prop, {0.1, 0.0, 1.0, 0.75, 0.6});
  EXPECT_TRUE(parts[0]->activeSelf());
  EXPECT_NEAR(engine::Distance(parts[0]->transform().localPosition(), Vec3(1 - 2, 0.5f, 2)), 0, 1e-5);
  EXPECT_NEAR(parts[0]->transform().localEulerAngles().y, 10, 1e-3);
  EXPECT_FALSE(parts[1]->activeSelf());
  EXPECT_EQ(parts[1]->transform().localPosition(), Vec3(2, 0, 0)) << "a hidden part keeps its last pose";
  // The second shown this time: its turn starts from the rotation it woke with.
  Place(prop, {0.9, 0.2, 0.5, 0.5, 0.0});
  EXPECT_FALSE(parts[0]->activeSelf());
  // The first part is hidden this time and keeps the pose of the previous placement, not the one
  // it woke with.
  EXPECT_NEAR(engine::Distance(parts[0]->transform().localPosition(), Vec3(-1, 0.5f, 2)), 0, 1e-5);
  EXPECT_NEAR(engine::Distance(parts[1]->transform().localPosition(), Vec3(2, 0.5f, 0)), 0, 1e-5);
  EXPECT_NEAR(parts[1]->transform().localEulerAngles().y, 30 - 20, 1e-3);
}

// A number of floors with the draws one placement uses up and the count of floors that must then
// be on. The list of draws has to be exact, since leftovers fail the case.
struct FloorsCase {
  int floors;
  std::vector<double> draws;
  int shown;
};

TEST_F(PropVariationTest, RandomFloorsStacksUpToAllButTheLastFloorWithTheRoofOnTop) {
  // The first draw times the number of floors, rounded down, is the count: 0.99 of 4 gives 3. A
  // count of exactly 1 takes a second draw, and above 0.75 it becomes 2: with two floors, 0.99
  // then 0.75 stays at 1, while 0.99 then 0.76 gives 2. Without floors nothing is drawn.
  const FloorsCase cases[] = {
      {1, {0.9}, 0},        {2, {0.0}, 0},        {2, {0.99, 0.75}, 1}, {2, {0.99, 0.76}, 2},
      {3, {0.99}, 2},       {3, {0.5, 0.9}, 2},   {3, {0.5, 0.1}, 1},   {4, {0.99}, 3},
      {0, {}, 0},
  };
  for (const FloorsCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.floors) + " floors, shows " + std::to_string(c.shown));
    std::vector<GameObject*> floors;
    // One part more than there are floors: the last one is taken off the list below and serves as
    // the roof.
    GameObject* prop = Prop(c.floors + 1, floors);
    GameObject* roof = floors.back();
    floors.pop_back();
    auto* rf = prop->AddComponent<RandomFloors>();
    rf->floors = Refs(floors);
    rf->roof = roof;
    rf->firstFloorOffset = Vec3(0, 1, 0);
    rf->otherFloorsOffset = Vec3(0, 3, 0);
    prop->SetActive(false);
    Random::ClearScript();
    // The draws sit in a vector, which Place cannot take, so its steps are repeated here and the
    // numbers are queued one by one.
    for (double d : c.draws) Random::Script({d});
    prop->SetActive(true);
    EXPECT_EQ(Random::ScriptedLeft(), 0u);
    EXPECT_EQ(rf->shown(), c.shown);
    for (int i = 0; i < c.floors; ++i) {
      // Floors above the count must be off; their position is not checked.
      EXPECT_EQ(floors[static_cast<size_t>(i)]->activeSelf(), i < c.shown) << i;
      if (i < c.shown) {
        EXPECT_EQ(floors[static_cast<size_t>(i)]->transform().localPosition(), Vec3(0, 1 + 3 * i, 0));
      }
    }
    EXPECT_TRUE(roof->activeSelf());
    // The roof takes the place of the next floor. With two floors shown they stand at 1 and 4 and
    // the roof at 7; with none the roof sits at the first floor's offset, 1.
    EXPECT_EQ(roof->transform().localPosition(), Vec3(0, c.shown == 0 ? 1 : 1 + 3 * c.shown, 0));
  }
}

TEST_F(PropVariationTest, RotationAndTranslationStayWithinTheirRangeOfTheWokenPose) {
  GameObject* prop = GameObject::Create("Prop");
  prop->SetActive(false);
  prop->transform().SetLocalPosition({5, 1, -3});
  prop->transform().SetLocalEulerAngles({10, 40, 0});
  auto* rot = prop->AddComponent<RandomRotation>();
  auto* move = prop->AddComponent<RandomTranslate>();
  move->randomVector = Vec3(1, 0, 2);
  // One draw for the rotation and three for the shift. 1.0 turns by +20, from 40 to 60; 0.0 moves
  // x by -1 to 4; y takes a draw although its range is 0; 1.0 moves z by +2 to -1.
  Place(prop, {1.0, 0.0, 0.5, 1.0});
  EXPECT_NEAR(prop->transform().localEulerAngles().y, 60, 1e-3);
  EXPECT_NEAR(prop->transform().localEulerAngles().x, 10, 1e-3);
  EXPECT_NEAR(engine::Distance(prop->transform().localPosition(), Vec3(4, 1, -1)), 0, 1e-5);
  EXPECT_FLOAT_EQ(rot->startRotY, 40);
  // Fifty placements with free draws. Offsets that added up from one placement to the next would
  // soon be likely to leave the range, so this guards the rule that each starts from the woken
  // pose.
  for (int i = 0; i < 50; ++i) {
    prop->SetActive(false);
    prop->SetActive(true);
    const Vec3 p = prop->transform().localPosition();
    EXPECT_LE(std::abs(p.x - 5), 1 + 1e-5);
    EXPECT_FLOAT_EQ(p.y, 1);
    EXPECT_LE(std::abs(p.z + 3), 2 + 1e-5);
    // DeltaAngle compares across the 0/360 seam, where a plain difference could be off by a full
    // turn.
    EXPECT_LE(std::abs(engine::DeltaAngle(prop->transform().localEulerAngles().y, 40)), 20 + 1e-3);
  }
}

// A looping clip of four seconds for the random start, and the "enabled" flag that
// AnimDefaultEnable writes.
std::shared_ptr<engine::AnimatorController> LoopController() {
  auto controller = std::make_shared<engine::AnimatorController>("loop");
  auto clip = std::make_shared<engine::AnimationClip>("spin", 4.0f, true);
  clip->Rotation("", {{0, Vec3(0)}, {4, Vec3(0, 360, 0)}});
  controller->AddParameter("enabled", engine::AnimatorParameterType::Bool);
  controller->AddState("Spin", clip);
  return controller;
}

TEST_F(PropVariationTest, AnimationsStartAtARandomPointAndSpeedAndTheEnabledFlagSurvivesSwitchingOff) {
  GameObject* prop = GameObject::Create("Prop");
  prop->SetActive(false);
  auto* animator = prop->AddComponent<engine::Animator>(LoopController());
  prop->AddComponent<RandomizeAnimation>();
  auto* flag = prop->AddComponent<AnimDefaultEnable>();
  // The first draw sets the speed between 0.8 and 1.2, and the second the starting point: 0.25
  // lands 0.5 s into the clip.
  Place(prop, {1.0, 0.25});
  EXPECT_NEAR(animator->speed(), 1.2f, 1e-5);
  EXPECT_NEAR(animator->time(), 0.5f, 1e-5);
  // Set while the prop is on, the flag reaches the animator at once. The next placement must bring
  // it back without another call.
  flag->SetEnabled(true);
  EXPECT_TRUE(animator->GetBool("enabled"));
  Place(prop, {0.0, 0.0});
  EXPECT_NEAR(animator->speed(), 0.8f, 1e-5);
  EXPECT_TRUE(animator->GetBool("enabled")) << "set again when the tag shows";
}

TEST_F(PropVariationTest, TiedObjectsFollowTheirOwnerOnAndOff) {
  GameObject* owner = GameObject::Create("Owner");
  // Off while the ties are made, so that switching the owner on is the first event they see. The
  // other three objects start on, so the shadow going off shows that the reversed tie works.
  owner->SetActive(false);
  GameObject* lamp = GameObject::Create("Lamp");
  GameObject* shadow = GameObject::Create("Shadow");
  GameObject* extra = GameObject::Create("Extra");
  auto* with = owner->AddComponent<TurnOnOther>();
  with->other = lamp;
  // The same component twice on one owner: each keeps its own target and direction.
  auto* against = owner->AddComponent<TurnOnOther>();
  against->other = shadow;
  against->reverse = true;
  owner->AddComponent<TurnOtherOn>()->otherObjects = {extra};
  owner->SetActive(true);
  EXPECT_TRUE(lamp->activeSelf());
  EXPECT_FALSE(shadow->activeSelf());
  EXPECT_TRUE(extra->activeSelf());
  // Going off has to work in both directions too: the reversed object comes back on when its owner
  // goes off.
  owner->SetActive(false);
  EXPECT_FALSE(lamp->activeSelf());
  EXPECT_TRUE(shadow->activeSelf());
  EXPECT_FALSE(extra->activeSelf());
}

TEST_F(PropVariationTest, DelayedOffSwitchesItselfOffAfterItsLifeAndStartsAgainWhenShownAgain) {
  GameObject* spark = GameObject::Create("Spark");
  spark->SetActive(false);
  spark->AddComponent<DelayedOff>()->lifeTime = 0.5f;
  spark->SetActive(true);
  StepSeconds(0.4);
  EXPECT_TRUE(spark->activeSelf());
  // Shown again before the end: the new life runs from now.
  spark->SetActive(false);
  spark->SetActive(true);
  StepSeconds(0.4);
  EXPECT_TRUE(spark->activeSelf());
  // Now 0.55 s into the second life, just past its end.
  StepSeconds(0.15);
  EXPECT_FALSE(spark->activeSelf());
}

TEST_F(PropVariationTest, ATriggerShowsItsObjectAndAStateBehaviourHidesItsAnimatorWhenDone) {
  GameObject* zone = GameObject::Create("Zone");
  auto* box = zone->AddComponent<engine::BoxCollider>();
  box->SetIsTrigger(true);
  // The box reaches 2 units from the origin, so the mover at z 10 starts well outside it, and the
  // sign must stay off until the mover has come in.
  box->SetSize(Vec3(4));
  GameObject* sign = GameObject::Create("Sign");
  sign->SetActive(false);
  zone->AddComponent<TriggerOn>()->onObject = sign;
  GameObject* mover = GameObject::Create("Mover");
  mover->transform().SetPosition({0, 0, 10});
  mover->AddComponent<engine::SphereCollider>();
  auto* body = mover->AddComponent<engine::Rigidbody>();
  body->SetIsKinematic(true);
  Step(2);
  EXPECT_FALSE(sign->activeSelf());
  // Moving the body, not the transform, takes the move through the physics step, which reports the
  // contact within the next frames.
  body->MovePosition(Vec3(0));
  Step(3);
  EXPECT_TRUE(sign->activeSelf());

  // A one-shot effect: its state runs out, the animator moves on and the object hides.
  auto controller = std::make_shared<engine::AnimatorController>("oneshot");
  auto clip = std::make_shared<engine::AnimationClip>("burst", 0.1f);
  clip->Scale("", {{0, Vec3(1)}, {0.1f, Vec3(2)}});
  controller->AddState("Burst", clip);
  controller->AddState("Done");
  // An exit time of 1 means the whole clip has played, so Burst is left after 0.1 s.
  controller->AddTransition("Burst", "Done").ExitTime(1);
  // State 0 is Burst, because it was added first. The behaviour has to sit on the state that is
  // being left, not on Done.
  controller->state(0).behaviours.push_back(std::make_shared<NewAnimBehaviour>());
  GameObject* effect = GameObject::Create("Effect");
  effect->AddComponent<engine::Animator>(controller);
  // Three frames are shorter than the clip, so the effect is still visible; 0.2 s more take it
  // past the end.
  Step(3);
  EXPECT_TRUE(effect->activeSelf());
  StepSeconds(0.2);
  EXPECT_FALSE(effect->activeSelf());
}

TEST_F(PropVariationTest, ACopiedPropVariesItsOwnParts) {
  std::vector<GameObject*> parts;
  GameObject* prop = Prop(2, parts);
  auto* few = prop->AddComponent<OneOfFew>();
  few->objs = Refs(parts);
  // A single draw is scripted, for the copy's placement. The original stays off and takes none.
  Random::Script({0.0});
  GameObject* copy = engine::World::Get().Instantiate(prop);
  copy->SetActive(true);
  GameObject* copyPart = copy->transform().GetChild(0)->gameObject();
  // The copy's list has to point at the copy's own children. If it still pointed at the original's
  // parts, the copy would switch those and leave both of its own on.
  EXPECT_EQ(copy->GetComponent<OneOfFew>()->objs[0].Get(), copyPart);
  EXPECT_TRUE(copyPart->activeSelf());
  EXPECT_FALSE(copy->transform().GetChild(1)->gameObject()->activeSelf());
}

}  // namespace
