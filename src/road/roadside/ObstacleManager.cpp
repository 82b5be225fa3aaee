/*
 * Keeps the pools of road pieces: borders, edges, special edges, fences and decorations, split by
 * size class, with a list and a cursor for each class. Awake sizes the arrays, fills the classes
 * from their templates and then stocks a shelf of spares. A GetNew call checks the class, looks
 * for a free piece and otherwise grows the list through the matching CreateNew, whose copy comes
 * from the shelf while that lasts. Pieces come out inactive, and the caller must switch them on or
 * a later take may hand them out again. ResetAll frees the pieces and rewinds the cursors.
 */
#include "road/roadside/ObstacleManager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "road/roadside/CityDecors.h"
#include "road/roadside/ForestCityBuildings.h"
#include "road/roadside/FrontTrees.h"
#include "road/roadside/ObjectPool.h"
#include "road/Pool.h"
#include "road/roadside/SideObjects.h"

using engine::GameObject;

ObstacleManager* ObstacleManager::Instance = nullptr;

namespace {

// Borders, edges and fences are records that hold their object in obj, while a decoration is a
// bare reference. These pairs of overloads hide the difference, so the templates below serve both.
template <class Record>
bool RecordFree(const Record& r) {
  return roadpool::IsFree(r.obj);
}
inline bool RecordFree(const engine::Ref<GameObject>& r) { return roadpool::IsFree(r); }

template <class Record>
GameObject* ObjectOf(const Record& r) {
  return r.obj.Get();
}
inline GameObject* ObjectOf(const engine::Ref<GameObject>& r) { return r.Get(); }

// The shared take rule on one class's list and cursor; `grow` appends one copy or refuses.
template <class Record, class Grow>
Record TakeFrom(std::vector<Record>& list, int& cursor, Grow&& grow) {
  // Take works with an index, and the record is read only after it returns, because grow may have
  // moved the list's storage in between.
  const int taken = roadpool::Take(
      static_cast<int>(list.size()), cursor, [&](int i) { return RecordFree(list[static_cast<size_t>(i)]); },
      std::forward<Grow>(grow));
  // An empty record stands for a pool that could not grow. Records go out by value, so later
  // growth of the list does not disturb one a caller holds.
  if (taken < 0) return Record{};
  return list[static_cast<size_t>(taken)];
}

// A class the pool lacks is told once per kind and class: a road asking for it asks on every plane.
template <class List>
bool ClassInRange(const std::vector<List*>& lists, int size, const char* kind,
                  std::vector<std::pair<const char*, int>>& warned) {
  // The order of the tests matters: a negative size has to be caught before the cast would turn it
  // into a huge index. Before Awake the lists are empty, so every size is refused here.
  if (size >= 0 && size < static_cast<int>(lists.size()) && lists[static_cast<size_t>(size)]) return true;
  const std::pair<const char*, int> missing{kind, size};
  // The pair compares kind by address and not by text, which works because each GetNew method
  // passes its own literal on every call.
  if (std::find(warned.begin(), warned.end(), missing) == warned.end()) {
    warned.push_back(missing);
    engine::Log::Warning("ObstacleManager: no ", kind, " of size class ", size, " (told once)");
  }
  return false;
}

// The pieces stay in their lists; switching them off is all it takes to free them.
template <class Record>
void Deactivate(const std::map<int, std::vector<Record>>& pools) {
  for (const auto& [size, list] : pools)
    for (const Record& r : list)
      if (GameObject* o = ObjectOf(r)) o->SetActive(false);
}

}  // namespace

// Only the content and the settings are copied. The class lists hold pointers into the other
// manager's maps, so they must not come along; the copy's own Awake builds its pools, lists,
// cursors and shelf.
ObstacleManager::ObstacleManager(const ObstacleManager& other)
    : engine::Component(other),
      obstacleLObjects(other.obstacleLObjects),
      obstacleRObjects(other.obstacleRObjects),
      edgeObjects(other.edgeObjects),
      specEdgeObjects(other.specEdgeObjects),
      decorationObjects(other.decorationObjects),
      fenceObjects(other.fenceObjects),
      obstacleCount(other.obstacleCount),
      borderCount(other.borderCount),
      spareCopies(other.spareCopies) {}

ObstacleManager::~ObstacleManager() {
  // Only the registered manager clears the pointer, so one that has taken over in the meantime
  // stays reachable.
  if (Instance == this) Instance = nullptr;
}

