/*
 * Turns touch or gamepad input into smoothed speeds and applies them to this object's transform,
 * the pivot, and to the shift holder. Awake binds the gamepad actions, which store axis values or
 * call methods here. Update then runs Orbit or Move by the mode flags, and both pass touches
 * through Gesture. The two speeds are shared by the modes, so each mode setter resets them.
 */
#include "run/CameraRotate.h"

#include <algorithm>
#include <cmath>

#include "car/InputController.h"
#include "car/MobileControllerManager.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input_system.h"
#include "engine/input/keys.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/press_button.h"
#include "run/PMInputActions.h"
#include "run/PhotoMode.h"

namespace {
// Zero counts as positive, so a target of 0 shares its sign with a forward speed.
float Sign(float x) { return x >= 0 ? 1.0f : -1.0f; }
}  // namespace

// Defined here because the header only forward-declares PMInputActions, and unique_ptr needs the
// full type to delete it.
CameraRotate::CameraRotate() = default;
CameraRotate::~CameraRotate() = default;

void CameraRotate::Awake() {
  inputActions = std::make_unique<PMInputActions>();
  if (!inputActions->valid()) return;
  PMInputActions::PhotoModeActions pm = inputActions->PhotoMode();
  auto bind = [this](engine::InputAction* action, auto fn) {
    action->performed.Add([this, fn](const engine::CallbackContext& c) { fn(*this, c); }, this);
  };
  bind(pm.Shoot(), [](CameraRotate& r, const engine::CallbackContext&) { r.TakeScreenshot(); });
  // The value is only stored here; Orbit and Move read it on later frames, until another event
  // replaces it.
  bind(pm.RotateHorizontal(), [](CameraRotate& r, const engine::CallbackContext& c) { r.horizonSpeed = c.ReadValue(); });
  bind(pm.RotateVertical(), [](CameraRotate& r, const engine::CallbackContext& c) { r.verticalSpeed = c.ReadValue(); });
  bind(pm.NextMode(), [](CameraRotate& r, const engine::CallbackContext&) { r.NextMode(); });
  bind(pm.PrevMode(), [](CameraRotate& r, const engine::CallbackContext&) { r.PrevMode(); });
  bind(pm.Back(), [](CameraRotate& r, const engine::CallbackContext&) { r.QuitPhotoMode(); });
  bind(pm.Effects(), [](CameraRotate& r, const engine::CallbackContext&) { r.EffectsToggle(); });
  bind(pm.View(), [](CameraRotate& r, const engine::CallbackContext&) { r.ViewChange(); });
  bind(pm.ColorGrading(), [](CameraRotate& r, const engine::CallbackContext&) { r.ColorGrading(); });
  bind(pm.Blur(), [](CameraRotate& r, const engine::CallbackContext&) { r.Blur(); });
  bind(pm.Vignette(), [](CameraRotate& r, const engine::CallbackContext&) { r.Vignette(); });
  bind(pm.Grain(), [](CameraRotate& r, const engine::CallbackContext&) { r.Grain(); });
}

// The floor of 1 keeps the divisions by xdpi and ydpi finite if the screen reports 0.
void CameraRotate::Start() {
  // The screen knows one density for both axes.
  xdpi = ydpi = std::max(1.0f, engine::Screen::dpi());
}

void CameraRotate::OnEnable() {
  ResetSpeed();
  if (engine::GameObject* shift = camShift.Get()) shift->transform().SetLocalPosition({0, 0, 0});
  // 33 stands for a pitch of 30 degrees, since Orbit subtracts 3 when it writes the angle.
  camXValue = 33;
  if (inputActions) inputActions->Enable();
  // Driving input stays off while this is enabled; OnDisable switches it back on.
  if (InputController* driving = InputController::Instance) driving->SetEnabled(false);
}

void CameraRotate::OnDisable() {
  if (inputActions) inputActions->Disable();
  if (InputController* driving = InputController::Instance) driving->SetEnabled(true);
}

void CameraRotate::ToggleOn(bool turnOn) {
  rotateOn = turnOn;
  ResetSpeed();
}
void CameraRotate::ChangeMode(bool horizontal) {
  rotateHorizontal = horizontal;
  ResetSpeed();
}
void CameraRotate::ToggleMoveOn(bool turnOn) {
  moveOn = turnOn;
  ResetSpeed();
}
void CameraRotate::ChangeModeDis(bool dis) {
  moveDis = dis;
  ResetSpeed();
}
void CameraRotate::ResetSpeed() { currentSpeed = currentSpeedUp = 0; }

// Works in fractions of the screen, so the area scales with it: on 1000 by 500 it spans about 190
// to 710 across and 85 to 415 up. A size of 0 counts as outside and avoids the division.
bool CameraRotate::InSwipeArea(engine::Vec2 position, float screenWidth, float screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return false;
  const float x = position.x / screenWidth, y = position.y / screenHeight;
  return x > 0.19f && x < 0.71f && y > 0.17f && y < 0.83f;
}

