// The car's look in the real run scenes, booted headless as the program boots them: dirt clods at
// the wheels on dirt, the wrecked look flipped by a crash into a wreck, the car's achievements
// reaching the games service, the crash's explosion gone after a restart, the Gepardo's wheel
// spin following the shown wheel set, and the colour catalogue's swatches for the menu's car.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "boot/MainLoader.h"
#include "car/CarEffects.h"
#include "car/CarMovement.h"
#include "car/CarObject.h"
#include "car/CollisionType.h"
#include "car/TriggerType.h"
#include "car/WreckChange.h"
#include "car/WreckVisual.h"
#include "catalogue/CarColorManager.h"
#include "catalogue/CarsManager.h"
#include "content/carmodels/car_paint.h"
#include "menu/MainMenuCars.h"
#include "content/carmodels/car_table.h"
#include "content/game/game_harness.h"
#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/kv_store.h"
#include "online/GPG.h"
#include "road/addons/GepardoSuper.h"

namespace {
using engine::GameObject;
using engine::Vec3;
using game_testing::GameHarness;

class RunCarLookTest : public ::testing::Test {
 protected:
  // The runs start from a save that has done the first run's panels: the car's look is tested.
  RunCarLookTest() : game_("car_look") { GameHarness::SeenFirstRunHints(); }
  ~RunCarLookTest() override { MainLoader::SetSceneAfterBoot({}); }

  // Boots into a run scene with the given car (owned, and in its cool variant when asked), and
  // waits until its run has started.
  CarMovement* StartRun(const std::string& scene, int carIndex = 0, bool cool = false) {
    EXPECT_TRUE(game_.BootInto(scene, 15));
    if (carIndex != 0 || cool) {
      CarsManager::Instance->UnlockCar(carIndex);
      CarsManager::Instance->ChangeCar(carIndex);
      engine::Prefs::SetInt("isCoolOrNot" + std::to_string(carIndex), cool ? 1 : 0);
      engine::SceneManager::LoadScene(scene);
      game_.Frame();
      EXPECT_TRUE(game_.WaitForScene(scene, 5));
    }
    return WaitForStart();
  }

  CarMovement* WaitForStart() {
    CarMovement* car = nullptr;
    const bool started = game_.StepUntil(
        [&] {
          car = CarMovement::Instance;
          return car && car->carLoaded && car->carObject && !car->startDelay;
        },
        20);
    EXPECT_TRUE(started) << "the run never started";
    return started ? car : nullptr;
  }

  // A solid block across the car's lane a few metres ahead, of the given kind.
  static GameObject* BlockAhead(const CarMovement& car, ECollisionType type, const char* tag = nullptr) {
    const engine::Transform& t = car.transform();
    GameObject* block = GameObject::Create("Block");
    block->transform().SetPositionAndRotation(t.position() + t.forward() * 12.0f, t.rotation());
    block->AddComponent<engine::BoxCollider>()->SetSize({3, 2, 1});
    block->AddComponent<CollisionType>()->collisionType = type;
    if (tag) block->SetTag(tag);
    return block;
  }

  bool StepUntil(const std::function<bool()>& done, double seconds) { return game_.StepUntil(done, seconds); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) game_.Frame();
  }

  GameHarness game_;
};

int ShownClods() {
  int shown = 0;
  if (DirtManager* dirt = DirtManager::Instance())
    for (const auto& clod : dirt->dirts)
      if (clod && clod->activeInHierarchy()) ++shown;
  return shown;
}

TEST_F(RunCarLookTest, ClodsFlyFromTheRearWheelsOnDirtAndNotOnAsphaltAndTheThrowerFollowsTheNextScene) {
  CarMovement* car = StartRun("scene_desert_day");  // the desert road starts on dirt
  ASSERT_NE(car, nullptr);
  DirtManager* dirt = DirtManager::Instance();
  ASSERT_NE(dirt, nullptr) << "no clod thrower in the run scene";
  int most = 0;
  ASSERT_TRUE(StepUntil([&] { return (most = std::max(most, ShownClods())) >= 2; }, 3)) << "no clods on dirt";
  CarObject* model = car->carObject.Get();
  ASSERT_EQ(dirt->wheels.size(), 2u);
  EXPECT_EQ(dirt->wheels[0].Get(), model->wheelLeftRear->gameObject());
  EXPECT_EQ(dirt->wheels[1].Get(), model->wheelRightRear->gameObject());
  // A clod starts at a wheel, at the ground, and shrinks away there.
  GameObject* clod = nullptr;
  for (const auto& c : dirt->dirts)
    if (c && c->activeInHierarchy()) clod = c.Get();
  ASSERT_NE(clod, nullptr);
  auto* shape = clod->GetComponent<BlendShapeRenderer>();
  ASSERT_NE(shape, nullptr);
  const float weight = shape->GetBlendShapeWeight(0);
  Frames(2);
  EXPECT_LT(shape->GetBlendShapeWeight(0), weight);
  EXPECT_TRUE(StepUntil([&] { return !clod->activeSelf(); }, 2)) << "a clod never hid itself";

  // The run on the asphalt road of Poland: the thrower of the first scene carries on with its
  // pool, points at the new car and throws nothing there.
  const size_t pool = dirt->dirts.size();
  engine::SceneManager::LoadScene("scene_poland_day");
  game_.Frame();  // the scene changes at the end of the frame
  car = WaitForStart();
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(DirtManager::Instance(), dirt) << "the later scene's thrower gave way to the first";
  EXPECT_EQ(dirt->dirts.size(), pool);
  Frames(120);
  ASSERT_EQ(dirt->wheels.size(), 2u);
  EXPECT_EQ(dirt->wheels[0].Get(), car->carObject->wheelLeftRear->gameObject());
  EXPECT_EQ(car->carOnDirt, 0);
  EXPECT_EQ(ShownClods(), 0);
}

