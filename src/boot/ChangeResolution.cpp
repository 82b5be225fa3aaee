/*
 * The key handler only flips the panel's visibility; the button handler parses both fields and
 * changes the resolution only when both succeed.
 */
#include "boot/ChangeResolution.h"

#include <algorithm>

#include "catalogue/SaveText.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/render/screen.h"

void ChangeResolution::Start() { SetEnabled(false); }

void ChangeResolution::Update() {
  if (!engine::Input::GetKeyDown(engine::Key::R)) return;
  if (engine::GameObject* panel = resolutionPanel.Get()) panel->SetActive(!panel->activeSelf());
}

void ChangeResolution::SetResolution() {
  auto* w = widthInput.Get();
  auto* h = heightInput.Get();
  // A missing field and unreadable text both end as nullopt, so one good number alone never
  // changes anything.
  auto width = w ? savetext::ParseInt(w->text()) : std::nullopt;
  auto height = h ? savetext::ParseInt(h->text()) : std::nullopt;
  if (!width || !height) {
    engine::Log::Warning("resolution '", w ? w->text() : "", "' x '", h ? h->text() : "",
                         "' is not two whole numbers; unchanged");
    return;
  }
  // Small values are raised, not refused: 50 x 720 becomes 100 x 720.
  engine::Screen::SetResolution(std::max(*width, kSmallest), std::max(*height, kSmallest), true);
}
