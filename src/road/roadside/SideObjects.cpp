/*
 * Keeps two separate pools of random template copies, one for each side of the road, filled at
 * Awake and drawn from by the GetNewObj methods. Each side has its own list, search index and
 * templates, which are passed together to the shared pool functions. DeactivateAll switches off
 * both lists but leaves the indexes where they are.
 */
#include "road/roadside/SideObjects.h"

#include "engine/core/game_object.h"

SideObjects* SideObjects::Instance = nullptr;

SideObjects::SideObjects(const SideObjects& other)
    : engine::Component(other), sObjectsL(other.sObjectsL), sObjectsR(other.sObjectsR) {}

SideObjects::~SideObjects() {
  if (Instance == this) Instance = nullptr;
}

void SideObjects::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void SideObjects::OnCloned(const engine::CloneMap& map) {
  for (auto& t : sObjectsL) map.Remap(t);
  for (auto& t : sObjectsR) map.Remap(t);
}

void SideObjects::SetObjL() {
  if (engine::GameObject* o = roadpool::CopyRandomTemplate(sObjectsL, nullptr, "SideObjects")) sObjectsListL.emplace_back(o);
}

void SideObjects::SetObjR() {
  if (engine::GameObject* o = roadpool::CopyRandomTemplate(sObjectsR, nullptr, "SideObjects")) sObjectsListR.emplace_back(o);
}

void SideObjects::Awake() {
  Instance = this;
  // Room for 28 entries, so a list can grow by eight beyond its starting copies before its storage
  // has to move.
  sObjectsListL.reserve(kStartCopies + 8);
  sObjectsListR.reserve(kStartCopies + 8);
  // A side without templates skips its loop and its list stays empty.
  for (int i = 0; i < kStartCopies && !sObjectsL.empty(); ++i) SetObjL();
  for (int i = 0; i < kStartCopies && !sObjectsR.empty(); ++i) SetObjR();
}

engine::GameObject* SideObjects::GetNewObjL() {
  engine::GameObject* o = roadpool::TakeObject(sObjectsListL, sObjectsIndexL, sObjectsL, nullptr, "SideObjects");
  // Copies are made with no parent, so the first take moves the object under the pool; on later
  // takes the parent already matches and the call is skipped.
  if (o && o->transform().parent() != &transform()) o->transform().SetParent(&transform());
  return o;
}

engine::GameObject* SideObjects::GetNewObjR() {
  engine::GameObject* o = roadpool::TakeObject(sObjectsListR, sObjectsIndexR, sObjectsR, nullptr, "SideObjects");
  if (o && o->transform().parent() != &transform()) o->transform().SetParent(&transform());
  return o;
}

void SideObjects::DeactivateAll() {
  roadpool::DeactivateAll(sObjectsListL);
  roadpool::DeactivateAll(sObjectsListR);
}
