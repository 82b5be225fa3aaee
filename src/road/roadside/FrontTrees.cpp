/*
 * Keeps a stock of tree copies and hands out a free one for each GetNewTree, adding a copy of a
 * random template when it finds none. Awake has to run first, since it registers the Instance and
 * fills the list.
 */
#include "road/roadside/FrontTrees.h"

#include "engine/core/game_object.h"

FrontTrees* FrontTrees::Instance = nullptr;

FrontTrees::FrontTrees(const FrontTrees& other) : engine::Component(other), fontTreesObjs(other.fontTreesObjs) {}

FrontTrees::~FrontTrees() {
  if (Instance == this) Instance = nullptr;
}

void FrontTrees::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void FrontTrees::OnCloned(const engine::CloneMap& map) {
  for (auto& t : fontTreesObjs) map.Remap(t);
}

void FrontTrees::SetTree() {
  if (engine::GameObject* o = roadpool::CopyRandomTemplate(fontTreesObjs, &transform(), "FrontTrees")) frontTreesList.emplace_back(o);
}

void FrontTrees::Awake() {
  Instance = this;
  frontTreesList.reserve(kStartCopies + 8);
  for (int i = 0; i < kStartCopies && !fontTreesObjs.empty(); ++i) SetTree();
}

engine::GameObject* FrontTrees::GetNewTree() {
  engine::GameObject* o = roadpool::TakeObject(frontTreesList, treeIndex, fontTreesObjs, &transform(), "FrontTrees");
  // A tree that hangs on a switched-off block counts as free too, so it is fetched back here
  // before it goes out again.
  if (o && o->transform().parent() != &transform()) o->transform().SetParent(&transform());
  return o;
}

void FrontTrees::DeactivateAll() { roadpool::DeactivateAll(frontTreesList); }
