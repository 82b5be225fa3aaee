#pragma once
// The screens the gamepad router works directly instead of through a named button: the key wall,
// the avatar wall, the leaderboard list and the garage's coolness box. Each screen's component
// derives from its interface here, and the router finds it as an active component when an action
// arrives, so a rule for a screen the menu does not hold is simply skipped.
#include "engine/core/component.h"

namespace engine::ui {
class ScrollView;
}

// The wall of car keys.
class KeyWallScreen : public engine::Component {
 public:
  virtual void ShowKey() = 0;
  virtual void PrevKey() = 0;
  virtual void NextKey() = 0;
  virtual void PageUpKey() = 0;
  virtual void PageDownKey() = 0;
  // The wall's scroll view, which the stick scrolls; null when it has none.
  virtual engine::ui::ScrollView* scroller() const = 0;
};

// The profile's wall of avatars.
class AvatarWallScreen : public engine::Component {
 public:
  virtual void PickPhoto() = 0;
  virtual void PrevKey() = 0;
  virtual void NextKey() = 0;
  virtual void PageUpKey() = 0;
  virtual void PageDownKey() = 0;
  // Puts the focus on the nickname field.
  virtual void OpenPlayerNameInput() = 0;
  virtual engine::ui::ScrollView* scroller() const = 0;
};

// The menu's leaderboard screen, paged by map and by page.
class LeaderboardScreen : public engine::Component {
 public:
  virtual void PrevMapScores() = 0;
  virtual void NextMapScores() = 0;
  virtual void PrevPageScores() = 0;
  virtual void NextPageScores() = 0;
};

// The garage's coolness upgrade, opened and closed from its button's object.
class CoolnessBox : public engine::Component {
 public:
  virtual void ToggleBox() = 0;
};

// The car picker's close-up of the picked car.
class CarZoomView : public engine::Component {
 public:
  virtual void ZoomCar() = 0;
  virtual void ZoomOutCar() = 0;
};
