// The render system on the null device: what is drawn, in which order, into which target.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/canvas2d.h"
#include "engine/render/capture.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/null_device.h"
#include "engine/render/post_process.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "support/headless.h"

using namespace engine;

namespace {
// Writes down the device calls that matter for ordering.
class RecordingDevice : public NullDevice {
 public:
  std::vector<std::string> log;
  void Clear(bool color, bool depth, const Color& c) override {
    NullDevice::Clear(color, depth, c);
    log.push_back(target() ? "clear target" : "clear screen");
  }
  void Draw(const DrawCommand& cmd) override {
    NullDevice::Draw(cmd);
    log.push_back("draw " + cmd.material->name());
  }
  void PostProcess(RenderTexture* src, RenderTexture* dst, const PostProcessProfile& p, float t) override {
    NullDevice::PostProcess(src, dst, p, t);
    log.push_back("post");
  }
  void DrawCanvas(const Canvas2D& c, int w, int h) override {
    NullDevice::DrawCanvas(c, w, h);
    log.push_back("ui");
  }
};

class Overlay : public OverlayDrawer {
 public:
  void DrawOverlay(Canvas2D& canvas) override { canvas.DrawQuad({10, 10, 100, 20}, colors::kWhite); }
};
}  // namespace

class RenderTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    Screen::Reset();
    Screen::ReportSize(640, 360);
    RenderSettings::Reset();
    auto d = std::make_unique<RecordingDevice>();
    device = d.get();
    system = world().AddSystem(std::make_unique<RenderSystem>(std::move(d)));
    box = MakeBoxMesh();
  }
  void TearDown() override {
    Screen::Reset();
    RenderSettings::Reset();
  }
  Camera* MakeCamera(const char* name, Vec3 pos = {0, 0, 0}, float depth = 0) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(pos);
    auto* c = o->AddComponent<Camera>();
    c->depth = depth;
    c->farClipPlane = 500;
    return c;
  }
  GameObject* MakeBox(const std::string& name, Vec3 pos, std::shared_ptr<Material> mat, int layer = 0) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(pos);
    o->SetLayer(layer);
    o->AddComponent<MeshRenderer>(box, std::move(mat));
    return o;
  }
  std::shared_ptr<Material> Mat(const char* shader, const char* name) {
    return std::make_shared<Material>(shader, name);
  }
  std::vector<std::string> Drawn() const {
    std::vector<std::string> out;
    for (const DrawRecord& r : system->frameDraws()) out.push_back(r.renderer->gameObject()->name());
    return out;
  }
  std::vector<std::string> Log() const { return device->log; }
  void Frame() {
    device->log.clear();
    Step();
  }
  // Frames enough for small pieces standing still (from their first frame) to be merged.
  void Settle() {
    for (int i = 0; i <= RenderSystem::kSettleFrames; ++i) Frame();
  }

  RecordingDevice* device = nullptr;
  RenderSystem* system = nullptr;
  std::shared_ptr<Mesh> box;
};

TEST_F(RenderTest, OpaqueGroupsByMaterialThenTransparentFarToNear) {
  MakeCamera("cam");
  auto a = Mat("Kalvero/Lit", "A"), b = Mat("Kalvero/Lit", "B"), glass = Mat("Kalvero/UnlitTransparent", "glass");
  MakeBox("a near", {0, 0, 5}, a);
  MakeBox("b near", {0, 0, 6}, b);
  MakeBox("a far", {0, 0, 30}, a);
  MakeBox("b far", {0, 0, 31}, b);
  MakeBox("glass mid", {1, 0, 15}, glass);
  MakeBox("glass far", {1, 0, 40}, glass);
  MakeBox("glass near", {1, 0, 8}, glass);
  Frame();
  // Copies of one material's mesh share a draw, placed by its nearest copy.
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"a near", "a far", "b near", "b far", "glass far", "glass mid",
                                                "glass near"}));
}

// Opaque draws go near to far whatever their material, so hidden fragments fail the depth test;
// the road, then the ground, come after everything standing on them, however near; transparent
// draws stay far to near after all of them.
TEST_F(RenderTest, OpaqueDrawsNearToFarAcrossMaterialsWithRoadThenGroundLast) {
  MakeCamera("cam");
  auto a = Mat("Kalvero/Lit", "A"), b = Mat("Kalvero/Lit", "B"), c = Mat("Kalvero/CarPaint", "C");
  auto road = Mat("Kalvero/Road", "road"), ground = Mat("Kalvero/Ground", "ground");
  auto glass = Mat("Kalvero/UnlitTransparent", "glass");
  MakeBox("ground", {0, -1, 2}, ground);
  MakeBox("road", {0, -1, 3}, road);
  MakeBox("a far", {0, 0, 70}, a);
  MakeBox("b mid", {0, 0, 50}, b);
  MakeBox("c near", {0, 0, 6}, c);
  MakeBox("glass near", {1, 0, 8}, glass);
  MakeBox("glass far", {1, 0, 30}, glass);
  Frame();
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"c near", "b mid", "a far", "road", "ground", "glass far",
                                                "glass near"}));
  // The same when the pieces are merged per cell: each cell is one draw, in the near-to-far order.
  auto mesh2 = MakeBoxMesh();  // a second small mesh, so that the run merges rather than instances
  for (int i = 0; i < 2; ++i) {
    GameObject* o = GameObject::Create(i ? "b near 2" : "b near 1");
    o->transform().SetPosition({static_cast<float>(i), 0, 4});
    o->AddComponent<MeshRenderer>(i ? mesh2 : box, b);
  }
  Settle();
  std::vector<std::string> opaque;
  for (const std::string& line : Log())
    if (line != "draw glass" && line.rfind("draw", 0) == 0) opaque.push_back(line);
  // b's near cell, C, b's cell at 50, A, road, ground.
  EXPECT_EQ(opaque, (std::vector<std::string>{"draw B", "draw C", "draw B", "draw A", "draw road", "draw ground"}));
}

TEST_F(RenderTest, SortingOrderDrawsLaterWithinAQueue) {
  MakeCamera("cam");
  auto glass = Mat("Kalvero/UnlitTransparent", "glass");
  MakeBox("near", {0, 0, 5}, glass);
  MakeBox("far on top", {0, 0, 20}, glass)->GetComponent<MeshRenderer>()->sortingOrder = 1;
  Frame();
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"near", "far on top"}));
}

