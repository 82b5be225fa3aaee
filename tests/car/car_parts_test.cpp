// The car-model motion parts, the standalone effects and the wrecked look.
#include <algorithm>
#include <cmath>
#include <vector>

#include "car/CarEffects.h"
#include "car/CarMotionParts.h"
#include "car/CarMovement.h"
#include "car/CarObjectFake.h"
#include "car/WreckChange.h"
#include "car/WreckVisual.h"
#include "car_look_fixture.h"
#include "engine/anim/line_renderer.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/kv_store.h"

namespace carlook {
namespace {
using engine::GameObject;
using engine::Vec3;

// Adds a bare CarMovement to the model fixture. The parts under test read speed, fuel and slide
// from the shared instance, so a test sets those fields by hand and then steps the world; no
// driving takes place.
class CarPartsTest : public CarLookTest {
 protected:
  void SetUp() override {
    CarLookTest::SetUp();
    NewCar();
  }
  // A car whose state alone is read: it never wakes, so nothing clears the instance when a scene
  // load takes it away, and a test that loads a scene makes itself a new one.
  void NewCar() {
    GameObject* carObj = world().CreateObject("Car");
    carObj->SetActive(false);
    car = carObj->AddComponent<CarMovement>();
    CarMovement::Instance = car;
  }
  void TearDown() override {
    // The instance and the slide are static and outlive the test's world. The pointer would
    // otherwise lead to a destroyed car, and the slide would carry over into the next test.
    CarMovement::Instance = nullptr;
    CarMovement::slide = 0;
  }
  // Components added to a switched-off object do not wake yet, so their fields can be filled in
  // first. The later SetActive(true) starts them with everything in place.
  GameObject* Inactive(const char* name) {
    GameObject* o = world().CreateObject(name);
    o->SetActive(false);
    return o;
  }
  CarMovement* car = nullptr;
};

// --- motion parts ---

TEST_F(CarPartsTest, AStandingCarKeepsItsAerialAndMudFlapsStillWhileTheRockerRocks) {
  GameObject* aerial = Inactive("Aerial");
  auto* wobble = aerial->AddComponent<AntenaWobble>();
  wobble->antena = &aerial->transform();
  wobble->minMove = Vec3(-10, 0, 0);
  wobble->maxMove = Vec3(10, 0, 0);
  wobble->speed = 2;
  aerial->SetActive(true);
  GameObject* flaps = Inactive("Flaps");
  auto* guards = flaps->AddComponent<Mudguards>();
  for (auto& flap : guards->mudgs) flap = &world().CreateObject("Flap", &flaps->transform())->transform();
  flaps->SetActive(true);
  GameObject* rocker = Inactive("Rocker");
  auto* rock = rocker->AddComponent<SinRotator>();
  rock->minMove = Vec3(0, -20, 0);
  rock->maxMove = Vec3(0, 20, 0);
  rocker->SetActive(true);

  car->carVelocity = 0;
  car->currentSpeed = 0;
  float lowest = 0, highest = 0;
  for (int i = 0; i < 30; ++i) {
    Step();
    // Turns the 0 to 360 angle into a signed one; otherwise a swing to -20 would read as 340 and
    // spoil the lowest and highest values.
    const float yaw = engine::DeltaAngle(0, rocker->transform().localEulerAngles().y);
    lowest = std::min(lowest, yaw);
    highest = std::max(highest, yaw);
  }
  EXPECT_FLOAT_EQ(wobble->currentTime, 0);
  EXPECT_FLOAT_EQ(guards->value, 0);
  // Halfway between its two rotations, as the sine of a zero phase gives.
  EXPECT_NEAR(engine::Angle(aerial->transform().localRotation(), engine::IdentityQuat()), 0, 1e-3f);
  // The rocker swings on game time, all the way to both sides.
  EXPECT_LT(lowest, -19);
  EXPECT_GT(highest, 19);
  EXPECT_GE(lowest, -20.01f);
  EXPECT_LE(highest, 20.01f);

  // The aerial goes by carVelocity and the flaps by currentSpeed, so both are set. Thirty frames
  // are half a second, which brings the flap phase to 80 × 0.08 × 0.5 = 3.2; the fourth flap
  // swings around 10 degrees and the first around 0.
  car->carVelocity = 0.2f;
  car->currentSpeed = 80;
  Step(30);
  EXPECT_GT(wobble->currentTime, 0);
  EXPECT_NEAR(guards->value, 80 * 0.08f * 0.5f, 0.01f);
  EXPECT_NEAR(engine::DeltaAngle(0, guards->mudgs[0]->localEulerAngles().x), 10 * std::sin(guards->value), 0.01f);
  EXPECT_NEAR(engine::DeltaAngle(0, guards->mudgs[3]->localEulerAngles().x), 10 + 10 * std::sin(guards->value), 0.01f);
}

TEST_F(CarPartsTest, TheAerialSwaysFasterTheFasterTheCarGoes) {
  GameObject* aerial = Inactive("Aerial");
  auto* wobble = aerial->AddComponent<AntenaWobble>();
  wobble->antena = &aerial->transform();
  wobble->speed = 1;
  aerial->SetActive(true);
  // At a speed setting of 1 the phase gains 30 × 1/60 = 0.5 in a frame, times a factor between 1
  // and 1.2. Uncapped, 50 would give at least 0.83, outside the bounds.
  car->carVelocity = 50;  // counted as 30 at most
  Step();
  const float perFrame = wobble->currentTime;
  EXPECT_GE(perFrame, 30 * 1.0f / 60 - 1e-4f);
  EXPECT_LE(perFrame, 30 * 1.2f / 60 + 1e-4f);
}

TEST_F(CarPartsTest, TheLaggingPartFollowsItsParentThroughTwoSmoothings) {
  GameObject* parent = world().CreateObject("Car");
  GameObject* part = Inactive("Trailer");
  auto* smooth = part->AddComponent<SmoothRotation>();
  smooth->parentTransform = &parent->transform();
  part->SetActive(true);
  parent->transform().SetEulerAngles({0, 40, 0});
  Step(1, 0.02f);
  // The first step starts from nothing and takes the parent's rotation at once.
  EXPECT_NEAR(engine::Angle(part->transform().rotation(), parent->transform().rotation()), 0, 1e-2f);
  parent->transform().SetEulerAngles({0, 80, 0});
  Step(1, 0.02f);
  // The parent jumped by 40 degrees, and after one step more than half of that is still open. The
  // 100 steps that follow, 2 s, close it almost fully.
  const float lag = engine::Angle(part->transform().rotation(), parent->transform().rotation());
  EXPECT_GT(lag, 20);
  Step(100, 0.02f);
  EXPECT_NEAR(engine::Angle(part->transform().rotation(), parent->transform().rotation()), 0, 0.1f);
  // A first smoothing at or above 1 per step follows the parent without lag in that stage.
  smooth->smoothFactor1 = 60;
  parent->transform().SetEulerAngles({0, 120, 0});
  Step(1, 0.02f);
  EXPECT_NEAR(engine::Angle(smooth->parentRotation, parent->transform().rotation()), 0, 1e-2f);
}

TEST_F(CarPartsTest, AWheelCopiesItsNeighboursSuspension) {
  GameObject* rear = world().CreateObject("Rear");
  rear->transform().SetLocalPosition({1, 0.5f, -1});
  rear->transform().SetLocalEulerAngles({30, 0, 0});
  GameObject* middle = Inactive("Middle");
  middle->transform().SetLocalPosition({1, 0.3f, 0});
  auto* clone = middle->AddComponent<CloneSuspension>();
  clone->otherWheel = &rear->transform();
  middle->SetActive(true);
  Step();
  // The height closes 10/60 of the gap in one frame: 0.3 + 0.2 / 6 = 0.333. The rotation is copied
  // at once, and the wheel keeps its own place along the car.
  EXPECT_NEAR(middle->transform().localPosition().y, 0.3f + 0.2f * (10.0f / 60), 1e-4f);
  EXPECT_FLOAT_EQ(middle->transform().localPosition().z, 0);
  EXPECT_NEAR(engine::Angle(middle->transform().localRotation(), rear->transform().localRotation()), 0, 1e-3f);
}

TEST_F(CarPartsTest, TheBatteryGaugeShowsTheFuelOnTheMarsRoadOnly) {
  GameObject* gauge = Inactive("Battery");
  GameObject* level = world().CreateObject("Level", &gauge->transform());
  gauge->AddComponent<CarBatteryVis>()->batteryLife = &level->transform();
  gauge->SetActive(true);
  EXPECT_FALSE(gauge->activeSelf());  // hidden from the first frame elsewhere

  // Registered with an empty builder, so the load gives a bare scene under the name the gauge
  // looks for.
  engine::SceneManager::Register(CarBatteryVis::kMarsScene, [] {});
  engine::SceneManager::LoadScene(CarBatteryVis::kMarsScene);
  Step();
  // The scene load took the first car and gauge away, so both are built again. The fuel is set on
  // the new car, where 40 of 100 gives a level 0.4 high with its width unchanged.
  NewCar();
  GameObject* mars = Inactive("Battery");
  GameObject* marsLevel = world().CreateObject("Level", &mars->transform());
  mars->AddComponent<CarBatteryVis>()->batteryLife = &marsLevel->transform();
  mars->SetActive(true);
  car->fuel = 40;
  Step();
  EXPECT_TRUE(mars->activeSelf());
  EXPECT_NEAR(marsLevel->transform().localScale().y, 0.4f, 1e-5f);
  EXPECT_FLOAT_EQ(marsLevel->transform().localScale().x, 1);
}

TEST_F(CarPartsTest, MudFlapsNeedFourFlaps) {
  GameObject* flaps = world().CreateObject("Flaps");
  auto* guards = flaps->AddComponent<Mudguards>();
  // Only the first of the four flaps is filled in. At a speed of 50 the phase would normally grow,
  // so a value of 0 shows that the missing ones stop the whole motion.
  guards->mudgs[0] = &flaps->transform();
  car->currentSpeed = 50;
  Step(3);  // logs once and stays still
  EXPECT_FLOAT_EQ(guards->value, 0);
}

TEST_F(CarPartsTest, TheArrowIsSevenPointsOfHeadAndShaft) {
  GameObject* o = Inactive("Arrow");
  auto* arrow = o->AddComponent<UpArrow>();
  arrow->size = 40;
  o->SetActive(true);
  engine::ui::UiMesh mesh;
  arrow->OnPopulateMesh(mesh);
  ASSERT_EQ(mesh.vertices.size(), 7u);
  // At size 40 the tip sits half the size above the centre and the shaft ends half the size below
  // it. The indices make three triangles: one for the head, two for the shaft.
  EXPECT_EQ(mesh.vertices[0].position, engine::Vec2(0, 20));
  EXPECT_EQ(mesh.vertices[3].position, engine::Vec2(-10, -20));
  EXPECT_EQ(mesh.indices, (std::vector<uint32_t>{0, 1, 6, 2, 3, 4, 4, 5, 2}));
  arrow->shouldDraw = false;
  // Starts with one point in it, to show that an arrow not drawn leaves the mesh alone and does
  // not clear it.
  engine::ui::UiMesh kept;
  kept.AddVertex({1, 1}, {0, 0}, engine::Color(1));
  arrow->OnPopulateMesh(kept);
  EXPECT_EQ(kept.vertices.size(), 1u);
}

// --- standalone effects ---

GameObject* MakeClodTemplate(engine::World& w) {
  GameObject* clod = w.CreateObject("Clod");
  // The template stays switched off; only copies made from it are ever switched on.
  clod->SetActive(false);
  auto base = engine::MakeBoxMesh(Vec3(0.2f));
  std::vector<Vec3> shrink(base->vertices().size());
  // Each offset is the vertex's own position negated, so a weight of 100 moves all vertices to the
  // centre and the clod has no size left.
  for (size_t i = 0; i < shrink.size(); ++i) shrink[i] = -base->vertices()[i];
  clod->AddComponent<BlendShapeRenderer>(base, std::vector<std::vector<Vec3>>{shrink}, nullptr);
  clod->AddComponent<DirtController>();
  return clod;
}

TEST_F(CarPartsTest, TheClodThrowerKeepsOnePoolAndGrowsItWhenAllAreOut) {
  GameObject* wheel = world().CreateObject("Wheel");
  wheel->transform().SetPosition({1, 0.4f, 0});
  GameObject* managerObj = Inactive("Dirt");
  auto* manager = managerObj->AddComponent<DirtManager>();
  manager->dirt = MakeClodTemplate(world());
  manager->dirtCount = 2;
  manager->wheels = {wheel};
  manager->carSpeed = 60;  // a throw every frame or so
  managerObj->SetActive(true);
  EXPECT_EQ(DirtManager::Instance(), manager);
  // A second manager later gives way to the first.
  GameObject* secondObj = Inactive("Dirt2");
  secondObj->AddComponent<DirtManager>();
  // A Ref turns empty when its object is destroyed, which a plain pointer cannot show. That makes
  // it possible to check below that the second manager's object is gone.
  engine::Ref<GameObject> second = secondObj;
  secondObj->SetActive(true);
  Step();
  EXPECT_EQ(DirtManager::Instance(), manager);
  EXPECT_EQ(manager->dirts.size(), 2u);
  EXPECT_FALSE(second) << "the second manager's object is gone";
  // At this speed clods are thrown faster than the two in the pool come back. The pool has to
  // grow, and the added clods must hang below the manager like the first ones.
  Step(12);
  EXPECT_GT(manager->dirts.size(), 2u);  // all in use: the pool grew
  for (const auto& clod : manager->dirts) {
    ASSERT_TRUE(clod);
    EXPECT_TRUE(clod->transform().IsChildOf(&managerObj->transform()));
  }
  manager->ResetAll();
  for (const auto& clod : manager->dirts) EXPECT_FALSE(clod->activeSelf());
}

// The car leaving the dirt (or stopping) just after a throw fell due must not throw clods with no
// speed: they would never shrink away, and every such stop would add one to the pool for good.
TEST_F(CarPartsTest, NoClodIsThrownOnceTheThrowRateHasFallenToNothing) {
  GameObject* wheel = world().CreateObject("Wheel");
  GameObject* managerObj = Inactive("Dirt");
  auto* manager = managerObj->AddComponent<DirtManager>();
  manager->dirt = MakeClodTemplate(world());
  manager->dirtCount = 2;
  manager->wheels = {wheel};
  managerObj->SetActive(true);
  Step();
  // Five stops in a row, because a clod stuck after each would show as a pool that grows by one
  // each time. The 2 s without speed give the clods already out time to shrink away.
  for (int stop = 0; stop < 5; ++stop) {
    manager->carSpeed = 100;  // more than one throw's worth in a frame
    Step();
    manager->carSpeed = 0;
    StepSeconds(2);
    for (const auto& clod : manager->dirts) EXPECT_FALSE(clod->activeSelf()) << "stop " << stop;
  }
  EXPECT_EQ(manager->dirts.size(), 2u);
  // The throw that was due goes once the car throws again.
  manager->carSpeed = 100;
  Step();
  int out = 0;
  // Counts the clods that are out after the single frame. It must be just one: the throws missed
  // during the stops are not made up for.
  for (const auto& clod : manager->dirts) out += clod->activeSelf() ? 1 : 0;
  EXPECT_EQ(out, 1);
}

TEST_F(CarPartsTest, AThrownClodShrinksAwayUnlessItHasNoSpeed) {
  GameObject* tmpl = MakeClodTemplate(world());
  // Both clods gain shape weight, but only the one with speed switches itself off. The one without
  // reaches the full 100 and stays active with no size, which is why the thrower must not send out
  // such clods.
  for (float speed : {200.0f, 0.0f}) {
    GameObject* clod = world().Instantiate(tmpl);
    clod->GetComponent<DirtController>()->speed = speed;
    clod->SetActive(true);
    auto* shape = clod->GetComponent<BlendShapeRenderer>();
    Step();
    EXPECT_GT(shape->GetBlendShapeWeight(0), 0);
    StepSeconds(1);
    EXPECT_EQ(clod->activeSelf(), speed == 0) << speed;
    if (speed == 0) {
      EXPECT_FLOAT_EQ(shape->GetBlendShapeWeight(0), 100);
      // Fully weighted, the clod's shape has shrunk to its centre.
      EXPECT_NEAR(glm::length(shape->mesh()->vertices()[0]), 0, 1e-5f);
    }
  }
}

TEST_F(CarPartsTest, ThePuffSheetShowsTileFifteenAtHalfASecondThenStartsOver) {
  GameObject* puff = Inactive("Puff");
  puff->AddComponent<engine::MeshRenderer>(engine::MakeQuadMesh(1, 1), nullptr);
  auto* sheet = puff->AddComponent<ExhaustParticle>();
  puff->SetActive(true);
  EXPECT_EQ(sheet->offset, engine::Vec2(0, 0.75f));
  const double start = engine::Time::time();
  auto at = [&](double seconds) {
    while (engine::Time::time() - start < seconds - 1e-9) Step(1, 1.0f / 600);
  };
  at(0.5);
  // The sheet runs at 30 tiles a second: 0.5 × 30 = 15, the last of 4 × 4. Tile 16 would be due at
  // 0.533 s, so by 0.534 s the index is back at 0. Offsets count from the bottom, which puts tile
  // 0 at (0, 0.75).
  EXPECT_EQ(sheet->index, 15);
  EXPECT_EQ(sheet->offset, engine::Vec2(0.75f, 0));  // bottom right
  at(0.534);
  EXPECT_EQ(sheet->index, 0);
  const engine::Material* m = sheet->m_Renderer->material();
  EXPECT_EQ(m->GetTextureScale("_MainTex"), engine::Vec2(0.25f));
  // The sprite keeps the world rotation it had when switched on.
  puff->transform().SetEulerAngles({0, 90, 0});
  Step();
  EXPECT_NEAR(engine::Angle(puff->transform().rotation(), engine::IdentityQuat()), 0, 1e-3f);
}

TEST_F(CarPartsTest, ThePuffsRunOutOfStep) {
  GameObject* ex = Inactive("Exhaust");
  auto* exhaust = ex->AddComponent<Exhaust>();
  for (int i = 0; i < 3; ++i) {
    GameObject* puff = world().CreateObject("Puff", &ex->transform());
    puff->AddComponent<engine::MeshRenderer>(engine::MakeQuadMesh(1, 1), nullptr);
    (i < 2 ? exhaust->parts : exhaust->partsBroken).push_back(puff);
  }
  // Set to true beforehand so that the check shows the start puts it back to false.
  exhaust->isBroken = true;
  ex->SetActive(true);
  Step();
  EXPECT_FALSE(exhaust->isBroken);
  for (const auto* list : {&exhaust->parts, &exhaust->partsBroken})
    for (const auto& puff : *list) {
      const engine::Material* m = puff->GetComponent<engine::Renderer>()->material();
      // Frame time and delay are drawn at random for each puff, so only their ranges can be
      // tested. Both lists get them, the broken exhaust's puffs included.
      EXPECT_GE(m->GetFloat("_Frame"), 0.02f);
      EXPECT_LE(m->GetFloat("_Frame"), 0.025f);
      EXPECT_GE(m->GetFloat("_Delay"), 0);
      EXPECT_LE(m->GetFloat("_Delay"), 0.4f);
    }
}

TEST_F(CarPartsTest, TheSkidLineShowsOnlyWhileSlidingOnTheGround) {
  GameObject* ground = world().CreateObject("Ground");
  ground->transform().SetLocalScale({50, 1, 50});
  ground->AddComponent<engine::BoxCollider>();
  GameObject* skid = world().CreateObject("Skid");
  skid->transform().SetPosition({0, 2, 0});
  auto* line = skid->AddComponent<engine::LineRenderer>();
  auto* controller = skid->AddComponent<SkidController>();
  Step(1, 0.02f);
  ASSERT_EQ(controller->sp.size(), 7u);
  EXPECT_EQ(line->positionCount(), 7);
  // Seven points reach back from the car, 3.6 units in six gaps of 0.6, and the life falls to zero
  // at the last one, where the line ends.
  EXPECT_NEAR(engine::Distance(line->GetPosition(6), Vec3(0, 2, -3.6f)), 0, 1e-5f);
  EXPECT_NEAR(controller->sp[6].life, 0, 1e-6f);
  EXPECT_EQ(line->colorGradient.alphaKeys().size(), 8u);
  CarMovement::slide = 3;
  Step(1, 0.02f);
  EXPECT_TRUE(line->enabled());
  CarMovement::slide = 1;
  Step(1, 0.02f);
  EXPECT_FALSE(line->enabled());
  // In the air: no ground within 10 below, however hard the slide.
  skid->transform().SetPosition({0, 30, 0});
  // A slide of -8 would be hard enough on the ground, so only the height of 30 can be what hides
  // the line here.
  CarMovement::slide = -8;
  Step(1, 0.02f);
  EXPECT_FALSE(line->enabled());
}

// --- wrecked look ---

class WreckTest : public CarPartsTest {
 protected:
  // A model with one part that has a wrecked twin.
  WreckVisual* MakeWreckable() {
    GameObject* model = Inactive("Model");
    GameObject* body = world().CreateObject("Body", &model->transform());
    body->AddComponent<engine::MeshRenderer>(engine::MakeBoxMesh(), nullptr);
    GameObject* twin = world().CreateObject("wrecked", &body->transform());
    twin->SetActive(false);
    // An enemy car gets no location paint, so this model needs no location and no textures.
    model->AddComponent<CarObject>()->enemyCar = true;
    auto* look = model->AddComponent<WreckVisual>();
    look->mainObjects = {body};
    // Waking the model is what lets WreckVisual fill otherObjects: the test sets only mainObjects,
    // and the twin is the switched-off child of the body.
    model->SetActive(true);
    return look;
  }
  static bool Wrecked(const WreckVisual& w) {
    // The twin is a child of the normal part, so the part itself has to stay active and only its
    // renderer goes off. Switching off the object would hide the twin as well.
    return w.otherObjects[0]->activeSelf() && !w.mainObjects[0]->GetComponent<engine::Renderer>()->enabled();
  }
};

TEST_F(WreckTest, TwoCrashesIntoWrecksBringTheNormalLookBack) {
  WreckVisual* look = MakeWreckable();
  GameObject* changer = world().CreateObject("WreckChange");
  auto* change = changer->AddComponent<WreckChange>();
  Step(3);
  ASSERT_EQ(change->wreckVisual.Get(), look);
  EXPECT_FALSE(Wrecked(*look));
  change->ChangeWreck();
  EXPECT_TRUE(Wrecked(*look));
  EXPECT_EQ(engine::Prefs::GetInt("isCarWrecked0", -1), 1);
  // A later run: the look is remembered.
  GameObject::Destroy(look->gameObject());
  Step();
  // A new model built after the old one is destroyed has only the stored value to go by, so its
  // wrecked look proves that the first change was saved. The next change turns the look back and
  // stores 0.
  WreckVisual* again = MakeWreckable();
  Step();
  EXPECT_TRUE(Wrecked(*again));
  again->ChangeVisuals(true);
  EXPECT_FALSE(Wrecked(*again));
  EXPECT_EQ(engine::Prefs::GetInt("isCarWrecked0", -1), 0);
}

TEST_F(WreckTest, AStoredValueOtherThanOneIsTheNormalLook) {
  // Neither of the two values the game stores, 0 and 1. Only an exact 1 counts as wrecked, so any
  // other number must not be read as true.
  engine::Prefs::SetInt("isCarWrecked0", 2);
  WreckVisual* look = MakeWreckable();
  Step();
  EXPECT_FALSE(Wrecked(*look));
  EXPECT_FALSE(look->isWrecked);
}

TEST_F(WreckTest, WithoutACarModelTheChangerKeepsLooking) {
  GameObject* changer = world().CreateObject("WreckChange");
  auto* change = changer->AddComponent<WreckChange>();
  Step(5);
  EXPECT_FALSE(change->carObject);
  change->ChangeWreck();  // nothing to change, nothing stored
  EXPECT_FALSE(engine::Prefs::HasKey("isCarWrecked0"));
  WreckVisual* look = MakeWreckable();
  // The search takes two steps: the first finds the car model, the next its WreckVisual. Until
  // then ChangeWreck has nothing to act on and stores nothing.
  Step();
  EXPECT_TRUE(change->carObject);
  Step();
  EXPECT_EQ(change->wreckVisual.Get(), look);
}

TEST_F(WreckTest, TheDisplayOnlyCarShowsItsContentLookUntilPainted) {
  ModelParts m = MakeModel([](CarObject& c) { c.locName = "clean"; }, /*fake=*/true);
  Step(2);
  EXPECT_EQ(m.car->carStandard, nullptr);
  EXPECT_EQ(m.contentMaterial->shader()->name(), "Kalvero/Lit");
  // The cast is needed to reach the SetupCar that takes just a colour. It is the call that paints
  // this car: the steps before it left the content look in place.
  static_cast<CarObjectFake*>(m.car)->SetupCar(2);
  EXPECT_EQ(m.car->carStandard, engine::render_assets::LoadMaterial("Materials/EnemyCars/Wreck"));
  EXPECT_EQ(BodyTexture(*m.car), Paint("clean", 2));
  EXPECT_EQ(BodyTexture(*m.car, "_SecTex"), Paint("clean", 2, true));
  EXPECT_TRUE(m.car->hasSecondTexture);
  // Built without a location. The name is filled in with the desert default when the car is
  // painted, as for a normal car.
  ModelParts nowhere = MakeModel({}, /*fake=*/true);
  Step();
  static_cast<CarObjectFake*>(nowhere.car)->SetupCar(1);
  EXPECT_EQ(nowhere.car->locName, "desert_01");
  EXPECT_EQ(BodyTexture(*nowhere.car), Paint("desert_01", 1));
}

}  // namespace
}  // namespace carlook
