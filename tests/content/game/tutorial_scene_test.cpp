// The tutorial scene from the boot, played as a new player plays it: each stage's intro holds the
// run until GO, the car is steered at the caps and the stops, each stage ends once, passed or
// failed, with the end panel's buttons, and the progress and the analytics events follow.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "boot/MainLoader.h"
#include "car/CarLinks.h"
#include "car/CarMovement.h"
#include "catalogue/AnalyticsEvents.h"
#include "content/game/game_harness.h"
#include "content/scenes/tutorial_stages.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/storage/kv_store.h"
#include "engine/ui/press_button.h"
#include "engine/ui/text.h"
#include "road/life/PoliceCar.h"
#include "run/tutorial/Tutorial01.h"
#include "run/tutorial/Tutorial01Coin.h"
#include "run/tutorial/TutorialBehaviour.h"
#include "run/tutorial/TutorialLearner.h"
#include "run/tutorial/TutorialManager.h"

namespace {
using content::kTutorialFinish;
using engine::GameObject;
using engine::InputEvent;
using engine::Key;
using game_testing::GameHarness;
using game_testing::Shown;


std::string TextOf(const TutorialManager::TextRef& text) { return text ? text->text() : "<none>"; }

// The end panel's buttons.
bool ButtonShown(const char* name) {
  // The button is looked up under the end panel, not in the whole scene. A missing panel, a
  // missing button and a hidden one all give false.
  GameObject* panel = engine::GameObject::Find("TutFinalMenuBox");
  engine::Transform* button = panel ? panel->transform().Find(name) : nullptr;
  return button && button->gameObject()->activeInHierarchy();
}

// The analytics events the game sends, in order, with their step index when they have one.
struct Event {
  std::string name;
  // -1 stands for an event that carried no step_index, so `{"tutorial_start"}` in an expected list
  // matches only an event without a step.
  int step = -1;
  // Comparing both fields lets a whole vector of events be checked at once: names, steps, order
  // and count.
  bool operator==(const Event&) const = default;
};

// Boots the tutorial scene in a fresh harness and records the tutorial events as they are sent.
// Tests call Open, then Go to close an intro, then DriveToTheEnd to play the attempt out. Stored
// and events_ then show what the attempt left behind.
class TutorialSceneTest : public ::testing::Test {
 protected:
  TutorialSceneTest() : game_("tutorial") {
    AnalyticsEvents::SetSink([this](const std::string& name, const AnalyticsEvents::Data& data) {
      // rfind with position 0 can match only at the start, so this is a prefix test: events of
      // other families are dropped and do not disturb the exact lists the tests compare.
      if (name.rfind("tutorial_", 0) != 0) return;
      Event e{name};
      for (const auto& [key, value] : data) {
        if (key == "step_index") e.step = std::get<int>(value);
        if (key == "tutorial_id") {
          EXPECT_EQ(std::get<std::string>(value), "tutorial_main");
        }
      }
      events_.push_back(e);
    });
  }
  ~TutorialSceneTest() override {
    // The sink holds a pointer to this fixture and outlives it unless emptied. The destructor body
    // runs before events_ is destroyed, so no event can reach a dead vector.
    AnalyticsEvents::SetSink({});
    MainLoader::SetSceneAfterBoot({});
  }

  CarMovement* Open() {
    // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
    // value. The tests check the returned car themselves.
    EXPECT_TRUE(game_.BootInto("tutorial_scene"));
    return CarMovement::Instance;
  }

  // Waits for the stage's intro and closes it with GO.
  bool Go() {
    // False means either that no intro came up within the limit or that GO could not be pressed.
    if (!game_.StepUntil([] { return Shown("TutorialIntro"); }, 5)) return false;
    return engine::ui::PressButton("GoBtn") == engine::ui::PressResult::Pressed;
  }

