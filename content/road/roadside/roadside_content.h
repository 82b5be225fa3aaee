#pragma once
// The roadside's templates by content path, and the one call that furnishes a road generator with
// a location's stops, signs, arrows and pools.
#include <string>
#include <string_view>

class RoadManager;
class ObstacleManager;
class PowerupManager;

namespace engine {
class Camera;
class Transform;
}

namespace content::roadside {

// Per location: "Roadside/" + location id + "/" + one of the names below.
inline constexpr const char* kRoot = "Roadside/";
// Big stops, one per side: + "L" or "R". Fuel stations by road kind: GasStation0 (town),
// GasStation1 (country), GasStation2 (dirt).
inline constexpr const char* kGasStation = "GasStation";
inline constexpr const char* kGarage = "Garage";
inline constexpr const char* kDoughnut = "Doughnut";
inline constexpr const char* kMotel = "Motel";
inline constexpr const char* kJunkyard = "Junkyard";
// Signs: the town sign, speed signs 0-5 (left town, country, dirt; right town, country, dirt).
inline constexpr const char* kTownSign = "TownSign";
inline constexpr const char* kSpeedSign = "SpeedSign";
// The town roads' signs: the exit sign, the dirt-road gantry, the two gas signs, the cap
// billboards (+ 0, 1 or 2).
inline constexpr const char* kTownSignEnd = "TownSignEnd";
inline constexpr const char* kHugeFarm = "HugeFarm";
inline constexpr const char* kTrain = "Train";
inline constexpr const char* kOverRoad = "OverRoad";  // a set piece over the road: Japan's gate, the desert's rock arch
inline constexpr const char* kCityBreakFillers = "CityBreakFillers";
inline constexpr const char* kDirtRoadSign = "DirtRoadSign";
inline constexpr const char* kGasSign = "GasSign";
inline constexpr const char* kGasSignRoad = "GasSignRoad";
inline constexpr const char* kCapBillboard = "CapBillboard";
inline constexpr int kCapBillboards = 3;
// Pools.
inline constexpr const char* kObstacles = "Obstacles";
inline constexpr const char* kBreakFillers = "BreakFillers";
inline constexpr const char* kCityDecors = "CityDecors";
inline constexpr const char* kFrontTrees = "FrontTrees";
inline constexpr const char* kSideObjects = "SideObjects";
inline constexpr const char* kForestBuildings = "ForestCityBuildings";
// Pickups the car's pools hand out: caps, super caps and section markers.
inline constexpr const char* kCap = "Cap";
inline constexpr const char* kSuperCap = "SuperCap";
inline constexpr const char* kSectionMarker = "SectionMarker";
inline constexpr const char* kSectionMarkerExit = "SectionMarkerExit";  // stage 0's: the town's end
// Location-free: the stop arrows and the cone row.
inline constexpr const char* kArrowGas = "Roadside/Arrows/Gas";
inline constexpr const char* kArrowService = "Roadside/Arrows/Service";
inline constexpr const char* kArrowDonut = "Roadside/Arrows/Donut";
inline constexpr const char* kArrowJunk = "Roadside/Arrows/Junk";
inline constexpr const char* kArrowEmpty = "Roadside/Arrows/Empty";
inline constexpr const char* kRoadCones = "Roadside/RoadCones";

// The full path of a location's template.
std::string PathOf(std::string_view location, std::string_view name);

// What AttachRoadside made.
struct RoadsideSet {
  ObstacleManager* obstacles = nullptr;
  PowerupManager* pickups = nullptr;  // null when the scene had its own
  int stops = 0;                      // stop objects linked
};

// Links a location's stops, town sign, speed signs, eagle, arrows and border-gap fillers to
// `road` and puts the location's pools into the scene, with the car's pickup pools when the scene
// has none. The police posts come with the road's life and are the scene's to link. Call it
// before the road's object wakes (the arrows sit on that object). An unknown location logs and
// furnishes nothing.
RoadsideSet AttachRoadside(RoadManager& road, std::string_view location);

// Puts a location's scene-wide scenery into the scene: on its camera the draw distance (as far as
// its thickest fog) and the shake marker, and by location the falling snow, the cobbles' rumble,
// the season's trees at the start and the break effect's own dust. Call it once the scene's fog
// is set.
void AttachLocationScenery(std::string_view location, engine::Camera* camera);

}  // namespace content::roadside
