#include "devtools/fps.h"

#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/ui/text.h"

void fps::Start() {
  fpsText = gameObject()->GetComponent<engine::ui::Text>();
  if (!fpsText.Get()) engine::GameObject::Destroy(this);
}

void fps::Update() {
  engine::ui::Text* text = fpsText.Get();
  if (!text) return;
  ++frameCount;
  dt += engine::Time::unscaledDeltaTime();
  const float window = 1 / updateRate;
  if (dt > window) {
    // The time carried over from the last window belongs to frames counted there: measuring over
    // the whole of dt would read 56 at a steady 60.
    fpsCount = static_cast<float>(frameCount) / (dt - carried_);
    frameCount = 0;
    dt -= window;
    carried_ = dt;
  }
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.1f-%d", static_cast<double>(fpsCount), engine::Screen::vSyncCount());
  text->SetText(buffer);
}
