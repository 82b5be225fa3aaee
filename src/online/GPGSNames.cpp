/*
 * Builds the live achievement table from a constant list of rows and answers lookups by id or by
 * track number. The constant rows are never changed; progress lives in `achievementName`, which is
 * filled from them at startup and again on each reset. The per-track lookups read the constant
 * data directly, so they do not depend on the live table. They rely on row positions: rows 0 to 9
 * are the visits in track order, and rows 10 to 19 the "further" achievements in the same order.
 */
#include "online/GPGSNames.h"

#include <array>

#include "online/GPGSIds.h"

namespace {
// The fixed part of an achievement. A row left out of `kTable` would still compile but leave a
// null `id` at the end, from which no `std::string` key can be made, so the row count and
// `kAchievementCount` must change together.
struct Row {
  const char* id;
  // Carries its own line breaks, so the text is already split for display.
  const char* name;
  const char* description;
  // The target count: 1 for a single event, 100 for Beep Beep.
  int steps;
  bool hidden;
};

// In the order of the achievement wall and of the stored list.
constexpr std::array<Row, GPGSNames::kAchievementCount> kTable = {{
      {GPGSIds::achievement_visit_dry_crumbs, "Visit\nDry Crumbs", "Visit Dry Crumbs town in the US", 1, false},
      {GPGSIds::achievement_visit_snowplough, "Visit\nSnowplough", "Visit Snowplough town in the UK", 1, false},
      {GPGSIds::achievement_visit_holzberg, "Visit\nHolzberg", "Visit Holzberg town in Germany", 1, false},
      {GPGSIds::achievement_visit_dodidire, "Visit\nDodidire", "Visit Dodidire town in Japan", 1, false},
      {GPGSIds::achievement_visit_vinh_vang, "Visit\nVinh Vang", "Visit Vinh Vang town in SE Asia", 1, false},
      {GPGSIds::achievement_visit_la_mirabelle, "Visit\nLa Mirabelle", "Visit La Mirabelle town in France", 1, false},
      {GPGSIds::achievement_visit_mars, "Visit Mars", "Visit Mars", 1, false},
      {GPGSIds::achievement_visit_myszelin, "Visit\nMyszelin", "Visit Myszelin town in Poland", 1, false},
      {GPGSIds::achievement_visit_rio_guacamole, "Visit\nRio Guacamole", "Visit Rio Guacamole town in Mexico", 1, false},
      {GPGSIds::achievement_visit_soniahy, "Visit\nSoniahy", "Visit Soniahy town in Ukraine", 1, false},
      {GPGSIds::achievement_the_further_the_better__us, "The Further\nThe Better\nUS", "Reach the 5th town in US", 5, false},
      {GPGSIds::achievement_the_further_the_better__uk, "The Further\nThe Better\nUK", "Reach the 5th town in UK", 5, false},
      {GPGSIds::achievement_the_further_the_better__germany, "The Further\nThe Better\nGermany", "Reach the 5th town in Germany", 5, false},
      {GPGSIds::achievement_the_further_the_better__japan, "The Further\nThe Better\nJapan", "Reach the 5th town in Japan", 5, false},
      {GPGSIds::achievement_the_further_the_better__se_asia, "The Further\nThe Better\nSE Asia", "Reach the 5th town in SE Asia", 5, false},
      {GPGSIds::achievement_the_further_the_better__france, "The Further\nThe Better\nFrance", "Reach the 5th town in France", 5, false},
      {GPGSIds::achievement_the_further_the_better__mars, "The Further\nThe Better\nMars", "Reach the 5th town on Mars", 5, false},
      {GPGSIds::achievement_the_further_the_better__poland, "The Further\nThe Better\nPoland", "Reach the 5th town in Poland", 5, false},
      {GPGSIds::achievement_the_further_the_better__mexico, "The Further\nThe Better\nMexico", "Reach the 5th town in Mexico", 5, false},
      {GPGSIds::achievement_the_further_the_better__ukraine, "The Further\nThe Better\nUkraine", "Reach the 5th town in Ukraine", 5, false},
      {GPGSIds::achievement_the_amateur, "The\nAmateur", "Unlock 5 cars", 5, false},
      {GPGSIds::achievement_the_passionate, "The\nPassionate", "Unlock 10 cars", 10, false},
      {GPGSIds::achievement_the_collector, "The\nCollector", "Unlock 20 cars", 20, false},
      {GPGSIds::achievement_the_outlaw, "The\nOutlaw", "Unlock a police car", 1, false},
      {GPGSIds::achievement_the_renegade, "The\nRenegade", "Unlock 2 police cars", 2, false},
      {GPGSIds::achievement_i_am_the_law_now, "I Am\nThe Law Now", "Unlock 3 police cars", 3, false},
      {GPGSIds::achievement_the_foodie, "The\nFoodie", "Collect 10 doughnuts", 10, false},
      {GPGSIds::achievement_the_petrolhead, "The\nPetrolhead", "Refuel 10 times", 10, false},
      {GPGSIds::achievement_the_destructor, "The\nDestructor", "Destroy 10 cars", 10, false},
      {GPGSIds::achievement_beep_beep, "Beep\nBeep", "Destroy 100 mailbox robots in Dodidire", 100, false},
      {GPGSIds::achievement_road_to_nowhere, "Road To\nNowhere", "Visit Nowhere town in the US", 1, true},
      {GPGSIds::achievement_dune_buggy, "Dune\nBuggy", "Take The Baja '67 to the beach at Vinh Vang", 1, true},
      {GPGSIds::achievement_lavender_lover, "Lavender\nLover", "Destroy tractor trailer full of lavender in La Mirabelle", 1, true},
      {GPGSIds::achievement_wreck_the_rumble, "Wreck The\nRumble", "Crash The Rumbler into it's wreck in the junkyard at Dry Crumbs", 1, true},
      {GPGSIds::achievement_sunday_driver, "Sunday\nDriver", "Overtake 10 opponents", 10, false},
      {GPGSIds::achievement_speed_demon, "Speed\nDemon", "Overtake 100 opponents", 100, false},
      {GPGSIds::achievement_paso_del_macho, "Paso\nDel Macho", "Pass through a small tunnel in the Rio Guacamole gate", 1, true},
}};

// Indexed by track number, in the same order as the first ten rows of `kTable`; index 6 is Mars in
// both. Reordering one without the other would pair a track with another track's leaderboard.
constexpr std::array<const char*, GPGSNames::kTrackCount> kLeaderboards = {
    GPGSIds::leaderboard_dry_crumbs,   GPGSIds::leaderboard_snowplough, GPGSIds::leaderboard_holzberg,
    GPGSIds::leaderboard_dodidire,     GPGSIds::leaderboard_vinh_vang,  GPGSIds::leaderboard_la_mirabelle,
    GPGSIds::leaderboard_mars,         GPGSIds::leaderboard_myszelin,   GPGSIds::leaderboard_rio_guacamole,
    GPGSIds::leaderboard_soniahy};

// Each entry starts locked with progress 0; only the texts, the hidden flag and the target come
// from the row.
GPGSNames::Table MakeTable() {
  GPGSNames::Table table;
  table.reserve(kTable.size());
  for (const Row& r : kTable) table.emplace_back(r.id, AchievementStatus(r.name, r.description, false, r.hidden, 0, r.steps));
  return table;
}
}  // namespace

