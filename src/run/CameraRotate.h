#pragma once
// Photo mode's camera control: orbit, pitch, distance and side shift of the photo camera by a
// one-finger swipe inside the swipe area or by the gamepad's stick, on the unscaled clock (the game
// may stand still), and the gamepad's buttons routed to the photo interface's buttons by name.
#include <memory>
#include <string_view>

#include "engine/core/component.h"
#include "engine/render/types.h"

class PMInputActions;

class CameraRotate : public engine::Component {
 public:
  // The interface buttons that select each mode, in the gamepad's cycle.
  static constexpr std::string_view kModeButtons[5] = {"RotateHorizontal", "RotateVertical", "Distance", "ShiftSide",
                                                       "FOV"};

  bool rotateOn = false;
  bool rotateHorizontal = true;
  bool moveOn = false;
  bool moveDis = true;
  engine::Ref<engine::GameObject> camShift;  // the shift holder
  float currentSpeed = 0;
  float currentSpeedUp = 0;
  float camXValue = 33;
  float xdpi = 96, ydpi = 96;
  float swipeSens = 200;
  float controllerSens = 10;
  bool swipePosOK = false;
  engine::Color swipeAreaColor{1, 1, 1, 1};
  std::unique_ptr<PMInputActions> inputActions;
  float horizonSpeed = 0, verticalSpeed = 0;
  // Where the photo interface's buttons are looked for: the results and pause screens under it
  // have buttons of the same names.
  engine::Ref<engine::GameObject> buttonsRoot;

  CameraRotate();
  ~CameraRotate() override;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void ToggleOn(bool turnOn);
  void ChangeMode(bool horizontal);
  void ToggleMoveOn(bool turnOn);
  void ChangeModeDis(bool dis);
  void ResetSpeed();
  void NextMode();
  void PrevMode();
  void TakeScreenshot();
  void QuitPhotoMode();
  void EffectsToggle();
  void ViewChange();
  void ColorGrading();
  void Blur();
  void Vignette();
  void Grain();

  // Whether a touch at `position` lies strictly inside the swipe area.
  static bool InSwipeArea(engine::Vec2 position, float screenWidth, float screenHeight);
  // How fast a speed `current` follows its target.
  static float SmoothingRate(float target, float current);
  // Index into kModeButtons of the mode the flags select.
  int CurrentMode() const;

 private:
  void Gesture(float primaryTarget, float secondaryTarget, bool useSecondary, float dt);
  void SetSwipeOpacity(float alpha);
  void Orbit(float dt);
  void Move(float dt);
  void GroundGuard();
  float PivotHeight(float z) const;
  bool Press(std::string_view name, bool onlyIfInteractable = false);
  bool gamepad() const;
};
