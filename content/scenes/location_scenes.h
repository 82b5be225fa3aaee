#pragma once
// The run scenes: the ten locations in track order, then the tutorial, the learner park and the
// seasonal Japan scene. Each
// holds the player's car and its run controller with the location's scene values, the base road
// generator with its add point and anchors, the ground, the sun, the location's fog and light, the
// camera behind the car, the run's sounds and the run screen.
#include <array>
#include <string_view>

namespace content {

// Scene names in build order, after the boot and menu scenes.
inline constexpr std::array<std::string_view, 10> kLocationScenes = {
    "scene_desert_day", "scene_snow_day", "scene_forest_day", "scene_japan_day",  "scene_vietnam_day",
    "scene_france_day", "scene_mars_day", "scene_poland_day", "scene_mexico_day", "scene_ukraine_day"};
inline constexpr std::string_view kTutorialScene = "tutorial_scene";
inline constexpr std::string_view kLearnerParkScene = "learner_park_scene";
// The seasonal Japan scene: Japan's track, content and results, registered after the learner park
// so that the scenes before it keep their build indexes.
inline constexpr std::string_view kHanamiScene = "scene_japan_hanami";

// The road of every run scene: 24 planes of 5 units, the car at the marker at z = 0.
inline constexpr int kRoadPlanes = 24;
inline constexpr float kRoadLength = 120;
inline constexpr float kRoadStart = -15;

void RegisterLocationScenes();

}  // namespace content
