/*
 * Builds the shared art of the cars in code: small textures, materials, animation state machines
 * and meshes. RegisterCarPartAssets hands the asset registry a factory per path, and the material
 * factories fetch their textures by path, so the strings on both sides must match. The controllers
 * and the mesh set are function-local statics, built on the first call and then shared by every
 * caller, so a change to one shows on every car that uses it. The geometry helpers draw into a
 * caller's MeshBuilder, and several of them set its transform and reset it when done.
 */
#include "content/carmodels/car_parts.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/texture.h"

namespace content::cars {
namespace {
using namespace engine;

// With these column-vector matrices the right-hand factor acts first: Translate(v) * RotateDeg(a,
// axis) turns a shape about its own origin and then moves it, while the reverse order swings it
// around on a radius of v.
Mat4 Translate(const Vec3& v) { return glm::translate(Mat4(1), v); }
Mat4 RotateDeg(float degrees, const Vec3& axis) { return glm::rotate(Mat4(1), degrees * kDeg2Rad, axis); }

// Radial falloff: 1 in the middle, 0 at the rim, squared for a soft edge.
float Radial(int x, int y, int size) {
  // Samples at the pixel centre and maps it to -1..1. With size 32, x = 0 gives -0.969 and x = 31
  // gives +0.969, so the falloff is symmetric. The exact middle lies between pixels 15 and 16, and
  // the strongest pixel comes out near 0.91.
  const float cx = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2 - 1;
  const float cy = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2 - 1;
  // The clamp must come before the squaring. In the corners the distance exceeds 1, and a negative
  // value squared would turn positive again and light up the corners.
  const float d = Clamp01(1 - std::sqrt(cx * cx + cy * cy));
  return d * d;
}

std::shared_ptr<Texture2D> SoftDot() {
  auto t = std::make_shared<Texture2D>(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) t->SetPixel(x, y, Color(1, 1, 1, Radial(x, y, 32)));
  // Clamping keeps filtering at the border from mixing in pixels of the opposite edge.
  t->SetWrapMode(WrapMode::Clamp);
  t->SetName("soft dot");
  t->Apply();
  return t;
}

std::shared_ptr<Texture2D> ShadowBlob() {
  auto t = std::make_shared<Texture2D>(32, 32);
  // The factor 2.2 pushes the middle past 1 and min cuts it off, which gives a solid core. Full
  // alpha holds while the falloff is at least 1 / 2.2 = 0.45, that is out to about a third of the
  // radius, and it fades to 0 from there.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) t->SetPixel(x, y, Color(0, 0, 0, std::min(1.0f, Radial(x, y, 32) * 2.2f)));
  t->SetWrapMode(WrapMode::Clamp);
  t->SetName("car shadow");
  t->Apply();
  return t;
}

// A cone of light on the road: narrow and bright at the car (v = 0), wide and faint far out.
std::shared_ptr<Texture2D> Beam(const Color& tint) {
  constexpr int kSize = 64;
  auto t = std::make_shared<Texture2D>(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    const float v = (static_cast<float>(y) + 0.5f) / kSize;
    // The half width runs from 0.12 of the texture at the car to 0.5 at the far end, where the
    // cone just fills the full width.
    const float halfWidth = 0.12f + 0.38f * v;
    for (int x = 0; x < kSize; ++x) {
      const float u = std::fabs((static_cast<float>(x) + 0.5f) / kSize - 0.5f);
      const float across = Clamp01(1 - u / halfWidth);
      // Three fades multiplied: squared towards the sides, linear with distance, and a short ramp
      // over the first eighth so the beam has no hard edge at the lamp. On the centre line the
      // peak is at v = 0.125, with a value of 0.875.
      const float a = across * across * (1 - v) * std::min(1.0f, v * 8);
      // The strength goes into the colour and alpha stays 1, because the headlight material blends
      // additively: black pixels add nothing to the road.
      t->SetPixel(x, y, Color(tint.r * a, tint.g * a, tint.b * a, 1));
    }
  }
  t->SetWrapMode(WrapMode::Clamp);
  t->Apply();
  return t;
}

// 4 x 4 tiles of a puff that grows and fades, read left to right from the top row.
std::shared_ptr<Texture2D> PuffSheet() {
  constexpr int kTile = 32, kTiles = 4;
  auto t = std::make_shared<Texture2D>(kTile * kTiles, kTile * kTiles);
  for (int tile = 0; tile < kTiles * kTiles; ++tile) {
    // Tile 5, for example, is row 1, column 1. With the rows flipped below, its pixels start at x
    // = 32, y = 64 of the 128 x 128 sheet.
    const int row = tile / kTiles, column = tile % kTiles;
    // Divides by 15, not 16, so that the last tile reaches exactly 1 and its alpha exactly 0: the
    // puff is fully gone when the sheet ends.
    const float life = static_cast<float>(tile) / (kTiles * kTiles - 1);
    // The radius grows from 0.35 to 0.95 of half a tile. Staying below 1 keeps each puff inside
    // its own tile, so neighbours do not bleed into each other.
    const float radius = 0.35f + 0.6f * life;
    const float alpha = 0.8f * (1 - life);
    for (int y = 0; y < kTile; ++y)
      for (int x = 0; x < kTile; ++x) {
        // Dividing by the radius scales the falloff: the distance reaches 1, and the alpha 0, at
        // the puff's rim instead of the tile's edge.
        const float cx = ((static_cast<float>(x) + 0.5f) / kTile * 2 - 1) / radius;
        const float cy = ((static_cast<float>(y) + 0.5f) / kTile * 2 - 1) / radius;
        const float d = Clamp01(1 - std::sqrt(cx * cx + cy * cy));
        // Row 0 of the sheet is at the top: texture rows count from the bottom.
        t->SetPixel(column * kTile + x, (kTiles - 1 - row) * kTile + y, Color(0.8f, 0.8f, 0.82f, d * alpha));
      }
  }
  t->SetWrapMode(WrapMode::Clamp);
  t->Apply();
  return t;
}

// The texture argument is a plain function pointer, so a lambda passed here must not capture
// anything. Null means no main texture, and a negative gloss leaves the shader's own value in
// place, while 0 is set like any other value.
void RegisterMaterial(const char* path, const char* shader, const Color& color,
                      std::shared_ptr<Texture2D> (*texture)() = nullptr, float gloss = -1) {
  // The factory copies the path and shader pointers, not their text, so both must outlive the
  // registration. String literals and the header's constants do.
  render_assets::RegisterMaterial(path, [=] {
    auto m = std::make_shared<Material>(shader, path);
    m->SetColor(color);
    // Called inside the factory, so the texture is made or looked up when the material is built
    // and not while the assets are being registered.
    if (texture) m->SetMainTexture(texture());
    if (gloss >= 0) m->SetFloat("_Gloss", gloss);
    return m;
  });
}

// --- state machines ---

std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop) {
  return std::make_shared<AnimationClip>(name, length, loop);
}

}  // namespace

