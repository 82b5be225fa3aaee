// The draws of a real run frame: Poland's run scene booted the way the program boots it, its
// roadside pools' pieces stood along the road ahead as a location's rows stand them. Pieces of one
// colour cost one draw however many stand in view, and a piece the pool switches off leaves the
// next frame's draw.
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "car/CarMovement.h"
#include "content/game/game_harness.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_system.h"
#include "engine/render/shader.h"
#include "engine/render/renderer.h"
#include "road/roadside/ObstacleManager.h"

namespace {
using game_testing::GameHarness;

struct Drawn {
  int draws = 0;
  std::set<const engine::Renderer*> renderers;
};

// The draws of the last frame that carry `pieces`' renderers, and which of those renderers they drew.
Drawn DrawsOf(const std::vector<engine::GameObject*>& pieces) {
  std::set<const engine::Renderer*> ours;
  for (engine::GameObject* p : pieces)
    for (engine::Renderer* r : p->GetComponentsInChildren<engine::Renderer>()) ours.insert(r);
  Drawn out;
  std::set<std::pair<const engine::Mesh*, int>> draws;
  for (const engine::DrawRecord& r : engine::RenderSystem::Current()->frameDraws()) {
    if (!ours.count(r.renderer)) continue;
    out.renderers.insert(r.renderer);
    draws.insert({r.command.mesh, r.command.firstInstance});
  }
  out.draws = static_cast<int>(draws.size());
  return out;
}

TEST(RunFrameDraws, RoadsidePiecesOfOneColourShareADrawAndLeaveItWhenSwitchedOff) {
  GameHarness game("run_frame_draws");
  game.SeenFirstRunHints();  // the run itself is what is looked at
  CarMovement* car = game.OpenRun("scene_poland_day");
  ASSERT_NE(car, nullptr) << "the run on Poland did not start";
  auto* pools = engine::World::Get().FindObjectOfType<ObstacleManager>();
  ASSERT_NE(pools, nullptr) << "the run scene holds the roadside's pools";

  // Twelve border blocks and edges on both sides, 20 to 75 units ahead of the car.
  const engine::Transform& at = car->transform();
  std::vector<engine::GameObject*> pieces;
  for (int i = 0; i < 12; ++i) {
    engine::GameObject* o = i % 2 ? pools->GetNewBorderR(i % 9).obj.Get() : pools->GetNewEdge(i % 6).obj.Get();
    ASSERT_NE(o, nullptr);
    const float side = i % 4 < 2 ? 1.0f : -1.0f;
    o->transform().SetPosition(at.position() + at.forward() * (20.0f + 5.0f * static_cast<float>(i)) +
                               at.right() * side * 9.0f);
    o->SetActive(true);
    pieces.push_back(o);
  }
  // Standing still, they are merged once they have stood for the renderer's settling frames.
  for (int i = 0; i <= engine::RenderSystem::kSettleFrames; ++i) game.Frame();
  const Drawn all = DrawsOf(pieces);
  ASSERT_GE(all.renderers.size(), 12u) << "every piece in view is drawn";
  // The pieces share the location's few materials: a handful of draws (one per material and cell
  // of space the pieces stand in), not one per renderer.
  EXPECT_LE(all.draws, 8) << all.renderers.size() << " renderers";

  // The pool takes a piece back: its renderers leave the next frame's draws, the rest stay.
  engine::GameObject* gone = pieces[3];
  size_t goneDrawn = 0;
  for (engine::Renderer* r : gone->GetComponentsInChildren<engine::Renderer>()) goneDrawn += all.renderers.count(r);
  ASSERT_GT(goneDrawn, 0u);
  gone->SetActive(false);
  game.Frame();
  const Drawn fewer = DrawsOf(pieces);
  for (engine::Renderer* r : gone->GetComponentsInChildren<engine::Renderer>(true)) EXPECT_FALSE(fewer.renderers.count(r));
  EXPECT_EQ(fewer.renderers.size() + goneDrawn, all.renderers.size());
  EXPECT_LE(fewer.draws, all.draws);
}

// The frame's opaque draws on the real run scene: what stands (the car, the traffic, the roadside
// cells) near to far, then the road, then the ground under it all; transparent draws after them.
TEST(RunFrameDraws, OpaqueDrawsGoNearToFarThenTheRoadThenTheGround) {
  GameHarness game("run_frame_order");
  game.SeenFirstRunHints();
  ASSERT_NE(game.OpenRun("scene_poland_day"), nullptr) << "the run on Poland did not start";
  for (int i = 0; i < 180; ++i) game.Frame();  // the roadside ahead placed and settled into its cells

  const engine::Camera* cam = engine::Camera::main();
  ASSERT_NE(cam, nullptr);
  const engine::Vec3 eye = cam->transform().position(), forward = cam->transform().forward();
  struct Draw {
    std::string kind;  // "stands", "road", "ground", "transparent"
    float nearest = std::numeric_limits<float>::max();
  };
  std::vector<Draw> draws;
  const engine::Mesh* lastMesh = nullptr;
  int lastInstance = -2;
  for (const engine::DrawRecord& r : engine::RenderSystem::Current()->frameDraws()) {
    if (r.camera != cam) continue;
    if (draws.empty() || r.command.mesh != lastMesh || r.command.firstInstance != lastInstance) {
      const engine::Shader& shader = *r.command.material->shader();
      draws.push_back({engine::IsTransparentQueue(r.queue)                  ? "transparent"
                       : shader.program() != engine::ShaderProgram::Road ? "stands"
                       : shader.ground                                    ? "ground"
                                                                          : "road"});
      lastMesh = r.command.mesh;
      lastInstance = r.command.firstInstance;
    }
    draws.back().nearest = std::min(draws.back().nearest, glm::dot(r.renderer->bounds().center - eye, forward));
  }
  std::vector<std::string> kinds;
  for (const Draw& d : draws)
    if (kinds.empty() || kinds.back() != d.kind) kinds.push_back(d.kind);
  EXPECT_EQ(kinds, (std::vector<std::string>{"stands", "road", "ground", "transparent"}));
  int standing = 0;
  for (size_t i = 1; i < draws.size(); ++i) {
    if (draws[i].kind != "stands" || draws[i - 1].kind != "stands") continue;
    ++standing;
    EXPECT_LE(draws[i - 1].nearest, draws[i].nearest + 1e-3f) << "draw " << i << " is nearer than the one before it";
  }
  EXPECT_GT(standing, 5) << "the car, the traffic and the roadside cells are several draws";
}

}  // namespace
