/*
 * Fills a list with inactive copies of one template at Awake and deals them out by a rising index.
 * GetNewCone moves the index forward without looking at a cone's state, and ResetCones sets it
 * back to zero, so the same cone comes round again after a reset and not before.
 */
#include "road/roadside/RoadCones.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "road/life/ConeFlying.h"

RoadCones* RoadCones::Instance = nullptr;

// The list and index are left out, so a copied component starts with an empty row and does not
// hand out the original's cones.
RoadCones::RoadCones(const RoadCones& other) : engine::Component(other), coneObj(other.coneObj), coneCount(other.coneCount) {}

RoadCones::~RoadCones() {
  if (Instance == this) Instance = nullptr;
}

void RoadCones::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void RoadCones::OnCloned(const engine::CloneMap& map) { map.Remap(coneObj); }

void RoadCones::SetCone() {
  if (engine::GameObject* cone = roadpool::CopyInactive(coneObj.Get(), &transform(), "RoadCones"))
    coneList.emplace_back(cone);
}

void RoadCones::Awake() {
  Instance = this;
  if (coneCount < 0) {
    engine::Log::Error("RoadCones: coneCount ", coneCount, " is negative; using 100");
    coneCount = 100;
  }
  coneList.reserve(static_cast<size_t>(coneCount));
  for (int i = 0; i < coneCount && coneObj; ++i) SetCone();
  if (!coneObj) engine::Log::Warning("RoadCones: no cone template; the row is empty");
}

engine::GameObject* RoadCones::GetNewCone() {
  // With 100 cones the hundredth take returns entry 99 and leaves the index at 100; later takes
  // get null and leave it there.
  if (coneIndex >= static_cast<int>(coneList.size())) return nullptr;
  engine::GameObject* cone = coneList[static_cast<size_t>(coneIndex)].Get();
  coneIndex += 1;
  return cone;
}

void RoadCones::ResetCones() {
  coneIndex = 0;
  for (const roadpool::ObjectRef& ref : coneList) {
    engine::GameObject* cone = ref.Get();
    if (!cone) continue;
    // A flight still under way would throw the cone about again once it is shown.
    if (ConeFlying* flight = cone->GetComponent<ConeFlying>()) {
      flight->SetEnabled(false);
      engine::GameObject::Destroy(flight);
    }
    cone->SetActive(false);
    if (auto* collider = cone->GetComponent<engine::Collider>()) collider->SetEnabled(true);
  }
}
