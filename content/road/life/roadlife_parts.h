#pragma once
// What the road-life content shares: its materials by path, small geometry helpers, the sounds it
// plays, and the templates' content paths.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/math.h"
#include "engine/render/types.h"

namespace engine {
class AnimationClip;
class AnimatorController;
class AudioClip;
class AudioSource;
class GameObject;
class Material;
class Mesh;
class MeshBuilder;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace content::roadlife {

// Materials. Everything but the paint takes its colour from the vertices.
inline constexpr const char* kTrafficPaint = "Materials/Traffic/Paint";  // clean and dirt looks, blended by "_Value"
inline constexpr const char* kLit = "Materials/RoadLife/Lit";
inline constexpr const char* kGlow = "Materials/RoadLife/Glow";    // unlit: lamps and lights
inline constexpr const char* kWater = "Materials/RoadLife/Water";  // transparent
inline constexpr const char* kLabel = "Materials/RoadLife/Label";  // the wreck label's picture
inline constexpr const char* kLightBar = "Materials/RoadLife/LightBar";
inline constexpr const char* kParticles = "Materials/RoadLife/Particles";
inline constexpr const char* kTrafficClean = "Textures/Traffic/clean";
inline constexpr const char* kTrafficDirt = "Textures/Traffic/dirt";
inline constexpr const char* kLightBarTexture = "Textures/RoadLife/light_bar";

// Templates.
inline constexpr const char* kTrafficPath = "Road/Traffic";       // the traffic manager with its cars
inline constexpr const char* kTrafficCarPath = "Road/TrafficCar/";  // + kind 0 ... kTrafficKinds - 1
inline constexpr int kTrafficKinds = 12;
inline constexpr const char* kCarAlertPath = "Road/CarAlert";
inline constexpr const char* kCarAlertEmptyPath = "Road/CarAlertEmpty";
inline constexpr const char* kPolicePatrolPath = "Road/PolicePatrol";  // the left-hand post
inline constexpr const char* kPolicePatrolRightPath = "Road/PolicePatrolRight";
inline constexpr const char* kWreckPath = "Road/Wreck";
inline constexpr const char* kEnemyCarsRoot = "EnemyCars/";  // + the car's asset name: its rival wreck
inline constexpr const char* kWreckModelPath = "EnemyCars/Golf";
inline constexpr const char* kTrainCrossingPath = "Road/TrainCrossing";
inline constexpr const char* kTractorPath = "Road/Tractor";
inline constexpr const char* kTirePath = "Road/Tire";
inline constexpr const char* kTireStackPath = "Road/TireStack";
inline constexpr const char* kLearnerRobotPath = "Road/LearnerPark/Robot";
inline constexpr const char* kLearnerRobotsPath = "Road/LearnerPark/Robots";  // manager, robots, routes
inline constexpr const char* kLearnerExitPath = "Road/LearnerPark/Exit";
inline constexpr const char* kDolphinPath = "Road/Wildlife/Dolphin";
inline constexpr const char* kWavePath = "Road/Wildlife/Wave";
inline constexpr const char* kTumbleweedPath = "Road/Wildlife/Tumbleweed";
inline constexpr const char* kEaglePath = "Road/Wildlife/Eagle";
inline constexpr const char* kFishPath = "Road/Wildlife/Fish";
inline constexpr const char* kAddonsPath = "CarAddons/";  // + the add-on's name

void RegisterMaterials();
void RegisterTraffic();
void RegisterPolice();
void RegisterWrecks();
void RegisterHazards();
void RegisterLearnerPark();
void RegisterWildlife();
void RegisterVehicleAddons();

std::shared_ptr<engine::Material> M(const char* path);

// Puts the rival wrecks' placer, with its wreck template, on a road generator's object; call it
// before the road wakes.
void AttachWreckPlacer(engine::GameObject& road);

// A child object at a local pose.
engine::GameObject* Child(engine::GameObject& parent, std::string name, const engine::Vec3& position = engine::Vec3(0),
                          const engine::Vec3& euler = engine::Vec3(0));
// A child that draws `mesh` with the material at `material`.
engine::GameObject* Shape(engine::GameObject& parent, std::string name, std::shared_ptr<engine::Mesh> mesh,
                          const char* material, const engine::Vec3& position = engine::Vec3(0),
                          const engine::Vec3& euler = engine::Vec3(0));
// A box placed by centre and size, in one colour.
std::shared_ptr<engine::Mesh> BoxMesh(const engine::Vec3& size, const engine::Color& color,
                                      const engine::Vec3& center = engine::Vec3(0));
// A wheel: a cylinder lying along x.
std::shared_ptr<engine::Mesh> WheelMesh(float radius, float width, const engine::Color& color);
// A sound source on `o` for a content clip (null clip path: none yet).
engine::AudioSource* Sound(engine::GameObject& o, const char* clipPath, bool loop, bool playOnAwake, float volume = 1);
std::shared_ptr<engine::AudioClip> Clip(const char* path);

// A particle emitter drawn with the shared particle material.
engine::ParticleSystem* Particles(engine::GameObject& o, const engine::Color& color, float rate, float speed,
                                  float size, float lifetime);

// A looping spin of the children at `paths` about x, one turn a second.
std::shared_ptr<engine::AnimationClip> SpinClip(std::string name, std::initializer_list<std::string> paths);

}  // namespace content::roadlife
