#pragma once
// The parametric car builder: fills a model template from one row of the car table, with every
// named part the car model component needs (body and its pivot, four wheels, collision points,
// lights, shield, smoke and effect emitters, shadows, drift displays, follow points).
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "content/carmodels/car_table.h"

namespace engine {
class GameObject;
class Material;
}

namespace content::cars {

enum class Variant { Plain, Cool, SpecialCool };

// "Cars/<asset name>", with " Cool" or " SCool" for the variants.
std::string ModelPath(const CarRow& row, Variant variant);

// Builds the model under `root` (an inactive template root): the root carries the model at the
// run controller's origin, its child "Model" the car model component at ground level.
void BuildCarModel(engine::GameObject& root, const CarRow& row, Variant variant);

// Builds the menu's model of this car under `root` (an inactive template root), at ground level:
// its "Body" drawn with `paint`, trim, lamps and wheels, and an animator; no car model component.
void BuildMenuCarModel(engine::GameObject& root, const CarRow& row, Variant variant,
                       const std::shared_ptr<engine::Material>& paint);

// Builds the rival's wreck of this car under `root` (an inactive template root), at ground level:
// the shell drawn with `paint` (a wreck's paint is set per rival), trim, three wheels, a collider
// and the wreck's paint component.
void BuildWreckedCarModel(engine::GameObject& root, const CarRow& row, const std::shared_ptr<engine::Material>& paint);

// Names of the objects every model has, found under "Model".
inline constexpr std::array<std::string_view, 40> kNamedParts = {
    "BodyBox",    "BodyLean",    "BodyMotion",   "Body",        "Details",     "Glow",        "BrakeLights",
    "Headlights", "WheelLF",     "WheelRF",      "WheelLR",     "WheelRR",     "FrontCollision",
    "BackCollision", "CarFollower", "CarFollowerClose", "Shield", "ShieldLight", "Magnet",     "Lesson",
    "ShadowRide", "ShadowCrash", "EngineHitFX",  "EngineCrashFX", "SteamVFX",  "HitVFX",      "MoneyVFX",
    "VFX Break", "Donut",       "Explosion",    "Exhaust",     "TrailL",      "TrailR",      "DirtL",
    "DirtR",      "AsphaltL",    "AsphaltR",     "DriftLeft",   "DriftRight",  "SkidL",
};

}  // namespace content::cars
