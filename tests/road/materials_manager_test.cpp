// The environment look: the scene's shared materials at start, the fog blend between presets with
// the headlights and light beams, and the car position handed to the ground and the road.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "car/CarLinks.h"
#include "car/CarObject.h"
#include "catalogue/CarSetup.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "road/MaterialsManager.h"
#include "support/headless.h"

namespace {
using engine::Color;
using engine::GameObject;
using engine::RenderSettings;

// Builds a MaterialsManager in a headless world, runs frames and reads back what it wrote: the
// shared materials of its slots, the fog in RenderSettings, the camera background, and the car's
// headlight object and beam texture. ResetFog jumps straight to the first preset, while ChangeFog
// starts a blend that runs as a sequence over later frames, so the blend tests reset first and
// then step time. The presets are day, dusk and night at indexes 0, 1 and 2.
const Color kDay(1, 1, 1, 1), kDusk(1, 0.5f, 0, 1), kNight(0, 0, 0.5f, 1);

class MaterialsManagerTest : public testing_support::HeadlessTest {
 protected:
  // The fog values are static, so without this the fog of one test would be the starting fog of
  // the next.
  void TearDown() override { RenderSettings::Reset(); }

  // The object is off while its fields, camera and slots are filled and goes on last, so the
  // component comes up with its setup complete. `configure` runs just before that, which makes it
  // the place for anything the start must already see, such as firstFog or enviroSetups.
  MaterialsManager* MakeLook(int switcherCount = 12, const std::function<void(MaterialsManager&)>& configure = {}) {
    GameObject* o = world().CreateObject("Look");
    o->SetActive(false);
    auto* look = o->AddComponent<MaterialsManager>();
    // Parallel lists indexed by preset: index 1 means kDusk, fog from 30 to 80 and headlights on.
    look->fogColor = {kDay, kDusk, kNight};
    look->fogStart = {20, 30, 10};
    look->fogEnd = {100, 80, 50};
    look->headlightsOn = {false, true, true};
    GameObject* camObj = world().CreateObject("Camera");
    look->ingameCamera = camObj->AddComponent<engine::Camera>();
    for (int i = 0; i < switcherCount; ++i) {
      GameObject* holder = world().CreateObject("Slot", &o->transform());
      auto* r = holder->AddComponent<engine::MeshRenderer>();
      r->SetSharedMaterial(std::make_shared<engine::Material>("Kalvero/Lit", "slot " + std::to_string(i)));
      look->switchers.push_back(r);
    }
    if (configure) configure(*look);
    o->SetActive(true);
    return look;
  }
  CarObject* MakeCar() {
    GameObject* o = world().CreateObject("Car");
    o->SetActive(false);
    auto* car = o->AddComponent<CarObject>();
    car->enemyCar = true;  // keeps the test out of the paint
    GameObject* lights = world().CreateObject("Headlights", &o->transform());
    lights->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<engine::Material>("Kalvero/Additive", "beam"));
    // Starts off, so a test that finds it on knows that the look switched it.
    lights->SetActive(false);
    car->carHeadlight = lights;
    o->SetActive(true);
    return car;
  }
  // Appends three textures to the caller's vector, one for each preset, so a test can compare the
  // beam by pointer with textures[preset]. Pass an empty vector, or the indexes no longer match
  // the presets.
  DifferentLights* MakeLights(std::vector<std::shared_ptr<engine::Texture>>& textures) {
    GameObject* o = world().CreateObject("Lights");
    o->SetActive(false);
    auto* lights = o->AddComponent<DifferentLights>();
    for (int i = 0; i < 3; ++i) textures.push_back(std::make_shared<engine::Texture2D>(i + 1, 1));
    lights->newLights = textures;
    lights->firstTexture = 0;
    o->SetActive(true);
    return lights;
  }
  // Null means the renderer still shows the shared beam material, so no texture has been handed to
  // this car yet.
  static std::shared_ptr<engine::Texture> Beam(const CarObject& car) {
    auto* r = car.carHeadlight->GetComponent<engine::Renderer>();
    return r->hasOwnMaterial() ? r->sharedMaterial()->mainTexture() : nullptr;
  }
};