// Only the templates need remapping, since the pools of a clone are empty until its Awake copies
// from them.
void ObstacleManager::OnCloned(const engine::CloneMap& map) {
  for (auto* sets : {&obstacleLObjects, &obstacleRObjects})
    for (MDObstacle& set : *sets)
      for (Obstacle& o : set.obstacleArray) map.Remap(o.obj);
  for (auto* sets : {&edgeObjects, &specEdgeObjects})
    for (MDEdge& set : *sets)
      for (Edge& e : set.edgeArray) map.Remap(e.obj);
  for (MDFence& set : fenceObjects)
    for (Fence& f : set.fenceArray) map.Remap(f.obj);
  for (MDObject& set : decorationObjects)
    for (engine::Ref<GameObject>& o : set.objectArray) map.Remap(o);
}

void ObstacleManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// Pooled pieces are made through here, so shelved and new copies alike end up switched off under
// this object.
GameObject* ObstacleManager::CopyObject(const GameObject* source) {
  // Empty while the classes are first filled: the shelf is stocked after them.
  return shelf_.Take(source, &transform(), "ObstacleManager");
}

namespace {
// The member argument names the array inside a set, so one body serves the four kinds of set. A
// class outside the content adds nothing to the output.
template <class Set, class Member>
void SourcesOf(const std::vector<Set>& sets, int sizeClass, Member member,
               std::vector<const GameObject*>& out) {
  if (sizeClass < 0 || sizeClass >= static_cast<int>(sets.size())) return;
  for (const auto& record : sets[static_cast<size_t>(sizeClass)].*member) out.push_back(ObjectOf(record));
}
}  // namespace

// Lists the templates only for classes that the pools use, with the same limits as the fill in
// Awake. With a borderCount of 9, a tenth border class in the content (index 9) gives an empty
// result. The output is cleared first, so a caller can reuse one vector.
void ObstacleManager::TemplatesOf(PieceKind kind, int sizeClass, std::vector<const GameObject*>& out) const {
  out.clear();
  switch (kind) {
    case PieceKind::BorderL:
      if (sizeClass < borderCount) SourcesOf(obstacleLObjects, sizeClass, &MDObstacle::obstacleArray, out);
      break;
    case PieceKind::BorderR:
      if (sizeClass < borderCount) SourcesOf(obstacleRObjects, sizeClass, &MDObstacle::obstacleArray, out);
      break;
    case PieceKind::Edge:
      if (sizeClass < kEdgeClasses) SourcesOf(edgeObjects, sizeClass, &MDEdge::edgeArray, out);
      break;
    case PieceKind::SpecialEdge:
      if (sizeClass < kEdgeClasses) SourcesOf(specEdgeObjects, sizeClass, &MDEdge::edgeArray, out);
      break;
    case PieceKind::Fence:
      if (sizeClass < kFenceClasses) SourcesOf(fenceObjects, sizeClass, &MDFence::fenceArray, out);
      break;
    case PieceKind::Decoration:
      if (sizeClass < kMaxDecorationClasses) SourcesOf(decorationObjects, sizeClass, &MDObject::objectArray, out);
      break;
  }
}

// Has to run after the first fill, which would otherwise use up the spares through CopyObject. It
// also needs the class lists in place, because it reserves room in them.
void ObstacleManager::StockShelf() {
  std::vector<const GameObject*> sources;
  int shelved = 0;
  for (const SpareCopies& spare : spareCopies) {
    TemplatesOf(spare.kind, spare.sizeClass, sources);
    // Passing this test also proves that the size class is not negative and lies within the
    // limits, which the indexing further down relies on. A count of zero passes too and simply
    // shelves nothing.
    if (sources.empty() || spare.perTemplate < 0) {
      engine::Log::Warning("ObstacleManager: no spare copies for kind ", static_cast<int>(spare.kind), " class ",
                           spare.sizeClass, " (", spare.perTemplate, " asked; no such templates or a negative count)");
      continue;
    }
    for (const GameObject* source : sources) shelf_.Stock(transform(), source, spare.perTemplate);
    shelved += spare.perTemplate * static_cast<int>(sources.size());
    // The class's list takes them in without moving.
    const size_t k = static_cast<size_t>(spare.sizeClass);
    // The count is per template: 3 spares of each of 4 templates ask for 12 more places.
    const size_t more = static_cast<size_t>(spare.perTemplate) * sources.size();
    auto grow = [more](auto* list) {
      // Adding to the capacity and not to the size keeps the spare room of the first fill. A list
      // of 20 entries with a capacity of 24 and 12 more to come reserves 36.
      if (list) list->reserve(std::max(list->capacity(), list->size()) + more);
    };
    switch (spare.kind) {
      case PieceKind::BorderL: grow(obstacleLLists[k]); break;
      case PieceKind::BorderR: grow(obstacleRLists[k]); break;
      case PieceKind::Edge: grow(edgesLists[k]); break;
      case PieceKind::SpecialEdge: grow(specEdgesLists[k]); break;
      case PieceKind::Fence: grow(fenceLists[k]); break;
      case PieceKind::Decoration: if (k < decorationsLists.size()) grow(decorationsLists[k]); break;
    }
  }
  // Taken copies join the pool's own children.
  transform().ReserveChildren(static_cast<size_t>(shelved));
}

