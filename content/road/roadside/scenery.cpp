// The scenery that lines the road: border blocks, road-edge pieces, fences and decorations in the
// size classes the pools keep, the gap fillers, the side pools and the cone row. Templates of a
// pool are children of a switched-off "Templates" object under the pool, so a pool copied into a
// scene brings its templates along. Pieces are built along +z from their origin, away from the
// road on +x for the right side and -x for the left.
#include "content/road/roadside/models.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "car/CollisionType.h"
#include "content/audio/audio_content.h"
#include "content/road/life/roadlife_parts.h"
#include "content/road/roadside/footprints.h"
#include "engine/audio/audio_source.h"
#include "road/life/ObjectAI.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "road/roadside/BreakFillers.h"
#include "road/scenery/ChildRandomHeight.h"
#include "road/scenery/ChildRandomOn.h"
#include "road/scenery/ChildRandomOnX.h"
#include "road/scenery/ChildrenOn.h"
#include "road/scenery/Hologram.h"
#include "road/scenery/MoveTo.h"
#include "road/scenery/NewAnimBehaviour.h"
#include "road/scenery/OnOfTwo.h"
#include "road/scenery/RandomChild.h"
#include "road/scenery/TreeLights.h"
#include "road/scenery/TriggerOn.h"
#include "road/scenery/TurnOnOther.h"
#include "road/scenery/TurnOtherOn.h"
#include "road/roadside/TownWelcome.h"
#include "road/scenery/ChildRandomOnPos.h"
#include "road/roadside/CityDecors.h"
#include "road/roadside/ConeReset.h"
#include "road/roadside/ForestCityBuildings.h"
#include "road/roadside/FrontTreeController.h"
#include "road/roadside/FrontTrees.h"
#include "road/roadside/ObstacleManager.h"
#include "road/scenery/OneOfFew.h"
#include "road/scenery/RandomFloors.h"
#include "road/scenery/RandomRotation.h"
#include "road/scenery/RandomTranslate.h"
#include "road/scenery/RandomizeAnimation.h"
#include "road/roadside/RoadCones.h"
#include "road/roadside/SideObjects.h"