// The sources use other shaders than the slots, so the shader name tells a slot that took over the
// whole material from one that took only its texture.
TEST_F(MaterialsManagerTest, TheSceneStartsWithTheLocationsMaterialsInItsSharedSlots) {
  EnviroSetup set;
  auto make = [](Color c) {
    auto m = std::make_shared<engine::Material>("Kalvero/Ground", "source");
    m->SetColor(c);
    return m;
  };
  set.enviroA = make(Color(0.1f, 0, 0, 1));
  set.ground = make(Color(0, 0.3f, 0, 1));
  set.dustParticleA = make(Color(0, 0, 0.7f, 1));
  auto trafficTexture = std::make_shared<engine::Texture2D>(8, 8);
  auto traffic = std::make_shared<engine::Material>("Kalvero/CarPaint", "traffic");
  traffic->SetMainTexture(trafficTexture);
  MaterialsManager* look = MakeLook(12, [&](MaterialsManager& m) {
    m.enviroSetups = set;
    m.AICarShaders = {traffic};
  });
  Step();
  auto slot = [&](int i) { return look->switchers[static_cast<size_t>(i)]->sharedMaterial(); };
  EXPECT_EQ(slot(0)->color(), Color(0.1f, 0, 0, 1));
  EXPECT_EQ(slot(3)->color(), Color(0, 0.3f, 0, 1));
  EXPECT_EQ(slot(3)->shader()->name(), "Kalvero/Ground");
  EXPECT_EQ(slot(10)->color(), Color(0, 0, 0.7f, 1));
  EXPECT_EQ(slot(6)->shader()->name(), "Kalvero/Lit");  // slot 6 is filled from nothing
  EXPECT_EQ(slot(8)->mainTexture(), trafficTexture);    // only the texture of the traffic material
  EXPECT_EQ(slot(8)->shader()->name(), "Kalvero/Lit");
  // No ResetFog was called: the start alone applies preset 0 to the fog and the camera.
  EXPECT_EQ(RenderSettings::fogColor, kDay);
  EXPECT_EQ(look->ingameCamera->backgroundColor, kDay);
}

// There is no step between the reset and the checks, so fog, camera and headlights must all change
// inside the call.
TEST_F(MaterialsManagerTest, ResetJumpsToTheFirstPresetWithItsHeadlights) {
  MaterialsManager* look = MakeLook(12, [](MaterialsManager& m) { m.firstFog = 1; });
  CarObject* car = MakeCar();
  look->ResetFog(car);
  EXPECT_EQ(look->currentFog, 1);
  EXPECT_EQ(RenderSettings::fogColor, kDusk);
  EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance, 30);
  EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, 80);
  EXPECT_EQ(look->ingameCamera->backgroundColor, kDusk);
  EXPECT_TRUE(car->carHeadlight->activeSelf());
}

// A blend lasts two seconds. Halfway from day to night, blue is (1 + 0.5) / 2 = 0.75 and the fog
// end is (100 + 50) / 2 = 75.
TEST_F(MaterialsManagerTest, ABlendTakesTheFogTimeAndNeverWritesTheTargetExactly) {
  MaterialsManager* look = MakeLook();
  CarObject* car = MakeCar();
  look->ResetFog(car);
  look->ChangeFog(2, car);
  EXPECT_TRUE(car->carHeadlight->activeSelf());  // at once, not at the end
  EXPECT_EQ(look->currentFog, 2);
  StepSeconds(1);
  EXPECT_NEAR(RenderSettings::fogColor.b, 0.5f * 0.5f + 0.5f, 0.03f);
  EXPECT_NEAR(RenderSettings::fogEndDistance, 75, 1.5f);
  // 1.95 s is just short of the two seconds and 2.05 s just past them, which pins the length of
  // the sequence.
  StepSeconds(0.95);
  EXPECT_TRUE(look->IsSequenceRunning(MaterialsManager::kFogSequence));
  StepSeconds(0.1);
  EXPECT_FALSE(look->IsSequenceRunning(MaterialsManager::kFogSequence));
  // The last value written belongs to a t below 1, so the fog stops a little short of night: close
  // to it, but not equal.
  EXPECT_NE(RenderSettings::fogColor, kNight);
  EXPECT_NEAR(RenderSettings::fogColor.r, 0, 0.02f);
  EXPECT_EQ(look->ingameCamera->backgroundColor, RenderSettings::fogColor);
}

