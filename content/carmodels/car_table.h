#pragma once
// The family of car models: one row per car index, read by the parametric builder. A row names the
// body kind, the cabin shape, its proportions against the kind's standard ones, the add-on parts,
// the extra the cool variant shows and the colour of the trim. Rows follow the cars' display names:
// a truck looks like a truck, a police car carries its lights.
#include <array>
#include <cstdint>
#include <string_view>

namespace content::cars {

enum class Body : uint8_t {
  Hatch, Sedan, Coupe, Wagon, Van, Pickup, Truck, Micro, Buggy, Monster, Roadster, Classic, Jeep, Limo, Hover,
  ThreeWheel, Coffin, Mailbox, Ufo, Sleigh, Sausage,
};

enum class Cabin : uint8_t {
  Hatch,     // short roof, upright back
  Notch,     // three boxes: bonnet, cabin, boot
  Fastback,  // the roof slopes down to the tail
  Box,       // a tall box over most of the length
  Bubble,    // a rounded dome
  Open,      // no roof: a windscreen and seats
  Cab,       // a short cab behind the bonnet, the rest is a bed or a box
};

// Add-on parts, combined as bits.
enum AddOn : uint32_t {
  kNone = 0,
  kPoliceBar = 1u << 0,   // a red and blue light bar and a white side band
  kBeacon = 1u << 1,      // one round lamp on the roof
  kTaxiSign = 1u << 2,
  kRoofRack = 1u << 3,
  kSpoiler = 1u << 4,
  kSnorkel = 1u << 5,
  kBullBar = 1u << 6,
  kSpareWheel = 1u << 7,  // on the tail
  kAntenna = 1u << 8,     // sways with the speed
  kMudflaps = 1u << 9,    // flap with the speed
  kStacks = 1u << 10,     // upright exhaust pipes
  kLuggage = 1u << 11,    // cases on the roof
  kPlow = 1u << 12,
  kChimney = 1u << 13,
  kCross = 1u << 14,      // an ambulance's red crosses
  kHorns = 1u << 15,
  kFins = 1u << 16,       // tail fins
  kScoop = 1u << 17,      // a bonnet scoop
  kLamps = 1u << 18,      // a row of roof lamps
  kWood = 1u << 19,       // wooden side panels
  kGrille = 1u << 20,     // a big chrome grille
  kFlag = 1u << 21,       // a pennant that rocks
  kTrailer = 1u << 22,    // a small trailer that lags behind the turns
  kExtraAxle = 1u << 23,  // a third axle whose wheels copy the rear ones
  kBattery = 1u << 24,    // a charge gauge, shown on the Mars road
  kDome = 1u << 25,       // a glass dome on the back
  kSpots = 1u << 26,      // dark spots over the body
  kBigBulb = 1u << 27,    // a light bulb on the roof
  kSuperKit = 1u << 28,   // a second body part and wheel set shown for the super look (GepardoSuper)
};

// What the cool variant adds over its plain model (it always gets stripes and chrome rims too).
enum class CoolKit : uint8_t { Wing, Scoop, Neon, Rocket, Lamps, Exhausts };

enum class Trim : uint8_t { Chrome, Black, White, Gold, Grey };

struct CarRow {
  std::string_view assetName;  // must match the catalogue's asset name of this index
  Body body;
  Cabin cabin;
  float length, width, height, wheel;  // factors on the body kind's standard size
  uint32_t addOns;
  CoolKit cool;
  Trim trim;
};

inline constexpr int kCarRows = 153;
const std::array<CarRow, kCarRows>& CarRows();

// The car whose cool model has a third look when another car is cool too.
inline constexpr int kSpecialCoolCar = 107;
inline constexpr std::string_view kSpecialCoolSuffix = " SCool";

}  // namespace content::cars
