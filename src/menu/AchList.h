#pragma once
// The achievement wall: one entry per achievement of the local table, in the table's order, five
// to a row; built once per menu scene, refreshed (locked or unlocked) every time its panel opens.
// The gamepad's cursor moves over it through the wall's scroller. Also the base of the key wall.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

class AchKeychain;

class AchList : public engine::Component {
 public:
  engine::Ref<engine::GameObject> achAsset;  // one entry, carrying an AchKeychain
  engine::Vec3 firstPos{6, 3, -0.15f};
  float moveX = -3;
  float moveY = -4;
  float elementsInRow = 5;
  engine::Vec3 newPosition{0};
  std::vector<engine::Ref<AchKeychain>> keychains;
  int activeKeyIndex = -1;

  void Awake() override;
  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;

  virtual int NextAch();
  virtual int PrevAch();
  virtual int PageUpAch();
  virtual int PageDownAch();
  virtual AchKeychain* GetCurrent();
  virtual void WobbleAll(float positionX, float positionY, float speed);

 protected:
  // The local position of the entry at `index` in the grid.
  engine::Vec3 GridPosition(int index) const;

 private:
  int Step(int by);
};
