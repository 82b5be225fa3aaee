// The end of a run: the four endings (crash, leaving the road, falling off it, an empty tank),
// the revive decision, the game-end sequence and the record of the run, the tutorial's shorter
// ending, and starting over in the same scene.
#include <cmath>

#include "car/CarFollow.h"
#include "car/CarMovement.h"
#include "car/CarObject.h"
#include "car/CarSoundManager.h"
#include "car/PowerupManager.h"
#include "car/ReviveMe.h"
#include "catalogue/CarSetup.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/kv_store.h"

namespace {
constexpr float kOfferAgainAfter = 45;  // seconds of game time since the previous offer
}

// --- endings ---

void CarMovement::FuelEnded() {
  if (gameEnded) return;
  carStillGoing = true;
  CarLinks::Get().ShowSubtitle(7, 0.5f);
  if (CarSoundManager::Instance) CarSoundManager::Instance->EngineOOF();
  if (isTutorial) {
    TutorialEnded(false);
  } else {
    GameOver(2.5f);
  }
}

void CarMovement::OffRoad(bool right) {
  // A tutorial car that leaves the road keeps going.
  if (gameEnded || isTutorial) return;
  if (CarObject* model = carObject.Get()) model->OffRoadCrash(right);
  StartSequence("StopCarNow", StopCarNowSequence());
  carStillGoing = true;
  if (CarSoundManager::Instance) CarSoundManager::Instance->EngineDown();
  GameOver(2.5f);
}

void CarMovement::CarFallin() {
  if (gameEnded) return;
  if (CarObject* model = carObject.Get()) model->OffRoadFall();
  StartSequence("StopCarNow", StopCarNowSequence());
  carStillGoing = true;
  if (CarSoundManager::Instance) CarSoundManager::Instance->EngineDown();
  GameOver(2.5f);
}

void CarMovement::CoffeeOff() {
  if (gameEnded) return;
  carStillGoing = true;
  if (CarSoundManager::Instance) CarSoundManager::Instance->EngineDown();
  GameOver(3);
}

void CarMovement::CarCrashed(bool front) {
  if (gameEnded) return;
  CarLinks& links = CarLinks::Get();
  CarObject* model = carObject.Get();
  // 1
  links.SetDamageBar(10);
  if (model) model->CarCrashExplosion();
  slide = 0;
  // 2
  if (front) {
    StartSequence("FrontCrash", FrontCrashSequence());
  } else if (model) {
    model->StartCarKill(3);
  }
  // 3
  links.ShowSubtitle(1, 0.5f);
  links.ShakeItBaby(2);
  if (model) model->SetOBodyAnimation(0);
  carStillGoing = false;
  currentVelocity = targetVelocity = engine::Vec3(0);
  carVelocity = 0;
  // 4
  links.CarCrash();
  links.HitVibration(1);
  if (CarSoundManager::Instance) CarSoundManager::Instance->EngineDieNow(true);
  if (model) model->SetExhaust(-1);
  // 5
  if (isTutorial) {
    TutorialEnded(false);
  } else {
    GameOver(2);
  }
}

engine::Sequence CarMovement::FrontCrashSequence() {
  if (CarObject* model = carObject.Get()) model->FrontCrash();
  co_await engine::WaitSeconds(0.25);
  if (CarObject* model = carObject.Get()) model->StartCarKill(6);
}

engine::Sequence CarMovement::StopCarNowSequence() {
  // The car rolls on for about 1.25 s, then stops.
  co_await engine::WaitSeconds(1);
  CarLinks::Get().CarBumpSound(0.8f);
  if (CarObject* model = carObject.Get()) model->StartCarKill(6);
  co_await engine::WaitSeconds(0.25);
  currentVelocity = targetVelocity = engine::Vec3(0);
  carVelocity = 0;
}

// --- the revive decision ---

void CarMovement::ClearRunLook() {
  CarLinks& links = CarLinks::Get();
  CarObject* model = carObject.Get();
  if (model) {
    model->TurnHeadlightOn(false);
    model->ShowDriftLeft(false);
    model->ShowDriftRight(false);
  }
  gameEnded = true;
  if (model) {
    model->ShowShield(false, false);
    model->ShowLesson(false, false);
    model->ShowMagnet(false, false);
  }
  // The powerups' own ends do not run: their icons, signs and the junk look are cleared here.
  StopPowerups();
  links.HideShieldAll();
  links.JunkyardColor(false);
  links.ResetMaterial(model, true);
}

