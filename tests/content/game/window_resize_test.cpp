// The real menu after the window has been resized: a click lands on what is drawn under it. Clicks
// come in as the window sends them (SDL mouse events in window coordinates, y down), so the whole
// way from the window through the input layer to the interface's hit test is the program's own.
#include <SDL.h>
#include <gtest/gtest.h>

#include "content/game/game_harness.h"
#include "engine/core/game_object.h"
#include "engine/input/input_script.h"
#include "engine/platform/sdl_events.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "menu/CarTweener.h"

namespace {
using game_testing::GameHarness;

engine::Rect DrawnRect(const char* name) {
  engine::GameObject* o = engine::GameObject::Find(name);
  auto* rect = o ? o->GetComponent<engine::ui::RectTransform>() : nullptr;
  return rect ? rect->worldRect() : engine::Rect{};
}

// A left click at a point of the screen (origin bottom left), sent as the window sends it.
void ClickAt(GameHarness& game, engine::Vec2 screenPoint) {
  SDL_Event e{};
  e.button.x = static_cast<int>(screenPoint.x);
  e.button.y = engine::Screen::height() - static_cast<int>(screenPoint.y);
  e.button.button = SDL_BUTTON_LEFT;
  e.type = SDL_MOUSEBUTTONDOWN;
  engine::SdlEvents::Dispatch(e);
  game.Frame();
  e.type = SDL_MOUSEBUTTONUP;
  engine::SdlEvents::Dispatch(e);
  game.Frame();
  game.Frame();
}

engine::Vec2 Centre(const engine::Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

TEST(WindowResize, AfterAResizeClicksHitTheCarPickerAndMissWhatIsNotUnderThem) {
  GameHarness game("window_resize");
  ASSERT_NO_FATAL_FAILURE(game.BootToCarPicker());
  ASSERT_NE(CarTweener::Instance, nullptr);
  const int firstCar = CarTweener::Instance->GetCarID();

  std::string error;
  auto script = engine::InputScript::Parse("0 window resize 800 600\n", "resize", error);
  ASSERT_TRUE(script) << error;
  engine::InputSystem::Get().Play(std::move(*script));
  game.Frame();
  game.Frame();
  ASSERT_EQ(engine::Screen::width(), 800);
  ASSERT_EQ(engine::Screen::height(), 600);

  const engine::Rect next = DrawnRect("CarRight");
  const engine::Rect panel = DrawnRect("CarPanel");
  const engine::Rect play = DrawnRect("PlayButton");
  ASSERT_GT(next.width, 0);
  ASSERT_LE(next.xMax(), 800) << "the picker is drawn inside the window";

  ClickAt(game, Centre(next));
  EXPECT_NE(CarTweener::Instance->GetCarID(), firstCar) << "the click on '>' picked the next car";
  // Back to the owned car, whose pick-track button stands where the next car's buy button stood.
  for (int i = 0; i < 20; ++i) game.Frame();
  ClickAt(game, Centre(DrawnRect("CarLeft")));
  ASSERT_EQ(CarTweener::Instance->GetCarID(), firstCar);

  // Right of the car panel: nothing is drawn there but the showroom.
  const engine::Vec2 empty{panel.xMax() + 40, panel.y + panel.height * 0.5f};
  ASSERT_FALSE(play.Contains(empty));
  ClickAt(game, empty);
  for (int i = 0; i < 60; ++i) game.Frame();
  EXPECT_TRUE(engine::GameObject::Find("CarPicker")) << "the click moved nothing on";

  ClickAt(game, Centre(play));
  for (int i = 0; i < 60; ++i) game.Frame();

  EXPECT_TRUE(engine::GameObject::Find("TrackPicker")) << "the pick-track button still works";
}

}  // namespace
