/*
 * Checks the car handling data from three sides: text given straight to the parser, the shipped
 * JSON file, and assets that the engine loads by address. The parser tests read the running
 * warning count before a parse and compare it afterwards, so input that is dropped or replaced
 * must leave a trace in the log. The content test collects asynchronous loads in arrays indexed
 * like CarNames::carObjNames, then checks the handling values against the price table of
 * CarsManager.
 */
#include <gtest/gtest.h>

#include "catalogue/CarNames.h"
#include "catalogue/CarSetup.h"
#include "catalogue/CarsManager.h"
#include "catalogue/catalogue_fixture.h"
#include "engine/core/log.h"
#include "engine/scene/assets.h"

namespace {
using catalogue_testing::CatalogueTest;

TEST(CarSetupTest, RecordsWithoutContentHoldTheirDefaults) {
  Difficulty d;
  EXPECT_EQ(d.maxSpeed + d.acceleration + d.grip + d.turningSpeed + d.turningResponse + d.fuelConsumption, 0);
  CarSetup s;
  EXPECT_EQ(s.objectName, "New Car Setup");
  EXPECT_EQ(s.multiplier, 0);
  EXPECT_EQ(EnviroSetup().enviroName, "New Enviro Setup");
  EXPECT_EQ(CarUpgrade({1, 2, 3, 5}).level[3], 5);
}

TEST(CarSetupTest, BadItemsAndFieldsAreReportedAndLeftAtTheirDefaults) {
  int warnings = engine::Log::WarningCount();
  auto setups = ParseCarSetups(R"({"setups": [
      {"name": "A", "multiplier": "fast", "stats": [1, "x", 3],
       "difficultyLevels": [{"maxSpeed": 0.3, "grip": true}, 7, {}]},
      {"multiplier": 1},
      "nonsense",
      {"name": "B"}
  ]})",
                               "test");
  // Only entries with a name survive. The object without one and the bare string are dropped, so B
  // moves up to index 1.
  ASSERT_EQ(setups.size(), 2u);
  EXPECT_EQ(setups[0].objectName, "A");
  EXPECT_EQ(setups[0].multiplier, 0);
  // A bad entry in stats is removed and not replaced by zero, so the 3 moves down from place 2 to
  // place 1.
  EXPECT_EQ(setups[0].stats, (std::vector<int>{1, 3}));
  // Levels keep their places, unlike stats: the bare 7 becomes a level of defaults, because the
  // index of a level is its stage.
  ASSERT_EQ(setups[0].difficultyLevels.size(), 3u);
  EXPECT_FLOAT_EQ(setups[0].difficultyLevels[0].maxSpeed, 0.3f);
  EXPECT_EQ(setups[0].difficultyLevels[0].grip, 0);
  EXPECT_EQ(setups[0].difficultyLevels[1].maxSpeed, 0);
  EXPECT_TRUE(setups[1].difficultyLevels.empty());
  // Six items are bad: the multiplier, the "x", the grip, the 7, the object without a name and the
  // bare string. The check leaves room for further warnings.
  EXPECT_GE(engine::Log::WarningCount() - warnings, 6);
  EXPECT_TRUE(ParseCarSetups("{not json", "test").empty());
  EXPECT_TRUE(ParseCarSetups("[]", "test").empty());
  EXPECT_TRUE(ReadCarSetups("/nonexistent/car_setups.json").empty());
}

TEST(CarSetupTest, ASetupWithAValueNoCarCanHaveTakesTheDefaultSetupForThatCar) {
  // As floats, 1e39 and 1e300 are out of range (the largest is about 3.4e38), but 1e30 fits, so
  // the multiplier row needs a real limit and not just a test for infinity.
  struct Case {
    const char* what;
    const char* level;
    const char* top;
  } cases[] = {
      {"a top speed of 1e39", R"({"maxSpeed": 1e39, "grip": 6})", ""},
      {"a grip of 1e300", R"({"maxSpeed": 0.25, "grip": 1e300})", ""},
      {"a negative acceleration", R"({"maxSpeed": 0.25, "acceleration": -1})", ""},
      {"a huge multiplier", R"({"maxSpeed": 0.25})", R"("multiplier": 1e30,)"},
  };
  const CarSetup fallback = DefaultCarSetup("Golf");
  for (const Case& c : cases) {
    // The same level is repeated for all three stages, so the count is right and only the bad
    // value can trigger the fallback. A non-empty top brings its own trailing comma.
    std::string text = std::string(R"({"setups": [{"name": "Golf", )") + c.top + R"("difficultyLevels": [)" +
                       c.level + "," + c.level + "," + c.level + "]}]}";
    int warnings = engine::Log::WarningCount();
    auto setups = ParseCarSetups(text, "test");
    ASSERT_EQ(setups.size(), 1u) << c.what;
    EXPECT_EQ(setups[0].objectName, "Golf") << c.what;
    ASSERT_EQ(setups[0].difficultyLevels.size(), 3u) << c.what;
    EXPECT_FLOAT_EQ(setups[0].difficultyLevels[2].maxSpeed, fallback.difficultyLevels[2].maxSpeed) << c.what;
    EXPECT_FLOAT_EQ(setups[0].multiplier, fallback.multiplier) << c.what;
    EXPECT_GT(engine::Log::WarningCount(), warnings) << c.what;
    // The replacement has to be the last thing logged by the parse, since only the final line is
    // searched.
    EXPECT_NE(engine::Log::LastLine().find("default handling setup"), std::string::npos) << engine::Log::LastLine();
  }
  // The default drives: every stage has a top speed, an acceleration and a grip.
  for (const Difficulty& d : fallback.difficultyLevels) EXPECT_GT(d.maxSpeed * d.acceleration * d.grip, 0);
}