TEST_F(MaterialsManagerTest, TheSamePresetKeepsTheFogButStillSetsTheHeadlights) {
  std::vector<std::shared_ptr<engine::Texture>> textures;
  MaterialsManager* look = MakeLook();
  CarObject* car = MakeCar();
  DifferentLights* lights = MakeLights(textures);
  // DifferentLights needs a few frames to find the car and hand it the first beam texture; without
  // them the ASSERT below would see null.
  Step(3);
  look->ResetFog(car);
  // A colour that belongs to no preset: a blend started by mistake would overwrite it within the
  // 30 frames.
  RenderSettings::fogColor = Color(0.3f, 0.3f, 0.3f, 1);  // anything else writing the fog stays
  ASSERT_EQ(Beam(*car), textures[0]);
  // Preset 0 normally has its headlights off. Turning them on here makes the headlight change
  // visible although the preset index stays the same.
  look->headlightsOn[0] = true;
  look->ChangeFog(0, car);
  Step(30);
  EXPECT_EQ(RenderSettings::fogColor, Color(0.3f, 0.3f, 0.3f, 1));
  EXPECT_EQ(Beam(*car), textures[0]);
  EXPECT_TRUE(car->carHeadlight->activeSelf());
  (void)lights;
}

// Both calls take a null car, so the fog must work without one. The reset comes at t = 0.3; if it
// left the sequence running, the next frames would pull the colour away from day again, which is
// what the 30 extra frames check.
TEST_F(MaterialsManagerTest, AResetInTheMiddleOfABlendStopsItAtOnce) {
  MaterialsManager* look = MakeLook();
  look->ResetFog(nullptr);
  look->ChangeFog(2, nullptr);
  StepSeconds(0.6);
  look->ResetFog(nullptr);
  EXPECT_EQ(RenderSettings::fogColor, kDay);
  Step(30);
  EXPECT_EQ(RenderSettings::fogColor, kDay);
  EXPECT_EQ(look->currentFog, 0);
}

// The beam texture switches at t = 0.25, which is 0.5 s into the two-second blend; the two checks
// lie at 0.45 s and 0.55 s.
TEST_F(MaterialsManagerTest, TheLightBeamsChangeAQuarterOfTheWayThroughTheBlend) {
  std::vector<std::shared_ptr<engine::Texture>> textures;
  MaterialsManager* look = MakeLook();
  CarObject* car = MakeCar();
  MakeLights(textures);
  Step(2);
  EXPECT_EQ(Beam(*car), nullptr);  // found the car, then waits one more frame
  Step();
  EXPECT_EQ(Beam(*car), textures[0]);
  look->ResetFog(car);
  look->ChangeFog(1, car);
  StepSeconds(0.45);  // t = 0.225
  EXPECT_EQ(Beam(*car), textures[0]);
  StepSeconds(0.1);   // t = 0.275
  EXPECT_EQ(Beam(*car), textures[1]);
  look->ResetFog(car);
  // Read without a step: the reset puts the first beam back in the call itself.
  EXPECT_EQ(Beam(*car), textures[0]);
}

// Blend time follows the scaled clock, so at scale 0 the sequence stays alive but makes no
// progress.
TEST_F(MaterialsManagerTest, TheBlendStandsStillWhileTheGameIsPaused) {
  MaterialsManager* look = MakeLook();
  look->ResetFog(nullptr);
  look->ChangeFog(1, nullptr);
  StepSeconds(0.5);
  engine::Time::SetTimeScale(0);
  Step();  // writes the value the last frame reached
  const Color halfway = RenderSettings::fogColor;
  Step(120);
  EXPECT_EQ(RenderSettings::fogColor, halfway);
  EXPECT_TRUE(look->IsSequenceRunning(MaterialsManager::kFogSequence));
  engine::Time::SetTimeScale(1);
  // About 1.5 s of the blend are left, so two more seconds are enough to end it.
  StepSeconds(2);
  EXPECT_FALSE(look->IsSequenceRunning(MaterialsManager::kFogSequence));
}