TEST_F(RenderTest, FrustumMaskAndLayerDistancesCull) {
  Camera* cam = MakeCamera("cam");
  auto m = Mat("Kalvero/Lit", "m");
  MakeBox("ahead", {0, 0, 10}, m);
  MakeBox("behind", {0, 0, -10}, m);
  MakeBox("far left", {-200, 0, 10}, m);
  MakeBox("beyond far plane", {0, 0, 800}, m);
  MakeBox("masked", {0, 0, 12}, m, 5);
  cam->cullingMask = ~(1u << 5);
  Frame();
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"ahead"}));
  EXPECT_EQ(system->stats().culled, 4);
  EXPECT_EQ(system->stats().visible, 1);
}

TEST_F(RenderTest, APieceAtNoRealPlaceIsCulledAndTheOthersKeepTheirOrder) {
  // Enough draws of their own that the sort goes past its small-list path, with pieces whose
  // position is NaN or infinite among them.
  MakeCamera("cam");
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  std::vector<std::string> expected;
  for (int i = 0; i < 40; ++i) {
    const std::string name = "box " + std::to_string(i);
    MakeBox(name, {0, 0, 5.0f + static_cast<float>(i)}, Mat("Kalvero/Lit", name.c_str()));
    expected.push_back(name);
    if (i % 8 == 3) MakeBox("nan " + name, {nan, 0, 10}, Mat("Kalvero/Lit", ("nan " + name).c_str()));
    if (i % 8 == 5) MakeBox("inf " + name, {0, 0, inf}, Mat("Kalvero/Lit", ("inf " + name).c_str()));
  }
  for (int frame = 0; frame < 12; ++frame) {  // settled pieces are merged per cell after a few frames
    Frame();
    EXPECT_EQ(Drawn(), expected) << "frame " << frame;
  }
}

TEST_F(RenderTest, LayerWithoutDistanceDrawsToTheFarPlane) {
  // Every layer limited to 50 except layer 22, which keeps the camera's far limit.
  Camera* cam = MakeCamera("cam");
  std::array<float, 32> d;
  d.fill(50);
  d[22] = 0;
  cam->SetLayerCullDistances(d);
  auto m = Mat("Kalvero/Lit", "m");
  MakeBox("near", {0, 0, 40}, m, 3);
  MakeBox("far", {0, 0, 300}, m, 3);
  MakeBox("far on 22", {0, 0, 300}, m, 22);
  Frame();
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"near", "far on 22"}));
}

TEST_F(RenderTest, SwitchedOffRenderersAndObjectsAreNotDrawn) {
  MakeCamera("cam");
  auto m = Mat("Kalvero/Lit", "m");
  GameObject* a = MakeBox("a", {0, 0, 10}, m);
  GameObject* b = MakeBox("b", {1, 0, 10}, m);
  GameObject* c = MakeBox("c", {2, 0, 10}, m);
  a->GetComponent<MeshRenderer>()->SetEnabled(false);
  b->SetActive(false);
  GameObject::Destroy(c);
  Frame();
  Frame();
  EXPECT_TRUE(Drawn().empty());
  a->GetComponent<MeshRenderer>()->SetEnabled(true);
  b->SetActive(true);
  Frame();
  EXPECT_EQ(Drawn().size(), 2u);
}

