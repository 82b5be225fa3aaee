/*
 * Runs the real CarMovement in a headless world while its outward calls land in a fake CarLinks.
 * SetUp installs the fake and registers the models and setups, MakeCar assembles the controller
 * while its object is inactive, and StartRun steps until the setup has loaded. From then on a test
 * writes the answer fields, steps the world, and reads the call log or the car's own fields.
 * Touches take one more hop: Down, MoveTo and Up edit a finger list, and Frames copies that list
 * into the fake before each step.
 */
#pragma once
// A headless run of the player's car: a recording stand-in for the rest of the game, a car model
// template and handling setups registered under test names, and the controller's scene object.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "car/CarLinks.h"
#include "car/CarMovement.h"
#include "car/CarObject.h"
#include "catalogue/CarSetup.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/scene/assets.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/headless.h"

namespace cartest {

// Records the calls the car makes on its neighbours and answers its questions from fields.
class RecordingLinks : public CarLinks {
 public:
  // Entries stand in call order, with the argument after a space and booleans written as 1 or 0.
  // Tests compare these strings exactly, so changing a format means changing the tests that expect
  // it.
  std::vector<std::string> calls;
  // Matches a whole entry, argument included: "PlayMusic" does not find "PlayMusic 2".
  bool Called(const std::string& call) const {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }
  int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
  // Index of the first call, or -1.
  int IndexOf(const std::string& call) const {
    auto it = std::find(calls.begin(), calls.end(), call);
    // When two calls are compared for order, the -1 of a call that did not happen sorts before any
    // real index, so check with Called as well.
    return it == calls.end() ? -1 : static_cast<int>(it - calls.begin());
  }

  // Answers.
  bool traffic = false, trafficLeft = false, zen = false, gamepad = false, dirtStart = false;
  // Also written by ChangeCar, so a switch made by the car shows up in its next CurrentCar
  // question.
  int currentCar = 0;
  // The presence of the key locks the car, not the stored value: an entry with false still counts
  // as locked.
  std::map<int, bool> locked;  // cars that are not unlocked
  // The same four levels are given for whichever car index is asked.
  std::array<int, 4> upgrades{0, 0, 0, 0};
  std::map<int, std::string> names;  // car index -> asset name; "Car<index>" when absent
  std::string scene = "desert_scene";
  bool tutorial = false, steeringFirst = false, brakesFirst = false;
  GroundHit ground{true, true, false};
  // Frames rebuilds this list before each step, so touches written here by hand last only while
  // the test uses plain steps.
  std::vector<CarTouch> touches;
  engine::Vec2 screen{1000, 500};
  // Hit tests of the on-screen steering buttons, by screen point.
  std::function<bool(float, float)> leftButton, rightButton, driftButton, brakeButton;
  // Nothing in the fake clears it: the key counts as pressed on each query until the test sets it
  // back to false.
  bool escape = false;
  bool liveGamepad = false;  // ask the gamepad manager instead of `gamepad`
  bool hints = false;        // a gamepad-hint toggler exists
  std::vector<PickerPage> pages;
  engine::GameObject* display = nullptr;
  // FindButton looks up by name, while ButtonInteractable and PressButton search for the object
  // and so need it registered here first.
  std::map<std::string, engine::GameObject*> buttons;
  // Holds exceptions only; a registered button without an entry counts as interactable.
  std::map<std::string, bool> interactable;
  std::vector<std::string> pressed;
  float lastBrakesBar = 0, lastFuelBar = 0, lastDistance = 0, lastMusicVolume = -1;
  // A running sum of AddCoins. ResetCoins is only logged and leaves the sum as it is.
  int coins = 0;
  // Keeps the whole series of volumes, so a fade can be checked step by step.
  std::vector<float> musicVolumes;

  void Log(std::string s) { calls.push_back(std::move(s)); }

