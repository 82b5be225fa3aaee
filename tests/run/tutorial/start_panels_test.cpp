// The first run's steering and brake panels as touches reach them, and the hint keeper that
// remembers them and the roadside hint signs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "car/CarMovement.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/storage/kv_store.h"
#include "run/tutorial/SteeringHalves.h"
#include "run/tutorial/Tutorial.h"
#include "run/tutorial/TutorialBrakes.h"
#include "run/tutorial/TutorialSteering.h"
#include "support/headless.h"

namespace {
using engine::GameObject;
using engine::InputEvent;
using engine::InputSystem;

// A finger going down (or up) on a half of the 1280 x 720 screen, `after` real seconds after the
// event before it.
struct Touch {
  double after;
  int finger;
  bool left;
  // Left out of a braced entry, it means a finger going down; an entry with a fourth value of
  // false lifts that finger.
  bool down = true;
};

// Holds the run at time scale 0 with a hint keeper in place, so a panel that lets the run go shows
// up as a time scale of 1. The derived fixtures call this SetUp first and only then build their
// panel.
class StartPanelsTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    InputSystem::SetScreenSize(1280, 720);
    GameObject* keeper = GameObject::Create("Tutorial");
    hints = keeper->AddComponent<Tutorial>();
    StepSeconds(1);  // the clocks are well past their start when a run shows a panel
    // Set only after StepSeconds, which waits on the game clock. From here on Play measures its
    // waits in real time.
    engine::Time::SetTimeScale(0);
  }
  // The car instance and the time scale are reached through static names, not through the fixture,
  // so they are put back here; otherwise the next test could start with this one's paused car or
  // its stopped clock.
  void TearDown() override {
    CarMovement::Instance = nullptr;
    engine::Time::SetTimeScale(1);
  }

  // Feeds the touches one after another and gives each a frame of its own. An entry with `after` 0
  // is therefore handled one frame, 1/60 s, after the entry before it.
  void Play(const std::vector<Touch>& touches) {
    for (const Touch& t : touches) {
      // The wait is counted from the end of the frame that handled the previous event and rounds
      // up to whole frames. For 0.1 s the loop steps six frames and the event's own Step is the
      // seventh, about 0.117 s. The small slack keeps rounding in the clock from adding one more
      // frame.
      const double until = engine::Time::realtimeSinceStartup() + t.after - 1e-6;
      while (engine::Time::realtimeSinceStartup() < until) Step();
      // The screen's middle is at x = 640, so 300 lies well inside the left half and 980 well
      // inside the right. A lift is fed by finger number alone, which makes `left` irrelevant in
      // an entry that lifts.
      const engine::Vec2 at(t.left ? 300.0f : 980.0f, 360.0f);
      InputSystem::Get().Feed(t.down ? InputEvent::TouchBegin(t.finger, at) : InputEvent::TouchEnd(t.finger));
      Step();
    }
  }

  // A paused run the panels can see (never started).
  void PausedRun() {
    GameObject* o = GameObject::Create("Car");
    o->SetActive(false);
    CarMovement::Instance = o->AddComponent<CarMovement>();
    // With this flag set, finishing a panel still stores the hint but must leave the time scale at
    // 0.
    CarMovement::Instance->gamePaused = true;
  }

  Tutorial* hints = nullptr;
};

// A finished brake panel switches itself off, so the tests read completion from the panel's own
// active flag.
class BrakesHintTest : public StartPanelsTest {
 protected:
  void SetUp() override {
    StartPanelsTest::SetUp();
    panel = GameObject::Create("BrakesTutorial");
    warning = GameObject::Create("DelayWarning", &panel->transform());
    // Hidden from the start, so a visible warning can only come from the panel having shown it.
    warning->SetActive(false);
    panel->AddComponent<TutorialBrakes>()->delayWarning = warning;
  }
  GameObject* panel = nullptr;
  GameObject* warning = nullptr;
};