void RegisterCarPartAssets() {
  // The three beams share one shape and differ only in tint, so they can be swapped on the same
  // beam mesh.
  render_assets::RegisterTexture(kBeamWarm, [] { return Beam(Color(1.0f, 0.85f, 0.55f, 1)); });
  render_assets::RegisterTexture(kBeamCold, [] { return Beam(Color(0.7f, 0.85f, 1.0f, 1)); });
  render_assets::RegisterTexture(kBeamDim, [] { return Beam(Color(0.55f, 0.5f, 0.4f, 1)); });
  render_assets::RegisterTexture("Textures/Cars/soft_dot", SoftDot);
  render_assets::RegisterTexture("Textures/Cars/shadow", ShadowBlob);
  render_assets::RegisterTexture("Textures/Cars/puff", PuffSheet);
  render_assets::RegisterTexture("Textures/Cars/rust", [] {
    return Texture2D::Noise(Color(0.75f, 0.55f, 0.4f, 1), Color(1.0f, 0.85f, 0.7f, 1), 32, 5, 71);
  });

  // White leaves the colouring to the mesh's vertex colours and to whoever tints the material.
  // Body and trim differ here only in gloss.
  RegisterMaterial(kBodyMaterial, "Kalvero/CarPaint", colors::kWhite, nullptr, 0.5f);
  RegisterMaterial(kTrimMaterial, "Kalvero/CarPaint", colors::kWhite, nullptr, 0.35f);
  RegisterMaterial(kGlowMaterial, "Kalvero/Unlit", colors::kWhite);
  RegisterMaterial(kBrakeLightMaterial, "Kalvero/Unlit", colors::kWhite);
  RegisterMaterial(kShieldMaterial, "Kalvero/UnlitTransparent", Color(0.45f, 0.85f, 1.0f, 0.3f));
  // Smoke and sparks load the same dot by its path instead of calling SoftDot, which would draw a
  // new texture for each material.
  RegisterMaterial(kSmokeMaterial, "Kalvero/Particles", colors::kWhite,
                   [] { return render_assets::LoadTexture("Textures/Cars/soft_dot"); });
  RegisterMaterial(kSparkMaterial, "Kalvero/Additive", colors::kWhite,
                   [] { return render_assets::LoadTexture("Textures/Cars/soft_dot"); });
  RegisterMaterial(kTrailMaterial, "Kalvero/Particles", colors::kWhite);
  RegisterMaterial(kShadowMaterial, "Kalvero/UnlitTransparent", Color(1, 1, 1, 0.55f),
                   [] { return render_assets::LoadTexture("Textures/Cars/shadow"); });
  RegisterMaterial(kPuffMaterial, "Kalvero/UnlitTransparent", colors::kWhite,
                   [] { return render_assets::LoadTexture("Textures/Cars/puff"); });
  // The warm beam is the default look. The cold and dim beams are only registered here, and no
  // material in this function uses them.
  RegisterMaterial(kHeadlightMaterial, "Kalvero/Additive", Color(1, 1, 1, 0.8f),
                   [] { return render_assets::LoadTexture(kBeamWarm); });
  RegisterMaterial(kRustMaterial, "Kalvero/Lit", colors::kWhite,
                   [] { return render_assets::LoadTexture("Textures/Cars/rust"); });
}

