// The set pieces that span both sides of a town road: the huge farm, its yard crossed by the road.
#include "content/road/roadside/models.h"

#include "content/road/roadside/footprints.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace content::roadside {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {

// A set piece's yards on both sides, `inner` out from the road's middle and `depth` along it. The
// next lots and stops keep off them; the edge lines and fence rows stop a piece's length before
// them, so none runs into the yard, and start again beyond.
void SetPieceFootprints(GameObject& root, float inner, float depth) {
  for (float side : {-1.0f, 1.0f}) {
    AddFootprint(root, {side * inner, side * (inner + 12), 0, depth}, {kLotLayer});
    AddFootprint(root, {side * (inner + 1), side * (inner + 12), -kRowPieceReach, depth}, {kEdgeLayer, kFenceLayer});
  }
}

}  // namespace

void BuildHugeFarm(const Kit& kit, GameObject& root) {
  const Palette& p = kit.pal;
  constexpr float kDepth = 14;   // along the road; the lot rows go on from its far corners
  // Clear of the road's edge on both sides (Japan's farm spans its wider dirt roads).
  const float kInner = kit.loc.scenery == Scenery::Japan ? 5.6f : 4.6f;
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
  AddSnowToFarm(kit, s, kInner);
  kit.Draw(root, s, "huge farm");
  SetPieceFootprints(root, kInner, kDepth);
}

void BuildTrain(const Kit& kit, GameObject& root) {
  const Palette& p = kit.pal;
  constexpr float kDepth = 14;   // along the road; the lot rows go on from its far corners
  constexpr float kInner = 4.6f; // clear of the road's edge on both sides
  constexpr float kTrack = 7;    // where the line crosses the road
  Shapes s;
  // The line's bed and rails across the road and the yards; flat, so the car drives over them.
  s.Ground(Vec3(0, 0.015f, kTrack), 40, 3.2f, Shade(p.ground, -0.2f));
  for (float dz : {-0.72f, 0.72f}) s.Box(Vec3(0, 0.03f, kTrack + dz), Vec3(40, 0.03f, 0.1f), p.metal);
  for (float side : {-1.0f, 1.0f}) {
    s.Ground(Vec3(side * (kInner + 6), 0.02f, kDepth * 0.5f), 12, kDepth, Shade(p.ground, -0.08f));
    // The crossing's signal beside the road, on the near side of the line.
    s.Block(side * (kInner + 0.5f), 0, kTrack - 2.2f, Vec3(0.15f, 3, 0.15f), p.metal);
    s.Box(Vec3(side * (kInner + 0.5f), 2.6f, kTrack - 2.2f), Vec3(1.4f, 0.25f, 0.08f), Color(0.9f, 0.9f, 0.9f, 1));
    s.Box(Vec3(side * (kInner + 0.5f), 2.0f, kTrack - 2.25f), Vec3(0.3f, 0.3f, 0.08f), Color(0.9f, 0.15f, 0.1f, 1));
    // The raised barrier, pointing up beside its post.
    s.Block(side * (kInner + 0.9f), 0.8f, kTrack - 1.6f, Vec3(0.12f, 4, 0.12f), Color(0.92f, 0.2f, 0.2f, 1));
  }
  // A goods train halted on its siding on the left, beyond the barrier.
  for (int w = 0; w < 3; ++w) {
    const float x = -(kInner + 3.5f + 5.6f * static_cast<float>(w));
    const Color body = w == 0 ? p.accent : (w % 2 ? p.wallB : Shade(p.metal, -0.2f));
    s.Block(x, 0.6f, kTrack, Vec3(5.2f, 2.6f, 2.6f), body);
    for (float dx : {-1.8f, 1.8f}) s.Cylinder(Vec3(x + dx, 0, kTrack - 1.35f), 0.45f, 0.12f, 8, p.metal);
    if (w > 0) AddTimberToTrain(kit, s, x, kTrack);
  }
  // The halt's hut on the right.
  s.Block(kInner + 8, 0, kTrack + 4, Vec3(4, 2.8f, 3.5f), p.wallA);
  s.Gable(Vec3(kInner + 8, 2.8f, kTrack + 4), 4.4f, 3.9f, 1.4f, p.roof);
  kit.Draw(root, s, "train crossing");
  SetPieceFootprints(root, kInner, kDepth);
}

}  // namespace content::roadside
