// The roadside's content: every template of every location builds quietly and carries what the
// road and the car look for, the names fit a sign, and a road furnished by AttachRoadside places
// its stops, signs, arrows and pieces from the pools.
#include <gtest/gtest.h>

#include <string>

#include "car/PowerupManager.h"
#include "car/TriggerType.h"
#include "content/registry.h"
#include "engine/anim/animator.h"
#include "content/road/roadside/locations.h"
#include "content/road/roadside/roadside_content.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/assets.h"
#include "engine/ui/text.h"
#include "road/roadside/BreakFillers.h"
#include "road/roadside/CoffeeMissed.h"
#include "road/roadside/CollectFX.h"
#include "road/roadside/GasStation.h"
#include "road/roadside/HiddenCap.h"
#include "road/roadside/Motel.h"
#include "road/roadside/ObstacleManager.h"
#include "road/PlaneID.h"
#include "road/roadside/RoadIndicators.h"
#include "road/RoadManager.h"
#include "road/roadside/WelcomeSign.h"
#include "road/road_fixture.h"

namespace {
using namespace content::roadside;
using engine::GameObject;
using engine::Vec3;

class RoadsideContentTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {  // registered with each fresh world
    content::RegisterRoadLifeContent();
    content::RegisterRoadsideContent();
  }
};

int Triangles(const GameObject* root) {
  int n = 0;
  std::vector<engine::MeshRenderer*> renderers;
  root->GetComponentsInChildren(renderers, true);
  for (auto* r : renderers)
    if (r->mesh()) n += r->mesh()->triangleCount();
  return n;
}

TEST(RoadsideLocations, PalettesAreCompleteAndNamesFitASign) {
  ASSERT_EQ(Locations().size(), 10u);
  const char* ids[] = {"desert", "snow", "forest", "japan", "vietnam", "france", "mars", "poland", "mexico", "ukraine"};
  for (int i = 0; i < 10; ++i) {
    const Location& loc = Locations()[static_cast<size_t>(i)];
    SCOPED_TRACE(loc.id);
    EXPECT_EQ(loc.id, ids[i]) << "track order";
    EXPECT_EQ(FindLocation(ids[i]), &loc);
    // Every colour given (a missing one would be transparent black).
    const auto* colours = reinterpret_cast<const engine::Color*>(&loc.palette);
    for (size_t c = 0; c < sizeof(Palette) / sizeof(engine::Color); ++c) EXPECT_FLOAT_EQ(colours[c].a, 1) << c;
    EXPECT_GE(loc.townNames.size(), 5u);
    EXPECT_GE(loc.firstWords.size(), 3u);
    EXPECT_GE(loc.secondWords.size(), 3u);
    for (std::string_view n : loc.townNames) EXPECT_LE(n.size(), 15u) << n;
    for (std::string_view a : loc.firstWords)
      for (std::string_view b : loc.secondWords) EXPECT_LE(a.size() + b.size(), 15u) << a << b;
  }
  EXPECT_EQ(FindLocation("atlantis"), nullptr);
}

TEST_F(RoadsideContentTest, EveryTemplateOfEveryLocationBuildsQuietlyWithALook) {
  const int warnings = engine::Log::WarningCount();
  std::vector<std::string> names;
  for (int kind = 0; kind < 3; ++kind)
    for (const char* side : {"L", "R"}) names.push_back(std::string(kGasStation) + std::to_string(kind) + side);
  for (const char* stop : {kGarage, kDoughnut, kMotel, kJunkyard})
    for (const char* side : {"L", "R"}) names.push_back(std::string(stop) + side);
  for (int i = 0; i < 6; ++i) names.push_back(std::string(kSpeedSign) + std::to_string(i));
  for (const char* n : {kTownSign, kObstacles, kBreakFillers, kCityDecors, kFrontTrees, kSideObjects, kForestBuildings,
                        kCap, kSuperCap, kSectionMarker})
    names.emplace_back(n);
  for (const Location& loc : Locations())
    for (const std::string& name : names) {
      const std::string path = PathOf(loc.id, name);
      GameObject* t = engine::AssetRegistry::Template(path);
      ASSERT_NE(t, nullptr) << path;
      EXPECT_GT(Triangles(t), 0) << path;
    }
  for (const char* path : {kArrowGas, kArrowService, kArrowDonut, kArrowJunk, kRoadCones}) {
    ASSERT_NE(engine::AssetRegistry::Template(path), nullptr) << path;
    EXPECT_GT(Triangles(engine::AssetRegistry::Template(path)), 0) << path;
  }
  ASSERT_NE(engine::AssetRegistry::Template(kArrowEmpty), nullptr);
  EXPECT_EQ(Triangles(engine::AssetRegistry::Template(kArrowEmpty)), 0) << "arrows off: nothing to see";
  EXPECT_EQ(engine::Log::WarningCount(), warnings);
}

