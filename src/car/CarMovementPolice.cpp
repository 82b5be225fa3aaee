// The player's side of a police chase: the chase camera and the police icon while it runs, and
// either a doughnut thrown to end it early or a fixed time before the police fall back.
#include "car/CarMovement.h"
#include "engine/core/game_object.h"

engine::Sequence CarMovement::PoliceSequence() {
  bPolice = true;
  CarLinks::Get().ShowPolice(true);
  CarLinks::Get().ChaseCamOn();
  co_await engine::WaitSeconds(2);

  if (gotDonut > 0) {
    CarLinks& links = CarLinks::Get();
    links.ShowSubtitle(10, 0.5f);
    gotDonut -= 1;
    if (gotDonut == 0) links.ShowDonut(false);
    if (engine::GameObject* thrown = donut.Get()) thrown->SetActive(true);
    Challenge(ChallengeType::ThrowDonut, 1);
    links.PoliceSlowDown(policeL, policeR);
    if (isTutorial) links.TutorialSetDone();
    co_await engine::WaitSeconds(2);
  } else {
    CarLinks::Get().ShowSubtitle(9, 0.5f);
    co_await engine::WaitSeconds(15);
    CarLinks::Get().PoliceSlowDown(policeL, policeR);
    co_await engine::WaitSeconds(2);
    Challenge(ChallengeType::LoseChase, 1);
  }

  // The chase ends.
  CarLinks& links = CarLinks::Get();
  links.ShowPolice(false);
  HidePoliceLights();
  bPolice = false;
  links.ChaseCamOff();
}

void CarMovement::StopPolice() {
  CarLinks& links = CarLinks::Get();
  StopSequence("Police");
  links.ShowPolice(false);
  if (!gameEnded) HideDelayed();
  bPolice = false;
  links.ChaseCamOff();
}
