// The chase camera: its follow after each physics step for both camera types, the stored camera
// type, the chase offsets, shakes in real time, the intro pull-in, and the small view components.
#include <cmath>

#include "car/CarFollow.h"
#include "car/CarMovement.h"
#include "car/TriggerType.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/storage/kv_store.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "support/headless.h"

namespace {
using engine::GameObject;
using engine::Vec3;

class CarFollowTest : public testing_support::HeadlessTest {
 protected:
  // The static pointer would otherwise outlive the car that one test put there and reach the
  // camera of the next.
  void TearDown() override { CarMovement::Instance = nullptr; }

  // The rig with its inner objects; `configure` runs before it wakes.
  CarFollow* MakeRig(const std::function<void(CarFollow&)>& configure = {}) {
    // The inner objects form a chain of helper, container and lens, so separate movements add up:
    // shakes and the intro move the container, the chase moves the lens, and ResetCamera
    // straightens the helper. The road anchor stays outside the chain, so turning it does not turn
    // the rig by itself.
    GameObject* rig = world().CreateObject("Rig");
    rig->SetActive(false);
    auto* f = rig->AddComponent<CarFollow>();
    f->helper = world().CreateObject("Helper", &rig->transform());
    f->camContainer = world().CreateObject("Container", &f->helper->transform());
    f->camTrans = world().CreateObject("Lens", &f->camContainer->transform());
    f->cam = f->camTrans->AddComponent<engine::Camera>();
    f->roadMainFollower = world().CreateObject("RoadAnchor");
    if (configure) configure(*f);
    rig->SetActive(true);
    return f;
  }
  // Each call makes a new object, and `follower` refers only to the latest one.
  GameObject* MakeFollower() {
    follower = world().CreateObject("CarFollower");
    return follower;
  }
  // Frames of exactly one physics step each.
  void Steps(int n) { Step(n, 0.02f); }
  // Euler angles are taken as 0 to 360 here and folded to -180 to 180, so a small left turn read
  // as 358.32 becomes -1.68 and can be compared with a signed expectation.
  static float Yaw(const CarFollow& f) {
    float y = f.transform().eulerAngles().y;
    return y > 180 ? y - 360 : y;
  }
  GameObject* follower = nullptr;
};

TEST_F(CarFollowTest, TypeOneClosesSixtyPercentAndTurnsWithTheCarEachStep) {
  CarFollow* f = MakeRig();
  f->SetupCamera(&MakeFollower()->transform(), nullptr);
  EXPECT_EQ(CarFollow::cameraType, 1);
  EXPECT_EQ(f->rotationObj.Get(), follower);
  follower->transform().SetPosition({10, 0, 0});
  follower->transform().SetEulerAngles({0, 90, 0});
  // Guards the numbers below: a second physics step in the same frame would already put the rig at
  // 8.4 instead of 6.
  const uint64_t before = world().clock().stepCount;
  Steps(1);
  ASSERT_EQ(world().clock().stepCount, before + 1);
  EXPECT_NEAR(f->transform().position().x, 6, 1e-4f);
  EXPECT_NEAR(Yaw(*f), 90 * 0.4f * 7 * 0.02f, 1e-3f);
  EXPECT_NEAR(f->transform().eulerAngles().x, 20, 1e-3f);  // the rig's pitch
  Steps(1);
  EXPECT_NEAR(f->transform().position().x, 10 - 4 * 0.4f, 1e-4f);
}

// Follower and road anchor turn opposite ways, so the sign of the result shows which one is
// followed. With a smoothing of 8 the position covers 8 * 0.02 = 16% of the gap, 1.6 of 10, and
// the yaw goes to -30 * 0.056 = -1.68.
TEST_F(CarFollowTest, TypeTwoFollowsSlowerAndTakesTheRoadsYaw) {
  engine::Prefs::SetInt("CameraType", 2);
  CarFollow* f = MakeRig();
  f->SetupCamera(&MakeFollower()->transform(), nullptr);
  EXPECT_EQ(CarFollow::cameraType, 2);
  EXPECT_FLOAT_EQ(f->followSmooth, 8);
  follower->transform().SetPosition({10, 0, 0});
  follower->transform().SetEulerAngles({0, 90, 0});   // the car turns ...
  f->roadMainFollower->transform().SetEulerAngles({0, -30, 0});  // ... the road goes the other way
  Steps(1);
  EXPECT_NEAR(f->transform().position().x, 10 * 8 * 0.02f, 1e-4f);
  EXPECT_NEAR(Yaw(*f), -30 * 0.056f, 1e-3f);
}

// Three steps build on one another. The handbrake raises the factor from 0.4 to 0.5, so the first
// turn is 6.3 degrees instead of 5.04. Without controls rotLerp grows to 1.035 and the yaw gains
// 83.7 * 0.05796, about 4.85, to reach 11.15. Once the controls are back, one step returns rotLerp
// to 1 at once, with no easing.
TEST_F(CarFollowTest, WithoutSteeringOrWhileDriftingTheCameraSwingsFaster) {
  GameObject* carObj = world().CreateObject("Car");
  carObj->SetActive(false);  // only its state is read
  CarMovement* car = carObj->AddComponent<CarMovement>();
  // Set by hand because the car object is kept inactive; the camera finds the car's state through
  // this pointer.
  CarMovement::Instance = car;
  CarFollow* f = MakeRig();
  f->SetupCamera(&MakeFollower()->transform(), nullptr);
  follower->transform().SetEulerAngles({0, 90, 0});
  car->handbrakeDir = 1;
  Steps(1);
  EXPECT_NEAR(Yaw(*f), 90 * 0.5f * 7 * 0.02f, 1e-3f);
  car->handbrakeDir = 0;
  car->noControls = true;
  // Read before the step, because the turn is a fraction of the angle still left at that moment.
  const float yaw = Yaw(*f);
  Steps(1);
  EXPECT_NEAR(f->rotLerp, 1 + 0.35f * 0.1f, 1e-5f);
  EXPECT_NEAR(Yaw(*f), yaw + (90 - yaw) * 0.4f * f->rotLerp * 7 * 0.02f, 1e-3f);
  car->noControls = false;
  Steps(1);
  EXPECT_FLOAT_EQ(f->rotLerp, 1);
}

TEST_F(CarFollowTest, TheStoredCameraType) {
  struct Row {
    int stored;  // -1: nothing stored
    bool tutorial;
    int type;
    int storedAfter;
  };
  // The last row joins two rules: the tutorial does not store its own type over a valid choice,
  // yet a stored 0 still turns into 1 there.
  const Row rows[] = {
      {-1, false, 1, 1},
      {0, false, 1, 1},  // a stored 0 is read as 1 and written back
      {2, false, 2, 2},
      {3, false, 1, 1},  // out of range: 1 once the camera is set up
      {2, true, 1, 2},   // the tutorial drives with type 1 and leaves the player's choice alone
      {0, true, 1, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.stored) + (r.tutorial ? " tutorial" : ""));
    // The camera writes the preference back, so without this the first row's 1 would still be
    // stored for later rows.
    engine::Prefs::DeleteAll();
    if (r.stored >= 0) engine::Prefs::SetInt("CameraType", r.stored);
    CarFollow* f = MakeRig([&](CarFollow& rig) { rig.isTutorial = r.tutorial; });
    f->SetupCamera(&MakeFollower()->transform(), nullptr);
    EXPECT_EQ(CarFollow::cameraType, r.type);
    // The fallback of -1 shows a missing key as such, so the first row proves that the camera
    // wrote 1 and did not merely fall back to it.
    EXPECT_EQ(engine::Prefs::GetInt("CameraType", -1), r.storedAfter);
    GameObject::Destroy(f->gameObject());
    Step();
  }
}