// Speeding up or reversing follows quickly, easing off in the same direction slowly: from a speed
// of 4, targets of 6 and -2 give 5, a target of 2 gives 1.5.
float CameraRotate::SmoothingRate(float target, float current) {
  if (std::fabs(target) > std::fabs(current)) return 5;
  return Sign(target) == Sign(current) ? 1.5f : 5;
}

// rotateOn wins if both flags are set; with neither the result is 4, the field of view.
int CameraRotate::CurrentMode() const {
  if (rotateOn) return rotateHorizontal ? 0 : 1;
  if (moveOn) return moveDis ? 2 : 3;
  return 4;
}

bool CameraRotate::gamepad() const {
  const MobileControllerManager* manager = MobileControllerManager::Instance;
  return manager && manager->gamepadOn;
}

void CameraRotate::SetSwipeOpacity(float alpha) {
  swipeAreaColor.a = alpha;
  if (PhotoMode* pm = PhotoMode::Instance)
    if (engine::ui::Image* area = pm->swipeAreaBG.Get()) area->SetColor(swipeAreaColor);
}

// A swipe counts only if it began inside the area. Leaving the area ends it, and coming back does
// not resume it, because swipePosOK turns true only when a touch begins.
void CameraRotate::Gesture(float primaryTarget, float secondaryTarget, bool useSecondary, float dt) {
  const engine::Touch& touch = engine::Input::GetTouch(0);
  const bool inside =
      InSwipeArea(touch.position, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
  const bool moving = touch.phase == engine::TouchPhase::Moved || touch.phase == engine::TouchPhase::Stationary;
  if (swipePosOK && moving) {
    // The primary axis sets the rate for both speeds. With dt 0.02 and rate 5, a tenth of the gap
    // to the target is closed.
    const float rate = SmoothingRate(primaryTarget, currentSpeed);
    currentSpeed = engine::Lerp(currentSpeed, primaryTarget, dt * rate);
    if (useSecondary) currentSpeedUp = engine::Lerp(currentSpeedUp, secondaryTarget, dt * rate);
    swipePosOK = inside;
    if (!swipePosOK) {
      SetSwipeOpacity(0);
      ResetSpeed();
    }
  } else if (touch.phase == engine::TouchPhase::Began) {
    swipePosOK = inside;
    SetSwipeOpacity(inside ? 0.5f : 0);
    ResetSpeed();
  } else if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
    SetSwipeOpacity(0);
    swipePosOK = false;
    ResetSpeed();
  }
}

// Raises the pivot when the pitch is low and the holder's z is small. With camXValue 0 the height
// is 1.25 at z -5, 0.95 at z 1.5 and 0.65 at z 8; from camXValue 3 up it is 0.65 throughout.
float CameraRotate::PivotHeight(float z) const {
  if (camXValue >= 3) return 0.65f;
  return 0.65f + 0.6f * engine::Lerp(1, 0, (z + 5) / 13) * engine::Lerp(1, 0, camXValue / 3);
}

void CameraRotate::Orbit(float dt) {
  const bool portrait = PhotoMode::portraitCamera;
  if (gamepad()) {
    // The comparison swaps the axes in portrait: turning reads the horizontal value in landscape
    // and the vertical one in portrait, and pitching does the opposite.
    const float v = rotateHorizontal == portrait ? verticalSpeed : horizonSpeed;
    if (v == 0) ResetSpeed();
    else currentSpeed = engine::Lerp(currentSpeed, v * controllerSens, dt * 5);
  } else if (engine::Input::touchCount() == 1) {
    const engine::Vec2 d = engine::Input::GetTouch(0).deltaPosition;
    // Dividing by the density measures the swipe in inches, not pixels: 10 pixels at 100 dpi with
    // swipeSens 200 give a target of 20.
    const float target = rotateHorizontal == portrait ? swipeSens * (d.y / ydpi) : swipeSens * (d.x / xdpi);
    Gesture(target, 0, false, dt);
  } else {
    ResetSpeed();
  }

  engine::Transform& pivot = transform();
  engine::Transform* shift = camShift.Get() ? &camShift.Get()->transform() : nullptr;
  engine::Vec3 angles = pivot.localEulerAngles();
  if (rotateHorizontal) {
    angles.y += currentSpeed * 20 * dt;
  } else {
    // The pitch is kept in camXValue, not read back from the angles; its range of 0 to 93 means -3
    // to 90 degrees.
    camXValue = std::clamp(camXValue + currentSpeed * 10 * dt, 0.0f, 93.0f);
    angles.x = camXValue - 3;
    engine::Vec3 p = pivot.localPosition();
    p.y = PivotHeight(shift ? shift->localPosition().z : 0);
    pivot.SetLocalPosition(p);
  }
  // The new angles are not set yet at this point; Update repeats the check after they are.
  GroundGuard();
  pivot.SetLocalEulerAngles(angles);
}

