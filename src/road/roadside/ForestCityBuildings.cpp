/*
 * Fills two separate pools, one of floors and one of roofs, and joins one of each whenever a floor
 * is asked for. Awake registers the Instance and makes the copies without a parent; GetNewFloor
 * then takes a floor, brings it under this object and stands a roof on it. The caller gets the
 * floor still inactive, and switching it on shows the roof as well. DeactivateAll switches the
 * whole stock off, which makes it free again.
 */
#include "road/roadside/ForestCityBuildings.h"

#include "engine/core/game_object.h"

ForestCityBuildings* ForestCityBuildings::Instance = nullptr;

// The lists and cursors are left out, so the copy starts with empty pools and its own Awake fills
// them; the two never share pooled objects.
ForestCityBuildings::ForestCityBuildings(const ForestCityBuildings& other)
    : engine::Component(other), firstFloorObjs(other.firstFloorObjs), roofObjs(other.roofObjs) {}

ForestCityBuildings::~ForestCityBuildings() {
  // A newer pool may have registered since, and its pointer must survive the end of this one.
  if (Instance == this) Instance = nullptr;
}

void ForestCityBuildings::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ForestCityBuildings::OnCloned(const engine::CloneMap& map) {
  for (auto& t : firstFloorObjs) map.Remap(t);
  for (auto& t : roofObjs) map.Remap(t);
}

void ForestCityBuildings::SetFloor() {
  if (engine::GameObject* o = roadpool::CopyRandomTemplate(firstFloorObjs, nullptr, "ForestCityBuildings")) {
    // A floor carries a roof: room for it now, so that taking them mid-drive allocates nothing.
    o->transform().ReserveChildren(1);
    firstFloorList.emplace_back(o);
  }
}

void ForestCityBuildings::SetRoof() {
  if (engine::GameObject* o = roadpool::CopyRandomTemplate(roofObjs, nullptr, "ForestCityBuildings"))
    roofList.emplace_back(o);
}

void ForestCityBuildings::Awake() {
  Instance = this;
  // Fifty copies plus eight spare places let the list grow to 58 entries before it has to move.
  firstFloorList.reserve(kStartCopies + 8);
  roofList.reserve(kStartCopies + 8);
  // The test for templates ends the loop at once when there are none, instead of logging the same
  // warning fifty times.
  for (int i = 0; i < kStartCopies && !firstFloorObjs.empty(); ++i) SetFloor();
  for (int i = 0; i < kStartCopies && !roofObjs.empty(); ++i) SetRoof();
  // The floors come under the pool when first taken.
  transform().ReserveChildren(firstFloorList.size());
}

engine::GameObject* ForestCityBuildings::GetNewFloor() {
  // 1.
  engine::GameObject* floor =
      roadpool::TakeObject(firstFloorList, floorIndex, firstFloorObjs, nullptr, "ForestCityBuildings");
  if (!floor) return nullptr;
  if (floor->transform().parent() != &transform()) floor->transform().SetParent(&transform());
  // 2. A roof standing on an inactive floor is free as well.
  engine::GameObject* roof = roadpool::TakeObject(roofList, roofIndex, roofObjs, nullptr, "ForestCityBuildings");
  // Without roof templates there is no roof, and the floor goes out bare.
  if (roof) {
    // The roof may still hang on the floor of an earlier take; this moves it over, and the two
    // lines below put it at the new floor's origin.
    roof->transform().SetParent(&floor->transform(), false);
    roof->transform().SetLocalPosition(engine::Vec3(0));
    roof->transform().SetLocalRotation(engine::IdentityQuat());
    // 3.
    roof->SetActive(true);
  }
  return floor;
}

void ForestCityBuildings::DeactivateAll() {
  roadpool::DeactivateAll(firstFloorList);
  roadpool::DeactivateAll(roofList);
}