TEST_F(CarFollowTest, AChaseInTypeTwoClosesInAndWidensTheView) {
  engine::Prefs::SetInt("CameraType", 2);
  CarFollow* f = MakeRig();
  f->SetupCamera(&MakeFollower()->transform(), nullptr);
  // The reset places the lens and the field of view at once; no step runs before the two checks
  // below.
  f->ChaseCamReset();
  EXPECT_EQ(f->camTrans->transform().localPosition(), Vec3(0, 1.3f, -8));
  EXPECT_FLOAT_EQ(f->cam->fieldOfView, 52);
  f->ChaseCamOn();
  // One step is a small part of the move: z goes from -8 to -7.96 and the field of view from 52 to
  // 52.16.
  Steps(1);
  EXPECT_NEAR(f->camTrans->transform().localPosition().z, -8 + 2 * 0.02f, 1e-5f);
  EXPECT_NEAR(f->cam->fieldOfView, 52 + 8 * 0.02f, 1e-4f);
  // Only the targets are checked after switching off, since no step has run that could bring the
  // lens back to them.
  f->ChaseCamOff();
  EXPECT_EQ(f->cameraTargetPos, Vec3(0, 1.3f, -8));
  EXPECT_FLOAT_EQ(f->cameraTargetFOV, 52);
}

