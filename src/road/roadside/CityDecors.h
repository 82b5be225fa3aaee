#pragma once
// Decorations for towns and roadsides, taken by most location generators.
// The copies are children of the pool from the start.
#include "engine/core/component.h"
#include "road/roadside/ObjectPool.h"

class CityDecors : public engine::Component {
 public:
  static CityDecors* Instance;
  static constexpr int kStartCopies = 50;

  CityDecors() = default;
  CityDecors(const CityDecors& other);  // the templates; the copy fills its own list
  ~CityDecors() override;

  roadpool::ObjectList cityDecorObjs;  // templates (content)
  roadpool::ObjectList cityDecorList;
  int decorIndex = 0;

  // A free object, inactive, under the pool; null when there is no template.
  engine::GameObject* GetNewDecor();
  void DeactivateAll();

  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void SetDecor();
};
