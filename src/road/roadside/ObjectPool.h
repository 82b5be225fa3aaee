#pragma once
// Helpers of the roadside pools that hold plain scene objects: what counts as free, how a pooled
// copy is made, and the take rule of Pool.h over a list of copies of a few templates.
#include <string_view>
#include <vector>

#include "engine/core/handle.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace roadpool {

using ObjectRef = engine::Ref<engine::GameObject>;
using ObjectList = std::vector<ObjectRef>;

// Free: the object exists and is not active in the scene (its own flag off, or a parent's).
bool IsFree(const ObjectRef& object);

// A copy of `source`, switched off, under `parent` when one is given (else at the top of the
// scene). Null (and a log line naming `pool`) when there is no source.
engine::GameObject* CopyInactive(const engine::GameObject* source, engine::Transform* parent, std::string_view pool);

// A copy of a template drawn uniformly from `templates` (index R(0, count)), as CopyInactive.
engine::GameObject* CopyRandomTemplate(const ObjectList& templates, engine::Transform* parent, std::string_view pool);

// The shared take over a list of objects: the first free one from the cursor on, else item 0,
// else one new copy of a random template appended. Null only when the pool cannot grow (no
// template), with a log line.
engine::GameObject* TakeObject(ObjectList& list, int& cursor, const ObjectList& templates,
                               engine::Transform* growParent, std::string_view pool);

// Switches every object of the list off.
void DeactivateAll(const ObjectList& list);

// Ready copies of a pool's templates, made with the scene so that a pool growing mid-drive takes
// one instead of copying then. The copies sleep under a switched-off holder: never woken, they are
// what a fresh copy is, and a taken one wakes under its pool as a fresh copy would (Awake, OnEnable,
// then off), so a run draws the same random numbers in the same order with a shelf as without.
class Shelf {
 public:
  // `count` more sleeping copies of `source`, under a holder made below `owner` the first time.
  void Stock(engine::Transform& owner, const engine::GameObject* source, int count);
  // A copy of `source`, switched off under `parent`: a shelved one when one is left, else a new
  // one (CopyInactive, a log line naming `pool` when there is no source).
  engine::GameObject* Take(const engine::GameObject* source, engine::Transform* parent, std::string_view pool);
  // Copies of `source` still on the shelf.
  int Spare(const engine::GameObject* source) const;
  // Every copy still on the shelf.
  int Spare() const;

 private:
  struct Row {
    const engine::GameObject* source = nullptr;
    ObjectList copies;
  };
  Row* RowOf(const engine::GameObject* source);
  ObjectRef holder_;
  std::vector<Row> rows_;
};

}  // namespace roadpool