// Fifteen frames make 0.25 s, so one frame is 1/60 s. The first ten last about 0.167 s and lie
// inside the 0.2 s shake; the last five run past its end, when the container must be back exactly
// where it was.
TEST_F(CarFollowTest, AShakeRunsInRealTimeWhileTheGameIsPaused) {
  CarFollow* f = MakeRig();
  engine::Transform& box = f->camContainer->transform();
  box.SetLocalPosition({0, 0, -2});
  engine::Time::SetTimeScale(0);
  const double gameTime = engine::Time::time();
  f->ShakeItBaby(1);  // 0.2 s at 0.15
  bool moved = false;
  for (int i = 0; i < 10; ++i) {
    Step();
    const Vec3 p = box.localPosition();
    EXPECT_FLOAT_EQ(p.z, -2);
    EXPECT_LE(std::fabs(p.x), 0.15f);
    EXPECT_LE(std::fabs(p.y), 0.15f);
    // A box that never moved would pass the limits above, so at least one frame has to show an
    // offset. It is not asked of each frame, as an offset may happen to be zero.
    moved = moved || p.x != 0;
  }
  EXPECT_TRUE(moved);
  Step(5);  // 0.25 s of real time in all
  EXPECT_EQ(box.localPosition(), Vec3(0, 0, -2));
  EXPECT_EQ(engine::Time::time(), gameTime);
  // This fixture's TearDown leaves the time scale alone, so the test puts it back itself.
  engine::Time::SetTimeScale(1);
}

TEST_F(CarFollowTest, TheIntroPullsInAfterThreeAndAHalfSeconds) {
  CarFollow* f = MakeRig();
  engine::Transform& box = f->camContainer->transform();
  f->SetCamContIntro();
  EXPECT_EQ(box.localPosition(), Vec3(0, 0, -9));
  EXPECT_NEAR(box.localEulerAngles().x, 15, 1e-3f);
  // Stops 0.05 s short of the 3.5 s wait, so a pull-in that starts early is caught.
  StepSeconds(3.45);
  EXPECT_EQ(box.localPosition(), Vec3(0, 0, -9));
  // At 4.95 s the move has run for 1.45 s of its 2.86 s, so the container must be strictly between
  // both ends.
  StepSeconds(1.5);
  EXPECT_GT(box.localPosition().z, -9);
  EXPECT_LT(box.localPosition().z, 0);
  // The move ends near 3.5 + 2.86 = 6.36 s and the clock now stands at 6.45 s. The exact
  // comparison asks that it lands on zero instead of only coming close.
  StepSeconds(1.5);  // 1 / 0.35 = 2.86 s of pull-in
  EXPECT_EQ(box.localPosition(), Vec3(0));
  EXPECT_NEAR(engine::Angle(box.localRotation(), engine::IdentityQuat()), 0, 1e-3f);
}

TEST_F(CarFollowTest, ResetsReviveAndPhotoMode) {
  CarFollow* f = MakeRig();
  f->SetupCamera(&MakeFollower()->transform(), nullptr);
  follower->transform().SetPosition({3, 0, 7});
  // The view and the helper are put out of place on purpose, so that ResetCamera has something to
  // undo; no step runs, so the jump to the follower is immediate.
  f->cam->fieldOfView = 70;
  f->helper->transform().SetLocalEulerAngles({0, 30, 0});
  f->ResetCamera();
  EXPECT_EQ(f->transform().position(), Vec3(3, 0, 7));
  EXPECT_FLOAT_EQ(f->cam->fieldOfView, 52);
  EXPECT_NEAR(engine::Angle(f->helper->transform().localRotation(), engine::IdentityQuat()), 0, 1e-3f);
  f->ReviveCamera({1, 2, 3}, engine::Euler(0, 45, 0));
  EXPECT_EQ(f->transform().position(), Vec3(1, 2, 3));
  f->cam->backgroundColor = engine::Color(0.2f, 0.3f, 0.4f, 1);
  // The background colour is returned even when the camera is being switched off.
  EXPECT_EQ(f->ToggleCam(false), engine::Color(0.2f, 0.3f, 0.4f, 1));
  EXPECT_FALSE(f->camTrans->activeSelf());
  // Switched on again first, because the next call works on something else: ToggleCam deactivates
  // the whole lens object, RenderCamera only disables its Camera component.
  f->ToggleCam(true);
  f->RenderCamera(false);
  EXPECT_FALSE(f->cam->enabled());
}

