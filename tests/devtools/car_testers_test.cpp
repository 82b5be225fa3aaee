// The car and handling testers on their scenes: the handling statistics over every setup, the
// run car line-up, the menu car viewer's layout and paint, and the handling test values.
#include <gtest/gtest.h>

#include <string>

#include "car/CarFollow.h"
#include "car/CarObject.h"
#include "catalogue/CarNames.h"
#include "devtools/MenuCarsTest.h"
#include "devtools/RideTesting.h"
#include "devtools/TestCars.h"
#include "devtools/TestStats.h"
#include "devtools/devtools_fixture.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/assets.h"
#include "engine/storage/kv_store.h"
#include "engine/ui/text.h"

namespace {

using devtools_testing::DevScene;

TEST(TestStats, TheStatScalesOfTheTester) {
  struct Case {
    float speed;
    int stat;
  };
  // From 0.33 to 0.405 the stat climbs 13 points, about 0.0058 of speed for each. 0.4108 is one
  // such step further and gives 16, so 15 is not a ceiling.
  for (const Case& c : {Case{0.33f, 2}, Case{0.405f, 15}, Case{0.4108f, 16}})
    EXPECT_EQ(TestStats::SpeedStat(c.speed), c.stat) << c.speed;
  EXPECT_EQ(TestStats::AccStat(0.096f), 2);
  EXPECT_EQ(TestStats::AccStat(0.186f), 15);
  // Handling folds three figures into one stat; the two calls pin the same points, 2 and 15, as
  // the acceleration checks.
  EXPECT_EQ(TestStats::HandlingStat(1.96f, 95, 15), 2);
  EXPECT_EQ(TestStats::HandlingStat(2.66f, 133, 29), 15);
}

TEST(TestStats, EveryCarsSetupIsLoggedWithItsFiguresAndTheRangesFollow) {
  DevScene scene("dev_stats", "dev_handling_stats");
  auto* stats = engine::GameObject::Find("TestStats")->GetComponent<TestStats>();
  // The setups load over many frames, so the count is polled for up to 30 seconds. On a timeout
  // the message shows how many cars were reached.
  ASSERT_TRUE(scene.Until([&] { return stats->carsLoaded == CarNames::kCarCount; }, 30)) << stats->carsLoaded;
  // The extra half second lets lines written after the last car was counted reach the log before
  // it is read.
  scene.Seconds(0.5);
  const std::string log = scene.LogText();
  EXPECT_NE(log.find("Loading"), std::string::npos);
  EXPECT_NE(log.find(" -  | Acceleration: "), std::string::npos);
  for (const char* label : {"Speed Min: ", "Speed Max: ", "Acceleration Min: ", "Acceleration Max: ", "Grip Min: ",
                            "Grip Max: ", "Turning Speed Min: ", "Turning Speed Max: ", "Turning Response Min: ",
                            "Turning Response Max: "})
    EXPECT_NE(log.find(label), std::string::npos) << label;
  // One speed is kept per car, so a car that was counted without its figures being recorded would
  // show here.
  EXPECT_EQ(stats->carSpeeds.size(), static_cast<size_t>(CarNames::kCarCount));
}

TEST(TestCars, TheLineUpNumbersPlainAndCoolCarsWithoutGapsAndStripsTheirLogic) {
  DevScene scene("dev_lineup", "dev_car_lineup");
  auto* lineUp = engine::GameObject::Find("TestCars")->GetComponent<TestCars>();
  scene.Seconds(1.0);
  // Numbering starts at 0, so the check for number 7 below needs at least eight cars.
  ASSERT_GE(lineUp->summonedCount, 8);
  EXPECT_EQ(lineUp->missingCount, 0);
  EXPECT_TRUE(scene.Logged("0. Summoned: "));
  EXPECT_TRUE(scene.Logged("1. Summoned: "));
  EXPECT_TRUE(scene.Logged("7. Summoned: "));
  const std::string second = std::string(CarNames::carObjNames[1]);
  engine::GameObject* plain = engine::GameObject::Find(second + "(Clone)");
  engine::GameObject* cool = engine::GameObject::Find(second + " Cool(Clone)");
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(cool, nullptr);
  // With two places per car and two units per place, car 1 has places 2 and 3: plain at 2 * 2 = 4
  // and Cool at 3 * 2 = 6.
  EXPECT_FLOAT_EQ(plain->transform().position().x, 4);
  EXPECT_FLOAT_EQ(cool->transform().position().x, 6);
  EXPECT_EQ(plain->GetComponentInChildren<CarObject>(true), nullptr) << "no run logic on the line-up";
}

// A menu model with the parts the viewer looks for: "Body", "Wheels/wheel_cont_FL", a lamp tagged
// "light", and a piece five levels down.
void RegisterMenuModel(const std::string& address) {
  // Registers a builder under the address, so loading the model runs this code on a fresh root and
  // needs no asset file.
  engine::AssetRegistry::RegisterTemplate(address, [](engine::GameObject& root) {
    auto part = [](const char* name, engine::Transform* parent) {
      engine::GameObject* o = engine::GameObject::Create(name, parent);
      // Each part gets a material of its own. With a shared one, painting the body would also show
      // on the lamp and the deepest piece, and the checks for unpainted parts would fail.
      o->AddComponent<engine::MeshRenderer>(engine::MakeBoxMesh(engine::Vec3(0.5f)),
                                            std::make_shared<engine::Material>("Kalvero/Lit", "menu car"));
      return o;
    };
    engine::GameObject* body = part("Body", &root.transform());
    // The lamp hangs directly under the painted body, so its tag is what sets it apart from the
    // parts that take the paint.
    part("Lamp", &body->transform())->SetTag("light");
    engine::GameObject* wheels = engine::GameObject::Create("Wheels", &root.transform());
    // The wheel's z of 1.3 comes back in the expected height of the light rig, so the two have to
    // be changed together.
    part("wheel_cont_FL", &wheels->transform())->transform().SetLocalPosition({0.8f, 0, 1.3f});
    engine::Transform* deep = &body->transform();
    // Each new part becomes the parent of the next, giving Body/L2/L3/L4/L5 with Body as level one
    // and L5 as level five.
    for (const char* n : {"L2", "L3", "L4", "L5"}) deep = &part(n, deep)->transform();
  });
}

TEST(MenuCarsTest, EveryCarStandsInItsRowInASnowPaintWithItsLightRig) {
  DevScene scene("dev_menu_cars", "dev_menu_cars");
  const std::string name(CarNames::carObjNames[2]);
  // The models must be registered before the viewer starts placing cars. The scene is already
  // loaded here, but nothing is placed in its first five seconds.
  RegisterMenuModel("Menu/Cars/" + name);
  RegisterMenuModel("Menu/Cars/" + name + " Cool");
  auto* viewer = engine::GameObject::Find("MenuCarsTest")->GetComponent<MenuCarsTest>();
  scene.Seconds(4.5);
  EXPECT_EQ(viewer->placedCount + viewer->missingCount, 0) << "nothing before five seconds";
  // Placed and missing are added together so that the wait also ends when a model is absent; the
  // next two checks then tell the cases apart.
  ASSERT_TRUE(scene.Until([&] { return viewer->placedCount + viewer->missingCount == 2 * CarNames::kCarCount; }, 10));
  EXPECT_EQ(viewer->placedCount, 2 * CarNames::kCarCount) << "every car has its menu models";
  EXPECT_EQ(viewer->missingCount, 0);

  // The rows go from the last car to the first, plain then cool.
  ASSERT_EQ(viewer->transform().childCount(), 2 * CarNames::kCarCount);
  // Car 2 comes after kCarCount - 1 - 2 others in the reversed order, each with two children. With
  // 10 cars, for example, its plain model would be child 14 and its Cool model child 15.
  const int row = 2 * (CarNames::kCarCount - 1 - 2);
  engine::GameObject* plain = viewer->transform().GetChild(row)->gameObject();
  engine::Transform& cool = *viewer->transform().GetChild(row + 1);
  EXPECT_EQ(plain->transform().localPosition(), engine::Vec3(0, 0, 4));
  EXPECT_EQ(cool.localPosition(), engine::Vec3(10, 0, 4));

  // Gives null both when the material has no _MainTex and when the entry holds no texture. The
  // part must have a renderer and a material.
  auto texture = [](engine::Transform* t) {
    const auto* value = t->gameObject()->GetComponent<engine::Renderer>()->sharedMaterial()->Find("_MainTex");
    return value ? value->texture : nullptr;
  };
  engine::Transform* body = plain->transform().Find("Body");
  ASSERT_NE(body, nullptr);
  EXPECT_NE(texture(body), nullptr) << "the body takes the snow paint";
  EXPECT_EQ(texture(body->Find("Lamp")), nullptr) << "lights keep their look";
  EXPECT_EQ(texture(body->Find("L2/L3/L4/L5")), nullptr) << "five levels down is beyond the paint";
  // L4 painted and L5 not painted together fix the limit at exactly four levels, counting Body as
  // the first.
  EXPECT_NE(texture(body->Find("L2/L3/L4")), nullptr);
  engine::Transform* rig = body->Find("CarLights(Clone)");
  ASSERT_NE(rig, nullptr);
  // The height is -9 less the front left wheel's z from RegisterMenuModel: -9 - 1.3 = -10.3.
  EXPECT_NEAR(rig->localPosition().y, -9 - 1.3f, 1e-4f);
  EXPECT_NEAR(rig->localPosition().z, 0.4f, 1e-4f);
}

TEST(RideTesting, TheTestValuesShowAsWholeNumbersAndTheCameraModeComesFromTheStore) {
  struct Case {
    int stored;  // -1: absent
    int mode;
    int written;  // -1: nothing written
  };
  // An absent value gives mode 1 and leaves the store alone, a stored 0 is replaced by 1 in the
  // store as well, and a stored 2 is kept.
  for (const Case& c : {Case{-1, 1, -1}, Case{0, 1, 1}, Case{2, 2, 2}}) {
    // The harness is used directly because DevScene loads its scene in the constructor, which
    // would leave no moment to fill the store first. Adding 1 keeps the minus sign out of the
    // name: the cases become ride_0, ride_1 and ride_3.
    game_testing::GameHarness game("ride_" + std::to_string(c.stored + 1));
    if (c.stored >= 0) engine::Prefs::SetInt("testCameraType", c.stored);
    engine::SceneManager::LoadScene("dev_ride_testing");
    game.Frame();
    game.Frame();
    EXPECT_EQ(CarFollow::cameraType, c.mode) << c.stored;
    // An absent key is turned into -1, so one comparison covers both the untouched store and the
    // written value.
    EXPECT_EQ(engine::Prefs::HasKey("testCameraType") ? engine::Prefs::GetInt("testCameraType") : -1, c.written);
    const char* names[] = {"SpeedValue", "AccelerationValue", "GripValue", "SteeringValue", "ResponseValue"};
    const char* shown[] = {"21", "50", "4", "8", "20"};
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(engine::GameObject::Find(names[i])->GetComponent<engine::ui::Text>()->text(), shown[i]);
  }
  // The camera mode is static and outlives the harness, so the 2 from the last case would carry
  // over into later tests in the same process.
  CarFollow::cameraType = 1;
}

}  // namespace