// The lambda runs once, on the first call, and the language makes that safe across threads.
// Callers share one const controller, so what differs per car, such as its speed value, has to
// live outside it.
const std::shared_ptr<const AnimatorController>& WheelsController() {
  static const std::shared_ptr<const AnimatorController> controller = [] {
    auto c = std::make_shared<AnimatorController>("car wheels");
    c->AddParameter("speed", AnimatorParameterType::Float, 0);
    // One full turn in a one second loop. The poses at 0 and 360 degrees are the same, so the loop
    // has no visible seam, and the speed parameter scales the playback. Its default of 0 leaves
    // the wheels still until a car sets it.
    auto spin = Clip("spin", 1, true);
    // Each path must match the child names in the model. The clip turns the Tyre child and leaves
    // the wheel node above it untouched.
    for (const char* wheel : {"WheelLF/Tyre", "WheelRF/Tyre", "WheelLR/Tyre", "WheelRR/Tyre"})
      spin->Rotation(wheel, {{0, Vec3(0)}, {1, Vec3(360, 0, 0)}});
    const int state = c->AddState("Spin", spin);
    c->SetSpeedParameter(state, "speed");
    return c;
  }();
  return controller;
}

// The same spin as WheelsController with every path one level deeper, below "Wheels". A change to
// the spin or to the names of the wheels has to be made in both.
const std::shared_ptr<const AnimatorController>& WheelSetController() {
  static const std::shared_ptr<const AnimatorController> controller = [] {
    auto c = std::make_shared<AnimatorController>("car wheel set");
    c->AddParameter("speed", AnimatorParameterType::Float, 0);
    auto spin = Clip("spin", 1, true);
    for (const char* wheel : {"Wheels/WheelLF/Tyre", "Wheels/WheelRF/Tyre", "Wheels/WheelLR/Tyre", "Wheels/WheelRR/Tyre"})
      spin->Rotation(wheel, {{0, Vec3(0)}, {1, Vec3(360, 0, 0)}});
    const int state = c->AddState("Spin", spin);
    c->SetSpeedParameter(state, "speed");
    return c;
  }();
  return controller;
}

