/*
 * Holds the constant table of locations and the lookup by map id. The environment setup walks the
 * table to register materials and uses the lookup to fill a track scene's fog, dust and light
 * beams. The rows live in one static array, so references and pointers handed out here stay valid
 * until the program's static objects are destroyed.
 */
#include "content/enviro/locations.h"

#include "content/carmodels/car_parts.h"

namespace content::enviro {
namespace {
using engine::Color;
using engine::Vec3;
// These short names stand for the beam constants of the car parts, so the table and the cars share
// one definition. The pointers end up in FogPreset::beam, which SetupDifferentLights passes to
// LoadTexture, so they have to be texture paths.
constexpr const char* kWarm = cars::kBeamWarm;
constexpr const char* kCold = cars::kBeamCold;
constexpr const char* kDim = cars::kBeamDim;
}  // namespace

// The array is built on the first call rather than at program start, so code that runs during
// static initialisation can call this too. The language makes that first build thread-safe, and
// later calls return the same array.
const std::array<Location, kLocationCount>& Locations() {
  // Rows are filled by position, in the order of Location's fields. After the fog block come nine
  // colours: groundA, groundB, asphalt, roadLine, dirtRoad, wallA, wallB, roof and powerup, then
  // lightOn. Swapping two of them still compiles and just changes the look. In desert_01 the
  // fourth, (0.95, 0.9, 0.75), is the road line. An eleventh row does not compile, but a missing
  // one does, and leaves a last entry with an empty id and a null beam; change kLocationCount
  // together with the rows.
  static const std::array<Location, kLocationCount> locations = {{
      {"desert_01", Vec3(1.06f, 1.0f, 0.9f), 0.85f, 1.02f, true, Color(0.74f, 0.58f, 0.4f, 1),
       {Color(0.8f, 0.74f, 0.62f, 1), Color(0.82f, 0.66f, 0.46f, 1), Color(0.78f, 0.56f, 0.38f, 1)},
       {{{Color(0.93f, 0.84f, 0.68f, 1), 35, 150, false, kWarm},
         {Color(0.96f, 0.7f, 0.45f, 1), 30, 130, false, kWarm},
         {Color(0.42f, 0.3f, 0.42f, 1), 18, 100, true, kWarm}}},
       Color(0.82f, 0.68f, 0.47f, 1), Color(0.9f, 0.77f, 0.55f, 1), Color(0.3f, 0.29f, 0.3f, 1),
       Color(0.95f, 0.9f, 0.75f, 1), Color(0.7f, 0.52f, 0.34f, 1), Color(0.9f, 0.8f, 0.62f, 1),
       Color(0.8f, 0.55f, 0.4f, 1), Color(0.55f, 0.3f, 0.22f, 1), Color(0.95f, 0.4f, 0.2f, 1), false},
      {"snow_01", Vec3(0.95f, 1.0f, 1.08f), 0.9f, 1.05f, false, Color(0.82f, 0.86f, 0.9f, 1),
       {Color(0.9f, 0.92f, 0.96f, 1), Color(0.85f, 0.88f, 0.92f, 1), Color(0.7f, 0.68f, 0.66f, 1)},
       {{{Color(0.86f, 0.9f, 0.96f, 1), 30, 130, false, kCold},
         {Color(0.72f, 0.78f, 0.9f, 1), 22, 110, true, kCold},
         {Color(0.3f, 0.35f, 0.5f, 1), 15, 90, true, kCold}}},
       Color(0.9f, 0.93f, 0.97f, 1), Color(0.97f, 0.98f, 1.0f, 1), Color(0.34f, 0.35f, 0.38f, 1),
       Color(0.95f, 0.95f, 0.9f, 1), Color(0.75f, 0.72f, 0.7f, 1), Color(0.7f, 0.45f, 0.4f, 1),
       Color(0.5f, 0.6f, 0.75f, 1), Color(0.3f, 0.32f, 0.4f, 1), Color(0.9f, 0.2f, 0.25f, 1), true},
      {"forest_01", Vec3(0.95f, 1.03f, 0.92f), 0.95f, 0.92f, true, Color(0.34f, 0.26f, 0.17f, 1),
       {Color(0.6f, 0.6f, 0.56f, 1), Color(0.45f, 0.38f, 0.28f, 1), Color(0.38f, 0.3f, 0.2f, 1)},
       {{{Color(0.72f, 0.82f, 0.76f, 1), 28, 130, false, kWarm},
         {Color(0.6f, 0.7f, 0.62f, 1), 22, 110, false, kWarm},
         {Color(0.22f, 0.3f, 0.3f, 1), 14, 85, true, kDim}}},
       Color(0.3f, 0.46f, 0.24f, 1), Color(0.4f, 0.56f, 0.3f, 1), Color(0.27f, 0.27f, 0.28f, 1),
       Color(0.9f, 0.88f, 0.8f, 1), Color(0.42f, 0.32f, 0.2f, 1), Color(0.8f, 0.72f, 0.58f, 1),
       Color(0.45f, 0.32f, 0.22f, 1), Color(0.35f, 0.22f, 0.18f, 1), Color(0.95f, 0.55f, 0.15f, 1), false},
      {"japan_01", Vec3(1.02f, 0.98f, 1.02f), 0.8f, 1.08f, false, Color(0.6f, 0.58f, 0.56f, 1),
       {Color(0.78f, 0.78f, 0.8f, 1), Color(0.7f, 0.66f, 0.62f, 1), Color(0.64f, 0.58f, 0.5f, 1)},
       {{{Color(0.92f, 0.86f, 0.9f, 1), 32, 140, false, kWarm},
         {Color(0.96f, 0.76f, 0.7f, 1), 26, 120, false, kWarm},
         {Color(0.28f, 0.24f, 0.4f, 1), 16, 95, true, kCold}}},
       Color(0.5f, 0.62f, 0.42f, 1), Color(0.62f, 0.72f, 0.5f, 1), Color(0.3f, 0.3f, 0.33f, 1),
       Color(0.98f, 0.96f, 0.92f, 1), Color(0.6f, 0.6f, 0.58f, 1), Color(0.94f, 0.92f, 0.88f, 1),
       Color(0.3f, 0.32f, 0.38f, 1), Color(0.78f, 0.25f, 0.22f, 1), Color(0.95f, 0.45f, 0.55f, 1), false},
      {"vietnam_01", Vec3(1.0f, 1.04f, 0.95f), 1.1f, 0.98f, true, Color(0.55f, 0.34f, 0.22f, 1),
       {Color(0.7f, 0.66f, 0.58f, 1), Color(0.62f, 0.42f, 0.3f, 1), Color(0.58f, 0.34f, 0.22f, 1)},
       {{{Color(0.82f, 0.88f, 0.78f, 1), 26, 120, false, kWarm},
         {Color(0.86f, 0.78f, 0.6f, 1), 22, 105, false, kWarm},
         {Color(0.3f, 0.3f, 0.24f, 1), 14, 85, true, kWarm}}},
       Color(0.32f, 0.55f, 0.26f, 1), Color(0.45f, 0.66f, 0.3f, 1), Color(0.3f, 0.28f, 0.27f, 1),
       Color(0.94f, 0.92f, 0.8f, 1), Color(0.62f, 0.36f, 0.24f, 1), Color(0.92f, 0.86f, 0.62f, 1),
       Color(0.75f, 0.6f, 0.42f, 1), Color(0.55f, 0.28f, 0.2f, 1), Color(0.95f, 0.8f, 0.2f, 1), false},
      {"france_01", Vec3(1.04f, 1.0f, 0.96f), 0.75f, 1.05f, false, Color(0.6f, 0.55f, 0.45f, 1),
       {Color(0.8f, 0.78f, 0.72f, 1), Color(0.72f, 0.66f, 0.54f, 1), Color(0.66f, 0.58f, 0.44f, 1)},
       {{{Color(0.86f, 0.9f, 0.94f, 1), 34, 145, false, kWarm},
         {Color(0.94f, 0.82f, 0.74f, 1), 28, 125, false, kWarm},
         {Color(0.36f, 0.32f, 0.46f, 1), 16, 95, true, kWarm}}},
       Color(0.52f, 0.62f, 0.32f, 1), Color(0.7f, 0.7f, 0.38f, 1), Color(0.32f, 0.31f, 0.3f, 1),
       Color(0.96f, 0.94f, 0.86f, 1), Color(0.64f, 0.58f, 0.46f, 1), Color(0.93f, 0.88f, 0.76f, 1),
       Color(0.82f, 0.76f, 0.66f, 1), Color(0.55f, 0.3f, 0.26f, 1), Color(0.3f, 0.45f, 0.85f, 1), false},
      {"mars_01", Vec3(1.12f, 0.9f, 0.82f), 0.8f, 0.95f, true, Color(0.74f, 0.36f, 0.2f, 1),
       {Color(0.78f, 0.5f, 0.38f, 1), Color(0.76f, 0.4f, 0.26f, 1), Color(0.7f, 0.34f, 0.2f, 1)},
       {{{Color(0.86f, 0.6f, 0.46f, 1), 28, 130, false, kCold},
         {Color(0.7f, 0.46f, 0.42f, 1), 22, 110, true, kCold},
         {Color(0.24f, 0.18f, 0.26f, 1), 14, 85, true, kCold}}},
       Color(0.7f, 0.36f, 0.22f, 1), Color(0.82f, 0.48f, 0.3f, 1), Color(0.32f, 0.26f, 0.26f, 1),
       Color(0.95f, 0.85f, 0.7f, 1), Color(0.64f, 0.32f, 0.2f, 1), Color(0.86f, 0.86f, 0.9f, 1),
       Color(0.6f, 0.62f, 0.68f, 1), Color(0.3f, 0.32f, 0.36f, 1), Color(0.3f, 0.9f, 0.8f, 1), true},
      {"poland_01", Vec3(0.97f, 0.99f, 1.02f), 0.7f, 0.93f, false, Color(0.45f, 0.42f, 0.38f, 1),
       {Color(0.68f, 0.68f, 0.68f, 1), Color(0.55f, 0.5f, 0.44f, 1), Color(0.48f, 0.42f, 0.34f, 1)},
       {{{Color(0.78f, 0.8f, 0.82f, 1), 26, 120, false, kWarm},
         {Color(0.66f, 0.68f, 0.72f, 1), 20, 100, true, kWarm},
         {Color(0.25f, 0.26f, 0.32f, 1), 14, 85, true, kDim}}},
       Color(0.4f, 0.5f, 0.3f, 1), Color(0.5f, 0.58f, 0.36f, 1), Color(0.3f, 0.3f, 0.31f, 1),
       Color(0.92f, 0.9f, 0.84f, 1), Color(0.5f, 0.44f, 0.36f, 1), Color(0.78f, 0.76f, 0.7f, 1),
       Color(0.6f, 0.58f, 0.55f, 1), Color(0.55f, 0.24f, 0.2f, 1), Color(0.85f, 0.2f, 0.25f, 1), true},
      {"mexico_01", Vec3(1.08f, 0.98f, 0.88f), 1.15f, 1.02f, true, Color(0.8f, 0.62f, 0.4f, 1),
       {Color(0.84f, 0.76f, 0.62f, 1), Color(0.84f, 0.66f, 0.44f, 1), Color(0.8f, 0.58f, 0.36f, 1)},
       {{{Color(0.96f, 0.88f, 0.7f, 1), 36, 150, false, kWarm},
         {Color(0.98f, 0.68f, 0.42f, 1), 30, 130, false, kWarm},
         {Color(0.46f, 0.26f, 0.36f, 1), 18, 100, true, kWarm}}},
       Color(0.74f, 0.6f, 0.38f, 1), Color(0.84f, 0.7f, 0.46f, 1), Color(0.32f, 0.3f, 0.3f, 1),
       Color(0.96f, 0.92f, 0.76f, 1), Color(0.72f, 0.52f, 0.32f, 1), Color(0.95f, 0.62f, 0.45f, 1),
       Color(0.4f, 0.72f, 0.65f, 1), Color(0.75f, 0.35f, 0.2f, 1), Color(0.95f, 0.3f, 0.5f, 1), false},
      {"ukraine_01", Vec3(1.02f, 1.02f, 0.94f), 1.0f, 1.0f, true, Color(0.5f, 0.4f, 0.26f, 1),
       {Color(0.74f, 0.72f, 0.66f, 1), Color(0.6f, 0.52f, 0.38f, 1), Color(0.5f, 0.4f, 0.26f, 1)},
       {{{Color(0.8f, 0.88f, 0.96f, 1), 32, 140, false, kWarm},
         {Color(0.94f, 0.84f, 0.62f, 1), 26, 120, false, kWarm},
         {Color(0.3f, 0.3f, 0.44f, 1), 15, 90, true, kCold}}},
       Color(0.72f, 0.66f, 0.3f, 1), Color(0.84f, 0.76f, 0.36f, 1), Color(0.31f, 0.3f, 0.3f, 1),
       Color(0.95f, 0.92f, 0.8f, 1), Color(0.55f, 0.44f, 0.28f, 1), Color(0.94f, 0.92f, 0.86f, 1),
       Color(0.35f, 0.5f, 0.75f, 1), Color(0.45f, 0.35f, 0.3f, 1), Color(0.98f, 0.82f, 0.15f, 1), false},
  }};
  // The presets above keep a pattern worth preserving in a new row. Fog closes in from one preset
  // to the next: desert_01 goes from 35-150 through 30-130 to 18-100, with start below end each
  // time. Headlights are off in the first preset and on in the third. The second has them on in
  // snow_01, mars_01 and poland_01, which are also the rows with lightOn set.
  return locations;
}

// The match is exact and case-sensitive: "mars_01" gives the seventh row, while "mars" or
// "Mars_01" gives null. Ids have to be unique, because the first match wins and a later duplicate
// would never be found. The id also becomes part of the asset paths, so renaming a location moves
// its textures, materials and setup to new paths.
const Location* FindLocation(std::string_view id) {
  // The loop variable has to be a reference. Its address is returned, and the address of a copy
  // would dangle as soon as the loop step ended.
  for (const Location& l : Locations())
    if (l.id == id) return &l;
  // Null is the normal answer for an unknown map. SetupMaterialsManager and SetupDifferentLights
  // test for it, log a warning and return false without touching the settings.
  return nullptr;
}

}  // namespace content::enviro
