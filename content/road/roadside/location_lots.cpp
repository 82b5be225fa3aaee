// The lots and set pieces of the locations with lot rules of their own: the slope beside the
// country roads of Japan and Vietnam (a bank rising on the slope side, fields and paddies on the
// flat side, and the steps up and down at its ends), Mars's domes in its town centres, France's
// vineyards along its dirt roads, and Japan's gate over a dirt road. Built along +z from their origin, away from the road on +x for
// the right side and -x for the left; their footprints lie on the side rays' layer, never over
// the road.
#include "content/road/roadside/models.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "road/scenery/ChildRandomHeight.h"
#include "road/scenery/ChildRandomOn.h"
#include "road/scenery/MoveTo.h"
#include "road/scenery/RandomChild.h"
#include "road/scenery/RandomRotation.h"
#include "road/scenery/RandomTranslate.h"

namespace content::roadside {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kBank = 7;  // the height of the slope's top

// A bank along the whole lot: from the ground at x0 up to the top at x1, flat on to 12 out.
void Bank(Shapes& s, float side, float x0, float x1, float z0, float z1, float height, const Color& c) {
  const std::vector<Vec2> profile = {{side * x0, 0}, {side * 12, 0}, {side * 12, height}, {side * x1, height}};
  s.Prism(profile, z0, z1, c);
}

// Rows of tea bushes or terraces on a bank's top, and trees along its crest.
void Crest(const Kit& kit, GameObject& block, Shapes& s, float side, float L, float height, int variant) {
  const Palette& p = kit.pal;
  auto* some = block.AddComponent<ChildRandomOn>();
  some->chance = 0.75f;
  for (int i = 0; i < 4; ++i) {
    Shapes t;
    kit.Tree(t, Vec3(0), 4 + static_cast<float>((i + variant) % 3), i * 3 + variant);
    GameObject* tree = kit.Part(block, "CrestTree" + std::to_string(i), t,
                                Vec3(side * (6.5f + 2.5f * static_cast<float>(i % 2)), height, 1.5f + (L - 3) * static_cast<float>(i) / 3));
    tree->AddComponent<RandomTranslate>()->randomVector = Vec3(0.6f, 0, 0.6f);
    some->children.emplace_back(tree);
  }
  for (int r = 0; r < 2; ++r)
    s.Block(side * (9.5f + 1.4f * static_cast<float>(r)), height, L * 0.5f, Vec3(0.8f, 0.5f, L - 1.5f),
            r % 2 ? p.foliageDark : Shade(p.foliageDark, 0.1f));
  // Now and then a bird glides off the crest, away from the road.
  Shapes bird;
  bird.Box(Vec3(0), Vec3(0.25f, 0.15f, 0.6f), p.trim).Box(Vec3(0, 0.05f, 0), Vec3(1.6f, 0.04f, 0.3f), p.trim);
  GameObject* glider = kit.Part(block, "Bird", bird, Vec3(side * 6, height + 6, L * 0.5f));
  glider->transform().SetLocalRotation(engine::Euler(0, side * 90, 0));
  glider->AddComponent<MoveTo>()->speed = 3;
  block.AddComponent<RandomChild>()->child = glider;
}

// Terraces climbing away from the road: each step a little higher and further out.
void Terraces(const Kit& kit, Shapes& s, float side, float L, int variant) {
  const Palette& p = kit.pal;
  for (int i = 0; i < 4; ++i) {
    const float x0 = 1 + 2.7f * static_cast<float>(i);
    const float h = 1.6f * static_cast<float>(i + 1);
    const std::vector<Vec2> step = {{side * x0, 0}, {side * 12, 0}, {side * 12, h}, {side * (x0 + 0.4f), h}};
    s.Prism(step, 0, L, i % 2 ? p.groundDark : Shade(p.groundDark, 0.06f));
    // The flooded or planted top of the step.
    s.Ground(Vec3(side * (x0 + 1.55f), h + 0.02f, L * 0.5f), 2.2f, L - 0.6f,
             (i + variant) % 2 ? Color(0.45f, 0.62f, 0.7f, 1) : p.foliageDark);
  }
}

// Stepped ends of the bank, rising along the road (up: from z = 0 on) or falling.
void BankSteps(Shapes& s, float side, float L, bool up, const Color& c) {
  constexpr int kSteps = 4;
  for (int i = 0; i < kSteps; ++i) {
    const float h = kBank * static_cast<float>(up ? i + 1 : kSteps - i) / kSteps;
    const float z0 = L * static_cast<float>(i) / kSteps, z1 = L * static_cast<float>(i + 1) / kSteps;
    Bank(s, side, 0.5f + h * 0.6f, 1.5f + h * 0.6f, z0, z1, h, c);
  }
}

// A paddy: water between low dykes, with a few rows of shoots.
void Paddy(const Kit& kit, Shapes& s, float side, float L, int variant) {
  const Palette& p = kit.pal;
  s.Ground(Vec3(side * 6.5f, 0.03f, L * 0.5f), 10.5f, L - 1, Color(0.42f, 0.6f, 0.66f, 1));
  for (float x : {1.4f, 6.5f, 11.6f}) s.Block(side * x, 0, L * 0.5f, Vec3(0.5f, 0.3f, L), p.groundDark);
  for (int r = 0; r < 6; ++r)
    s.Box(Vec3(side * (2.4f + 1.6f * static_cast<float>(r)), 0.12f, L * 0.5f), Vec3(0.25f, 0.2f, L - 2),
          (r + variant) % 3 ? p.foliageDark : Shade(p.foliageDark, 0.15f));
}

}  // namespace