TEST_F(RunCarLookTest, ACrashIntoAWreckFlipsTheLookForGoodAndTheCoolCar92OnTheDesertUnlocksItsAchievement) {
  CarMovement* car = StartRun("scene_desert_day", 92, true);
  ASSERT_NE(car, nullptr);
  ASSERT_EQ(car->currentCarIndex, 92);
  ASSERT_NE(car->wreckChange.Get(), nullptr) << "the run controller has no wreck switch";
  WreckVisual* look = car->carObject->GetComponent<WreckVisual>();
  ASSERT_NE(look, nullptr);
  ASSERT_TRUE(StepUntil([&] { return car->wreckChange->wreckVisual.Get() == look; }, 1));
  ASSERT_FALSE(look->isWrecked);

  BlockAhead(*car, ECollisionType::Destructible, "wreck");
  ASSERT_TRUE(StepUntil([&] { return car->gameEnded; }, 5)) << "the car never met the wreck";
  EXPECT_FALSE(car->carStillGoing) << "a crash, not another ending";
  EXPECT_TRUE(look->isWrecked);
  EXPECT_EQ(engine::Prefs::GetInt(WreckVisual::Key(92)), 1);
  GameObject* body = look->mainObjects[0].Get();
  EXPECT_FALSE(body->GetComponent<engine::Renderer>()->enabled());
  EXPECT_TRUE(look->otherObjects[0]->activeSelf());
  ASSERT_NE(GPG::Instance, nullptr);
  EXPECT_TRUE(GPG::Instance->AchievementUnlocked(car_achievements::kCoolWreck));

  // A new run keeps the wrecked look.
  car->RestartLevel();
  car = WaitForStart();
  ASSERT_NE(car, nullptr);
  EXPECT_TRUE(look->isWrecked);
  EXPECT_FALSE(body->GetComponent<engine::Renderer>()->enabled());
}

TEST_F(RunCarLookTest, DrivingCar10OntoTheBeachUnlocksItsAchievementInTheGamesService) {
  CarMovement* car = StartRun("scene_france_day", 10);
  ASSERT_NE(car, nullptr);
  GameObject* beach = BlockAhead(*car, ECollisionType::None);
  beach->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
  beach->AddComponent<TriggerType>()->triggerType = ETriggerType::BeachEnter;
  ASSERT_NE(GPG::Instance, nullptr);
  EXPECT_TRUE(StepUntil([] { return GPG::Instance->AchievementUnlocked(car_achievements::kBeach); }, 3));
  EXPECT_FALSE(GPG::Instance->AchievementUnlocked(car_achievements::kLandmarkPass));
}

TEST_F(RunCarLookTest, ARestartLeavesNoFireOrSmokeOfTheLastCrashOverTheNewStart) {
  CarMovement* car = StartRun("scene_poland_day");
  ASSERT_NE(car, nullptr);
  engine::ParticleSystem* fire = car->carObject->explosion.Get();
  ASSERT_NE(fire, nullptr);
  BlockAhead(*car, ECollisionType::Solid);
  ASSERT_TRUE(StepUntil([&] { return car->gameEnded; }, 5));
  Frames(3);
  ASSERT_TRUE(fire->gameObject()->activeInHierarchy()) << "the crash shows its explosion";
  EXPECT_GT(fire->particleCount(), 0);

  car->RestartLevel();
  for (int i = 0; i < 30; ++i) {
    game_.Frame();
    ASSERT_FALSE(fire->gameObject()->activeInHierarchy()) << "frame " << i;
    ASSERT_EQ(fire->particleCount(), 0) << "frame " << i;
  }
  car = WaitForStart();
  ASSERT_NE(car, nullptr);
  EXPECT_FALSE(fire->gameObject()->activeInHierarchy());
  // The next crash shows it again.
  BlockAhead(*car, ECollisionType::Solid);
  ASSERT_TRUE(StepUntil([&] { return car->gameEnded; }, 5));
  EXPECT_TRUE(fire->gameObject()->activeInHierarchy());
}