namespace content::roadside {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vec3;

namespace {

GameObject* TemplatesOf(GameObject& pool) {
  GameObject* t = GameObject::Create("Templates", &pool.transform());
  t->SetActive(false);
  return t;
}

GameObject* Piece(GameObject& templates, const std::string& name) { return GameObject::Create(name, &templates.transform()); }

// ---- border blocks -------------------------------------------------------------------------------

// Classes 10 and 11 are the country lots of the slope roads; their pools hold all twelve. The slope
// roads have lots of their own in classes 5 to 10 (location_lots.cpp).
constexpr int kBorderClasses = 12;
constexpr float kBorderLength[kBorderClasses] = {8, 12, 14, 16, 14, 10, 8, 16, 12, 10, 14, 16};

bool SlopeScenery(Scenery s) { return s == Scenery::Japan || s == Scenery::Vietnam; }

// A house with a random number of upper floors and its roof on top.
void StoreyedHouse(const Kit& kit, GameObject& block, float s, const Vec3& at, const Vec3& size, int variant) {
  const Palette& p = kit.pal;
  GameObject* house = GameObject::Create("House", &block.transform());
  house->transform().SetLocalPosition(at);
  Shapes ground;
  // The ground floor ends flat: the floors and the roof go on top.
  kit.House(ground, Vec3(0), Vec3(size.x, size.y, size.z), variant, -s, false);
  kit.Draw(*house, ground, "house");
  auto* floors = house->AddComponent<RandomFloors>();
  const Color walls[] = {p.wallA, p.wallB, p.wallC};
  for (int i = 0; i < 3; ++i) {
    Shapes f;
    f.Block(0, 0, 0, Vec3(size.x - 0.2f, 2.8f, size.z - 0.2f), walls[(variant + i + 1) % 3]);
    for (float dz : {-size.z * 0.3f, 0.0f, size.z * 0.3f})
      f.Box(Vec3(-s * (size.x * 0.5f - 0.05f), 1.5f, dz), Vec3(0.1f, 0.9f, 0.8f), p.window);
    floors->floors.emplace_back(kit.Part(*house, "Floor" + std::to_string(i), f));
  }
  Shapes roof;
  if (kit.loc.scenery == Scenery::Desert || kit.loc.scenery == Scenery::Mexico || kit.loc.scenery == Scenery::Mars)
    roof.Block(0, 0, 0, Vec3(size.x + 0.2f, 0.35f, size.z + 0.2f), Shade(walls[variant % 3], -0.12f));
  else if (kit.loc.scenery == Scenery::Japan)
    // Low tiled roofs with deep eaves.
    roof.Gable(Vec3(0), size.x + 1.6f, size.z + 1.4f, size.y * 0.32f, variant % 2 ? p.roof : p.roofB)
        .Block(0, -0.1f, 0, Vec3(size.x + 1.7f, 0.12f, size.z + 1.5f), Shade(p.roof, -0.1f));
  else if (kit.loc.scenery == Scenery::Vietnam)
    // Tube houses: a flat roof behind a parapet, a bright awning over the street.
    roof.Block(0, 0, 0, Vec3(size.x, 0.7f, size.z), Shade(walls[variant % 3], -0.1f))
        .Box(Vec3(-s * (size.x * 0.5f + 0.6f), -0.9f, 0), Vec3(1.2f, 0.12f, size.z - 0.6f), variant % 2 ? p.accent : p.accentB);
  else
    roof.Gable(Vec3(0), size.x + 0.5f, size.z + 0.4f, size.y * 0.5f, variant % 2 ? p.roof : p.roofB);
  floors->roof = kit.Part(*house, "Roof", roof);
  floors->firstFloorOffset = Vec3(0, size.y, 0);
  floors->otherFloorsOffset = Vec3(0, 2.8f, 0);
}

void BorderBlock(const Kit& kit, GameObject& block, int k, int variant, float s) {
  const Palette& p = kit.pal;
  const float L = kBorderLength[k];
  // The lot's ground as solid footprints on the side rays' layer, outward of its pivot and never
  // over the road, so the next lots and the big stops keep off it. Joined round a bend, lots share
  // their inner corners and their far sides swing into each other by the bend between them, which
  // grows with their length (the sharpest bends turn a lot's length in about 20 units): the
  // footprints keep in from the ends by half that bend at every depth, in three steps outward, the
  // shallow one along the front so the side rays still find the row whole.
  constexpr float kBendRadius = 20;
  float inner = 0.1f;
  for (float outer : {2.0f, 6.0f, 11.9f}) {
    const float keepIn = 0.1f + outer * L / (2 * kBendRadius);
    AddFootprint(block, {s * inner, s * outer, keepIn, L - keepIn}, {kLotLayer});
    inner = outer;
  }
  // The locations with lot rules of their own have their own lots in those classes.
  if (SlopeScenery(kit.loc.scenery) && k >= 5 && k <= 10) {
    SlopeBlock(kit, block, k, variant, s, L);
    return;
  }
  if (kit.loc.scenery == Scenery::Mars && k == 9) {
    MarsDome(kit, block, variant, s, L);
    return;
  }
  if (kit.loc.scenery == Scenery::France && k == 6) {
    Vineyard(kit, block, variant, s, L);
    return;
  }
  Shapes base;
  base.Ground(Vec3(s * 6, 0.01f, L * 0.5f), 12, L, variant % 2 ? p.ground : Shade(p.ground, -0.05f));
  if (BuildOpenRoadLot(kit, block, base, k, variant, s, L)) {
    kit.Draw(block, base, "border " + std::to_string(k));
    return;
  }
  switch (k) {
    case 0:
      StoreyedHouse(kit, block, s, Vec3(s * 5, 0, L * 0.5f), Vec3(6, 3.2f, 6.5f), variant);
      break;
    case 1:
      for (int i = 0; i < 2; ++i)
        StoreyedHouse(kit, block, s, Vec3(s * 5, 0, 3 + 6.0f * static_cast<float>(i)), Vec3(6, 3.2f, 5.6f),
                      variant + i);
      base.Box(Vec3(s * 1.9f, 2.6f, L * 0.5f), Vec3(0.9f, 0.12f, L - 1), variant % 2 ? p.accent : p.accentB);
      break;
    case 2:
      StoreyedHouse(kit, block, s, Vec3(s * 6, 0, L * 0.5f), Vec3(8, 3.6f, 11), variant + 1);
      base.Ground(Vec3(s * 1.5f, 0.02f, L * 0.5f), 3, L, Shade(p.metal, 0.2f));
      break;
    case 3: {
      // A field in rows, with a scarecrow and bales now and then.
      for (int r = 0; r < 5; ++r)
        base.Block(s * (2.5f + 1.8f * static_cast<float>(r)), 0, L * 0.5f, Vec3(0.9f, 0.45f, L - 2),
                   r % 2 ? p.foliage : p.foliageDark);
      auto* some = block.AddComponent<ChildRandomOn>();
      Shapes bale, scarecrow;
      bale.Cylinder(Vec3(0), 0.8f, 1.2f, 10, Color(0.86f, 0.74f, 0.38f, 1));
      scarecrow.Block(0, 0, 0, Vec3(0.15f, 2.2f, 0.15f), p.wood).Box(Vec3(0, 1.7f, 0), Vec3(1.4f, 0.12f, 0.12f), p.wood);
      scarecrow.Box(Vec3(0, 2.3f, 0), Vec3(0.4f, 0.4f, 0.4f), p.accent);
      some->children.emplace_back(kit.Part(block, "Bale", bale, Vec3(s * 9, 0, 3)));
      some->children.emplace_back(kit.Part(block, "Scarecrow", scarecrow, Vec3(s * 6, 0, L - 4)));
      some->chance = 0.5f;
      break;
    }
    case 4: {
      // A barn and a silo.
      base.Block(s * 7, 0, L * 0.5f, Vec3(7, 4.5f, 9), variant % 2 ? p.accent : p.wallB);
      base.Gable(Vec3(s * 7, 4.5f, L * 0.5f), 7.6f, 9.4f, 2.6f, p.roofB);
      base.Box(Vec3(s * 3.45f, 1.8f, L * 0.5f), Vec3(0.1f, 3.4f, 3.2f), p.door);
      base.Cylinder(Vec3(s * 12, 0, 3), 1.6f, 8, 10, p.metal).Cone(Vec3(s * 12, 8, 3), 1.7f, 1.5f, 10, p.roof);
      // Bales in the yard: some out each time, never twice in the same spot.
      auto* bales = block.AddComponent<ChildRandomOnX>();
      bales->chance = 0.6f;
      Shapes bale;
      bale.Cylinder(Vec3(0), 0.7f, 1.1f, 10, Color(0.86f, 0.74f, 0.38f, 1));
      for (int i = 0; i < 3; ++i)
        bales->children.emplace_back(kit.Part(block, "Bale" + std::to_string(i), bale,
                                              Vec3(s * 9, 0, 2 + 4.0f * static_cast<float>(i))));
      break;
    }
    case 5: {
      // A clump of trees, each a little out of place every time.
      auto* spread = block.AddComponent<ChildRandomOnPos>();
      spread->chance = 0.85f;
      spread->move = 1;
      for (int i = 0; i < 4; ++i) {
        Shapes t;
        kit.Tree(t, Vec3(0), 4.5f + static_cast<float>((i + variant) % 3), i + variant);
        spread->children.emplace_back(kit.Part(block, "Tree" + std::to_string(i), t,
                                               Vec3(s * (3 + 3.0f * static_cast<float>(i % 2)), 0, 2 + 2.2f * static_cast<float>(i))));
      }
      break;
    }
    case 6: {
      // Rocks sunk into the ground or standing proud of it, a little different every time.
      auto* heights = block.AddComponent<ChildRandomHeight>();
      heights->defaultValue = 0;
      heights->randomValue = 0.35f;
      for (int i = 0; i < 3; ++i) {
        Shapes r;
        r.Rock(Vec3(0, 0.6f, 0), Vec3(2.4f - 0.5f * static_cast<float>(i), 1.8f, 2.2f), variant * 3 + i, p.rock);
        GameObject* rock = kit.Part(block, "Rock" + std::to_string(i), r,
                                    Vec3(s * (2.5f + 2.5f * static_cast<float>(i)), 0, 1.5f + 2.5f * static_cast<float>(i)));
        rock->AddComponent<RandomRotation>()->randomValue = 180;
        heights->children.emplace_back(rock);
      }
      break;
    }
    case 7: {
      auto* some = block.AddComponent<ChildRandomOn>();
      some->chance = 0.8f;
      for (int i = 0; i < 6; ++i) {
        Shapes t;
        kit.Tree(t, Vec3(0), 5 + static_cast<float>((i * 7 + variant) % 3), i * 2 + variant);
        GameObject* tree = kit.Part(block, "Tree" + std::to_string(i), t,
                                    Vec3(s * (2.5f + 3.5f * static_cast<float>(i % 3)), 0, 1.5f + 2.6f * static_cast<float>(i)));
        tree->AddComponent<RandomTranslate>()->randomVector = Vec3(0.8f, 0, 0.8f);
        some->children.emplace_back(tree);
      }
      // Now and then a bird glides over the wood, away from the road.
      Shapes bird;
      bird.Box(Vec3(0), Vec3(0.25f, 0.15f, 0.6f), p.trim).Box(Vec3(0, 0.05f, 0), Vec3(1.6f, 0.04f, 0.3f), p.trim);
      GameObject* glider = kit.Part(block, "Bird", bird, Vec3(s * 4, 9, 4));
      glider->transform().SetLocalRotation(engine::Euler(0, s * 90, 0));
      glider->AddComponent<MoveTo>()->speed = 3;
      block.AddComponent<RandomChild>()->child = glider;
      break;
    }
    case 9: {
      // A smallholding on the dirt road: a shed, chopping stumps and a vegetable patch.
      base.Block(s * 7, 0, L * 0.5f, Vec3(4, 2.6f, 5), variant % 2 ? p.wood : p.wallB);
      base.Gable(Vec3(s * 7, 2.6f, L * 0.5f), 4.4f, 5.4f, 1.4f, p.roofB);
      for (int r = 0; r < 3; ++r)
        base.Block(s * (2.6f + 1.2f * static_cast<float>(r)), 0, L * 0.5f, Vec3(0.7f, 0.35f, L - 3), p.foliageDark);
      for (int i = 0; i < 3; ++i)
        base.Cylinder(Vec3(s * 10, 0, 1.5f + 0.8f * static_cast<float>(i)), 0.3f, 0.5f, 6, p.wood);
      break;
    }
    default: {
      // A landmark: a water tower, a windmill or a monument, one of them each time.
      auto* one = block.AddComponent<OneOfFew>();
      Shapes tower, mill, stone;
      for (float dx : {-1.0f, 1.0f})
        for (float dz : {-1.0f, 1.0f}) tower.Block(dx, 0, dz, Vec3(0.2f, 7, 0.2f), p.metal);
      tower.Cylinder(Vec3(0, 7, 0), 2, 3, 10, variant % 2 ? p.accent : p.wallC).Cone(Vec3(0, 10, 0), 2.1f, 1.2f, 10, p.roof);
      mill.Cylinder(Vec3(0), 1.8f, 8, 8, p.wallC, 1.2f).Cone(Vec3(0, 8, 0), 1.5f, 1.8f, 8, p.roof);
      stone.Block(0, 0, 0, Vec3(2.2f, 0.8f, 2.2f), p.rock).Block(0, 0.8f, 0, Vec3(1.2f, 5, 1.2f), Shade(p.rock, 0.15f));
      GameObject* waterTower = kit.Part(block, "WaterTower", tower, Vec3(s * 6, 0, L * 0.5f));
      one->objs.emplace_back(waterTower);
      // The ground the landmark stands on belongs to the block: the tower's shadow and the mill's
      // path show exactly while their landmark does.
      Shapes shade, path;
      shade.Ground(Vec3(0), 4.5f, 4.5f, Shade(kit.pal.ground, -0.25f));
      path.Ground(Vec3(0), 1.2f, 6, kit.pal.groundDark).Ground(Vec3(0, 0, 3.6f), 3.2f, 1.2f, kit.pal.groundDark);
      GameObject* towerShadow = kit.Part(block, "TowerShadow", shade, Vec3(s * 6, 0.02f, L * 0.5f));
      towerShadow->SetActive(false);
      waterTower->AddComponent<TurnOnOther>()->other = towerShadow;
      GameObject* windmill = kit.Part(block, "Windmill", mill, Vec3(s * 6, 0, L * 0.5f));
      GameObject* millPath = kit.Part(block, "MillPath", path, Vec3(s * 3, 0.02f, L * 0.5f - 3));
      millPath->SetActive(false);
      windmill->AddComponent<TurnOtherOn>()->otherObjects.emplace_back(millPath);
      Shapes blades;
      for (int b = 0; b < 4; ++b) {
        blades.Place(Vec3(0), Vec3(0, 0, 90.0f * static_cast<float>(b)));
        blades.Box(Vec3(0, 2.2f, 0), Vec3(0.5f, 4, 0.08f), p.trim);
      }
      GameObject* rotor = kit.Part(*windmill, "Blades", blades, Vec3(-s * 1.4f, 6.5f, 0));
      rotor->transform().SetLocalRotation(engine::Euler(0, 90, 0));
      auto spin = std::make_shared<engine::AnimationClip>("blades", 8.0f, true);
      spin->Rotation("Blades", {{0, Vec3(0, 90, 0)}, {8, Vec3(0, 90, 360)}});
      auto controller = std::make_shared<engine::AnimatorController>("windmill");
      controller->AddState("Spin", spin);
      windmill->AddComponent<engine::Animator>(controller);
      windmill->AddComponent<RandomizeAnimation>();
      // Its sails are always back on when the mill is placed again.
      windmill->AddComponent<ChildrenOn>()->children.emplace_back(rotor);
      one->objs.emplace_back(windmill);
      one->objs.emplace_back(kit.Part(block, "Monument", stone, Vec3(s * 6, 0, L * 0.5f)));
      break;
    }
  }
  kit.Draw(block, base, "border " + std::to_string(k));
}

Obstacle BorderRecord(const Kit& kit, GameObject* obj, int k) {
  Obstacle o;
  o.obj = obj;
  o.distance = k <= 2 ? 0.7f : 1.0f;
  o.borderStraight = k == 2;  // the long terrace wants a straight street; the houses follow the turns
  o.newAtEnd = true;
  o.length = kBorderLength[k];
  o.endPoint = Vec3(0, 0, kBorderLength[k]);
  // Edges and decorations line every lot but the bare rocks; the town's kerbs and the dirt
  // road's lamps run beside the houses and the landmarks.
  o.hasFence = k != 6;
  o.edgeSpecial = k <= 2 || k == 8;
  // The manor of the dirt roads of Mars and France stands on its own: the row begins again after it.
  if (kit.loc.scenery == Scenery::Mars || kit.loc.scenery == Scenery::France) {
    o.newAtEnd = k != 8;
    // Their dirt roads are lined with these plots (France's vineyards, Mars's rock fields), fenced.
    if (k == 6) o.hasFence = true;
  }
  // Mars's domes have lit walkways for edges and no fence; the fields' fences go on beyond them.
  if (kit.loc.scenery == Scenery::Mars && k == 9) {
    o.hasFence = false;
    o.edgeSpecial = true;
  }
  // On the slope roads the bank's first step carries no fence; the slope's own lots do.
  if (SlopeScenery(kit.loc.scenery)) o.hasFence = k != 6 && k != 8;
  OpenRoadLotRecord(kit, o, k);
  return o;
}

// ---- edges, fences, decorations -------------------------------------------------------------------

// Physics layers of the edge pieces' and the fence pieces' footprints, which the edge rays and
// the fence rays look for.
constexpr int kEdgeFootprintLayer = 13, kFenceFootprintLayer = 14;

// The locations whose edge and fence rays look for the pieces already standing.
bool HasRowFootprints(const Kit& kit) {
  const Scenery s = kit.loc.scenery;
  return s == Scenery::Forest || s == Scenery::Desert || s == Scenery::Snow;
}

// A solid footprint `width` wide on `layer` beside a piece's pivot on side s, along the piece's
// `length` and a little short of both ends, so a ray at the next plane does not graze it.
void Footprint(GameObject& piece, int layer, float s, float width, float length) {
  GameObject* footprint = GameObject::Create("Footprint", &piece.transform());
  footprint->SetLayer(layer);
  footprint->transform().SetLocalPosition(Vec3(s * (0.05f + width * 0.5f), 0.5f, length * 0.5f));
  footprint->AddComponent<engine::BoxCollider>()->SetSize(Vec3(width, 3, length - 0.4f));
}

constexpr float kEdgeLength = 5;
constexpr float kFenceLength = 6;
static_assert(kEdgeLength <= kRowPieceReach && kFenceLength <= kRowPieceReach,
              "a footprint on the edge or fence layer must stop the longest piece short of it");

void EdgePiece(const Kit& kit, Shapes& s, int k, bool special) {
  const Palette& p = kit.pal;
  const float L = kEdgeLength;
  if (!special) {
    switch (k) {
      case 0: s.Block(0, 0, L * 0.5f, Vec3(0.35f, 0.18f, L), Shade(p.metal, 0.3f)); break;  // kerb
      case 1:
        for (float z : {0.8f, 2.5f, 4.2f}) s.Block(0, 0, z, Vec3(0.2f, 0.8f, 0.2f), p.trim);  // bollards
        break;
      case 2: s.Block(0, 0, L * 0.5f, Vec3(0.5f, 0.6f, L), p.rock); break;  // low wall
      case 3:
        for (float z : {0.7f, 2.2f, 3.9f}) s.Rock(Vec3(0, 0.15f, z), Vec3(0.7f, 0.4f, 0.6f), static_cast<int>(z * 10), p.foliage);
        break;
      case 4:  // guard rail
        for (float z : {0.3f, 2.5f, 4.7f}) s.Block(0, 0, z, Vec3(0.12f, 0.7f, 0.12f), p.metal);
        s.Box(Vec3(0, 0.6f, L * 0.5f), Vec3(0.06f, 0.3f, L), Shade(p.metal, 0.25f));
        break;
      default:  // marker posts with a reflector
        for (float z : {1.0f, 4.0f}) {
          s.Block(0, 0, z, Vec3(0.14f, 1.0f, 0.14f), Color(0.95f, 0.95f, 0.95f, 1));
          s.Box(Vec3(0, 0.85f, z - 0.08f), Vec3(0.1f, 0.15f, 0.02f), p.accent);
        }
        break;
    }
    return;
  }
  switch (k) {
    case 0: s.Block(0.3f, 0, L * 0.5f, Vec3(0.8f, 0.35f, L - 0.4f), p.foliageDark); break;  // flower bed
    case 1:  // a lamp
      s.Block(0, 0, L * 0.5f, Vec3(0.15f, 4, 0.15f), p.metal).Box(Vec3(-0.5f, 4, L * 0.5f), Vec3(1.1f, 0.15f, 0.3f), p.metal);
      s.Box(Vec3(-0.9f, 3.85f, L * 0.5f), Vec3(0.35f, 0.2f, 0.35f), Color(1, 0.95f, 0.7f, 1));
      break;
    case 2: s.Block(0.2f, 0, L * 0.5f, Vec3(0.7f, 1.0f, L), p.foliage); break;  // hedge
    case 3:  // a bench
      s.Block(0.4f, 0.4f, L * 0.5f, Vec3(0.5f, 0.1f, 1.8f), p.wood).Block(0.65f, 0.5f, L * 0.5f, Vec3(0.1f, 0.5f, 1.8f), p.wood);
      s.Block(0.4f, 0, L * 0.5f, Vec3(0.4f, 0.4f, 1.4f), p.metal);
      break;
    case 4:  // kerb with a drain
      s.Block(0, 0, L * 0.5f, Vec3(0.35f, 0.18f, L), Shade(p.metal, 0.3f)).Box(Vec3(-0.3f, 0.01f, L * 0.5f), Vec3(0.5f, 0.02f, 0.8f), Shade(p.metal, -0.4f));
      break;
    default:  // a bank of the verge's own ground
      s.Rock(Vec3(0.4f, 0.2f, L * 0.5f), Vec3(1.2f, 0.6f, L), 31, p.groundDark);
      break;
  }
}

void FencePiece(const Kit& kit, Shapes& s, int k) {
  const Palette& p = kit.pal;
  const float L = kFenceLength;
  for (float z = 0; z <= L - 0.5f; z += (k == 0 ? 0.5f : 2.0f))
    s.Block(0, 0, z + 0.25f, Vec3(0.12f, k == 0 ? 1.0f : 1.3f, 0.12f), k == 2 ? p.metal : p.wood);
  switch (k) {
    case 0: s.Box(Vec3(0, 0.6f, L * 0.5f), Vec3(0.05f, 0.1f, L), Color(0.95f, 0.95f, 0.92f, 1)); break;
    case 1:
      for (float y : {0.5f, 1.0f}) s.Box(Vec3(0, y, L * 0.5f), Vec3(0.08f, 0.12f, L), p.wood);
      break;
    default:
      for (float y : {0.4f, 0.8f, 1.2f}) s.Box(Vec3(0, y, L * 0.5f), Vec3(0.02f, 0.02f, L), Shade(p.metal, -0.2f));
      break;
  }
}

constexpr int kDecorationClasses = 8;

void Decoration(const Kit& kit, Shapes& s, int k, int variant) {
  const Palette& p = kit.pal;
  switch (k) {
    case 0:  // lamp post
      s.Block(0, 0, 0, Vec3(0.16f, 4.5f, 0.16f), p.metal).Box(Vec3(0, 4.6f, 0), Vec3(0.5f, 0.35f, 0.5f), Color(1, 0.95f, 0.75f, 1));
      break;
    case 1: s.Rock(Vec3(0, 0.5f, 0), Vec3(1.6f, 1.2f, 1.5f), variant, p.foliage); break;  // bush
    case 2:  // mailbox
      s.Block(0, 0, 0, Vec3(0.12f, 1.1f, 0.12f), p.wood).Box(Vec3(0, 1.25f, 0), Vec3(0.35f, 0.3f, 0.55f), p.accentB);
      break;
    case 3:  // bench
      s.Block(0, 0.4f, 0, Vec3(0.5f, 0.1f, 1.8f), p.wood).Block(0.25f, 0.5f, 0, Vec3(0.1f, 0.5f, 1.8f), p.wood);
      s.Block(0, 0, 0, Vec3(0.4f, 0.4f, 1.4f), p.metal);
      break;
    case 4: kit.Tree(s, Vec3(0), 5.5f, variant); break;
    case 5:  // billboard
      for (float z : {-1.5f, 1.5f}) s.Block(0, 0, z, Vec3(0.2f, 3, 0.2f), p.metal);
      s.Box(Vec3(0, 3.8f, 0), Vec3(0.2f, 1.8f, 4.2f), variant % 2 ? p.accent : p.accentB);
      s.Box(Vec3(-0.12f, 3.8f, 0), Vec3(0.05f, 1.2f, 3.2f), p.trim);
      break;
    case 6:  // barrels
      for (int i = 0; i < 3; ++i) s.Cylinder(Vec3(0.5f * static_cast<float>(i % 2), 0, 0.7f * static_cast<float>(i)), 0.35f, 0.9f, 8, i % 2 ? p.accent : p.wood);
      break;
    default: s.Rock(Vec3(0, 0.4f, 0), Vec3(1.3f, 0.9f, 1.1f), variant + 17, p.rock); break;
  }
}


// ---- town decorations with a life of their own -----------------------------------------------------

// A speed camera on a post: a car going by sets its flash off, which hides itself once it has
// flashed, and is put away whenever the camera is placed again.
GameObject* SpeedCamera(const Kit& kit, GameObject& templates, bool overhead = false) {
  const Palette& p = kit.pal;
  GameObject* piece = Piece(templates, overhead ? "SpeedCameraOverhead" : "SpeedCamera");
  // Over the road it hangs from a wire across it; beside the road it stands on a post.
  const float y = overhead ? 6.8f : 3.2f;
  Shapes s;
  if (overhead) s.Box(Vec3(0, y + 0.3f, 0), Vec3(18, 0.05f, 0.05f), p.metal);
  else s.Block(0, 0, 0, Vec3(0.15f, 3, 0.15f), p.metal);
  s.Box(Vec3(0, y, 0), Vec3(0.45f, 0.4f, 0.7f), Color(0.85f, 0.8f, 0.2f, 1));
  s.Box(Vec3(0, y, -0.37f), Vec3(0.25f, 0.25f, 0.05f), Color(0.1f, 0.1f, 0.12f, 1));
  kit.Draw(*piece, s, overhead ? "speed camera overhead" : "speed camera");
  Shapes glow;
  glow.Box(Vec3(0), Vec3(0.5f, 0.5f, 0.1f), Color(1, 1, 0.92f, 1));
  GameObject* flash = kit.Part(*piece, "Flash", glow, Vec3(0, y, -0.45f));
  auto clip = std::make_shared<engine::AnimationClip>("flash", 0.25f);
  clip->Scale("", {{0, Vec3(0.2f)}, {0.08f, Vec3(2.2f)}, {0.25f, Vec3(0.1f)}});
  auto controller = std::make_shared<engine::AnimatorController>("speed camera flash");
  const int flashing = controller->AddState("Flash", clip);
  controller->state(flashing).behaviours.push_back(std::make_shared<NewAnimBehaviour>());
  controller->AddState("Done");
  controller->AddTransition("Flash", "Done").ExitTime(1);
  flash->AddComponent<engine::Animator>(controller);
  flash->SetActive(false);
  auto* reset = piece->AddComponent<TurnOnOther>();
  reset->other = flash;
  reset->reverse = true;
  // The lane it watches: the road lies towards -x of a town decoration on the right.
  GameObject* detector = kit.Trigger(*piece, "Detector", Vec3(overhead ? 0.0f : -3.0f, 1, 0), Vec3(overhead ? 8.0f : 5.0f, 2, 1.5f));
  detector->AddComponent<TriggerOn>()->onObject = flash;
  return piece;
}

// A small board with the name of a town of the location, the next one each time it is put up.
GameObject* TownBoard(const Kit& kit, GameObject& templates, bool overhead = false) {
  const Palette& p = kit.pal;
  GameObject* piece = Piece(templates, overhead ? "TownBanner" : "TownBoard");
  Shapes s;
  GameObject* label = nullptr;
  if (overhead) {
    // A banner strung across the street, facing the oncoming car.
    s.Box(Vec3(0, 7.6f, 0), Vec3(18, 0.05f, 0.05f), p.metal);
    s.Box(Vec3(0, 6.9f, 0), Vec3(5, 1.1f, 0.08f), p.wallC);
    kit.Draw(*piece, s, "town banner");
    label = kit.Label(*piece, "TownName", "", Vec3(0, 6.9f, -0.06f), 0.5f, p.signText);
  } else {
    for (float z : {-0.9f, 0.9f}) s.Block(0, 0, z, Vec3(0.12f, 1.6f, 0.12f), p.wood);
    s.Box(Vec3(0, 1.9f, 0), Vec3(0.1f, 0.7f, 2.4f), p.wallC);
    kit.Draw(*piece, s, "town board");
    label = kit.Label(*piece, "TownName", "", Vec3(-0.07f, 1.9f, 0), 0.3f, p.signText);
    label->transform().SetLocalRotation(engine::Euler(0, 90, 0));
  }
  auto* names = label->AddComponent<TownWelcome>();
  for (std::string_view n : kit.loc.townNames) names->townNames.emplace_back(n);
  return piece;
}

// A hologram advert over a plinth that flickers now and then.
GameObject* HologramAdvert(const Kit& kit, GameObject& templates) {
  const Palette& p = kit.pal;
  GameObject* piece = Piece(templates, "Hologram");
  Shapes plinth;
  plinth.Cylinder(Vec3(0), 0.6f, 0.4f, 10, p.metal).Cylinder(Vec3(0, 0.4f, 0), 0.3f, 0.05f, 10, Color(0.4f, 0.9f, 1, 1));
  kit.Draw(*piece, plinth, "hologram plinth");
  GameObject* projection = GameObject::Create("Projection", &piece->transform());
  projection->transform().SetLocalPosition(Vec3(0, 0.45f, 0));
  auto* holo = piece->AddComponent<Hologram>();
  const Color tints[] = {Color(0.35f, 0.95f, 1, 1), Color(1, 0.45f, 0.9f, 1), Color(0.5f, 1, 0.6f, 1)};
  for (int i = 0; i < 3; ++i) {
    Shapes layer;
    layer.Box(Vec3(0, 1.0f + 0.55f * static_cast<float>(i), 0), Vec3(0.05f, 0.4f, 1.6f - 0.3f * static_cast<float>(i)), tints[i]);
    holo->otherParts.emplace_back(kit.Part(*projection, "Layer" + std::to_string(i), layer));
  }
  return piece;
}

// A spruce hung with lights that run round it, one lit at a time.
GameObject* LitTree(const Kit& kit, GameObject& templates) {
  GameObject* piece = Piece(templates, "LitTree");
  Shapes tree;
  kit.Tree(tree, Vec3(0), 4.5f, 3);
  kit.Draw(*piece, tree, "lit tree");
  GameObject* lights = GameObject::Create("Lights", &piece->transform());
  const Color bulbs[] = {Color(1, 0.2f, 0.2f, 1), Color(1, 0.85f, 0.2f, 1), Color(0.3f, 0.6f, 1, 1), Color(0.3f, 1, 0.4f, 1)};
  for (int i = 0; i < 4; ++i) {
    Shapes bulb;
    for (int j = 0; j < 5; ++j) {
      const float a = 1.2566f * static_cast<float>(j) + 0.4f * static_cast<float>(i);
      const float h = 1.6f + 0.55f * static_cast<float>(j);
      const float r = 1.3f - 0.2f * static_cast<float>(j);
      bulb.Box(Vec3(r * std::cos(a), h, r * std::sin(a)), Vec3(0.16f), bulbs[i]);
    }
    kit.Part(*lights, "Light" + std::to_string(i), bulb);
  }
  lights->AddComponent<TreeLights>();
  return piece;
}

// The most copies beyond the pool's 20 that each class of edges, special edges and fences has
// needed on a location's road: measured over fifteen-minute drives of runs back to back, unsteered
// and steered, on every location. The pools grow only in these three kinds.
struct ClassGrowth {
  int edges[ObstacleManager::kEdgeClasses];
  int specialEdges[ObstacleManager::kEdgeClasses];
  int fences[ObstacleManager::kFenceClasses];
};

const ClassGrowth& GrowthOf(Scenery scenery) {
  static const ClassGrowth kDesert{{0, 0, 2, 0, 0, 1}, {4, 0, 0, 4, 0, 0}, {0, 9, 0}};
  static const ClassGrowth kSnow{{0, 0, 3, 0, 0, 3}, {4, 0, 0, 4, 0, 0}, {0, 0, 0}};
  static const ClassGrowth kForest{{22, 0, 0, 22, 0, 0}, {25, 0, 0, 25, 0, 0}, {0, 0, 12}};
  static const ClassGrowth kJapan{{0, 0, 0, 0, 0, 0}, {20, 0, 0, 20, 0, 0}, {0, 33, 0}};
  static const ClassGrowth kVietnam{{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {55, 0, 0}};
  static const ClassGrowth kFrance{{4, 0, 18, 4, 0, 18}, {0, 0, 0, 0, 0, 0}, {0, 0, 42}};
  static const ClassGrowth kMars{{23, 0, 0, 22, 0, 0}, {26, 0, 19, 25, 0, 18}, {51, 0, 44}};
  static const ClassGrowth kPoland{{15, 0, 0, 14, 0, 0}, {0, 0, 0, 0, 0, 0}, {47, 0, 47}};
  static const ClassGrowth kMexicoUkraine{{4, 0, 18, 4, 0, 18}, {4, 0, 18, 4, 0, 18}, {0, 0, 0}};
  switch (scenery) {
    case Scenery::Desert: return kDesert;
    case Scenery::Snow: return kSnow;
    case Scenery::Forest: return kForest;
    case Scenery::Japan: return kJapan;
    case Scenery::Vietnam: return kVietnam;
    case Scenery::France: return kFrance;
    case Scenery::Mars: return kMars;
    case Scenery::Poland: return kPoland;
    case Scenery::Mexico:
    case Scenery::Ukraine: return kMexicoUkraine;
  }
  return kDesert;
}

// Spare copies for a class: what it has needed and a quarter more (at least four), in fours; four
// for a class never seen growing, as a steered drive may reach a little past the measured ones.
int SpareFor(int grown) {
  const int wanted = grown + std::max(4, (grown + 3) / 4);
  return grown == 0 ? 4 : (wanted + 3) / 4 * 4;
}

void AddSpareCopies(ObstacleManager& pool, Scenery scenery) {
  const ClassGrowth& g = GrowthOf(scenery);
  for (int k = 0; k < ObstacleManager::kEdgeClasses; ++k) {
    pool.spareCopies.push_back({PieceKind::Edge, k, SpareFor(g.edges[k])});
    pool.spareCopies.push_back({PieceKind::SpecialEdge, k, SpareFor(g.specialEdges[k])});
  }
  for (int k = 0; k < ObstacleManager::kFenceClasses; ++k)
    pool.spareCopies.push_back({PieceKind::Fence, k, SpareFor(g.fences[k])});
}

}  // namespace

void BuildObstacles(const Kit& kit, GameObject& root) {
  root.SetName("ObstacleManager");
  GameObject* templates = TemplatesOf(root);
  auto* pool = root.AddComponent<ObstacleManager>();
  // The locations whose lot rules reach the top classes (Mars's domes, the slope's country lots)
  // pool every class built; the pool's own default stops short of class 9.
  if (kit.loc.scenery == Scenery::Mars || SlopeScenery(kit.loc.scenery)) pool->borderCount = kBorderClasses;
  for (int sideIndex = 0; sideIndex < 2; ++sideIndex) {
    const float s = sideIndex ? 1.0f : -1.0f;
    auto& sets = sideIndex ? pool->obstacleRObjects : pool->obstacleLObjects;
    sets.resize(kBorderClasses);
    for (int k = 0; k < kBorderClasses; ++k)
      for (int v = 0; v < 2; ++v) {
        GameObject* block = Piece(*templates, std::string(sideIndex ? "BorderR" : "BorderL") + std::to_string(k) + "_" + std::to_string(v));
        BorderBlock(kit, *block, k, v, s);
        sets[static_cast<size_t>(k)].obstacleArray.push_back(BorderRecord(kit, block, k));
      }
  }
  for (int special = 0; special < 2; ++special) {
    auto& sets = special ? pool->specEdgeObjects : pool->edgeObjects;
    sets.resize(ObstacleManager::kEdgeClasses);
    for (int k = 0; k < ObstacleManager::kEdgeClasses; ++k) {
      Shapes s;
      EdgePiece(kit, s, k, special != 0);
      GameObject* piece = Piece(*templates, std::string(special ? "SpecialEdge" : "Edge") + std::to_string(k));
      kit.Draw(*piece, s, piece->name());
      // Left classes come first; the footprint lies outward of the piece, off the road.
      if (HasRowFootprints(kit))
        Footprint(*piece, kEdgeFootprintLayer, k < ObstacleManager::kEdgeClasses / 2 ? -1.0f : 1.0f, 0.5f, kEdgeLength);
      Edge e;
      e.obj = piece;
      e.dis = 1.05f;
      e.length = kEdgeLength;
      e.newAtEnd = true;
      e.endPoint = Vec3(0, 0, kEdgeLength);
      sets[static_cast<size_t>(k)].edgeArray.push_back(e);
    }
  }
  pool->fenceObjects.resize(ObstacleManager::kFenceClasses);
  for (int k = 0; k < ObstacleManager::kFenceClasses; ++k) {
    Shapes s;
    FencePiece(kit, s, k);
    GameObject* piece = Piece(*templates, "Fence" + std::to_string(k));
    kit.Draw(*piece, s, piece->name());
    // Built for the right side; the left row's pieces are mirrored, their footprints with them.
    if (HasRowFootprints(kit)) Footprint(*piece, kFenceFootprintLayer, 1, 0.4f, kFenceLength);
    Fence f;
    f.obj = piece;
    f.dis = 1.4f;
    f.length = kFenceLength;
    f.endPoint = Vec3(0, 0, kFenceLength);
    pool->fenceObjects[static_cast<size_t>(k)].fenceArray.push_back(f);
  }
  pool->decorationObjects.resize(kDecorationClasses);
  for (int k = 0; k < kDecorationClasses; ++k)
    for (int v = 0; v < 2; ++v) {
      Shapes s;
      Decoration(kit, s, k, v);
      GameObject* piece = Piece(*templates, "Decoration" + std::to_string(k) + "_" + std::to_string(v));
      kit.Draw(*piece, s, piece->name());
      if (k == 4 || k == 7) piece->AddComponent<RandomRotation>()->randomValue = 180;
      if (k == 5) {
        // The billboard shows one of two posters.
        Shapes a, b;
        a.Box(Vec3(-0.13f, 3.8f, 0), Vec3(0.04f, 1.1f, 3.0f), kit.pal.accentB).Box(Vec3(-0.15f, 3.8f, -0.6f), Vec3(0.03f, 0.7f, 0.7f), kit.pal.window);
        b.Box(Vec3(-0.13f, 3.8f, 0), Vec3(0.04f, 1.1f, 3.0f), kit.pal.wallC).Box(Vec3(-0.15f, 3.9f, 0.5f), Vec3(0.03f, 0.3f, 1.6f), kit.pal.accent);
        auto* posters = piece->AddComponent<OnOfTwo>();
        posters->firstObj = kit.Part(*piece, "PosterA", a);
        posters->secondObj = kit.Part(*piece, "PosterB", b);
      }
      if (k == 3) {
        // Now and then someone left a bag on the bench.
        Shapes bag;
        bag.Block(0, 0.45f, 0.4f, Vec3(0.3f, 0.3f, 0.4f), kit.pal.accentB);
        piece->AddComponent<RandomChild>()->child = kit.Part(*piece, "Bag", bag);
      }
      pool->decorationObjects[static_cast<size_t>(k)].objectArray.emplace_back(piece);
    }
  AddSpareCopies(*pool, kit.loc.scenery);
}

void BuildBreakFillers(const Kit& kit, GameObject& root) {
  root.SetName("BreakFillers");
  GameObject* templates = TemplatesOf(root);
  auto* pool = root.AddComponent<BreakFillers>();
  Ref<GameObject>* slots[] = {&pool->objs3, &pool->objs6, &pool->objs9, &pool->objs12};
  for (int type = 0; type < BreakFillers::kTypes; ++type) {
    const float L = 3.0f * static_cast<float>(type + 1);
    Shapes s;
    s.Block(0, 0, L * 0.5f, Vec3(1.6f, 0.9f, L), kit.pal.foliageDark);
    s.Ground(Vec3(0, 0.01f, L * 0.5f), 3, L, kit.pal.ground);
    GameObject* piece = Piece(*templates, "Filler" + std::to_string(static_cast<int>(L)));
    kit.Draw(*piece, s, piece->name());
    *slots[type] = piece;
  }
}

// The centre-line decorations of the roads that put one over the middle of the road: strung
// high across it or painted flat on it, with no collider, so the car drives under or over them.
void CentreLineDecors(const Kit& kit, GameObject& templates, CityDecors& pool) {
  const Palette& p = kit.pal;
  const Color flags[] = {p.accent, p.accentB, p.wallC, Color(0.3f, 0.7f, 0.4f, 1)};
  for (int k = 0; k < 4; ++k) {
    Shapes s;
    if (k < 3) {
      // Bunting on a wire across the road, well above the tallest truck.
      const float y = 6.5f + 0.4f * static_cast<float>(k);
      s.Box(Vec3(0, y, 0), Vec3(18, 0.05f, 0.05f), p.metal);
      for (int i = 0; i < 15; ++i) {
        const float x = -7.7f + 1.1f * static_cast<float>(i);
        const float sag = 0.35f * (1 - (x / 8) * (x / 8));
        s.Box(Vec3(x, y - sag - 0.3f, 0), Vec3(0.55f, 0.55f, 0.03f), flags[static_cast<size_t>((i + k) % 4)]);
      }
    } else {
      // A zebra crossing painted on the asphalt.
      for (int i = 0; i < 6; ++i)
        s.Box(Vec3(-3.75f + 1.5f * static_cast<float>(i), 0.015f, 0), Vec3(0.7f, 0.01f, 3), Color(0.93f, 0.93f, 0.9f, 1));
    }
    GameObject* piece = Piece(templates, "CentreDecor" + std::to_string(k));
    kit.Draw(*piece, s, piece->name());
    pool.cityDecorObjs.emplace_back(piece);
  }
  pool.cityDecorObjs.emplace_back(SpeedCamera(kit, templates, true));
  pool.cityDecorObjs.emplace_back(TownBoard(kit, templates, true));
}

void BuildCityBreakFillers(const Kit& kit, GameObject& root) {
  root.SetName("CityBreakFillers");
  GameObject* templates = TemplatesOf(root);
  auto* pool = root.AddComponent<BreakFillers>();
  Ref<GameObject>* slots[] = {&pool->objs3, &pool->objs6, &pool->objs9, &pool->objs12};
  const Palette& p = kit.pal;
  for (int type = 0; type < BreakFillers::kTypes; ++type) {
    const float L = 3.0f * static_cast<float>(type + 1);
    Shapes s;
    s.Ground(Vec3(0, 0.02f, L * 0.5f), 4, L, Shade(p.metal, 0.25f));
    // A planter every few metres; the longer strips get a bench between them.
    for (float z = 1.5f; z < L; z += 3) s.Block(0, 0, z, Vec3(1.1f, 0.5f, 1.1f), p.rock).Rock(Vec3(0, 0.8f, z), Vec3(1, 0.6f, 1), static_cast<int>(z), p.foliage);
    if (type >= 1) s.Block(0.9f, 0.4f, 3, Vec3(0.5f, 0.1f, 1.6f), p.wood);
    GameObject* piece = Piece(*templates, "CityFiller" + std::to_string(static_cast<int>(L)));
    kit.Draw(*piece, s, piece->name());
    *slots[type] = piece;
  }
}

void BuildCityDecors(const Kit& kit, GameObject& root) {
  root.SetName("CityDecors");
  GameObject* templates = TemplatesOf(root);
  auto* pool = root.AddComponent<CityDecors>();
  if (kit.loc.id == "ukraine" || kit.loc.id == "mexico" || kit.loc.id == "vietnam") {
    CentreLineDecors(kit, *templates, *pool);
    return;
  }
  if (kit.loc.scenery == Scenery::Desert) {
    BuildDesertCacti(kit, *templates, *pool);
    return;
  }
  const Palette& p = kit.pal;
  for (int k = 0; k < 4; ++k) {
    Shapes s;
    switch (k) {
      case 0: Decoration(kit, s, 3, 0); break;  // bench
      case 1: s.Block(0, 0, 0, Vec3(1.2f, 0.6f, 1.2f), p.rock).Rock(Vec3(0, 0.9f, 0), Vec3(1.2f, 0.8f, 1.2f), 3, p.foliage); break;
      case 2:  // a kiosk
        s.Block(0, 0, 0, Vec3(2, 2.4f, 2), p.wallC).Block(0, 2.4f, 0, Vec3(2.6f, 0.25f, 2.6f), p.accent);
        break;
      default: s.Cylinder(Vec3(0), 0.3f, 0.9f, 8, p.metal); break;  // a bin
    }
    GameObject* piece = Piece(*templates, "CityDecor" + std::to_string(k));
    kit.Draw(*piece, s, piece->name());
    pool->cityDecorObjs.emplace_back(piece);
  }
  pool->cityDecorObjs.emplace_back(SpeedCamera(kit, *templates));
  pool->cityDecorObjs.emplace_back(TownBoard(kit, *templates));
  if (kit.loc.scenery == Scenery::Mars || kit.loc.scenery == Scenery::Japan)
    pool->cityDecorObjs.emplace_back(HologramAdvert(kit, *templates));
  if (kit.loc.scenery == Scenery::Snow) pool->cityDecorObjs.emplace_back(LitTree(kit, *templates));
}

void BuildFrontTrees(const Kit& kit, GameObject& root) {
  root.SetName("FrontTrees");
  GameObject* templates = TemplatesOf(root);
  auto* pool = root.AddComponent<FrontTrees>();
  for (int v = 0; v < 3; ++v) {
    Shapes s;
    kit.Tree(s, Vec3(0), 6 + 1.5f * static_cast<float>(v), v + 7);
    GameObject* tree = Piece(*templates, "FrontTree" + std::to_string(v));
    kit.Draw(*tree, s, tree->name());
    tree->AddComponent<FrontTreeController>();
    tree->AddComponent<RandomRotation>()->randomValue = 180;
    pool->fontTreesObjs.emplace_back(tree);
  }
}

void BuildSideObjects(const Kit& kit, GameObject& root) {
  root.SetName("SideObjects");
  GameObject* templates = TemplatesOf(root);
  auto* pool = root.AddComponent<SideObjects>();
  const Palette& p = kit.pal;
  // Japan's side objects are the scooters alone: its generator sets every one off along the road.
  for (int side = 0; side < 2 && kit.loc.scenery != Scenery::Japan; ++side)
    for (int v = 0; v < 3; ++v) {
      Shapes s;
      switch (v) {
        case 0: kit.Tree(s, Vec3(0), 4.5f, v + side); break;
        case 1: s.Rock(Vec3(0, 0.6f, 0), Vec3(2, 1.5f, 1.8f), v * 5 + side, p.rock); break;
        default:  // a lantern or marker on a post
          s.Block(0, 0, 0, Vec3(0.2f, 2.2f, 0.2f), p.wood).Box(Vec3(0, 2.4f, 0), Vec3(0.5f, 0.6f, 0.5f), p.accent);
          break;
      }
      GameObject* piece = Piece(*templates, std::string(side ? "SideR" : "SideL") + std::to_string(v));
      kit.Draw(*piece, s, piece->name());
      (side ? pool->sObjectsR : pool->sObjectsL).emplace_back(piece);
    }
  // The desert's town decorations are its cacti: its speed camera and the board with the next
  // town's name stand out on the open road instead, on the right.
  if (kit.loc.scenery == Scenery::Desert) {
    pool->sObjectsR.emplace_back(SpeedCamera(kit, *templates));
    pool->sObjectsR.emplace_back(TownBoard(kit, *templates));
  }
  // Japan's pavements have scooters on them, going the player's way on the right and coming
  // towards the player on the left; the location's generator sets them off along the road.
  if (kit.loc.scenery == Scenery::Japan)
    for (int side = 0; side < 2; ++side) {
      GameObject* scooter = Piece(*templates, side ? "ScooterR" : "ScooterL");
      Shapes s;
      s.Block(0, 0.25f, 0, Vec3(0.35f, 0.35f, 1.3f), side ? p.accent : p.accentB);
      s.Block(0, 0.6f, -0.25f, Vec3(0.3f, 0.6f, 0.35f), p.wallC);          // the rider
      s.Box(Vec3(0, 1.3f, -0.2f), Vec3(0.26f, 0.26f, 0.26f), p.metal);      // the helmet
      s.Block(0, 0.25f, 0.55f, Vec3(0.08f, 0.75f, 0.08f), p.metal);        // the steering post
      s.Cylinder(Vec3(0, 0, 0.55f), 0.22f, 0.08f, 8, Color(0.1f, 0.1f, 0.1f, 1));
      s.Cylinder(Vec3(0, 0, -0.5f), 0.22f, 0.08f, 8, Color(0.1f, 0.1f, 0.1f, 1));
      kit.Draw(*scooter, s, "scooter");
      auto* mover = scooter->AddComponent<ObjectAI>();
      mover->audioSEngine = roadlife::Sound(*scooter, audio::kTrafficEngine, true, false, 0.15f);
      GameObject* hit = GameObject::Create("Hit", &scooter->transform());
      mover->audioSHit = roadlife::Sound(*hit, audio::kHit, false, false);
      (side ? pool->sObjectsR : pool->sObjectsL).emplace_back(scooter);
    }
}

void BuildForestBuildings(const Kit& kit, GameObject& root) {
  root.SetName("ForestCityBuildings");
  GameObject* templates = TemplatesOf(root);
  auto* pool = root.AddComponent<ForestCityBuildings>();
  const Palette& p = kit.pal;
  for (int v = 0; v < 2; ++v) {
    // Built for the right side, its door towards the road (-x), behind its lot's front garden;
    // the left one is mirrored.
    constexpr float kX = 6, kZ = 4;
    Shapes floor;
    floor.Block(kX, 0, kZ, Vec3(6, 3, 6), v ? p.wallA : p.wallB);
    for (float dz : {-1.8f, 1.8f}) floor.Box(Vec3(kX - 3.03f, 1.6f, kZ + dz), Vec3(0.1f, 1, 0.9f), p.window);
    floor.Box(Vec3(kX - 3.03f, 1.05f, kZ), Vec3(0.1f, 2.1f, 1.0f), p.door);
    GameObject* f = Piece(*templates, "Floor" + std::to_string(v));
    kit.Draw(*f, floor, f->name());
    pool->firstFloorObjs.emplace_back(f);
    Shapes roof;
    // The roof sits on its floor's origin: it rises from the floor's top.
    roof.Gable(Vec3(kX, 3, kZ), 6.6f, 6.6f, 2.2f, v ? p.roof : p.roofB);
    GameObject* r = Piece(*templates, "Roof" + std::to_string(v));
    kit.Draw(*r, roof, r->name());
    pool->roofObjs.emplace_back(r);
  }
}

void BuildRoadCones(GameObject& root) {
  root.SetName("RoadCones");
  GameObject* templates = TemplatesOf(root);
  auto* pool = root.AddComponent<RoadCones>();
  Shapes s;
  s.Block(0, 0, 0, Vec3(0.5f, 0.06f, 0.5f), Color(0.9f, 0.35f, 0.1f, 1));
  s.Cone(Vec3(0, 0.06f, 0), 0.22f, 0.7f, 10, Color(0.95f, 0.45f, 0.1f, 1));
  s.Cylinder(Vec3(0, 0.3f, 0), 0.16f, 0.12f, 10, Color(0.95f, 0.95f, 0.95f, 1), 0.13f);
  GameObject* cone = Piece(*templates, "Cone");
  cone->AddComponent<engine::MeshRenderer>(s.Build("cone"), RoadsideMaterial());
  auto* box = cone->AddComponent<engine::BoxCollider>();
  box->SetCenter(Vec3(0, 0.4f, 0));
  box->SetSize(Vec3(0.5f, 0.8f, 0.5f));
  cone->AddComponent<CollisionType>()->collisionType = ECollisionType::RoadCone;
  cone->AddComponent<ConeReset>();
  pool->coneObj = cone;
}

}  // namespace content::roadside
