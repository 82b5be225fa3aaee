/*
 * Builds simple box-and-cylinder car models and registers them as templates under "Cars/".
 * Registration keeps just an index and a cool flag for an address; the meshes are made later, when
 * the template runs BuildModel on a root object. BuildModel asks LookOf for the shape, colours and
 * size that follow from the index, turns them into a body mesh, then places wheels and named
 * points from the same length and width. Each build makes its own body mesh, while wheels and
 * material come from function-level statics shared by the models.
 */
#include "content/cars/car_models.h"

#include <cmath>
#include <memory>
#include <string>

#include "car/CarObject.h"
#include "catalogue/CarNames.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/scene/assets.h"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec3;

// The model's origin rides 0.65 above the road, as the run controller places the body.
constexpr float kRide = 0.65f;
// BuildModel sets the wheel centre at 0.34 - 0.65 = -0.31, so the tyre's lowest point is at -0.65,
// exactly on the road. Changing the radius keeps this contact, since the centre is derived from
// it.
constexpr float kWheelRadius = 0.34f;

// Body shapes, chosen by car index, so that neighbours in the picker look different.
enum class Shape { Hatch, Sedan, Pickup, Van };

struct Look {
  Shape shape;
  Color paint;
  Color trim;
  float length, width;
};

// Hue counts in whole turns, so the floor lets a growing index wrap round. With h = 0 the clamped
// channels are 1, 0, 0 (red); with h = 1/3 they are 0, 1, 0 (green). Saturation then blends from
// white towards that colour and value scales the result.
Color Hue(float h, float saturation, float value) {
  h -= std::floor(h);
  const float r = std::clamp(std::abs(h * 6 - 3) - 1, 0.0f, 1.0f);
  const float g = std::clamp(2 - std::abs(h * 6 - 2), 0.0f, 1.0f);
  const float b = std::clamp(2 - std::abs(h * 6 - 4), 0.0f, 1.0f);
  const Vec3 c = (Vec3(1) + (Vec3(r, g, b) - Vec3(1)) * saturation) * value;
  return {c.x, c.y, c.z, 1};
}

// Depends on nothing but its arguments, so a car looks the same each time it is built. Index 5
// gives 5 % 4 = 1 (Sedan), length 3.7 + 0.2 * 2 = 4.1 and width 1.7 + 0.1 * 1 = 1.8. Shape and
// size repeat every 12 cars, and the hue then tells them apart. The index must not be negative, or
// the cast leaves the enum's range.
Look LookOf(int index, bool cool) {
  Look look;
  look.shape = static_cast<Shape>(index % 4);
  // Golden-ratio steps spread the paint hues evenly over the catalogue.
  const float h = 0.07f + 0.618034f * static_cast<float>(index);
  look.paint = Hue(h, cool ? 0.9f : 0.7f, cool ? 0.95f : 0.85f);
  look.trim = cool ? Color{0.95f, 0.78f, 0.25f, 1} : Color{0.82f, 0.84f, 0.86f, 1};
  look.length = 3.7f + 0.2f * static_cast<float>(index % 3);
  look.width = 1.7f + 0.1f * static_cast<float>((index / 3) % 2);
  return look;
}

// Made on the first call and then reused. The colour is white because paint, glass and lights are
// coloured per box in the mesh.
std::shared_ptr<engine::Material> SharedLit() {
  static auto material = [] {
    auto m = std::make_shared<engine::Material>("Kalvero/Lit", "car parts");
    m->SetColor(Color(1));
    return m;
  }();
  return material;
}

// Coordinates are relative to the model's origin, with x across, y up and z towards the front.
// Parts are scaled by L and W so that they stay in proportion over the range of sizes LookOf
// gives.
std::shared_ptr<engine::Mesh> BodyMesh(const Look& look) {
  const float L = look.length, W = look.width;
  const Color glass{0.12f, 0.15f, 0.2f, 1};
  const Color dark{0.1f, 0.1f, 0.11f, 1};
  engine::MeshBuilder b;
  // Lower body between the wheels' tops and the belt line, bumpers at both ends.
  b.Box({0, -0.18f, 0}, {W, 0.5f, L}, look.paint);
  b.Box({0, -0.34f, L * 0.5f}, {W * 0.96f, 0.2f, 0.12f}, dark);
  b.Box({0, -0.34f, -L * 0.5f}, {W * 0.96f, 0.2f, 0.12f}, dark);
  // Lights: white at the front, red at the back.
  b.Box({W * 0.33f, -0.08f, L * 0.5f + 0.01f}, {0.3f, 0.12f, 0.04f}, {1, 0.96f, 0.8f, 1});
  b.Box({-W * 0.33f, -0.08f, L * 0.5f + 0.01f}, {0.3f, 0.12f, 0.04f}, {1, 0.96f, 0.8f, 1});
  b.Box({W * 0.35f, -0.08f, -L * 0.5f - 0.01f}, {0.26f, 0.12f, 0.04f}, {0.85f, 0.1f, 0.1f, 1});
  b.Box({-W * 0.35f, -0.08f, -L * 0.5f - 0.01f}, {0.26f, 0.12f, 0.04f}, {0.85f, 0.1f, 0.1f, 1});
  // In each case the glass box is slightly wider but shorter than the painted box it sits in. It
  // therefore shows as side windows, and the two side faces never share a plane, which would
  // flicker.
  switch (look.shape) {
    case Shape::Hatch:
      b.Box({0, 0.3f, -L * 0.08f}, {W * 0.86f, 0.46f, L * 0.56f}, look.paint);
      b.Box({0, 0.32f, -L * 0.08f}, {W * 0.88f, 0.3f, L * 0.5f}, glass);
      break;
    case Shape::Sedan:
      b.Box({0, 0.28f, -L * 0.04f}, {W * 0.84f, 0.42f, L * 0.46f}, look.paint);
      b.Box({0, 0.3f, -L * 0.04f}, {W * 0.86f, 0.28f, L * 0.4f}, glass);
      // Boot lid strip: it spans y 0.065 to 0.115, so it dips just under the lower body's top at
      // 0.07 and leaves no gap.
      b.Box({0, 0.09f, -L * 0.38f}, {W * 0.9f, 0.05f, L * 0.2f}, look.trim);
      break;
    case Shape::Pickup:
      b.Box({0, 0.32f, L * 0.1f}, {W * 0.9f, 0.5f, L * 0.34f}, look.paint);
      b.Box({0, 0.34f, L * 0.1f}, {W * 0.92f, 0.32f, L * 0.28f}, glass);
      // Bed rails run from -0.48 L to -0.02 L and so reach into the cab, whose back is at -0.07 L.
      b.Box({W * 0.45f, 0.14f, -L * 0.25f}, {0.08f, 0.16f, L * 0.46f}, look.trim);
      b.Box({-W * 0.45f, 0.14f, -L * 0.25f}, {0.08f, 0.16f, L * 0.46f}, look.trim);
      break;
    case Shape::Van:
      b.Box({0, 0.42f, -L * 0.06f}, {W * 0.96f, 0.72f, L * 0.8f}, look.paint);
      b.Box({0, 0.52f, L * 0.22f}, {W * 0.98f, 0.34f, L * 0.2f}, glass);
      b.Box({0, 0.82f, -L * 0.06f}, {W * 0.6f, 0.06f, L * 0.5f}, look.trim);
      break;
  }
  return b.Build("car body");
}

