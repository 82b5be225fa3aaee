// The big stops beside the road, one model per side (s = 1 right, -1 left): the stop's origin is
// the road edge, the road lies towards -s on x, the car comes from -z. Each pickup is a trigger the
// car drives through at the road's outer lane.
#include "content/road/roadside/models.h"

#include <algorithm>

#include "content/road/roadside/footprints.h"

#include "car/TriggerType.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "road/roadside/CoffeeMissed.h"
#include "road/roadside/CollectFX.h"
#include "road/roadside/GasStation.h"
#include "road/roadside/Motel.h"

namespace content::roadside {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {

const Color kCapGold{0.93f, 0.74f, 0.2f, 1};

// A pickup of the given kind: a trigger with its collect effect.
GameObject* Pickup(const Kit& kit, GameObject& parent, const char* name, const Vec3& center, const Vec3& size,
                   ETriggerType kind, const Color& effect) {
  GameObject* p = kit.Trigger(parent, name, center, size);
  p->AddComponent<TriggerType>()->triggerType = kind;
  p->AddComponent<CollectFX>()->vfx = AddCollectEffect(*p, effect);
  return p;
}

// Lamps that swap when the stop has been used: "LightFull" shows until then, "LightEmpty" after.
engine::Animator* UsedLamps(const Kit& kit, GameObject& root, const Vec3& at) {
  Shapes full, empty;
  full.Box(Vec3(0), Vec3(1.4f, 0.45f, 0.25f), Color(0.3f, 0.9f, 0.35f, 1));
  empty.Box(Vec3(0), Vec3(1.4f, 0.45f, 0.25f), Color(0.9f, 0.2f, 0.15f, 1));
  kit.Part(root, "LightFull", full, at);
  kit.Part(root, "LightEmpty", empty, at)->SetActive(false);
  auto used = std::make_shared<engine::AnimationClip>("used", 0.1f);
  used->Visible("LightFull", {{0, false}}).Visible("LightEmpty", {{0, true}});
  auto fresh = std::make_shared<engine::AnimationClip>("fresh", 0.1f);
  fresh->Visible("LightFull", {{0, true}}).Visible("LightEmpty", {{0, false}});
  return AddSwitchAnimator(root, "collected", used, fresh);
}

// A sign board on a pole at the roadside, its face towards the car.
void RoadSign(const Kit& kit, GameObject& root, Shapes& s, float side, float z, const char* text, const Color& board) {
  s.Block(side * 1.6f, 0, z, Vec3(0.25f, 5, 0.25f), kit.pal.metal);
  s.Box(Vec3(side * 1.6f, 5.4f, z), Vec3(2.8f, 1.3f, 0.25f), board);
  kit.Label(root, std::string("Label ") + text, text, Vec3(side * 1.6f, 5.4f, z - 0.2f), 0.7f, kit.pal.signText);
}

// A bottle cap standing on its edge, facing the car.
void Cap(Shapes& s, const Vec3& at, float scale, const Color& c) {
  s.Place(at, Vec3(90, 0, 0), Vec3(scale));
  s.Cylinder(Vec3(0, -0.08f, 0), 0.45f, 0.16f, 12, c);
  for (int i = 0; i < 8; ++i) {
    const float a = 45.0f * static_cast<float>(i);
    s.Place(at, Vec3(90, a, 0), Vec3(scale));
    s.Box(Vec3(0.47f, 0, 0), Vec3(0.08f, 0.16f, 0.12f), Shade(c, -0.15f));
  }
  s.ResetPlace();
}

// Where the edge lines and fence rows break for a stop whose plot runs from `front` to `back` along
// the road, `depth` out from its origin at the road's edge: they stop a piece's reach before it.
void RowBreak(GameObject& root, float side, float front, float back, float depth) {
  AddFootprint(root, {side * 3, side * depth, front - kRowPieceReach, back}, {kEdgeLayer, kFenceLayer});
}

}  // namespace

void BuildCapModel(const Kit& kit, GameObject& root, float scale, float height) {
  BuildCapModel(kit, root, scale, height, kCapGold);
}

void BuildCapModel(const Kit& kit, GameObject& root, float scale, float height, const Color& colour) {
  Shapes s;
  Cap(s, Vec3(0, height, 0), scale, colour);
  kit.Draw(root, s, "cap");
}

void BuildGasStation(const Kit& kit, GameObject& root, int kind, float side) {
  const Palette& p = kit.pal;
  root.SetTag("bigpower");
  Shapes s;
  const Color pad[] = {Shade(p.metal, 0.15f), Shade(p.rock, 0.1f), p.groundDark};
  s.Ground(Vec3(side * 6, 0.02f, 0), 12, 16, pad[kind]);
  const Color post = kind == 2 ? p.wood : p.trim;
  for (float x : {4.0f, 8.0f})
    for (float z : {-5.0f, 5.0f}) s.Block(side * x, 0, z, Vec3(0.3f, 4, 0.3f), post);
  s.Box(Vec3(side * 6, 4.2f, 0), Vec3(6.2f, 0.4f, 12), kind == 2 ? p.roofB : p.accent);
  s.Block(side * 6, 0, 0, Vec3(1.2f, 0.2f, 8), p.trim);
  for (float z : {-2.5f, 2.5f}) {
    s.Block(side * 6, 0.2f, z, Vec3(0.8f, 1.5f, 0.6f), p.accentB);
    s.Box(Vec3(side * 6, 1.3f, z - 0.31f), Vec3(0.5f, 0.35f, 0.02f), p.window);
  }
  kit.House(s, Vec3(side * 13, 0, 0), Vec3(5, 3.5f, 9), kind, -side);
  RoadSign(kit, root, s, side, -7, "FUEL", p.accent);
  kit.Draw(root, s, "gas station " + std::to_string(kind));
  engine::Animator* lamps = UsedLamps(kit, root, Vec3(side * 6, 4.65f, -6.05f));

  GameObject* checker = kit.Trigger(root, "MissedChecker", Vec3(-side * 4, 1, 9), Vec3(10, 2, 1));
  checker->AddComponent<TriggerType>()->triggerType = ETriggerType::MissedCoffee;
  checker->SetActive(false);
  GameObject* pickup = Pickup(kit, root, "FuelPickup", Vec3(-side * 1.0f, 1, 0), Vec3(3, 2, 12), ETriggerType::Fuel,
                              Color(0.4f, 1, 0.4f, 1));
  pickup->AddComponent<GasStation>()->gas = lamps;
  pickup->AddComponent<CoffeeMissed>()->missedChecker = checker;
  RowBreak(root, side, -8, 8, 15.5f);
}

void BuildGarage(const Kit& kit, GameObject& root, float side) {
  const Palette& p = kit.pal;
  root.SetTag("bigpower");
  Shapes s;
  s.Ground(Vec3(side * 5, 0.02f, 0), 10, 14, Shade(p.metal, 0.1f));
  s.Block(side * 10, 0, 0, Vec3(8, 4.5f, 11), p.wallB);
  s.Block(side * 10, 4.5f, 0, Vec3(8.4f, 0.4f, 11.4f), p.roofB);
  for (float z : {-2.6f, 2.6f}) s.Box(Vec3(side * 5.97f, 1.8f, z), Vec3(0.1f, 3.6f, 4.2f), p.metal);
  // A stack of tyres by the door.
  for (int i = 0; i < 3; ++i) s.Cylinder(Vec3(side * 5, 0.4f * static_cast<float>(i), -6.5f), 0.55f, 0.38f, 10, Color(0.12f, 0.12f, 0.13f, 1));
  RoadSign(kit, root, s, side, -7.5f, "REPAIR", p.accentB);
  kit.Draw(root, s, "garage");
  engine::Animator* lamps = UsedLamps(kit, root, Vec3(side * 6, 4.0f, 4.5f));
  GameObject* pickup = Pickup(kit, root, "ServicePickup", Vec3(-side * 1.0f, 1, 0), Vec3(3, 2, 12),
                              ETriggerType::Service, Color(0.4f, 0.7f, 1, 1));
  pickup->AddComponent<GasStation>()->gas = lamps;
  RowBreak(root, side, -7, 7, 14);
}

// The frontage a stop takes in a lot row on the roads that stand their doughnut shop and motel
// among the lots (0: elsewhere the stop stands centred on its place). A row stop spans local
// z 0..frontage, so the lot before ends where it begins and the lot after begins where it ends.
// How far in from a row stop's origin its pickups lie: the lot rows run one and a half to two road
// half-widths out from the middle, so this is the outer lane.
constexpr float kRowLaneReach = 5;

float RowFrontage(const Kit& kit, bool motel) {
  if (kit.loc.id == "poland") return motel ? 12.0f : 4.2f;
  if (kit.loc.id == "ukraine" || kit.loc.id == "mexico") return motel ? 0.0f : 15.3f;
  return 0;
}

void BuildDoughnutShop(const Kit& kit, GameObject& root, float side) {
  const Palette& p = kit.pal;
  root.SetTag("bigpower");
  const Color pink(0.95f, 0.55f, 0.72f, 1), dough(0.82f, 0.58f, 0.32f, 1);
  const float frontage = RowFrontage(kit, false);
  // A kiosk where the row leaves only a narrow plot, a shop with a yard otherwise.
  const bool kiosk = frontage > 0 && frontage < 8;
  const float length = kiosk ? frontage - 0.2f : 12;
  const float mid = frontage > 0 ? frontage * 0.5f : 0;  // the middle of the plot along the road
  const float house = kiosk ? 3.4f : 9;
  Shapes s;
  s.Ground(Vec3(side * 5, 0.02f, mid), 10, length, Shade(p.metal, 0.2f));
  kit.House(s, Vec3(side * (kiosk ? 6.5f : 9), 0, mid), Vec3(kiosk ? 4 : 7, 3.5f, house), 2, -side);
  s.Box(Vec3(side * (kiosk ? 4.2f : 5.2f), 2.6f, mid), Vec3(1.4f, 0.15f, house - 1), pink);  // awning
  // The doughnut on the roof, standing up to face the road.
  const float ring = kiosk ? 0.6f : 1.0f;
  s.Place(Vec3(side * (kiosk ? 6.5f : 9), kiosk ? 5.6f : 7.2f, mid), Vec3(0, 0, 90));
  s.Cylinder(Vec3(0, -0.5f * ring, 0), 2.4f * ring, 1.0f, 14, dough);
  s.Cylinder(Vec3(0, -0.52f * ring, 0), 2.2f * ring, 1.04f, 14, pink, 2.0f);
  s.Cylinder(Vec3(0, -0.6f * ring, 0), 0.85f * ring, 1.2f, 10, Shade(p.ground, -0.3f));
  s.ResetPlace();
  s.Block(side * (kiosk ? 6.5f : 9), 3.5f, mid, Vec3(0.6f, kiosk ? 0.8f : 1.6f, 0.6f), p.metal);
  RoadSign(kit, root, s, side, kiosk ? 0.4f : mid - 6.5f, "DONUTS", pink);
  kit.Draw(root, s, "doughnut shop");
  // The pickup lies in the outer lane, whatever the plot's size: a shop in a lot row stands where the
  // row runs, out beyond the road's edge, and its pickup reaches in from there.
  const float reach = frontage > 0 ? kRowLaneReach : 1.0f;
  Pickup(kit, root, "DoughnutPickup", Vec3(-side * reach, 1, mid), Vec3(frontage > 0 ? 5.0f : 3, 2, 10), ETriggerType::Doughnut, pink);
  RowBreak(root, side, mid - 0.5f * length, mid + 0.5f * length, 12);
}

void BuildMotel(const Kit& kit, GameObject& root, float side) {
  const Palette& p = kit.pal;
  root.SetTag("bigpower");
  root.AddComponent<MotelObj>();
  const float frontage = RowFrontage(kit, true);
  // In a row the motel's building and yard fit its frontage; its caps still run along the lane.
  const float length = frontage > 0 ? frontage - 0.4f : 18;
  const float mid = frontage > 0 ? frontage * 0.5f : 2;
  const float z0 = frontage > 0 ? 8 : 0;  // the caps and prizes, moved with the plot
  const float lane = frontage > 0 ? kRowLaneReach : 1.2f;  // in from the motel to the outer lane
  Shapes s;
  s.Ground(Vec3(side * 5, 0.02f, mid), 10, length + 4 * (frontage > 0 ? 0 : 1), Shade(p.metal, 0.1f));
  s.Block(side * 11, 0, mid, Vec3(6, 3.2f, length), p.wallA);
  s.Block(side * 11, 3.2f, mid, Vec3(6.6f, 0.35f, length + 0.6f), p.roof);
  const int doors = frontage > 0 ? 3 : 5;
  for (int i = 0; i < doors; ++i) {
    const float z = mid - length * 0.5f + 1.5f + 3.6f * static_cast<float>(i);
    s.Box(Vec3(side * 7.97f, 1.0f, z), Vec3(0.1f, 2.0f, 1.0f), p.door);
    s.Box(Vec3(side * 7.97f, 1.6f, z + 1.3f), Vec3(0.1f, 0.8f, 1.0f), p.window);
  }
  const float signZ = frontage > 0 ? 0.5f : -8;
  s.Block(side * 2.5f, 0, signZ, Vec3(0.4f, 7, 0.4f), p.metal);
  s.Box(Vec3(side * 2.5f, 7.4f, signZ), Vec3(3.6f, 1.6f, 0.3f), p.accent);
  kit.Label(root, "Label MOTEL", "MOTEL", Vec3(side * 2.5f, 7.4f, signZ - 0.2f), 0.9f, p.signText);
  kit.Draw(root, s, "motel");
  auto* motel = root.AddComponent<Motel>();

  // Five caps in the outer lane, then the two prizes.
  GameObject* caps = GameObject::Create("Caps", &root.transform());
  for (int i = 0; i < 5; ++i) {
    GameObject* cap = Pickup(kit, *caps, "MotelCap", Vec3(-side * lane, 1, z0 - 8 + 4.0f * static_cast<float>(i)),
                             Vec3(1.4f, 2, 1.4f), ETriggerType::Coin, kCapGold);
    BuildCapModel(kit, *cap, 1, 0);
    cap->AddComponent<MotelCap>()->mot = motel;
  }
  auto grow = std::make_shared<engine::AnimationClip>("prize shows", 0.5f);
  grow->Scale("", {{0, Vec3(0.01f)}, {0.5f, Vec3(1)}}, engine::TweenEase::Smooth);
  GameObject* prizes[2];
  for (int i = 0; i < 2; ++i) {
    GameObject* prize = Pickup(kit, root, i ? "Prize2" : "Prize", Vec3(-side * lane, 1.5f, z0 + 12 + 4.0f * static_cast<float>(i)),
                               Vec3(2, 3, 2), ETriggerType::SuperCoin, kCapGold);
    BuildCapModel(kit, *prize, 2, 0);
    AddPrizeAnimator(*prize, grow);
    prize->GetComponent<engine::Collider>()->SetEnabled(false);
    prize->SetActive(false);
    prizes[i] = prize;
  }
  motel->prize = prizes[0];
  motel->prize2 = prizes[1];
  RowBreak(root, side, mid - 0.5f * length - (frontage > 0 ? 0 : 2), mid + 0.5f * length + (frontage > 0 ? 0 : 2), 14);
}

void BuildJunkyard(const Kit& kit, GameObject& root, float side) {
  const Palette& p = kit.pal;
  root.SetTag("bigpower");
  const Color rust(0.55f, 0.32f, 0.2f, 1), rust2(0.42f, 0.4f, 0.38f, 1);
  Shapes s;
  s.Ground(Vec3(side * 9, 0.02f, 0), 16, 20, p.groundDark);
  // The fence round the yard, open towards the road.
  for (float z : {-9.5f, 9.5f}) s.Block(side * 10, 0, z, Vec3(12, 2.2f, 0.15f), p.metal);
  s.Block(side * 16, 0, 0, Vec3(0.15f, 2.2f, 19), p.metal);
  // Heaps of flattened cars.
  for (int i = 0; i < 6; ++i) {
    const float z = -7 + 2.8f * static_cast<float>(i);
    for (int h = 0; h < 1 + i % 3; ++h)
      s.Block(side * (12.5f + 0.3f * static_cast<float>(h % 2)), 0.9f * static_cast<float>(h), z, Vec3(3.8f, 0.85f, 1.8f),
              (i + h) % 2 ? rust : rust2);
  }
  // A crane.
  s.Block(side * 8, 0, 6, Vec3(0.6f, 7, 0.6f), p.accent);
  s.Box(Vec3(side * 9.5f, 7.2f, 6), Vec3(4.5f, 0.5f, 0.5f), p.accent);
  RoadSign(kit, root, s, side, -8.5f, "JUNK", rust);
  kit.Draw(root, s, "junkyard");

  // The powerup boxes: each opens when taken.
  auto opened = std::make_shared<engine::AnimationClip>("box open", 0.1f);
  opened->Visible("Lid", {{0, false}});
  auto closed = std::make_shared<engine::AnimationClip>("box closed", 0.1f);
  closed->Visible("Lid", {{0, true}});
  const Color lids[] = {p.accent, p.accentB, Color(0.95f, 0.8f, 0.2f, 1)};
  for (int i = 0; i < 3; ++i) {
    GameObject* box = Pickup(kit, root, "JunkBox", Vec3(-side * 1.2f, 1, -4 + 4.0f * static_cast<float>(i)),
                             Vec3(1.6f, 2, 1.6f), ETriggerType::Junkyard, lids[i]);
    Shapes crate, lid;
    crate.Block(0, 0, 0, Vec3(1.2f, 1.0f, 1.2f), p.wood);
    lid.Block(0, 1.0f, 0, Vec3(1.3f, 0.2f, 1.3f), lids[i]);
    kit.Part(*box, "Crate", crate, Vec3(0, -1, 0));
    kit.Part(*box, "Lid", lid, Vec3(0, -1, 0));
    box->AddComponent<GasStation>()->gas = AddSwitchAnimator(*box, "collected", opened, closed);
  }
  RowBreak(root, side, -10, 10, 17);
}

}  // namespace content::roadside