// Copies of one mesh with one material go in one instanced draw; small meshes of one material go
// in one merged draw; anything that tells renderers apart (material, fog, sorting order, a
// transparent queue) keeps its own draw. Culling and switching still act per renderer.
TEST_F(RenderTest, CopiesShareAnInstancedDrawAndSmallMeshesOfAMaterialAMergedOne) {
  MakeCamera("cam");
  auto m = Mat("Kalvero/Lit", "m"), parts = Mat("Kalvero/Lit", "parts"), glass = Mat("Kalvero/UnlitTransparent", "glass");
  std::vector<GameObject*> copies;
  for (int i = 0; i < 6; ++i) copies.push_back(MakeBox("copy", {static_cast<float>(i) - 3, 0, 10.0f + i}, m));
  MakeBox("behind", {0, 0, -10}, m);  // culled: in no draw
  GameObject* noFog = MakeBox("no fog", {0, 1, 10}, m);
  noFog->GetComponent<MeshRenderer>()->receiveFog = false;
  GameObject* later = MakeBox("later", {0, 2, 10}, m);
  later->GetComponent<MeshRenderer>()->sortingOrder = 1;
  // Three small parts of one colour, each its own mesh, and two copies of a big mesh of it.
  auto big = std::make_shared<Mesh>("big");
  std::vector<Vec3> grid;
  std::vector<uint32_t> tris;
  for (int i = 0; i < 700; ++i) grid.push_back({static_cast<float>(i % 35) * 0.1f, static_cast<float>(i / 35) * 0.1f, 0});
  for (uint32_t i = 0; i + 36 < 700; ++i) tris.insert(tris.end(), {i, i + 35, i + 1});
  big->SetVertices(grid);
  big->SetTriangles(tris);
  big->RecalculateBounds();
  std::vector<std::shared_ptr<Mesh>> partMeshes = {MakeBoxMesh(Vec3(0.5f)), MakeBoxMesh(Vec3(0.7f)), MakeBoxMesh(Vec3(0.9f))};
  int partTriangles = 0;
  for (size_t i = 0; i < partMeshes.size(); ++i) {
    GameObject* o = GameObject::Create("part");
    o->transform().SetPosition({static_cast<float>(i), -2, 12});
    o->AddComponent<MeshRenderer>(partMeshes[i], parts);
    partTriangles += partMeshes[i]->triangleCount();
  }
  for (int i = 0; i < 2; ++i) {
    GameObject* o = GameObject::Create("big");
    o->transform().SetPosition({static_cast<float>(i) * 4 - 4, -3, 20});
    o->AddComponent<MeshRenderer>(big, parts);
  }
  MakeBox("glass a", {1, 0, 12}, glass);
  MakeBox("glass b", {2, 0, 14}, glass);
  // Just placed, the parts are drawn each on its own; once they have stood still, merged.
  Frame();
  EXPECT_EQ(system->stats().drawCalls, 9);
  Settle();

  EXPECT_EQ(system->stats().visible, 15);
  EXPECT_EQ(system->stats().culled, 1);
  // The copies; the unfogged one; the parts merged; the big copies; the later one; each glass.
  EXPECT_EQ(Log(), (std::vector<std::string>{"clear screen", "clear screen", "draw m", "draw m", "draw parts",
                                             "draw parts", "draw m", "draw glass", "draw glass"}));
  EXPECT_EQ(system->stats().triangles,
            10 * box->triangleCount() + partTriangles + 2 * big->triangleCount());
  int inCopies = 0, inParts = 0;
  for (const DrawRecord& r : system->frameDraws()) {
    const std::string& name = r.renderer->gameObject()->name();
    if (name == "copy") {
      ++inCopies;
      EXPECT_EQ(r.command.instanceCount, 6);
      EXPECT_EQ(r.command.mesh, box.get());
      EXPECT_EQ(r.command.model, r.renderer->gameObject()->transform().localToWorldMatrix());
    } else if (name == "part") {
      ++inParts;
      EXPECT_EQ(r.command.mesh->triangleCount(), partTriangles) << "one mesh of all three parts";
    } else if (name == "big") {
      EXPECT_EQ(r.command.mesh, big.get()) << "big meshes are not copied, they are instanced";
      EXPECT_EQ(r.command.instanceCount, 2);
    } else {
      EXPECT_EQ(r.command.instanceCount, 1) << name;
    }
  }
  EXPECT_EQ(inCopies, 6);
  EXPECT_EQ(inParts, 3);

  // The merged mesh is kept while its parts stand still. A part that moves leaves it at once and
  // is drawn on its own, so moving pieces do not rebuild it every frame; it joins again once it
  // has stood still.
  auto mergedMesh = [this]() -> Mesh* {
    for (const DrawRecord& r : system->frameDraws())
      if (r.renderer->gameObject()->name() == "part" && r.command.mesh->name() == "merged") return r.command.mesh;
    return nullptr;
  };
  auto partDraws = [this](const Mesh* mesh) {
    int n = 0;
    for (const DrawRecord& r : system->frameDraws())
      if (r.renderer->gameObject()->name() == "part" && r.command.mesh == mesh) ++n;
    return n;
  };
  Mesh* merged = mergedMesh();
  ASSERT_NE(merged, nullptr);
  const uint64_t version = merged->version();
  const size_t vertices = merged->vertexCount();
  Frame();
  EXPECT_EQ(mergedMesh(), merged);
  EXPECT_EQ(merged->version(), version) << "nothing moved: not rebuilt";
  GameObject* moving = GameObject::Find("part");
  const Mesh* movingMesh = moving->GetComponent<MeshRenderer>()->renderMesh();
  for (int i = 0; i < 5; ++i) {
    moving->transform().SetPosition({5.0f + 0.1f * static_cast<float>(i), -2, 12});
    Frame();
    EXPECT_EQ(partDraws(merged), 2) << "frame " << i;
    EXPECT_EQ(partDraws(movingMesh), 1) << "frame " << i;
    EXPECT_EQ(system->stats().drawCalls, 8);
  }
  const uint64_t withoutMoving = merged->version();
  EXPECT_NE(withoutMoving, version);
  EXPECT_EQ(merged->vertexCount(), vertices - movingMesh->vertexCount());
  Frame();
  EXPECT_EQ(merged->version(), withoutMoving) << "rebuilt once when the part left, not every frame it moved";
  Settle();
  EXPECT_EQ(partDraws(merged), 3);
  EXPECT_EQ(merged->vertexCount(), vertices);
  // The merged vertices are the parts' own in world space, the moved part at its new place.
  const Vec3 movedCorner = Vec3(moving->transform().localToWorldMatrix() * Vec4(movingMesh->vertices().front(), 1));
  bool found = false;
  for (const Vec3& v : merged->vertices()) found = found || glm::length(v - movedCorner) < 1e-4f;
  EXPECT_TRUE(found) << "the moved part's corner is in the merged mesh";

  // A pool switching copies off and moving one behind the camera: the draw follows at once.
  copies[0]->SetActive(false);
  copies[1]->GetComponent<MeshRenderer>()->SetEnabled(false);
  copies[2]->transform().SetPosition({0, 0, -20});
  Frame();
  for (const DrawRecord& r : system->frameDraws()) {
    if (r.renderer->gameObject()->name() == "copy") {
      EXPECT_EQ(r.command.instanceCount, 3);
    }
  }
  EXPECT_EQ(system->stats().visible, 12);
  copies[0]->SetActive(true);
  Frame();
  EXPECT_EQ(system->stats().visible, 13);
  EXPECT_EQ(system->stats().drawCalls, 7);
}

// Small pieces standing still are merged per cell of space, out of view too: a piece leaving the
// view does not rebuild its cell, a cell with nothing in view is not drawn, and a pool putting a
// piece away (or placing one) changes the cell's mesh on the next frame.
TEST_F(RenderTest, MergedCellsKeepPiecesOutOfViewAndFollowThePools) {
  MakeCamera("cam");
  auto parts = Mat("Kalvero/Lit", "parts");
  std::vector<std::shared_ptr<Mesh>> meshes = {MakeBoxMesh(Vec3(0.5f)), MakeBoxMesh(Vec3(0.7f)), MakeBoxMesh(Vec3(0.9f))};
  auto place = [&](const char* name, Vec3 at, size_t mesh) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(at);
    o->AddComponent<MeshRenderer>(meshes[mesh], parts);
    return o;
  };
  // One cell (x, y, z within 0..40): two pieces near, one far ahead.
  place("ahead a", {1, 1, 10}, 0);
  GameObject* aheadB = place("ahead b", {3, 1, 12}, 1);
  place("far", {2, 1, 39}, 2);
  // Another cell, wholly behind the camera.
  place("other cell a", {1, 1, -20}, 0);
  place("other cell b", {3, 1, -22}, 1);
  Settle();
  auto cellMesh = [this]() -> Mesh* {
    for (const DrawRecord& r : system->frameDraws())
      if (r.command.mesh->name() == "merged") return r.command.mesh;
    return nullptr;
  };
  Mesh* cell = cellMesh();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(system->stats().drawCalls, 1) << "the cell behind has nothing in view: not drawn";
  const int threeParts = meshes[0]->triangleCount() + meshes[1]->triangleCount() + meshes[2]->triangleCount();
  EXPECT_EQ(cell->triangleCount(), threeParts);

  // The far piece leaves the view (the far plane): still in its cell's mesh, which is not rebuilt.
  Camera* cam = GameObject::Find("cam")->GetComponent<Camera>();
  cam->farClipPlane = 30;
  const uint64_t version = cell->version();
  Frame();
  EXPECT_EQ(system->stats().visible, 2);
  EXPECT_EQ(cellMesh(), cell);
  EXPECT_EQ(cell->version(), version) << "a piece leaving the view does not rebuild its cell";
  EXPECT_EQ(system->stats().triangles, threeParts);

  // A pool puts a piece in view away: the cell's mesh loses it on the next frame.
  cam->farClipPlane = 500;
  aheadB->SetActive(false);
  Frame();
  EXPECT_EQ(cell->triangleCount(), meshes[0]->triangleCount() + meshes[2]->triangleCount());
  // ... and places it again somewhere else: drawn on its own at once, back in the cell once it has
  // stood still.
  aheadB->transform().SetPosition({4, 1, 14});
  aheadB->SetActive(true);
  Frame();
  EXPECT_EQ(system->stats().drawCalls, 2);
  EXPECT_EQ(system->stats().triangles, threeParts);
  Settle();
  EXPECT_EQ(system->stats().drawCalls, 1);
  EXPECT_EQ(cell->triangleCount(), threeParts);
}