void CameraRotate::Move(float dt) {
  const bool portrait = PhotoMode::portraitCamera;
  if (gamepad()) {
    const float p = moveDis == portrait ? horizonSpeed : verticalSpeed;
    const float s = moveDis == portrait ? verticalSpeed : horizonSpeed;
    if (p == 0) {
      ResetSpeed();
    } else {
      currentSpeed = engine::Lerp(currentSpeed, p * controllerSens, dt * 5);
      currentSpeedUp = engine::Lerp(currentSpeedUp, s * controllerSens, dt * 5);
    }
  } else if (engine::Input::touchCount() == 1) {
    const engine::Vec2 d = engine::Input::GetTouch(0).deltaPosition;
    const float primary = moveDis == portrait ? swipeSens * (d.x / xdpi) : swipeSens * (d.y / ydpi);
    // Only the side shift uses the secondary speed, so this picks the axis that the primary leaves
    // free in that mode.
    const float secondary = portrait ? swipeSens * (d.x / xdpi) : swipeSens * (d.y / ydpi);
    Gesture(primary, secondary, true, dt);
  } else {
    ResetSpeed();
  }

  engine::Transform* shift = camShift.Get() ? &camShift.Get()->transform() : nullptr;
  if (!shift) return;
  engine::Transform& pivot = transform();
  // Taken before the move, so the lift below answers the height left by the previous frame.
  const float before = shift->position().y;
  engine::Vec3 local = shift->localPosition();
  engine::Vec3 pivotLocal = pivot.localPosition();
  if (moveDis) {
    local.z = std::clamp(local.z + 2 * currentSpeed * dt, -7.0f, 11.0f);
    // The pivot height depends on the distance, so it has to follow every change of z.
    pivotLocal.y = PivotHeight(local.z);
  } else {
    local.x = std::clamp(local.x + currentSpeed * dt, -5.0f, 5.0f);
    local.y = std::clamp(local.y + currentSpeedUp * dt * (portrait ? -1.0f : 1.0f), -5.0f, 5.0f);
  }
  // Added after the clamp, so the limit of 5 cannot cut the lift short.
  if (before < 0.1f) local.y += (0.1f - before) * 1.2f;
  shift->SetLocalPosition(local);
  pivot.SetLocalPosition(pivotLocal);
}

// The camera never sinks into the road: its holder is lifted back above a tenth of a metre.
void CameraRotate::GroundGuard() {
  engine::Transform* shift = camShift.Get() ? &camShift.Get()->transform() : nullptr;
  if (!shift) return;
  const float h = shift->position().y;
  if (h >= 0.1f) return;
  engine::Vec3 local = shift->localPosition();
  // The factor lifts a little past the missing height: at 0.05 the holder is raised by 0.06.
  local.y += (0.1f - h) * 1.2f;
  shift->SetLocalPosition(local);
}

void CameraRotate::Update() {
  if (!rotateOn && !moveOn) return;  // field of view: the slider has the camera
  const float dt = engine::Time::unscaledDeltaTime();
  if (rotateOn) Orbit(dt);
  else Move(dt);
  GroundGuard();
  if (engine::Input::GetKeyDown(engine::Key::Escape)) QuitPhotoMode();
}

// True only if a button was actually pressed; without a root nothing is searched.
bool CameraRotate::Press(std::string_view name, bool onlyIfInteractable) {
  engine::Transform* root = buttonsRoot.Get() ? &buttonsRoot.Get()->transform() : nullptr;
  if (!root) return false;
  return engine::ui::PressButtonUnder(*root, name, onlyIfInteractable) == engine::ui::PressResult::Pressed;
}

void CameraRotate::TakeScreenshot() {
  // The gamepad's question dialog stands over every screen and has names of its own.
  if (engine::ui::IsPresent("ControllerYes")) {
    engine::ui::PressButton("ControllerYes", true);
    return;
  }
  engine::Transform* root = buttonsRoot.Get() ? &buttonsRoot.Get()->transform() : nullptr;
  // An OK button under the root takes the press before a new photo can be taken.
  if (root && engine::ui::FindButtonUnder(*root, "OKBtn")) {
    Press("OKBtn");
    return;
  }
  if (PhotoMode* pm = PhotoMode::Instance) pm->TakeScreenshot();
}

void CameraRotate::QuitPhotoMode() {
  // While the question dialog is present, going back answers it with no and photo mode stays open.
  if (engine::ui::IsPresent("ControllerNo")) {
    engine::ui::PressButton("ControllerNo", true);
    return;
  }
  Press("BackBtn");
}

void CameraRotate::NextMode() { Press(kModeButtons[(CurrentMode() + 1) % 5]); }
// Adding 4 steps back one without going negative: mode 0 gives 4, mode 3 gives 2.
void CameraRotate::PrevMode() { Press(kModeButtons[(CurrentMode() + 4) % 5]); }
void CameraRotate::EffectsToggle() { Press("Effects"); }
void CameraRotate::ViewChange() { Press("Portrait"); }
void CameraRotate::ColorGrading() { Press("ColorGrading"); }
void CameraRotate::Blur() { Press("Blur"); }
void CameraRotate::Vignette() { Press("Vignette"); }
void CameraRotate::Grain() { Press("Grain"); }