// Each half has to be touched, and the two touches must lie close together. The order does not
// matter, and a slow pair does not spoil a later quick one.
TEST_F(BrakesHintTest, BothHalvesWithinATenthAndABitCompleteItInEitherOrder) {
  const struct {
    const char* name;
    std::vector<Touch> touches;
    bool done;
  } cases[] = {
      {"left, then right 0.1 s later", {{0, 1, true}, {0.1, 2, false}}, true},
      {"right, then left 0.1 s later", {{0, 1, false}, {0.1, 2, true}}, true},
      {"two fingers on the two halves in one frame", {{0, 1, true}, {0, 2, false}}, true},
      {"two fingers on one half in one frame", {{0, 1, true}, {0, 2, true}}, false},
      {"left, then right 0.2 s later", {{0, 1, true}, {0.2, 2, false}}, false},
      {"0.2 s apart, then left again 0.05 s after the right",
       {{0, 1, true}, {0.2, 2, false}, {0.02, 1, true, false}, {0.03, 3, true}},
       true},
      {"lifted and touched again on the same half", {{0, 1, true}, {0.05, 1, true, false}, {0.05, 2, true}}, false},
  };
  // The cases share one world, and a completed one leaves the panel off, the time scale at 1 and
  // the hint recorded. Everything is set back by hand before the touches are played.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Prefs::DeleteAll();
    // Emptying the store is not enough, because the keeper holds this flag in memory as well.
    hints->brakesDone = false;
    auto* brakes = panel->GetComponent<TutorialBrakes>();
    brakes->leftTouch = brakes->rightTouch = 0;
    brakes->firstTouchLeft = true;
    warning->SetActive(false);
    panel->SetActive(true);
    engine::Time::SetTimeScale(0);
    Play(c.touches);
    EXPECT_EQ(!panel->activeSelf(), c.done);
    EXPECT_EQ(engine::Prefs::GetInt("brakesTut"), c.done ? 1 : 0);
    EXPECT_EQ(hints->BrakesFirst(), !c.done);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.done ? 1 : 0) << "the run is held until the brake is done";
    // Checked only for unfinished cases: a completed one may have shown the warning on its way, as
    // when the right half comes 0.2 s late and a new left touch then completes the pair.
    if (!c.done) {
      EXPECT_TRUE(warning->activeSelf()) << "too slow, or one side only: the warning";
    }
    // The cases reuse finger numbers 1 to 3, so all three are lifted, and a frame is run to take
    // the lifts in, before the next case switches the panel on again.
    for (int finger = 1; finger <= 3; ++finger) InputSystem::Get().Feed(InputEvent::TouchEnd(finger));
    Step();
  }
}

// One key press stands in for both halves, with no second press needed.
TEST_F(BrakesHintTest, TheGKeyCompletesItAndAPausedRunStaysPaused) {
  PausedRun();
  InputSystem::Get().Feed(InputEvent::KeyDown(engine::Key::G));
  Step();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(engine::Prefs::GetInt("brakesTut"), 1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0) << "the player paused the run meanwhile: it stays paused";
}

class SteeringHintTest : public StartPanelsTest {
 protected:
  void SetUp() override {
    StartPanelsTest::SetUp();
    panel = GameObject::Create("SteeringTutorial");
    auto* steering = panel->AddComponent<TutorialSteering>();
    // The two components sit on the same object, and the halves reach the steering panel through
    // this pointer, which has to be set by hand here.
    panel->AddComponent<SteeringHalves>()->panel = steering;
  }
  GameObject* panel = nullptr;
};

TEST_F(SteeringHintTest, BothHalvesTouchedAnyTimeApartCompleteItAndOneHalfHoldsTheRun) {
  // The second touch uses another finger on the same half, which shows that halves are counted,
  // not fingers.
  Play({{0, 1, true}, {0.1, 1, true, false}, {0.2, 2, true}, {0.1, 2, true, false}});
  EXPECT_TRUE(panel->activeSelf()) << "the left half twice is not both halves";
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(hints->SteeringFirst());
  // Ten real seconds pass with the time scale still at 0, and the left touch from the first Play
  // still counts. Steering has no time limit between halves, unlike the brakes.
  Play({{10, 3, false}});
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(engine::Prefs::GetInt("steeringTut"), 1);
  EXPECT_FALSE(hints->SteeringFirst());
}