// A cell rebuilt because a piece left copies the pieces that stayed from its old mesh: whatever
// mix of rebuilds and pieces joining at the end came before, the cell holds each of its pieces
// where its transform puts it, and nothing of the ones gone.
TEST_F(RenderTest, ARebuiltCellHoldsEachPieceWhereItStands) {
  MakeCamera("cam");
  auto parts = Mat("Kalvero/Lit", "parts");
  std::vector<std::shared_ptr<Mesh>> meshes = {MakeBoxMesh(Vec3(0.5f)), MakeBoxMesh(Vec3(0.7f)), MakeBoxMesh(Vec3(0.9f)),
                                               MakeBoxMesh(Vec3(0.3f))};
  std::vector<GameObject*> pieces;
  for (size_t i = 0; i < meshes.size(); ++i) {
    GameObject* o = GameObject::Create("piece");
    o->transform().SetPosition({1.0f + 2.0f * static_cast<float>(i), 1, 10.0f + static_cast<float>(i)});
    o->AddComponent<MeshRenderer>(meshes[i], parts);
    pieces.push_back(o);
  }
  auto byPosition = [](std::vector<Vec3>& v) {
    std::sort(v.begin(), v.end(), [](const Vec3& a, const Vec3& b) {
      return a.x != b.x ? a.x < b.x : a.y != b.y ? a.y < b.y : a.z < b.z;
    });
  };
  auto check = [&](const char* when) {
    Mesh* cell = nullptr;
    for (const DrawRecord& r : system->frameDraws())
      if (r.command.mesh->name() == "merged") cell = r.command.mesh;
    ASSERT_NE(cell, nullptr) << when;
    std::vector<Vec3> expected;
    for (size_t i = 0; i < pieces.size(); ++i) {
      if (!pieces[i]->activeSelf()) continue;
      const Mat4 model = pieces[i]->transform().localToWorldMatrix();
      for (const Vec3& v : meshes[i]->vertices()) expected.push_back(Vec3(model * Vec4(v, 1)));
    }
    std::vector<Vec3> held = cell->vertices();
    byPosition(expected);
    byPosition(held);
    ASSERT_EQ(held.size(), expected.size()) << when;
    for (size_t k = 0; k < held.size(); ++k) EXPECT_LT(Distance(held[k], expected[k]), 1e-4f) << when << ", vertex " << k;
    for (uint32_t index : cell->triangles()) ASSERT_LT(index, held.size()) << when;
  };
  Settle();
  check("all four merged");
  pieces[1]->SetActive(false);
  Frame();
  check("the second put away: rebuilt from the other three");
  // The third moves: the cell is rebuilt without it, and it joins again at the end once settled.
  pieces[2]->transform().SetPosition({20, 1, 30});
  Frame();
  Settle();
  check("the third joined again where it now stands");
  pieces[0]->SetActive(false);
  Frame();
  check("the first put away: the joined third copied from where it was appended");
  pieces[1]->SetActive(true);
  Settle();
  pieces[3]->SetActive(false);
  Frame();
  check("the second back, the fourth put away");
}

// Each camera keeps the merged cells of what it sees: two cameras with different culling masks over
// one cell, frame after frame, each draw only their own pieces; a piece standing still but given
// another material leaves its cell for the other material's at once, for both cameras.
TEST_F(RenderTest, MergedCellsAreEachCamerasOwnAndFollowAMaterialChange) {
  Camera* all = MakeCamera("all", {0, 0, 0}, 0);
  Camera* some = MakeCamera("some", {0, 0, 0}, 1);
  some->cullingMask = ~(1u << 3);
  auto parts = Mat("Kalvero/Lit", "parts");
  auto other = Mat("Kalvero/Lit", "other");
  std::vector<std::shared_ptr<Mesh>> meshes = {MakeBoxMesh(Vec3(0.5f)), MakeBoxMesh(Vec3(0.7f)), MakeBoxMesh(Vec3(0.9f))};
  std::vector<MeshRenderer*> pieces;
  for (size_t i = 0; i < meshes.size(); ++i) {
    GameObject* o = GameObject::Create("piece");
    o->transform().SetPosition({1.0f + static_cast<float>(i), 1, 10});
    o->SetLayer(i == 2 ? 3 : 0);  // the last one only the first camera sees
    pieces.push_back(o->AddComponent<MeshRenderer>(meshes[i], parts));
  }
  const int tris[3] = {meshes[0]->triangleCount(), meshes[1]->triangleCount(), meshes[2]->triangleCount()};
  // The triangles of the merged draws of `parts` each camera made this frame, and the other draws.
  struct Seen {
    int mergedTriangles = 0, ownDraws = 0, otherMaterial = 0;
  };
  auto seen = [this](const Camera* cam) {
    Seen s;
    const Mesh* counted = nullptr;
    for (const DrawRecord& r : system->frameDraws()) {
      if (r.camera != cam) continue;
      if (r.command.material->name() == "other") ++s.otherMaterial;
      else if (r.command.mesh->name() != "merged") ++s.ownDraws;
      else if (r.command.mesh != counted) {
        counted = r.command.mesh;
        s.mergedTriangles += r.command.mesh->triangleCount();
      }
    }
    return s;
  };
  Settle();
  for (int frame = 0; frame < 3; ++frame) {
    Frame();
    EXPECT_EQ(seen(all).mergedTriangles, tris[0] + tris[1] + tris[2]) << "frame " << frame;
    EXPECT_EQ(seen(some).mergedTriangles, tris[0] + tris[1]) << "frame " << frame;
    EXPECT_EQ(seen(all).ownDraws + seen(some).ownDraws, 0);
  }
  // Standing still, another material: out of the `parts` cells on the very next frame.
  pieces[0]->SetSharedMaterial(other);
  Frame();
  EXPECT_EQ(seen(all).otherMaterial, 1);
  EXPECT_EQ(seen(some).otherMaterial, 1);
  const Seen allAfter = seen(all), someAfter = seen(some);
  // Two pieces left of one material are still merged for the first camera; the second camera has
  // one left, which is drawn on its own.
  EXPECT_EQ(allAfter.mergedTriangles, tris[1] + tris[2]);
  EXPECT_EQ(someAfter.mergedTriangles, 0);
  EXPECT_EQ(someAfter.ownDraws, 1);
  Frame();
  EXPECT_EQ(seen(all).mergedTriangles, tris[1] + tris[2]);
  EXPECT_EQ(seen(all).otherMaterial, 1);
}

