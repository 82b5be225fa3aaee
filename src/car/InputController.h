#pragma once
// The run's gamepad and keyboard input, on the run display's object: subscribes to the "Driving"
// actions and turns them into plain values the car polls each frame; the face buttons, start and
// Escape work the run's screens by pressing on-screen buttons found by their object names.
#include <initializer_list>
#include <memory>
#include <string_view>

#include "engine/core/component.h"

class IngameInputActions;

class InputController : public engine::Component {
 public:
  static InputController* Instance;

  InputController();
  InputController(const InputController& other);
  ~InputController() override;

  std::unique_ptr<IngameInputActions> inputActions;
  float horizontalStick = 0;  // left stick x, -1 left .. 1 right
  float brake = 0;            // east button
  float drift = 0;            // south button
  float leftSteer = 0;        // left trigger travel
  bool leftSteerPressed = false;
  bool rightSteerPressed = false;
  float rightSteer = 0;       // right trigger travel

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  float GetStick() const { return horizontalStick; }
  bool GetDrift() const { return drift != 0; }
  bool GetBrake() const { return brake != 0; }
  bool GetArrowLeftDown() const { return leftSteerPressed; }
  bool GetArrowRightDown() const { return rightSteerPressed; }
  bool GetArrowLeftUp() const { return !leftSteerPressed; }
  bool GetArrowRightUp() const { return !rightSteerPressed; }

  // Rumble is not offered; the contact handling still reports how hard each hit was.
  void HitVibration(float mag);
  void SetVibration(bool vibeOn, float vibeMag);

  // Screen operations of the start / Escape, south, east, west and north buttons.
  void Options();
  void GameConfirm();
  void GameBack();
  void GameReset();
  void GameView();

  // A button name to try, and whether it may be pressed only while interactable.
  struct ButtonName {
    std::string_view name;
    bool needsInteractable = false;
  };
  enum class PressResult { Pressed, Blocked, NoneFound };
  // Presses the first existing button of the list; a listed button that must be interactable and
  // is not stops the search with nothing pressed.
  static PressResult PressFirst(std::initializer_list<ButtonName> names);
  static bool ButtonExists(std::string_view name);

 private:
  void TogglePause();
  void Subscribe();
};