TEST_F(RoadsideContentTest, StopsCarryThePickupsTheCarTakes) {
  auto kindOf = [](GameObject* o) {
    auto* k = o ? o->GetComponent<TriggerType>() : nullptr;
    return k ? k->triggerType : ETriggerType::None;
  };
  GameObject* fuel = engine::Content::Instantiate(PathOf("mexico", "GasStation2R"));
  EXPECT_EQ(fuel->tag(), "bigpower");
  GameObject* fuelPickup = fuel->transform().Find("FuelPickup")->gameObject();
  EXPECT_EQ(kindOf(fuelPickup), ETriggerType::Fuel);
  auto* gas = fuelPickup->GetComponent<GasStation>();
  ASSERT_NE(gas, nullptr);
  ASSERT_NE(gas->gas.Get(), nullptr);
  EXPECT_EQ(gas->gas->gameObject(), fuel) << "the copy's own lamps";
  EXPECT_TRUE(gas->gas->HasParameter("collected"));
  auto* missed = fuelPickup->GetComponent<CoffeeMissed>();
  ASSERT_NE(missed, nullptr);
  EXPECT_EQ(kindOf(missed->missedChecker.Get()), ETriggerType::MissedCoffee);
  EXPECT_NE(fuelPickup->GetComponent<CollectFX>()->vfx.Get(), nullptr);
  // The station's lamps turn when it is used.
  GameObject* full = fuel->transform().Find("LightFull")->gameObject();
  GameObject* empty = fuel->transform().Find("LightEmpty")->gameObject();
  gas->PickupGas();
  Step(2);
  EXPECT_FALSE(full->activeSelf());
  EXPECT_TRUE(empty->activeSelf());
  // Its pickup lies in the road's outer lane, beside the station on the right.
  EXPECT_LT(fuelPickup->transform().localPosition().x, 0);

  GameObject* motel = engine::Content::Instantiate(PathOf("snow", "MotelL"));
  auto* m = motel->GetComponent<Motel>();
  ASSERT_NE(m, nullptr);
  EXPECT_FALSE(motel->activeSelf()) << "it waits for the road";
  ASSERT_EQ(m->coins.size(), 5u);
  for (auto& c : m->coins) {
    EXPECT_EQ(kindOf(c.Get()), ETriggerType::Coin);
    EXPECT_EQ(c->GetComponent<MotelCap>()->mot.Get(), m) << "the copy's caps belong to the copy";
  }
  EXPECT_EQ(kindOf(m->prize.Get()), ETriggerType::SuperCoin);
  EXPECT_TRUE(m->anim->HasParameter("visible"));

  GameObject* junk = engine::Content::Instantiate(PathOf("poland", "JunkyardR"));
  int boxes = 0;
  for (engine::Transform* child : junk->transform().children())
    if (kindOf(child->gameObject()) == ETriggerType::Junkyard) {
      ++boxes;
      EXPECT_NE(child->gameObject()->GetComponent<GasStation>(), nullptr);
    }
  EXPECT_EQ(boxes, 3);

  GameObject* superCap = engine::Content::Instantiate(PathOf("france", kSuperCap));
  auto* hidden = superCap->GetComponent<HiddenCap>();
  ASSERT_NE(hidden, nullptr);
  EXPECT_FALSE(hidden->coll->enabled());
  EXPECT_NE(superCap->GetComponent<PlaneID>(), nullptr);
  hidden->ShowCap();
  EXPECT_TRUE(hidden->anim->GetBool("visible"));
}

