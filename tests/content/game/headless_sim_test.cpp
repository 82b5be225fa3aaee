// The simulation does not depend on whether anything draws: the same run on the same seed with the
// same input, once with the null renderer (as the program runs headless) and once in a world with
// no render system at all, leaves the car in the same place with the same distance and score, and
// the seeded generator at the same draw. The input includes taps on the run screen's buttons, whose
// hit tests read the interface's layout, and steering by the screen's halves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "car/CarMovement.h"
#include "content/game/game_harness.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/ui/rect_transform.h"

namespace {
using engine::InputEvent;
using engine::InputSystem;
using game_testing::Drawing;
using game_testing::GameHarness;
using game_testing::Shown;

struct RunTrace {
  bool started = false;
  bool pauseTapped = false, resumeTapped = false;
  bool pausedAfterTap = false, resumedAfterTap = false;
  std::vector<engine::Vec3> positions;  // the car every 60 frames
  engine::Vec3 position{0};
  float distance = 0;
  int score = 0;
  bool ended = false;
  float nextDraw = 0;  // the seeded generator's next value
};

// Taps the middle of the named button as a finger would, through the interface's hit tests.
bool Tap(const char* name, int finger) {
  engine::GameObject* o = engine::GameObject::Find(name);
  auto* rt = o ? o->GetComponent<engine::ui::RectTransform>() : nullptr;
  if (!rt) return false;
  const engine::Rect r = rt->worldRect();
  InputSystem::Get().Feed(InputEvent::TouchBegin(finger, {r.x + r.width * 0.5f, r.y + r.height * 0.5f}));
  return true;
}

RunTrace Drive(Drawing drawing, const char* scene) {
  RunTrace trace;
  GameHarness game(drawing == Drawing::NullRenderer ? "sim_null_renderer" : "sim_no_renderer", drawing);
  GameHarness::SeenFirstRunHints();
  CarMovement* car = game.OpenRun(scene);
  if (!car) return trace;
  trace.started = true;
  InputSystem& input = InputSystem::Get();
  const double start = engine::Time::time();
  int correcting = 0, releaseAt = 0, nextLook = 0;  // a correction's key: 1 left, 2 right
  // Twenty game seconds of driving; the pause in the middle stops the game clock, so frames are
  // counted as well to bound the loop.
  for (int frame = 0; frame < 60 * 40 && engine::Time::time() - start < 20.0 - 1e-6; ++frame) {
    switch (frame) {
      // Steering by the screen's halves, a nudge left and one right; then by keys, a short drift
      // each way (the second key held with the first).
      case 60: input.Feed(InputEvent::TouchBegin(1, {300, 300})); break;
      case 72: input.Feed(InputEvent::TouchEnd(1)); break;
      case 150: input.Feed(InputEvent::TouchBegin(2, {980, 300})); break;
      case 162: input.Feed(InputEvent::TouchEnd(2)); break;
      case 300: input.Feed(InputEvent::KeyDown(engine::Key::RightArrow)); break;
      case 306: input.Feed(InputEvent::KeyDown(engine::Key::LeftArrow)); break;  // both: a drift
      case 316: input.Feed(InputEvent::KeyUp(engine::Key::LeftArrow)); break;
      case 318: input.Feed(InputEvent::KeyUp(engine::Key::RightArrow)); break;
      case 340: input.Feed(InputEvent::KeyDown(engine::Key::LeftArrow)); break;  // and one back
      case 346: input.Feed(InputEvent::KeyDown(engine::Key::RightArrow)); break;
      case 356: input.Feed(InputEvent::KeyUp(engine::Key::RightArrow)); break;
      case 358: input.Feed(InputEvent::KeyUp(engine::Key::LeftArrow)); break;
      // The pause button, then the pause menu's resume, each tapped where it stands on screen.
      case 480: trace.pauseTapped = Tap("PauseBtn", 3); break;
      case 481: input.Feed(InputEvent::TouchEnd(3)); break;
      case 500:
        trace.pausedAfterTap = Shown("PauseMenu");
        trace.resumeTapped = Tap("BackBtn", 4);
        break;
      case 501: input.Feed(InputEvent::TouchEnd(4)); break;
      case 560: trace.resumedAfterTap = !Shown("PauseMenu"); break;
      default: break;
    }
    // After the script the car is kept in its lane with short presses, as a player corrects a car
    // that wanders: the offset from the road-centre anchor abreast of it picks the side.
    if (frame >= 600 && !car->gameEnded) {
      if (correcting && frame >= releaseAt) {
        input.Feed(InputEvent::KeyUp(correcting == 1 ? engine::Key::LeftArrow : engine::Key::RightArrow));
        correcting = 0;
        nextLook = frame + 20;
      }
      const engine::GameObject* follower = car->carFollower.Get();
      if (!correcting && frame >= nextLook && follower) {
        const float side = glm::dot(car->transform().position() - follower->transform().position(),
                                    follower->transform().right());
        if (side > 2.25f || side < 0.25f) {
          correcting = side > 2.25f ? 1 : 2;
          input.Feed(InputEvent::KeyDown(correcting == 1 ? engine::Key::LeftArrow : engine::Key::RightArrow));
          releaseAt = frame + 6;
        }
      }
    }
    game.Frame();
    if (frame % 60 == 59) trace.positions.push_back(car->transform().position());
  }
  trace.position = car->transform().position();
  trace.distance = car->distance;
  trace.score = car->Score();
  trace.ended = car->gameEnded;
  trace.nextDraw = engine::Random::Value();
  return trace;
}

TEST(HeadlessSimulation, ARunIsTheSameWithAndWithoutARenderSystem) {
  const char* scene = "scene_ukraine_day";
  const RunTrace drawn = Drive(Drawing::NullRenderer, scene);
  const RunTrace alone = Drive(Drawing::NoRenderer, scene);
  ASSERT_TRUE(drawn.started && alone.started) << "the run on " << scene << " did not start";

  // The taps reached the buttons in both worlds: the layout that hit tests read runs without a
  // render system too.
  for (const RunTrace* t : {&drawn, &alone}) {
    EXPECT_TRUE(t->pauseTapped && t->resumeTapped) << "a button to tap was not there";
    EXPECT_TRUE(t->pausedAfterTap) << "the tap on the pause button did not pause";
    EXPECT_TRUE(t->resumedAfterTap) << "the tap on resume did not resume";
  }
  EXPECT_GT(drawn.distance, 100.0f) << "the car should have driven";
  EXPECT_FALSE(drawn.ended) << "the script should keep the run going for the twenty seconds";

  ASSERT_EQ(drawn.positions.size(), alone.positions.size());
  for (size_t i = 0; i < drawn.positions.size(); ++i) {
    EXPECT_EQ(drawn.positions[i].x, alone.positions[i].x) << "second " << i + 1;
    EXPECT_EQ(drawn.positions[i].z, alone.positions[i].z) << "second " << i + 1;
  }
  EXPECT_EQ(drawn.position.x, alone.position.x);
  EXPECT_EQ(drawn.position.y, alone.position.y);
  EXPECT_EQ(drawn.position.z, alone.position.z);
  EXPECT_EQ(drawn.distance, alone.distance);
  EXPECT_EQ(drawn.score, alone.score);
  EXPECT_EQ(drawn.ended, alone.ended);
  EXPECT_EQ(drawn.nextDraw, alone.nextDraw) << "the seeded generator was drawn differently";
}

}  // namespace
