// The input part of a frame with the three game action assets enabled and a player working the
// stick, the face buttons, a trigger and a finger every frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "alloc_counter.h"
#include "engine/input/action.h"
#include "engine/input/input_system.h"
#include "engine/input/sample_assets.h"
#include "support/headless.h"

using namespace engine;

// Handlers, pad and warm-up are set up ahead of the first count, so the reported allocations come
// from the steady frames alone.
static void BM_InputFrameBusyPlayer(benchmark::State& state) {
  testing_support::HeadlessWorld h;
  auto driving = InputActionAsset::FromJson(sample_assets::kDriving);
  auto menu = InputActionAsset::FromJson(sample_assets::kMenu);
  auto photo = InputActionAsset::FromJson(sample_assets::kPhotoMode);
  float sink = 0;
  for (auto* asset : {driving.get(), menu.get(), photo.get()}) {
    // Every action gets a handler on all three phases, so each phase change also pays for a
    // callback and a value read; the sum in sink keeps those reads in use.
    for (InputAction* a : asset->actions())
      for (InputActionEvent* e : {&a->started, &a->performed, &a->canceled})
        e->Add([&sink](const CallbackContext& c) { sink += c.ReadValue(); });
    asset->Enable();
  }
  InputSystem& input = InputSystem::Get();
  input.Feed(InputEvent::PadConnect(0, "Bench Pad"));
  long frame = 0;
  // The counter runs on from warm-up into the measured loop, so the input pattern continues
  // without a jump.
  auto playerFrame = [&] {
    float t = static_cast<float>(frame) * 0.05f;
    // With 0.05 radians a frame, the stick goes once round its circle in about 126 frames.
    input.Feed(InputEvent::PadAxis(0, GamepadAxis::LeftStickX, std::sin(t)));
    input.Feed(InputEvent::PadAxis(0, GamepadAxis::LeftStickY, std::cos(t)));
    // Scaling the sine by 0.5 and adding 0.5 keeps the trigger within 0 to 1.
    input.Feed(InputEvent::PadAxis(0, GamepadAxis::LeftTrigger, 0.5f + 0.5f * std::sin(t * 3)));
    input.Feed(InputEvent::PadButton(0, GamepadButton::South, frame % 2 == 0));
    input.Feed(InputEvent::PadButton(0, GamepadButton::East, frame % 3 == 0));
    // One drag lasts 30 frames: down at x 100, moves up to 129, then up at 130.
    if (frame % 30 == 0) input.Feed(InputEvent::MouseDown({100, 100}));
    input.Feed(InputEvent::MouseMove({100.0f + static_cast<float>(frame % 30), 100}));
    if (frame % 30 == 29) input.Feed(InputEvent::MouseUp({130, 100}));
    h.Step(1);
    ++frame;
  };
  for (int i = 0; i < 120; ++i) playerFrame();  // warm up: queues and lists at their steady size
  uint64_t before = bench::AllocationCount();
  int64_t frames = 0;
  for (auto _ : state) {
    playerFrame();
    ++frames;
  }
  benchmark::DoNotOptimize(sink);
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_InputFrameBusyPlayer)->Unit(benchmark::kMicrosecond);
