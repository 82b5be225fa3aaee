/*
 * Turns input action callbacks into plain fields that other code polls, and into presses of
 * on-screen buttons looked up by name. Awake publishes the instance, creates the action set and
 * subscribes; after that, enabling or disabling the component only switches the action set. Each
 * screen operation reads the run's pause and end flags anew and picks its list of button names
 * from them, which PressFirst tries in order. Confirm, Back, Reset and View act only while exactly
 * one of the two flags is set; Options toggles the pause in the other cases.
 */
#include "car/InputController.h"

#include "car/CarLinks.h"
#include "car/CarMovement.h"
#include "car/IngameInputActions.h"
#include "engine/core/game_object.h"

InputController* InputController::Instance = nullptr;

InputController::InputController() = default;
// The action set is left out: it is held by a unique_ptr, and its callbacks capture the address of
// the object that subscribed. A copy has none until its own Awake creates one.
InputController::InputController(const InputController& other)
    : engine::Component(other),
      horizontalStick(other.horizontalStick),
      brake(other.brake),
      drift(other.drift),
      leftSteer(other.leftSteer),
      leftSteerPressed(other.leftSteerPressed),
      rightSteerPressed(other.rightSteerPressed),
      rightSteer(other.rightSteer) {}
InputController::~InputController() = default;

void InputController::Awake() {
  Instance = this;
  inputActions = std::make_unique<IngameInputActions>();
  Subscribe();
}

void InputController::OnEnable() {
  if (inputActions) inputActions->Enable();
}

void InputController::OnDisable() {
  if (inputActions) inputActions->Disable();
}

void InputController::OnDestroy() {
  // A later Awake may have published another instance, which must stay.
  if (Instance == this) Instance = nullptr;
}

void InputController::Subscribe() {
  // Without a valid set nothing is subscribed: the polled fields keep their values and only the
  // Escape check in Update still works.
  if (!inputActions->valid()) return;
  IngameInputActions::DrivingActions driving = inputActions->Driving();
  // Pass-through actions report every change of their control, the return to 0 included.
  auto follow = [this](engine::InputAction* action, float InputController::*field) {
    // The member pointer is captured by value because the parameter is gone by the time the action
    // fires.
    action->performed.Add([this, field](const engine::CallbackContext& c) { this->*field = c.ReadValue(); }, this);
  };
  follow(driving.LeftStick(), &InputController::horizontalStick);
  follow(driving.Brake(), &InputController::brake);
  follow(driving.Drift(), &InputController::drift);
  follow(driving.LeftSteer(), &InputController::leftSteer);
  follow(driving.RightSteer(), &InputController::rightSteer);
  // The press actions perform at the press and cancel once the trigger is back at rest.
  auto hold = [this](engine::InputAction* action, bool InputController::*flag) {
    // Both callbacks are needed: with performed alone the flag would stay true after the release.
    action->performed.Add([this, flag](const engine::CallbackContext&) { this->*flag = true; }, this);
    action->canceled.Add([this, flag](const engine::CallbackContext&) { this->*flag = false; }, this);
  };
  hold(driving.LeftSteerPress(), &InputController::leftSteerPressed);
  hold(driving.RightSteerPress(), &InputController::rightSteerPressed);
  auto run = [this](engine::InputAction* action, void (InputController::*op)()) {
    action->performed.Add([this, op](const engine::CallbackContext&) { (this->*op)(); }, this);
  };
  run(driving.Confirm(), &InputController::GameConfirm);
  run(driving.Back(), &InputController::GameBack);
  run(driving.Reset(), &InputController::GameReset);
  run(driving.View(), &InputController::GameView);
  run(driving.Options(), &InputController::Options);
}

void InputController::Update() {
  // Escape is polled here, apart from the action set, and takes the same path as the Options
  // action.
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
    // Blocked is kept apart from NoneFound so that a caller can tell "present but not ready" from
    // "absent" and not fall through to its next choice.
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
  // Read once, so the car and the menu get the same value whatever PauseGame does to the flag.
  const bool paused = car->gamePaused;
  car->PauseGame(paused);
  CarLinks::Get().ShowPauseMenu(paused);
}

void InputController::Options() {
  const RunState s = ReadRun();
  if (s.paused && !s.ended) {
    // The pause is toggled directly only when no BackBtn exists. The entry does not ask for
    // interactability, so Blocked cannot come back here.
    if (PressFirst({{"BackBtn"}}) == PressResult::NoneFound) TogglePause();
  } else if (s.ended && !s.paused) {
    PressFirst({{"NoBtn"}, {"CloseButton"}, {"BackBtn"}});
  } else {
    // Reached while the run goes on, with both flags set, and without a run; in the last case
    // TogglePause returns at once.
    TogglePause();
  }
}

void InputController::GameConfirm() {
  const RunState s = ReadRun();
  if (s.paused && !s.ended) {
    PressFirst({{"ControllerYes", true}, {"BackBtn"}});
  } else if (s.ended && !s.paused) {
    // Blocked returns here too: while ControllerYes exists but is not interactable, neither YesBtn
    // nor RestartBtn is pressed.
    if (PressFirst({{"ControllerYes", true}, {"YesBtn"}}) != PressResult::NoneFound) return;
    if (ButtonExists("CloseButton") || ButtonExists("UpdateButton")) return;
    PressFirst({{"RestartBtn"}});
  }
}

void InputController::GameBack() {
  const RunState s = ReadRun();
  if (s.paused && !s.ended) {
    // The order is the priority: a ControllerNo that exists but is not interactable ends the
    // search, so RestartBtn and BackBtn are not reached.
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
    // As in GameConfirm, the action is held back while either of these buttons exists.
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