TEST(CarSetupTest, TheShippedSetupsAreAllTrusted) {
  int warnings = engine::Log::WarningCount();
  auto setups = ReadCarSetups(std::string(KALVERO_CONTENT_DIR) + "/cars/car_setups.json");
  // 153 cars, each with a plain and a Cool setup, make 306.
  EXPECT_EQ(setups.size(), 306u);
  EXPECT_EQ(engine::Log::WarningCount(), warnings) << engine::Log::LastLine();
}

class CarSetupContentTest : public CatalogueTest {};

TEST_F(CarSetupContentTest, EveryCarAndItsCoolVariantHasASetupAtItsAddress) {
  int arrived = 0;
  // Sized in advance because the callbacks store by index. They hold the vectors by reference but
  // copy i, which has moved on by the time they run.
  std::vector<std::shared_ptr<CarSetup>> plain(153), cool(153);
  for (size_t i = 0; i < CarNames::carObjNames.size(); ++i) {
    std::string name(CarNames::carObjNames[i]);
    engine::Addressables::LoadAssetAsync<CarSetup>("CarSetup/" + name, [&, i](std::shared_ptr<CarSetup> s) {
      plain[i] = s;
      ++arrived;
    });
    engine::Addressables::LoadAssetAsync<CarSetup>("CarSetup/" + name + "Cool", [&, i](std::shared_ptr<CarSetup> s) {
      cool[i] = s;
      ++arrived;
    });
  }
  EXPECT_EQ(arrived, 0) << "loads complete on a later frame";
  Step(2);
  EXPECT_EQ(arrived, 306);
  // Starts out non-null, so a null afterwards proves that the callback ran and delivered null.
  std::shared_ptr<CarSetup> missing = std::make_shared<CarSetup>();
  engine::Addressables::LoadAssetAsync<CarSetup>("CarSetup/NoSuchCar", [&](std::shared_ptr<CarSetup> s) { missing = s; });
  Step(2);
  EXPECT_EQ(missing, nullptr);

  CarsManager prices;
  for (size_t i = 0; i < 153; ++i) {
    // Stops the test here, as the lines below dereference both pointers.
    ASSERT_TRUE(plain[i] && cool[i]) << CarNames::carObjNames[i];
    EXPECT_EQ(plain[i]->objectName, CarNames::carObjNames[i]);
    EXPECT_EQ(cool[i]->objectName, std::string(CarNames::carObjNames[i]) + "Cool");
    ASSERT_EQ(plain[i]->difficultyLevels.size(), 3u);
    ASSERT_EQ(cool[i]->difficultyLevels.size(), 3u);
    const auto& d = plain[i]->difficultyLevels;
    EXPECT_GT(d[2].maxSpeed, d[0].maxSpeed) << "stage 2 is faster than stage 0";
    EXPECT_GT(cool[i]->difficultyLevels[1].maxSpeed, d[1].maxSpeed) << "cool is a little better";
    EXPECT_GT(cool[i]->difficultyLevels[1].grip, d[1].grip);
    EXPECT_GT(d[0].acceleration, 0);
    EXPECT_GT(d[0].turningResponse, 0);
    // Compares each car with all the others at stage 1. A strictly cheaper car must have less
    // speed and less grip, while equal prices demand nothing.
    for (size_t j = 0; j < 153; ++j)
      if (prices.carPrice[i] < prices.carPrice[j]) {
        EXPECT_LT(d[1].maxSpeed, plain[j]->difficultyLevels[1].maxSpeed) << i << " vs " << j;
        EXPECT_LT(d[1].grip, plain[j]->difficultyLevels[1].grip) << i << " vs " << j;
      }
  }
}

}  // namespace
