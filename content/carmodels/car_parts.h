#pragma once
// What every car model shares: the materials and textures of its parts (by content path), the
// animation state machines of the wheels, the body and the drift displays, and a few small
// meshes. Registered once; each is made the first time a model asks for it.
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/types.h"

namespace engine {
class AnimatorController;
class Material;
class Mesh;
class MeshBuilder;
}  // namespace engine

namespace content::cars {

// Materials of the parts that are not painted.
inline constexpr const char* kBodyMaterial = "Materials/Cars/Body";  // each model paints its own copy
inline constexpr const char* kTrimMaterial = "Materials/Cars/Trim";
inline constexpr const char* kGlowMaterial = "Materials/Cars/Glow";  // lamps: unlit, so they shine
inline constexpr const char* kRustMaterial = "Materials/Cars/Rust";  // the wrecked twins
inline constexpr const char* kBrakeLightMaterial = "Materials/Cars/BrakeLight";
inline constexpr const char* kHeadlightMaterial = "Materials/Cars/Headlight";
inline constexpr const char* kShadowMaterial = "Materials/Cars/Shadow";
inline constexpr const char* kShieldMaterial = "Materials/Cars/Shield";
inline constexpr const char* kSmokeMaterial = "Materials/Cars/Smoke";
inline constexpr const char* kSparkMaterial = "Materials/Cars/Spark";
inline constexpr const char* kTrailMaterial = "Materials/Cars/Trail";
inline constexpr const char* kPuffMaterial = "Materials/Cars/Puff";
// Light beams of the headlights, one per look (the fog presets pick among them).
inline constexpr const char* kBeamWarm = "Textures/Lights/beam_warm";
inline constexpr const char* kBeamCold = "Textures/Lights/beam_cold";
inline constexpr const char* kBeamDim = "Textures/Lights/beam_dim";

// The model's ground lies this far below the run controller's object (its ride height).
inline constexpr float kRideHeight = 0.65f;

void RegisterCarPartAssets();

// The state machines, shared by every model.
const std::shared_ptr<const engine::AnimatorController>& WheelsController();
// The wheel spin of a model with two wheel sets: it drives the set named "Wheels".
const std::shared_ptr<const engine::AnimatorController>& WheelSetController();
const std::shared_ptr<const engine::AnimatorController>& BodyLeanController();
const std::shared_ptr<const engine::AnimatorController>& BodyMotionController();
const std::shared_ptr<const engine::AnimatorController>& DriftDisplayController();

// Small meshes shared by every model.
struct SharedMeshes {
  std::shared_ptr<engine::Mesh> shadow, crashShadow, shield, shieldRing, magnet, lesson, donut, puff, beam, flap,
      antenna, pennant, underglow;
};
const SharedMeshes& Meshes();

// Geometry helpers.
// A side profile given as (z, y) points, swept across the car from x - width/2 to x + width/2.
void SideProfile(engine::MeshBuilder& mb, std::span<const engine::Vec2> zy, float width, float x,
                 const engine::Color& color);
// A convex polygon grown outwards by `d` (the points in either winding).
std::vector<engine::Vec2> Inflate(std::span<const engine::Vec2> polygon, float d);
// A cylinder whose axis runs along x (wheels) or z (lamps, pipes), centred on `center`.
void CylinderX(engine::MeshBuilder& mb, const engine::Vec3& center, float radius, float width, int segments,
               const engine::Color& color);
void CylinderZ(engine::MeshBuilder& mb, const engine::Vec3& center, float radius, float length, int segments,
               const engine::Color& color);
// A low-poly sphere (rings x segments), flat faces.
void Sphere(engine::MeshBuilder& mb, const engine::Vec3& center, float radius, int rings, int segments,
            const engine::Color& color);

// Colours of the parts.
namespace palette {
inline constexpr engine::Color kGlass{0.16f, 0.2f, 0.27f, 1};
inline constexpr engine::Color kTyre{0.11f, 0.11f, 0.12f, 1};
inline constexpr engine::Color kDark{0.09f, 0.09f, 0.1f, 1};
inline constexpr engine::Color kChrome{0.86f, 0.87f, 0.9f, 1};
inline constexpr engine::Color kWhite{0.93f, 0.93f, 0.9f, 1};
inline constexpr engine::Color kGold{0.92f, 0.74f, 0.3f, 1};
inline constexpr engine::Color kGrey{0.48f, 0.49f, 0.51f, 1};
inline constexpr engine::Color kHeadlamp{1.0f, 0.96f, 0.78f, 1};
inline constexpr engine::Color kTailLamp{0.75f, 0.08f, 0.06f, 1};
inline constexpr engine::Color kBrakeRed{1.0f, 0.12f, 0.08f, 1};
inline constexpr engine::Color kPoliceRed{1.0f, 0.1f, 0.1f, 1};
inline constexpr engine::Color kPoliceBlue{0.15f, 0.35f, 1.0f, 1};
inline constexpr engine::Color kAmber{1.0f, 0.7f, 0.15f, 1};
inline constexpr engine::Color kRust{0.45f, 0.24f, 0.13f, 1};
inline constexpr engine::Color kRustDark{0.3f, 0.17f, 0.1f, 1};
inline constexpr engine::Color kWood{0.5f, 0.32f, 0.17f, 1};
inline constexpr engine::Color kTan{0.78f, 0.6f, 0.38f, 1};
inline constexpr engine::Color kNeon{0.2f, 1.0f, 0.95f, 1};
inline constexpr engine::Color kFlame{1.0f, 0.5f, 0.1f, 1};
}  // namespace palette

}  // namespace content::cars
