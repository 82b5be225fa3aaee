// Interface frames on the demonstration screen: a counter text and a fill that change every frame,
// a list scrolled by a held stick, a finger dragging across the screen, and the overlay built for
// the renderer each frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "alloc_counter.h"
#include "content/demo/ui_demo.h"
#include "engine/core/game_object.h"
#include "engine/render/canvas2d.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_system.h"
#include "support/headless.h"

using namespace engine;
using namespace engine::ui;

static void BM_UiFrameDemoScreen(benchmark::State& state) {
  testing_support::HeadlessWorld h;
  Screen::ReportSize(1280, 720);
  ManualUiInput input;
  UiSystem* ui = h.world().AddSystem(std::make_unique<UiSystem>());
  ui->SetInput(&input);
  content::BuildUiDemo();
  Text* counter = GameObject::Find("ClickCount")->GetComponent<Text>();
  Image* fuel = GameObject::Find("FuelBar")->GetComponent<Image>();
  ScrollView* list = GameObject::Find("LeaderboardList")->GetComponent<ScrollView>();
  Canvas2D canvas;
  long frame = 0;
  char digits[16];
  auto uiFrame = [&] {
    std::snprintf(digits, sizeof digits, "%06ld", frame);
    counter->SetText(digits);
    fuel->SetFillAmount(static_cast<float>(frame % 100) / 100.0f);
    list->SetVelocity({0, frame % 240 < 120 ? 300.0f : -300.0f});
    if (frame % 60 == 0) input.Press(1, {100, 100});
    else if (frame % 60 == 59) input.Release(1);
    else input.Move(1, {100.0f + static_cast<float>(frame % 60) * 10, 100});
    h.Step(1);
    canvas.Clear();
    ui->DrawOverlay(canvas);
    ++frame;
  };
  for (int i = 0; i < 240; ++i) uiFrame();  // warm up: lists and layouts at their steady size
  uint64_t before = bench::AllocationCount();
  int64_t frames = 0;
  for (auto _ : state) {
    uiFrame();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
  Screen::Reset();
}
BENCHMARK(BM_UiFrameDemoScreen)->Unit(benchmark::kMicrosecond);
