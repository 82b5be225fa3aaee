#pragma once
// How animation reaches material colours: a getter and a setter for a named colour of an object's
// material. The default ones use the object's Renderer, on its own material copy; tools and tests
// may install others. With no setter, colour tracks do nothing (one log line per animator).
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class GameObject;

struct MaterialColorHooks {
  // The colour `property` of the object's own material; false when it has none.
  bool (*get)(GameObject& object, std::string_view property, Vec4& out) = nullptr;
  void (*set)(GameObject& object, std::string_view property, const Vec4& value) = nullptr;
};

void SetMaterialColorHooks(const MaterialColorHooks& hooks);
const MaterialColorHooks& GetMaterialColorHooks();

}  // namespace engine