// Filled at run time during static initialisation, so static initialisers in other sources cannot
// count on it being ready.
GPGSNames::Table GPGSNames::achievementName = MakeTable();

// Replaces the whole vector, so pointers obtained from `Find` before the call must not be used
// after it.
void GPGSNames::ResetTable() { achievementName = MakeTable(); }

// A linear scan comparing whole ids, case included. The pointer leads into the live table, so
// writing through it changes the stored progress; an unknown id gives null, which callers must
// check.
AchievementStatus* GPGSNames::Find(std::string_view id) {
  // Bound by reference, since the address of a copy would dangle once the loop moved on.
  for (auto& [key, status] : achievementName)
    if (key == id) return &status;
  return nullptr;
}

// The range check comes before the cast, because a negative track would turn into a huge index.
const char* GPGSNames::Leaderboard(int track) {
  return track >= 0 && track < kTrackCount ? kLeaderboards[static_cast<size_t>(track)] : nullptr;
}

// Track and row number coincide here: track 3 gives row 3, Dodidire.
const char* GPGSNames::VisitAchievement(int track) {
  return track >= 0 && track < kTrackCount ? kTable[static_cast<size_t>(track)].id : nullptr;
}

// The "further" rows start right after the ten visits, so track 3 gives row 10 + 3 = 13, Japan.
const char* GPGSNames::FurtherAchievement(int track) {
  return track >= 0 && track < kTrackCount ? kTable[static_cast<size_t>(kTrackCount + track)].id : nullptr;
}

// The inverse of `FurtherAchievement`: the Japan id matches at `i` = 3, row 13, and returns 3. The
// comparison is by text, so the id may come from any string.
int GPGSNames::FurtherTrack(std::string_view id) {
  for (int i = 0; i < kTrackCount; ++i)
    if (id == kTable[static_cast<size_t>(kTrackCount + i)].id) return i;
  // Outside the track range, so passing it on to the per-track lookups gives null.
  return -1;
}
