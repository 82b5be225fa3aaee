/*
 * Turns a scene name into the road component that lays that scene's road, attaches it to the
 * caller's object and hands it back with its marking flag and side alerts set, leaving plane
 * counts, helpers and the car to the scene builder.
 */
#include "content/scenes/road_generators.h"

#include "content/scenes/location_scenes.h"
#include "engine/core/game_object.h"
#include "road/RoadManager.h"
#include "road/locations/DesertRoad.h"
#include "road/locations/ForestRoad.h"
#include "road/locations/FranceRoad.h"
#include "road/locations/HanamiRoad.h"
#include "road/locations/JapanRoad.h"
#include "road/locations/MarsRoad.h"
#include "road/locations/MexicoRoad.h"
#include "road/locations/PolandRoad.h"
#include "road/locations/SlopeRoad.h"
#include "road/locations/SnowRoad.h"
#include "road/locations/TutorialRoad.h"
#include "road/locations/UkraineRoad.h"
#include "road/locations/VietnamRoad.h"
#include "run/SideAlerts.h"

namespace content {

// The caller passes an inactive object and activates it only after filling in the remaining links.
RoadManager* AddRoadGenerator(engine::GameObject& road, std::string_view sceneName) {
  RoadManager* generator = nullptr;
  // Names are matched by position in kLocationScenes, so reordering that array means reordering
  // this chain too. A name matched nowhere, such as learner_park_scene, falls to the last branch
  // and gets the plain RoadManager, so the pointer is set on every path.
  if (sceneName == kLocationScenes[0]) generator = road.AddComponent<DesertRoad>();
  else if (sceneName == kLocationScenes[1]) generator = road.AddComponent<SnowRoad>();
  else if (sceneName == kLocationScenes[2]) generator = road.AddComponent<ForestRoad>();
  else if (sceneName == kLocationScenes[3]) generator = road.AddComponent<JapanRoad>();
  else if (sceneName == kLocationScenes[4]) generator = road.AddComponent<VietnamRoad>();
  else if (sceneName == kLocationScenes[5]) generator = road.AddComponent<FranceRoad>();
  else if (sceneName == kLocationScenes[6]) generator = road.AddComponent<MarsRoad>();
  else if (sceneName == kLocationScenes[7]) generator = road.AddComponent<PolandRoad>();
  else if (sceneName == kLocationScenes[8]) generator = road.AddComponent<MexicoRoad>();
  else if (sceneName == kLocationScenes[9]) generator = road.AddComponent<UkraineRoad>();
  else if (sceneName == kHanamiScene) generator = road.AddComponent<HanamiRoad>();
  else if (sceneName == kTutorialScene) generator = road.AddComponent<TutorialRoad>();
  else generator = road.AddComponent<RoadManager>();
  // Japan's and Vietnam's roads carry the two-line centre marking on asphalt.
  if (auto* slope = dynamic_cast<SlopeRoad*>(generator)) slope->road2Line = true;
  // Set for the fallback generator as well, since it follows the whole chain.
  generator->sideAlerts = &SideAlertsLink::Shared();
  return generator;
}

}  // namespace content