void CarMovement::GameOver(float delay) {
  CarLinks& links = CarLinks::Get();
  // 1
  currentSpeed = 0;
  if (powerDriftTime > 0 && !isTutorial) links.ReportProgress(ChallengeType::Drift, powerDriftTime, false);
  // 2-3
  ClearRunLook();
  // 4: zen mode offers a free revive at every ending.
  if (links.ZenMode()) {
    reviveOfferOpen_ = true;
    links.ShowRevive();
    return;
  }
  // 5-6
  const int score = Score();
  const bool half = links.HalfRecord(score, trackName);
  const float now = static_cast<float>(engine::Time::time());
  const bool canPay = links.Money() >= ReviveMe::kCapsPrice || links.Postcards() >= ReviveMe::currentPostsPrice;
  if (canPay && !ReviveMe::disableShow && !revived && (half || now - reviveTime > kOfferAgainAfter)) {
    // 7
    reviveTime = now;
    revived = true;
    reviveOfferOpen_ = true;
    links.ShowRevive();
    return;
  }
  // 8
  FollowGO(delay);
}

// --- game end and the record of the run ---

void CarMovement::FollowGO(float delay) {
  // Once per ended run: a second press of the decline button, or a decline after paying, does
  // nothing.
  if (!gameEnded || runFinished_) {
    engine::Log::Warning("CarMovement: the run is not waiting for its end; FollowGO ignored");
    return;
  }
  FollowTO(delay);
  SaveScore(delay + 1);
}

void CarMovement::FollowTO(float delay) {
  if (!gameEnded || runFinished_) {
    engine::Log::Warning("CarMovement: the run is not waiting for its end; FollowTO ignored");
    return;
  }
  runFinished_ = true;
  reviveOfferOpen_ = false;
  CarLinks& links = CarLinks::Get();
  links.RoadStopRoad();
  links.BlockScreen();
  StartSequence("ShowGameEnd", ShowGameEndSequence(delay));
}

engine::Sequence CarMovement::ShowGameEndSequence(float delay) {
  co_await engine::WaitSeconds(delay);
  CarLinks::Get().GameOverSound();
}

int CarMovement::EarnedCaps() const {
  return static_cast<int>(std::ceil(static_cast<double>(distance) * 0.0001)) + currentDiff * 20 +
         CarLinks::Get().CoinsCollected() + 10;
}

void CarMovement::SaveScore(float delay) {
  // The run is credited whole or not at all: records, statistics, the results' caps and
  // postcards and the drive time go to the save in one commit when this ends.
  engine::StoreTransaction wholeRun;
  CarLinks& links = CarLinks::Get();
  const int earned = EarnedCaps();
  const int score = Score();
  links.PhotoSetScore(score);
  const std::string setupName = currentCarSetup ? currentCarSetup->objectName : std::string();
  const bool record = links.SaveScore(score, setupName, trackName, runTime);
  links.SaveStats(realDistance * 0.001f, static_cast<float>(score), links.CurrentCar());
  links.ShowScore(score, earned, delay, record, trackName);
  links.AddTimePlayed(engine::RoundToInt(runTime));
}

// --- tutorial ---

void CarMovement::TutorialEnded(bool success) {
  if (runFinished_) return;
  CarLinks& links = CarLinks::Get();
  carStillGoing = true;
  links.TutorialPassed(success);
  links.TutorialSetPassed(success);
  links.TutorialSetTexts();
  TutOver(2.5f, false);
}

void CarMovement::TutOver(float delay, bool /*success*/) {
  ClearRunLook();
  FollowTO(delay);
  CarLinks::Get().ShowTutorial(delay);
}

// --- starting over ---

void CarMovement::RestartLevel() {
  CarLinks::Get().ObstaclesResetAll();
  if (PowerupManager::Instance) PowerupManager::Instance->ResetAll();
  GameReset();
  CarReset();
  if (CarFollow::Instance) CarFollow::Instance->ResetCamera();
  StartGame(false);
}

void CarMovement::BackMain() {
  startDelay = true;
  StopSequence("StartDelay");
}
