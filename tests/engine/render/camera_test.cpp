// Camera maths: projection of world points, rays from the screen, and their round trips.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "support/headless.h"

using namespace engine;

// Converts points between world, viewport and screen coordinates and back, and checks the camera
// settings those conversions and rendering depend on. The camera stands away from the origin and
// is turned on two axes, so a conversion that ignored position or rotation would fail. Screen is
// shared static state: it is reset and given its size before the camera is made, and reset again
// after each test so the size doesn't leak into the next one.
class CameraTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    Screen::Reset();
    Screen::ReportSize(1280, 720);
    GameObject* o = GameObject::Create("cam");
    o->transform().SetPosition({1, 2, 3});
    o->transform().SetEulerAngles({15, 30, 0});
    cam = o->AddComponent<Camera>();
  }
  void TearDown() override { Screen::Reset(); }
  Camera* cam = nullptr;
};

TEST_F(CameraTest, APointAheadLandsInTheMiddleAtItsDistance) {
  Vec3 p = cam->transform().position() + cam->transform().forward() * 10.0f;
  Vec3 v = cam->WorldToViewportPoint(p);
  EXPECT_NEAR(v.x, 0.5f, 1e-4);
  EXPECT_NEAR(v.y, 0.5f, 1e-4);
  // The viewport's z is the distance ahead of the camera in world units, not a 0 to 1 depth.
  EXPECT_NEAR(v.z, 10, 1e-3);
  // Right and up of the view land right and up on the screen.
  Vec3 r = cam->WorldToViewportPoint(p + cam->transform().right());
  Vec3 u = cam->WorldToViewportPoint(p + cam->transform().up());
  EXPECT_GT(r.x, 0.5f);
  EXPECT_NEAR(r.y, 0.5f, 1e-4);
  EXPECT_GT(u.y, 0.5f);
}

TEST_F(CameraTest, TheEdgeOfTheViewIsHalfTheFieldOfViewAway) {
  cam->fieldOfView = 60;
  // With no rotation the offset below can be written in world axes, y up and z ahead.
  cam->transform().SetRotation(IdentityQuat());
  // At distance 10 the top edge is 10 * tan(30) above the axis.
  Vec3 top = cam->transform().position() + Vec3(0, 10 * std::tan(30 * kDeg2Rad), 10);
  // The field of view is the full vertical angle, so half of 60 lies above the axis: 10 * tan(30)
  // is about 5.77, and that height maps to 1, the top edge.
  EXPECT_NEAR(cam->WorldToViewportPoint(top).y, 1.0f, 1e-4);
}

TEST_F(CameraTest, ScreenRaysPassThroughWhatTheScreenShows) {
  struct Case {
    Vec2 screen;
  } cases[] = {{{640, 360}}, {{0, 0}}, {{1280, 720}}, {{100, 600}}};
  for (bool ortho : {false, true}) {
    cam->orthographic = ortho;
    for (const Case& c : cases) {
      Ray ray = cam->ScreenPointToRay(c.screen);
      EXPECT_NEAR(glm::length(ray.direction), 1, 1e-4);
      // The 25 is an arbitrary distance: every point along a ray should project back to the pixel
      // it came from.
      Vec3 s = cam->WorldToScreenPoint(ray.GetPoint(25));
      EXPECT_NEAR(s.x, c.screen.x, 0.05) << (ortho ? "ortho" : "persp");
      EXPECT_NEAR(s.y, c.screen.y, 0.05) << (ortho ? "ortho" : "persp");
    }
  }
  // The camera is still orthographic here, the last value the loop set.
  Ray centre = cam->ScreenPointToRay({640, 360});
  EXPECT_NEAR(glm::dot(centre.direction, cam->transform().forward()), 1, 1e-5);
}

TEST_F(CameraTest, ViewportToWorldIsTheInverseOfWorldToViewport) {
  const Vec3 points[] = {{0, 0, 20}, {5, -3, 40}, {-8, 6, 12}};
  for (bool ortho : {false, true}) {
    cam->orthographic = ortho;
    for (const Vec3& p : points) {
      // The viewport point keeps its distance in z, and that lets the way back recover the depth.
      Vec3 back = cam->ViewportToWorldPoint(cam->WorldToViewportPoint(p));
      EXPECT_NEAR(glm::distance(back, p), 0, 1e-3) << (ortho ? "ortho" : "persp");
    }
  }
}

TEST_F(CameraTest, ARenderTextureTargetSetsThePixelSize) {
  // Without a target texture the size comes from Screen, as reported in SetUp.
  EXPECT_EQ(cam->pixelWidth(), 1280);
  cam->SetTargetTexture(std::make_shared<RenderTexture>(1000, 400, 16));
  EXPECT_EQ(cam->pixelWidth(), 1000);
  EXPECT_EQ(cam->pixelHeight(), 400);
  // 1000 / 400 = 2.5, taken from the texture and no longer from the 1280 by 720 screen.
  EXPECT_FLOAT_EQ(cam->aspect(), 2.5f);
}

TEST_F(CameraTest, LayerCullDistancesCoverThirtyTwoLayersAndRefuseOthers) {
  for (float d : cam->layerCullDistances()) EXPECT_EQ(d, 0);
  cam->SetLayerCullDistance(31, 50);
  // Valid layers are 0 to 31, so this one and -1 are just outside on either side.
  cam->SetLayerCullDistance(32, 50);
  cam->SetLayerCullDistance(-1, 50);
  cam->SetLayerCullDistance(3, -5);
  EXPECT_EQ(cam->layerCullDistances()[31], 50);
  // The negative distance was refused, so layer 3 keeps its default of 0.
  EXPECT_EQ(cam->layerCullDistances()[3], 0);
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
  // The camera from SetUp is enabled but has no tag, so it doesn't count as the main one.
  EXPECT_EQ(Camera::main(), nullptr);
  GameObject* m = GameObject::Create("main");
  m->SetTag("MainCamera");
  auto* mainCam = m->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), mainCam);
  // Deactivating the object is enough to drop its camera, though the tag stays.
  m->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}
