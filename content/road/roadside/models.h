#pragma once
// The roadside's model builders, each filling a template's root object. `side` is 1 for a model
// standing right of the road and -1 for one standing left.
#include "content/road/roadside/kit.h"

namespace engine {
class GameObject;
}
class CityDecors;
struct Obstacle;

namespace content::roadside {

// Big stops.
void BuildGasStation(const Kit& kit, engine::GameObject& root, int kind, float side);
void BuildGarage(const Kit& kit, engine::GameObject& root, float side);
void BuildDoughnutShop(const Kit& kit, engine::GameObject& root, float side);
void BuildMotel(const Kit& kit, engine::GameObject& root, float side);
void BuildJunkyard(const Kit& kit, engine::GameObject& root, float side);
// A cap's look on `root`, its centre `height` up, `scale` times the size of a cap; gold unless
// another colour is asked for (the tutorial's caps are white).
void BuildCapModel(const Kit& kit, engine::GameObject& root, float scale, float height);
void BuildCapModel(const Kit& kit, engine::GameObject& root, float scale, float height, const engine::Color& colour);

// Signs and arrows.
void BuildTownSign(const Kit& kit, engine::GameObject& root);
void BuildSpeedSign(const Kit& kit, engine::GameObject& root, int kind);
// The town roads' signs: the exit gantry, the gantry over a dirt road's start, the big gas sign,
// the gas sign painted on the road and the cap billboards (variant 0 to 2).
void BuildTownSignEnd(const Kit& kit, engine::GameObject& root);
void BuildDirtRoadSign(const Kit& kit, engine::GameObject& root);
void BuildGasSign(const Kit& kit, engine::GameObject& root);
void BuildGasSignRoad(const Kit& kit, engine::GameObject& root);
void BuildCapBillboard(const Kit& kit, engine::GameObject& root, int variant);
// The huge farm across both sides of a town road, its yard 14 long from the add point.
void BuildHugeFarm(const Kit& kit, engine::GameObject& root);
// A level crossing with a halted goods train on its siding, across both sides of a town road.
void BuildTrain(const Kit& kit, engine::GameObject& root);
// A section marker whose trigger across the road also lets oncoming traffic back (a town's end).
void BuildSectionMarkerExit(const Kit& kit, engine::GameObject& root);
// The road arrow of a kind of stop (0 fuel, 1 service, 2 doughnut, 3 junkyard), painted on the road.
void BuildArrow(engine::GameObject& root, int kind);

// Pickups for the car's pools.
void BuildCap(const Kit& kit, engine::GameObject& root);
void BuildSuperCap(const Kit& kit, engine::GameObject& root);
void BuildSectionMarker(const Kit& kit, engine::GameObject& root);

// The lots of a class k of the locations with their own lot rules (location_lots.cpp), `length`
// long: the slope of Japan and Vietnam (classes 5 to 10), Mars's town-centre domes (class 9).
void SlopeBlock(const Kit& kit, engine::GameObject& block, int k, int variant, float side, float length);
void MarsDome(const Kit& kit, engine::GameObject& block, int variant, float side, float length);
// France's dirt-road plot (class 6): rows of vines on their stakes, a stone hut now and then.
void Vineyard(const Kit& kit, engine::GameObject& block, int variant, float side, float length);
// Japan's gate over a dirt road, the second of its set pieces.
void BuildGateOverRoad(const Kit& kit, engine::GameObject& root);

// Scenery and its pools.
void BuildObstacles(const Kit& kit, engine::GameObject& root);
void BuildBreakFillers(const Kit& kit, engine::GameObject& root);
// The town's gap fillers: paved strips with planters and a bench, by the same four lengths.
void BuildCityBreakFillers(const Kit& kit, engine::GameObject& root);
void BuildCityDecors(const Kit& kit, engine::GameObject& root);
void BuildFrontTrees(const Kit& kit, engine::GameObject& root);
void BuildSideObjects(const Kit& kit, engine::GameObject& root);
void BuildForestBuildings(const Kit& kit, engine::GameObject& root);
void BuildRoadCones(engine::GameObject& root);

// The forest's, desert's and snow location's own roadside. A lot of class `k` drawn into `base` in
// the location's own way; false where the common lot stands.
bool BuildOpenRoadLot(const Kit& kit, engine::GameObject& block, Shapes& base, int k, int variant, float side,
                      float length);
// The lot record as these locations want it (some lots stand by themselves).
void OpenRoadLotRecord(const Kit& kit, Obstacle& lot, int k);
// The desert's cacti, its town-decoration pool.
void BuildDesertCacti(const Kit& kit, engine::GameObject& templates, CityDecors& pool);
// The desert's rock arch over its dirt roads, across both sides.
void BuildOverRoad(const Kit& kit, engine::GameObject& root);
// Snow on the huge farm of the snow location; logs on the forest's train (a wagon at x).
void AddSnowToFarm(const Kit& kit, Shapes& s, float inner);
void AddTimberToTrain(const Kit& kit, Shapes& s, float x, float track);

}  // namespace content::roadside
