#pragma once
// A headless world with the interface system, hand-fed pointers and fixed-width font metrics
// (every character 0.5 of the size wide), so positions in tests are round numbers.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/ui/font_metrics.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_system.h"
#include "support/headless.h"

namespace ui_testing {

class UiTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    engine::ui::FontMetrics::SetDefault(std::make_unique<engine::ui::FixedFontMetrics>(0.5f));
    ui = world().AddSystem(std::make_unique<engine::ui::UiSystem>());
    ui->SetInput(&input);
    engine::Screen::ReportSize(1280, 720);
  }
  void TearDown() override {
    engine::ui::FontMetrics::SetDefault(nullptr);
    engine::Screen::Reset();
  }

  // Down on one frame, up on the next.
  void Tap(engine::Vec2 p, int id = 0) {
    input.Press(id, p);
    Step();
    input.Release(id);
    Step();
  }
  // Down, moved in `steps` frames to `to`, then up.
  void Swipe(engine::Vec2 from, engine::Vec2 to, int steps = 5, int id = 0) {
    input.Press(id, from);
    Step();
    for (int i = 1; i <= steps; ++i) {
      input.Move(id, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      Step();
    }
    input.Release(id);
    Step();
  }

  engine::ui::UiSystem* ui = nullptr;
  engine::ui::ManualUiInput input;
};

}  // namespace ui_testing