// A pose picked by a number rather than a clip played over time: "slide" is the position in the
// clip. 0 rolls the body 5 degrees one way, 1 rolls it 5 degrees the other way, and the default of
// 0.5 sits on the middle key, which is upright.
const std::shared_ptr<const AnimatorController>& BodyLeanController() {
  static const std::shared_ptr<const AnimatorController> controller = [] {
    auto c = std::make_shared<AnimatorController>("car body lean");
    c->AddParameter("slide", AnimatorParameterType::Float, 0.5f);
    auto lean = Clip("lean", 1, false);
    lean->Rotation("", {{0, Vec3(0, 0, 5)}, {0.5f, Vec3(0)}, {1, Vec3(0, 0, -5)}}, TweenEase::Smooth);
    const int state = c->AddState("Lean", lean);
    c->SetTimeParameter(state, "slide");
    return c;
  }();
  return controller;
}

// Driving and braking swap on the "brakes" value, while a jump or a crash can cut in from any
// state and returns to Drive when its parameter is cleared. Braking after a jump therefore passes
// through Drive first.
const std::shared_ptr<const AnimatorController>& BodyMotionController() {
  static const std::shared_ptr<const AnimatorController> controller = [] {
    auto c = std::make_shared<AnimatorController>("car body motion");
    c->AddParameter("speed", AnimatorParameterType::Float, 0);
    c->AddParameter("brakes", AnimatorParameterType::Float, 0);
    c->AddParameter("jump", AnimatorParameterType::Bool, 0);
    c->AddParameter("crash", AnimatorParameterType::Int, 0);

    auto drive = Clip("drive", 0.6f, true);
    drive->Position("", {{0, Vec3(0)}, {0.3f, Vec3(0, 0.012f, 0)}, {0.6f, Vec3(0)}}, TweenEase::Smooth);
    // Scrubbed by the "brakes" value instead of played: 0 is level and 1 is the full 2.5 degree
    // dive, so the dive follows the pedal.
    auto brake = Clip("brake", 1, false);
    brake->Rotation("", {{0, Vec3(0)}, {1, Vec3(2.5f, 0, 0)}});
    auto jump = Clip("jump", 0.4f, false);
    // Rises to 0.3 at 0.15 s and ends at 0.05 rather than 0, so the body stays slightly raised
    // until "jump" is cleared.
    jump->Position("", {{0, Vec3(0)}, {0.15f, Vec3(0, 0.3f, 0)}, {0.4f, Vec3(0, 0.05f, 0)}}, TweenEase::Smooth);
    jump->Rotation("", {{0, Vec3(0)}, {0.15f, Vec3(-5, 0, 0)}, {0.4f, Vec3(0)}}, TweenEase::Smooth);
    auto front = Clip("crash front", 0.5f, false);
    front->Rotation("", {{0, Vec3(0)}, {0.15f, Vec3(-8, 0, 0)}, {0.5f, Vec3(-3, 0, 0)}}, TweenEase::Smooth);
    front->Position("", {{0, Vec3(0)}, {0.15f, Vec3(0, 0.12f, 0)}, {0.5f, Vec3(0, 0.02f, 0)}}, TweenEase::Smooth);
    auto left = Clip("crash left", 0.6f, false);
    left->Rotation("", {{0, Vec3(0)}, {0.6f, Vec3(0, 0, 18)}}, TweenEase::Smooth);
    auto right = Clip("crash right", 0.6f, false);
    right->Rotation("", {{0, Vec3(0)}, {0.6f, Vec3(0, 0, -18)}}, TweenEase::Smooth);
    auto fall = Clip("crash fall", 0.8f, false);
    fall->Rotation("", {{0, Vec3(0)}, {0.8f, Vec3(25, 0, 0)}}, TweenEase::Smooth);
    fall->Position("", {{0, Vec3(0)}, {0.8f, Vec3(0, -0.3f, 0)}}, TweenEase::Smooth);

    const int driveState = c->AddState("Drive", drive);
    c->SetSpeedParameter(driveState, "speed");
    const int brakeState = c->AddState("Brake", brake);
    c->SetTimeParameter(brakeState, "brakes");
    c->AddState("Jump", jump);
    // Greater and Less share the threshold 0.01, so tiny values count as not braking. At exactly
    // 0.01 neither condition holds and the current state stays.
    c->AddTransition("Drive", "Brake").When(*c, "brakes", ConditionMode::Greater, 0.01f);
    c->AddTransition("Brake", "Drive").When(*c, "brakes", ConditionMode::Less, 0.01f);
    // The state has to exist before this line, since FindState looks it up by the hash of its
    // name.
    c->AddTransition(AnimatorController::kAnyState, c->FindState(Animator::StringToHash("Jump")))
        .When(*c, "jump", ConditionMode::If);
    c->AddTransition("Jump", "Drive").When(*c, "jump", ConditionMode::IfNot);
    // The order is the meaning of the "crash" parameter: 1 is front, 2 left, 3 right and 4 fall.
    // Reordering the array changes which crash each number plays.
    const std::shared_ptr<AnimationClip> crashes[4] = {front, left, right, fall};
    for (int i = 0; i < 4; ++i) {
      const std::string name = "Crash" + std::to_string(i + 1);
      const int state = c->AddState(name, crashes[i]);
      // The index is shifted by one because 0 means no crash. With i = 2 the state is "Crash3",
      // entered when "crash" equals 3. A value such as 5 matches no state and changes nothing.
      c->AddTransition(AnimatorController::kAnyState, state)
          .When(*c, "crash", ConditionMode::Equals, static_cast<float>(i + 1));
      c->AddTransition(name, "Drive").When(*c, "crash", ConditionMode::Equals, 0);
    }
    return c;
  }();
  return controller;
}

