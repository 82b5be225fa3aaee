#pragma once
// Foreground trees, taken by several generators as decorations or set onto border blocks; each
// tree carries a FrontTreeController that brings it back under the pool when it is switched off.
// The copies are children of the pool from the start.
#include "engine/core/component.h"
#include "road/roadside/ObjectPool.h"

class FrontTrees : public engine::Component {
 public:
  static FrontTrees* Instance;
  static constexpr int kStartCopies = 50;

  FrontTrees() = default;
  FrontTrees(const FrontTrees& other);  // the templates; the copy fills its own list
  ~FrontTrees() override;

  roadpool::ObjectList fontTreesObjs;  // templates (content)
  roadpool::ObjectList frontTreesList;
  int treeIndex = 0;

  // A free object, inactive, under the pool; null when there is no template.
  engine::GameObject* GetNewTree();
  void DeactivateAll();

  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void SetTree();
};