// The shelf sorts its copies by template and not by class, so a template used in two classes
// counts for both.
int ObstacleManager::SpareCopiesLeft(PieceKind kind, int sizeClass) const {
  std::vector<const GameObject*> sources;
  TemplatesOf(kind, sizeClass, sources);
  int n = 0;
  for (const GameObject* source : sources) n += shelf_.Spare(source);
  return n;
}

// The other fields of the record are taken over from the template and only the object is replaced,
// so the piece's data travels with its pooled copy. SetEdge and SetFence work the same way.
Obstacle ObstacleManager::SetObstacle(const Obstacle& source) {
  Obstacle copy = source;
  copy.obj = CopyObject(source.obj.Get());
  return copy;
}

Edge ObstacleManager::SetEdge(const Edge& source) {
  Edge copy = source;
  copy.obj = CopyObject(source.obj.Get());
  return copy;
}

Fence ObstacleManager::SetFence(const Fence& source) {
  Fence copy = source;
  copy.obj = CopyObject(source.obj.Get());
  return copy;
}

engine::Ref<GameObject> ObstacleManager::SetDecoration(const engine::Ref<GameObject>& source) {
  return CopyObject(source.Get());
}

void ObstacleManager::Awake() {
  // 1.
  Instance = this;
  // Both counts are cast to size_t further down, where a negative one would become an enormous
  // size, so they are put right before any array is made.
  if (obstacleCount < 0) {
    engine::Log::Error("ObstacleManager: obstacleCount ", obstacleCount, " is negative; using 20");
    obstacleCount = 20;
  }
  if (borderCount < 0) {
    engine::Log::Error("ObstacleManager: borderCount ", borderCount, " is negative; using 9");
    borderCount = 9;
  }
  const size_t borderClasses = static_cast<size_t>(borderCount);
  // 2. The border arrays follow the content's class count.
  obstacleLLists.assign(borderClasses, nullptr);
  obstacleRLists.assign(borderClasses, nullptr);
  bordersLNrs.assign(borderClasses, 0);
  bordersRNrs.assign(borderClasses, 0);
  edgesLists.assign(kEdgeClasses, nullptr);
  specEdgesLists.assign(kEdgeClasses, nullptr);
  fenceLists.assign(kFenceClasses, nullptr);
  edgesNrs.assign(kEdgeClasses, 0);
  specEdgesNrs.assign(kEdgeClasses, 0);
  fencesNrs.assign(kFenceClasses, 0);
  // Covers the maximum even when the content has fewer classes. The takes check decorationsLists,
  // which may be shorter, so the extra cursors stay untouched.
  decorationsNrs.assign(kMaxDecorationClasses, 0);

  // Each class's list receives obstacleCount copies, its templates taken in turn.
  auto fill = [this](auto& pools, auto& lists, const auto& sets, int classes, auto member, auto copy,
                     const char* kind) {
    for (int k = 0; k < classes; ++k) {
      auto& list = pools[k];
      list.clear();
      // The pools are maps, whose entries stay where they are when other classes are added, so
      // this pointer remains good while the rest is filled.
      lists[static_cast<size_t>(k)] = &list;
      // The list is already entered above, so a class without templates passes the range check but
      // stays empty; a take from it reaches Grow, which refuses, and the caller gets an empty
      // record.
      if (k >= static_cast<int>(sets.size()) || (sets[static_cast<size_t>(k)].*member).empty()) {
        engine::Log::Warning("ObstacleManager: no ", kind, " templates for size class ", k);
        continue;
      }
      const auto& templates = sets[static_cast<size_t>(k)].*member;
      list.reserve(static_cast<size_t>(obstacleCount) + 4);
      // The remainder walks through the templates by turns: 20 copies of 3 templates give the
      // first two 7 each and the last 6. The choice draws no random number, unlike later growth.
      for (int i = 0; i < obstacleCount; ++i) list.push_back((this->*copy)(templates[static_cast<size_t>(i) % templates.size()]));
    }
  };
  // 3.
  fill(bordersL, obstacleLLists, obstacleLObjects, borderCount, &MDObstacle::obstacleArray,
       &ObstacleManager::SetObstacle, "left border");
  fill(bordersR, obstacleRLists, obstacleRObjects, borderCount, &MDObstacle::obstacleArray,
       &ObstacleManager::SetObstacle, "right border");
  // 4.
  fill(edges, edgesLists, edgeObjects, kEdgeClasses, &MDEdge::edgeArray, &ObstacleManager::SetEdge, "edge");
  fill(specEdges, specEdgesLists, specEdgeObjects, kEdgeClasses, &MDEdge::edgeArray, &ObstacleManager::SetEdge,
       "special edge");
  const int decorationClasses = std::min(static_cast<int>(decorationObjects.size()), kMaxDecorationClasses);
  if (static_cast<int>(decorationObjects.size()) > kMaxDecorationClasses)
    engine::Log::Warning("ObstacleManager: ", decorationObjects.size(), " decoration classes; only the first ",
                         kMaxDecorationClasses, " are used");
  // The length follows the content up to the maximum, so a take for a class beyond it is refused
  // by the range check.
  decorationsLists.assign(static_cast<size_t>(decorationClasses), nullptr);
  fill(decorations, decorationsLists, decorationObjects, decorationClasses, &MDObject::objectArray,
       &ObstacleManager::SetDecoration, "decoration");
  fill(fences, fenceLists, fenceObjects, kFenceClasses, &MDFence::fenceArray, &ObstacleManager::SetFence, "fence");
  // 5. The spare copies for the classes that grow mid-drive, after the first fill.
  StockShelf();
  // The classes asked for and missing are told once each; room for a few, as a road asks mid-run.
  warnedClasses_.reserve(16);
}