const std::shared_ptr<const AnimatorController>& DriftDisplayController() {
  static const std::shared_ptr<const AnimatorController> controller = [] {
    auto c = std::make_shared<AnimatorController>("drift display");
    c->AddParameter("opened", AnimatorParameterType::Bool, 0);
    auto closed = Clip("closed", 0.1f, false);
    // Closed holds the display at scale 0 instead of removing it. The opening clip starts from the
    // same 0, swells to 1.15 and settles at 1, while closing has no shrinking clip of its own.
    closed->Scale("", {{0, Vec3(0)}});
    auto open = Clip("open", 0.25f, false);
    open->Scale("", {{0, Vec3(0)}, {0.15f, Vec3(1.15f)}, {0.25f, Vec3(1)}}, TweenEase::Smooth);
    c->AddState("Closed", closed);
    c->AddState("Open", open);
    c->AddTransition("Closed", "Open").When(*c, "opened", ConditionMode::If);
    c->AddTransition("Open", "Closed").When(*c, "opened", ConditionMode::IfNot);
    return c;
  }();
  return controller;
}

// --- geometry helpers ---

void SideProfile(MeshBuilder& mb, std::span<const Vec2> zy, float width, float x, const Color& color) {
  // The prism's own x runs against the car's z and its depth along the car's x.
  std::vector<Vec2> local;
  local.reserve(zy.size());
  // The quarter turn below sends the prism's x to minus z, so z is negated first to cancel that. A
  // point at z = 1, y = 0.5 becomes (-1, 0.5) and lands at z = 1 again.
  for (const Vec2& p : zy) local.push_back(Vec2(-p.x, p.y));
  // The turn acts first, so x shifts the finished shape along the car's own axis. The reset at the
  // end also drops a transform the caller had set, so set it again after this call.
  mb.SetTransform(Translate(Vec3(x, 0, 0)) * RotateDeg(90, kUp));
  mb.Prism(local, width, color);
  mb.ResetTransform();
}

// Moves each edge outwards by d and puts every corner where its two moved edges meet, so the rim
// has the same width all round. Scaling about the middle would give long shapes an uneven rim.
std::vector<Vec2> Inflate(std::span<const Vec2> polygon, float d) {
  const size_t n = polygon.size();
  std::vector<Vec2> out(polygon.begin(), polygon.end());
  // Too few points to enclose an area, so they come back unchanged. This also keeps an empty list
  // away from the division and the modulo by n.
  if (n < 3) return out;
  Vec2 centroid(0);
  // The average of the corners lies inside a convex polygon, so it can tell outside from inside
  // whatever the winding. In a concave shape an edge could be judged the wrong way round.
  for (const Vec2& p : polygon) centroid += p;
  centroid /= static_cast<float>(n);
  auto outward = [&](size_t i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % n];
    Vec2 e = b - a;
    // Two equal points in a row give an edge without length. Its normal is zero instead of a
    // division by zero, and the corner then follows its other edge alone.
    Vec2 normal = glm::length(e) > 0 ? Vec2(e.y, -e.x) / glm::length(e) : Vec2(0);
    if (glm::dot(normal, (a + b) * 0.5f - centroid) < 0) normal = -normal;
    return normal;
  };
  for (size_t i = 0; i < n; ++i) {
    // Edge i - 1 ends at corner i and edge i starts there. Adding n before subtracting keeps the
    // unsigned index from wrapping below zero at i = 0.
    const Vec2 n1 = outward((i + n - 1) % n), n2 = outward(i);
    const float k = 1 + glm::dot(n1, n2);
    // The offset has length d along both normals. At a square corner (1, 1) the normals are (1, 0)
    // and (0, 1), so k = 1, and d = 0.1 gives (1.1, 1.1). When the normals are nearly opposite, k
    // nears 0 and the corner would shoot far away, so it stays put.
    out[i] = polygon[i] + (k > 1e-4f ? (n1 + n2) * (d / k) : Vec2(0));
  }
  return out;
}

