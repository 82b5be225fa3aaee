#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "support/headless.h"

using namespace engine;

namespace {
struct Counter : Component {
  int steps = 0;
  float seenDelta = 0;
  void FixedUpdate() override {
    ++steps;
    seenDelta = Time::deltaTime();
  }
};
}  // namespace

TEST(Clock, FixedStepCountFollowsTheGameClock) {
  struct Case {
    float delta;
    int frames;
    float scale;
    int steps;
  };
  const Case cases[] = {
      {1.0f / 60, 60, 1, 50},   // a second of frames is fifty steps
      {0.02f, 10, 1, 10},       // one per frame
      {0.05f, 4, 1, 10},        // two or three per frame, never lost
      {1.0f / 60, 60, 0, 0},    // paused: no steps
      {1.0f / 60, 60, 0.5f, 25},
      {2.0f, 1, 1, 16},         // a stall runs at most a third of a second
  };
  for (const Case& c : cases) {
    testing_support::HeadlessWorld h;
    auto* counter = GameObject::Create("c")->AddComponent<Counter>();
    Time::SetTimeScale(c.scale);
    h.Step(1, 0);  // Start
    h.Step(c.frames, c.delta);
    EXPECT_EQ(counter->steps, c.steps) << "delta " << c.delta << " x" << c.frames << " scale " << c.scale;
    if (c.steps) {
      EXPECT_FLOAT_EQ(counter->seenDelta, 0.02f);
    }
  }
}

TEST(Clock, GameAndRealClocks) {
  testing_support::HeadlessWorld h;
  h.Step(30);
  Time::SetTimeScale(0);
  h.Step(30);
  EXPECT_NEAR(Time::time(), 0.5, 1e-6);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0, 1e-6);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_EQ(Time::frameCount(), 60u);
}