TEST_F(RoadsideContentTest, AFurnishedRoadPlacesItsStopsSignsAndArrows) {
  road_test::RoadScene<> s([](RoadManager& r) {
    r.planeCount = 20;
    r.roadLength = 200;
    const RoadsideSet set = AttachRoadside(r, "japan");
    EXPECT_EQ(set.stops, 14);
    EXPECT_NE(set.obstacles, nullptr);
    ASSERT_NE(set.pickups, nullptr);
    EXPECT_EQ(set.pickups->coins.size(), static_cast<size_t>(set.pickups->coinCount));
    EXPECT_EQ(set.pickups->rockets.size(), 3u);
  });
  RoadManager& r = *s.road;
  ASSERT_NE(r.riObj.Get(), nullptr);
  ASSERT_NE(r.riObj->GetGasIndicator(), nullptr);
  EXPECT_EQ(r.riObj->GetGasIndicator()->name(), "Gas(Clone)");
  ASSERT_EQ(r.speedSign.size(), 6u);
  ASSERT_NE(r.townSign.Get(), nullptr);
  ASSERT_NE(r.breakfillersL.Get(), nullptr);
  EXPECT_NE(r.breakfillersL.Get(), r.breakfillersR.Get());
  r.ResetRoad();
  r.roadVisType = 1;
  r.SpawnFuel(true);
  GameObject* station = r.gasStationR[1].Get();
  EXPECT_TRUE(station->activeSelf());
  EXPECT_TRUE(r.riObj->GetGasIndicator()->activeSelf());
  r.SpawnMotel(false);
  EXPECT_TRUE(r.motelL->activeSelf());
  StepSeconds(0.5);
  for (auto& c : r.motelL->GetComponent<Motel>()->coins) EXPECT_TRUE(c->activeSelf());
  // The car's pickups come from the location's templates.
  GameObject* cap = PowerupManager::Instance->GetNewCoin(Vec3(0, 0, 5));
  ASSERT_NE(cap, nullptr);
  EXPECT_NE(cap->GetComponent<TriggerType>(), nullptr);
  GameObject* marker = PowerupManager::Instance->GetNewRocket(Vec3(0, 0, 9), 2);
  ASSERT_NE(marker, nullptr);
  EXPECT_NE(marker->GetComponent<CoffeeMissed>(), nullptr);
  // A town: the sign over the road shows the location's first town.
  s.car.diff = -1;
  r.AddTownSign();
  WelcomeSign* sign = r.townSign.Get();
  EXPECT_TRUE(sign->gameObject()->activeSelf());
  EXPECT_EQ(sign->shownName(), "Hanamura");
  EXPECT_EQ(sign->townText->GetComponent<engine::ui::WorldText>()->text(), "Hanamura");
  r.noEdgeLeft = r.noEdgeRight = false;
  r.AddSpeedSign(0);
  EXPECT_TRUE(r.speedSign[0]->activeSelf());
  EXPECT_TRUE(r.speedSign[3]->activeSelf());
  // The next reset clears the stops again.
  r.ResetRoad();
  EXPECT_FALSE(station->activeSelf());
  EXPECT_FALSE(r.motelL->activeSelf());
}

TEST_F(RoadsideContentTest, ThePoolsFillFromTheirTemplatesAndHandOutPiecesThatVaryQuietly) {
  GameObject* pools = engine::Content::Instantiate(PathOf("forest", kObstacles));
  auto* m = pools->GetComponent<ObstacleManager>();
  ASSERT_NE(m, nullptr);
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(m->bordersL[k].size(), 20u) << k;
    EXPECT_EQ(m->bordersR[k].size(), 20u) << k;
  }
  EXPECT_EQ(m->decorations.size(), 8u);
  const int warnings = engine::Log::WarningCount();
  // Place and recycle pieces as a generator would, many times over.
  std::vector<GameObject*> placed;
  for (int round = 0; round < 30; ++round) {
    for (int k = 0; k < 9; ++k) {
      Obstacle left = m->GetNewBorderL(k), right = m->GetNewBorderR(k);
      ASSERT_NE(left.obj.Get(), nullptr);
      EXPECT_GT(left.length, 0);
      EXPECT_EQ(left.endPoint, Vec3(0, 0, left.length));
      left.obj->SetActive(true);
      right.obj->SetActive(true);
      placed.push_back(left.obj.Get());
      placed.push_back(right.obj.Get());
    }
    for (int k = 0; k < 6; ++k) {
      GameObject* e = m->GetNewEdge(k).obj.Get();
      e->SetActive(true);
      placed.push_back(e);
    }
    GameObject* d = m->GetNewDecoration(round % 8);
    d->SetActive(true);
    placed.push_back(d);
    if (round % 3 == 2) {
      for (GameObject* o : placed) o->SetActive(false);
      placed.clear();
    }
  }
  EXPECT_EQ(engine::Log::WarningCount(), warnings);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(m->bordersL[k].size(), 20u) << "three rounds in use fit the start copies";
  m->ResetAll();
  EXPECT_EQ(m->GetNewBorderL(0).obj.Get(), m->bordersL[0][0].obj.Get());
}

TEST_F(RoadsideContentTest, AnUnknownLocationLeavesTheRoadBareWithALine) {
  road_test::RoadScene<> s([](RoadManager& r) {
    const int errors = engine::Log::WarningCount();
    const RoadsideSet set = AttachRoadside(r, "atlantis");
    EXPECT_EQ(set.stops, 0);
    EXPECT_EQ(engine::Log::WarningCount(), errors + 1);
  });
  EXPECT_EQ(s.road->townSign.Get(), nullptr);
  s.road->ResetRoad();
  s.road->SpawnFuel(true);  // nothing to place: a line, no crash
}

}  // namespace