  void RoadAttachCar() override {}
  void RoadResetRoadChange(int c) override { Log("ResetRoadChange " + std::to_string(c)); }
  void RoadResetRoad() override { Log("ResetRoad"); }
  void RoadStartGenerate() override { Log("StartGenerate"); }
  void RoadMakeRoadAsphalt() override { Log("MakeRoadAsphalt"); }
  void RoadSetRoadLevel(int l) override { Log("roadLevel " + std::to_string(l)); }
  void RoadPlaceFirstTownSign() override { Log("PlaceFirstTownSign"); }
  void RoadStopRoad() override { Log("StopRoad"); }
  void RoadSetMoreCoins(bool on) override { Log(std::string("moreCoins ") + (on ? "1" : "0")); }
  bool RoadDirtStart() override { return dirtStart; }
  // Shares lastDistance with UpdateDistance, so the field holds whichever of the two was called
  // last.
  void RoadSetCurrentDistance(float d) override { lastDistance = d; }
  bool TrafficExists() override { return traffic; }
  bool TrafficKeepsLeft() override { return trafficLeft; }
  void TrafficRunReset() override { Log("TrafficRunReset"); }
  void TrafficPauseSounds(bool p) override { Log(std::string("TrafficPauseSounds ") + (p ? "1" : "0")); }
  void PoliceLightSounds(bool e) override { Log(std::string("PoliceLightSounds ") + (e ? "1" : "0")); }
  void PoliceHideLights(const engine::Ref<PolicePatrol>&, const engine::Ref<PolicePatrol>&) override {
    Log("PoliceHideLights");
  }
  engine::GameObject* DisplayObject() override { return display; }
  void SetSteerPanel(int t) override { Log("SetSteerPanel " + std::to_string(t)); }
  void ResetDistance() override { Log("ResetDistance"); }
  // The value is cut to a whole number before logging: 1.5 is recorded as "SetDriftMulti 1".
  void SetDriftMulti(float v) override { Log("SetDriftMulti " + std::to_string(static_cast<int>(v))); }
  // Calling an empty std::function throws, so a hit test that was not set has to answer false
  // before it is called. The other three buttons do the same.
  bool GetLeftSteer(float x, float y) override { return leftButton && leftButton(x, y); }
  bool GetRightSteer(float x, float y) override { return rightButton && rightButton(x, y); }
  bool GetDriftSteer(float x, float y) override { return driftButton && driftButton(x, y); }
  bool GetBrakeSteer(float x, float y) override { return brakeButton && brakeButton(x, y); }
  void ShowBrake() override { Log("ShowBrake"); }
  void SetBrakesBar(float v) override { lastBrakesBar = v; }
  void UpdateDistance(float d) override { lastDistance = d; }
  void SetFuelBar(float f) override { lastFuelBar = f; }
  void FuelAlmostEmpty() override { Log("FuelAlmostEmpty"); }
  void ShowPauseMenu(bool s) override { Log(std::string("ShowPauseMenu ") + (s ? "1" : "0")); }
  int CurrentCar() override { return currentCar; }
  void ChangeCar(int i) override {
    currentCar = i;
    Log("ChangeCar " + std::to_string(i));
  }
  void ChangeCarColor(int c) override { Log("ChangeCarColor " + std::to_string(c)); }
  bool CarUnlocked(int i) override { return !locked.count(i); }
  std::array<int, 4> CarUpgrades(int) override { return upgrades; }
  std::string CarObjName(int i) override {
    auto it = names.find(i);
    return it != names.end() ? it->second : "Car" + std::to_string(i);
  }
  void ResetCoins() override { Log("ResetCoins"); }
  bool ZenMode() override { return zen; }
  void AddCoins(int c) override { coins += c; }
  // The qualified name bypasses the override and runs the base class's own answer; an unqualified
  // call would recurse into this method.
  bool GamepadOn() override { return liveGamepad ? CarLinks::GamepadOn() : gamepad; }
  void PagePicker(PickerPage page) override { pages.push_back(page); }
  bool GamepadHintsExist() override { return hints; }
  void ToggleGamepadHints(bool on) override { Log(std::string("GamepadHints ") + (on ? "1" : "0")); }
  void SetReviveDisabled(bool d) override { Log(std::string("ReviveDisabled ") + (d ? "1" : "0")); }
  void ReportBrakeChallenge() override { Log("ReportBrakes"); }
  bool TutorialExists() override { return tutorial; }
  void ResetTutorial() override { Log("ResetTutorial"); }
  bool SteeringFirst() override { return steeringFirst; }
  bool BrakesFirst() override { return brakesFirst; }
  // The second argument is dropped, so an expected "ShowSubtitle 0" matches whatever number came
  // with it.
  void ShowSubtitle(int set, float) override { Log("ShowSubtitle " + std::to_string(set)); }
  void RestartMusic() override { Log("RestartMusic"); }
  void PlayMusic(int layer) override { Log("PlayMusic " + std::to_string(layer)); }
  void Brakes(bool dirt) override { Log(std::string("Brakes ") + (dirt ? "dirt" : "asphalt")); }
  void MusicVolume(float v) override { musicVolumes.push_back(v); }
  void MusicStop(bool s) override { Log(std::string("MusicStop ") + (s ? "1" : "0")); }
  void RandomCoin() override { Log("RandomCoin"); }
  GroundHit ProbeGround(const engine::Vec3&, const engine::Vec3&) override { return ground; }
  // Copies at most two touches but returns the full number. With three fingers down, out holds the
  // first two and the result is 3, so a caller must not use the result as a bound for the array.
  int ReadTouches(std::array<CarTouch, 2>& out) override {
    const int n = static_cast<int>(touches.size());
    for (int i = 0; i < std::min(n, 2); ++i) out[i] = touches[i];
    return n;
  }
  engine::Vec2 ScreenSize() override { return screen; }
  std::string ActiveSceneName() override { return scene; }
  void LoadScene(std::string_view name) override { Log("LoadScene " + std::string(name)); }
  bool EscapeWentDown() override { return escape; }
  engine::GameObject* FindButton(std::string_view name) override {
    auto it = buttons.find(std::string(name));
    return it == buttons.end() ? nullptr : it->second;
  }
  // The count check comes first because operator[] on a missing name would insert false and so
  // turn the button off. An object that is not registered gives false.
  bool ButtonInteractable(engine::GameObject* b) override {
    for (auto& [name, object] : buttons)
      if (object == b) return !interactable.count(name) || interactable[name];
    return false;
  }
  void PressButton(engine::GameObject* b) override {
    for (auto& [name, object] : buttons)
      if (object == b) pressed.push_back(name);
  }
};

// One handling setup with the same record for all three stages.
inline std::shared_ptr<CarSetup> MakeSetup(float maxSpeed = 1, float acceleration = 0.2f, float grip = 5,
                                           float turningSpeed = 100, float turningResponse = 5) {
  auto setup = std::make_shared<CarSetup>();
  setup->objectName = "TestSetup";
  Difficulty d;
  d.maxSpeed = maxSpeed;
  d.acceleration = acceleration;
  d.grip = grip;
  d.turningSpeed = turningSpeed;
  d.turningResponse = turningResponse;
  // Three records make stages 0, 1 and 2 valid. As they are equal, a difference between stages can
  // only come from the factors the controller applies.
  setup->difficultyLevels = {d, d, d};
  setup->multiplier = 1;
  setup->bodyLean = 1;
  setup->stats = {1, 2, 3};
  return setup;
}

// Registers "Cars/<name>" as a model with a car model component and its two probe points.
inline void RegisterModel(const std::string& name) {
  // The name is captured by value: callers pass temporary strings, which are gone by the time a
  // model is built from the template.
  engine::AssetRegistry::RegisterTemplate("Cars/" + name, [name](engine::GameObject& root) {
    root.SetName(name);
    auto* car = root.AddComponent<CarObject>();
    // The two levels differ, so the damage after a hit tells which one was applied.
    car->hitLevel1 = 3;
    car->hitLevel2 = 4;
    engine::GameObject* front = engine::World::Get().CreateObject("front", &root.transform());
    // The probes lie on the model's z axis, 2 ahead and 2 behind, which puts them 4 apart.
    front->transform().SetLocalPosition({0, 0, 2});
    engine::GameObject* back = engine::World::Get().CreateObject("back", &root.transform());
    back->transform().SetLocalPosition({0, 0, -2});
    car->frontCollision = &front->transform();
    car->backCollision = &back->transform();
    // Drift displays as the real models carry them: an "opened" switch, a text and a bar.
    auto display = [&root](const char* displayName) {
      // Built on first use and then shared by both displays of every model registered here, so a
      // parameter added for one display is there for all.
      static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("drift display");
        c->AddParameter("opened", engine::AnimatorParameterType::Bool);
        c->AddState("Idle");
        return c;
      }();
      engine::GameObject* ui = engine::World::Get().CreateObject(displayName, &root.transform());
      ui->AddComponent<engine::ui::WorldText>();
      engine::World::Get().CreateObject("BarBG", &ui->transform())->AddComponent<engine::ui::RectTransform>();
      return ui->AddComponent<engine::Animator>(controller);
    };
    car->driftUIL = display("DriftLeft");
    car->driftUIR = display("DriftRight");
  });
}

