#pragma once
// Announcements laid along the Mars road: every so often the next announcement's sound object is
// put at the front of the road in town, so the car meets it a little later. It sits on the road
// generator's object and reads only the generator's public fields.
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

class RoadManager;

class MarsAnnouncements : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  std::vector<ObjectRef> marsSounds;  // templates of the announcement objects (content); at least 5
  std::vector<int> soundsOrder{0, 3, 2, 4, 1, 3, 0, 2, 1, 4};
  std::vector<ObjectRef> marsVOs;  // one copy per entry of soundsOrder, made at the start
  int soundID = 0;
  int lastPlaneID = 0;
  RoadManager* roadManager = nullptr;

  void Start() override;
  // One turn of the placing sequence (every 3 s of game time).
  void PlaceNext();

 private:
  engine::Sequence Placing();
};
