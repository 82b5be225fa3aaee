#pragma once
// The boot scene's loader: creates the ten long-lived managers one after another from their
// templates, each only once the one before has been created and has loaded its saved state, then
// loads the menu scene in the background and lets it in no earlier than six seconds after boot
// began, so the splash stays up at least that long.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {
class AsyncOperation;
}

class MainLoader : public engine::Component {
 public:
  static MainLoader* Instance;

  // In creation order. The order matters: the score store sizes its statistics from the car
  // catalogue, the track catalogue counts tracks from the score store, the colours read the
  // current car.
  static constexpr std::array<std::string_view, 10> kManagerAddresses = {
      "Main/CarsManager",     "Main/ScoresManager",      "Main/TrackManager",    "Main/AdsManager",
      "Main/ColorManager",    "Main/ControllerManager",  "Main/LevelingManager", "Main/PlayerManager",
      "Main/LeaderboardsManager", "Main/GPG"};
  static constexpr std::string_view kMenuScene = "main_menu";
  static constexpr double kSplashSeconds = 6.0;

  // The scene the boot opens where the menu would be: the menu unless the command line named
  // another, so a location scene can start its run straight after the managers exist.
  static void SetSceneAfterBoot(std::string_view scene);
  static const std::string& SceneAfterBoot();

  bool assetLoaded = false;
  // The boot scene's menu audio object; it rides into the menu on the first created manager.
  engine::Ref<engine::GameObject> MenuAudioManager;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Completion of each manager creation; `created` is null when the creation failed.
  void OnAssetLoadDone(engine::GameObject* created);
  void OnLabelLoadDone() { assetLoaded = true; }
  // Loads the scene at the address "Scenes/Main"; content may call it.
  void LoadMain();

 private:
  engine::Sequence Boot();
  double startTime_ = 0;
  std::shared_ptr<engine::AsyncOperation> menuLoad_;
};
