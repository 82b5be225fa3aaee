#include "car/InputController.h"

#include "car/CarLinks.h"
#include "car/CarMovement.h"
#include "engine/core/game_object.h"

InputController* InputController::Instance = nullptr;

void InputController::Awake() { Instance = this; }

void InputController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void InputController::Update() {
  if (CarLinks::Get().EscapeWentDown()) Options();
}

void InputController::HitVibration(float) {}
void InputController::SetVibration(bool, float) {}

bool InputController::ButtonExists(std::string_view name) { return CarLinks::Get().FindButton(name) != nullptr; }

InputController::PressResult InputController::PressFirst(std::initializer_list<ButtonName> names) {
  CarLinks& links = CarLinks::Get();
  for (const ButtonName& entry : names) {
    engine::GameObject* button = links.FindButton(entry.name);
    if (!button) continue;
    if (entry.needsInteractable && !links.ButtonInteractable(button)) return PressResult::Blocked;
    links.PressButton(button);
    return PressResult::Pressed;
  }
  return PressResult::NoneFound;
}

namespace {
// The run's pause and end flags; both false when there is no run.
struct RunState {
  bool paused = false;
  bool ended = false;
};
RunState ReadRun() {
  RunState s;
  if (CarMovement* car = CarMovement::Instance) {
    s.paused = car->gamePaused;
    s.ended = car->gameEnded;
  }
  return s;
}
}  // namespace

void InputController::TogglePause() {
  CarMovement* car = CarMovement::Instance;
  if (!car) return;
  car->gamePaused = !car->gamePaused;
  const bool paused = car->gamePaused;
  car->PauseGame(paused);
  CarLinks::Get().ShowPauseMenu(paused);
}

void InputController::Options() {
  const RunState s = ReadRun();
  if (s.paused && !s.ended) {
    if (PressFirst({{"BackBtn"}}) == PressResult::NoneFound) TogglePause();
  } else if (s.ended && !s.paused) {
    PressFirst({{"NoBtn"}, {"CloseButton"}, {"BackBtn"}});
  } else {
    TogglePause();
  }
}

void InputController::GameConfirm() {
  const RunState s = ReadRun();
  if (s.paused && !s.ended) {
    PressFirst({{"ControllerYes", true}, {"BackBtn"}});
  } else if (s.ended && !s.paused) {
    if (PressFirst({{"ControllerYes", true}, {"YesBtn"}}) != PressResult::NoneFound) return;
    if (ButtonExists("CloseButton") || ButtonExists("UpdateButton")) return;
    PressFirst({{"RestartBtn"}});
  }
}

void InputController::GameBack() {
  const RunState s = ReadRun();
  if (s.paused && !s.ended) {
    PressFirst({{"ControllerNo", true}, {"RestartBtn"}, {"BackBtn"}});
  } else if (s.ended && !s.paused) {
    PressFirst({{"ControllerNo", true}, {"NoBtn"}, {"UpdateButton"}, {"CloseButton"}, {"DoubleButton"}});
  }
}

void InputController::GameReset() {
  const RunState s = ReadRun();
  if (s.paused && !s.ended) {
    PressFirst({{"MenuBtn"}});
  } else if (s.ended && !s.paused) {
    if (ButtonExists("CloseButton") || ButtonExists("UpdateButton")) return;
    PressFirst({{"BackBtn"}});
  }
}

void InputController::GameView() {
  const RunState s = ReadRun();
  if (s.paused && !s.ended) {
    PressFirst({{"PhotoMode"}});
  } else if (s.ended && !s.paused) {
    if (ButtonExists("CloseButton") || ButtonExists("UpdateButton")) return;
    PressFirst({{"PhotoMode"}});
  }
}
