#pragma once
// Car paint is per location: one car material "Materials/<map id>" and one texture per paint colour
// "Textures/car_<map id>_<colour>", with a dirty companion ("...b") that the material blends in as
// the car gets dirty on locations whose material has a second texture. The sixteen base colours
// are graded by each location's light, so the same colour number reads differently per place.
#include <string>
#include <string_view>

#include "engine/render/types.h"

class CarColorManager;

namespace content::enviro {
struct Location;
}

namespace content::cars {

inline constexpr int kPaintColorCount = 16;  // colour numbers 0 to 15 of the paint catalogue
inline constexpr const char* kWreckMaterial = "Materials/EnemyCars/Wreck";

// The base paint colour of a colour number (0 for numbers outside the catalogue).
engine::Color BasePaint(int colorNumber);
// The paint colour as graded for a location.
engine::Color LocationPaint(const enviro::Location& location, int colorNumber);
std::string PaintTexturePath(std::string_view mapId, int colorNumber, bool dirty = false);
// "Textures/Menu/car_<map id>_<colour number>": the paint of the track pickers' diorama cars.
std::string MenuPaintTexturePath(std::string_view mapId, int colorNumber);

void RegisterPaint();

// The garage's paint swatches: one flat material per colour number, in its base colour.
std::string SwatchMaterialPath(int colorNumber);
// The menu shows its car with the location look a model takes when nobody named one.
inline constexpr std::string_view kMenuPaintLocation = "desert_01";
// Hands the colour catalogue its swatch per colour number and the menu's car texture per colour
// number, so every car's slots resolve to a material and a texture.
void FillPaintLists(CarColorManager& colors);

}  // namespace content::cars
