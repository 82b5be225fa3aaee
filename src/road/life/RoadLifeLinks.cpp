/*
 * Answers the road objects' questions and passes on their requests by looking up the manager's
 * Instance at the time of the call. Get hands out the installed form, or else a live one built on
 * first use. The default methods test a manager for null first and then do nothing or return a
 * neutral answer, while PlayerCar and LoadMain have a second route to try.
 */
#include "road/life/RoadLifeLinks.h"

#include "car/CarMovement.h"
#include "car/CarSoundManager.h"
#include "catalogue/AudioManager.h"
#include "catalogue/CarsManager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"
#include "online/GPG.h"
#include "road/RoadManager.h"
#include "run/IngameController.h"
#include "run/LevelingManager.h"

namespace {
RoadLifeLinks& LiveLinks() {
  // Built on the first call, so a caller running during static initialisation still finds it
  // ready.
  static RoadLifeLinks live;
  return live;
}
// Not owned: whoever installs a form must keep it alive until Set is called again.
RoadLifeLinks* installed = nullptr;
constexpr const char* kMenuScene = "main_menu";
}  // namespace

RoadLifeLinks& RoadLifeLinks::Get() { return installed ? *installed : LiveLinks(); }
void RoadLifeLinks::Set(RoadLifeLinks* links) { installed = links; }

std::string RoadLifeLinks::ActiveSceneName() { return engine::SceneManager::GetActiveScene().name; }
int RoadLifeLinks::ActiveSceneIndex() { return engine::SceneManager::ActiveSceneBuildIndex(); }

engine::Transform* RoadLifeLinks::PlayerCar() {
  // A controller without an object falls through to the road generator's car.
  if (CarMovement::Instance && CarMovement::Instance->gameObject()) return &CarMovement::Instance->transform();
  if (RoadManager::Instance)
    if (engine::GameObject* car = RoadManager::Instance->car.Get()) return &car->transform();
  return nullptr;
}

bool RoadLifeLinks::IsPlayerCar(const engine::GameObject* object) {
  // A null object gives false before any lookup.
  return object && object->GetComponentInParent<CarMovement>() != nullptr;
}

void RoadLifeLinks::StopPolice() {
  if (CarMovement* car = CarMovement::Instance) car->StopPolice();
}

void RoadLifeLinks::ReportProgress(ChallengeType challenge, float value, bool addIt) {
  if (LevelingManager::Instance) LevelingManager::Instance->ReportProgress(challenge, value, addIt);
}

void RoadLifeLinks::UnlockAchievement(const std::string& id, const std::string& /*title*/) {
  // GPG shows the notice, with the table's title, the first time only.
  if (GPG* gpg = GPG::Instance) gpg->UnlockAch(id);
}

void RoadLifeLinks::LoadMain() {
  // A run scene leaves through its run screen: the loading cover and the played time.
  if (IngameController* screen = IngameController::Instance) {
    screen->LoadMain();
    return;
  }
  if (!engine::SceneManager::Exists(kMenuScene)) {
    engine::Log::Error("RoadLifeLinks: no scene '", kMenuScene, "' to return to");
    return;
  }
  // Reached only once the scene is known to exist, so a failed return leaves the time scale as it
  // was.
  engine::Time::SetTimeScale(1);
  engine::SceneManager::LoadScene(kMenuScene);
}

void RoadLifeLinks::HornClose() {
  if (AudioManager::Instance) AudioManager::Instance->HornClose();
}

bool RoadLifeLinks::EngineSoundExists() { return CarSoundManager::Instance != nullptr; }

bool RoadLifeLinks::TurnOnElectric(const std::shared_ptr<engine::AudioClip>& clip) {
  // False tells the caller that the clip was not handed over.
  if (!CarSoundManager::Instance) return false;
  CarSoundManager::Instance->TurnOnElectric(clip);
  return true;
}

bool RoadLifeLinks::CarUnlocked(int carIndex) {
  // Without a catalogue (tools, display scenes) every car counts as unlocked.
  return !CarsManager::Instance || CarsManager::Instance->CarUnlocked(carIndex);
}
