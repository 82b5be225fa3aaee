// The run controller's timed work: the run-start sequence, pause and the small named sequences.
#include "car/CarFollow.h"
#include "car/CarLinks.h"
#include "car/CarMotion.h"
#include "car/CarMovement.h"
#include "car/CarObject.h"
#include "car/CarSoundManager.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

engine::Sequence CarMovement::StartDelaySequence() {
  CarLinks& links = CarLinks::Get();
  // 1: road, engine, trail, music.
  links.RoadResetRoad();
  if (CarSoundManager::Instance) CarSoundManager::Instance->StartEngineSound();
  if (CarObject* model = carObject.Get()) model->ResetTrail();
  links.RoadStartGenerate();
  carRunning = true;
  StartSequence(MusicBuildSequence());

  // 2: camera; the intro pull-in only on the first run of the scene.
  CarFollow* camera = CarFollow::Instance;
  if (camera) camera->RenderCamera(true);
  if (introPlayed || isTutorial) {
    if (camera) camera->SetCamCont();
  } else {
    if (camera) camera->SetCamContIntro();
    introPlayed = true;
    co_await engine::WaitSeconds(5);
  }

  // 3
  if (trackName != "mars_01") links.RoadMakeRoadAsphalt();
  links.RoadSetRoadLevel(0);
  co_await engine::WaitSeconds(1);

  // 4
  links.RoadPlaceFirstTownSign();

  // 5: the first-run steering instruction holds the clock until it is answered.
  const bool firstRunHints = links.TutorialExists() && steerType == 0 && !links.GamepadOn();
  if (firstRunHints && links.SteeringFirst() && steeringTut) {
    co_await engine::WaitSeconds(0.9);
    engine::Time::SetTimeScale(0);
    if (engine::GameObject* overlay = steeringTut.Get()) overlay->SetActive(true);
  }
  co_await engine::WaitSeconds(0.05);

  // 6: the car takes input.
  currentSteering = 0;
  startDelay = false;
  newSteering = 0;
  driftValue = 0;
  turnLeft = turnRight = false;
  handbrakeDir = 0;
  powerMultiplier = 1;
  targetRotation = carmotion::BodyRotation(*this);
  // The sides are cleared, not the fingers: what is still held presses again on the next frame
  // (the triggers and the stick are read as they stand every frame anyway).
  takeHeldControls_ = true;
  co_await engine::WaitSeconds(0.9);

  // 7
  if (links.TutorialExists() && steerType == 0 && !links.GamepadOn() && links.BrakesFirst() && brakesTut) {
    engine::Time::SetTimeScale(0);
    if (engine::GameObject* overlay = brakesTut.Get()) overlay->SetActive(true);
  }
  co_await engine::WaitSeconds(0.5);

  // 8
  links.RoadMakeRoadAsphalt();
  co_await engine::WaitSeconds(0.5);
}

engine::Sequence CarMovement::MusicBuildSequence() {
  float v = 0.2f;
  while (v < 0.4f) {
    CarLinks::Get().MusicVolume(v);
    v += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
}

void CarMovement::PauseGame(bool bPause) {
  if (gameEnded) return;
  CarLinks& links = CarLinks::Get();
  links.PoliceLightSounds(!bPause);
  links.TrafficPauseSounds(bPause);
  links.MusicStop(bPause);
  if (CarSoundManager::Instance) CarSoundManager::Instance->EngineDieNow(bPause);
  // Resuming inside the revive's freeze leaves the clock to the freeze, which lets it go.
  engine::Time::SetTimeScale(bPause || reviveFreeze_ ? 0.0f : 1.0f);
  gamePaused = bPause;
}

// --- small timed sequences ---

void CarMovement::CarJump() { StartSequence(CarJumpSequence()); }
engine::Sequence CarMovement::CarJumpSequence() {
  if (!gameEnded) {
    if (CarObject* model = carObject.Get()) model->StartCarJump();
  }
  co_await engine::NextFrame();
}

void CarMovement::CoinDrift() { StartSequence(CoinDriftSequence()); }
engine::Sequence CarMovement::CoinDriftSequence() {
  CarLinks::Get().RandomCoin();
  co_await engine::WaitSeconds(0.1);
  CarLinks::Get().RandomCoin();
}

void CarMovement::DeactivateDelayed(engine::GameObject* go, float delay) {
  StartSequence(DeactivateDelayedSequence(go, delay));
}
engine::Sequence CarMovement::DeactivateDelayedSequence(engine::Ref<engine::GameObject> go, float delay) {
  co_await engine::WaitSeconds(delay);
  if (engine::GameObject* object = go.Get()) object->SetActive(false);
}

void CarMovement::SoCloseDelayed() { StartSequence(SoCloseDelayedSequence()); }
engine::Sequence CarMovement::SoCloseDelayedSequence() {
  co_await engine::WaitSeconds(0.2);
  CarLinks::Get().ShowSubtitle(4, 0.5f);
}

void CarMovement::HideDelayed() { StartSequence("HideDelayed", HideDelayedSequence()); }
engine::Sequence CarMovement::HideDelayedSequence() {
  co_await engine::WaitSeconds(2);
  HidePoliceLights();
}