TEST_F(CarFollowTest, TheScreenShapeSetsTheCameraOffset) {
  GameObject* o = world().CreateObject("Offset");
  auto* setup = o->AddComponent<CarCameraSetup>();
  // The distance is held at 6.5 up to an aspect of 1.28 and at 3.5 from 1.56. The middle row is
  // halfway between, (1.42 - 1.28) / 0.28 = 0.5, and gives 6.5 - 0.5 * 3 = 5.
  const std::pair<float, float> rows[] = {{1.0f, 6.5f}, {1.28f, 6.5f}, {1.42f, 5.0f}, {1.56f, 3.5f}, {2.2f, 3.5f}};
  for (auto [aspect, distance] : rows) EXPECT_NEAR(setup->DistanceFor(aspect), distance, 1e-4f) << aspect;
  // Reported before the component is added, so that it starts with the wide shape; 1.78 lies
  // beyond 1.56, hence the 3.5 on the local x axis.
  engine::Screen::ReportSize(1280, 720);  // 1.78
  GameObject* wide = world().CreateObject("Wide");
  wide->AddComponent<CarCameraSetup>();
  EXPECT_FLOAT_EQ(wide->transform().localPosition().x, 3.5f);
}

TEST_F(CarFollowTest, TheMenuToggleShowsAndStoresTheCameraType) {
  engine::Prefs::SetInt("CameraType", 0);
  GameObject* o = world().CreateObject("CameraType");
  // Inactive while the parts are added, so CameraType wakes with the Toggle already beside it.
  // Waking turns the stored 0 into 1, which the toggle shows as off.
  o->SetActive(false);
  auto* toggle = o->AddComponent<engine::ui::Toggle>();
  o->AddComponent<CameraType>();
  o->SetActive(true);
  EXPECT_EQ(engine::Prefs::GetInt("CameraType"), 1);
  EXPECT_FALSE(toggle->isOn());
  o->GetComponent<CameraType>()->ChangeSetting(true);
  EXPECT_EQ(engine::Prefs::GetInt("CameraType"), 2);
  // Switching the object off and on acts like reopening the menu: the stored 2 must appear as an
  // on toggle.
  o->SetActive(false);
  o->SetActive(true);
  EXPECT_TRUE(toggle->isOn());
}

TEST_F(CarFollowTest, TheCameraButtonFlipsTheFlagAndItsPicture) {
  // The flag is static and keeps its value between tests, so it is set before the button exists
  // and cleared again at the end.
  CarFollow::cameraAddRot = false;
  GameObject* o = world().CreateObject("Button");
  auto* image = o->AddComponent<engine::ui::Image>();
  auto* button = o->AddComponent<CameraToggle>();
  button->img = image;
  auto off = std::make_shared<engine::Texture2D>(2, 2), on = std::make_shared<engine::Texture2D>(4, 4);
  // The index follows the flag: entry 0 is shown for false, entry 1 for true. The checks compare
  // texture pointers, not pixels.
  button->imgs = {engine::ui::Sprite::Whole(off), engine::ui::Sprite::Whole(on)};
  // The image and its sprites are assigned after the component was added to an active object, so a
  // frame is run before the first picture is checked.
  Step();
  EXPECT_EQ(image->sprite()->texture, off);
  button->ToggleCamera();
  EXPECT_TRUE(CarFollow::cameraAddRot);
  EXPECT_EQ(image->sprite()->texture, on);
  CarFollow::cameraAddRot = false;
}

TEST_F(CarFollowTest, TheIntroFollowerLooksAtItsTarget) {
  GameObject* target = world().CreateObject("Target");
  target->transform().SetPosition({0, 0, 10});
  GameObject* o = world().CreateObject("Intro");
  // Kept inactive until the target and the offset are set, since waking already places the object
  // at target plus offset: (0, 0, 10) + (0, 2, -5) = (0, 2, 5).
  o->SetActive(false);
  auto* intro = o->AddComponent<IntroFollow>();
  intro->followObj = target;
  intro->difference = Vec3(0, 2, -5);
  o->SetActive(true);
  EXPECT_EQ(o->transform().position(), Vec3(0, 2, 5));
  target->transform().SetPosition({10, 0, 10});
  Steps(1);
  // The target moved 10 along x and one step closes 60% of that gap, which gives 6.
  EXPECT_NEAR(o->transform().position().x, 10 * 0.6f, 1e-4f);
  // The direction is taken from where the follower stands after the step, not from its final
  // place, so a dot product of 1 means it already faces the target while still catching up.
  const Vec3 toTarget = engine::Normalized(target->transform().position() - o->transform().position());
  EXPECT_NEAR(glm::dot(o->transform().forward(), toTarget), 1, 1e-4f);
}

