#include "content/registry.h"

#include "content/scenes/location_scenes.h"

namespace content {

void RegisterGameContent() {
  // Build order matters: scenes are also loaded by index, and the score store finds the track of
  // a run by its scene's index. The boot scene and the menu come first, then the ten locations in
  // track order, the tutorial and the learner park.
  RegisterBootContent();
  RegisterLocationScenes();
  RegisterAudioContent();
  RegisterRenderDemo();
  RegisterUiDemo();
  RegisterPromoScenes();
  RegisterControlsDemo();
  RegisterCarContent();
  RegisterRoadLifeContent();
  RegisterRoadsideContent();
  RegisterOnlineContent();
  // The developer scenes come after every scene of the game and its demonstrations.
  RegisterDevtoolsScenes();
}

}  // namespace content
