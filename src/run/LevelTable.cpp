// The twenty levels of three challenges: what each counts, its target, its track and car
// filters, the short title the panels show and the long description of the description panel.
#include "run/LevelTable.h"

namespace level_table {

namespace {
using T = ChallengeType;
// Opens either filter column, as ReportProgress skips a filter that is 0. In the track column this
// cannot clash with a real track, because tracks are stored one higher than their index: 1 stands
// for index 0, and the Snowplough row of level 13 holds 2 and so matches track index 1. The car
// column holds the plain car index, so a 0 there means no restriction, and car index 0 cannot be
// asked for by a row. Changing this value means changing both filter tests in
// LevelingManager::ReportProgress with it.
constexpr int Any = 0;
// Belongs in the car column. ReportProgress replaces the driven car's index by -1 when IsPoliceCar
// finds it in its list, then compares that with the row, so the two numbers have to stay equal. In
// level 15, driving car 16 becomes -1 and counts towards the 10km, while car 12 stays 12 and does
// not. The same replacement means that a row naming one police car by its own index, say 16, would
// not match while that car is driven. In the track column a -1 would restrict nothing, as that
// test looks at values above 0.
constexpr int Police = -1;
}  // namespace

// Rows are found by position: the row marked level 1 is index 0 and is in play while currentLevel
// is 0, and finishing the row marked level 20 leads to currentLevel 20, which has no row. Saved
// values are kept by slot, so moving an entry hands a player's count to another challenge. A type
// may stand once in a row of three, because ReportProgress stops at the first slot of that type,
// and LearnDrive must stay third, where IsLearner looks. The numbers inside the texts are written
// by hand and have to follow the target.
const std::array<LevelRow, kLevels> kLevelsTable = {{
    // level 1
    {{
        {T::Refuel, 1, Any, Any, "Get some gas",
         "Refuel your car at a gas station in any location available."},
        {T::Overtake, 1, Any, Any, "Overtake a car",
         "Overtake a car driving in the same direction as you are."},
        {T::Caps, 10, Any, Any, "Collect 10 caps",
         "Collect 10 caps. Caps floating above the road only count."},
    }},
    // level 2
    {{
        {T::Donut, 1, Any, Any, "Collect a doughnut",
         "Collect a doughnut or a counterpart in any location (rock candy, pretzel or onigiri)."},
        {T::Refuel, 3, Any, Any, "Refuel 3 times",
         "Refuel your car 3 times at a gas station in any location."},
        {T::Brakes, 3, Any, Any, "Use brakes 3 times",
         "Use car brakes 3 times at any point in the game."},
    }},
    // level 3
    {{
        {T::Postcards, 10, Any, Any, "Collect 10 postcards",
         "Collect 10 postcards. You receive a postcard by entering each town."},
        {T::OutsideCity, 1, Any, Any, "Drive outside the town",
         "Drive outside the town in any location."},
        {T::Caps, 20, Any, Any, "Collect 20 caps",
         "Collect 20 caps. Caps floating above the road only count."},
    }},
    // level 4
    {{
        {T::Donut, 3, Any, Any, "Collect 3 doughnuts",
         "Collect 3 doughnuts or a counterpart in any location (rock candy, pretzel or onigiri)."},
        {T::Caps, 50, Any, Any, "Collect 50 caps",
         "Collect 50 caps. Caps floating above the road only count."},
        {T::Overtake, 10, Any, Any, "Overtake 10 cars",
         "Overtake 10 cars driving in the same direction as you are."},
    }},
    // level 5
    {{
        {T::BreakLaw, 1, Any, Any, "Break the law",
         "Break the law by driving too fast next to a police patrol."},
        {T::Refuel, 10, Any, Any, "Refuel 10 times",
         "Refuel your car 10 times at a gas station in any location."},
        {T::Donut, 10, Any, Any, "Collect 10 doughnuts",
         "Collect 10 doughnuts or a counterpart in any location (rock candy, pretzel or onigiri)."},
    }},
    // level 6
    {{
        {T::Junkyard, 1, Any, Any, "Drive through a junkyard",
         "Drive through a junkyard in any location."},
        {T::Drive, 2, Any, Any, "Drive 2km",
         "Drive any car for 2km in any location."},
        {T::Caps, 100, Any, Any, "Collect 100 caps",
         "Collect 100 caps. Caps floating above the road only count."},
    }},
    // level 7
    {{
        {T::Postcards, 15, Any, Any, "Collect 15 postcards",
         "Collect 15 postcards. You receive a postcard by entering each town."},
        {T::ThrowDonut, 10, Any, Any, "Throw 10 doughnuts",
         "Throw 10 doughnuts (or rock candy, pretzel, onigiri) at police patrol in any location."},
        {T::LearnDrive, 1, Any, Any, "Learn to drive",
         "Get the 'Learn to drive' powerup at a junkyard in any location."},
    }},
    // level 8
    {{
        {T::Destroy, 1, Any, Any, "Destroy a car",
         "Destroy a car using the 'Bulldozer' powerup collected at a junkyard."},
        {T::Drift, 5, Any, Any, "Drift for 5s in one run",
         "Drift for 5s in one run, in any location."},
        {T::Repair, 5, Any, Any, "Repair your car 5 times",
         "Repair your car 5 times at a car repair shop."},
    }},
    // level 9
    {{
        {T::Drive, 5, Any, Any, "Drive 5km",
         "Drive any car for 5km in any location."},
        {T::Caps, 200, Any, Any, "Collect 200 caps",
         "Collect 200 caps. Caps floating above the road only count."},
        {T::LoseChase, 1, Any, Any, "Lose the chase",
         "Lose the police chase without using a doughnut (or counterpart)."},
    }},
    // level 10
    {{
        {T::Postcards, 20, Any, Any, "Collect 20 postcards",
         "Collect 20 postcards. You receive a postcard by entering each town."},
        {T::Donut, 25, Any, Any, "Collect 25 doughnuts",
         "Collect 25 doughnuts or a counterpart in any location (rock candy, pretzel or onigiri)."},
        {T::Drive, 5, Any, 28, "Drive The Rebel Bubble for 5km",
         "Drive The Rebel Bubble for 5km."},
    }},
    // level 11
    {{
        {T::Town, 2, Any, Any, "Reach the 2nd town",
         "Reach the 2nd town in any location."},
        {T::Destroy, 5, Any, Any, "Destroy 5 cars",
         "Destroy 5 cars using the 'Bulldozer' powerup collected at a junkyard."},
        {T::Postcards, 25, Any, Any, "Collect 25 postcards",
         "Collect 25 postcards. You receive a postcard by entering each town."},
    }},
    // level 12
    {{
        {T::Drift, 10, Any, Any, "Drift for 10s in one run",
         "Drift for 10s in one run, in any location."},
        {T::Caps, 250, Any, Any, "Collect 250 caps",
         "Collect 250 caps. Caps floating above the road only count."},
        {T::CrashTrain, 1, Any, Any, "Crash into a train",
         "Crash into a train in Holzberg, Germany. HINT: Try using bigger or slower cars..."},
    }},
    // level 13
    {{
        {T::Drive, 5, 2, 12, "Drive The Doggo for 5km in Snowplough",
         "Drive The Doggo for 5km in Snowplough, UK."},
        {T::Destroy, 10, Any, Any, "Destroy 10 cars",
         "Destroy 10 cars using the 'Bulldozer' powerup collected at a junkyard."},
        {T::LoseChase, 5, Any, Any, "Lose the chase 5 times",
         "Lose the police chase 5 times without using a doughnut (or counterpart)."},
    }},
    // level 14
    {{
        {T::TrickPolice, 1, Any, Any, "Trick the police",
         "Try using car brakes to avoid the police chase."},
        {T::Donut, 50, Any, Any, "Collect 50 doughnuts",
         "Collect 50 doughnuts or a counterpart in any location (rock candy, pretzel or onigiri)."},
        {T::Drive, 7, 1, 8, "Drive The Old Moustache for 7km in Dry Crumbs",
         "Drive The Old Moustache for 7km in Dry Crumbs, US."},
    }},
    // level 15
    {{
        {T::Drive, 10, Any, Police, "Drive a police car for 10km",
         "Drive a police car for 10km in any location."},
        {T::Caps, 300, Any, Any, "Collect 300 caps",
         "Collect 300 caps. Caps floating above the road only count."},
        {T::Destroy, 25, Any, Any, "Destroy 25 cars",
         "Destroy 25 cars using the 'Bulldozer' powerup collected at a junkyard."},
    }},
    // level 16
    {{
        {T::Drive, 12, 3, 24, "Drive Der Schnitzel for 12km in Holzberg",
         "Drive Der Schnitzel for 12km in Holzberg, Germany."},
        {T::Drift, 25, Any, Any, "Drift for 25s in one run",
         "Drift for 25s in one run, in any location."},
        {T::Town, 3, Any, Any, "Reach the 3rd town",
         "Reach the 3rd town in any location."},
    }},
    // level 17
    {{
        {T::Caps, 500, Any, Any, "Collect 500 caps",
         "Collect 500 caps. Caps floating above the road only count."},
        {T::Drive, 15, 1, 9, "Drive The Cook for 15km in Dry Crumbs",
         "Drive The Cook for 15km in Dry Crumbs, US."},
        {T::Destroy, 100, Any, Any, "Destroy 100 cars",
         "Destroy 100 cars using the 'Bulldozer' powerup collected at a junkyard."},
    }},
    // level 18
    {{
        {T::DestroyDelivery, 200, 4, Any, "Destroy 200 delivery robots in Dodidire",
         "Destroy 200 delivery robots in Dodidire, Japan. No powerup needed."},
        {T::Postcards, 50, Any, Any, "Collect 50 postcards",
         "Collect 50 postcards. You receive a postcard by entering each town."},
        {T::Town, 5, Any, Any, "Reach the 5th town",
         "Reach the 5th town in any location."},
    }},
    // level 19
    {{
        {T::Drive, 20, 2, 27, "Drive The Bender for 20km in Snowplough",
         "Drive The Bender for 20km in Snowplough, UK."},
        {T::Drift, 50, Any, Any, "Drift for 50s in one run",
         "Drift for 50s in one run, in any location."},
        {T::Caps, 1000, Any, Any, "Collect 1000 caps",
         "Collect 1000 caps. Caps floating above the road only count."},
    }},
    // level 20
    {{
        {T::Donut, 100, Any, Any, "Collect 100 doughnuts",
         "Collect 100 doughnuts or a counterpart in any location (rock candy, pretzel or onigiri)."},
        {T::Town, 6, 1, Any, "Road to Nowhere",
         "Drive as far as you can and reach a special town in Dry Crumbs, US."},
        {T::Drive, 25, 4, 34, "Drive Hachitofu for 25km in Dodidire",
         "Drive Hachitofu for 25km in Dodidire, Japan."},
    }},
}};

}  // namespace level_table
