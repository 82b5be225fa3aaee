/*
 * Builds the pool of traffic cars and the manager that holds them. Each car gets a box mesh, one
 * collider and a driver, with paint and body shape worked out from its index, so the same count
 * gives the same cars. Cars and manager are put together while inactive and switched on
 * afterwards, the cars first and the manager last.
 */
#include "content/scenes/traffic.h"

#include <array>
#include <memory>
#include <string>

#include "car/CollisionType.h"
#include "content/enviro/enviro_content.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "road/AICars.h"
#include "road/CarAI.h"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;

// Picked by index modulo six, so reordering these repaints the cars.
constexpr std::array<Color, 6> kPaints = {Color{0.85f, 0.85f, 0.82f, 1}, Color{0.2f, 0.32f, 0.6f, 1},
                                          Color{0.62f, 0.14f, 0.12f, 1}, Color{0.28f, 0.3f, 0.32f, 1},
                                          Color{0.9f, 0.78f, 0.3f, 1},   Color{0.3f, 0.5f, 0.34f, 1}};

// A plain family car standing on the road at its origin, nose along +z.
std::shared_ptr<engine::Mesh> TrafficMesh(const Color& paint, bool van) {
  const Color glass{0.14f, 0.17f, 0.22f, 1}, dark{0.08f, 0.08f, 0.09f, 1};
  engine::MeshBuilder b;
  b.Box({0, 0.55f, 0}, {1.7f, 0.55f, 3.9f}, paint);
  if (van) {
    b.Box({0, 1.2f, -0.3f}, {1.66f, 0.8f, 3.0f}, paint);
    b.Box({0, 1.3f, 1.05f}, {1.68f, 0.4f, 0.3f}, glass);
  } else {
    b.Box({0, 1.05f, -0.2f}, {1.5f, 0.5f, 2.0f}, paint);
    // Slightly wider than the cabin (1.54 against 1.5) but shorter, so the glass shows 0.02 on
    // each flank and stays hidden at front and back.
    b.Box({0, 1.08f, -0.2f}, {1.54f, 0.32f, 1.8f}, glass);
  }
  // Centred at 0.32 with a height of 0.64, the wheels just touch the road at y = 0.
  for (float x : {-0.82f, 0.82f})
    for (float z : {-1.25f, 1.25f}) b.Box({x, 0.32f, z}, {0.26f, 0.64f, 0.64f}, dark);
  b.Box({0.55f, 0.6f, -1.96f}, {0.3f, 0.14f, 0.04f}, {0.8f, 0.1f, 0.1f, 1});
  b.Box({-0.55f, 0.6f, -1.96f}, {0.3f, 0.14f, 0.04f}, {0.8f, 0.1f, 0.1f, 1});
  b.Box({0.55f, 0.6f, 1.96f}, {0.3f, 0.14f, 0.04f}, {1, 0.95f, 0.8f, 1});
  b.Box({-0.55f, 0.6f, 1.96f}, {0.3f, 0.14f, 0.04f}, {1, 0.95f, 0.8f, 1});
  return b.Build(van ? "traffic van" : "traffic car");
}

GameObject* TrafficCar(int index, const std::shared_ptr<engine::Material>& material) {
  GameObject* car = GameObject::Create("TrafficCar" + std::to_string(index));
  // Keeps the components from waking until the car is complete and in the manager's list.
  car->SetActive(false);
  car->SetLayer(CarAI::kTrafficLayer);
  car->AddComponent<CollisionType>()->collisionType = ECollisionType::RoadCar;
  auto* box = car->AddComponent<engine::BoxCollider>();
  box->SetCenter({0, 0.75f, 0});
  box->SetSize({1.7f, 1.5f, 3.9f});
  car->AddComponent<CarAI>();
  // Indices 2, 5, 8 and so on are vans. With six paints, vans only get entries 2 and 5, and the
  // looks repeat every six cars.
  const bool van = index % 3 == 2;
  GameObject* body = GameObject::Create("Body", &car->transform());
  body->AddComponent<engine::MeshRenderer>(TrafficMesh(kPaints[static_cast<size_t>(index) % kPaints.size()], van),
                                           material);
  return car;
}
}  // namespace

void BuildTraffic(int cars) {
  GameObject* manager = GameObject::Create("AICars");
  manager->SetActive(false);
  auto* traffic = manager->AddComponent<AICars>();
  // The shared traffic material follows the location's look.
  auto material = engine::render_assets::LoadMaterial(enviro::kSharedMaterials[8]);
  for (int i = 0; i < cars; ++i) {
    GameObject* car = TrafficCar(i, material);
    traffic->AICar.push_back(car);
    car->SetActive(true);  // wakes and at once leaves the road until it is released
  }
  // Switched on last, so the manager wakes with its list already full.
  manager->SetActive(true);
}

}  // namespace content
