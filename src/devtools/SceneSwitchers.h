#pragma once
// The test scenes' scene switchers, each a button's target: by build index, at once or after a
// tenth of a game second.
#include "engine/core/component.h"

class TestMenuController : public engine::Component {
 public:
  void LoadMap(int level) { StartSequence(LoadLater(level)); }

 private:
  engine::Sequence LoadLater(int level);
};

class TempMenu : public engine::Component {
 public:
  void GoToLevel(int level);
};

class DemoMenu : public engine::Component {
 public:
  void LoadLevel(int lvl);
};
