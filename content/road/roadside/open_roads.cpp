// The roadside of the forest, desert and snow locations where it is their own: the forest's town
// plots (its town buildings stand on them) and lots that stand alone with a front tree, the
// desert's scrub, cactus clumps and outcrops, the snow location's fields under snow, the desert's
// cacti as the town-decoration pool and its rock arch over dirt roads, and the snowed-in farm and
// the timber train.
#include "content/road/roadside/models.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "road/roadside/CityDecors.h"
#include "road/roadside/ObstacleManager.h"
#include "road/scenery/MoveTo.h"
#include "road/scenery/RandomChild.h"
#include "road/scenery/RandomRotation.h"

namespace content::roadside {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {
constexpr int kFootprintLayer = 12;

bool IsOpenRoad(const Kit& kit) {
  const Scenery s = kit.loc.scenery;
  return s == Scenery::Forest || s == Scenery::Desert || s == Scenery::Snow;
}

// A front garden before the forest's town building: a picket fence along the road with a gap
// for the path, a hedge at the back and a tree in the corner.
void ForestTownPlot(const Kit& kit, Shapes& base, int k, int variant, float s, float L) {
  const Palette& p = kit.pal;
  base.Ground(Vec3(s * 1.2f, 0.02f, L * 0.5f), 1.6f, L, Shade(p.metal, 0.3f));  // the pavement
  for (float z = 0.3f; z < L - 0.2f; z += 0.6f) {
    if (std::fabs(z - 4) < 0.8f) continue;  // the path to the door
    base.Block(s * 2.2f, 0, z, Vec3(0.08f, 0.8f, 0.08f), p.trim);
  }
  base.Box(Vec3(s * 2.2f, 0.6f, L * 0.5f), Vec3(0.05f, 0.08f, L - 0.4f), p.trim);
  base.Ground(Vec3(s * 2.6f, 0.03f, 4), 1.2f, 1.0f, p.rock);
  base.Block(s * 11, 0, L * 0.5f, Vec3(0.9f, 1.4f, L - 1), p.foliageDark);
  if (k >= 1) kit.Tree(base, Vec3(s * 9.5f, 0, L - 2.5f), 5 + static_cast<float>(variant), variant + k);
  if (k == 2) base.Block(s * 8.5f, 0, 10, Vec3(2.4f, 2.0f, 3), p.wood).Gable(Vec3(s * 8.5f, 2, 10), 2.8f, 3.4f, 1, p.roofB);
}

// A cactus: a saguaro with arms, a barrel cactus or a prickly pear.
void Cactus(Shapes& c, const Vec3& at, float height, int variant, const Palette& p) {
  const Color green = variant % 2 ? p.foliage : p.foliageDark;
  switch (variant % 3) {
    case 0: {
      c.Cylinder(at, 0.32f, height, 8, green, 0.26f);
      for (int arm = 0; arm < 2; ++arm) {
        const float side = arm ? 1.0f : -1.0f;
        const float y = height * (0.35f + 0.15f * static_cast<float>(arm));
        c.Box(at + Vec3(side * 0.5f, y, 0), Vec3(0.7f, 0.35f, 0.35f), green);
        c.Cylinder(at + Vec3(side * 0.8f, y, 0), 0.2f, height * 0.35f, 6, green, 0.16f);
      }
      break;
    }
    case 1:
      c.Cylinder(at, 0.55f, height * 0.35f, 10, green, 0.4f);
      c.Box(at + Vec3(0, height * 0.36f, 0), Vec3(0.3f, 0.12f, 0.3f), p.accent);  // its flower
      break;
    default:
      for (int pad = 0; pad < 4; ++pad) {
        const float a = 1.7f * static_cast<float>(pad);
        c.Box(at + Vec3(0.35f * std::cos(a), 0.35f + 0.4f * static_cast<float>(pad), 0.35f * std::sin(a)),
              Vec3(0.12f, 0.6f, 0.5f), green);
      }
      break;
  }
}

// The desert's own lots out of town: scrub with cacti, a clump of saguaros, a red outcrop.
void DesertLot(const Kit& kit, Shapes& base, int k, int variant, float s, float L) {
  const Palette& p = kit.pal;
  switch (k) {
    case 3:
      for (int i = 0; i < 5; ++i)
        base.Rock(Vec3(s * (3 + 2.1f * static_cast<float>(i)), 0.2f, 1.5f + 2.3f * static_cast<float>(i)),
                  Vec3(1.3f, 0.5f, 1.1f), variant * 7 + i, Shade(p.foliageDark, -0.1f));
      Cactus(base, Vec3(s * 5, 0, L * 0.3f), 3.5f, variant + 1, p);
      Cactus(base, Vec3(s * 9, 0, L * 0.7f), 4.5f, variant, p);
      break;
    case 5:
      for (int i = 0; i < 4; ++i)
        Cactus(base, Vec3(s * (3 + 2.5f * static_cast<float>(i % 2)), 0, 1.5f + 2.2f * static_cast<float>(i)),
               4 + static_cast<float>((i + variant) % 3), i * 3, p);
      break;
    default:  // 7: an outcrop of the red rock with a cactus at its foot
      base.Rock(Vec3(s * 7, 2, L * 0.5f), Vec3(6, 5, L * 0.7f), variant + 40, p.roofB);
      base.Rock(Vec3(s * 4, 0.8f, L * 0.25f), Vec3(2.5f, 1.8f, 2.5f), variant + 41, p.rock);
      Cactus(base, Vec3(s * 3, 0, L * 0.75f), 3.8f, 0, p);
      break;
  }
}

// Now and then a vulture glides off the outcrop, away from the road.
void Vulture(const Kit& kit, GameObject& block, float s) {
  Shapes bird;
  bird.Box(Vec3(0), Vec3(0.3f, 0.18f, 0.7f), kit.pal.door).Box(Vec3(0, 0.05f, 0), Vec3(2.0f, 0.05f, 0.4f), kit.pal.door);
  GameObject* glider = kit.Part(block, "Vulture", bird, Vec3(s * 6, 10, 6));
  glider->transform().SetLocalRotation(engine::Euler(0, s * 90, 0));
  glider->AddComponent<MoveTo>()->speed = 3;
  block.AddComponent<RandomChild>()->child = glider;
}

// A field under snow: its furrows as low white ridges, a hay rack with a snowed roof, firs behind.
void SnowField(const Kit& kit, Shapes& base, int variant, float s, float L) {
  const Palette& p = kit.pal;
  const Color snow(0.95f, 0.96f, 0.99f, 1);
  for (int r = 0; r < 5; ++r)
    base.Block(s * (2.5f + 1.8f * static_cast<float>(r)), 0, L * 0.5f, Vec3(0.9f, 0.25f, L - 2), Shade(snow, -0.04f * static_cast<float>(r % 2)));
  base.Block(s * 9, 0, L * 0.3f, Vec3(1.2f, 1.6f, 3), p.wood).Gable(Vec3(s * 9, 1.6f, L * 0.3f), 1.6f, 3.4f, 0.8f, snow);
  for (int i = 0; i < 2; ++i)
    kit.Tree(base, Vec3(s * (10.5f - static_cast<float>(i)), 0, L * 0.65f + 3 * static_cast<float>(i)), 5 + static_cast<float>(i + variant), variant + i);
}

// Footprints on the side rays' layer, one per side of a set piece across the road.
void SetPieceFootprints(GameObject& root, float inner, float depth) {
  for (float side : {-1.0f, 1.0f}) {
    GameObject* footprint = GameObject::Create(side < 0 ? "FootprintL" : "FootprintR", &root.transform());
    footprint->SetLayer(kFootprintLayer);
    footprint->transform().SetLocalPosition(Vec3(side * (inner + 6), 0.5f, depth * 0.5f));
    footprint->AddComponent<engine::BoxCollider>()->SetSize(Vec3(12, 3, depth));
  }
}
}  // namespace

bool BuildOpenRoadLot(const Kit& kit, GameObject& block, Shapes& base, int k, int variant, float s, float length) {
  if (kit.loc.scenery == Scenery::Forest && k <= 2) {
    ForestTownPlot(kit, base, k, variant, s, length);
    return true;
  }
  if (kit.loc.scenery == Scenery::Snow && k == 3) {
    SnowField(kit, base, variant, s, length);
    return true;
  }
  if (kit.loc.scenery == Scenery::Desert && (k == 3 || k == 5 || k == 7)) {
    DesertLot(kit, base, k, variant, s, length);
    if (k == 7) Vulture(kit, block, s);
    return true;
  }
  return false;
}

void OpenRoadLotRecord(const Kit& kit, Obstacle& lot, int k) {
  if (!IsOpenRoad(kit)) return;
  // The clumps and the landmarks stand by themselves; the forest puts a front tree before them.
  if (k == 5 || k == 8) {
    lot.newAtEnd = false;
    lot.edgeSpecial = true;
  }
}

void BuildDesertCacti(const Kit& kit, GameObject& templates, CityDecors& pool) {
  for (int v = 0; v < 5; ++v) {
    Shapes c;
    Cactus(c, Vec3(0), 3 + 0.6f * static_cast<float>(v), v, kit.pal);
    if (v >= 3) c.Rock(Vec3(0.7f, 0.2f, 0.4f), Vec3(0.9f, 0.5f, 0.8f), v, kit.pal.rock);
    GameObject* piece = GameObject::Create("Cactus" + std::to_string(v), &templates.transform());
    kit.Draw(*piece, c, piece->name());
    piece->AddComponent<RandomRotation>()->randomValue = 180;
    pool.cityDecorObjs.emplace_back(piece);
  }
}

void BuildOverRoad(const Kit& kit, GameObject& root) {
  const Palette& p = kit.pal;
  constexpr float kDepth = 6;   // along the road
  constexpr float kInner = 5;   // the pillars' inner faces, clear of the road's edge
  constexpr float kClear = 8;   // the span's underside, well above the tallest truck
  Shapes s;
  for (float side : {-1.0f, 1.0f}) {
    // A pillar of layered red rock on each side, wider at its foot.
    for (int layer = 0; layer < 4; ++layer) {
      const float y = 2.2f * static_cast<float>(layer);
      const float w = 4.2f - 0.35f * static_cast<float>(layer);
      s.Block(side * (kInner + w * 0.5f), y, kDepth * 0.5f, Vec3(w, 2.2f, kDepth - 0.3f * static_cast<float>(layer)),
              layer % 2 ? p.roofB : Shade(p.roofB, 0.08f));
    }
    s.Rock(Vec3(side * (kInner + 3), 0.6f, -0.5f), Vec3(2.5f, 1.4f, 2), side > 0 ? 3 : 4, p.rock);
    Cactus(s, Vec3(side * (kInner + 1.2f), 0, -1.8f), 3.5f, side > 0 ? 0 : 2, p);
  }
  // The span across the road, its underside high above it.
  s.Block(0, kClear, kDepth * 0.5f, Vec3(2 * kInner + 5, 2.4f, kDepth - 0.8f), Shade(p.roofB, -0.05f));
  s.Rock(Vec3(0, kClear + 2.6f, kDepth * 0.5f), Vec3(2 * kInner + 2, 1.6f, kDepth - 1.5f), 9, p.roofB);
  kit.Draw(root, s, "rock arch");
  SetPieceFootprints(root, kInner - 0.4f, kDepth);
}

void AddSnowToFarm(const Kit& kit, Shapes& s, float inner) {
  if (kit.loc.scenery != Scenery::Snow) return;
  const Color snow(0.96f, 0.97f, 1, 1);
  // Snow on the barn's and the house's roofs, drifts along the fences and a snowman in the yard.
  s.Gable(Vec3(-(inner + 6.5f), 4.75f, 7), 8.9f, 10.9f, 2.9f, snow);
  s.Gable(Vec3(inner + 8, 3.45f, 9), 6.8f, 6.8f, 2.1f, snow);
  s.Cone(Vec3(inner + 3.5f, 10.4f, 3.5f), 1.9f, 0.5f, 12, snow);
  for (float side : {-1.0f, 1.0f}) s.Rock(Vec3(side * (inner + 0.6f), 0.15f, 7), Vec3(1.2f, 0.4f, 12), 5, snow);
  s.Cylinder(Vec3(inner + 4, 0, 11), 0.7f, 1.1f, 10, snow, 0.6f);
  s.Cylinder(Vec3(inner + 4, 1.1f, 11), 0.5f, 0.8f, 10, snow, 0.4f);
  s.Box(Vec3(inner + 4 - 0.45f, 1.6f, 11), Vec3(0.3f, 0.08f, 0.08f), Color(0.95f, 0.5f, 0.1f, 1));
}

void AddTimberToTrain(const Kit& kit, Shapes& s, float x, float track) {
  if (kit.loc.scenery != Scenery::Forest) return;
  // The forest's train carries logs.
  for (int row = 0; row < 2; ++row)
    for (int log = 0; log < 3 - row; ++log) {
      s.Place(Vec3(x, 3.6f + 0.55f * static_cast<float>(row), track - 0.55f + 0.55f * static_cast<float>(log) + 0.27f * static_cast<float>(row)),
              Vec3(0, 0, 90));
      s.Cylinder(Vec3(0, -2.5f, 0), 0.26f, 5, 8, kit.pal.trunk);
    }
  s.ResetPlace();
}

}  // namespace content::roadside