std::shared_ptr<engine::Mesh> WheelMesh() {
  static auto mesh = [] {
    engine::MeshBuilder b;
    // An upright cylinder laid on its side, with a lighter hub.
    b.SetTransform(glm::rotate(engine::Mat4(1), engine::kPi / 2, Vec3(0, 0, 1)));
    b.Cylinder({0, 0, 0}, kWheelRadius, 0.28f, 10, {0.08f, 0.08f, 0.09f, 1});
    // The hub is 0.02 longer than the tyre, so it stands out 0.01 on both sides instead of being
    // buried.
    b.Cylinder({0, 0, 0}, kWheelRadius * 0.55f, 0.3f, 8, {0.7f, 0.7f, 0.72f, 1});
    return b.Build("car wheel");
  }();
  return mesh;
}

GameObject* Point(const char* name, GameObject& root, const Vec3& local) {
  GameObject* o = engine::World::Get().CreateObject(name, &root.transform());
  o->transform().SetLocalPosition(local);
  return o;
}

void BuildModel(GameObject& root, int index, bool cool) {
  const Look look = LookOf(index, cool);
  auto* car = root.AddComponent<CarObject>();
  // The body hangs from its own pivot so that it can lean without moving the probes.
  GameObject* pivot = Point("CarBodyMeshBox", root, {0, 0, 0});
  GameObject* body = engine::World::Get().CreateObject("CarBodyMesh", &pivot->transform());
  body->AddComponent<engine::MeshRenderer>(BodyMesh(look), SharedLit());
  const float wheelY = kWheelRadius - kRide;
  // Wheel offsets follow the body size: a car 3.7 long and 1.7 wide gets wheels at x 0.75 and z
  // 1.2 either side of the middle.
  const float wx = look.width * 0.5f - 0.1f, wz = look.length * 0.5f - 0.65f;
  const char* wheelNames[4] = {"WheelLF", "WheelRF", "WheelLR", "WheelRR"};
  // Same order as wheelNames, as the loop pairs them by position: left is -x and front is +z.
  const Vec3 wheelAt[4] = {{-wx, wheelY, wz}, {wx, wheelY, wz}, {-wx, wheelY, -wz}, {wx, wheelY, -wz}};
  for (int i = 0; i < 4; ++i) Point(wheelNames[i], root, wheelAt[i])->AddComponent<engine::MeshRenderer>(WheelMesh(), SharedLit());
  // The probes sit a little inside the bumpers: at length 3.7 they are 1.665 from the middle,
  // against a half length of 1.85.
  car->frontCollision = &Point("FrontCollision", root, {0, 0, look.length * 0.45f})->transform();
  car->backCollision = &Point("BackCollision", root, {0, 0, -look.length * 0.45f})->transform();
  car->carFollower = &Point("CarFollower", root, {0, 0, 0})->transform();
  // Both follow points are one transform here, so moving one moves the other.
  car->carFollowerClose = car->carFollower;
}

void RegisterModel(const std::string& address, int index, bool cool) {
  engine::AssetRegistry::RegisterTemplate(address, [index, cool](GameObject& root) { BuildModel(root, index, cool); });
}

}  // namespace

// Each car gets a plain and a cool address built from the same index, so they share shape and size
// and differ in colours. The " SCool" address also passes cool as true, so it builds the same look
// as that car's cool variant.
void RegisterCarModels() {
  for (int i = 0; i < CarNames::kCarCount; ++i) {
    const std::string name(CarNames::carObjNames[static_cast<size_t>(i)]);
    RegisterModel("Cars/" + name, i, false);
    RegisterModel("Cars/" + name + std::string(CarNames::coolSuffix), i, true);
  }
  // The one car whose cool variant has a third look when its partner car is cool too.
  RegisterModel("Cars/" + std::string(CarNames::carObjNames[107]) + " SCool", 107, true);
}

}  // namespace content