// The lambda keeps the setup alive and hands out the same object on each call, so editing a loaded
// setup also edits what later loads receive.
inline void RegisterSetup(const std::string& address, std::shared_ptr<CarSetup> setup) {
  engine::AssetRegistry::RegisterAsset<CarSetup>(address, [setup] { return setup; });
}

// A location scene with the controller of a car whose model and setup exist.
class CarTest : public testing_support::HeadlessTest {
 protected:
  RecordingLinks links;
  // These pointers do not own their objects, which belong to the world, and they stay null until
  // MakeCar has run.
  engine::GameObject* carObjectRoot = nullptr;
  engine::GameObject* follower = nullptr;
  CarMovement* car = nullptr;

  void SetUp() override {
    CarLinks::Set(&links);
    // Static fields outlive a test, so they are put back here; otherwise a value set by one test
    // would steer the car in the next.
    CarMovement::slide = 0;
    CarMovement::sensitivity = 1;
    // These indices get a plain model, a "Cool" model and a setup. A test that drives another car
    // has to register that car's model and setup before the controller loads them.
    for (int i : {0, 3, 4, 72, 107, 146, 5}) {
      RegisterModel("Car" + std::to_string(i));
      RegisterModel("Car" + std::to_string(i) + " Cool");
      RegisterSetup("CarSetup/Car" + std::to_string(i), MakeSetup());
    }
    RegisterModel("Car107 SCool");
  }
  // The fake is a member of the fixture and dies with it, so the global pointer must be cleared
  // first.
  void TearDown() override { CarLinks::Set(nullptr); }