// With no DifferentLights in the scene nothing gives the car a beam material of its own, so Beam
// stays null even after the blend has ended at two seconds.
TEST_F(MaterialsManagerTest, WithoutDifferentLightsOnlyFogAndHeadlightsChange) {
  MaterialsManager* look = MakeLook();
  CarObject* car = MakeCar();
  look->ResetFog(car);
  look->ChangeFog(1, car);
  StepSeconds(2.1);
  EXPECT_EQ(Beam(*car), nullptr);
  EXPECT_TRUE(car->carHeadlight->activeSelf());
  EXPECT_NEAR(RenderSettings::fogColor.g, 0.5f, 0.02f);
}

TEST_F(MaterialsManagerTest, TheCarPositionGoesToTheGroundTheRoadAndTheTwelfthSlot) {
  // Index 11 exists only with twelve slots; with eleven, UpdateMaterials has to leave it out
  // instead of reading past the end.
  for (int count : {11, 12}) {
    SCOPED_TRACE(count);
    MaterialsManager* look = MakeLook(count);
    look->UpdateMaterials({1, 2, 3});
    auto carPos = [&](int i) { return look->switchers[static_cast<size_t>(i)]->sharedMaterial()->GetVector("_CarPos"); };
    EXPECT_EQ(carPos(3), engine::Vec4(1, 2, 3, 0));
    EXPECT_EQ(carPos(4), engine::Vec4(1, 2, 3, 0));
    // Slot 0 shows that the position goes to chosen slots and not to the whole list.
    EXPECT_EQ(carPos(0), engine::Vec4(0));
    if (count == 12) {
      EXPECT_EQ(carPos(11), engine::Vec4(1, 2, 3, 0));
    }
    // The step lets the destroy take effect before the next round builds its own look.
    GameObject::Destroy(look->gameObject());
    Step();
  }
}

TEST_F(MaterialsManagerTest, APresetThatDoesNotExistIsIgnored) {
  MaterialsManager* look = MakeLook();
  CarObject* car = MakeCar();
  look->ResetFog(car);
  // The valid indexes are 0 to 2, so 7 lies past the end and -1 before the start. Neither may
  // change currentFog or start a blend.
  look->ChangeFog(7, car);
  look->ChangeFog(-1, car);
  Step(10);
  EXPECT_EQ(look->currentFog, 0);
  EXPECT_EQ(RenderSettings::fogColor, kDay);
  EXPECT_TRUE(look->DayCycle());
  EXPECT_EQ(look->GetDirtColor().size(), 0u);
  EXPECT_EQ(MaterialsManager::Instance, look);
}

// CarLinks forwards to the look in the scene, so the caller holds no pointer to it. That is why
// the same calls must still work after the look is destroyed.
TEST_F(MaterialsManagerTest, TheRunControllersCallsReachTheSceneLook) {
  MaterialsManager* look = MakeLook(12, [](MaterialsManager& m) { m.firstFog = 2; });
  CarObject* car = MakeCar();
  CarLinks& links = CarLinks::Get();
  links.ResetFog(car);
  EXPECT_EQ(look->currentFog, 2);
  EXPECT_TRUE(car->carHeadlight->activeSelf());
  links.UpdateMaterials({4, 5, 6});
  EXPECT_EQ(look->switchers[4]->sharedMaterial()->GetVector("_CarPos"), engine::Vec4(4, 5, 6, 0));
  GameObject::Destroy(look->gameObject());
  Step();
  links.ResetFog(car);  // no look in the scene: nothing happens
  links.UpdateMaterials({0, 0, 0});
}

}  // namespace
