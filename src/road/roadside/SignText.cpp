/*
 * Prepares a name for a sign and puts it on whichever kind of label the object carries.
 */
#include "road/roadside/SignText.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace signtext {

void ReplaceBreaks(std::string_view name, std::string& out) {
  static constexpr std::string_view kBreak = "<br>";
  out.clear();
  size_t from = 0;
  while (true) {
    // For "Old<br>Town" the break is found at 3: "Old" and a newline are written, the search
    // resumes at 3 + 4 = 7, and "Town" is appended as the rest.
    const size_t at = name.find(kBreak, from);
    if (at == std::string_view::npos) {
      out.append(name.substr(from));
      return;
    }
    out.append(name.substr(from, at - from));
    out.push_back('\n');
    from = at + kBreak.size();
  }
}

bool SetLabel(engine::GameObject* object, const std::string& text) {
  if (!object) return false;
  if (auto* mesh = object->GetComponent<engine::ui::WorldText>()) {
    mesh->SetText(text);
    return true;
  }
  if (auto* plain = object->GetComponent<engine::ui::Text>()) {
    plain->SetText(text);
    return true;
  }
  return false;
}

}  // namespace signtext
