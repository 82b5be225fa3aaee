/*
 * Checks when coroutine sequences run, wait, resume and end, by stepping a headless world frame by
 * frame and comparing what the sequences wrote down. A component starts a sequence, whose body
 * runs up to its first wait; later steps resume it at the point in the frame that its wait names.
 * The traces are compared whole, so an extra, missing or misplaced resume fails the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "support/headless.h"

using namespace engine;

namespace {
class Host : public Component {};

class SequenceTest : public testing_support::HeadlessTest {
 protected:
  Host* host = nullptr;
  void SetUp() override { host = GameObject::Create("host")->AddComponent<Host>(); }
  std::vector<std::string> log;
};

// Writes n + 1 entries over n waits: n = 2 gives a0 at the start, then a1 and aend on the next two
// frames. The id is taken by value so that the suspended coroutine owns its copy, while the log is
// a reference and must outlive the sequence.
Sequence Steps(std::vector<std::string>& log, std::string id, int n) {
  for (int i = 0; i < n; ++i) {
    log.push_back(id + std::to_string(i));
    co_await NextFrame();
  }
  log.push_back(id + "end");
}
}  // namespace

TEST_F(SequenceTest, RunsAtOnceToTheFirstWaitThenOncePerFrameInStartOrder) {
  host->StartSequence(Steps(log, "a", 2));
  host->StartSequence(Steps(log, "b", 2));
  EXPECT_EQ(log, (std::vector<std::string>{"a0", "b0"}));
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a0", "b0", "a1", "b1"}));
  Step();
  EXPECT_EQ(log.back(), "bend");
  EXPECT_EQ(world().scheduler().RunningCount(), 0u);
}

TEST_F(SequenceTest, GameSecondsStopWithTheTimeScaleRealSecondsDoNot) {
  bool game = false, real = false;
  // The captures live in the lambda object, not in the coroutine it returns, so the lambda is kept
  // in a named local while its sequence is suspended.
  auto waitGame = [&]() -> Sequence {
    co_await WaitSeconds(1.0);
    game = true;
  };
  auto waitReal = [&]() -> Sequence {
    co_await WaitRealSeconds(1.0);
    real = true;
  };
  host->StartSequence(waitGame());
  host->StartSequence(waitReal());
  Time::SetTimeScale(0);
  // At sixty frames a second this is two real seconds, but no game time at scale 0.
  Step(120);
  EXPECT_FALSE(game);
  EXPECT_TRUE(real);
  Time::SetTimeScale(1);
  Step(59);
  EXPECT_FALSE(game) << "one game second is sixty frames";
  // Two frames rather than one leave room for rounding in the summed frame times.
  Step(2);
  EXPECT_TRUE(game);
}

TEST_F(SequenceTest, EachWaitKindResumesWhereTheFrameOrderSays) {
  std::vector<std::string> order;
  struct Stepper : Component {
    std::vector<std::string>* order;
    void FixedUpdate() override { order->push_back("fixed"); }
    void Update() override { order->push_back("update"); }
    void LateUpdate() override { order->push_back("late"); }
  };
  auto* s = GameObject::Create("s")->AddComponent<Stepper>();
  // The handlers follow this pointer, so it is set before the first step can call them.
  s->order = &order;
  auto physics = [&]() -> Sequence {
    co_await NextPhysicsStep();
    order.push_back("step-seq");
  };
  auto frame = [&]() -> Sequence {
    co_await NextFrame();
    order.push_back("frame-seq");
  };
  auto end = [&]() -> Sequence {
    co_await EndOfFrame();
    order.push_back("end-seq");
  };
  bool flag = false;
  auto until = [&]() -> Sequence {
    co_await WaitUntil([&] { return flag; });
    order.push_back("until-seq");
  };
  host->StartSequence(physics());
  host->StartSequence(frame());
  host->StartSequence(end());
  host->StartSequence(until());
  // A frame of 0.02 seconds holds exactly one physics step, hence a single "fixed" in the trace.
  Step(1, 0.02f);
  EXPECT_EQ(order, (std::vector<std::string>{"fixed", "step-seq", "update", "frame-seq", "late", "end-seq"}));
  order.clear();
  flag = true;
  Step(1, 0.02f);
  EXPECT_EQ(order, (std::vector<std::string>{"fixed", "update", "until-seq", "late"}));
}

TEST_F(SequenceTest, AStepWaitBegunInAStepHandlerResumesAtThatStepsEndBeforeTheNextStep) {
  // Two steps in one frame: work a per-step handler hands to a sequence is done before the next
  // step's handler runs, and a sequence waiting again from its own pass waits for the next step.
  struct Stepper : Component {
    std::vector<std::string>* order;
    int n = 0;
    Sequence Later(int id) {
      co_await NextPhysicsStep();
      order->push_back("seq" + std::to_string(id));
      co_await NextPhysicsStep();
      order->push_back("again" + std::to_string(id));
    }
    void FixedUpdate() override {
      ++n;
      order->push_back("fixed" + std::to_string(n));
      // Only the first step starts a sequence, so the trace follows one sequence across both
      // steps.
      if (n == 1) StartSequence(Later(n));
    }
  };
  std::vector<std::string> order;
  auto* s = GameObject::Create("s")->AddComponent<Stepper>();
  s->order = &order;
  // At 0.02 seconds a step, 0.04 gives the two steps the test needs.
  Step(1, 0.04f);
  EXPECT_EQ(order, (std::vector<std::string>{"fixed1", "seq1", "fixed2", "again1"}));
}

TEST_F(SequenceTest, StoppingANameStopsEveryInstanceOnThatComponentOnly) {
  auto* other = GameObject::Create("other")->AddComponent<Host>();
  int ticks = 0;
  auto forever = [&]() -> Sequence {
    while (true) {
      ++ticks;
      co_await NextFrame();
    }
  };
  host->StartSequence("Police", forever());
  host->StartSequence("Police", forever());
  other->StartSequence("Police", forever());
  host->StartSequence("Other", forever());
  EXPECT_EQ(ticks, 4);
  host->StopSequence("Police");
  EXPECT_FALSE(host->IsSequenceRunning("Police"));
  EXPECT_TRUE(other->IsSequenceRunning("Police"));
  Step();
  // The four starts gave 4; the frame adds one from the other object's "Police" and one from the
  // host's "Other".
  EXPECT_EQ(ticks, 6);
}

TEST_F(SequenceTest, SwitchingTheObjectOffEndsItsSequencesAndLocalsAreDestroyed) {
  struct Guard {
    int* count;
    ~Guard() { ++*count; }
  };
  int destroyed = 0;
  bool ran = false;
  auto seq = [&]() -> Sequence {
    Guard g{&destroyed};
    co_await WaitSeconds(0.5);
    ran = true;
  };
  host->StartSequence("x", seq());
  host->gameObject()->SetActive(false);
  // No frame has run since SetActive, so the locals are destroyed within that call.
  EXPECT_EQ(destroyed, 1);
  host->gameObject()->SetActive(true);
  // Sixty frames go well past the half-second wait, so a sequence that came back with the object
  // would have set the flag.
  Step(60);
  EXPECT_FALSE(ran);
  // Disabling only the component keeps them running.
  host->StartSequence("x", seq());
  host->SetEnabled(false);
  Step(40);
  EXPECT_TRUE(ran);
}

TEST_F(SequenceTest, ASequenceCanStopItselfAndWaitForAnother) {
  std::vector<std::string> trace;
  auto child = [&]() -> Sequence {
    co_await WaitSeconds(0.1);
    trace.push_back("child done");
  };
  auto parent = [&]() -> Sequence {
    SequenceHandle h = host->StartSequence(child());
    co_await WaitFor(h);
    trace.push_back("parent resumed");
    // This call returns into the running body, which goes on to the next co_await and is not
    // resumed from there.
    host->StopSequence("parent");
    co_await NextFrame();
    trace.push_back("never");
  };
  host->StartSequence("parent", parent());
  StepSeconds(0.5);
  EXPECT_EQ(trace, (std::vector<std::string>{"child done", "parent resumed"}));
  EXPECT_EQ(world().scheduler().RunningCount(), 0u);
}

TEST_F(SequenceTest, StartingOnAnInactiveObjectIsRefused) {
  host->gameObject()->SetActive(false);
  auto seq = [&]() -> Sequence { co_return; };
  EXPECT_FALSE(host->StartSequence(seq()));
}