void CylinderX(MeshBuilder& mb, const Vec3& center, float radius, float width, int segments, const Color& color) {
  // The builder's cylinder stands along y; a quarter turn about z lays it along x. The centre goes
  // into the translation and the cylinder itself is drawn at the origin, or the turn would move
  // the centre as well.
  mb.SetTransform(Translate(center) * RotateDeg(90, Vec3(0, 0, 1)));
  mb.Cylinder(Vec3(0), radius, width, segments, color);
  mb.ResetTransform();
}

void CylinderZ(MeshBuilder& mb, const Vec3& center, float radius, float length, int segments, const Color& color) {
  // The quarter turn about x lays the upright cylinder along z.
  mb.SetTransform(Translate(center) * RotateDeg(90, Vec3(1, 0, 0)));
  mb.Cylinder(Vec3(0), radius, length, segments, color);
  mb.ResetTransform();
}

// Hands the centre straight to the builder and leaves its transform alone, so unlike CylinderX and
// CylinderZ it can be drawn under a transform the caller has set.
void Sphere(MeshBuilder& mb, const Vec3& center, float radius, int rings, int segments, const Color& color) {
  // Stacked bands: each ring is a short cylinder at the sphere's radius for its height.
  rings = std::max(rings, 2);
  // Latitude runs from -90 to +90 degrees in equal steps, and each band takes its radius from its
  // middle angle, so the end bands do not shrink to nothing. With 7 rings and radius 1, band 3
  // spans y from -0.22 to 0.22 at radius 1, and band 0 has radius 0.22.
  for (int i = 0; i < rings; ++i) {
    const float a0 = kPi * (static_cast<float>(i) / rings - 0.5f);
    const float a1 = kPi * (static_cast<float>(i + 1) / rings - 0.5f);
    const float y0 = std::sin(a0) * radius, y1 = std::sin(a1) * radius;
    const float r = std::cos((a0 + a1) * 0.5f) * radius;
    mb.Cylinder(center + Vec3(0, (y0 + y1) * 0.5f, 0), r, y1 - y0, segments, color);
  }
}

// --- shared meshes ---

