#pragma once
// Everything the run controller asks of the rest of the game, in one place: the road, traffic,
// the run's display, the catalogue and score store, music and effects, the tutorial hints, the
// ground under the car and the player's touches. The live form reaches each manager through its
// `Instance` and skips a call whose manager is absent (a query then gives its safe default), so a
// scene without music or traffic still runs. Tests install their own form to watch the calls.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
}
class CarObject;
class PolicePatrol;

// In the order of the input system's phases.
enum class CarTouchPhase : unsigned char { Began, Moved, Stationary, Ended, Canceled };

struct CarTouch {
  engine::Vec2 position{0, 0};
  CarTouchPhase phase = CarTouchPhase::Canceled;
};

// What the two downward rays under the car found.
struct GroundHit {
  bool hit = false;     // either ray hit something
  bool asphalt = false;  // a hit collider is tagged "Asphalt" or "Motel"
  bool motel = false;    // a hit collider is tagged "Motel"
};

// Pages of the menu's car and track pickers.
enum class PickerPage { NextCar, PrevCar, UpCar, DownCar, NextTrack, PrevTrack };

class CarLinks {
 public:
  virtual ~CarLinks() = default;

  // The form in use: the live one unless a test installed another (null restores the live one).
  static CarLinks& Get();
  static void Set(CarLinks* links);

  // --- road ---
  // Lets the scene's road generator reach the run controller, unless the scene linked another.
  virtual void RoadAttachCar();
  virtual void RoadResetRoadChange(int change);
  virtual void RoadResetRoad();
  virtual void RoadStartGenerate();
  virtual void RoadMakeRoadAsphalt();
  virtual void RoadSetRoadLevel(int level);
  virtual void RoadPlaceFirstTownSign();
  virtual void RoadStopRoad();
  virtual void RoadSetMoreCoins(bool on);
  virtual bool RoadDirtStart();
  virtual void RoadSetCurrentDistance(float shownDistance);

  // --- traffic ---
  virtual bool TrafficExists();
  virtual bool TrafficKeepsLeft();
  // setLeft = true, setCars = true, noTraffic = false.
  virtual void TrafficRunReset();
  virtual void TrafficPauseSounds(bool pause);
  virtual void PoliceLightSounds(bool enabled);
  // Switches off the lights of both roadside police posts when both are set.
  virtual void PoliceHideLights(const engine::Ref<PolicePatrol>& left, const engine::Ref<PolicePatrol>& right);
  virtual void DeactivatePoliceCars();

  // --- the run's display ---
  virtual engine::GameObject* DisplayObject();  // the object of the display controller
  virtual void SetSteerPanel(int type);
  virtual void ResetDistance();
  virtual void HideShieldAll();
  virtual void ShowDonut(bool show);
  virtual void ShowPolice(bool show);
  virtual void SetDriftMulti(float value);
  virtual void DisplayRefueled();
  virtual bool GetLeftSteer(float x, float y);
  virtual bool GetRightSteer(float x, float y);
  virtual bool GetDriftSteer(float x, float y);
  virtual bool GetBrakeSteer(float x, float y);
  virtual void ShowBrake();
  virtual void SetBrakesBar(float value);
  virtual void UpdateDistance(float shownDistance);
  virtual void SetFuelBar(float fuel);
  virtual void FuelAlmostEmpty();
  virtual void ShowPauseMenu(bool show);
  virtual void BlockScreen();

  // --- catalogue and score store ---
  virtual int CurrentCar();
  virtual void ChangeCar(int index);
  virtual void ChangeCarColor(int colour);
  virtual bool CarUnlocked(int index);
  virtual std::array<int, 4> CarUpgrades(int index);
  virtual std::string CarObjName(int index);  // empty for an index outside the catalogue
  virtual std::string_view CoolSuffix();
  virtual void ResetCoins();
  virtual bool ZenMode();
  virtual void AddCoins(int caps);

  // --- gamepad, revive, progression, hints, subtitles ---
  virtual bool GamepadOn();
  virtual void SetReviveDisabled(bool disabled);
  virtual void ReportBrakeChallenge();
  virtual bool TutorialExists();
  virtual void ResetTutorial();
  virtual bool SteeringFirst();
  virtual bool BrakesFirst();
  virtual void ShowSubtitle(int set, float delay);

  // --- music and sound effects ---
  virtual void RestartMusic();
  virtual void PlayMusic(int layer);
  virtual void CarCrashedSound();
  virtual void Brakes(bool dirt);
  virtual void BrakesOff();
  virtual void CarRunning(float pitch, float volume);
  virtual void MusicVolume(float volume);
  virtual void MusicStop(bool stop);
  virtual void RandomCoin();

  // --- environment look ---
  virtual void ResetFog(CarObject* car);
  virtual void JunkyardColor(bool on);
  virtual void DayCycle();
  virtual void UpdateMaterials(const engine::Vec3& carPosition);

  // --- world queries ---
  virtual GroundHit ProbeGround(const engine::Vec3& front, const engine::Vec3& back);
  // Fills at most two touches of this frame; returns the number of touches there are in all.
  virtual int ReadTouches(std::array<CarTouch, 2>& out);
  virtual engine::Vec2 ScreenSize();
  virtual std::string ActiveSceneName();
  virtual void LoadScene(std::string_view name);
  virtual bool EscapeWentDown();

  // --- the menu's pickers and gamepad hints ---
  virtual void PagePicker(PickerPage page);
  // Whether a gamepad-hint toggler of the menu screens exists right now.
  virtual bool GamepadHintsExist();
  // Switches the gamepad hints, or leaves the mode for the next toggler to apply when none exists.
  virtual void ToggleGamepadHints(bool on);

  // --- on-screen buttons found by their exact object names ---
  virtual engine::GameObject* FindButton(std::string_view name);  // an active object, or null
  virtual bool ButtonInteractable(engine::GameObject* button);
  virtual void PressButton(engine::GameObject* button);  // invokes its click event
};
