// The GL back end's real pixels: copies of one model drawn by one instanced draw give the same
// picture as separate draws, and the quality configuration (render scale, anti-aliasing) changes
// the frame on the screen. Needs a display: ctest runs these under Xvfb (engine_gl_frame); without
// one they are skipped with the reason.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/gl_device.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/post_process.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "support/headless.h"

using namespace engine;

namespace {

class GlFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "needs a display: run under xvfb-run (ctest's engine_gl_frame does)";
    RenderSettings::Reset();
    WindowOptions wo;
    wo.width = 320;
    wo.height = 180;
    wo.vsync = false;
    wo.resizable = false;
    std::string error;
    window_ = Window::Open(wo, error);
    if (!window_) GTEST_SKIP() << "no GL window: " << error;
    Window* w = window_.get();
    auto device = MakeGlDevice([w] { w->SwapBuffers(); }, &error);
    ASSERT_NE(device, nullptr) << error;
    world_ = std::make_unique<testing_support::HeadlessWorld>();
    system = world_->world().AddSystem(std::make_unique<RenderSystem>(std::move(device)));
  }
  void TearDown() override {
    world_.reset();  // the device goes while its context stands
    RenderSettings::Reset();
    Screen::Reset();
  }

  Camera* MakeCamera() {
    GameObject* o = GameObject::Create("cam");
    o->transform().SetPosition({0, 2, -12});
    auto* c = o->AddComponent<Camera>();
    c->clearFlags = ClearFlags::SolidColor;
    c->backgroundColor = colors::kBlack;
    return c;
  }

  // The frame as drawn, read back before it is presented.
  std::unique_ptr<Texture2D> Shot() {
    world_->Step();  // every transform and enable settled
    system->Render();
    auto out = std::make_unique<Texture2D>(1, 1);
    EXPECT_TRUE(system->device().ReadPixels(nullptr, *out));
    return out;
  }

  std::unique_ptr<Window> window_;
  std::unique_ptr<testing_support::HeadlessWorld> world_;  // made after the window, gone before it
  RenderSystem* system = nullptr;
};

int LargestChannelDifference(const Texture2D& a, const Texture2D& b) {
  if (a.width() != b.width() || a.height() != b.height()) return 256;
  int worst = 0;
  for (size_t i = 0; i < a.pixels().size(); ++i) {
    const Color32 p = a.pixels()[i], q = b.pixels()[i];
    worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
  }
  return worst;
}

int LitPixels(const Texture2D& t) {
  int n = 0;
  for (const Color32& p : t.pixels())
    if (p.r + p.g + p.b > 24) ++n;
  return n;
}

// Pixels that are neither the black background nor the full white of the shape: edge blends.
int BlendedPixels(const Texture2D& t) {
  int n = 0;
  for (const Color32& p : t.pixels())
    if (p.r > 8 && p.r < 247) ++n;
  return n;
}

TEST_F(GlFrameTest, InstancedCopiesDrawTheSamePixelsAsSeparateDraws) {
  MakeCamera();
  GameObject::Create("sun")->AddComponent<Light>()->intensity = 0.9f;
  auto box = MakeBoxMesh(Vec3(1));
  auto shared = std::make_shared<Material>("Kalvero/Lit", "wall");
  shared->SetColor("_Color", Color(0.8f, 0.5f, 0.3f, 1));
  std::vector<MeshRenderer*> renderers;
  // Turned, stretched and spread out: the per-copy model and normal matrices both show.
  for (int i = 0; i < 24; ++i) {
    GameObject* o = GameObject::Create("box");
    o->transform().SetPosition({-9.0f + 1.6f * static_cast<float>(i % 12), 0.5f + 2.2f * static_cast<float>(i / 12), 2.0f + i % 3});
    o->transform().SetEulerAngles({static_cast<float>(i * 17 % 90), static_cast<float>(i * 37 % 360), 0});
    o->transform().SetLocalScale({0.6f + 0.05f * static_cast<float>(i % 5), 1.0f, 0.8f});
    renderers.push_back(o->AddComponent<MeshRenderer>(box, shared));
  }
  const auto together = Shot();
  EXPECT_EQ(system->stats().drawCalls, 1) << "24 copies of one mesh and material: one draw";
  EXPECT_EQ(system->stats().visible, 24);
  EXPECT_EQ(system->stats().triangles, 24 * box->triangleCount());

  // Each renderer with its own copy of the material (same values) cannot share a draw.
  for (MeshRenderer* r : renderers) r->material();
  const auto apart = Shot();
  EXPECT_EQ(system->stats().drawCalls, 24);
  EXPECT_GT(LitPixels(*together), 2000) << "the boxes are on screen";
  EXPECT_LE(LargestChannelDifference(*together, *apart), 1) << "the instanced picture differs from the separate draws";

  // Switching a copy off (as a pool does) takes it out of the next draw, and the picture with it.
  renderers[5]->gameObject()->SetActive(false);
  const auto fewer = Shot();
  EXPECT_EQ(system->stats().visible, 23);
  EXPECT_GT(LargestChannelDifference(*apart, *fewer), 16);
}

