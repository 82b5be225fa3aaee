#pragma once
// On a foreground tree of the FrontTrees pool. A generator may hang the tree onto a border block;
// when the tree goes out of the scene it comes back under the pool, switched off, so it is free.
#include "engine/core/component.h"

class FrontTreeController : public engine::Component {
 public:
  void OnDisable() override;
};
