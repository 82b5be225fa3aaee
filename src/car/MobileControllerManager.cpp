/*
 * Watches for a gamepad and switches the game between touch and gamepad controls. Poll compares
 * each reading with the stored flags, so it acts on a change and not on mere presence. An arrival
 * only raises a question and a notice, and the switch waits for ActivateContoller; a loss in
 * gamepad mode switches back at once. Both directions go through Switch, which brings hints,
 * steering and icons into line.
 */
#include "car/MobileControllerManager.h"

#include <string>
#include <vector>

#include "car/CarLinks.h"
#include "car/CarMovement.h"
#include "car/ControllerOnOff.h"
#include "car/SteeringType.h"
#include "catalogue/ManagerSingleton.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"

MobileControllerManager* MobileControllerManager::Instance = nullptr;

namespace {
constexpr const char* kConnectedNotice = "GamepadConnected";
constexpr const char* kDisconnectedNotice = "GamepadDisconnected";

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
  if (engine::GameObject* o = object.Get()) o->SetActive(show);
}

// Empty names do not count, so a list holding nothing but empty names reads as no gamepad.
bool AnyGamepadNamed() {
  for (const std::string& name : engine::Input::GetJoystickNames())
    if (!name.empty()) return true;
  return false;
}
}  // namespace

void MobileControllerManager::Awake() {
  if (!singleton::Claim(Instance, this)) return;
  engine::Log::Info("MobileControllerManager ready (touch mode)");
}

void MobileControllerManager::Start() {
  // An instance that did not win the claim in Awake must not start a second poll loop.
  if (Instance != this) return;
  StartSequence(PollSequence());
}

void MobileControllerManager::OnDestroy() { singleton::Release(Instance, this); }

void MobileControllerManager::OnCloned(const engine::CloneMap& map) {
  map.Remap(infoCanvas);
  map.Remap(infoConnected);
  map.Remap(infoDisconnected);
  map.Remap(questionCanvas);
}

engine::Sequence MobileControllerManager::PollSequence() {
  while (true) {
    co_await engine::WaitRealSeconds(1);
    Poll();
  }
}

void MobileControllerManager::Poll() {
  // Only screens with gamepad hints offer the switch, so only they are watched.
  if (!CarLinks::Get().GamepadHintsExist()) return;
  const bool available = AnyGamepadNamed();
  if (gamepadOn && !available) {
    DeactivateController();
    // The two notices share infoCanvas. One left running would hide it when its own 3 seconds end,
    // cutting the newer notice short.
    StopSequence(kConnectedNotice);
    StartSequence(kDisconnectedNotice, NoticeSequence(false));
  } else if (!gamepadOn && available && !gamepadAvailable) {
    Show(questionCanvas, true);
    StopSequence(kDisconnectedNotice);
    StartSequence(kConnectedNotice, NoticeSequence(true));
  }
  gamepadAvailable = available;
}

engine::Sequence MobileControllerManager::NoticeSequence(bool connected) {
  Show(infoCanvas, true);
  Show(infoConnected, connected);
  Show(infoDisconnected, !connected);
  co_await engine::WaitRealSeconds(3);
  Show(infoCanvas, false);
  Show(infoConnected, false);
  Show(infoDisconnected, false);
}

void MobileControllerManager::ActivateContoller() {
  // An answer given after the gamepad's loss was polled has no effect.
  if (!gamepadAvailable) return;
  Switch(true);
}

void MobileControllerManager::DeactivateController() { Switch(false); }

void MobileControllerManager::Switch(bool gamepad) {
  CarLinks& links = CarLinks::Get();
  gamepadOn = gamepad;
  links.ToggleGamepadHints(gamepad);
  engine::World* world = engine::World::Current();
  // An existing steering panel receives the change in place of the car; the car is addressed
  // directly only without one.
  SteeringType* panel = world ? world->FindObjectOfType<SteeringType>() : nullptr;
  if (panel) {
    panel->SetSteering(gamepad);
  } else if (CarMovement* car = CarMovement::Instance) {
    // A switch in the middle of a run pauses it first.
    if (!car->gamePaused && !car->gameEnded) {
      car->gamePaused = true;
      car->PauseGame(true);
      links.ShowPauseMenu(true);
    }
    car->ChangeSteeringType(gamepad);
  }
  if (world) {
    for (ControllerOnOff* icons : world->FindObjectsOfType<ControllerOnOff>()) icons->ToggleIcons(gamepad);
  }
}
