#include "content/carmodels/run_car_look.h"

#include <memory>
#include <string>
#include <vector>

#include "car/CarEffects.h"
#include "car/DirtFeeder.h"
#include "car/WreckChange.h"
#include "content/carmodels/car_parts.h"
#include "content/enviro/locations.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builder.h"

namespace content::cars {
namespace {
using namespace engine;

constexpr float kClodRadius = 0.14f;
// The clod at blend weight 0: shrunk to almost nothing about its middle.
constexpr float kShrunk = 0.05f;

// A lumpy low-poly clod whose one blend shape grows it from a speck (weight 0) to full size (100).
void ClodShapes(std::shared_ptr<Mesh>& base, std::vector<std::vector<Vec3>>& shapes) {
  MeshBuilder mb;
  Sphere(mb, Vec3(0), kClodRadius, 3, 5, colors::kWhite);
  std::shared_ptr<Mesh> full = mb.Build("dirt clod");
  // Squash it a little so it does not read as a ball.
  std::vector<Vec3> grown = full->vertices();
  for (size_t i = 0; i < grown.size(); ++i) grown[i] *= Vec3(1.2f, 0.7f, 1.0f + 0.15f * static_cast<float>(i % 3));
  std::vector<Vec3> offsets(grown.size());
  std::vector<Vec3> speck(grown.size());
  for (size_t i = 0; i < grown.size(); ++i) {
    speck[i] = grown[i] * kShrunk;
    offsets[i] = grown[i] - speck[i];
  }
  full->SetVertices(speck);
  base = full;
  shapes = {std::move(offsets)};
}

}  // namespace

GameObject* MakeDirtManager(std::string_view mapId) {
  World& world = World::Get();
  GameObject* root = world.CreateObject(kDirtManagerName);
  root->SetActive(false);  // the pool is made when it starts, from the template below

  auto material = std::make_shared<Material>("Kalvero/Lit", "dirt clod");
  const enviro::Location* place = enviro::FindLocation(mapId);
  // Wet earth reads darker than the dry road it comes off.
  const Color mud = place ? place->mud : Color(0.74f, 0.55f, 0.38f, 1);
  material->SetColor(Color(mud.r * 0.55f, mud.g * 0.5f, mud.b * 0.45f, 1));

  GameObject* clod = world.CreateObject("DirtClod", &root->transform());
  std::shared_ptr<Mesh> base;
  std::vector<std::vector<Vec3>> shapes;
  ClodShapes(base, shapes);
  clod->AddComponent<BlendShapeRenderer>(base, std::move(shapes), material);
  clod->AddComponent<DirtController>();
  clod->SetActive(false);

  auto* manager = root->AddComponent<DirtManager>();
  manager->dirt = clod;
  root->AddComponent<DirtFeeder>();
  root->SetActive(true);
  return root;
}

void AddRunCarLook(GameObject& car, std::string_view mapId) {
  car.AddComponent<WreckChange>();
  MakeDirtManager(mapId);
}

}  // namespace content::cars
