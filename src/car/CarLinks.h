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
#include "run/ChallengeData.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class CarObject;
class PolicePatrol;
class WreckChange;

// The games service's counters of traffic destroyed, refuels and doughnuts eaten.
enum class AchievementCounter { Destroy, Fuel, Foodie };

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
  // ===== what the car meets and how a run ends =====

  // --- road: pickups, obstacles and stops ---
  // Takes an object off its plane's recycle list, so recycling that plane leaves it alone.
  virtual void RoadDeleteRock(int index, engine::GameObject* go);
  virtual void RoadDeletePowerupOnPickup(int index, engine::GameObject* go);
  // A repair service is wanted again.
  virtual void RoadPlaceServiceNow();
  // Every pooled roadside object off (the roadside pools of the scene).
  virtual void ObstaclesResetAll();
  // The stop's GasStation shows it as used; false when the object has none.
  virtual bool PickupGas(engine::GameObject* stop);
  virtual void ShowCollectVFX(engine::GameObject* pickup);
  // Switches off the missed-stop checker that belongs to a stop.
  virtual void DisableMissedChecker(engine::GameObject* stop);
  // Counts a visible cap towards its group's hidden super cap.
  virtual void CapCollected(engine::GameObject* cap);

  // --- traffic, police and hazards ---
  virtual void TrafficSetLeft();  // oncoming traffic may be released again
  virtual void TrafficSetNoTraffic(bool on);
  virtual void TrafficResetCars();
  // Stops a traffic car; false when the object is not one.
  virtual bool StopTrafficCar(engine::GameObject* car);
  virtual void ConeFly(engine::GameObject* cone, const engine::Vec3& moveDir);
  virtual void TiresFly(engine::GameObject* stack, const engine::Vec3& direction);
  // The post's police car starts chasing.
  virtual void PoliceShowLights(engine::GameObject* post);
  // Both posts' cars fall back, when both posts are set.
  virtual void PoliceSlowDown(const engine::Ref<PolicePatrol>& left, const engine::Ref<PolicePatrol>& right);

  // --- the run's display and its end-of-run screens ---
  virtual void SetDamageBar(int value);
  virtual void ShowShield(bool show, int slot);  // powerup icon of a slot, 0 to 5
  virtual void FuelAnimationOff();
  virtual void ShowRevive();  // the revive panel, or in zen mode the zen revive screen
  virtual void ShowScore(int score, int money, float delay, bool record, const std::string& track);
  virtual void TutorialPassed(bool passed);
  virtual void ShowTutorial(float delay);
  virtual void PhotoSetScore(int score);

  // --- progression and tutorial ---
  virtual void ReportProgress(ChallengeType challenge, float value, bool addIt);
  virtual bool IsLearner();
  virtual void TutSeen(int index);  // the road hint of the index is seen
  virtual void BreakTutorial();
  virtual void TutorialSetDone();  // the current tutorial stage is passed
  virtual void TutorialDestroyed(engine::GameObject* target);
  virtual void TutorialSetPassed(bool passed);
  virtual void TutorialSetTexts();

  // --- games service ---
  virtual void IncrementAch(const std::string& id, int steps);
  virtual void UnlockAch(const std::string& id);
  // Adds one to the counter and returns its new value.
  virtual int StepAchievementCounter(AchievementCounter counter);
  virtual void AddTimePlayed(int seconds);

  // --- score store ---
  virtual int Money();
  virtual int Postcards();
  virtual void AddMoney(int amount);
  virtual void AddPostcards(int amount);
  virtual void AddCoffin(int n);
  virtual void AddRobots(int n);
  virtual void AddFuelColl();
  virtual void AddServiceColl();
  virtual void AddDonut();
  virtual void AddDonutColl();
  virtual int CoinsCollected();  // caps collected this run
  virtual bool HalfRecord(int score, const std::string& track);
  // Returns true on a new best score.
  virtual bool SaveScore(int score, const std::string& carSetupName, const std::string& track, float runTime);
  virtual void SaveStats(float distanceKm, float points, int carIndex);
  virtual int CurrentTrack();

  // --- sound effects ---
  virtual void CarHit(float volume);
  virtual void CarBumpSound(float volume);
  virtual void CoinCollected();
  virtual void RandomBollard();
  virtual void GasRefuelled();
  virtual void Rocket();
  virtual void HornClose();
  virtual void GameOverSound();
  virtual void CarCrash();

  // --- environment look, vibration, camera ---
  virtual void ChangeFog(int diff, CarObject* car);
  virtual void HitVibration(float magnitude);
  virtual void ShakeItBaby(float multiplier);
  virtual void ShakeIt(float duration, float magnitude);
  virtual void ChaseCamOn();
  virtual void ChaseCamOff();
  virtual void ReviveCamera(const engine::Vec3& position, const engine::Quat& rotation);

  // --- the car model's effects, materials and signs ---
  virtual void CarHitVFX(CarObject* car, const engine::Vec3& position);
  virtual void CrashRock(CarObject* car, const engine::Vec3& position, int coins);
  virtual void JunkMaterial(CarObject* car);
  virtual void ResetMaterial(CarObject* car, bool shared);
  virtual void ToggleShield(CarObject* car);
  // The magnet sign of the model, or null.
  virtual engine::Transform* MagnetTransform(CarObject* car);
  virtual void SetMagnetRot(CarObject* car, const engine::Vec3& rotation);
  virtual void ChangeWreck(WreckChange* wreck);
};
