/*
 * Fills the constant tables that turn a car index into its display name and its asset name, and a
 * keychain number into its look. The two car tables run in parallel: index 4 is "THE CHERRY TOP"
 * on screen and "Police Dodge" as an asset, and the prices in CarsManager follow the same order.
 * Saved unlocks, upgrades and colours are stored by position too, so a new car belongs at the end;
 * one put in the middle would hand later cars their neighbour's saved state. The looks in keyTypes
 * run from 0 to 6, one for each of the 300 keychains.
 */
#include "catalogue/CarNames.h"

// Display names and asset names by car index. The asset name finds the model ("Cars/" + name) and the
// handling setup ("CarSetup/" + name); it also tells the cars apart in per-car record keys.
const std::array<std::string_view, CarNames::kCarCount> CarNames::carName = {
    "1986 DAS HOLZWAGEN",  // 0
    "THE PUG-UP",  // 1
    "THE RUSTLER",  // 2
    "THE BULLY",  // 3
    "THE CHERRY TOP",  // 4
    "THE DUCKLING",  // 5
    "THE BUBBLE",  // 6
    "1973 THE COYOTE",  // 7
    "THE OLD MOUSTACHE",  // 8
    "THE COOK",  // 9
    "1967 THE BAJA",  // 10
    "1972 THE BAND MOVER",  // 11
    "1984 THE DOGGO",  // 12
    "1958 THE BAD BOINK",  // 13
    "1959 THE GEEZER",  // 14
    "1961 THE PIG-UP",  // 15
    "1986 POLIZWEI",  // 16
    "1969 THE SNEAKY BEAK",  // 17
    "1980 THE SWAN VAN",  // 18
    "1981 THE WANGAN",  // 19
    "1985 THE HOVERION",  // 20
    "1986 DAS SPRINTWAGEN",  // 21
    "1971 THE BOOGIE",  // 22
    "1981 THE HIGH FIVE",  // 23
    "1979 DER SCHNITZEL",  // 24
    "1988 THE MEEP",  // 25
    "1976 THE GRAND BRUISER",  // 26
    "1981 THE BENDER",  // 27
    "1973 THE REBBEL BUBBLE",  // 28
    "1978 THE ROAD CREEP",  // 29
    "1982 ICE BREAKER",  // 30
    "1979 PANDA VAN",  // 31
    "1972 THE RED SUN",  // 32
    "1984 THE TURBO COMBO",  // 33
    "1985 HACHITOFU",  // 34
    "1979 PANDA POLICE",  // 35
    "1972 DAS SATANWAGEN",  // 36
    "1954 THE CITYCAB",  // 37
    "1972 THE BOOGIEVAN",  // 38
    "1971 THE WOODBAKER",  // 39
    "1978 DAS GURKENWAGEN",  // 40
    "1969 THE MOUTH BREATHER",  // 41
    "1970 THE STARSHIP",  // 42
    "1984 LE BENERAUX",  // 43
    "1979 TOK TOK",  // 44
    "1950 QUABI",  // 45
    "1988 THE MEEP POLICE",  // 46
    "1975 GENEVE",  // 47
    "1967 THE PHANTOM",  // 48
    "1958 THE BURNBEE",  // 49
    "1964 THE BEEP",  // 50
    "1985 THE DIGIX",  // 51
    "1982 THE GNIOTSIA",  // 52
    "1986 DAS RUMPSCHEL",  // 53
    "1988 THE MANTIS",  // 54
    "1986 THE ALFABETTA",  // 55
    "1987 THE MAILBOX",  // 56
    "1980 LE PLASTIQUE",  // 57
    "1980 LE BAGUETTE",  // 58
    "1968 ANNIE ACHT",  // 59
    "1976 L'OIE",  // 60
    "1959 LE VEGANO",  // 61
    "1970 LE ESCARGOT",  // 62
    "1967 THE FIGHTERO",  // 63
    "1934 LE GLOBETROTTER",  // 64
    "1971 THE MOORAY",  // 65
    "1967 THE BOYSCOUT",  // 66
    "1961 THE DEVIL",  // 67
    "1988 THE POPERDALEK",  // 68
    "1973 THE FLIPPER",  // 69
    "1950 LA CROQUEDAME",  // 70
    "1980 THE CAMPONELLO",  // 71
    "1980 THE PAVULANCE",  // 72
    "1959 THE SLIMEY",  // 73
    "1956 THE GOOSEWING",  // 74
    "1985 THE ROSSO",  // 75
    "1974 THE LEGEND",  // 76
    "1986 THE WEGO",  // 77
    "1985 THE PEPIK",  // 78
    "1956 DIE ZWIEBELCHEN",  // 79
    "1984 THE CYCLO",  // 80
    "1980 THE TRIANGULAT",  // 81
    "1981 THE QUADRAT",  // 82
    "1972 THE OCTANET",  // 83
    "1972 THE OCTANET STAR POLICE",  // 84
    "1983 THE BOBOND",  // 85
    "1975 THE BRUNKO",  // 86
    "1970 THE CLOG",  // 87
    "1431 THE RIFFIC",  // 88
    "1938 THE WEENIE",  // 89
    "1974 THE LAMPADINA",  // 90
    "1982 DAS BRETZEL",  // 91
    "1974 THE RUMBLER",  // 92
    "1956 THE JUGGERNAUT",  // 93
    "1984 THE SIDEWAYS",  // 94
    "1971 THE VENTURA",  // 95
    "1973 THE SLIMCAR",  // 96
    "1959 THE LITTLE WILLIE",  // 97
    "1980 THE MAGNATE",  // 98
    "1983 THE GETAWAY",  // 99
    "1985 THE GHOUL",  // 100
    "1970 THE FROGGIE",  // 101
    "1986 THE BABAMB",  // 102
    "1978 THE IFO",  // 103
    "1970 THE JOKE",  // 104
    "1987 POR. BOROWICK",  // 105
    "1966 THE MONCALIERI",  // 106
    "1986 THE GEPARDO",  // 107
    "1973 THE BISON",  // 108
    "1983 THE METRO",  // 109
    "1987 THE GTHO",  // 110
    "1960 THE NIWA",  // 111
    "1985 NIGIRI",  // 112
    "1978 LA MANDARINA",  // 113
    "1963 THE MOTOPOMPO",  // 114
    "1972 DAS SUPERWAGEN",  // 115
    "1951 THE MOUSTACHIO",  // 116
    "1964 THE MANLEE",  // 117
    "1969 THE TYPHOON",  // 118
    "1973 DER KUMPEL",  // 119
    "1988 LE CHÂTEAU",  // 120
    "1932 THE ROYALE",  // 121
    "1933 THE SILVER GOOSE",  // 122
    "1969 THE SPEEDRUNNER",  // 123
    "1975 THE BONNIE",  // 124
    "1982 THE SUPURINTA",  // 125
    "1973 THE LADYBUG",  // 126
    "1973 THE LADYBUG POLICE",  // 127
    "1986 THE THUNDER",  // 128
    "1977 THE FISHBOWL",  // 129
    "1961 THE LIGHTNING",  // 130
    "1987 THE CROCC",  // 131
    "1980 THE HAWK",  // 132
    "1978 THE BRICK",  // 133
    "1951 THE SUPER SANTA",  // 134
    "1968 THE CROQUET",  // 135
    "1964 THE MISFIT",  // 136
    "1989 THE HEDGIE",  // 137
    "1977 THE SHUSTRYY",  // 138
    "1968 THE AIRFORCER",  // 139
    "1986 THE ROAMER",  // 140
    "1958 DER WUNDER-PUG",  // 141
    "1968 DER SCHLAUKOPF",  // 142
    "1983 DER PUDEL",  // 143
    "1968 THE ROSPO",  // 144
    "1960 THE TAPOCHEK",  // 145
    "1982 THE GNIOTSIA MILITSIYA",  // 146
    "1965 THE BULOCHKA",  // 147
    "1984 THE BILLY",  // 148
    "1958 THE BUCCANEER",  // 149
    "1968 THE KNEDLIK",  // 150
    "1978 THE PLUTO",  // 151
    "1987 THE TANUKI",  // 152
};