// A mirrored copy (negative scale) is wound the other way round, so it never shares a draw with
// copies that are not.
TEST_F(RenderTest, MirroredCopiesKeepADrawOfTheirOwn) {
  MakeCamera("cam");
  auto m = Mat("Kalvero/Lit", "m");
  MakeBox("a", {-1, 0, 10}, m);
  MakeBox("b", {1, 0, 10}, m);
  MakeBox("mirrored", {0, 0, 12}, m)->transform().SetLocalScale({-1, 1, 1});
  Frame();
  EXPECT_EQ(system->stats().drawCalls, 2);
  for (const DrawRecord& r : system->frameDraws())
    EXPECT_EQ(r.command.instanceCount, r.renderer->gameObject()->name() == "mirrored" ? 1 : 2);
}

// A device asked to draw outside the instance table it holds draws nothing.
TEST(NullDeviceInstances, ARangeOutsideTheTableIsNotDrawn) {
  NullDevice d;
  auto mesh = MakeBoxMesh();
  Material mat("Kalvero/Lit", "m");
  const Mat4 two[2] = {Mat4(1), Mat4(1)};
  d.SetInstanceModels(two);
  struct Case {
    int first, count;
    bool drawn;
  } cases[] = {{0, 2, true}, {1, 1, true}, {1, 2, false}, {2, 1, false}, {0, 0, false}, {-1, 1, true}};
  for (const Case& c : cases) {
    d.ResetStats();
    DrawCommand cmd{mesh.get(), &mat, Mat4(1), true, c.first, c.count};
    d.Draw(cmd);
    EXPECT_EQ(d.stats().drawCalls, c.drawn ? 1 : 0) << c.first << "+" << c.count;
  }
}

TEST_F(RenderTest, CamerasRenderInDepthOrderEachIntoItsTarget) {
  auto rt = std::make_shared<RenderTexture>(200, 100, 16);
  Camera* second = MakeCamera("second", {0, 0, 0}, 5);
  Camera* first = MakeCamera("first", {0, 0, 0}, -1);
  first->SetTargetTexture(rt);
  first->backgroundColor = colors::kRed;
  second->clearFlags = ClearFlags::Depth;
  MakeCamera("off", {0, 0, 0}, 0)->gameObject()->SetActive(false);
  MakeBox("box", {0, 0, 10}, Mat("Kalvero/Lit", "m"));
  Frame();
  // The screen is cleared once, then each camera clears and draws in depth order.
  EXPECT_EQ(Log(), (std::vector<std::string>{"clear screen", "clear target", "draw m", "clear screen", "draw m"}));
  ASSERT_EQ(system->frameDraws().size(), 2u);
  EXPECT_EQ(system->frameDraws()[0].camera, first);
  EXPECT_EQ(system->frameDraws()[1].camera, second);
  Texture2D out(1, 1);
  ASSERT_TRUE(rt->ReadPixels(out));
  EXPECT_EQ(out.width(), 200);
  EXPECT_EQ(out.GetPixel32(10, 10), ToColor32(colors::kRed));
}

TEST_F(RenderTest, PreRenderHookRunsBeforeItsCameraAndCanClearItsTarget) {
  auto rt = std::make_shared<RenderTexture>(64, 64, 32);
  Camera* cam = MakeCamera("cam");
  cam->SetTargetTexture(rt);
  cam->clearFlags = ClearFlags::Nothing;
  std::vector<std::string>* log = &device->log;
  cam->onPreRender = [log, rt](Camera&) {
    log->push_back("pre-render");
    rt->Clear(colors::kClear);
  };
  Frame();
  EXPECT_EQ(Log(), (std::vector<std::string>{"clear screen", "pre-render", "clear target"}));
  Texture2D out(1, 1);
  rt->ReadPixels(out);
  EXPECT_EQ(out.GetPixel32(0, 0).a, 0);
}

TEST_F(RenderTest, PostPassFollowsTheCamerasAndTheInterfaceComesLast) {
  MakeCamera("cam");
  MakeBox("box", {0, 0, 10}, Mat("Kalvero/Lit", "m"));
  GameObject* v = GameObject::Create("volume");
  auto* volume = v->AddComponent<PostProcessVolume>();
  Overlay overlay;
  OverlayDrawer::Register(&overlay);
  Frame();
  // The post pass covers the whole screen, so the screen is not cleared under it.
  EXPECT_EQ(Log(), (std::vector<std::string>{"clear target", "clear target", "draw m", "post", "ui"}));

  // Every effect switched off: the camera draws straight to the screen.
  volume->profile().chromaticAberration.active = false;
  volume->profile().grain.active = false;
  volume->profile().colorCurves.active = false;
  volume->profile().vignette.active = false;
  Frame();
  EXPECT_EQ(Log(), (std::vector<std::string>{"clear screen", "clear screen", "draw m", "ui"}));

  volume->profile().vignette.active = true;
  volume->SetEnabled(false);
  Frame();
  EXPECT_EQ(device->stats().postPasses, 0);
  OverlayDrawer::Unregister(&overlay);
  Frame();
  EXPECT_EQ(device->stats().uiBatches, 0);
}

