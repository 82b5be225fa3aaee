// A fresh save's first run on a real location: it holds for the steering panel, then the brake
// panel, both done with the keys a player has and stored once; the signs over the stops go once
// their kind has been used; the first-visit card reports the first interaction once.
#include <gtest/gtest.h>

#include <string>

#include "boot/MainLoader.h"
#include "car/CarMovement.h"
#include "car/TriggerType.h"
#include "catalogue/AnalyticsEvents.h"
#include "content/game/game_harness.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/storage/kv_store.h"
#include "engine/ui/press_button.h"
#include "road/RoadManager.h"
#include "run/IngameController.h"
#include "run/tutorial/Tutorial.h"

namespace {
using engine::GameObject;
using engine::InputEvent;
using engine::Key;
using game_testing::GameHarness;
using game_testing::Shown;


void Tap(Key key, GameHarness& game) {
  engine::InputSystem::Get().Feed(InputEvent::KeyDown(key));
  game.Frame();
  engine::InputSystem::Get().Feed(InputEvent::KeyUp(key));
  game.Frame();
}

class FirstRunHintsTest : public ::testing::Test {
 protected:
  FirstRunHintsTest() : game_("first_run_hints") {
    AnalyticsEvents::SetSink([this](const std::string& name, const AnalyticsEvents::Data& data) {
      if (name == "first_interaction") {
        ++firstInteractions_;
        EXPECT_TRUE(data.empty());
      }
    });
  }
  ~FirstRunHintsTest() override {
    AnalyticsEvents::SetSink({});
    MainLoader::SetSceneAfterBoot({});
  }
  CarMovement* Open(const std::string& scene) {
    EXPECT_TRUE(game_.BootInto(scene));
    return CarMovement::Instance;
  }

  GameHarness game_;
  int firstInteractions_ = 0;
};

TEST_F(FirstRunHintsTest, TheFirstRunHoldsForTheSteeringThenTheBrakePanelAndLaterRunsDoNot) {
  CarMovement* car = Open("scene_desert_day");
  ASSERT_NE(car, nullptr);
  ASSERT_NE(Tutorial::Instance, nullptr);
  ASSERT_TRUE(game_.StepUntil([] { return Shown("SteeringTutorial"); }, 15));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  const double heldAt = engine::Time::time();
  // One half only, however long: the run stays held.
  Tap(Key::LeftArrow, game_);
  game_.StepUntil([] { return false; }, 10);
  EXPECT_TRUE(Shown("SteeringTutorial"));
  EXPECT_DOUBLE_EQ(engine::Time::time(), heldAt);
  EXPECT_TRUE(car->startDelay);
  Tap(Key::RightArrow, game_);
  EXPECT_FALSE(Shown("SteeringTutorial"));
  EXPECT_EQ(engine::Prefs::GetInt("steeringTut"), 1);

  // The brake panel 0.9 s of game time on; the G key closes it.
  ASSERT_TRUE(game_.StepUntil([] { return Shown("BrakesTutorial"); }, 3));
  EXPECT_NEAR(engine::Time::time() - heldAt, 0.05 + 0.9, 0.05);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(engine::Prefs::GetInt("brakesTut"), 0);
  Tap(Key::G, game_);
  EXPECT_FALSE(Shown("BrakesTutorial"));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(engine::Prefs::GetInt("brakesTut"), 1);
  EXPECT_FALSE(car->startDelay);

  // The next run of the scene, and a new visit, start without them.
  ASSERT_EQ(engine::ui::PressButton("PauseBtn"), engine::ui::PressResult::Pressed);
  ASSERT_EQ(engine::ui::PressButton("RestartBtn"), engine::ui::PressResult::Pressed);
  ASSERT_TRUE(game_.StepUntil([car] { return !car->startDelay; }, 10));
  EXPECT_FALSE(Shown("SteeringTutorial"));
  EXPECT_FALSE(Shown("BrakesTutorial"));
  engine::SceneManager::LoadScene("scene_snow_day");
  ASSERT_TRUE(game_.WaitForScene("scene_snow_day", 3));
  CarMovement* next = CarMovement::Instance;
  ASSERT_TRUE(game_.StepUntil([next] { return next->carLoaded && !next->startDelay; }, 10)) << "held again";
  EXPECT_FALSE(Shown("SteeringTutorial"));
  EXPECT_EQ(firstInteractions_, 1) << "the first interaction is reported once";
  EXPECT_FALSE(Shown("FirstVisitInfo")) << "and the card shown once";
}

TEST_F(FirstRunHintsTest, AFuelStopUsedAtItsDifficultyPutsAwayItsSignsFromTheNextRunOn) {
  game_.SeenFirstRunHints();
  CarMovement* car = Open("scene_poland_day");
  ASSERT_NE(car, nullptr);
  RoadManager* road = RoadManager::Instance;
  ASSERT_NE(road, nullptr);
  ASSERT_TRUE(game_.StepUntil([car] { return car->carLoaded && !car->startDelay; }, 10));
  EXPECT_TRUE(Shown("FirstVisitInfo")) << "a first visit shows its card";
  // Every stop of the road carries its sign while its kind is unused.
  auto sign = [](const RoadManager::ObjectRef& stop) {
    engine::Transform* hint = stop ? stop->transform().Find("FirstRunHint") : nullptr;
    return hint ? hint->gameObject() : nullptr;
  };
  for (const RoadManager::ObjectRef* stop : {&road->gasStationL[0], &road->gasStationR[2], &road->garageL,
                                             &road->doughnutR, &road->junkyardL}) {
    ASSERT_NE(sign(*stop), nullptr);
    EXPECT_TRUE(sign(*stop)->activeSelf());
  }

  // The car refuels at a station at section difficulty 0, then at one at difficulty 2.
  for (int diff : {0, 2}) {
    car->currentDiff = diff;
    GameObject* station = road->gasStationR[static_cast<size_t>(diff)].Get();
    engine::Transform* pickup = station->transform().Find("FuelPickup");
    ASSERT_NE(pickup, nullptr);
    car->HandleTrigger(ETriggerType::Fuel, *pickup->gameObject(), pickup->gameObject()->GetComponent<engine::Collider>());
  }
  EXPECT_EQ(engine::Prefs::GetInt("seenTut1"), 1);
  EXPECT_EQ(engine::Prefs::GetInt("seenTut2"), 0);
  EXPECT_EQ(engine::Prefs::GetInt("seenTut3"), 1);
  EXPECT_TRUE(sign(road->gasStationL[0])->activeSelf()) << "the signs change at the next run";

  IngameController::Instance->RestartLevel();
  game_.Frame();
  EXPECT_FALSE(sign(road->gasStationL[0])->activeSelf());
  EXPECT_FALSE(sign(road->gasStationR[0])->activeSelf());
  EXPECT_TRUE(sign(road->gasStationL[1])->activeSelf());
  EXPECT_FALSE(sign(road->gasStationR[2])->activeSelf());
  EXPECT_TRUE(sign(road->garageR)->activeSelf());
}

}  // namespace