TEST_F(SteeringHintTest, TheArrowKeysTouchTheHalvesAndAPausedRunStaysPaused) {
  PausedRun();
  InputSystem::Get().Feed(InputEvent::KeyDown(engine::Key::RightArrow));
  Step();
  // The right arrow is released before the left one goes down, so a half has to stay touched after
  // its key is let go.
  InputSystem::Get().Feed(InputEvent::KeyUp(engine::Key::RightArrow));
  InputSystem::Get().Feed(InputEvent::KeyDown(engine::Key::LeftArrow));
  Step();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(engine::Prefs::GetInt("steeringTut"), 1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
}

// The keeper of the hints: what it reads when it is made, and the roadside signs.
class HintKeeperTest : public testing_support::HeadlessTest {
 protected:
  // A keeper with two signs for each of its six kinds of stop, made after the store is set.
  Tutorial* Keeper() {
    GameObject* o = GameObject::Create("Tutorial");
    // Kept inactive until the lists are filled, so the keeper wakes with all its signs in place.
    o->SetActive(false);
    auto* keeper = o->AddComponent<Tutorial>();
    // The order fixes the numbering used throughout: list 0 is stop number 1 for TutSeen, list 5
    // is number 6. Service signs, at index 4, are therefore number 5.
    Tutorial::HintList* lists[] = {&keeper->tutorialGasBig, &keeper->tutorialGasMedium, &keeper->tutorialGasSmall,
                                   &keeper->tutorialDonut,  &keeper->tutorialService,   &keeper->tutorialJunkyard};
    signs.clear();
    for (int kind = 0; kind < 6; ++kind)
      for (int side = 0; side < 3; ++side) {
        GameObject* sign = GameObject::Create("Sign");
        // A third sign beyond the two a kind uses, which no reset touches.
        if (side == 2) sign->SetActive(false);
        lists[kind]->emplace_back(sign);
        // The signs are stored flat, three to a kind, so kind k has its signs at 3k, 3k + 1 and 3k
        // + 2. For kind 4 those are 12, 13 and 14.
        signs.push_back(sign);
      }
    o->SetActive(true);
    return keeper;
  }
  // Which of the six kinds show both their signs, "x" where neither shows.
  std::string Shown() const {
    std::string s;
    // One character is added for each kind, its number or an "x". With stops 1, 3 and 5 seen, the
    // result is "x2x4x6".
    for (int kind = 0; kind < 6; ++kind) {
      const bool a = signs[3 * kind]->activeSelf(), b = signs[3 * kind + 1]->activeSelf();
      EXPECT_EQ(a, b);
      EXPECT_FALSE(signs[3 * kind + 2]->activeSelf()) << "only the first two signs of a kind are used";
      s += a ? std::to_string(kind + 1) : "x";
    }
    return s;
  }
  std::vector<GameObject*> signs;
};

TEST_F(HintKeeperTest, StopsUsedStoreTheirHintAndTheSignsChangeAtTheNextRunReset) {
  // Stored before Keeper() is called, because the keeper reads the store when it is made.
  engine::Prefs::SetInt("steeringTut", 1);
  Tutorial* keeper = Keeper();
  EXPECT_FALSE(keeper->SteeringFirst());
  EXPECT_TRUE(keeper->BrakesFirst());
  keeper->ResetTutorial();
  EXPECT_EQ(Shown(), "123456");
  keeper->TutSeen(1);  // fuel at section difficulty 0
  keeper->TutSeen(3);  // fuel at difficulty 2
  keeper->TutSeen(5);
  EXPECT_EQ(Shown(), "123456") << "a sign seen in a run stays until the next run";
  keeper->ResetTutorial();
  EXPECT_EQ(Shown(), "x2x4x6");
  EXPECT_EQ(engine::Prefs::GetInt("seenTut1"), 1);
  EXPECT_EQ(engine::Prefs::GetInt("seenTut3"), 1);
  EXPECT_EQ(engine::Prefs::GetInt("seenTut2"), 0);
  // Only 1 to 6 are stop numbers; anything outside that range must leave no key behind.
  for (int wrong : {0, 7, -1}) keeper->TutSeen(wrong);
  EXPECT_FALSE(engine::Prefs::HasKey("seenTut0"));
  EXPECT_FALSE(engine::Prefs::HasKey("seenTut7"));
}

TEST_F(HintKeeperTest, WithoutSavingTheSignsShowEveryRunAndWithoutRoadHintsNothingChanges) {
  Tutorial* keeper = Keeper();
  keeper->saveRoadTuts = false;
  keeper->TutSeen(2);
  keeper->ResetTutorial();
  EXPECT_EQ(Shown(), "123456");
  EXPECT_FALSE(engine::Prefs::HasKey("seenTut2"));

  // Stop 4 is marked as seen in the store, yet its signs are still expected to show: with road
  // hints off, a reset leaves the signs as they were.
  engine::Prefs::SetInt("seenTut4", 1);
  keeper->saveRoadTuts = true;
  keeper->showRoadTuts = false;
  keeper->TutSeen(6);
  keeper->ResetTutorial();
  EXPECT_EQ(Shown(), "123456") << "not updated";
  EXPECT_FALSE(engine::Prefs::HasKey("seenTut6")) << "not stored";
}

}  // namespace