TEST_F(RenderTest, RenderScaleDrawsOffscreenAndCopiesToTheScreen) {
  MakeCamera("cam")->backgroundColor = colors::kBlue;
  RenderPipelineConfig low;
  low.name = "low";
  low.renderScale = 0.5f;
  RenderSettings::SetPipeline(low);
  Frame();
  EXPECT_EQ(device->stats().postPasses, 1);
  Texture2D screen(1, 1);
  ASSERT_TRUE(ScreenCapture::ReadScreen(screen));
  EXPECT_EQ(screen.width(), 640);
  EXPECT_EQ(screen.GetPixel32(1, 1), ToColor32(colors::kBlue));
  RenderPipelineConfig bad;
  bad.renderScale = 9;
  bad.msaaSamples = 3;
  RenderSettings::SetPipeline(bad);
  EXPECT_FLOAT_EQ(RenderSettings::pipeline().renderScale, 2);
  EXPECT_EQ(RenderSettings::pipeline().msaaSamples, 1);
}

TEST_F(RenderTest, CaptureWritesThePictureAtTheEndOfTheFrameAtItsSize) {
  MakeCamera("cam")->backgroundColor = Color(0, 1, 0, 1);
  auto dir = std::filesystem::temp_directory_path() / ("kalvero_capture_test_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::string one = (dir / "shot.png").string(), three = (dir / "raw.png").string();
  ScreenCapture::CaptureScreenshot(one);
  ScreenCapture::CaptureScreenshot(three, 3);
  ScreenCapture::CaptureScreenshot((dir / "bad.png").string(), 0);  // a bad factor becomes 1
  Frame();
  auto a = Texture2D::LoadPNG(one), b = Texture2D::LoadPNG(three), c = Texture2D::LoadPNG((dir / "bad.png").string());
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(a->width(), 640);
  EXPECT_EQ(a->height(), 360);
  EXPECT_EQ(b->width(), 1920);
  EXPECT_EQ(b->height(), 1080);
  EXPECT_EQ(c->width(), 640);
  EXPECT_EQ(a->GetPixel32(5, 5), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(b->GetPixel32(5, 5), (Color32{0, 255, 0, 255}));
  std::filesystem::remove_all(dir);
}

TEST_F(RenderTest, RenderTexturesCopyAndReadBack) {
  RenderTexture a(32, 16), b(8, 8);
  a.Clear(colors::kRed);
  RenderTexture::Copy(&a, &b);
  Texture2D out(1, 1);
  ASSERT_TRUE(b.ReadPixels(out));
  EXPECT_EQ(out.width(), 8);
  EXPECT_EQ(out.GetPixel32(3, 3), ToColor32(colors::kRed));
  // Released and remade: a fresh target, nothing left of the old colour.
  a.Release();
  a.ReadPixels(out);
  EXPECT_EQ(out.GetPixel32(0, 0), (Color32{0, 0, 0, 0}));
}

TEST_F(RenderTest, NoMaterialOrEmptyMeshIsSkippedNotDrawn) {
  MakeCamera("cam");
  GameObject* o = GameObject::Create("bare");
  o->AddComponent<MeshRenderer>(box, nullptr);
  GameObject* e = GameObject::Create("empty");
  e->AddComponent<MeshRenderer>(std::make_shared<Mesh>(), Mat("Kalvero/Lit", "m"));
  Frame();
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(RenderTest, FrameUniformsCarryFogAndTheSun) {
  MakeCamera("cam");
  MakeBox("box", {0, 0, 10}, Mat("Kalvero/Lit", "m"));
  RenderSettings::fog = true;
  RenderSettings::fogColor = colors::kRed;
  RenderSettings::fogStartDistance = 20;
  RenderSettings::fogEndDistance = 50;
  GameObject* sun = GameObject::Create("sun");
  sun->transform().SetEulerAngles({90, 0, 0});  // straight down
  sun->AddComponent<Light>()->intensity = 2;
  Frame();
  const FrameUniforms& u = device->lastUniforms();
  EXPECT_TRUE(u.fog);
  EXPECT_EQ(u.fogColor, colors::kRed);
  EXPECT_FLOAT_EQ(u.fogStart, 20);
  EXPECT_FLOAT_EQ(u.fogEnd, 50);
  EXPECT_NEAR(u.lightDirection.y, -1, 1e-5);
  EXPECT_NEAR(u.lightColor.r, 2, 1e-5);
}

// The draw order is mended from the last frame's rather than sorted afresh: it must follow the
// camera as it turns round (a few pieces, then so many that mending would take longer than a sort),
// pieces coming and going, and two cameras looking at the same pieces from opposite ends.
TEST_F(RenderTest, KeptDrawOrderFollowsTheCameraAndThePieces) {
  Camera* cam = MakeCamera("cam");
  auto glass = Mat("Kalvero/UnlitTransparent", "glass"), a = Mat("Kalvero/Lit", "A"), b = Mat("Kalvero/Lit", "B");
  MakeBox("g10", {1, 0, 10}, glass);
  MakeBox("g20", {1, 0, 20}, glass);
  MakeBox("g30", {1, 0, 30}, glass);
  MakeBox("a12", {-1, 0, 12}, a);
  MakeBox("a28", {-1, 0, 28}, a);
  MakeBox("b20", {-2, 0, 20}, b);
  Frame();
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"a12", "a28", "b20", "g30", "g20", "g10"}));
  Frame();
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"a12", "a28", "b20", "g30", "g20", "g10"}));
  // Turned round at the far end: every order within a draw and across draws flips.
  cam->transform().SetPositionAndRotation({0, 0, 40}, Euler({0, 180, 0}));
  Frame();
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"a28", "a12", "b20", "g10", "g20", "g30"}));
  // A piece placed between the others and one put away.
  MakeBox("g25", {1, 0, 25}, glass);
  GameObject::Find("g20")->SetActive(false);
  Frame();
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"a28", "a12", "b20", "g10", "g25", "g30"}));

  // Many pieces, then turned round again: far to near for the glass, near to far within A's draw.
  for (int i = 0; i < 150; ++i) {
    MakeBox("glass", {2, 0, 1.0f + 0.25f * static_cast<float>(i)}, glass);
    MakeBox("a", {-3, 0, 1.1f + 0.25f * static_cast<float>(i)}, a);
  }
  auto checkOrder = [this](const Camera* c, const char* when) {
    const Vec3 at = c->transform().position(), ahead = c->transform().forward();
    float lastGlass = std::numeric_limits<float>::max(), lastA = -1;
    int glassSeen = 0;
    for (const DrawRecord& r : system->frameDraws()) {
      if (r.camera != c) continue;
      const float d = glm::dot(r.renderer->gameObject()->transform().position() - at, ahead);
      if (r.command.material->name() == "glass") {
        EXPECT_LE(d, lastGlass) << when;
        lastGlass = d;
        ++glassSeen;
      } else if (r.command.material->name() == "A" && r.command.mesh == box.get()) {
        EXPECT_GE(d, lastA) << when;
        lastA = d;
      }
    }
    EXPECT_GT(glassSeen, 100) << when;
  };
  cam->transform().SetPositionAndRotation({0, 0, -5}, Quat(1, 0, 0, 0));
  Frame();
  checkOrder(cam, "looking ahead");
  cam->transform().SetPositionAndRotation({0, 0, 45}, Euler({0, 180, 0}));
  Frame();
  checkOrder(cam, "turned round");

  // A second camera at the other end looking back: each camera's draws are in its own order,
  // frame after frame.
  Camera* back = MakeCamera("back", {0, 0, -5}, 1);
  cam->transform().SetPositionAndRotation({0, 0, 45}, Euler({0, 180, 0}));
  for (int frame = 0; frame < 3; ++frame) {
    Frame();
    checkOrder(cam, "first of two cameras");
    checkOrder(back, "second of two cameras");
  }
}