TEST_F(CarFollowTest, ARoofInTheWayIsSwappedAndRestoredWhenTheViewMovesOn) {
  // Both roofs share this one material. The checks compare pointers per renderer, so they show
  // that the controller swaps which material a roof uses and leaves the other roof alone.
  auto standard = std::make_shared<engine::Material>("Kalvero/Lit", "roof standard");
  auto see = std::make_shared<engine::Material>("Kalvero/UnlitTransparent", "roof see-through");
  auto roof = [&](const char* name, float x) {
    GameObject* o = world().CreateObject(name);
    o->SetLayer(16);
    o->transform().SetPosition({x, 0, 10});
    o->AddComponent<engine::BoxCollider>();
    o->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(standard);
    return o;
  };
  GameObject* a = roof("RoofA", 0);
  GameObject* b = roof("RoofB", 5);
  GameObject* view = world().CreateObject("RoofView");
  auto* rc = view->AddComponent<RoofController>();
  rc->standardMaterial = standard;
  rc->roofMaterial = see;
  Steps(2);
  EXPECT_EQ(rc->hitObject.Get(), a);
  EXPECT_EQ(a->GetComponent<engine::Renderer>()->sharedMaterial(), see);
  // There is no empty step between the roofs, so the first must be restored because the hit object
  // changed, not because nothing was hit.
  view->transform().SetPosition({5, 0, 0});  // straight onto the next roof
  engine::Physics::SyncTransforms();
  Steps(1);
  EXPECT_EQ(rc->hitObject.Get(), b);
  EXPECT_EQ(a->GetComponent<engine::Renderer>()->sharedMaterial(), standard);
  EXPECT_EQ(b->GetComponent<engine::Renderer>()->sharedMaterial(), see);
  // Now nothing lies ahead, which covers the other way out: the hit object becomes null and the
  // last roof gets its material back.
  view->transform().SetPosition({20, 0, 0});
  Steps(1);
  EXPECT_EQ(rc->hitObject.Get(), nullptr);
  EXPECT_EQ(b->GetComponent<engine::Renderer>()->sharedMaterial(), standard);
  // Roofs on other layers are not in the way.
  GameObject* c = roof("Wall", 20);
  // The helper puts it on layer 16, so it is moved before the next step. It stands straight ahead
  // of the view at x 20, which leaves the layer as the reason it is ignored.
  c->SetLayer(0);
  Steps(1);
  EXPECT_EQ(rc->hitObject.Get(), nullptr);
  EXPECT_EQ(RoofController::Instance, rc);
}

TEST_F(CarFollowTest, TheViewHidesTheNearMissZonesItPassesThrough) {
  auto zone = [&](const char* name, float z) {
    GameObject* o = world().CreateObject(name);
    o->transform().SetPosition({0, 0, z});
    o->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    o->AddComponent<TriggerType>()->triggerType = ETriggerType::ToClose;
    return o;
  };
  // The triggers are 3 apart along z, so the small sphere of the view visits one at a time.
  GameObject* first = zone("ZoneA", 0);
  GameObject* second = zone("ZoneB", 3);
  GameObject* other = world().CreateObject("Fuel");
  other->transform().SetPosition({0, 0, 6});
  other->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
  other->AddComponent<TriggerType>()->triggerType = ETriggerType::Fuel;
  GameObject* view = world().CreateObject("RoofView");
  view->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
  auto* body = view->AddComponent<engine::Rigidbody>();
  // The zones have colliders only, so the view brings the rigidbody for the trigger events. Being
  // kinematic, it stays where the test puts it instead of falling.
  body->SetIsKinematic(true);
  auto* rc = view->AddComponent<RoofController>();
  Steps(3);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(rc->collisionObject.Get(), first);
  // Hiding a zone can itself end the overlap. Were that taken as leaving and the zone shown again,
  // it would flicker, and ten more steps give that time to appear.
  Steps(10);  // hidden for as long as the view stays in it
  EXPECT_FALSE(first->activeSelf());
  view->transform().SetPosition({0, 0, 3});
  Steps(3);
  EXPECT_FALSE(second->activeSelf());
  EXPECT_EQ(rc->collisionObject.Get(), second);
  view->transform().SetPosition({0, 0, 6});
  Steps(3);
  EXPECT_TRUE(other->activeSelf());  // only near-miss zones are hidden
}

}  // namespace
