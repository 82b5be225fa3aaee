#pragma once
// A plain test record of the kind a scene serialises, kept for the test scenes' data; it has no
// behaviour.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/types.h"

namespace engine {
class GameObject;
}

struct TestClass {
  std::string myString;
  engine::Ref<engine::GameObject> go;
  std::string go_id;
  engine::Vec3 somePosition{0};
  engine::Color color{1, 1, 1, 1};
  std::vector<int> myArray{2, 43, 12};
};
