#pragma once
// One road side's pool of filler pieces that close the gap between the last border block of a row
// and the road edge, in four sizes (about 3, 6, 9 and 12 units).
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

class BreakFillers : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  static constexpr int kTypes = 4;
  static constexpr int kStartCopies = 2;

  BreakFillers() = default;
  BreakFillers(const BreakFillers& other);  // the templates; the copy fills its own lists
  ObjectRef objs3, objs6, objs9, objs12;    // templates (content)
  std::vector<ObjectRef> objs3List, objs6List, objs9List, objs12List;

  // Size class of a gap: -1 (none) below 2 units, else 3 (12) above 11, 2 (9) above 8, 1 (6) above
  // 5 and 0 (3) otherwise.
  static int TypeForLength(float length);
  // A free piece for a gap of `length`, inactive (a new one when all are in use); null below 2
  // units or when the size has no template.
  engine::GameObject* GetObj(float length);
  // A new inactive piece of that type under the pool, appended to its list.
  engine::GameObject* CreateObj(int type);
  // The index-th copy of that type, or null.
  engine::GameObject* GetObjectOfType(int type, int index);
  void DeactivateAll();

  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::vector<ObjectRef>* ListOf(int type);
  ObjectRef* TemplateOf(int type);
};
