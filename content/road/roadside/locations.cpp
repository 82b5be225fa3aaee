/*
 * Holds the fixed table of places the roadside is built from: for each one an id, a scenery kind,
 * a palette and three lists of name strings. The rows are written out as constants, assembled on
 * first use and from then on shared read-only. Callers can take the whole table or ask for one row
 * by its id, and both ways lead into the same storage rather than to a copy. Model and scenery
 * code branches on a row's scenery kind and draws with its palette, so an edit to a row shows
 * directly in the models.
 */
#include "content/road/roadside/locations.h"

namespace content::roadside {

namespace {
// Turns 0 to 255 channels into an opaque colour with channels from 0 to 1: C(214, 170, 110) gives
// about 0.84, 0.67, 0.43 with alpha 1. The divisor must stay a float, since whole-number division
// would turn each channel below 255 into 0. Nothing is clamped, so a channel above 255 comes out
// brighter than 1.
constexpr engine::Color C(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// Names stay within 15 letters (a line break counts as one), so a sign shows them without the
// text reaching for new storage.
std::array<Location, kLocationCount> Make() {
  // The outer braces are the array's, the inner ones its elements'. Values are matched by
  // position, so two swapped colours or name lists still compile and only show up as wrong looks
  // or names; keep the twenty colours of a row in the same order as in the others. A space at the
  // end of a string is part of it: "Red " before "Wells" reads as two words, "Frost" before "holm"
  // as one. The id is also used outside this table: AttachLocationScenery adds "_01" to it to find
  // the fog presets, and without a match there the camera gets no cull distance.
  return {{
      {"desert",
       Scenery::Desert,
       {C(214, 170, 110), C(184, 132, 84), C(222, 186, 140), C(196, 120, 82), C(236, 214, 176), C(160, 82, 56),
        C(122, 70, 48), C(246, 236, 214), C(70, 96, 120), C(110, 70, 44), C(230, 84, 48), C(40, 150, 160),
        C(96, 150, 70), C(66, 110, 56), C(120, 86, 56), C(176, 96, 64), C(150, 110, 74), C(150, 150, 156),
        C(40, 90, 60), C(250, 250, 240)},
       {"Dry Gulch", "Cactus Flats", "Rattle Springs", "Dust Hollow", "Red Mesa", "Coyote Bend", "Tumble Creek",
        "Sunburn"},
       {"Red ", "Dry ", "Dust ", "Sand ", "Bone ", "Hot "},
       {"Wells", "Rock", "Gulch", "Flats", "Canyon", "Butte"}},
      {"snow",
       Scenery::Snow,
       {C(236, 240, 246), C(206, 214, 226), C(150, 96, 62), C(196, 70, 60), C(226, 220, 200), C(60, 64, 76),
        C(120, 40, 40), C(250, 250, 250), C(250, 214, 120), C(90, 56, 36), C(200, 40, 46), C(40, 90, 160),
        C(44, 92, 70), C(30, 64, 52), C(90, 64, 44), C(150, 156, 170), C(130, 86, 54), C(170, 176, 186),
        C(24, 70, 130), C(250, 250, 250)},
       {"Frostholm", "Pinefall", "Icemere", "Snowden Cross", "Whitevale", "Coldbrook", "Elk Hollow", "Drift"},
       {"Frost", "Ice", "Snow", "White", "Elk", "Pine"},
       {"holm", "vale", "fjord", "mere", "by", "berg"}},
      {"forest",
       Scenery::Forest,
       {C(96, 140, 70), C(70, 110, 54), C(176, 140, 96), C(214, 204, 176), C(140, 100, 70), C(86, 60, 44),
        C(70, 84, 60), C(236, 226, 200), C(90, 120, 130), C(80, 50, 30), C(220, 150, 40), C(150, 60, 40),
        C(54, 120, 56), C(34, 84, 44), C(96, 66, 40), C(126, 128, 116), C(120, 84, 50), C(140, 140, 140),
        C(70, 50, 30), C(240, 226, 180)},
       {"Mossbrook", "Oakhurst", "Fernwick", "Deerfield", "Old Timber", "Owl Creek", "Birchden", "Greenhollow"},
       {"Moss", "Oak", "Fern", "Birch", "Ash", "Elder"},
       {"brook", "wood", "hurst", "dale", "wick", "glen"}},
      {"japan",
       Scenery::Japan,
       {C(130, 160, 96), C(100, 130, 74), C(240, 236, 226), C(200, 186, 160), C(170, 60, 50), C(64, 70, 80),
        C(110, 60, 50), C(30, 30, 34), C(220, 210, 180), C(80, 56, 40), C(210, 50, 50), C(240, 170, 190),
        C(240, 180, 200), C(70, 120, 70), C(90, 60, 50), C(140, 140, 136), C(150, 100, 60), C(150, 150, 160),
        C(250, 250, 245), C(30, 30, 40)},
       {"Hanamura", "Kitaoka", "Sakurazawa", "Umibe", "Tsukiyama", "Midorigawa", "Kazehara", "Hoshino"},
       {"Kita", "Minami", "Yama", "Hana", "Kaze", "Tsuki"},
       {"mura", "gawa", "saki", "hara", "zawa", "oka"}},
      {"vietnam",
       Scenery::Vietnam,
       {C(120, 170, 70), C(90, 140, 60), C(240, 210, 110), C(230, 170, 90), C(210, 220, 200), C(170, 60, 40),
        C(140, 90, 50), C(250, 240, 210), C(60, 100, 90), C(120, 70, 40), C(220, 40, 40), C(250, 200, 40),
        C(70, 150, 60), C(40, 110, 50), C(120, 90, 60), C(140, 136, 120), C(150, 110, 60), C(150, 150, 150),
        C(200, 30, 30), C(255, 230, 90)},
       {"Ba Lau", "Song Mai", "Lang Xanh", "Cau Do", "Ben Tre Nho", "Nui Thap", "Hoa Lua", "Dong Sen"},
       {"Song ", "Lang ", "Cau ", "Nui ", "Ben ", "Dong "},
       {"Mai", "Xanh", "Do", "Lua", "Sen", "Vang"}},
      {"france",
       Scenery::France,
       {C(150, 170, 90), C(120, 140, 70), C(236, 224, 196), C(220, 200, 160), C(246, 240, 226), C(80, 90, 110),
        C(170, 90, 60), C(250, 250, 246), C(80, 110, 160), C(70, 90, 130), C(150, 110, 200), C(200, 60, 60),
        C(90, 140, 70), C(60, 100, 56), C(110, 80, 56), C(190, 180, 160), C(140, 100, 64), C(120, 130, 140),
        C(40, 60, 130), C(250, 250, 250)},
       {"Saint-Brume", "Vallon-sur-Lys", "Beaupre", "Mireval", "Roche-Dorée", "Clairmont", "Les Aubes", "Fontvive"},
       {"Beau", "Mont", "Clair", "Val", "Fleur", "Bel"},
       {"pre", "lieu", "ville", "mont", "fort", "rive"}},
      {"mars",
       Scenery::Mars,
       {C(190, 96, 60), C(150, 70, 44), C(230, 230, 236), C(180, 186, 196), C(120, 126, 140), C(210, 214, 220),
        C(90, 96, 110), C(60, 200, 220), C(40, 220, 240), C(60, 64, 76), C(250, 140, 40), C(60, 200, 220),
        C(120, 200, 160), C(60, 150, 120), C(90, 96, 110), C(160, 80, 56), C(120, 126, 140), C(170, 176, 190),
        C(30, 34, 48), C(60, 230, 250)},
       {"Ares Base", "Dome Seven", "Olympus Gate", "Red Harbour", "Dustport", "Hellas Rim", "Crater Nine", "Far Camp"},
       {"Dome ", "Base ", "Rim ", "Port ", "Camp ", "Gate "},
       {"One", "Two", "Nine", "Delta", "Sigma", "Nova"}},
      {"poland",
       Scenery::Poland,
       {C(110, 150, 70), C(86, 124, 56), C(236, 230, 214), C(176, 80, 60), C(220, 200, 150), C(150, 60, 46),
        C(70, 74, 80), C(250, 246, 236), C(80, 100, 120), C(100, 60, 40), C(220, 40, 50), C(240, 200, 60),
        C(80, 140, 60), C(50, 100, 50), C(110, 80, 56), C(150, 150, 140), C(140, 96, 60), C(140, 140, 150),
        C(250, 250, 250), C(200, 30, 40)},
       {"Brzozowo", "Wielkie Pole", "Lipniki", "Kamionka", "Zielona Gora", "Debowiec", "Sosnowka", "Jarzebin"},
       {"Brzoz", "Lip", "Kamion", "Debow", "Sosn", "Jagod"},
       {"owo", "niki", "ka", "iec", "ice", "no"}},
      {"mexico",
       Scenery::Mexico,
       {C(200, 170, 100), C(170, 136, 80), C(240, 120, 150), C(250, 210, 80), C(80, 200, 190), C(190, 90, 60),
        C(150, 70, 50), C(250, 246, 230), C(60, 90, 110), C(120, 70, 40), C(230, 60, 90), C(40, 170, 90),
        C(90, 150, 80), C(60, 120, 70), C(120, 84, 56), C(180, 140, 100), C(150, 100, 60), C(160, 150, 140),
        C(40, 140, 80), C(250, 250, 240)},
       {"San Polvo", "Villa Nopal", "Agua Dulce", "El Sombrero", "Santa Chile", "Los Colores", "Pueblo Sol",
        "La Cumbia"},
       {"San ", "Villa ", "Santa ", "El ", "La ", "Los "},
       {"Polvo", "Nopal", "Piedra", "Sol", "Luna", "Maiz"}},
      {"ukraine",
       Scenery::Ukraine,
       {C(140, 170, 70), C(110, 140, 56), C(246, 244, 236), C(230, 220, 190), C(120, 170, 210), C(190, 160, 90),
        C(60, 90, 140), C(250, 250, 250), C(70, 100, 150), C(110, 70, 40), C(250, 210, 40), C(50, 110, 200),
        C(100, 160, 60), C(60, 120, 50), C(110, 80, 50), C(150, 146, 130), C(150, 110, 70), C(150, 150, 156),
        C(40, 90, 180), C(250, 220, 60)},
       {"Verbivka", "Sonyashne", "Kalynivka", "Zoryane", "Stepove", "Vyshneve", "Dubrava", "Lelechky"},
       {"Verb", "Kalyn", "Vyshn", "Dub", "Lypov", "Berez"},
       {"ivka", "ove", "eve", "any", "ivtsi", "yne"}},
  }};
}
}  // namespace

// Hands out the one table by reference. Its rows are never moved or changed, so a Kit can keep
// references to a row and its palette without owning them.
const std::array<Location, kLocationCount>& Locations() {
  // Being local, the table is built on the first call, even when that comes from another file's
  // static initialiser, and the language guarantees a single construction if threads arrive
  // together.
  static const std::array<Location, kLocationCount> all = Make();
  return all;
}

// Compares ids exactly, case included: "snow" finds its row, "Snow" does not. The pointer leads
// into the shared table, so the caller must not delete it.
const Location* FindLocation(std::string_view id) {
  // The loop variable has to be a reference: with a copy, the address returned below would point
  // at a local that is gone after the return. If two rows had the same id, the earlier one would
  // win.
  for (const Location& l : Locations())
    if (l.id == id) return &l;
  // An unknown id is an ordinary result, to be checked before use; a preset name such as "snow_01"
  // ends here too, as AttachLocationScenery's error branch expects.
  return nullptr;
}

}  // namespace content::roadside
