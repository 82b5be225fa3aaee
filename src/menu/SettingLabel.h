#pragma once
// The settings' shared label: "on" or "off".
#include "engine/core/handle.h"
#include "engine/ui/text.h"

namespace settinglabel {
inline const char* OnOff(bool on) { return on ? "on" : "off"; }
inline void Show(const engine::Ref<engine::ui::Text>& label, bool on) {
  if (engine::ui::Text* t = label.Get()) t->SetText(OnOff(on));
}
// A stored on/off setting is on only when it holds 1.
bool Stored(std::string_view key, int whenAbsent);
void Store(std::string_view key, bool on);
}  // namespace settinglabel
