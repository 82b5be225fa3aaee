/*
 * Lays out a street whose textures, materials and road mesh are all made in code.
 * RegisterRenderDemo first registers the asset factories by name and then the scene;
 * BuildRenderDemo looks the materials up by the same names, so a caller that builds the scene
 * directly needs that registration done beforehand. Building sizes, positions and turns come from
 * a fixed pattern of the building's index, which makes two runs with the same count agree. The
 * road's half width is shared by the strip and the building rows, so widening the road moves the
 * town outwards.
 */
#include "content/demo/render_demo.h"

#include <cmath>
#include <vector>

#include "content/registry.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_manager.h"

namespace content {
namespace {
using namespace engine;

// 80 planes of 4 units make a strip 320 long, from z = -10 to z = 310.
constexpr int kRoadPlanes = 80;
constexpr float kPlaneLength = 4;
constexpr float kRoadHalfWidth = 5;

// A fixed, even-looking spread of sizes: no random draws, so the picture is the same every run.
float Pattern(int i, float salt) {
  // Keeps the fraction of a large sine, so neighbouring indices give unrelated values. The salt
  // picks a separate series for the same index, which keeps a building's width, depth and height
  // independent.
  float s = std::sin(static_cast<float>(i) * 12.9898f + salt * 78.233f) * 43758.5453f;
  // Subtracting the floor keeps negative values in range too: -2.3 becomes 0.7. The result is at
  // least 0.
  return s - std::floor(s);
}

// The road as the generator lays it: vertex pairs (right, left) per plane edge, v = 0.2 per plane,
// the vertex colour's red carrying the dirt amount.
std::shared_ptr<Mesh> MakeRoadStrip() {
  std::vector<Vec3> positions;
  std::vector<Vec2> uvs;
  std::vector<Color> colors;
  std::vector<uint32_t> triangles;
  // 80 planes have 81 edges, hence <=. Dirt is 0 up to edge 5, 0.5 at edge 6, 1 from 7 to 13, 0.5
  // at 14 and 0 again from 15, so the dirt lies between z = 10 and z = 50.
  for (int k = 0; k <= kRoadPlanes; ++k) {
    float z = -10 + kPlaneLength * static_cast<float>(k);
    // Asphalt, then a stretch of dirt in the middle of the strip, then asphalt again.
    float dirt = Clamp01(std::min(static_cast<float>(k - 5), static_cast<float>(15 - k)) / 2.0f);
    // Even indices are the right side and odd ones the left; the triangle loop relies on this
    // order. The height of 0.02 lifts the road clear of the ground at zero.
    positions.push_back({kRoadHalfWidth, 0.02f, z});
    positions.push_back({-kRoadHalfWidth, 0.02f, z});
    uvs.push_back({0, 0.2f * static_cast<float>(k)});
    uvs.push_back({1, 0.2f * static_cast<float>(k)});
    colors.push_back(Color(dirt));
    colors.push_back(Color(dirt));
  }
  // Each index starts a triangle with the next two vertices. Odd ones swap their first two
  // corners, or every second triangle would face down. The last, i = 159, ends at vertex 161, the
  // last of 162.
  for (uint32_t i = 0; i < 2 * kRoadPlanes; ++i) {
    if (i % 2 == 0) triangles.insert(triangles.end(), {i, i + 1, i + 2});
    else triangles.insert(triangles.end(), {i + 1, i, i + 2});
  }
  auto mesh = std::make_shared<Mesh>("road strip");
  mesh->SetVertices(positions);
  mesh->SetUVs(uvs);
  mesh->SetColors(colors);
  mesh->SetTriangles(triangles);
  std::vector<Vec3> normals(positions.size(), kUp);
  mesh->SetNormals(normals);
  // Bounds are worked out from the vertices, so this has to follow SetVertices.
  mesh->RecalculateBounds();
  return mesh;
}

// The object is left at the origin. The ground is moved afterwards, while the road's vertices
// already hold their final positions.
GameObject* AddRenderer(const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
  GameObject* o = GameObject::Create(name);
  o->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
  return o;
}

// Textures are registered before the materials that load them by name; a changed texture name has
// to be changed in the material as well.
void RegisterDemoAssets() {
  render_assets::RegisterTexture("Textures/Demo/asphalt", [] {
    auto t = Texture2D::RoadStripes(Color(0.22f, 0.22f, 0.24f, 1), Color(0.95f, 0.93f, 0.85f, 1), 128);
    t->SetFilterMode(FilterMode::Trilinear);
    return t;
  });
  render_assets::RegisterTexture("Textures/Demo/dirt", [] {
    auto t = Texture2D::Noise(Color(0.5f, 0.36f, 0.24f, 1), Color(0.66f, 0.5f, 0.34f, 1), 64, 8, 3);
    t->SetFilterMode(FilterMode::Trilinear);
    return t;
  });
  render_assets::RegisterTexture("Textures/Demo/grass", [] {
    auto t = Texture2D::Noise(Color(0.36f, 0.52f, 0.28f, 1), Color(0.46f, 0.62f, 0.32f, 1), 64, 8, 11);
    t->SetFilterMode(FilterMode::Trilinear);
    return t;
  });
  render_assets::RegisterMaterial("Materials/Demo/Road", [] {
    auto m = std::make_shared<Material>("Kalvero/Road", "demo road");
    m->SetTexture("_MainTex", render_assets::LoadTexture("Textures/Demo/asphalt"));
    m->SetTexture("_SecTex", render_assets::LoadTexture("Textures/Demo/dirt"));
    return m;
  });
  render_assets::RegisterMaterial("Materials/Demo/Ground", [] {
    auto m = std::make_shared<Material>("Kalvero/Ground", "demo ground");
    m->SetTexture("_MainTex", render_assets::LoadTexture("Textures/Demo/grass"));
    m->SetTextureScale("_MainTex", Vec2(40));
    return m;
  });
  // Static because the factories below read it and may run after this function has returned; for
  // the same reason they capture i by value.
  static const Color kWalls[] = {{0.86f, 0.8f, 0.7f, 1}, {0.72f, 0.46f, 0.38f, 1}, {0.58f, 0.66f, 0.74f, 1},
                                 {0.9f, 0.86f, 0.56f, 1}};
  for (int i = 0; i < 4; ++i)
    render_assets::RegisterMaterial("Materials/Demo/Building" + std::to_string(i), [i] {
      auto m = std::make_shared<Material>("Kalvero/Lit", "demo building " + std::to_string(i));
      m->SetColor(kWalls[i]);
      return m;
    });
}

}  // namespace

// A count of zero or less builds the street without buildings. Fog and ambient light are set
// without a reset, so other render settings keep what they had.
void BuildRenderDemo(int buildings) {
  RenderSettings::fog = true;
  RenderSettings::fogColor = Color(RenderDemoLook::kFog[0], RenderDemoLook::kFog[1], RenderDemoLook::kFog[2], 1);
  RenderSettings::fogStartDistance = RenderDemoLook::kFogStart;
  RenderSettings::fogEndDistance = RenderDemoLook::kFogEnd;
  RenderSettings::ambientLight = Color(0.45f, 0.48f, 0.55f, 1);

  GameObject* camObj = GameObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  camObj->transform().SetPosition({0, 5, -14});
  camObj->transform().SetEulerAngles({10, 0, 0});
  auto* cam = camObj->AddComponent<Camera>();
  cam->fieldOfView = 60;
  cam->nearClipPlane = 0.3f;
  cam->farClipPlane = 400;
  cam->backgroundColor = RenderSettings::fogColor;

  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles({50, -35, 0});
  sun->AddComponent<Light>()->intensity = 0.85f;

  // Centred on z = 250, the ground reaches from -50 to 550, past both ends of the road and behind
  // the camera at -14.
  AddRenderer("Ground", MakeQuadMesh(600, 600), render_assets::LoadMaterial("Materials/Demo/Ground"))
      ->transform()
      .SetPosition({0, 0, 250});
  AddRenderer("Road", MakeRoadStrip(), render_assets::LoadMaterial("Materials/Demo/Road"));

  // Buildings: rows on both sides of the road, further rows outwards when there are many.
  auto box = MakeBoxMesh(Vec3(1));
  // The materials are loaded once and shared, as is the unit box, so buildings differ only by
  // transform and choice of wall.
  std::shared_ptr<Material> walls[4];
  for (int i = 0; i < 4; ++i) walls[i] = render_assets::LoadMaterial("Materials/Demo/Building" + std::to_string(i));
  GameObject* town = GameObject::Create("Town");
  const int perRow = 40;
  for (int i = 0; i < buildings; ++i) {
    // Each side takes 40 buildings before the other side is filled, then the next row begins
    // further out. Building 130 gets row 1, side 1, slot 10. The default 160 fill two rows on both
    // sides.
    int row = i / (2 * perRow), side = (i / perRow) % 2, slot = i % perRow;
    // Widths run from 4 to 9, depths from 4 to 8 and heights from 5 to 19. Multiplying two
    // patterns makes tall buildings rare.
    float w = 4 + 5 * Pattern(i, 1), d = 4 + 4 * Pattern(i, 2), h = 3 + 14 * Pattern(i, 3) * Pattern(i, 4) + 2;
    // Half the width is added so that the near wall, before the slight turn, stands 4 units off
    // the road whatever the size. Row 0 spans at most 9 to 18 from the centre line and row 1
    // starts at 23, so rows do not meet.
    float x = (side ? -1.0f : 1.0f) * (kRoadHalfWidth + 4 + w * 0.5f + 14.0f * static_cast<float>(row));
    float z = -6 + 8.0f * static_cast<float>(slot) + 2 * Pattern(i, 5);
    GameObject* b = GameObject::Create("Building", &town->transform());
    b->transform().SetPosition({x, h * 0.5f, z});
    b->transform().SetLocalScale({w, h, d});
    // Turns each building by up to 3 degrees either way.
    b->transform().SetEulerAngles({0, 6 * (Pattern(i, 6) - 0.5f), 0});
    b->AddComponent<MeshRenderer>(box, walls[i % 4]);
  }
}

// The lambda fixes the default count, as a registered builder takes no arguments.
void RegisterRenderDemo() {
  RegisterDemoAssets();
  engine::SceneManager::Register("render_demo", [] { BuildRenderDemo(kRenderDemoBuildings); });
}

}  // namespace content