TEST_F(GlFrameTest, SmallMeshesOfOneMaterialMergedDrawTheSamePixelsAsSeparateDraws) {
  MakeCamera();
  GameObject::Create("sun")->AddComponent<Light>()->intensity = 0.9f;
  auto shared = std::make_shared<Material>("Kalvero/Lit", "parts");
  shared->SetColor("_Color", Color(0.3f, 0.6f, 0.8f, 1));
  std::vector<MeshRenderer*> renderers;
  for (int i = 0; i < 12; ++i) {
    GameObject* o = GameObject::Create("part");
    o->transform().SetPosition({-8.0f + 1.5f * static_cast<float>(i), 1.0f + static_cast<float>(i % 3), 3.0f});
    o->transform().SetEulerAngles({static_cast<float>(i * 23 % 90), static_cast<float>(i * 41 % 360), 0});
    auto mesh = i % 2 ? MakeBoxMesh(Vec3(0.5f + 0.1f * static_cast<float>(i % 4))) : MakeCylinderMesh(0.4f, 1.2f, 8);
    renderers.push_back(o->AddComponent<MeshRenderer>(mesh, shared));
  }
  for (int i = 0; i < RenderSystem::kSettleFrames; ++i) world_->Step();  // standing still: merged
  const auto merged = Shot();
  // Merged per cell of space: the pieces lie either side of x = 0, a cell's edge.
  EXPECT_EQ(system->stats().drawCalls, 2) << "twelve small meshes of one material in two cells: two draws";
  EXPECT_GT(LitPixels(*merged), 500);
  for (MeshRenderer* r : renderers) r->material();
  const auto apart = Shot();
  EXPECT_EQ(system->stats().drawCalls, 12);
  EXPECT_LE(LargestChannelDifference(*merged, *apart), 1) << "the merged picture differs from the separate draws";
}

TEST_F(GlFrameTest, RenderScaleAndAntiAliasingActOnTheScreensFrame) {
  MakeCamera();
  // A white triangle-edged shape turned 30 degrees: its slanted edges show any blending.
  auto white = std::make_shared<Material>("Kalvero/Unlit", "white");
  GameObject* o = GameObject::Create("slab");
  o->transform().SetPosition({0, 2, 0});
  o->transform().SetEulerAngles({0, 0, 30});
  o->transform().SetLocalScale({6, 3, 0.2f});
  o->AddComponent<MeshRenderer>(MakeBoxMesh(Vec3(1)), white);

  const auto plain = Shot();
  ASSERT_GT(plain->width(), 0);
  const int plainBlends = BlendedPixels(*plain);

  RenderPipelineConfig msaa;
  msaa.msaaSamples = 4;
  RenderSettings::SetPipeline(msaa);
  const auto smooth = Shot();
  EXPECT_EQ(smooth->width(), plain->width()) << "the screen keeps its size";
  EXPECT_GT(BlendedPixels(*smooth), plainBlends + 100) << "4 samples blend the slanted edges";

  RenderPipelineConfig low;
  low.renderScale = 0.5f;
  RenderSettings::SetPipeline(low);
  const auto scaled = Shot();
  EXPECT_EQ(scaled->width(), plain->width());
  // Drawn at half size and stretched: edges come out blurred, and wider than anti-aliasing's.
  EXPECT_GT(BlendedPixels(*scaled), plainBlends + 100);
  EXPECT_GT(LargestChannelDifference(*scaled, *smooth), 32);

  RenderSettings::SetPipeline(RenderPipelineConfig{});
  EXPECT_LE(LargestChannelDifference(*Shot(), *plain), 1) << "back to normal gives the plain frame again";
}

TEST_F(GlFrameTest, AnEffectStillProcessesTheFrameWhileScaleAloneIsACopy) {
  Camera* cam = MakeCamera();
  cam->backgroundColor = colors::kWhite;
  RenderPipelineConfig low;
  low.renderScale = 0.5f;
  RenderSettings::SetPipeline(low);
  const auto copied = Shot();
  ASSERT_GT(copied->width(), 0);
  const Color32 corner = copied->pixels().front();
  EXPECT_GT(corner.r + corner.g + corner.b, 3 * 240) << "a copy leaves the white background as it is";

  GameObject* v = GameObject::Create("volume");
  auto* volume = v->AddComponent<PostProcessVolume>();
  volume->profile().chromaticAberration.active = volume->profile().grain.active = false;
  volume->profile().colorCurves.active = false;
  volume->profile().vignette.intensity = 1.0f;
  const auto vignetted = Shot();
  const Color32 dark = vignetted->pixels().front();
  EXPECT_LT(dark.r + dark.g + dark.b, corner.r + corner.g + corner.b - 60) << "the vignette darkens the corner";
  const Color32 middle = vignetted->pixels()[vignetted->pixels().size() / 2 + static_cast<size_t>(vignetted->width() / 2)];
  EXPECT_GT(middle.r + middle.g + middle.b, 3 * 230) << "and leaves the middle";
}

}  // namespace
