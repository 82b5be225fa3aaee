// The road-life content: every template builds with its parts linked, copies keep their links to
// their own parts, and the traffic template runs on a real road.
#include <gtest/gtest.h>

#include <cmath>

#include "car/CollisionType.h"
#include "car/TriggerType.h"
#include "content/registry.h"
#include "content/road/life/roadlife_parts.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/ui/text.h"
#include "engine/render/renderer.h"
#include "engine/scene/assets.h"
#include "road/life/AICars.h"
#include "road/life/CarAI.h"
#include "road/life/CarAIVisual.h"
#include "road/life/CarAlert.h"
#include "road/life/CarWreck.h"
#include "road/life/Dolphin.h"
#include "road/life/EagleStart.h"
#include "road/life/LearnerRobot.h"
#include "road/life/LearnerRobotsManager.h"
#include "road/life/PoliceCar.h"
#include "road/life/PolicePatrol.h"
#include "road/life/TireStack.h"
#include "road/life/Tractor.h"
#include "road/life/Train.h"
#include "road/life/WreckedCar.h"
#include "road/life/roadlife_fixture.h"

using namespace roadlife_test;
namespace rl = content::roadlife;

namespace {

class RoadLifeContentTest : public RoadLifeTest {
 protected:
  void SetUp() override {
    RoadLifeTest::SetUp();
    content::RegisterAudioContent();  // what is registered goes with each test's fresh world
    content::RegisterRoadLifeContent();
  }
  GameObject* Make(const std::string& path) {
    GameObject* o = engine::Content::Instantiate(path);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
};

TEST_F(RoadLifeContentTest, EveryTemplateBuildsAndRunsAFewFrames) {
  std::vector<std::string> paths = {rl::kTrafficPath,      rl::kCarAlertPath,      rl::kCarAlertEmptyPath,
                                    rl::kPolicePatrolPath, rl::kWreckPath,         rl::kWreckModelPath,
                                    rl::kTrainCrossingPath, rl::kTractorPath,      rl::kTirePath,
                                    rl::kTireStackPath,    rl::kLearnerRobotPath,  rl::kLearnerRobotsPath,
                                    rl::kLearnerExitPath,  rl::kDolphinPath,       rl::kWavePath,
                                    rl::kTumbleweedPath,   rl::kEaglePath,         rl::kFishPath};
  for (int i = 0; i < rl::kTrafficKinds; ++i) paths.push_back(rl::kTrafficCarPath + std::to_string(i));
  const int warnings = engine::Log::WarningCount();
  for (const std::string& p : paths) Make(p);
  Step(30);
  EXPECT_EQ(engine::Log::WarningCount(), warnings) << engine::Log::LastLine();
}

TEST_F(RoadLifeContentTest, TheTrafficTemplateHasTwelveDriveableCarsLinkedToTheCopy) {
  GameObject* traffic = Make(rl::kTrafficPath);
  auto* cars = traffic->GetComponent<AICars>();
  ASSERT_NE(cars, nullptr);
  ASSERT_EQ(cars->AICar.size(), 12u);
  EXPECT_EQ(cars->alertObj.Get(), traffic->GetComponent<CarAlert>());
  EXPECT_EQ(traffic->GetComponent<CarAlert>()->carAlertList.size(), 10u);
  for (auto& ref : cars->AICar) {
    GameObject* car = ref.Get();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->transform().parent(), &traffic->transform());  // the copy's own cars
    EXPECT_FALSE(car->activeSelf());
    EXPECT_EQ(car->layer(), CarAI::kTrafficLayer);
    EXPECT_EQ(CollisionKindOf(car), ECollisionType::RoadCar);
    auto* ai = car->GetComponent<CarAI>();
    ASSERT_NE(ai, nullptr);
    EXPECT_TRUE(ai->anim && ai->audioSEngine && ai->audioSHit && ai->audioC);
    EXPECT_EQ(ai->anim->gameObject(), car);
    EXPECT_TRUE(ai->audioSEngine->gameObject()->transform().IsChildOf(&car->transform()));
    // The rays start inside the car's own box.
    const auto* box = car->GetComponent<engine::BoxCollider>();
    const Vec3 d = ai->rayOrigin - box->center();
    EXPECT_LT(std::fabs(d.z), box->size().z / 2);
    EXPECT_LT(std::fabs(d.y), box->size().y / 2);
    auto* visual = car->GetComponent<CarAIVisual>();
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(visual->carParts.size(), 1u);
    EXPECT_TRUE(visual->carParts[0]->gameObject()->transform().IsChildOf(&car->transform()));
  }
}

TEST_F(RoadLifeContentTest, ContentTrafficOnARealRoadIsReleasedAndLeaves) {
  StraightRoad road(30);
  CarMovement* player = MakeController();
  player->roadDiff = 7;  // level 2, column 1: some cars come towards the player
  GameObject* traffic = Make(rl::kTrafficPath);
  auto* cars = traffic->GetComponent<AICars>();
  EXPECT_EQ(road.road().trafficManager, cars);
  auto& s = road.scene;
  s.PutCar(road.Marker(s.road->closestPlane));
  s.driver->speed = 0.5f;
  int released = 0, oncoming = 0;
  std::vector<bool> seen(cars->AICar.size(), false);
  for (int step = 0; step < 50 * 60; ++step) {
    OneStep();
    for (size_t i = 0; i < cars->AICar.size(); ++i) {
      CarAI* car = cars->AICar[i]->GetComponent<CarAI>();
      const bool on = car->gameObject()->activeSelf();
      if (on && !seen[i]) {
        ++released;
        if (car->direction < 0) ++oncoming;
        EXPECT_TRUE(car->carSet);
      }
      seen[i] = on;
    }
  }
  EXPECT_GE(released, 10);
  EXPECT_GE(oncoming, 1);
  EXPECT_GE(links.Count(RecordingLinks::Overtake()), 1);
}

TEST_F(RoadLifeContentTest, ThePolicePostParksItsCarWithLightsOff) {
  GameObject* post = Make(rl::kPolicePatrolPath);
  auto* patrol = post->GetComponent<PolicePatrol>();
  ASSERT_NE(patrol, nullptr);
  PoliceCar* car = patrol->pc.Get();
  ASSERT_NE(car, nullptr);
  EXPECT_TRUE(car->transform().IsChildOf(&post->transform()));
  EXPECT_TRUE(car->rb && car->audioS && car->audioC);
  EXPECT_FALSE(car->lights->activeSelf());
  EXPECT_EQ(car->gameObject()->tag(), "police_car");
  EXPECT_EQ(patrol->trig.size(), 1u);
  EXPECT_TRUE(patrol->trig[0]->isTrigger());
  ASSERT_NE(post->GetComponent<TriggerType>(), nullptr);
  EXPECT_EQ(post->GetComponent<TriggerType>()->triggerType, ETriggerType::Police);
  patrol->ShowLights();
  EXPECT_TRUE(car->lights->activeSelf());
  EXPECT_EQ(car->lights->tag(), "police_light");
}

// The road stands both posts with its own heading, one each side; each must catch a car on the road
// and park its car between the booth and the road, not behind the booth.
TEST_F(RoadLifeContentTest, EachSidesPoliceCheckReachesTheRoad) {
  for (bool right : {false, true}) {
    SCOPED_TRACE(right ? "right post" : "left post");
    GameObject* post = Make(right ? rl::kPolicePatrolRightPath : rl::kPolicePatrolPath);
    const float side = right ? 1.0f : -1.0f;
    post->transform().SetPosition({side * 6.0f, 0.05f, 0});
    auto* trigger = post->GetComponent<engine::BoxCollider>();
    ASSERT_NE(trigger, nullptr);
    const float checkX = post->transform().TransformPoint(trigger->center()).x;
    EXPECT_LT(std::abs(checkX), 6.0f - 1.0f);  // toward the road's centre, by more than the booth
    EXPECT_LT(std::abs(checkX) + trigger->size().x / 2, 6.0f + 0.5f);  // and not out behind the post
    GameObject* car = post->GetComponent<PolicePatrol>()->pc->gameObject();
    GameObject* booth = post->transform().Find("Booth")->gameObject();
    EXPECT_LT(std::abs(car->transform().position().x), std::abs(booth->transform().position().x));
  }
}

TEST_F(RoadLifeContentTest, HazardsAndWildlifeCarryTheirLinks) {
  auto* train = Make(rl::kTrainCrossingPath)->GetComponent<Train>();
  ASSERT_NE(train, nullptr);
  EXPECT_TRUE(train->train && train->barrier1 && train->barrier2);
  EXPECT_EQ(CollisionKindOf(train->train.Get()), ECollisionType::Train);
  auto* tractor = Make(rl::kTractorPath)->GetComponentInChildren<Tractor>();
  ASSERT_NE(tractor, nullptr);
  EXPECT_EQ(tractor->wheelsSmall.size(), 2u);
  EXPECT_EQ(tractor->wheelsBig.size(), 2u);
  StepSeconds(1);
  EXPECT_LT(tractor->transform().localPosition().x, tractor->startPosition.x);
  auto* stack = Make(rl::kTireStackPath)->GetComponent<TireStack>();
  ASSERT_NE(stack, nullptr);
  EXPECT_GE(stack->cfs.size(), 3u);
  EXPECT_LE(stack->cfs.size(), 5u);
  EXPECT_EQ(CollisionKindOf(stack->gameObject()), ECollisionType::TireStack);
  auto* robots = Make(rl::kLearnerRobotsPath)->GetComponent<LearnerRobotsManager>();
  ASSERT_NE(robots, nullptr);
  EXPECT_EQ(robots->robots.size(), 4u);
  EXPECT_EQ(robots->routes.size(), 3u);
  for (auto& r : robots->robots) EXPECT_FALSE(r->gameObject()->activeSelf());
  StepSeconds(2.1);
  EXPECT_TRUE(robots->robots[0]->gameObject()->activeSelf());
  auto* dolphin = Make(rl::kDolphinPath)->GetComponent<Dolphin>();
  EXPECT_TRUE(dolphin->dolphinBody && dolphin->splashStart && dolphin->splashEnd);
  auto* eagle = Make(rl::kEaglePath)->GetComponent<EagleStart>();
  EXPECT_FALSE(eagle->eagle->activeSelf());
}

TEST_F(RoadLifeContentTest, TheWreckAndTheGenericModel) {
  auto* wreck = Make(rl::kWreckPath)->GetComponent<CarWreck>();
  ASSERT_NE(wreck, nullptr);
  EXPECT_TRUE(wreck->enemyScore && wreck->enemyAvatar && wreck->canvasObject);
  EXPECT_FALSE(wreck->canvasObject->activeSelf());
  EXPECT_TRUE(wreck->canvasObject->GetComponent<engine::Animator>()->HasParameter("opened"));
  auto* model = Make(rl::kWreckModelPath)->GetComponent<WreckedCar>();
  ASSERT_NE(model, nullptr);
  ASSERT_EQ(model->carRenderers.size(), 1u);
  EXPECT_EQ(model->carRenderers[0]->sharedMaterial()->shader()->name(), "Kalvero/CarPaintDirt");
}

}  // namespace
