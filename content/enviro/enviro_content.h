#pragma once
// Each location's environment look: its material set (an EnviroSetup, looked up by
// "Enviro/<map id>"), the scene-wide shared materials that roadside content draws with (the
// environment look copies the location's set into them when a track scene starts), and the
// settings of a track scene's MaterialsManager and DifferentLights.
#include <array>
#include <string>
#include <string_view>

class DifferentLights;
class MaterialsManager;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::enviro {

inline constexpr std::string_view kEnviroSetupPrefix = "Enviro/";

// The shared material of each slot of the environment look, by content path. Roadside objects
// that should follow the location's look draw with these.
inline constexpr std::array<const char*, 12> kSharedMaterials = {
    "Materials/Shared/EnviroA",      "Materials/Shared/EnviroB",       "Materials/Shared/Powerup",
    "Materials/Shared/Ground",       "Materials/Shared/Road",          "Materials/Shared/EnviroPowerup",
    "Materials/Shared/Spare",        "Materials/Shared/EnviroARoof",   "Materials/Shared/TrafficCars",
    "Materials/Shared/DustParticle", "Materials/Shared/DustParticleA", "Materials/Shared/Extra",
};

void RegisterEnviroContent();

// Fills a track scene's environment look for a location: its material set, fog presets and
// headlights, and dust colours. An unknown map id logs and leaves the settings as they are.
bool SetupMaterialsManager(MaterialsManager& look, std::string_view mapId);
// Adds the holders of the shared materials under `parent` (switched off: they draw nothing) and
// hands them to the look as its switchers.
engine::GameObject* AddSharedMaterials(MaterialsManager& look, engine::Transform* parent);
// The light beams of each fog preset of a location.
bool SetupDifferentLights(DifferentLights& lights, std::string_view mapId);

}  // namespace content::enviro
