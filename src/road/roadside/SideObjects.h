#pragma once
// Objects for the left and the right roadside, taken by the desert, Japan and Vietnam generators.
// The copies stay at the top of the scene until they are first taken.
#include <vector>

#include "engine/core/component.h"
#include "road/roadside/ObjectPool.h"

class SideObjects : public engine::Component {
 public:
  static SideObjects* Instance;
  static constexpr int kStartCopies = 20;

  SideObjects() = default;
  SideObjects(const SideObjects& other);  // the templates; the copy fills its own lists
  ~SideObjects() override;

  roadpool::ObjectList sObjectsL, sObjectsR;          // templates (content)
  roadpool::ObjectList sObjectsListL, sObjectsListR;  // pooled copies
  int sObjectsIndexL = 0, sObjectsIndexR = 0;

  // A free object of that side, inactive, made a child of the pool; null when the side has no
  // template.
  engine::GameObject* GetNewObjL();
  engine::GameObject* GetNewObjR();
  void DeactivateAll();

  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void SetObjL();
  void SetObjR();
};