  // Drives until the end panel shows: toward the nearest cap, task spot or crate ahead when
  // `steer`, else straight on in the lane the car starts in.
  bool DriveToTheEnd(bool steer) {
    // The result says only that the end panel came up before the limit of 90, for a pass and a
    // failure alike; callers check which one it was.
    CarMovement* car = CarMovement::Instance;
    auto& input = engine::InputSystem::Get();
    bool left = false, right = false;
    // Feeds an event only when the wanted state differs from the held one, so a key kept down over
    // many frames gives one KeyDown and later one KeyUp. `held` is the caller's variable and has
    // to mirror what was last fed.
    auto hold = [&](Key key, bool& held, bool want) {
      if (held == want) return;
      input.Feed(want ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
      held = want;
    };
    const bool ended = game_.StepUntil(
        [&] {
          if (Shown("TutFinalMenu")) return true;
          float target = 1.25f;
          if (steer && !car->gameEnded) {
            const engine::Vec3 at = car->transform().position();
            // Starts as the look-ahead range and then shrinks to the nearest find. With objects 30
            // and 12 ahead, 30 is taken first and 12 replaces it; in the other order 30 is
            // skipped. Anything 45 or more ahead leaves the target at 1.25.
            float best = 45;
            for (GameObject* o : engine::World::Get().objects()) {
              if (!o || !o->activeInHierarchy()) continue;
              const std::string& n = o->name();
              if (n != "Cap" && n != "Picked" && n != "JunkCrate") continue;
              auto* c = o->GetComponent<engine::Collider>();
              const float ahead = o->transform().position().z - at.z;
              // An object less than 1 ahead, level or behind no longer steers the car, nor does
              // one whose collider is off, so the search moves on to the next object.
              if (!c || !c->enabled() || ahead < 1 || ahead >= best) continue;
              best = ahead;
              target = o->transform().position().x;
            }
          }
          // Where the car's heading takes it a few metres on, so that it straightens in time.
          const float x = car->transform().position().x + car->transform().forward().x * 6;
          // A dead band of 0.3 on each side keeps the car from swinging between the keys. For
          // target 1.25, left is held above 1.55 and right below 0.95; between them both are up.
          // The two can never be wanted together, and a finished run releases both.
          hold(Key::LeftArrow, left, !car->gameEnded && x > target + 0.3f);
          hold(Key::RightArrow, right, !car->gameEnded && x < target - 0.3f);
          return false;
        },
        90);
    // The drive can end with an arrow still down. The input system is shared and the next call
    // starts with both flags false, so a key left down here would never be released by it.
    hold(Key::LeftArrow, left, false);
    hold(Key::RightArrow, right, false);
    game_.Frame();
    return ended;
  }

  // -99 is the default for a missing key, which tells "nothing stored" apart from the 0 that is
  // stored after the last stage.
  int Stored() const { return engine::Prefs::GetInt(TutorialManager::kStagesKey, -99); }

  GameHarness game_;
  std::vector<Event> events_;
};

TEST_F(TutorialSceneTest, AFreshSaveOpensTheFirstStageWhoseIntroHoldsTheRunUntilGo) {
  CarMovement* car = Open();
  ASSERT_NE(car, nullptr);
  const double opened = engine::Time::time();
  ASSERT_NE(TutorialManager::Instance, nullptr);
  ASSERT_TRUE(game_.StepUntil([] { return Shown("TutorialIntro"); }, 2));
  const double held = engine::Time::time() - opened;
  EXPECT_NEAR(held, TutorialBehaviour::kIntroDelay, 0.05) << "the intro waits 0.75 s of game time";
  EXPECT_EQ(events_, (std::vector<Event>{{"tutorial_start"}}));
  EXPECT_EQ(TextOf(TutorialManager::Instance->titleIntro), "Tutorial 1/7");
  EXPECT_EQ(TextOf(TutorialManager::Instance->descriptionIntro), TutorialManager::tutorialDescriptions[0]);
  EXPECT_TRUE(Shown("TutorialStage1"));
  for (const char* later : {"TutorialStage2", "TutorialStage7"}) EXPECT_FALSE(Shown(later)) << later;
  EXPECT_TRUE(dynamic_cast<Tutorial01*>(TutorialBehaviour::Instance)) << "the caps stage is the one played";

  // Held: no game time passes and the car stays where it is.
  const float z = car->transform().position().z;
  // The condition is never true, so the full limit runs out while the intro is up.
  game_.StepUntil([] { return false; }, 1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(car->gamePaused);
  EXPECT_FLOAT_EQ(car->transform().position().z, z);

  ASSERT_EQ(engine::ui::PressButton("GoBtn"), engine::ui::PressResult::Pressed);
  EXPECT_FALSE(Shown("TutorialIntro"));
  EXPECT_FALSE(car->gamePaused);
  ASSERT_TRUE(game_.StepUntil([car, z] { return car->transform().position().z > z + 20; }, 5)) << "the car drives on";
}

TEST_F(TutorialSceneTest, ANewPlayerPassesTheSevenStagesInTurnAndEndsBackInTheMenu) {
  ASSERT_NE(Open(), nullptr);
  for (int stage = 0; stage < TutorialManager::kStageCount; ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage + 1));
    ASSERT_TRUE(Go()) << "no intro";
    ASSERT_TRUE(DriveToTheEnd(true)) << "the stage never ended";
    EXPECT_TRUE(Shown("Passed"));
    EXPECT_FALSE(Shown("Failed"));
    EXPECT_EQ(TextOf(TutorialManager::Instance->title), "Tutorial " + std::to_string(stage + 1) + "/7");
    EXPECT_EQ(TextOf(TutorialManager::Instance->description), TutorialManager::tutorialDescriptions[stage]);
    const bool last = stage == TutorialManager::kStageCount - 1;
    // The stored number is the zero-based index of the stage to play next: passing the third stage
    // (index 2) stores 3. Passing the seventh stores 0, which opens the first stage again.
    EXPECT_EQ(Stored(), last ? 0 : stage + 1);
    EXPECT_FALSE(ButtonShown("RestartBtn"));
    EXPECT_EQ(ButtonShown("NextBtn"), !last);
    EXPECT_EQ(ButtonShown("MenuBtn"), last);
    ASSERT_EQ(engine::ui::PressButton(last ? "MenuBtn" : "NextBtn"), engine::ui::PressResult::Pressed);
    if (!last) {
      game_.Frame();
      // Stage objects are numbered from 1 and `stage` from 0, so after index 0 the next object is
      // TutorialStage2 and the old one TutorialStage1.
      EXPECT_TRUE(Shown(("TutorialStage" + std::to_string(stage + 2)).c_str()));
      EXPECT_FALSE(Shown(("TutorialStage" + std::to_string(stage + 1)).c_str())) << "the old stage is put away";
    }
  }
  ASSERT_TRUE(game_.WaitForScene("main_menu", 5));
  std::vector<Event> expected{{"tutorial_start"}};
  // Steps 1 to 6 only: the seventh pass sends "tutorial_complete" in place of a step, which makes
  // eight events with the start.
  for (int step = 1; step < TutorialManager::kStageCount; ++step) expected.push_back({"tutorial_step", step});
  expected.push_back({"tutorial_complete"});
  EXPECT_EQ(events_, expected);
}

TEST_F(TutorialSceneTest, AFailedCapsStageStoresNothingAndItsRetryBringsTheCapsBackOneByOne) {
  CarMovement* car = Open();
  ASSERT_TRUE(Go());
  ASSERT_TRUE(DriveToTheEnd(false)) << "straight on, past the caps, to the finish";
  auto* stage = dynamic_cast<Tutorial01*>(TutorialBehaviour::Instance);
  ASSERT_NE(stage, nullptr);
  EXPECT_FALSE(stage->tutorialDone);
  EXPECT_TRUE(Shown("Failed"));
  EXPECT_FALSE(Shown("Passed"));
  EXPECT_TRUE(ButtonShown("RestartBtn"));
  EXPECT_FALSE(ButtonShown("NextBtn"));
  EXPECT_FALSE(ButtonShown("MenuBtn"));
  EXPECT_EQ(Stored(), -99) << "a failure stores nothing";
  EXPECT_EQ(events_, (std::vector<Event>{{"tutorial_start"}})) << "and sends nothing";

  // The retry: the caps go, then come back one every 0.1 s of game time; none of that counts.
  ASSERT_EQ(engine::ui::PressButton("RestartBtn"), engine::ui::PressResult::Pressed);
  // Counts the caps by their own active flag, each true adding 1.
  auto shownCaps = [stage] {
    int n = 0;
    for (engine::Transform* cap : stage->coinParent->transform().children()) n += cap->gameObject()->activeSelf();
    return n;
  };
  // Checked before any frame has run, so the press itself must have put the caps away.
  EXPECT_EQ(shownCaps(), 0);
  std::vector<int> counts;
  for (int i = 0; i < 4; ++i) {
    const double t = engine::Time::time();
    // The wait follows game time, the clock the caps return by. The small margin keeps rounding in
    // the sum from costing an extra frame, which could let another cap in and upset the counts.
    game_.StepUntil([t] { return engine::Time::time() >= t + 0.1 - 1e-6; }, 1);
    counts.push_back(shownCaps());
  }
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(stage->currentCoins, 5);
  EXPECT_FALSE(stage->tutEnded);
  EXPECT_FALSE(Shown("TutorialIntro")) << "a retry shows no intro";
  EXPECT_FALSE(car->gamePaused);

  ASSERT_TRUE(DriveToTheEnd(true));
  EXPECT_TRUE(stage->tutorialDone);
  // The counter runs down from 5, so taking more than five caps leaves it below zero and still
  // passes.
  EXPECT_LE(stage->currentCoins, 0) << "at least five caps taken";
  EXPECT_TRUE(Shown("Passed"));
  EXPECT_EQ(Stored(), 1);
  // A second end in the same attempt, by a verge after the finish, changes nothing.
  CarLinks::Get().BreakTutorial();
  game_.StepUntil([] { return false; }, 3);
  EXPECT_TRUE(Shown("Passed"));
  EXPECT_EQ(Stored(), 1);
  EXPECT_EQ(events_, (std::vector<Event>{{"tutorial_start"}, {"tutorial_step", 1}}));
}

TEST_F(TutorialSceneTest, ACrashIntoThePickupWithoutTheBulldozerFailsTheStageAndTheRetryParksItAgain) {
  // Written before the boot so that the scene finds it on opening. Index 5 is the sixth stage.
  engine::Prefs::SetInt(TutorialManager::kStagesKey, 5);
  CarMovement* car = Open();
  ASSERT_TRUE(Go());
  EXPECT_TRUE(Shown("TutorialStage6"));
  EXPECT_TRUE(events_.empty()) << "only a visit from the first stage is a start";
  // Keep clear of the crate, then back into the lane of the pickup.
  auto& input = engine::InputSystem::Get();
  input.Feed(InputEvent::KeyDown(Key::LeftArrow));
  // Only the swerve is steered here. After the key is released the car runs on unsteered past the
  // crate, and DriveToTheEnd(false) later brings it back to the lane at 1.25.
  game_.StepUntil([car] { return car->transform().position().x < -1.0f; }, 5);
  input.Feed(InputEvent::KeyUp(Key::LeftArrow));
  game_.StepUntil([car] { return car->transform().position().z > 140; }, 20);
  ASSERT_FALSE(car->carDestroy) << "the crate was taken";
  auto* stage = dynamic_cast<TutorialLearner*>(TutorialBehaviour::Instance);
  ASSERT_NE(stage, nullptr);
  ASSERT_EQ(stage->onResetOn.size(), 1u);
  // Kept from before the crash, so the checks after the retry look at the same object and not at a
  // replacement.
  GameObject* pickup = stage->onResetOn[0].Get();
  ASSERT_NE(pickup, nullptr);
  ASSERT_TRUE(DriveToTheEnd(false));
  EXPECT_LT(car->transform().position().z, kTutorialFinish[5]) << "the run ended at the pickup, short of the finish";
  EXPECT_TRUE(pickup->activeInHierarchy()) << "the pickup stands";
  EXPECT_TRUE(Shown("Failed"));
  EXPECT_EQ(Stored(), 5);

  ASSERT_EQ(engine::ui::PressButton("RestartBtn"), engine::ui::PressResult::Pressed);
  game_.Frame();
  EXPECT_TRUE(pickup->activeInHierarchy());
  // Steering now aims at the JunkCrate that the first attempt avoided.
  ASSERT_TRUE(DriveToTheEnd(true)) << "with the bulldozer, through the pickup";
  EXPECT_FALSE(pickup->activeInHierarchy()) << "smashed";
  EXPECT_TRUE(Shown("Passed"));
  EXPECT_EQ(Stored(), 6);
  // The failed attempt added no event, and opening at a later stage sent no start.
  EXPECT_EQ(events_, (std::vector<Event>{{"tutorial_step", 6}}));
}

TEST(TutorialSceneStart, AStoredStageOutsideTheStagesStartsAtTheFirstOne) {
  // The start event follows the stored number, not the stage shown: 7 and 42 lie past the last
  // index, 6, and open the first stage without it, while 0 and -3 open the same stage with it.
  const struct {
    int stored;
    const char* stage;
    bool start;  // "tutorial_start" is sent
  } cases[] = {{0, "TutorialStage1", true}, {3, "TutorialStage4", false}, {4, "TutorialStage5", false},
               {7, "TutorialStage1", false},
               {42, "TutorialStage1", false}, {-3, "TutorialStage1", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE("stored " + std::to_string(c.stored));
    GameHarness game("tutorial_start");
    bool started = false;
    // Set before the boot, because the event can be sent while the scene opens. `started` stays
    // true once the event has been seen, whatever follows.
    AnalyticsEvents::SetSink([&](const std::string& name, const AnalyticsEvents::Data&) {
      started = started || name == "tutorial_start";
    });
    engine::Prefs::SetInt(TutorialManager::kStagesKey, c.stored);
    ASSERT_TRUE(game.BootInto("tutorial_scene"));
    game.Frame();
    EXPECT_TRUE(Shown(c.stage));
    EXPECT_EQ(started, c.start);
    // Past the intro and the run's start, which clears the road of its stops: the stage's
    // furniture is all out.
    ASSERT_TRUE(game.StepUntil([] { return Shown("TutorialIntro"); }, 3));
    engine::ui::PressButton("GoBtn");
    CarMovement* car = CarMovement::Instance;
    // GO alone is not enough: the furniture is checked only after startDelay has cleared, when the
    // run's start has done its clearing.
    ASSERT_TRUE(game.StepUntil([car] { return !car->startDelay; }, 5));
    for (engine::Transform* piece : engine::GameObject::Find(c.stage)->transform().children())
      EXPECT_TRUE(piece->gameObject()->activeSelf()) << piece->gameObject()->name();
    // Stages without a police car skip this. Checking the whole hierarchy also catches a car whose
    // own flag is on under a parent that is off.
    if (auto* police = engine::GameObject::Find(c.stage)->GetComponentInChildren<PoliceCar>(true)) {
      EXPECT_TRUE(police->gameObject()->activeInHierarchy()) << "the police car waits at its post";
    }
    // The sink refers to this pass's `started`, so it is emptied before that variable goes out of
    // scope.
    AnalyticsEvents::SetSink({});
    MainLoader::SetSceneAfterBoot({});
  }
}

}  // namespace
