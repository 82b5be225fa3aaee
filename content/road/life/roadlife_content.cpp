// Everything that lives on the road, registered by path: traffic, police, wrecks, hazards, the
// learner park, wildlife and the special vehicles' add-ons.
#include "content/registry.h"
#include "content/road/life/roadlife_parts.h"

namespace content {

void RegisterRoadLifeContent() {
  roadlife::RegisterMaterials();
  roadlife::RegisterTraffic();
  roadlife::RegisterPolice();
  roadlife::RegisterWrecks();
  roadlife::RegisterHazards();
  roadlife::RegisterLearnerPark();
  roadlife::RegisterWildlife();
  roadlife::RegisterVehicleAddons();
}

}  // namespace content