  // Creates the controller (not yet started); `configure` may set scene values first.
  CarMovement* MakeCar(const std::function<void(CarMovement&)>& configure = {}, bool intro = false) {
    follower = world().CreateObject("RoadFollower");
    carObjectRoot = world().CreateObject("PlayerCar");
    // Inactive while it is being assembled, so the controller does not wake before its fields are
    // set. Activating it is therefore the last step.
    carObjectRoot->SetActive(false);
    car = carObjectRoot->AddComponent<CarMovement>();
    car->trackName = "desert_01";
    car->diffMultiplier = {1, 1.5f, 2};
    car->carFollower = follower;
    // With the default argument the intro counts as already played and the run starts without it.
    car->introPlayed = !intro;
    // Runs after the defaults above, so a test can override them, and before activation, so the
    // controller wakes with the test's values.
    if (configure) configure(*car);
    carObjectRoot->SetActive(true);
    return car;
  }

  // Creates the controller and steps until the setup has loaded and the run-start sequence has
  // handed the car its controls.
  CarMovement* StartRun(const std::function<void(CarMovement&)>& configure = {}, bool intro = false) {
    MakeCar(configure, intro);
    // Loading takes some frames. The limit of ten turns a setup that does not arrive into a failed
    // expectation instead of an endless loop.
    for (int i = 0; i < 10 && !car->carLoaded; ++i) Step();
    // Has to be EXPECT: the ASSERT macros return without a value, which does not compile in a
    // function that returns a pointer.
    EXPECT_TRUE(car->carLoaded);
    return car;
  }

  // Steps until the start delay is over.
  void SkipStartDelay() {
    // 600 steps are ten seconds at the 60 frames per second that Seconds assumes.
    for (int i = 0; i < 600 && car->startDelay; ++i) Step();
    // A failure here leaves only this helper; the calling test goes on unless it checks for the
    // fatal failure itself.
    ASSERT_FALSE(car->startDelay);
  }

  // Fingers on the screen: a finger begins, rests, may move, and ends; one Frame() hands the
  // frame's touches to the car and then ages the phases.
  struct Finger {
    int id;
    CarTouch touch;
  };
  std::vector<Finger> fingers;
  // The finger list keeps the order of going down, and the car receives the touches in that order.
  // The id stays on the test's side and is not part of what the car reads.
  void Down(int id, engine::Vec2 p) { fingers.push_back({id, {p, CarTouchPhase::Began}}); }
  // Replaces the phase as well. Run a frame between Down and MoveTo, or the Began phase is
  // overwritten before the car has seen it. An unknown id does nothing.
  void MoveTo(int id, engine::Vec2 p) {
    for (Finger& f : fingers)
      if (f.id == id) f.touch = {p, CarTouchPhase::Moved};
  }
  // Keeps the last position. The finger stays in the list until the next frame has delivered
  // Ended.
  void Up(int id) {
    for (Finger& f : fingers)
      if (f.id == id) f.touch.phase = CarTouchPhase::Ended;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // A finger put down before Frames(3) is seen as Began, Stationary, Stationary. The list is
      // not emptied after the last step, so a plain Step afterwards would deliver that frame's
      // touches again.
      links.touches.clear();
      for (const Finger& f : fingers) links.touches.push_back(f.touch);
      Step();
      // Ended fingers must go before the phases are aged, or the next line would turn them into
      // resting fingers that stay down.
      std::erase_if(fingers, [](const Finger& f) { return f.touch.phase == CarTouchPhase::Ended; });
      for (Finger& f : fingers) f.touch.phase = CarTouchPhase::Stationary;
    }
  }
  // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole number does
  // not lose one: 0.1 s gives 6 frames.
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
};

}  // namespace cartest