void SlopeBlock(const Kit& kit, GameObject& block, int k, int variant, float side, float L) {
  const Palette& p = kit.pal;
  const bool japan = kit.loc.scenery == Scenery::Japan;
  Shapes s;
  s.Ground(Vec3(side * 6, 0.01f, L * 0.5f), 12, L, variant % 2 ? p.ground : Shade(p.ground, -0.05f));
  switch (k) {
    case 5: {
      // The flat side's first town lot: a garden with a shrine (Japan) or a market stall.
      if (japan) {
        s.Block(side * 6, 0, L * 0.5f, Vec3(3, 0.4f, 3), p.rock);
        s.Block(side * 6, 0.4f, L * 0.5f, Vec3(2.2f, 2, 2.2f), p.wood);
        s.Gable(Vec3(side * 6, 2.4f, L * 0.5f), 3.2f, 3.2f, 1.2f, p.roofB);
      } else {
        for (int i = 0; i < 2; ++i) {
          const float z = L * (0.3f + 0.4f * static_cast<float>(i));
          s.Block(side * 5, 0, z, Vec3(3, 0.9f, 2.4f), p.wood);
          s.Prism({{side * 3.3f, 2.6f}, {side * 6.7f, 2.6f}, {side * 5, 3.4f}}, z - 1.5f, z + 1.5f, i ? p.accent : p.accentB);
          for (float dx : {-1.5f, 1.5f}) s.Block(side * (5 + dx), 0, z, Vec3(0.12f, 2.6f, 0.12f), p.wood);
        }
      }
      kit.House(s, Vec3(side * 9.5f, 0, L * 0.5f), Vec3(4, 3, 5), variant, -side);
      break;
    }
    case 6: {
      // The slope begins: the bank rises in steps along the road, fallen rocks at its foot.
      BankSteps(s, side, L, true, p.groundDark);
      auto* heights = block.AddComponent<ChildRandomHeight>();
      heights->defaultValue = 0;
      heights->randomValue = 0.3f;
      for (int i = 0; i < 2; ++i) {
        Shapes r;
        r.Rock(Vec3(0, 0.5f, 0), Vec3(1.6f, 1.2f, 1.5f), variant * 5 + i, p.rock);
        GameObject* rock = kit.Part(block, "Rock" + std::to_string(i), r, Vec3(side * 1.2f, 0, 2 + 3.5f * static_cast<float>(i)));
        rock->AddComponent<RandomRotation>()->randomValue = 180;
        heights->children.emplace_back(rock);
      }
      break;
    }
    case 7:
      Bank(s, side, 0.8f, 5, 0, L, kBank, p.groundDark);
      Crest(kit, block, s, side, L, kBank, variant);
      break;
    case 8: {
      // The slope ends at the town: the bank falls in steps, a house at its foot.
      BankSteps(s, side, L, false, p.groundDark);
      kit.House(s, Vec3(side * 4, 0, L - 3), Vec3(4.5f, 3, 4.5f), variant, -side);
      break;
    }
    case 9:
      Paddy(kit, s, side, L, variant + 1);
      break;
    default: {
      // The slope's country lot: terraces climbing away, or in Japan now and then a bank with a
      // small pagoda on top.
      if (!japan || variant % 2 == 0) {
        Terraces(kit, s, side, L, variant);
        break;
      }
      Bank(s, side, 0.8f, 5, 0, L, kBank, p.groundDark);
      for (int f = 0; f < 3; ++f) {
        const float y = kBank + 2.2f * static_cast<float>(f);
        const float w = 3.4f - 0.6f * static_cast<float>(f);
        s.Block(side * 8.5f, y, L * 0.5f, Vec3(w * 0.7f, 1.6f, w * 0.7f), p.wallA);
        s.Cone(Vec3(side * 8.5f, y + 1.6f, L * 0.5f), w * 0.8f, 0.6f, 4, p.roof);
      }
      break;
    }
  }
  kit.Draw(block, s, "slope " + std::to_string(k));
}

