#pragma once
// Building floors with a roof on top, placed by the forest location's generator. Floors and roofs
// are pooled apart; a taken floor carries a roof at its own origin. The copies stay at the top of
// the scene until they are first taken.
#include "engine/core/component.h"
#include "road/roadside/ObjectPool.h"

class ForestCityBuildings : public engine::Component {
 public:
  static ForestCityBuildings* Instance;
  static constexpr int kStartCopies = 50;

  ForestCityBuildings() = default;
  ForestCityBuildings(const ForestCityBuildings& other);  // the templates
  ~ForestCityBuildings() override;

  roadpool::ObjectList firstFloorObjs, roofObjs;  // templates (content)
  roadpool::ObjectList firstFloorList, roofList;
  int floorIndex = 0, roofIndex = 0;

  // A free floor under the pool, still inactive, with an active roof on it; null without templates.
  engine::GameObject* GetNewFloor();
  void DeactivateAll();

  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void SetFloor();
  void SetRoof();
};