// Keep this in step with carName, entry for entry. The array size catches only a surplus entry,
// which fails to compile; a missing one leaves an empty name at the end and shifts the cars after
// the gap. The asset name cannot be derived from the display name: index 88 shows "1431 THE
// RIFFIC" but loads "Coffin", and index 99 shows "THE GETAWAY" but loads "Cobra". Spelling and
// spaces count, because the name is joined into addresses: "Golf" gives "Cars/Golf" and
// "CarSetup/Golf", and with coolSuffix the variant is "Golf Cool". Renaming an entry also changes
// the record keys built from it.
const std::array<std::string_view, CarNames::kCarCount> CarNames::carObjNames = {
    "Golf",  // 0
    "Halftone Truck",  // 1
    "Rustler Cabrio",  // 2
    "Monster Truck",  // 3
    "Police Dodge",  // 4
    "CV",  // 5
    "Bubello",  // 6
    "Coyote",  // 7
    "Moustache",  // 8
    "RV",  // 9
    "Baja",  // 10
    "Mover",  // 11
    "Doggo",  // 12
    "Gasser",  // 13
    "Geezer",  // 14
    "Pigup",  // 15
    "Golf Police",  // 16
    "UK Police",  // 17
    "Swan",  // 18
    "Wangan",  // 19
    "Hoverion",  // 20
    "Sprintwagen",  // 21
    "Bugger",  // 22
    "Highfive",  // 23
    "Schnitzel",  // 24
    "Meep",  // 25
    "Bruiser",  // 26
    "Bender",  // 27
    "Little One",  // 28
    "Creep",  // 29
    "Icebreaker",  // 30
    "Pandavan",  // 31
    "Redsun",  // 32
    "Turbo Combo",  // 33
    "Hachitofu",  // 34
    "Panda Police",  // 35
    "Satan",  // 36
    "Citycab",  // 37
    "Boogievan",  // 38
    "Woodbaker",  // 39
    "Gurken",  // 40
    "Mouthbreather",  // 41
    "Starship",  // 42
    "Beneraux",  // 43
    "Tok Tok",  // 44
    "Quabi",  // 45
    "Meep Police",  // 46
    "Geneve",  // 47
    "Phantom",  // 48
    "Burnbee",  // 49
    "Beep",  // 50
    "Digix",  // 51
    "Gniotsia",  // 52
    "Rumpschel",  // 53
    "Mantis",  // 54
    "Alfabetta",  // 55
    "Mailbox",  // 56
    "Plastique",  // 57
    "Baguette",  // 58
    "Annie",  // 59
    "Loie",  // 60
    "Vegano",  // 61
    "Escargot",  // 62
    "Fightero",  // 63
    "Globetrotter",  // 64
    "Mooray",  // 65
    "Boyscout",  // 66
    "Devil",  // 67
    "Poper",  // 68
    "Flipper",  // 69
    "Croquedame",  // 70
    "Camponello",  // 71
    "Pavulance",  // 72
    "Slimey",  // 73
    "Goosewing",  // 74
    "Rosso",  // 75
    "Legend",  // 76
    "Wego",  // 77
    "Pepik",  // 78
    "Zwiebelchen",  // 79
    "Cyclo",  // 80
    "Triangulat",  // 81
    "Quadrat",  // 82
    "Octanet",  // 83
    "Octanet Police",  // 84
    "Bobond",  // 85
    "Brunko",  // 86
    "Clog",  // 87
    "Coffin",  // 88
    "Weenie",  // 89
    "Lampadina",  // 90
    "Bretzel",  // 91
    "Rumbler",  // 92
    "Juggernaut",  // 93
    "Sideways",  // 94
    "Ventura",  // 95
    "Slimcar",  // 96
    "Littlewillie",  // 97
    "Magnat",  // 98
    "Cobra",  // 99
    "Ghoul",  // 100
    "Froggie",  // 101
    "Babamb",  // 102
    "Ifo",  // 103
    "Joke",  // 104
    "Borowick",  // 105
    "Moncalieri",  // 106
    "Gepardo",  // 107
    "Bison",  // 108
    "Metro",  // 109
    "GTHO",  // 110
    "Niwa",  // 111
    "Nigiri",  // 112
    "Mandarina",  // 113
    "Motopompo",  // 114
    "Superwagen",  // 115
    "Moustachio",  // 116
    "Manlee",  // 117
    "Typhoon",  // 118
    "Kumpel",  // 119
    "Chateau",  // 120
    "Royale",  // 121
    "Silver Goose",  // 122
    "Speedrunner",  // 123
    "Bonnie",  // 124
    "Supurinta",  // 125
    "Ladybug",  // 126
    "Ladybug Police",  // 127
    "Thunder",  // 128
    "Fishbowl",  // 129
    "Lightning",  // 130
    "Crocc",  // 131
    "Hawk",  // 132
    "Brick",  // 133
    "Supersanta",  // 134
    "Croquet",  // 135
    "Misfit",  // 136
    "Hedgie",  // 137
    "Shustryy",  // 138
    "Airforcer",  // 139
    "Roamer",  // 140
    "Wunderpug",  // 141
    "Schlaukopf",  // 142
    "Pudel",  // 143
    "Rospo",  // 144
    "Tapochek",  // 145
    "Gniotsia Militsiya",  // 146
    "Bulochka",  // 147
    "Billy",  // 148
    "Buccaneer",  // 149
    "Knedlik",  // 150
    "Pluto",  // 151
    "Tanuki",  // 152
};

