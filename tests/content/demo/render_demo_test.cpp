// The demonstration scene as a fixture: it loads by name and draws its ground, road and town.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/demo/render_demo.h"
#include "content/registry.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/null_device.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "support/headless.h"

using namespace engine;

class RenderDemoTest : public testing_support::HeadlessTest {
 protected:
  // The registries and settings are static and shared by the tests of a process, so they are
  // emptied before the content is registered and again in TearDown.
  void SetUp() override {
    SceneManager::ClearRegistry();
    AssetRegistry::Clear();
    content::RegisterGameContent();
    Screen::Reset();
    RenderSettings::Reset();
    // The world takes ownership of the system; the fixture keeps a plain pointer for reading draws
    // and stats.
    system = world().AddSystem(std::make_unique<RenderSystem>(std::make_unique<NullDevice>()));
  }
  void TearDown() override {
    RenderSettings::Reset();
    SceneManager::ClearRegistry();
    AssetRegistry::Clear();
  }
  RenderSystem* system = nullptr;
};

TEST_F(RenderDemoTest, LoadsByNameWithFogCameraAndEveryKindOfObjectDrawn) {
  ASSERT_TRUE(SceneManager::LoadScene("render_demo"));
  Step(3);
  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  EXPECT_TRUE(RenderSettings::fog);
  // With equal colours, objects that fade fully into the fog merge with the backdrop.
  EXPECT_EQ(cam->backgroundColor, RenderSettings::fogColor);
  EXPECT_LT(RenderSettings::fogStartDistance, RenderSettings::fogEndDistance);
  // A set of names, so the many buildings collapse into one entry and only the kinds count.
  std::set<std::string> drawn;
  for (const DrawRecord& r : system->frameDraws()) drawn.insert(r.renderer->gameObject()->name());
  EXPECT_TRUE(drawn.count("Ground"));
  EXPECT_TRUE(drawn.count("Road"));
  EXPECT_TRUE(drawn.count("Building"));
  EXPECT_EQ(system->stats().cameras, 1);
  // The road and ground use the shaders that read the car position.
  auto road = GameObject::Find("Road")->GetComponent<MeshRenderer>()->sharedMaterial();
  EXPECT_TRUE(road->HasProperty("_CarPos"));
  EXPECT_TRUE(road->HasProperty("_SecTex"));
}

TEST_F(RenderDemoTest, ManyBuildingsAreCulledOutsideTheView) {
  // Builds the scene directly with a chosen number of buildings, without going through the scene
  // registry.
  content::BuildRenderDemo(2000);
  Step();
  const RenderStats& s = system->stats();
  // Each renderer lands in exactly one of the two counts: 2000 buildings plus ground and road make
  // 2002.
  EXPECT_EQ(s.visible + s.culled, 2002);  // buildings, ground and road
  // The sum alone would also hold if everything or nothing were culled, so both sides get a lower
  // bound.
  EXPECT_GT(s.culled, 0);
  EXPECT_GT(s.visible, 100);
}
