/*
 * Implements the pooling that the roadside pools share. Being inactive in the scene is what makes
 * an object free, so a caller claims a taken object by switching it on. TakeObject searches a list
 * through the take rule and lets it grow by a copy of a random template. Shelf keeps ready copies
 * for each template and falls back on CopyInactive when none is left.
 */
#include "road/roadside/ObjectPool.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "road/Pool.h"

namespace roadpool {

bool IsFree(const ObjectRef& object) {
  const engine::GameObject* o = object.Get();
  // An entry whose object is gone is not free either.
  return o && !o->activeInHierarchy();
}

engine::GameObject* CopyInactive(const engine::GameObject* source, engine::Transform* parent, std::string_view pool) {
  if (!source) {
    engine::Log::Warning(pool, ": a template is missing; no copy made");
    return nullptr;
  }
  engine::GameObject* copy = engine::World::Get().Instantiate(source, parent);
  // The switch comes after the copying, so a copy of an active template under an active parent has
  // already woken once by now.
  if (copy) copy->SetActive(false);
  return copy;
}

engine::GameObject* CopyRandomTemplate(const ObjectList& templates, engine::Transform* parent, std::string_view pool) {
  if (templates.empty()) {
    engine::Log::Warning(pool, ": no templates to copy");
    return nullptr;
  }
  const int k = engine::Random::R(0, static_cast<int>(templates.size()));
  return CopyInactive(templates[static_cast<size_t>(k)].Get(), parent, pool);
}

engine::GameObject* TakeObject(ObjectList& list, int& cursor, const ObjectList& templates,
                               engine::Transform* growParent, std::string_view pool) {
  const int taken = Take(
      static_cast<int>(list.size()), cursor, [&](int i) { return IsFree(list[static_cast<size_t>(i)]); },
      [&] {
        engine::GameObject* copy = CopyRandomTemplate(templates, growParent, pool);
        // A failed copy refuses the growth instead of appending a null entry, which could never
        // count as free.
        if (!copy) return false;
        list.emplace_back(copy);
        return true;
      });
  return taken < 0 ? nullptr : list[static_cast<size_t>(taken)].Get();
}

Shelf::Row* Shelf::RowOf(const engine::GameObject* source) {
  for (Row& row : rows_)
    if (row.source == source) return &row;
  return nullptr;
}

void Shelf::Stock(engine::Transform& owner, const engine::GameObject* source, int count) {
  if (!source || count <= 0) return;
  if (!holder_) {
    engine::GameObject* holder = engine::GameObject::Create("Shelf", &owner);
    // Off before the first copy goes under it, because a copy made below an active holder would
    // wake at once.
    holder->SetActive(false);
    holder_ = holder;
  }
  Row* row = RowOf(source);
  // A new row can move the others in memory, so a Row pointer is good only until the next row is
  // added.
  if (!row) row = &rows_.emplace_back(Row{source, {}});
  row->copies.reserve(row->copies.size() + static_cast<size_t>(count));
  engine::Transform* under = &holder_->transform();
  for (int i = 0; i < count; ++i)
    if (engine::GameObject* copy = engine::World::Get().Instantiate(source, under)) row->copies.emplace_back(copy);
}

engine::GameObject* Shelf::Take(const engine::GameObject* source, engine::Transform* parent, std::string_view pool) {
  if (Row* row = RowOf(source)) {
    while (!row->copies.empty()) {
      // The last copy goes out first, which lets the list shrink without moving the rest.
      engine::GameObject* copy = row->copies.back().Get();
      row->copies.pop_back();
      if (!copy) continue;  // destroyed from outside while it slept
      // Under its pool with the switch it was copied with, it wakes as a fresh copy does.
      copy->transform().SetParent(parent, false);
      copy->SetActive(false);
      return copy;
    }
  }
  // A null source ends up here as well, since Stock refuses it and it has no row; CopyInactive
  // then logs it and returns null.
  return CopyInactive(source, parent, pool);
}

int Shelf::Spare(const engine::GameObject* source) const {
  for (const Row& row : rows_)
    if (row.source == source) return static_cast<int>(row.copies.size());
  return 0;
}

int Shelf::Spare() const {
  int n = 0;
  for (const Row& row : rows_) n += static_cast<int>(row.copies.size());
  return n;
}

void DeactivateAll(const ObjectList& list) {
  for (const ObjectRef& ref : list)
    if (engine::GameObject* o = ref.Get()) o->SetActive(false);
}

}  // namespace roadpool
