#include "content/online/leaderboard_view.h"

#include "content/scenes/screen_kit.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "online/LeaderboardEntry.h"
#include "online/LeaderboardView.h"
#include "online/NextPlayerController.h"

namespace content::online {
using namespace screens;
using engine::GameObject;

namespace {
constexpr float kRowW = 290, kRowH = 46;

engine::ui::Text* Line(const std::string& name, engine::Transform* parent, const std::string& text, float size, float y,
                       const engine::Color& color) {
  engine::ui::Text* t = Label(name, parent, text, size, Anchor::Top, 0, y, 352, size + 10);
  t->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  t->SetColor(color);
  return t;
}

// The row template: place, avatar, nickname over the car's name, score.
LeaderboardEntry* EntryTemplate(engine::Transform* parent) {
  engine::ui::Image* back = Box("EntryTemplate", parent, kPanel, Anchor::TopLeft, 0, 0, kRowW, kRowH);
  back->SetRaycastTarget(false);
  GameObject* row = back->gameObject();
  auto* entry = row->AddComponent<LeaderboardEntry>();
  engine::ui::Text* place = Label("Place", &row->transform(), "", 18, Anchor::Left, 2, 0, 36, kRowH);
  place->SetAlignment(engine::ui::TextAnchor::MiddleRight);
  place->SetBold(true);
  entry->playerPlace = place;
  GameObject* avatar = engine::ui::CreateUiObject("Avatar", &row->transform());
  Place(avatar, Anchor::Left, 44, 0, 38, 38);
  entry->playerAvatar = avatar->AddComponent<engine::ui::RawImage>();
  engine::ui::Text* name = Label("Nickname", &row->transform(), "", 16, Anchor::TopLeft, 90, 3, 126, 22);
  name->SetSupportRichText(false);  // another player's name is shown as typed
  entry->playerName = name;
  // The car's name has the whole second line: some are long.
  engine::ui::Text* car = Label("Car", &row->transform(), "", 12, Anchor::TopLeft, 90, 25, 194, 18);
  car->SetColor(kDim);
  entry->playerCar = car;
  engine::ui::Text* score = Label("Score", &row->transform(), "", 18, Anchor::TopRight, 8, 3, 70, 22);
  score->SetAlignment(engine::ui::TextAnchor::MiddleRight);
  score->SetBold(true);
  entry->playerScore = score;
  row->SetActive(false);
  return entry;
}
}  // namespace

LeaderboardView* BuildResultsLeaderboard(engine::Transform* resultsCover, NextPlayerController* tracker) {
  // To the left of the results box, under the first runs' hints (the level panel has the right).
  GameObject* holder = engine::ui::CreateUiObject("LeaderboardView", resultsCover);
  Place(holder, Anchor::TopLeft, 4, 268, 352, 450);
  engine::Transform* t = &holder->transform();
  auto* view = holder->AddComponent<LeaderboardView>();
  view->npcs = tracker;

  engine::ui::Text* passed = Line("PassedInfo", t, "", 14, 2, kInk);
  passed->SetBold(true);
  view->passedInfo = passed;
  engine::ui::Text* bonus = Line("PassedBonus", t, "", 24, 26, kAccent);
  bonus->SetBold(true);
  view->passedBonus = bonus;
  view->notPassedInfo = Line("NotPassedInfo", t, "Nobody overtaken this time", 16, 0, kInk)->gameObject();
  view->notPassedInfoBottom =
      Line("NotPassedInfoBottom", t, "Pass the rival on the card to climb the board", 14, 418, kDim)->gameObject();
  view->loadingObject = Line("LeadsLoading", t, "...", 18, 64, kDim)->gameObject();
  view->fewMore = Line("FewMore", t, "... and a few more behind you", 14, 418, kDim)->gameObject();

  // The rows hang from a point left of the column, each 9 units further left and 50 lower.
  GameObject* entries = engine::ui::CreateUiObject("Entries", t);
  Place(entries, Anchor::TopLeft, -LeaderboardView::kFirstRowX + 58, 64, 0, 0);
  view->entriesContent = entries;
  // The template stays off, outside the rows that are cleared at each showing.
  view->entryPrefab = EntryTemplate(t);
  holder->SetActive(false);
  return view;
}

}  // namespace content::online
