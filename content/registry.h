#pragma once
// Registers every scene (in build order) and every template and data asset of the game.
namespace content {
void RegisterGameContent();
// The scene the program opens first.
inline constexpr const char* kBootScene = "boot";

// One registration function per content area, each in its own file.
void RegisterBootContent();   // content/boot: the boot scene, the menu, the manager templates, catalogue data
void RegisterAudioContent();  // content/audio: synthesised clips
void RegisterRenderDemo();    // content/demo/render_demo.cpp: "render_demo"
void RegisterUiDemo();        // content/demo/ui_demo.cpp: "ui_demo"
void RegisterPromoScenes();   // content/demo/promo_scenes.cpp: "promo_mars", "promo_tractor"
void RegisterControlsDemo();  // content/demo/controls_demo.cpp: "controls_demo"
void RegisterCarContent();    // content/carmodels, content/enviro: car models, paint, looks; "car_viewer_demo"
void RegisterRoadLifeContent();  // content/roadlife: traffic, police, wrecks, hazards, wildlife, add-ons
void RegisterRoadsideContent();  // content/roadside: stops, signs, arrows, pickups, scenery pools per location
void RegisterOnlineContent();    // content/online: the leaderboard's nickname parts
void RegisterDevtoolsScenes();  // content/devtools: the developer test scenes, reached only with --scene
}  // namespace content
