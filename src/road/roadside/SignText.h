#pragma once
// Text on roadside signs: "<br>" in a name is a line break, and a sign's label is its text-mesh
// label when it has one, else its plain interface text.
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace signtext {

// Writes `name` into `out` with every "<br>" turned into a line break; `out` keeps its storage.
void ReplaceBreaks(std::string_view name, std::string& out);

// The label of `object` shows `text`; false (nothing done) when it has neither kind of label.
bool SetLabel(engine::GameObject* object, const std::string& text);

}  // namespace signtext
