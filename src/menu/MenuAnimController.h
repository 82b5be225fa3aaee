#pragma once
// The main menu's panel controller, present only in the menu scene. Only the currency display is
// here so far; the panels arrive with the menu.
#include "engine/core/component.h"

class MenuAnimController : public engine::Component {
 public:
  static MenuAnimController* Instance;

  // The balances the menu shows.
  int shownMoney = 0;
  int shownPostcards = 0;

  void Awake() override;
  void OnDestroy() override;

  // Writes the score store's caps and postcard balances into the currency display.
  void UpdateCurrency();
};
