/*
 * Registers the builders of a location's roadside as templates under paths made from the
 * location's id and a name, and later hangs one location's copies on a road.
 * RegisterRoadsideContent has to run before AttachRoadside, since the attaching side finds its
 * templates purely by path. Single pieces are copied and switched off for the road to place, while
 * pools go into the scene switched on. AttachRoadside expects a road that is still inactive, and
 * hands back a set with the stop count, the obstacle pool and any pickup manager it made.
 */
#include "content/road/roadside/roadside_content.h"

#include "car/PowerupManager.h"
#include "content/registry.h"
#include "content/road/roadside/models.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/scene/assets.h"
#include "road/roadside/BreakFillers.h"
#include "road/roadside/ObstacleManager.h"
#include "road/roadside/RoadIndicators.h"
#include "road/RoadManager.h"
#include "road/locations/LocationRoad.h"
#include "road/locations/DesertRoad.h"
#include "road/locations/ForestRoad.h"
#include "road/locations/FranceRoad.h"
#include "road/locations/JapanRoad.h"
#include "road/locations/MarsRoad.h"
#include "road/locations/PolandRoad.h"
#include "road/roadside/WelcomeSign.h"

namespace content {

namespace roadside {

using engine::AssetRegistry;
using engine::GameObject;

// The desert's eagle lives with the road's life; the roadside links it.
constexpr const char* kEaglePath = "Road/Wildlife/Eagle";

// Registration and lookup both build their paths here, so the two match. For location "desert" the
// result is kRoot, then "desert/", then the name; no slash is added between kRoot and the
// location.
std::string PathOf(std::string_view location, std::string_view name) {
  std::string path(kRoot);
  path.append(location).append("/").append(name);
  return path;
}

namespace {

// The lambda holds loc by reference and makes a fresh Kit on each call, so the Location must
// outlive the registered template.
void Register(const Location& loc, std::string_view name, void (*build)(const Kit&, GameObject&)) {
  AssetRegistry::RegisterTemplate(PathOf(loc.id, name), [&loc, build](GameObject& root) {
    build(Kit{loc, loc.palette}, root);
  });
}

// A template rather than a function pointer parameter, because the gas stations pass a lambda that
// captures its kind, and a capturing lambda does not convert to a pointer.
template <class Build>
void RegisterSided(const Location& loc, const std::string& name, Build build) {
  // Pass 0 registers name + "L" with side -1, pass 1 registers name + "R" with side 1.
  // AttachRoadside's link asks for the same two suffixes.
  for (int right = 0; right < 2; ++right)
    AssetRegistry::RegisterTemplate(PathOf(loc.id, name + (right ? "R" : "L")), [&loc, build, right](GameObject& root) {
      build(Kit{loc, loc.palette}, root, right ? 1.0f : -1.0f);
    });
}

void RegisterLocation(const Location& loc) {
  for (int kind = 0; kind < 3; ++kind)
    RegisterSided(loc, std::string(kGasStation) + std::to_string(kind),
                  [kind](const Kit& kit, GameObject& root, float side) { BuildGasStation(kit, root, kind, side); });
  RegisterSided(loc, kGarage, BuildGarage);
  RegisterSided(loc, kDoughnut, BuildDoughnutShop);
  RegisterSided(loc, kMotel, BuildMotel);
  RegisterSided(loc, kJunkyard, BuildJunkyard);
  Register(loc, kTownSign, BuildTownSign);
  // Six paths but three looks: i % 3 makes signs 3, 4 and 5 repeat 0, 1 and 2.
  for (int i = 0; i < 6; ++i)
    AssetRegistry::RegisterTemplate(PathOf(loc.id, std::string(kSpeedSign) + std::to_string(i)),
                                    [&loc, i](GameObject& root) { BuildSpeedSign(Kit{loc, loc.palette}, root, i % 3); });
  Register(loc, kObstacles, BuildObstacles);
  Register(loc, kBreakFillers, BuildBreakFillers);
  Register(loc, kCityDecors, BuildCityDecors);
  Register(loc, kFrontTrees, BuildFrontTrees);
  Register(loc, kSideObjects, BuildSideObjects);
  Register(loc, kForestBuildings, BuildForestBuildings);
  Register(loc, kCap, BuildCap);
  Register(loc, kSuperCap, BuildSuperCap);
  Register(loc, kSectionMarker, BuildSectionMarker);
  Register(loc, kSectionMarkerExit, BuildSectionMarkerExit);
  Register(loc, kTownSignEnd, BuildTownSignEnd);
  Register(loc, kHugeFarm, BuildHugeFarm);
  Register(loc, kTrain, BuildTrain);
  // Unlike the names above, kOverRoad exists just for Japan and the desert. A JapanRoad or
  // DesertRoad attached with another location's id would get a null set piece and a warning.
  if (loc.scenery == Scenery::Japan) Register(loc, kOverRoad, BuildGateOverRoad);
  if (loc.scenery == Scenery::Desert) Register(loc, kOverRoad, BuildOverRoad);
  Register(loc, kCityBreakFillers, BuildCityBreakFillers);
  Register(loc, kDirtRoadSign, BuildDirtRoadSign);
  Register(loc, kGasSign, BuildGasSign);
  Register(loc, kGasSignRoad, BuildGasSignRoad);
  for (int i = 0; i < kCapBillboards; ++i)
    AssetRegistry::RegisterTemplate(PathOf(loc.id, std::string(kCapBillboard) + std::to_string(i)),
                                    [&loc, i](GameObject& root) { BuildCapBillboard(Kit{loc, loc.palette}, root, i); });
}

// A copy of the template at `path`, switched off until the road places it; null (and a line)
// when there is none.
GameObject* Copy(const std::string& path) {
  GameObject* copy = engine::Content::Instantiate(path);
  if (!copy) {
    engine::Log::Warning("Roadside: no template at '", path, "'");
    return nullptr;
  }
  // Callers store the result unchecked in most places, so a missing template shows up as a null
  // field on the road.
  copy->SetActive(false);
  return copy;
}

// A pool put into the scene as it is (its copies are made when it wakes).
GameObject* Pool(const std::string& path) {
  GameObject* pool = engine::Content::Instantiate(path);
  if (!pool) engine::Log::Warning("Roadside: no pool at '", path, "'");
  return pool;
}

// The side object template is registered for all locations; this decides which of them get the
// pool in their scene.
bool HasSideObjects(Scenery s) { return s == Scenery::Desert || s == Scenery::Japan || s == Scenery::Vietnam; }

}  // namespace

RoadsideSet AttachRoadside(RoadManager& road, std::string_view location) {
  RoadsideSet set;
  const Location* loc = FindLocation(location);
  if (!loc) {
    engine::Log::Error("Roadside: no location '", location, "'; the road is left bare");
    return set;
  }
  GameObject* roadObject = road.gameObject();
  if (roadObject->activeInHierarchy())
    engine::Log::Warning("Roadside: the road is already awake; its arrows will not be copied");

  // Stops, one object per kind and side.
  auto link = [&](const std::string& name, RoadManager::ObjectRef& left, RoadManager::ObjectRef& right) {
    // Both references are overwritten even when a copy fails, and just the copies that exist are
    // counted. Seven calls (three gas stations and four other stops) add 14 to set.stops when
    // nothing is missing.
    left = Copy(PathOf(loc->id, name + "L"));
    right = Copy(PathOf(loc->id, name + "R"));
    set.stops += (left ? 1 : 0) + (right ? 1 : 0);
  };
  // Sized before linking, because link writes through references to elements 0 to 2.
  road.gasStationL.assign(3, nullptr);
  road.gasStationR.assign(3, nullptr);
  for (size_t kind = 0; kind < 3; ++kind)
    link(std::string(kGasStation) + std::to_string(kind), road.gasStationL[kind], road.gasStationR[kind]);
  link(kGarage, road.garageL, road.garageR);
  link(kDoughnut, road.doughnutL, road.doughnutR);
  link(kMotel, road.motelL, road.motelR);
  link(kJunkyard, road.junkyardL, road.junkyardR);

  // Signs.
  if (GameObject* sign = Copy(PathOf(loc->id, kTownSign))) road.townSign = sign->GetComponent<WelcomeSign>();
  // Null for a road outside the LocationRoad family; such a road keeps the plain speed sign in
  // slot 0 and gets no end sign or huge farm here.
  auto* family = dynamic_cast<LocationRoad*>(&road);
  // The exit-start switch puts its dirt sign (element 0) over the centre line, upright with the
  // road's yaw; it never asks for the left town sign.
  const bool centreDirtSign = family && family->switchKind() == LocationRoad::SwitchKind::ExitStart;
  // Cleared so that attaching again does not append to old signs. A failed copy still takes its
  // slot as null, so the indexes hold. When the dirt sign takes slot 0, the look it displaces is
  // still there in slot 3.
  road.speedSign.clear();
  for (int i = 0; i < 6; ++i)
    road.speedSign.emplace_back(Copy(i == 0 && centreDirtSign ? PathOf(loc->id, kDirtRoadSign)
                                                              : PathOf(loc->id, std::string(kSpeedSign) + std::to_string(i))));
  // The path carries no location, so the eagle is asked for on any road, and its template must be
  // registered by then.
  road.eagle = Copy(kEaglePath);
  road.gasSign = Copy(PathOf(loc->id, kGasSign));
  road.gasSignRoad = Copy(PathOf(loc->id, kGasSignRoad));
  road.capBillboard.clear();
  for (int i = 0; i < kCapBillboards; ++i)
    road.capBillboard.emplace_back(Copy(PathOf(loc->id, std::string(kCapBillboard) + std::to_string(i))));
  if (family) {
    family->townSignEnd = Copy(PathOf(loc->id, kTownSignEnd));
    road.hugeFarm = Copy(PathOf(loc->id, kHugeFarm));
  }
  // The set pieces of the locations that have them beside the huge farm.
  if (auto* mars = dynamic_cast<MarsRoad*>(&road)) mars->trainObj = Copy(PathOf(loc->id, kTrain));
  if (auto* france = dynamic_cast<FranceRoad*>(&road)) france->trainObj = Copy(PathOf(loc->id, kTrain));
  // This cast and the desert's are the two that ask for kOverRoad, matching the two locations that
  // register it.
  if (auto* japan = dynamic_cast<JapanRoad*>(&road)) japan->overRoadObj = Copy(PathOf(loc->id, kOverRoad));
  if (auto* forest = dynamic_cast<ForestRoad*>(&road)) forest->trainObj = Copy(PathOf(loc->id, kTrain));
  if (auto* desert = dynamic_cast<DesertRoad*>(&road)) desert->overRoadObj = Copy(PathOf(loc->id, kOverRoad));
  if (auto* poland = dynamic_cast<PolandRoad*>(&road)) {
    // Poland's own set piece and the town's gap fillers, one pool a side.
    poland->trainObj = Copy(PathOf(loc->id, kTrain));
    // Each side gets a pool of its own: side 0 fills the left field, side 1 the right. A missing
    // pool leaves its field untouched.
    for (int side = 0; side < 2; ++side)
      if (GameObject* fillers = Pool(PathOf(loc->id, kCityBreakFillers)))
        (side ? poland->cityBreakfillersR : poland->cityBreakfillersL) = fillers->GetComponent<BreakFillers>();
  }

  // The arrows sit on the road's own object and copy their templates when it wakes.
  auto* arrows = roadObject->GetComponent<RoadIndicators>();
  // An existing component is reused, so the road does not end up with two sets of arrows.
  if (!arrows) arrows = roadObject->AddComponent<RoadIndicators>();
  // These are the templates themselves, not copies, so changing one here would change it for later
  // users too.
  arrows->gasIndicator = AssetRegistry::Template(kArrowGas);
  arrows->serviceIndicator = AssetRegistry::Template(kArrowService);
  arrows->donutIndicator = AssetRegistry::Template(kArrowDonut);
  arrows->junkIndicator = AssetRegistry::Template(kArrowJunk);
  arrows->emptyIndicator = AssetRegistry::Template(kArrowEmpty);
  road.riObj = arrows;

  // Pools.
  for (int side = 0; side < 2; ++side)
    if (GameObject* fillers = Pool(PathOf(loc->id, kBreakFillers)))
      (side ? road.breakfillersR : road.breakfillersL) = fillers->GetComponent<BreakFillers>();
  if (GameObject* obstacles = Pool(PathOf(loc->id, kObstacles))) set.obstacles = obstacles->GetComponent<ObstacleManager>();
  // The returned pointer is dropped on purpose; the pool stays in the scene without a link from
  // the road or the set.
  Pool(PathOf(loc->id, kCityDecors));
  Pool(PathOf(loc->id, kFrontTrees));
  if (HasSideObjects(loc->scenery)) Pool(PathOf(loc->id, kSideObjects));
  if (loc->scenery == Scenery::Forest) Pool(PathOf(loc->id, kForestBuildings));
  Pool(kRoadCones);

  // The car's pickups: caps, super caps and one section marker per difficulty stage, unless the
  // scene has its own.
  if (!engine::World::Get().FindObjectOfType<PowerupManager>(true)) {
    GameObject* pickups = GameObject::Create("PowerupManager");
    // Switched off before the component is added, so the manager does not wake until its caps and
    // markers are filled in. Activating it earlier would let it start with empty fields.
    pickups->SetActive(false);
    auto* manager = pickups->AddComponent<PowerupManager>();
    // The two caps are handed over as templates, whereas the three markers below are switched-off
    // copies.
    manager->coin = AssetRegistry::Template(PathOf(loc->id, kCap));
    manager->scoin = AssetRegistry::Template(PathOf(loc->id, kSuperCap));
    // Stage 0's marker stands at a town's end, where oncoming traffic comes back.
    for (int stage = 0; stage < 3; ++stage)
      manager->rockets.emplace_back(Copy(PathOf(loc->id, stage == 0 ? kSectionMarkerExit : kSectionMarker)));
    pickups->SetActive(true);
    set.pickups = manager;
  }
  return set;
}

}  // namespace roadside

void RegisterRoadsideContent() {
  using namespace roadside;
  engine::render_assets::RegisterMaterial(kMaterialPath,
                                          [] { return std::make_shared<engine::Material>("Kalvero/Lit", "roadside"); });
  // The order is the kind number BuildArrow takes: 0 fuel, 1 service, 2 doughnut, 3 junkyard.
  const char* arrows[] = {kArrowGas, kArrowService, kArrowDonut, kArrowJunk};
  for (int kind = 0; kind < 4; ++kind)
    AssetRegistry::RegisterTemplate(arrows[kind], [kind](GameObject& root) { BuildArrow(root, kind); });
  // The builder adds nothing, so the empty indicator is a valid object with nothing to show, not a
  // null.
  AssetRegistry::RegisterTemplate(kArrowEmpty, [](GameObject&) {});
  AssetRegistry::RegisterTemplate(kRoadCones, BuildRoadCones);
  // The loop variable must stay a reference: the registered lambdas keep it, and a per-pass copy
  // would leave them dangling.
  for (const Location& loc : Locations()) RegisterLocation(loc);
}

}  // namespace content
