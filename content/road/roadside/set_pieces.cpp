// The set pieces that span both sides of a town road: the huge farm, its yard crossed by the road.
#include "content/road/roadside/models.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace content::roadside {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

void BuildHugeFarm(const Kit& kit, GameObject& root) {
  const Palette& p = kit.pal;
  constexpr float kDepth = 14;   // along the road; the lot rows go on from its far corners
  constexpr float kInner = 4.6f; // clear of the road's edge on both sides
  Shapes s;
  for (float side : {-1.0f, 1.0f}) {
    s.Ground(Vec3(side * (kInner + 6), 0.02f, kDepth * 0.5f), 12, kDepth, Shade(p.ground, -0.06f));
    // A fence along the yard's road side, a gap at the middle for the crossing.
    for (float z : {1.0f, 4.0f, 10.0f, 13.0f}) s.Block(side * (kInner + 0.2f), 0, z, Vec3(0.15f, 1.1f, 2.9f), p.wood);
  }
  // The barn on the left, the silo and the house on the right, bales between.
  s.Block(-(kInner + 6.5f), 0, 7, Vec3(8, 4.5f, 10), Color(0.72f, 0.16f, 0.14f, 1));
  s.Gable(Vec3(-(kInner + 6.5f), 4.5f, 7), 8.6f, 10.6f, 2.8f, p.roofB);
  s.Block(-(kInner + 2.3f), 0, 7, Vec3(0.2f, 3.2f, 3), Shade(p.wood, -0.2f));
  s.Cylinder(Vec3(kInner + 3.5f, 0, 3.5f), 1.6f, 9, 12, p.metal);
  s.Cone(Vec3(kInner + 3.5f, 9, 3.5f), 1.8f, 1.6f, 12, p.roof);
  s.Block(kInner + 8, 0, 9, Vec3(6, 3.2f, 6), p.wallA);
  s.Gable(Vec3(kInner + 8, 3.2f, 9), 6.5f, 6.5f, 2, p.roof);
  for (float z : {2.0f, 4.0f, 12.0f})
    s.Cylinder(Vec3(kInner + 1.8f, 0, z), 0.75f, 1.1f, 10, Color(0.86f, 0.74f, 0.38f, 1));
  kit.Draw(root, s, "huge farm");
  // Footprints on the side rays' layer, one per side, so the next lots and stops keep off the yard.
  for (float side : {-1.0f, 1.0f}) {
    GameObject* footprint = GameObject::Create(side < 0 ? "FootprintL" : "FootprintR", &root.transform());
    footprint->SetLayer(12);
    footprint->transform().SetLocalPosition(Vec3(side * (kInner + 6), 0.5f, kDepth * 0.5f));
    footprint->AddComponent<engine::BoxCollider>()->SetSize(Vec3(12, 3, kDepth));
  }
}

}  // namespace content::roadside