const SharedMeshes& Meshes() {
  // Built once on the first call. The struct is const but the meshes it points to are not, so
  // editing one in place would change it for every model.
  static const SharedMeshes meshes = [] {
    SharedMeshes m;
    m.shadow = MakeQuadMesh(1, 1);
    m.crashShadow = MakeQuadMesh(1, 1);
    {
      MeshBuilder b;
      Sphere(b, Vec3(0), 1, 7, 14, colors::kWhite);
      m.shield = b.Build("shield");
    }
    {
      MeshBuilder b;
      for (int i = 0; i < 16; ++i) {
        // Moves the box out to radius 1 first and then turns it, 16 steps of 22.5 degrees making
        // the full circle. A width of 0.42 is just over the 0.40 needed for neighbours to meet, so
        // the ring closes.
        b.SetTransform(RotateDeg(22.5f * static_cast<float>(i), kUp) * Translate(Vec3(0, 0, 1)));
        b.Box(Vec3(0), Vec3(0.42f, 0.05f, 0.05f), Color(0.6f, 0.95f, 1.0f, 1));
      }
      m.shieldRing = b.Build("shield ring");
    }
    {
      // A horseshoe magnet standing up, its poles pointing down.
      MeshBuilder b;
      const Color red(0.85f, 0.12f, 0.1f, 1);
      b.Box(Vec3(0, 0.2f, 0), Vec3(0.5f, 0.12f, 0.12f), red);
      b.Box(Vec3(-0.19f, 0.03f, 0), Vec3(0.12f, 0.25f, 0.12f), red);
      b.Box(Vec3(0.19f, 0.03f, 0), Vec3(0.12f, 0.25f, 0.12f), red);
      // The chrome tips are 0.005 thicker than the red legs and overlap their ends by 0.005, so no
      // faces coincide and flicker.
      b.Box(Vec3(-0.19f, -0.14f, 0), Vec3(0.125f, 0.1f, 0.125f), palette::kChrome);
      b.Box(Vec3(0.19f, -0.14f, 0), Vec3(0.125f, 0.1f, 0.125f), palette::kChrome);
      m.magnet = b.Build("magnet");
    }
    {
      // The learner plate, built at full size: the indicator shows it at 0.15.
      MeshBuilder b;
      const Color red(0.85f, 0.1f, 0.1f, 1);
      b.Box(Vec3(0), Vec3(4, 4, 0.3f), palette::kWhite);
      // The plate's faces are at z = -0.15 and 0.15. The letter boxes span 0.13 to 0.23 on each
      // side, so they are sunk a little into the plate and stand out by 0.08.
      for (float z : {-0.18f, 0.18f}) {
        b.Box(Vec3(-0.6f, 0.2f, z), Vec3(0.7f, 2.6f, 0.1f), red);
        b.Box(Vec3(0.2f, -0.8f, z), Vec3(2.3f, 0.6f, 0.1f), red);
      }
      m.lesson = b.Build("lesson plate");
    }
    {
      MeshBuilder b;
      for (int i = 0; i < 12; ++i) {
        // Twelve boxes at radius 0.2, every 30 degrees, leave a hole of radius about 0.13. They
        // overlap at the middle of the ring and open small notches at its outer edge.
        b.SetTransform(RotateDeg(30.0f * static_cast<float>(i), kUp) * Translate(Vec3(0, 0, 0.2f)));
        b.Box(Vec3(0), Vec3(0.12f, 0.1f, 0.14f), Color(0.78f, 0.52f, 0.3f, 1));
        b.Box(Vec3(0, 0.055f, 0), Vec3(0.125f, 0.03f, 0.13f), Color(0.95f, 0.45f, 0.65f, 1));
      }
      m.donut = b.Build("doughnut");
    }
    {
      MeshBuilder b;
      b.SetTransform(RotateDeg(-90, Vec3(1, 0, 0)));
      b.Quad(Vec3(0), 0.32f, 0.32f);
      m.puff = b.Build("exhaust puff");
    }
    m.beam = MakeQuadMesh(1.5f, 3.2f);
    {
      MeshBuilder b;
      // The box hangs from y = 0 down to -0.18, so the mesh is placed by its upper edge.
      b.Box(Vec3(0, -0.09f, 0), Vec3(0.17f, 0.18f, 0.02f), palette::kDark);
      m.flap = b.Build("mud flap");
    }
    {
      MeshBuilder b;
      // The rod reaches from y = 0 up to 0.6, so the mesh is placed by its foot, and the red tip
      // is centred on the upper end.
      b.Box(Vec3(0, 0.3f, 0), Vec3(0.015f, 0.6f, 0.015f), palette::kDark);
      b.Box(Vec3(0, 0.6f, 0), Vec3(0.04f, 0.04f, 0.04f), palette::kPoliceRed);
      m.antenna = b.Build("antenna");
    }
    {
      MeshBuilder b;
      // Points are (z, y) for SideProfile: the edge at the pole runs from y = 0 down to -0.18 and
      // the tip trails back to z = -0.36. The origin is the upper corner at the pole.
      const Vec2 flag[3] = {{0, 0}, {-0.36f, -0.09f}, {0, -0.18f}};
      SideProfile(b, flag, 0.012f, 0, Color(0.9f, 0.15f, 0.15f, 1));
      m.pennant = b.Build("pennant");
    }
    m.underglow = MakeQuadMesh(1, 1, palette::kNeon);
    return m;
  }();
  return meshes;
}

}  // namespace content::cars
