#pragma once
// The menu's leaderboard screen: one map's leaderboard a page at a time, with the map's logo, the
// page number and three panels (waiting, list, error). The pages come from the screen's page
// source (`LeaderboardPages`); the gamepad router steps maps and pages through the
// `LeaderboardScreen` interface while the screen's list is open.
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "menu/MenuScreens.h"

namespace engine {
class Texture;
namespace ui {
class RawImage;
class Text;
}  // namespace ui
}  // namespace engine
class LeaderboardPages;
class PlayerScoresTable;

class LeaderboardManager : public LeaderboardScreen {
 public:
  static LeaderboardManager* Instance;

  engine::Ref<PlayerScoresTable> scoresTable;
  engine::Ref<engine::GameObject> leadsCanvas;    // the whole screen
  engine::Ref<engine::GameObject> leadsWaitInfo;  // the waiting panel
  engine::Ref<engine::GameObject> leadsList;      // the list panel
  engine::Ref<engine::GameObject> leadsError;     // the error panel
  engine::Ref<engine::ui::RawImage> mapLogo;
  std::vector<std::shared_ptr<engine::Texture>> mapLogoImages;  // one per map, in map order
  engine::Ref<engine::ui::Text> pageNumber;
  engine::Ref<LeaderboardPages> pages;  // what supplies a page; without one the screen keeps waiting

  int currentMapIndex = 0;
  int currentPage = 1;
  bool lastPage = false;  // the shown page is the last one
  int mapsNumber = 8;     // the highest map index

  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

  // Opens the screen on that map (an index outside the maps shows map 0), waiting for its page.
  void ShowLeaderboard(int mapIndex);
  void NextMapScores() override;
  void PrevMapScores() override;
  void NextPageScores() override;
  void PrevPageScores() override;
  void SetLastPage(bool last) { lastPage = last; }
  bool CurrentMap(int mapIndex, int pageIndex) const { return mapIndex == currentMapIndex && pageIndex == currentPage; }
  void ShowLoadedScores();
  void ShowLoadError();
  void CloseLeaderboards();
  void CloseLeadsOnly();
  // The page's loading hook: hands the request to the page source.
  void LoadScores(int mapIndex, int pageIndex);
};
