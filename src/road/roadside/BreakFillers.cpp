/*
 * Keeps one growing list of filler copies per size and lends out a free one to fit a measured gap.
 * Awake seeds the lists through CreateObj; GetObj turns the length into a type, searches that
 * type's list and goes back to CreateObj when nothing is free. Nothing here removes a piece from
 * its list.
 */
#include "road/roadside/BreakFillers.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "road/roadside/ObjectPool.h"

BreakFillers::BreakFillers(const BreakFillers& other)
    : engine::Component(other), objs3(other.objs3), objs6(other.objs6), objs9(other.objs9), objs12(other.objs12) {}

void BreakFillers::OnCloned(const engine::CloneMap& map) {
  map.Remap(objs3);
  map.Remap(objs6);
  map.Remap(objs9);
  map.Remap(objs12);
}

// The numbering must agree with TemplateOf and TypeForLength: Awake, GetObj and DeactivateAll
// dereference the result unchecked.
std::vector<BreakFillers::ObjectRef>* BreakFillers::ListOf(int type) {
  switch (type) {
    case 0: return &objs3List;
    case 1: return &objs6List;
    case 2: return &objs9List;
    case 3: return &objs12List;
    default: return nullptr;
  }
}

BreakFillers::ObjectRef* BreakFillers::TemplateOf(int type) {
  switch (type) {
    case 0: return &objs3;
    case 1: return &objs6;
    case 2: return &objs9;
    case 3: return &objs12;
    default: return nullptr;
  }
}

void BreakFillers::Awake() {
  for (int type = 0; type < kTypes; ++type) {
    ListOf(type)->reserve(8);
    for (int i = 0; i < kStartCopies; ++i) CreateObj(type);
  }
}

int BreakFillers::TypeForLength(float length) {
  // The negated test also turns away NaN, which a plain "length < 2" would let through to type 0.
  if (!(length >= 2)) return -1;
  // The bounds are strict and run from the largest down: 8.5 gives type 2, while exactly 8 falls
  // to type 1.
  if (length > 11) return 3;
  if (length > 8) return 2;
  if (length > 5) return 1;
  return 0;
}

engine::GameObject* BreakFillers::CreateObj(int type) {
  std::vector<ObjectRef>* list = ListOf(type);
  if (!list) {
    engine::Log::Warning("BreakFillers: no filler type ", type);
    return nullptr;
  }
  engine::GameObject* copy = roadpool::CopyInactive(TemplateOf(type)->Get(), &transform(), "BreakFillers");
  // A failed copy is not listed, so the list gains no null entry.
  if (copy) list->emplace_back(copy);
  return copy;
}

engine::GameObject* BreakFillers::GetObj(float length) {
  const int type = TypeForLength(length);
  if (type < 0) return nullptr;
  for (const ObjectRef& piece : *ListOf(type))
    if (roadpool::IsFree(piece)) return piece.Get();
  return CreateObj(type);
}

engine::GameObject* BreakFillers::GetObjectOfType(int type, int index) {
  std::vector<ObjectRef>* list = ListOf(type);
  if (!list || index < 0 || index >= static_cast<int>(list->size())) return nullptr;
  return (*list)[static_cast<size_t>(index)].Get();
}

void BreakFillers::DeactivateAll() {
  for (int type = 0; type < kTypes; ++type) roadpool::DeactivateAll(*ListOf(type));
}