// A settled piece is known to stand still by its transform's version, which its parents' moves
// change too: a moved parent takes its pieces out of their merged cell at once, drawn where they
// now are; a mesh edited in place does the same; a piece set to where it already stands stays merged.
TEST_F(RenderTest, SettledPiecesFollowTheirParentsAndMeshes) {
  MakeCamera("cam");
  auto parts = Mat("Kalvero/Lit", "parts");
  GameObject* holder = GameObject::Create("holder");
  holder->transform().SetPosition({0, 0, 10});
  std::vector<std::shared_ptr<Mesh>> meshes = {MakeBoxMesh(Vec3(0.5f)), MakeBoxMesh(Vec3(0.7f)), MakeBoxMesh(Vec3(0.9f))};
  std::vector<GameObject*> pieces;
  for (size_t i = 0; i < meshes.size(); ++i) {
    GameObject* o = GameObject::Create("piece");
    o->transform().SetParent(&holder->transform());
    o->transform().SetLocalPosition({static_cast<float>(i), 0, 1});
    o->AddComponent<MeshRenderer>(meshes[i], parts);
    pieces.push_back(o);
  }
  auto mergedRecords = [this] {
    int n = 0;
    for (const DrawRecord& r : system->frameDraws()) n += r.command.mesh->name() == "merged";
    return n;
  };
  Settle();
  ASSERT_EQ(mergedRecords(), 3);
  const Mesh* cell = system->frameDraws().front().command.mesh;
  const uint64_t built = cell->version();

  // Set where it stands: its version changes, its matrix does not; nothing is rebuilt.
  pieces[1]->transform().SetLocalPosition({1, 0, 1});
  Frame();
  EXPECT_EQ(mergedRecords(), 3);
  EXPECT_EQ(cell->version(), built);

  // The parent moves: every piece is drawn on its own, at its new place.
  holder->transform().SetPosition({0, 0, 12});
  Frame();
  EXPECT_EQ(mergedRecords(), 0);
  EXPECT_EQ(system->stats().drawCalls, 3);
  for (const DrawRecord& r : system->frameDraws())
    EXPECT_EQ(r.command.model, r.renderer->gameObject()->transform().localToWorldMatrix());
  Settle();
  ASSERT_EQ(mergedRecords(), 3);

  // One piece's mesh is edited in place: it leaves the merged cell on the next frame, which no
  // longer holds its triangles.
  Mesh& edited = *meshes[2];
  std::vector<Vec3> moved = edited.vertices();
  for (Vec3& v : moved) v.y += 0.5f;
  edited.SetVertices(moved);
  Frame();
  EXPECT_EQ(mergedRecords(), 2);
  for (const DrawRecord& r : system->frameDraws()) {
    if (r.command.mesh->name() == "merged") {
      EXPECT_EQ(r.command.mesh->triangleCount(), meshes[0]->triangleCount() + meshes[1]->triangleCount());
    }
  }
}

// A merged cell is built near to far from the camera that builds it, whatever order the pieces
// were placed in: the nearest piece's vertices come first, the farthest's last.
TEST_F(RenderTest, MergedCellsAreBuiltNearToFar) {
  MakeCamera("cam");
  auto parts = Mat("Kalvero/Lit", "parts");
  const float at[3] = {30, 10, 20};
  std::vector<std::shared_ptr<Mesh>> meshes = {MakeBoxMesh(Vec3(0.5f)), MakeBoxMesh(Vec3(0.7f)), MakeBoxMesh(Vec3(0.9f))};
  for (size_t i = 0; i < 3; ++i) {
    GameObject* o = GameObject::Create("piece");
    o->transform().SetPosition({1, 1, at[i]});
    o->AddComponent<MeshRenderer>(meshes[i], parts);
  }
  Settle();
  ASSERT_FALSE(system->frameDraws().empty());
  const Mesh* cell = system->frameDraws().front().command.mesh;
  ASSERT_EQ(cell->name(), "merged");
  std::vector<float> depths;
  for (const Vec3& v : cell->vertices())
    if (depths.empty() || std::abs(v.z - depths.back()) > 2) depths.push_back(std::round(v.z / 10) * 10);
  EXPECT_EQ(depths, (std::vector<float>{10, 20, 30}));
}

