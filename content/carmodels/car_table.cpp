/*
 * Holds the build sheet of the cars as one constant table: a row gives a name, a body and cabin
 * kind, four size factors, a set of extras, a cool kit and a trim. A car is known by its position
 * in the table, which the number at the end of each row spells out. The extras are bit flags
 * joined with |, so one car can carry several, and kNone stands for an empty set. CarRows hands
 * out the whole table by reference, and nothing here changes it after it is built.
 */
#include "content/carmodels/car_table.h"

namespace content::cars {
namespace {
using B = Body;
using C = Cabin;
using K = CoolKit;
using T = Trim;
// Another name for the kPoliceBar flag, not a flag of its own, so testing a row for kPoliceBar
// finds every row marked kPolice. It joins with other extras like any flag: "Police Dodge" has
// kPolice | kBeacon. A police twin can be a copy of the civilian row plus this flag, as "Octanet"
// (83) and "Octanet Police" (84) show. Those copies are written out by hand, so a new size for one
// twin has to be repeated in the other.
constexpr uint32_t kPolice = kPoliceBar;
}  // namespace

// Proportions are factors on the kind's standard length, width, roof height and wheel size.
const std::array<CarRow, kCarRows>& CarRows() {
  // The values are matched to CarRow's members by position, and the four floats are length, width,
  // roof height and wheel size, so swapping two of them still compiles. "Slimcar" (96) with 1.05,
  // 0.9, 0.85, 0.95 is 5% longer, 10% narrower and 15% lower than its kind, on wheels 5% smaller.
  // Add new rows at the end: one put in the middle shifts the number of every later car. More rows
  // than kCarRows do not compile, but too few do, and the rest are then filled with zeros, size
  // factors included.
  static const std::array<CarRow, kCarRows> rows = {{
      {"Golf", B::Hatch, C::Hatch, 1.0f, 1.0f, 1.0f, 1.0f, kAntenna, K::Wing, T::Black},                     // 0
      {"Halftone Truck", B::Pickup, C::Cab, 1.0f, 1.0f, 1.0f, 1.0f, kMudflaps, K::Scoop, T::Chrome},          // 1
      {"Rustler Cabrio", B::Roadster, C::Open, 1.05f, 1.0f, 1.0f, 1.0f, kNone, K::Neon, T::Chrome},          // 2
      {"Monster Truck", B::Monster, C::Cab, 1.0f, 1.0f, 1.0f, 1.0f, kLamps | kBullBar, K::Rocket, T::Black},  // 3
      {"Police Dodge", B::Sedan, C::Notch, 1.05f, 1.05f, 1.0f, 1.0f, kPolice | kBeacon, K::Scoop, T::Chrome}, // 4
      {"CV", B::Classic, C::Bubble, 0.85f, 0.92f, 1.05f, 0.85f, kNone, K::Lamps, T::Grey},                    // 5
      {"Bubello", B::Micro, C::Bubble, 1.0f, 1.0f, 1.0f, 1.0f, kNone, K::Neon, T::White},                     // 6
      {"Coyote", B::Coupe, C::Fastback, 1.05f, 1.05f, 1.0f, 1.05f, kScoop, K::Wing, T::Chrome},              // 7
      {"Moustache", B::Classic, C::Notch, 1.0f, 1.0f, 1.0f, 1.0f, kGrille, K::Exhausts, T::Chrome},          // 8
      {"RV", B::Van, C::Box, 1.2f, 1.05f, 1.1f, 1.0f, kChimney | kRoofRack, K::Lamps, T::White},             // 9
      {"Baja", B::Buggy, C::Open, 1.0f, 1.0f, 1.0f, 1.0f, kLamps | kSpareWheel, K::Rocket, T::Black},        // 10
      {"Mover", B::Van, C::Box, 1.05f, 1.0f, 1.0f, 1.0f, kLuggage, K::Neon, T::Chrome},                      // 11
      {"Doggo", B::Jeep, C::Box, 0.95f, 1.0f, 1.0f, 1.0f, kSpareWheel, K::Lamps, T::Black},                  // 12
      {"Gasser", B::Coupe, C::Notch, 1.0f, 1.0f, 1.15f, 1.1f, kScoop | kStacks, K::Rocket, T::Chrome},       // 13
      {"Geezer", B::Classic, C::Notch, 1.1f, 1.05f, 1.0f, 1.0f, kFins, K::Exhausts, T::Chrome},              // 14
      {"Pigup", B::Pickup, C::Cab, 0.95f, 1.0f, 1.0f, 1.0f, kMudflaps, K::Lamps, T::Chrome},                 // 15
      {"Golf Police", B::Hatch, C::Hatch, 1.0f, 1.0f, 1.0f, 1.0f, kPolice, K::Wing, T::Black},               // 16
      {"UK Police", B::Sedan, C::Notch, 1.0f, 1.0f, 1.05f, 1.0f, kPolice | kBeacon, K::Exhausts, T::Chrome}, // 17
      {"Swan", B::Van, C::Box, 1.0f, 1.0f, 1.0f, 1.0f, kNone, K::Neon, T::White},                            // 18
      {"Wangan", B::Coupe, C::Notch, 1.0f, 1.0f, 1.0f, 1.0f, kSpoiler, K::Exhausts, T::Black},               // 19
      {"Hoverion", B::Hover, C::Bubble, 1.0f, 1.0f, 1.0f, 1.0f, kFins | kBattery, K::Neon, T::White},        // 20
      {"Sprintwagen", B::Van, C::Box, 1.1f, 1.0f, 1.15f, 1.0f, kRoofRack, K::Lamps, T::Black},               // 21
      {"Bugger", B::Buggy, C::Open, 0.95f, 1.0f, 1.0f, 1.0f, kStacks, K::Rocket, T::Chrome},                 // 22
      {"Highfive", B::Jeep, C::Box, 1.0f, 1.05f, 1.1f, 1.15f, kLamps | kSnorkel, K::Wing, T::Black},         // 23
      {"Schnitzel", B::Sedan, C::Notch, 1.0f, 1.0f, 1.0f, 1.0f, kNone, K::Wing, T::Black},                   // 24
      {"Meep", B::Jeep, C::Open, 0.95f, 1.0f, 1.0f, 1.05f, kSpareWheel, K::Lamps, T::Black},                 // 25
      {"Bruiser", B::Limo, C::Notch, 0.95f, 1.05f, 1.0f, 1.0f, kGrille, K::Exhausts, T::Chrome},             // 26
      {"Bender", B::Coupe, C::Fastback, 1.0f, 1.0f, 0.95f, 1.0f, kNone, K::Wing, T::Black},                  // 27
      {"Little One", B::Micro, C::Bubble, 0.95f, 1.0f, 1.0f, 1.0f, kNone, K::Rocket, T::Chrome},             // 28
      {"Creep", B::Wagon, C::Box, 1.05f, 1.0f, 0.95f, 1.0f, kLamps, K::Neon, T::Black},                      // 29
      {"Icebreaker", B::Truck, C::Cab, 1.0f, 1.0f, 1.0f, 1.0f, kPlow | kLamps, K::Exhausts, T::Grey},        // 30
      {"Pandavan", B::Van, C::Box, 0.85f, 0.95f, 0.95f, 0.9f, kNone, K::Neon, T::Grey},                      // 31
      {"Redsun", B::Sedan, C::Notch, 1.0f, 1.0f, 0.95f, 1.0f, kNone, K::Wing, T::Chrome},                    // 32
      {"Turbo Combo", B::Wagon, C::Box, 1.0f, 1.0f, 1.0f, 1.0f, kSpoiler, K::Exhausts, T::Black},            // 33
      {"Hachitofu", B::Coupe, C::Hatch, 0.95f, 1.0f, 1.05f, 1.0f, kLamps, K::Wing, T::Black},                // 34
      {"Panda Police", B::Van, C::Box, 0.85f, 0.95f, 0.95f, 0.9f, kPolice, K::Neon, T::Grey},                // 35
      {"Satan", B::Classic, C::Bubble, 0.9f, 1.0f, 1.0f, 1.0f, kHorns, K::Rocket, T::Chrome},                // 36
      {"Citycab", B::Classic, C::Notch, 1.0f, 1.0f, 1.05f, 1.0f, kTaxiSign, K::Lamps, T::Chrome},            // 37
      {"Boogievan", B::Van, C::Box, 1.0f, 1.0f, 1.0f, 1.0f, kRoofRack | kLuggage, K::Neon, T::Chrome},       // 38
      {"Woodbaker", B::Wagon, C::Box, 1.05f, 1.0f, 1.0f, 1.0f, kWood, K::Exhausts, T::Chrome},               // 39
      {"Gurken", B::Hatch, C::Bubble, 1.05f, 0.9f, 1.0f, 0.9f, kNone, K::Neon, T::Grey},                     // 40
      {"Mouthbreather", B::Coupe, C::Fastback, 1.05f, 1.05f, 1.0f, 1.05f, kScoop | kStacks, K::Wing, T::Chrome},  // 41
      {"Starship", B::Hover, C::Fastback, 1.1f, 1.0f, 1.0f, 1.0f, kFins, K::Rocket, T::White},               // 42
      {"Beneraux", B::Hatch, C::Hatch, 0.95f, 1.0f, 1.0f, 1.0f, kNone, K::Wing, T::Black},                   // 43
      {"Tok Tok", B::ThreeWheel, C::Box, 1.0f, 1.0f, 1.0f, 1.0f, kNone, K::Neon, T::Black},                  // 44
      {"Quabi", B::Classic, C::Bubble, 0.9f, 1.0f, 1.0f, 1.0f, kNone, K::Exhausts, T::Chrome},               // 45
      {"Meep Police", B::Jeep, C::Open, 0.95f, 1.0f, 1.0f, 1.05f, kPolice | kSpareWheel, K::Lamps, T::Black},  // 46
      {"Geneve", B::Sedan, C::Notch, 1.05f, 1.0f, 1.0f, 1.0f, kNone, K::Scoop, T::Chrome},                   // 47
      {"Phantom", B::Limo, C::Notch, 1.0f, 1.05f, 1.1f, 1.05f, kGrille, K::Exhausts, T::Chrome},             // 48
      {"Burnbee", B::Roadster, C::Open, 0.95f, 1.0f, 1.0f, 1.0f, kNone, K::Rocket, T::Chrome},               // 49
      {"Beep", B::Micro, C::Hatch, 0.9f, 0.95f, 1.0f, 0.9f, kNone, K::Neon, T::White},                       // 50
      {"Digix", B::Coupe, C::Fastback, 1.0f, 1.0f, 0.95f, 1.0f, kBattery | kAntenna, K::Neon, T::White},     // 51
      {"Gniotsia", B::Sedan, C::Notch, 0.95f, 1.0f, 1.05f, 1.0f, kRoofRack, K::Exhausts, T::Chrome},         // 52
      {"Rumpschel", B::Hatch, C::Hatch, 1.0f, 1.0f, 1.05f, 1.0f, kNone, K::Wing, T::Black},                  // 53
      {"Mantis", B::Coupe, C::Fastback, 1.05f, 1.05f, 0.9f, 1.05f, kSpoiler, K::Rocket, T::Black},           // 54
      {"Alfabetta", B::Sedan, C::Notch, 1.0f, 1.0f, 1.0f, 1.0f, kNone, K::Wing, T::Black},                   // 55
      {"Mailbox", B::Mailbox, C::Box, 1.0f, 1.0f, 1.0f, 1.0f, kFlag, K::Rocket, T::Grey},                    // 56
      {"Plastique", B::Jeep, C::Open, 0.9f, 1.0f, 0.95f, 0.95f, kNone, K::Lamps, T::Grey},                   // 57
      {"Baguette", B::Van, C::Box, 0.95f, 1.0f, 1.05f, 0.95f, kNone, K::Neon, T::Grey},                      // 58
      {"Annie", B::Hatch, C::Notch, 0.95f, 1.0f, 1.0f, 1.0f, kNone, K::Exhausts, T::Chrome},                 // 59
      {"Loie", B::Classic, C::Bubble, 0.9f, 0.95f, 1.05f, 0.9f, kRoofRack, K::Lamps, T::Grey},               // 60
      {"Vegano", B::Classic, C::Notch, 1.0f, 1.0f, 1.0f, 1.0f, kFins, K::Exhausts, T::Chrome},               // 61
      {"Escargot", B::Micro, C::Bubble, 1.05f, 1.0f, 1.05f, 1.0f, kLuggage, K::Rocket, T::Chrome},           // 62
      {"Fightero", B::Coupe, C::Notch, 1.0f, 1.0f, 1.0f, 1.0f, kNone, K::Wing, T::Chrome},                   // 63
      {"Globetrotter", B::Classic, C::Notch, 1.05f, 1.0f, 1.05f, 1.05f, kLuggage | kSpareWheel | kFlag, K::Lamps, T::Chrome},  // 64
      {"Mooray", B::Coupe, C::Fastback, 1.0f, 1.0f, 1.0f, 1.0f, kNone, K::Scoop, T::Chrome},                 // 65
      {"Boyscout", B::Jeep, C::Open, 1.0f, 1.0f, 1.0f, 1.05f, kFlag | kSpareWheel, K::Lamps, T::Black},      // 66
      {"Devil", B::Roadster, C::Open, 1.0f, 1.0f, 1.0f, 1.0f, kHorns, K::Rocket, T::Chrome},                 // 67
      {"Poper", B::Van, C::Box, 1.0f, 1.0f, 1.0f, 1.0f, kDome, K::Neon, T::White},                           // 68
      {"Flipper", B::Coupe, C::Fastback, 1.0f, 1.0f, 0.9f, 1.0f, kNone, K::Wing, T::Black},                  // 69
      {"Croquedame", B::Classic, C::Fastback, 1.0f, 1.0f, 1.0f, 1.0f, kNone, K::Exhausts, T::Chrome},        // 70
      {"Camponello", B::Van, C::Box, 1.0f, 1.0f, 1.05f, 1.0f, kTrailer | kRoofRack, K::Lamps, T::White},     // 71
      {"Pavulance", B::Van, C::Box, 1.1f, 1.05f, 1.15f, 1.0f, kCross | kBeacon, K::Neon, T::White},          // 72
      {"Slimey", B::Classic, C::Notch, 1.05f, 1.05f, 0.95f, 1.0f, kFins, K::Exhausts, T::Chrome},            // 73
      {"Goosewing", B::Coupe, C::Fastback, 1.0f, 1.0f, 1.0f, 1.0f, kNone, K::Exhausts, T::Chrome},           // 74
      {"Rosso", B::Coupe, C::Fastback, 1.0f, 1.05f, 0.9f, 1.0f, kSpoiler, K::Wing, T::Black},                // 75
      {"Legend", B::Coupe, C::Notch, 1.0f, 1.0f, 1.0f, 1.0f, kNone, K::Scoop, T::Chrome},                    // 76
      {"Wego", B::Hatch, C::Hatch, 0.95f, 1.0f, 1.0f, 1.0f, kNone, K::Neon, T::Black},                       // 77
      {"Pepik", B::Hatch, C::Notch, 1.0f, 1.0f, 1.0f, 1.0f, kNone, K::Exhausts, T::Black},                   // 78
      {"Zwiebelchen", B::Micro, C::Bubble, 0.9f, 0.95f, 1.0f, 0.85f, kNone, K::Rocket, T::White},            // 79
      {"Cyclo", B::ThreeWheel, C::Open, 1.0f, 1.0f, 1.0f, 1.0f, kNone, K::Neon, T::Grey},                    // 80
      {"Triangulat", B::Coupe, C::Fastback, 1.0f, 1.0f, 0.85f, 1.0f, kNone, K::Wing, T::Black},              // 81
      {"Quadrat", B::Van, C::Box, 0.8f, 0.95f, 0.95f, 0.9f, kNone, K::Lamps, T::Black},                      // 82
      {"Octanet", B::Sedan, C::Notch, 1.0f, 1.0f, 1.0f, 1.0f, kNone, K::Scoop, T::Chrome},                   // 83
      {"Octanet Police", B::Sedan, C::Notch, 1.0f, 1.0f, 1.0f, 1.0f, kPolice, K::Scoop, T::Chrome},          // 84
      {"Bobond", B::Coupe, C::Fastback, 1.0f, 1.0f, 0.95f, 1.0f, kAntenna, K::Rocket, T::Chrome},            // 85
      {"Brunko", B::Jeep, C::Box, 1.05f, 1.05f, 1.05f, 1.05f, kSpareWheel | kBullBar, K::Lamps, T::Chrome},  // 86
      {"Clog", B::Hatch, C::Box, 0.9f, 1.0f, 1.1f, 0.95f, kNone, K::Neon, T::Grey},                          // 87
      {"Coffin", B::Coffin, C::Box, 1.0f, 1.0f, 1.0f, 1.0f, kNone, K::Rocket, T::Gold},                      // 88
      {"Weenie", B::Sausage, C::Bubble, 1.0f, 1.0f, 1.0f, 1.0f, kNone, K::Neon, T::Chrome},                  // 89
      {"Lampadina", B::Micro, C::Bubble, 1.0f, 1.0f, 1.0f, 1.0f, kBigBulb, K::Lamps, T::Gold},               // 90
      {"Bretzel", B::Sedan, C::Notch, 1.0f, 1.0f, 1.0f, 1.0f, kNone, K::Wing, T::Black},                     // 91
      {"Rumbler", B::Coupe, C::Fastback, 1.05f, 1.05f, 1.0f, 1.05f, kStacks | kScoop, K::Exhausts, T::Chrome},  // 92
      {"Juggernaut", B::Truck, C::Cab, 1.15f, 1.05f, 1.05f, 1.0f, kExtraAxle | kMudflaps, K::Exhausts, T::Chrome},  // 93
      {"Sideways", B::Coupe, C::Notch, 1.0f, 1.0f, 1.0f, 1.0f, kSpoiler, K::Wing, T::Black},                 // 94
      {"Ventura", B::Wagon, C::Box, 1.05f, 1.0f, 1.0f, 1.0f, kRoofRack, K::Exhausts, T::Chrome},             // 95
      {"Slimcar", B::Coupe, C::Fastback, 1.05f, 0.9f, 0.85f, 0.95f, kNone, K::Rocket, T::Chrome},            // 96
      {"Littlewillie", B::Jeep, C::Open, 0.9f, 0.95f, 0.95f, 1.0f, kSpareWheel, K::Lamps, T::Black},         // 97
      {"Magnat", B::Limo, C::Notch, 1.05f, 1.0f, 1.0f, 1.0f, kAntenna, K::Exhausts, T::Chrome},              // 98
      {"Cobra", B::Sedan, C::Notch, 1.0f, 1.0f, 0.95f, 1.0f, kAntenna, K::Scoop, T::Black},                  // 99
      {"Ghoul", B::Wagon, C::Box, 1.1f, 1.0f, 1.05f, 1.0f, kLamps | kBeacon, K::Neon, T::Chrome},            // 100
      {"Froggie", B::Roadster, C::Open, 0.9f, 1.0f, 1.0f, 0.95f, kLamps, K::Neon, T::Chrome},                // 101
      {"Babamb", B::Hatch, C::Hatch, 1.0f, 1.05f, 1.05f, 1.0f, kNone, K::Rocket, T::Black},                  // 102
      {"Ifo", B::Ufo, C::Bubble, 1.0f, 1.0f, 1.0f, 1.0f, kNone, K::Neon, T::White},                          // 103
      {"Joke", B::Micro, C::Hatch, 0.9f, 0.95f, 1.05f, 0.95f, kHorns, K::Rocket, T::Grey},                   // 104
      {"Borowick", B::Sedan, C::Notch, 1.0f, 1.0f, 1.0f, 1.0f, kPolice, K::Scoop, T::Black},                 // 105
      {"Moncalieri", B::Coupe, C::Notch, 1.0f, 1.0f, 1.0f, 1.0f, kNone, K::Exhausts, T::Chrome},             // 106
      {"Gepardo", B::Coupe, C::Fastback, 1.05f, 1.05f, 0.9f, 1.05f, kSuperKit, K::Wing, T::Black},            // 107
      {"Bison", B::Truck, C::Cab, 1.05f, 1.05f, 1.05f, 1.05f, kBullBar | kStacks, K::Lamps, T::Chrome},      // 108
      {"Metro", B::Hatch, C::Hatch, 0.9f, 0.95f, 1.0f, 0.9f, kNone, K::Neon, T::Black},                      // 109
      {"GTHO", B::Sedan, C::Notch, 1.05f, 1.05f, 1.0f, 1.05f, kSpoiler | kScoop, K::Exhausts, T::Black},     // 110
      {"Niwa", B::Jeep, C::Box, 0.95f, 1.0f, 1.0f, 1.0f, kSpareWheel, K::Lamps, T::Grey},                    // 111
      {"Nigiri", B::Van, C::Box, 0.75f, 0.9f, 0.95f, 0.85f, kNone, K::Neon, T::White},                       // 112
      {"Mandarina", B::Hatch, C::Hatch, 0.95f, 1.0f, 1.0f, 1.0f, kNone, K::Wing, T::Black},                  // 113
      {"Motopompo", B::Micro, C::Open, 0.85f, 0.9f, 0.9f, 0.85f, kNone, K::Rocket, T::Grey},                 // 114
      {"Superwagen", B::Wagon, C::Box, 1.1f, 1.0f, 1.0f, 1.0f, kSpoiler, K::Exhausts, T::Black},             // 115
      {"Moustachio", B::Classic, C::Notch, 1.0f, 1.0f, 1.0f, 1.0f, kGrille, K::Exhausts, T::Chrome},         // 116
      {"Manlee", B::Pickup, C::Cab, 1.0f, 1.0f, 1.0f, 1.0f, kRoofRack, K::Lamps, T::Chrome},                 // 117
      {"Typhoon", B::Coupe, C::Fastback, 1.0f, 1.0f, 1.0f, 1.0f, kScoop, K::Wing, T::Chrome},                // 118
      {"Kumpel", B::Pickup, C::Cab, 0.9f, 1.0f, 1.0f, 0.95f, kNone, K::Lamps, T::Grey},                      // 119
      {"Chateau", B::Sedan, C::Notch, 1.1f, 1.05f, 1.0f, 1.0f, kGrille, K::Exhausts, T::Chrome},             // 120
      {"Royale", B::Classic, C::Notch, 1.2f, 1.05f, 1.05f, 1.1f, kGrille | kSpareWheel, K::Exhausts, T::Gold},  // 121
      {"Silver Goose", B::Classic, C::Fastback, 1.15f, 1.0f, 1.0f, 1.05f, kFins, K::Exhausts, T::Chrome},    // 122
      {"Speedrunner", B::Coupe, C::Notch, 1.1f, 1.05f, 1.0f, 1.05f, kSpoiler | kScoop, K::Rocket, T::Chrome},  // 123
      {"Bonnie", B::Classic, C::Notch, 1.0f, 1.0f, 1.0f, 1.0f, kNone, K::Exhausts, T::Chrome},               // 124
      {"Supurinta", B::Coupe, C::Hatch, 0.95f, 1.0f, 1.05f, 1.0f, kNone, K::Wing, T::Black},                 // 125
      {"Ladybug", B::Classic, C::Bubble, 0.9f, 1.0f, 1.0f, 1.0f, kSpots, K::Neon, T::Chrome},                // 126
      {"Ladybug Police", B::Classic, C::Bubble, 0.9f, 1.0f, 1.0f, 1.0f, kSpots | kPolice, K::Neon, T::Chrome},  // 127
      {"Thunder", B::Coupe, C::Fastback, 1.05f, 1.05f, 1.0f, 1.05f, kScoop, K::Rocket, T::Black},            // 128
      {"Fishbowl", B::Micro, C::Bubble, 1.0f, 1.0f, 1.1f, 1.0f, kDome, K::Neon, T::White},                   // 129
      {"Lightning", B::Roadster, C::Open, 1.0f, 1.0f, 1.0f, 1.0f, kNone, K::Wing, T::Chrome},                // 130
      {"Crocc", B::Jeep, C::Box, 1.0f, 1.05f, 1.05f, 1.1f, kSnorkel | kLamps, K::Rocket, T::Black},          // 131
      {"Hawk", B::Coupe, C::Fastback, 1.0f, 1.0f, 0.95f, 1.0f, kSpoiler, K::Wing, T::Black},                 // 132
      {"Brick", B::Wagon, C::Box, 1.0f, 1.0f, 1.05f, 1.0f, kNone, K::Lamps, T::Black},                       // 133
      {"Supersanta", B::Sleigh, C::Open, 1.0f, 1.0f, 1.0f, 1.0f, kLamps, K::Rocket, T::Gold},                // 134
      {"Croquet", B::Hatch, C::Notch, 0.95f, 1.0f, 1.0f, 1.0f, kNone, K::Exhausts, T::Chrome},               // 135
      {"Misfit", B::Buggy, C::Open, 1.05f, 1.0f, 1.0f, 1.05f, kStacks | kScoop, K::Rocket, T::Chrome},       // 136
      {"Hedgie", B::Hatch, C::Hatch, 0.95f, 1.0f, 1.05f, 1.0f, kRoofRack, K::Neon, T::Black},                // 137
      {"Shustryy", B::Hatch, C::Notch, 0.95f, 1.0f, 1.0f, 1.0f, kNone, K::Wing, T::Grey},                    // 138
      {"Airforcer", B::Jeep, C::Open, 1.0f, 1.0f, 1.0f, 1.05f, kAntenna | kSpareWheel, K::Lamps, T::Black},  // 139
      {"Roamer", B::Van, C::Box, 1.1f, 1.05f, 1.1f, 1.0f, kLuggage | kRoofRack, K::Lamps, T::White},         // 140
      {"Wunderpug", B::Pickup, C::Cab, 0.95f, 1.0f, 1.0f, 1.0f, kNone, K::Exhausts, T::Chrome},              // 141
      {"Schlaukopf", B::Hatch, C::Bubble, 1.0f, 1.0f, 1.05f, 1.0f, kNone, K::Neon, T::Chrome},               // 142
      {"Pudel", B::Hatch, C::Hatch, 1.0f, 1.0f, 1.0f, 1.0f, kNone, K::Wing, T::Black},                       // 143
      {"Rospo", B::Coupe, C::Fastback, 1.0f, 1.05f, 0.85f, 1.0f, kNone, K::Scoop, T::Chrome},                // 144
      {"Tapochek", B::Classic, C::Bubble, 0.85f, 0.95f, 1.0f, 0.9f, kNone, K::Rocket, T::Grey},              // 145
      {"Gniotsia Militsiya", B::Sedan, C::Notch, 0.95f, 1.0f, 1.05f, 1.0f, kPolice, K::Exhausts, T::Chrome}, // 146
      {"Bulochka", B::Van, C::Bubble, 0.9f, 1.0f, 1.05f, 1.0f, kSpareWheel, K::Lamps, T::Grey},              // 147
      {"Billy", B::Pickup, C::Cab, 1.0f, 1.05f, 1.0f, 1.05f, kLamps | kMudflaps, K::Rocket, T::Black},       // 148
      {"Buccaneer", B::Limo, C::Notch, 1.0f, 1.05f, 1.0f, 1.0f, kFins | kGrille, K::Exhausts, T::Chrome},    // 149
      {"Knedlik", B::Micro, C::Bubble, 0.9f, 1.0f, 1.0f, 0.9f, kNone, K::Neon, T::Chrome},                   // 150
      {"Pluto", B::Hatch, C::Fastback, 1.0f, 1.0f, 1.0f, 1.0f, kAntenna, K::Rocket, T::White},               // 151
      {"Tanuki", B::Van, C::Box, 0.75f, 0.9f, 1.0f, 0.85f, kRoofRack, K::Neon, T::White},                    // 152
  }};
  // The table is constexpr and static, so it is fixed at compile time and the reference stays
  // valid for the whole run. Callers can keep pointers to rows. Indexing with [] does not check
  // the range, so a car number must be tested against kCarRows before it is used here. Names are
  // no substitute for the number when comparing looks: "Moustache" (8) and "Moustachio" (116) have
  // the same values in every other column.
  return rows;
}

}  // namespace content::cars
