#include "menu/MenuAnimController.h"

#include "catalogue/ScoresManager.h"

MenuAnimController* MenuAnimController::Instance = nullptr;

void MenuAnimController::Awake() { Instance = this; }

void MenuAnimController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void MenuAnimController::UpdateCurrency() {
  if (!ScoresManager::Instance) return;
  shownMoney = ScoresManager::Instance->GetMoney();
  shownPostcards = ScoresManager::Instance->GetPostcards();
}