// Pieces joining a cell are added to the end of its mesh rather than rebuilding it; a piece
// leaving rebuilds it. Either way the cell's triangles are exactly its pieces' in world space.
TEST_F(RenderTest, MergedCellsHoldExactlyTheirPiecesAsTheyJoinAndLeave) {
  MakeCamera("cam");
  auto parts = Mat("Kalvero/Lit", "parts");
  std::vector<std::shared_ptr<Mesh>> meshes = {MakeBoxMesh(Vec3(0.5f)), MakeBoxMesh(Vec3(0.7f)),
                                               MakeBoxMesh(Vec3(0.9f)), MakeBoxMesh(Vec3(1.1f))};
  std::vector<GameObject*> pieces;
  auto place = [&](size_t i, Vec3 at) {
    GameObject* o = GameObject::Create("piece");
    o->transform().SetPosition(at);
    o->transform().SetLocalScale(Vec3(1, 1 + 0.1f * static_cast<float>(i), 1));
    o->AddComponent<MeshRenderer>(meshes[i], parts);
    pieces.push_back(o);
  };
  // Each triangle as its three world corners (rounded, starting from its smallest corner so
  // that the winding is kept), sorted.
  using Corner = std::array<int, 3>;
  auto corner = [](const Vec3& v) { return Corner{static_cast<int>(std::lround(v.x * 100)), static_cast<int>(std::lround(v.y * 100)), static_cast<int>(std::lround(v.z * 100))}; };
  auto canonical = [](std::array<Corner, 3> t) {
    size_t first = static_cast<size_t>(std::min_element(t.begin(), t.end()) - t.begin());
    return std::array<Corner, 3>{t[first], t[(first + 1) % 3], t[(first + 2) % 3]};
  };
  auto expected = [&] {
    std::vector<std::array<Corner, 3>> out;
    for (GameObject* o : pieces) {
      if (!o->activeSelf()) continue;
      const Mesh& m = *o->GetComponent<MeshRenderer>()->mesh();
      const Mat4 w = o->transform().localToWorldMatrix();
      const auto& t = m.triangles();
      for (size_t i = 0; i + 2 < t.size(); i += 3) {
        std::array<Corner, 3> tri;
        for (int k = 0; k < 3; ++k) tri[static_cast<size_t>(k)] = corner(Vec3(w * Vec4(m.vertices()[t[i + static_cast<size_t>(k)]], 1)));
        out.push_back(canonical(tri));
      }
    }
    std::sort(out.begin(), out.end());
    return out;
  };
  auto merged = [&] {
    std::vector<std::array<Corner, 3>> out;
    const Mesh* cell = nullptr;
    for (const DrawRecord& r : system->frameDraws())
      if (r.command.mesh->name() == "merged") cell = r.command.mesh;
    if (!cell) return out;
    const auto& t = cell->triangles();
    for (size_t i = 0; i + 2 < t.size(); i += 3)
      out.push_back(canonical({corner(cell->vertices()[t[i]]), corner(cell->vertices()[t[i + 1]]), corner(cell->vertices()[t[i + 2]])}));
    std::sort(out.begin(), out.end());
    return out;
  };
  place(0, {1, 1, 10});
  place(1, {3, 1, 12});
  Settle();
  EXPECT_EQ(merged(), expected());
  // Two more join, one nearer than those already there.
  place(2, {2, 1, 5});
  place(3, {4, 1, 30});
  Settle();
  EXPECT_EQ(system->stats().drawCalls, 1);
  EXPECT_EQ(merged(), expected());
  // One leaves, another moves away and comes back elsewhere in the cell.
  pieces[1]->SetActive(false);
  Frame();
  EXPECT_EQ(merged(), expected());
  pieces[3]->transform().SetPosition({5, 1, 25});
  Settle();
  EXPECT_EQ(merged(), expected());
}

// The frame's draw records are made from a compact list when asked for: each camera's records carry
// the renderer's own model out of that camera's table (which follows the earlier cameras' in one
// list), a frame replaces the last one's records, and a camera rendered outside the frame adds its own.
TEST_F(RenderTest, FrameDrawsCarryEachCamerasModelsFrameAfterFrame) {
  // The first camera does not see a's layer: its table holds b alone, the second's a then b.
  Camera* first = MakeCamera("first", {0, 0, 0}, 0);
  first->cullingMask = ~(1u << 2);
  Camera* second = MakeCamera("second", {0, 0, -5}, 1);
  second->clearFlags = ClearFlags::Depth;
  auto m = Mat("Kalvero/Lit", "m");
  GameObject* a = MakeBox("a", {-2, 0, 10}, m, 2);
  GameObject* b = MakeBox("b", {2, 0, 12}, m);
  auto check = [&](size_t byFirst, size_t bySecond) {
    const std::vector<DrawRecord>& draws = system->frameDraws();
    ASSERT_EQ(draws.size(), byFirst + bySecond);
    for (size_t i = 0; i < draws.size(); ++i) {
      EXPECT_EQ(draws[i].camera, i < byFirst ? first : second) << i;
      EXPECT_EQ(draws[i].command.model, draws[i].renderer->gameObject()->transform().localToWorldMatrix()) << i;
    }
  };
  Frame();
  check(1, 2);
  // The second camera's two copies of the box go in one instanced draw.
  EXPECT_EQ(system->stats().drawCalls, 2);
  b->transform().SetPosition({3, 1, 20});
  Frame();
  check(1, 2);
  EXPECT_EQ(&system->frameDraws(), &system->frameDraws());
  a->SetActive(false);
  Frame();
  check(1, 1);
  a->SetActive(true);
  b->SetActive(false);
  Frame();
  check(0, 1);
  EXPECT_EQ(system->frameDraws()[0].renderer, a->GetComponent<MeshRenderer>());
  // Rendered outside the frame: its records follow the frame's.
  auto rt = std::make_shared<RenderTexture>(64, 64, 16);
  system->RenderCamera(*second, rt.get());
  ASSERT_EQ(system->frameDraws().size(), 2u);
  EXPECT_EQ(system->frameDraws()[1].camera, second);
  EXPECT_EQ(system->frameDraws()[1].command.model, a->transform().localToWorldMatrix());
  b->SetActive(true);
  Frame();
  check(1, 2);
}

// The mesh a renderer draws follows SetMesh, and a copied object draws the mesh it was copied with.
TEST_F(RenderTest, DrawnMeshFollowsSetMeshAndCopies) {
  MakeCamera("cam");
  GameObject* o = MakeBox("box", {0, 0, 10}, Mat("Kalvero/Lit", "m"));
  auto* r = o->GetComponent<MeshRenderer>();
  Frame();
  ASSERT_EQ(system->frameDraws().size(), 1u);
  EXPECT_EQ(system->frameDraws()[0].command.mesh, box.get());
  std::shared_ptr<Mesh> other = MakeBoxMesh();
  r->SetMesh(other);
  Frame();
  ASSERT_EQ(system->frameDraws().size(), 1u);
  EXPECT_EQ(system->frameDraws()[0].command.mesh, other.get());
  GameObject* copy = world().Instantiate(o);
  copy->transform().SetPosition({1, 0, 12});
  r->SetMesh(nullptr);
  Frame();
  ASSERT_EQ(system->frameDraws().size(), 1u);
  EXPECT_EQ(system->frameDraws()[0].renderer->gameObject(), copy);
  EXPECT_EQ(system->frameDraws()[0].command.mesh, other.get());
  EXPECT_EQ(copy->GetComponent<MeshRenderer>()->renderMesh(), other.get());
}
