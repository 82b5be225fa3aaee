/*
 * Builds the leaderboard screen and draws the map logos it shows. MakeMapLogo paints a track's
 * name in block letters over two bands of colour, and AddLeaderboardScreen makes one logo per
 * location, the score rows, the messages and the buttons. The manager, pages and table components
 * sit on a holder that stays active and point at each other, while the screen below it starts
 * switched off. Clicks go to the manager, which holds the parts that change; the button that opens
 * the screen is placed on the main panel.
 */
#include "content/online/leaderboard_screen.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "catalogue/TrackManager.h"
#include "content/menu/menu_kit.h"
#include "content/scenes/screen_kit.h"
#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "menu/MenuNames.h"
#include "menu/ScrollLeadList.h"
#include "online/LeaderboardManager.h"
#include "online/LeaderboardPages.h"
#include "online/PlayerScoresTable.h"

namespace content::online {
using namespace screens;
using engine::Color;
using engine::GameObject;

namespace {

// A location's position in the table is its track index, so reordering the entries puts the wrong
// name and colours on a map.
struct Location {
  std::string_view name;
  Color sky, ground;
};
// In track order.
constexpr std::array<Location, 10> kLocations = {{
    {"DESERT", {0.93f, 0.7f, 0.38f, 1}, {0.72f, 0.45f, 0.22f, 1}},
    {"SNOW", {0.72f, 0.83f, 0.94f, 1}, {0.94f, 0.96f, 0.98f, 1}},
    {"FOREST", {0.45f, 0.66f, 0.52f, 1}, {0.16f, 0.36f, 0.2f, 1}},
    {"JAPAN", {0.96f, 0.76f, 0.82f, 1}, {0.42f, 0.55f, 0.35f, 1}},
    {"VIETNAM", {0.6f, 0.82f, 0.66f, 1}, {0.25f, 0.48f, 0.28f, 1}},
    {"FRANCE", {0.62f, 0.74f, 0.92f, 1}, {0.56f, 0.62f, 0.34f, 1}},
    {"MARS", {0.86f, 0.52f, 0.36f, 1}, {0.58f, 0.24f, 0.14f, 1}},
    {"POLAND", {0.7f, 0.78f, 0.86f, 1}, {0.45f, 0.5f, 0.32f, 1}},
    {"MEXICO", {0.98f, 0.82f, 0.45f, 1}, {0.66f, 0.5f, 0.26f, 1}},
    {"UKRAINE", {0.46f, 0.66f, 0.95f, 1}, {0.96f, 0.82f, 0.26f, 1}},
}};

// Block letters, 5 wide and 7 high, top row first; only the letters the locations' names use.
struct Glyph {
  // In `rows`, '#' is an inked dot and any other character leaves the background. Each string
  // needs five characters, because the drawing loop reads five without checking the length.
  char letter;
  std::array<const char*, 7> rows;
};
constexpr Glyph kGlyphs[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'I', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"}},
    {'J', {"..###", "...#.", "...#.", "...#.", "#..#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
};

// Matches the exact character, so a lower-case letter is not found. The caller skips a null result
// but still keeps the letter's slot, which leaves a gap in the word.
const Glyph* GlyphOf(char c) {
  for (const Glyph& g : kGlyphs)
    if (g.letter == c) return &g;
  return nullptr;
}

engine::ui::Text* Cell(const std::string& name, engine::Transform* row, float x, float w, engine::ui::TextAnchor align) {
  engine::ui::Text* t = Label(name, row, "", 20, Anchor::Left, x, 0, w, 40);
  t->SetAlignment(align);
  return t;
}

}  // namespace

std::shared_ptr<engine::Texture2D> MakeMapLogo(int track) {
  constexpr int kW = 240, kH = 96, kCell = 5;  // one letter dot is 5 x 5 pixels
  // An index outside the table takes the nearest end: -1 gives DESERT and 12 gives UKRAINE. The 9
  // is the last index of the ten locations and has to grow with the table.
  const Location& loc = kLocations[static_cast<size_t>(std::clamp(track, 0, 9))];
  auto logo = std::make_shared<engine::Texture2D>(kW, kH);
  // The location's sky over its ground, the horizon a third up; rows count from the bottom.
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) logo->SetPixel(x, y, y < kH / 3 ? loc.ground : loc.sky);
  const int letters = static_cast<int>(loc.name.size());
  // A letter advances six dots, five of ink and one of space, and the last space is dropped.
  // DESERT has 6 letters: 6 * 30 - 5 = 175 pixels.
  const int width = letters * 6 * kCell - kCell;
  // Centres the word; `top` is its highest pixel row. For DESERT, left is (240 - 175) / 2 = 32 and
  // top is (96 + 35) / 2 = 65, so the ink runs down to row 31. Names of up to eight letters fit
  // the width; with nine, `left` would be negative.
  const int left = (kW - width) / 2, top = (kH + 7 * kCell) / 2;
  const Color ink{0.08f, 0.09f, 0.12f, 1}, shade{1, 1, 1, 0.9f};
  for (int i = 0; i < letters; ++i) {
    const Glyph* g = GlyphOf(loc.name[static_cast<size_t>(i)]);
    if (!g) continue;
    for (int r = 0; r < 7; ++r)
      for (int c = 0; c < 5; ++c) {
        if (g->rows[static_cast<size_t>(r)][c] != '#') continue;
        for (int dy = 0; dy < kCell; ++dy)
          for (int dx = 0; dx < kCell; ++dx) {
            // Glyph rows are stored top first while pixel rows count from the bottom, so `r` and
            // `dy` are subtracted. In DESERT, the second letter's first dot starts at x = 32 + 30
            // = 62.
            const int px = left + (i * 6 + c) * kCell + dx, py = top - r * kCell - dy;
            // The edge falls two pixels right of and below its own pixel, and the loops run left
            // to right and top to bottom. Ink drawn later therefore covers any edge inside a
            // letter; in the opposite order, edges would eat into finished ink.
            logo->SetPixel(px + 2, py - 2, shade);  // a light edge behind the letter
            logo->SetPixel(px, py, ink);
          }
      }
  }
  logo->Apply();
  logo->SetName("map logo " + std::string(loc.name));
  return logo;
}

// Call once the main panel exists, since the opening button is added to it at the end. The screen
// itself hangs under `menuRoot`.
void AddLeaderboardScreen(engine::Transform* menuRoot, GameObject* mainPanel) {
  // The screen's manager wakes with the menu, so its maps are known before the screen first opens.
  GameObject* holder = engine::ui::CreateUiObject("Leaderboards", menuRoot);
  Fill(holder);
  // Over the panels, below the top bar with the counters.
  engine::ui::Image* cover = engine::ui::CreateImage("LeadsCanvas", &holder->transform(), {0.02f, 0.03f, 0.05f, 0.7f});
  engine::ui::RectOf(cover->gameObject())->Stretch(0, 0, 0, 73);
  GameObject* screen = cover->gameObject();
  // Switched off before its contents are added, so nothing of it shows until it is opened. The
  // holder above it stays on, and with it the three components.
  screen->SetActive(false);
  engine::Transform* s = &screen->transform();
  GameObject* box = Box("LeadsBox", s, kPanel, Anchor::Center, 0, 0, 820, 600)->gameObject();
  engine::Transform* b = &box->transform();

  // The three components need each other, so all are created before any link is set.
  auto* manager = holder->AddComponent<LeaderboardManager>();
  auto* pages = holder->AddComponent<LeaderboardPages>();
  auto* table = holder->AddComponent<PlayerScoresTable>();
  manager->leadsCanvas = screen;
  manager->scoresTable = table;
  manager->pages = pages;
  pages->leadsManager = manager;
  pages->scoresTable = table;
  table->leadsManager = manager;
  // Logos are appended in track order, so an index into this list is the same index as in
  // kLocations.
  for (int t = 0; t < static_cast<int>(kLocations.size()); ++t) manager->mapLogoImages.push_back(MakeMapLogo(t));

  GameObject* logo = engine::ui::CreateUiObject("MapLogo", b);
  Place(logo, Anchor::Top, 0, 16, 240, 96);
  manager->mapLogo = logo->AddComponent<engine::ui::RawImage>();
  // The arrows stand clear of the logo: it reaches 120 to either side of the centre, and each
  // arrow covers 150 to 210.
  Button("PrevMapBtn", b, "<", kNeutral, Anchor::Top, -180, 34, 60, 60, On(manager, [](LeaderboardManager& l) { l.PrevMapScores(); }));
  Button("NextMapBtn", b, ">", kNeutral, Anchor::Top, 180, 34, 60, 60, On(manager, [](LeaderboardManager& l) { l.NextMapScores(); }));

  // The column heads over the list.
  GameObject* heads = engine::ui::CreateUiObject("Heads", b);
  Place(heads, Anchor::Top, 0, 124, 760, 30);
  // The x, width and alignment of each head repeat those of the matching cell in the rows below,
  // and heads and list are both 760 wide. Move a column in both places or its title no longer
  // stands over it.
  const struct {
    const char* name;
    const char* text;
    float x, w;
    engine::ui::TextAnchor align;
  } kHeads[] = {{"PlaceHead", "#", 10, 60, engine::ui::TextAnchor::MiddleRight},
                {"NameHead", "DRIVER", 100, 420, engine::ui::TextAnchor::MiddleLeft},
                {"ScoreHead", "SCORE", 560, 180, engine::ui::TextAnchor::MiddleRight}};
  for (const auto& h : kHeads) {
    engine::ui::Text* t = Label(h.name, &heads->transform(), h.text, 16, Anchor::Left, h.x, 0, h.w, 30);
    t->SetAlignment(h.align);
    t->SetColor(kDim);
  }

  // The list of the page's rows; the stick scrolls it.
  engine::ui::ScrollView* list = engine::ui::CreateScrollView("LeadsScroll", b);
  // The view is 340 high and a row is 40, so at most eight rows fit whole and the rest are reached
  // by scrolling.
  Place(list->gameObject(), Anchor::Top, 0, 156, 760, 340);
  list->GetComponent<engine::ui::Image>()->SetColor({0, 0, 0, 0.3f});
  list->movementType = engine::ui::ScrollView::MovementType::Clamped;
  list->gameObject()->AddComponent<ScrollLeadList>();
  engine::Transform* rows = &list->content()->transform();
  for (int i = 0; i < kLeaderboardRows; ++i) {
    // Names count from 1 while the loop counts from 0. The shade alternates with `i`, so
    // neighbouring rows can be told apart.
    engine::ui::Image* row = engine::ui::CreateImage("Row" + std::to_string(i + 1), rows,
                                                     i % 2 ? Color(0.16f, 0.18f, 0.24f, 1) : Color(0.12f, 0.14f, 0.19f, 1));
    engine::ui::RectOf(row->gameObject())->SetSizeDelta({0, 40});
    // Rows take no pointer hits, which leaves them to the list behind.
    row->SetRaycastTarget(false);
    auto* score = row->gameObject()->AddComponent<PlayerScore>();
    score->playerPlaceTxt = Cell("Place", &row->transform(), 10, 60, engine::ui::TextAnchor::MiddleRight);
    engine::ui::Text* name = Cell("Name", &row->transform(), 100, 420, engine::ui::TextAnchor::MiddleLeft);
    // With rich text on, a name containing markup could change how its row looks.
    name->SetSupportRichText(false);  // other players' names are shown as typed
    score->playerNameTxt = name;
    engine::ui::Text* points = Cell("Score", &row->transform(), 560, 180, engine::ui::TextAnchor::MiddleRight);
    points->SetBold(true);
    points->SetColor(kAccent);
    score->playerScoreTxt = points;
    // Comes after the three text fields are set, so the row is complete when it is cleared.
    score->EmptyScore();
    // Rows are added from top to bottom, so the first entry of the table's list is the top line of
    // the page.
    table->playerScores.push_back(score);
  }
  // The manager gets the list's content, not the scroll view, so what it does to this object
  // leaves the list's dark backing alone.
  manager->leadsList = list->content()->gameObject();

  engine::ui::Text* wait = Label("LeadsWaitInfo", b, "LOADING SCORES...", 24, Anchor::Top, 0, 300, 600, 40);
  wait->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  wait->SetColor(kDim);
  manager->leadsWaitInfo = wait->gameObject();
  // The error has the same place and size as the loading message, over the list. The manager holds
  // both, as they would overlap if shown together.
  engine::ui::Text* error = Label("LeadsError", b, "The leaderboard cannot be reached.", 24, Anchor::Top, 0, 300, 600, 40);
  error->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  error->SetColor(kStop);
  manager->leadsError = error->gameObject();

  // The pages under the list, and the way back.
  engine::ui::Button* prevPage = menu::MenuButton("PrevPageBtn", b, "< PAGE", kNeutral, Anchor::Bottom, -160, 24, 150, 56,
                                                  On(manager, [](LeaderboardManager& l) { l.PrevPageScores(); }));
  menu::PadHint(prevPage->gameObject(), "LB");
  engine::ui::Text* page = Label("PageNumber", b, "Page 1", 24, Anchor::Bottom, 0, 32, 200, 40);
  page->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  page->SetBold(true);
  // "Page 1" is just the starting text; the manager keeps this pointer to write the current page.
  manager->pageNumber = page;
  engine::ui::Button* nextPage = menu::MenuButton("NextPageBtn", b, "PAGE >", kNeutral, Anchor::Bottom, 160, 24, 150, 56,
                                                  On(manager, [](LeaderboardManager& l) { l.NextPageScores(); }));
  menu::PadHint(nextPage->gameObject(), "RB");
  engine::ui::Button* back = menu::MenuButton(menunames::kBackButton, b, "BACK", kNeutral, Anchor::BottomLeft, 20, 24, 120, 56,
                                              On(manager, [](LeaderboardManager& l) { l.CloseLeaderboards(); }));
  menu::PadHint(back->gameObject(), "B");

  // The main panel's way in, on the track the player has picked (the learner park has no board:
  // the first map). Reopened on the same map, the screen keeps its page; another map starts on
  // page 1, as a step to it does.
  engine::ui::Button* open = menu::MenuButton(menunames::kTopDriversBtn, &mainPanel->transform(), "TOP DRIVERS", kNeutral,
                                              Anchor::BottomRight, 28, 310, 210, 48, On(manager, [](LeaderboardManager& l) {
                                                // The picked track is read at the click, not when
                                                // the button is built. With no TrackManager, or with
                                                // an index below 0 or above mapsNumber, the first
                                                // map is opened.
                                                int track = TrackManager::Instance ? TrackManager::Instance->currentTrackIndex : 0;
                                                if (track < 0 || track > l.mapsNumber) track = 0;
                                                // The page is reset before ShowLeaderboard is
                                                // called, so the new map is not asked for with the
                                                // old one's page. Leaving map 2 on page 3 and
                                                // opening map 5 starts at page 1; `lastPage` is
                                                // cleared too, because it described the old map.
                                                if (track != l.currentMapIndex) {
                                                  l.currentPage = 1;
                                                  l.lastPage = false;
                                                }
                                                l.ShowLeaderboard(track);
                                              }));
  open->GetComponentInChildren<engine::ui::Text>(true)->SetFontSize(17);
  menu::PadHint(open->gameObject(), "Y");
}

}  // namespace content::online