// ---- growth ----------------------------------------------------------------------------------

namespace {
// Appends one copy of a template drawn at random. Returning false leaves the list as it was and
// tells the take rule that this class cannot grow.
template <class Record, class Set, class Member, class Copy>
bool Grow(std::vector<Record>& list, const std::vector<Set>& sets, int size, Member member, Copy&& copy) {
  // The content can have fewer classes than the pool: with 9 border classes and sets for 7, sizes
  // 7 and 8 have a list but nothing to copy.
  if (size < 0 || size >= static_cast<int>(sets.size())) return false;
  const auto& templates = sets[static_cast<size_t>(size)].*member;
  if (templates.empty()) return false;
  const int k = engine::Random::R(0, static_cast<int>(templates.size()));
  list.push_back(copy(templates[static_cast<size_t>(k)]));
  return true;
}
}  // namespace

// The size must have passed ClassInRange, because the list pointer is followed here before Grow
// looks at the size. GetNewBorderL sees to that, and the other CreateNew methods rely on their
// GetNew partner in the same way.
bool ObstacleManager::CreateNewBorderL(int size) {
  return Grow(*obstacleLLists[static_cast<size_t>(size)], obstacleLObjects, size, &MDObstacle::obstacleArray,
              [this](const Obstacle& o) { return SetObstacle(o); });
}
bool ObstacleManager::CreateNewBorderR(int size) {
  return Grow(*obstacleRLists[static_cast<size_t>(size)], obstacleRObjects, size, &MDObstacle::obstacleArray,
              [this](const Obstacle& o) { return SetObstacle(o); });
}
bool ObstacleManager::CreateNewEdge(int size) {
  return Grow(*edgesLists[static_cast<size_t>(size)], edgeObjects, size, &MDEdge::edgeArray,
              [this](const Edge& e) { return SetEdge(e); });
}
bool ObstacleManager::CreateNewSEdge(int size) {
  return Grow(*specEdgesLists[static_cast<size_t>(size)], specEdgeObjects, size, &MDEdge::edgeArray,
              [this](const Edge& e) { return SetEdge(e); });
}
bool ObstacleManager::CreateNewFence(int size) {
  return Grow(*fenceLists[static_cast<size_t>(size)], fenceObjects, size, &MDFence::fenceArray,
              [this](const Fence& f) { return SetFence(f); });
}
bool ObstacleManager::CreateNewDecoration(int size) {
  return Grow(*decorationsLists[static_cast<size_t>(size)], decorationObjects, size, &MDObject::objectArray,
              [this](const engine::Ref<GameObject>& o) { return SetDecoration(o); });
}