// The look of each keychain on the key wall, by keychain number.
const std::array<int, CarNames::kKeyTypeCount> CarNames::keyTypes = {
    0, 1, 6, 5, 3, 2, 0, 3, 4, 1, 3, 2, 4, 1, 5, 2, 3, 4, 5, 1, 0, 4, 1, 5, 0, 3, 2, 4, 0, 5,
    1, 4, 0, 2, 3, 0, 4, 5, 1, 2, 3, 2, 4, 1, 5, 2, 3, 4, 5, 1, 0, 4, 1, 5, 0, 3, 6, 1, 0, 5,
    2, 3, 4, 5, 1, 0, 4, 1, 5, 0, 1, 2, 4, 0, 5, 3, 5, 0, 2, 3, 6, 4, 5, 1, 2, 3, 0, 4, 1, 5,
    2, 3, 0, 5, 1, 1, 2, 4, 1, 5, 3, 2, 4, 0, 5, 1, 4, 0, 2, 3, 0, 4, 5, 1, 2, 3, 2, 4, 1, 5,
    2, 3, 4, 5, 1, 0, 4, 1, 5, 0, 3, 2, 1, 0, 5, 2, 3, 4, 6, 1, 0, 4, 1, 5, 0, 1, 2, 4, 0, 5,
    1, 4, 0, 2, 3, 0, 4, 5, 1, 2, 3, 0, 4, 1, 5, 2, 3, 0, 5, 1, 1, 2, 4, 1, 5, 0, 4, 5, 1, 2,
    3, 2, 4, 1, 5, 2, 3, 4, 5, 1, 0, 4, 1, 5, 0, 3, 6, 1, 0, 5, 2, 3, 4, 5, 1, 0, 4, 1, 5, 0,
    1, 2, 4, 0, 5, 3, 5, 0, 2, 3, 6, 4, 5, 1, 2, 3, 0, 4, 1, 5, 2, 3, 0, 5, 1, 1, 2, 4, 1, 5,
    3, 2, 4, 0, 5, 1, 4, 0, 2, 3, 0, 4, 5, 1, 2, 3, 2, 4, 1, 5, 2, 3, 4, 5, 1, 0, 4, 1, 5, 0,
    3, 2, 1, 0, 5, 0, 4, 5, 1, 2, 3, 0, 4, 1, 5, 2, 3, 0, 5, 1, 1, 2, 4, 1, 5, 0, 4, 5, 1, 2,
};
