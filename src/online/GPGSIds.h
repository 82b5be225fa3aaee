/*
 * Gives compile-time names to the id strings that key the achievement table and fill the
 * leaderboard list in GPGSNames.cpp. The order of the constants here carries no meaning: row order
 * there decides which track or wall position an id belongs to. Being `inline constexpr`, each
 * constant is one shared object however many sources include the header. `GPGSNames::Find` matches
 * on the text, so changing a string's value changes the key its achievement is found under.
 */
#pragma once
// The games-service ids of the achievements and of the one leaderboard per track. They are the
// product's configuration at the games service; the local service takes them as they are.

namespace GPGSIds {
// The ten visit achievements take rows 0 to 9 of the table, where the row number is the track
// number: Dry Crumbs is track 0, Soniahy track 9. Each needs one step.
inline constexpr const char* achievement_visit_dry_crumbs = "achievement_visit_dry_crumbs";
inline constexpr const char* achievement_visit_snowplough = "achievement_visit_snowplough";
inline constexpr const char* achievement_visit_holzberg = "achievement_visit_holzberg";
inline constexpr const char* achievement_visit_dodidire = "achievement_visit_dodidire";
inline constexpr const char* achievement_visit_vinh_vang = "achievement_visit_vinh_vang";
inline constexpr const char* achievement_visit_la_mirabelle = "achievement_visit_la_mirabelle";
inline constexpr const char* achievement_visit_mars = "achievement_visit_mars";
inline constexpr const char* achievement_visit_myszelin = "achievement_visit_myszelin";
inline constexpr const char* achievement_visit_rio_guacamole = "achievement_visit_rio_guacamole";
inline constexpr const char* achievement_visit_soniahy = "achievement_visit_soniahy";
// Named by country or region instead of town, these pair with the visit ids through the track
// number: `us` belongs to the Dry Crumbs track, `uk` to Snowplough. They fill rows 10 to 19 with a
// target of 5 each.
inline constexpr const char* achievement_the_further_the_better__us = "achievement_the_further_the_better__us";
inline constexpr const char* achievement_the_further_the_better__uk = "achievement_the_further_the_better__uk";
inline constexpr const char* achievement_the_further_the_better__germany = "achievement_the_further_the_better__germany";
inline constexpr const char* achievement_the_further_the_better__japan = "achievement_the_further_the_better__japan";
inline constexpr const char* achievement_the_further_the_better__se_asia = "achievement_the_further_the_better__se_asia";
inline constexpr const char* achievement_the_further_the_better__france = "achievement_the_further_the_better__france";
inline constexpr const char* achievement_the_further_the_better__mars = "achievement_the_further_the_better__mars";
inline constexpr const char* achievement_the_further_the_better__poland = "achievement_the_further_the_better__poland";
inline constexpr const char* achievement_the_further_the_better__mexico = "achievement_the_further_the_better__mexico";
inline constexpr const char* achievement_the_further_the_better__ukraine = "achievement_the_further_the_better__ukraine";
// Three tiers of one car count, with targets 5, 10 and 20. Each is an entry of its own with its
// own progress.
inline constexpr const char* achievement_the_amateur = "achievement_the_amateur";
inline constexpr const char* achievement_the_passionate = "achievement_the_passionate";
inline constexpr const char* achievement_the_collector = "achievement_the_collector";
// The police car tiers, with targets 1, 2 and 3.
inline constexpr const char* achievement_the_outlaw = "achievement_the_outlaw";
inline constexpr const char* achievement_the_renegade = "achievement_the_renegade";
inline constexpr const char* achievement_i_am_the_law_now = "achievement_i_am_the_law_now";
inline constexpr const char* achievement_the_foodie = "achievement_the_foodie";
inline constexpr const char* achievement_the_petrolhead = "achievement_the_petrolhead";
inline constexpr const char* achievement_the_destructor = "achievement_the_destructor";
inline constexpr const char* achievement_beep_beep = "achievement_beep_beep";
// This id and the next three, together with `achievement_paso_del_macho`, are the five the table
// marks as hidden; each has a target of 1.
inline constexpr const char* achievement_road_to_nowhere = "achievement_road_to_nowhere";
inline constexpr const char* achievement_dune_buggy = "achievement_dune_buggy";
inline constexpr const char* achievement_lavender_lover = "achievement_lavender_lover";
inline constexpr const char* achievement_wreck_the_rumble = "achievement_wreck_the_rumble";
inline constexpr const char* achievement_sunday_driver = "achievement_sunday_driver";
inline constexpr const char* achievement_speed_demon = "achievement_speed_demon";
inline constexpr const char* achievement_paso_del_macho = "achievement_paso_del_macho";
// These are looked up by track number through a separate array, whose track order must match that
// of the visit achievements.
inline constexpr const char* leaderboard_dry_crumbs = "leaderboard_dry_crumbs";
inline constexpr const char* leaderboard_snowplough = "leaderboard_snowplough";
inline constexpr const char* leaderboard_holzberg = "leaderboard_holzberg";
inline constexpr const char* leaderboard_dodidire = "leaderboard_dodidire";
inline constexpr const char* leaderboard_vinh_vang = "leaderboard_vinh_vang";
inline constexpr const char* leaderboard_la_mirabelle = "leaderboard_la_mirabelle";
inline constexpr const char* leaderboard_mars = "leaderboard_mars";
inline constexpr const char* leaderboard_myszelin = "leaderboard_myszelin";
inline constexpr const char* leaderboard_rio_guacamole = "leaderboard_rio_guacamole";
inline constexpr const char* leaderboard_soniahy = "leaderboard_soniahy";
}  // namespace GPGSIds