// The angle a tyre has turned through since the last look.
float Turned(GameObject* tyre, engine::Quat& last) {
  const engine::Quat now = tyre->transform().localRotation();
  const float angle = engine::Angle(now, last);
  last = now;
  return angle;
}

TEST_F(RunCarLookTest, TheGepardoSpinsTheShownWheelSetAfterItsSuperLookComesOnAtARestart) {
  constexpr int kGepardo = content::cars::kSpecialCoolCar;
  CarMovement* car = StartRun("scene_poland_day", kGepardo);
  ASSERT_NE(car, nullptr);
  auto* super = car->carObject->GetComponent<GepardoSuper>();
  ASSERT_NE(super, nullptr) << "the Gepardo carries its super kit";
  GameObject* standard = super->standardWheels.Get();
  GameObject* superSet = super->superWheels.Get();
  ASSERT_TRUE(standard->activeSelf());
  ASSERT_FALSE(superSet->activeSelf());
  GameObject* standardTyre = standard->transform().Find("WheelLF/Tyre")->gameObject();
  GameObject* superTyre = superSet->transform().Find("WheelLF/Tyre")->gameObject();
  engine::Quat a = standardTyre->transform().localRotation(), b = superTyre->transform().localRotation();
  Frames(10);
  EXPECT_GT(Turned(standardTyre, a), 1) << "the standard wheels spin";

  // Car 3 owned in its cool look: the next showing of the model, at the restart, is the super one.
  CarsManager::Instance->UnlockCar(GepardoSuper::kCar);
  engine::Prefs::SetInt("isCoolOrNot3", 1);
  car->RestartLevel();
  car = WaitForStart();
  ASSERT_NE(car, nullptr);
  EXPECT_FALSE(standard->activeSelf());
  EXPECT_TRUE(superSet->activeSelf());
  EXPECT_EQ(superSet->name(), "Wheels");
  EXPECT_EQ(standard->name(), "Wheels Other");
  Frames(20);
  Turned(standardTyre, a);
  Turned(superTyre, b);
  Frames(10);
  EXPECT_GT(Turned(superTyre, b), 1) << "the shown super wheels spin";
  EXPECT_LT(Turned(standardTyre, a), 0.01f) << "the hidden set stays still";
  // And they steer and sit where the driven set would.
  EXPECT_EQ(superSet->transform().Find("WheelLF")->localPosition(), car->carObject->wheelLeftFront->localPosition());
}

TEST(RunCarLookMenu, EverySlotOfTheMenuCarHasItsSwatchAndTheTextureTheMenuCarIsPaintedWith) {
  GameHarness game("car_look_menu");
  ASSERT_TRUE(game.BootInto("main_menu"));
  game.Frame();
  game.Frame();
  CarColorManager* colors = CarColorManager::Instance;
  ASSERT_NE(colors, nullptr);
  const int carIndex = CarsManager::Instance->GetCurrentCarIndex();
  const std::vector<int>& numbers = colors->GetCarColors(carIndex);
  ASSERT_FALSE(numbers.empty());
  for (int slot = 0; slot < static_cast<int>(numbers.size()); ++slot) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    auto swatch = colors->GetCarColor(carIndex, slot);
    ASSERT_NE(swatch, nullptr);
    EXPECT_EQ(swatch->color(), content::cars::BasePaint(numbers[static_cast<size_t>(slot)]));
    EXPECT_NE(colors->GetCarTex(carIndex, slot), nullptr);
  }
  // Every car of the catalogue resolves, not only the menu's.
  for (int car = 0; car < content::cars::kCarRows; ++car)
    for (int slot = 0; slot < static_cast<int>(colors->GetCarColors(car).size()); ++slot) {
      EXPECT_NE(colors->GetCarColor(car, slot), nullptr) << car << "/" << slot;
      EXPECT_NE(colors->GetCarTex(car, slot), nullptr) << car << "/" << slot;
    }
  // The garage's texture of the picked slot is the one the menu's stage car wears.
  MainMenuCars* stage = engine::World::Get().FindObjectOfType<MainMenuCars>();
  ASSERT_NE(stage, nullptr);
  ASSERT_NE(stage->currentCarObj.Get(), nullptr);
  auto* body = stage->currentCarObj->transform().Find("Body")->gameObject()->GetComponent<engine::Renderer>();
  EXPECT_EQ(body->sharedMaterial()->mainTexture(), colors->GetCarTex(carIndex, colors->GetCarColorIndex(carIndex)));
}

}  // namespace