void MarsDome(const Kit& kit, GameObject& block, int variant, float side, float L) {
  const Palette& p = kit.pal;
  Shapes s;
  s.Ground(Vec3(side * 6, 0.01f, L * 0.5f), 12, L, Shade(p.metal, 0.1f));
  // A glass-roofed habitat dome on its ring, a lit walkway to the road.
  s.Cylinder(Vec3(side * 6.5f, 0, L * 0.5f), 4.6f, 1.2f, 16, p.wallB);
  s.Cylinder(Vec3(side * 6.5f, 1.2f, L * 0.5f), 4.4f, 2.6f, 16, Color(0.55f, 0.85f, 0.9f, 1), 3.4f);
  s.Cylinder(Vec3(side * 6.5f, 3.8f, L * 0.5f), 3.4f, 1.6f, 16, Color(0.6f, 0.9f, 0.95f, 1), 1.4f);
  s.Block(side * 1.5f, 0, L * 0.5f, Vec3(3, 0.15f, 1.6f), p.window);
  s.Cylinder(Vec3(side * 11, 0, 1.5f + static_cast<float>(variant)), 0.15f, 6, 6, p.metal);
  s.Box(Vec3(side * 11, 6.2f, 1.5f + static_cast<float>(variant)), Vec3(0.5f, 0.5f, 0.5f), p.accent);
  kit.Draw(block, s, "dome");
}

void Vineyard(const Kit& kit, GameObject& block, int variant, float side, float L) {
  const Palette& p = kit.pal;
  Shapes s;
  s.Ground(Vec3(side * 6, 0.01f, L * 0.5f), 12, L, Shade(p.groundDark, variant % 2 ? 0.05f : 0.0f));
  for (int r = 0; r < 5; ++r) {
    const float x = side * (2.2f + 2.1f * static_cast<float>(r));
    s.Block(x, 0, L * 0.5f, Vec3(0.5f, 1.1f, L - 1.2f), r % 2 ? p.foliage : p.foliageDark);
    for (float z = 0.8f; z < L; z += 2.4f) s.Block(x, 0, z, Vec3(0.08f, 1.4f, 0.08f), p.wood);
  }
  // Stones cleared from the rows, heaped at the far end, sunk or standing proud.
  auto* heights = block.AddComponent<ChildRandomHeight>();
  heights->defaultValue = 0;
  heights->randomValue = 0.3f;
  for (int i = 0; i < 2; ++i) {
    Shapes r;
    r.Rock(Vec3(0, 0.4f, 0), Vec3(1.2f, 0.9f, 1.1f), variant * 7 + i, p.rock);
    heights->children.emplace_back(kit.Part(block, "Stones" + std::to_string(i), r, Vec3(side * (9 + 1.6f * static_cast<float>(i)), 0, 1.2f)));
  }
  auto* some = block.AddComponent<ChildRandomOn>();
  some->chance = 0.4f;
  Shapes hut;
  hut.Block(0, 0, 0, Vec3(2.4f, 2, 2.4f), p.rock).Gable(Vec3(0, 2, 0), 2.8f, 2.8f, 1, p.roof);
  some->children.emplace_back(kit.Part(block, "Hut", hut, Vec3(side * 11, 0, L - 2)));
  kit.Draw(block, s, "vineyard");
}

void BuildGateOverRoad(const Kit& kit, GameObject& root) {
  const Palette& p = kit.pal;
  // A gate over the dirt road: two posts clear of its edge, two beams across, well above any truck.
  constexpr float kPost = 6.5f;
  Shapes s;
  for (float side : {-1.0f, 1.0f}) {
    s.Cylinder(Vec3(side * kPost, 0, 3), 0.45f, 6.8f, 10, p.accent);
    s.Block(side * kPost, 0, 3, Vec3(1.2f, 0.5f, 1.2f), p.rock);
    // The shrine's lanterns beside the path on.
    for (float z : {8.0f, 14.0f}) {
      s.Block(side * (kPost + 1), 0, z, Vec3(0.5f, 1.2f, 0.5f), p.rock);
      s.Box(Vec3(side * (kPost + 1), 1.45f, z), Vec3(0.7f, 0.5f, 0.7f), Shade(p.rock, 0.2f));
    }
  }
  s.Box(Vec3(0, 6.9f, 3), Vec3(2 * kPost + 3.5f, 0.5f, 0.7f), p.trim);
  s.Box(Vec3(0, 6.1f, 3), Vec3(2 * kPost + 1.5f, 0.4f, 0.45f), p.accent);
  s.Box(Vec3(0, 6.5f, 3), Vec3(0.4f, 0.6f, 0.3f), p.accent);
  kit.Draw(root, s, "gate over the road");
  for (float side : {-1.0f, 1.0f}) {
    GameObject* footprint = GameObject::Create(side < 0 ? "FootprintL" : "FootprintR", &root.transform());
    footprint->SetLayer(12);
    footprint->transform().SetLocalPosition(Vec3(side * (kPost + 6), 0.5f, 8));
    footprint->AddComponent<engine::BoxCollider>()->SetSize(Vec3(12, 3, 16));
  }
}

}  // namespace content::roadside
