#include "content/scenes/road_generators.h"

#include "content/scenes/location_scenes.h"
#include "engine/core/game_object.h"
#include "road/locations/MexicoRoad.h"
#include "road/locations/PolandRoad.h"
#include "road/locations/UkraineRoad.h"
#include "road/RoadManager.h"
#include "run/SideAlerts.h"

namespace content {

RoadManager* AddRoadGenerator(engine::GameObject& road, std::string_view sceneName) {
  RoadManager* generator = nullptr;
  if (sceneName == kLocationScenes[7]) generator = road.AddComponent<PolandRoad>();
  else if (sceneName == kLocationScenes[8]) generator = road.AddComponent<MexicoRoad>();
  else if (sceneName == kLocationScenes[9]) generator = road.AddComponent<UkraineRoad>();
  else generator = road.AddComponent<RoadManager>();
  generator->sideAlerts = &SideAlertsLink::Shared();
  return generator;
}

}  // namespace content
