#pragma once
// What the things living on the road (traffic, the police car, hazards, movers, car add-ons) ask of
// the rest of the game, in one place. The live form reaches each manager through its `Instance`
// and skips a call whose manager is absent, so a scene without a run screen or sound still runs.
// Tests install their own form to watch the calls and answer the questions.
#include <memory>
#include <string>
#include <string_view>

#include "run/ChallengeData.h"

namespace engine {
class AudioClip;
class GameObject;
class Transform;
}  // namespace engine

class RoadLifeLinks {
 public:
  virtual ~RoadLifeLinks() = default;

  // The form in use: the live one unless a test installed another (null restores the live one).
  static RoadLifeLinks& Get();
  static void Set(RoadLifeLinks* links);

  // --- the loaded scene ---
  virtual std::string ActiveSceneName();
  virtual int ActiveSceneIndex();  // position in the build order; -1 when none is loaded

  // --- the player's car ---
  // The player's car: the run controller's object, else the road generator's car; null when none.
  virtual engine::Transform* PlayerCar();
  // Whether an object belongs to the player's car (it or a parent carries the run controller).
  virtual bool IsPlayerCar(const engine::GameObject* object);
  // The player's side of a police chase: the police car gave up.
  virtual void StopPolice();

  // --- progression, run screen, games service ---
  virtual void ReportProgress(ChallengeType challenge, float value, bool addIt);
  // Unlocks a games-service achievement once and shows its title on the run screen.
  virtual void UnlockAchievement(const std::string& id, const std::string& title);
  // Leaves the run for the menu.
  virtual void LoadMain();

  // --- sound ---
  virtual void HornClose();
  // Switches the player's engine sound to an electric hum; false while there is no engine sound.
  virtual bool TurnOnElectric(const std::shared_ptr<engine::AudioClip>& clip);
  virtual bool EngineSoundExists();

  // --- catalogue ---
  virtual bool CarUnlocked(int carIndex);
};