// ---- takes -----------------------------------------------------------------------------------

Obstacle ObstacleManager::GetNewBorderL(int size) {
  // This has to come before the next line, which indexes both the list and the cursor array with
  // the size and follows the pointer.
  if (!ClassInRange(obstacleLLists, size, "left border", warnedClasses_)) return {};
  // The lambda runs only when the search finds nothing free, and it appends to the very list being
  // searched.
  return TakeFrom(*obstacleLLists[static_cast<size_t>(size)], bordersLNrs[static_cast<size_t>(size)],
                  [&] { return CreateNewBorderL(size); });
}

// Looks at the content and not at the pools, so a caller can ask for a class without setting off
// the warning that a failed take logs. A class that exists but has no templates counts as missing.
bool ObstacleManager::HasBorderClass(bool right, int size) const {
  const auto& sets = right ? obstacleRObjects : obstacleLObjects;
  return size >= 0 && size < static_cast<int>(sets.size()) && !sets[static_cast<size_t>(size)].obstacleArray.empty();
}

Obstacle ObstacleManager::GetNewBorderR(int size) {
  if (!ClassInRange(obstacleRLists, size, "right border", warnedClasses_)) return {};
  return TakeFrom(*obstacleRLists[static_cast<size_t>(size)], bordersRNrs[static_cast<size_t>(size)],
                  [&] { return CreateNewBorderR(size); });
}

Edge ObstacleManager::GetNewEdge(int size) {
  if (!ClassInRange(edgesLists, size, "edge", warnedClasses_)) return {};
  return TakeFrom(*edgesLists[static_cast<size_t>(size)], edgesNrs[static_cast<size_t>(size)],
                  [&] { return CreateNewEdge(size); });
}

Edge ObstacleManager::GetNewSEdge(int size) {
  if (!ClassInRange(specEdgesLists, size, "special edge", warnedClasses_)) return {};
  return TakeFrom(*specEdgesLists[static_cast<size_t>(size)], specEdgesNrs[static_cast<size_t>(size)],
                  [&] { return CreateNewSEdge(size); });
}

Fence ObstacleManager::GetNewFence(int size) {
  if (!ClassInRange(fenceLists, size, "fence", warnedClasses_)) return {};
  return TakeFrom(*fenceLists[static_cast<size_t>(size)], fencesNrs[static_cast<size_t>(size)],
                  [&] { return CreateNewFence(size); });
}

// A decoration has no record around it, so the object itself goes out, and null takes the place of
// the empty record that the other takes return.
GameObject* ObstacleManager::GetNewDecoration(int size) {
  if (!ClassInRange(decorationsLists, size, "decoration", warnedClasses_)) return nullptr;
  return TakeFrom(*decorationsLists[static_cast<size_t>(size)], decorationsNrs[static_cast<size_t>(size)],
                  [&] { return CreateNewDecoration(size); })
      .Get();
}

// ---- reset -----------------------------------------------------------------------------------

void ObstacleManager::ResetAll() {
  // 1.
  engine::Log::Info("RESET");
  // 2.
  Deactivate(bordersL);
  // The pieces keep their place in the lists, so the next road reuses them without copying. The
  // cursors are rewound at the end, which lets the searches start from the first entry again.
  Deactivate(bordersR);
  Deactivate(decorations);
  Deactivate(edges);
  Deactivate(specEdges);
  Deactivate(fences);
  // 3. The side pools of the scene, where it has them.
  if (ForestCityBuildings::Instance) ForestCityBuildings::Instance->DeactivateAll();
  if (CityDecors::Instance) CityDecors::Instance->DeactivateAll();
  if (FrontTrees::Instance) FrontTrees::Instance->DeactivateAll();
  if (SideObjects::Instance) SideObjects::Instance->DeactivateAll();
  // 4.
  for (auto* cursors : {&bordersLNrs, &bordersRNrs, &edgesNrs, &specEdgesNrs, &decorationsNrs, &fencesNrs})
    std::fill(cursors->begin(), cursors->end(), 0);
}
