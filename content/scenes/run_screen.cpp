#include "content/boot/save_notice.h"
#include "content/scenes/run_screen.h"

#include <array>
#include <string>

#include "car/InputController.h"
#include "car/ReviveMe.h"
#include "content/levels/level_panels.h"
#include "content/online/leaderboard_view.h"
#include "content/online/next_player_card.h"
#include "content/scenes/photo_mode.h"
#include "content/online/online_content.h"
#include "content/scenes/screen_kit.h"
#include "content/scenes/subtitle_lines.h"
#include "content/scenes/side_alerts.h"
#include "content/scenes/steering_controls.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_factory.h"
#include "road/scenery/DelayedOff.h"
#include "run/DriftDescription.h"
#include "online/LeaderboardView.h"
#include "online/NextPlayerController.h"
#include "run/IngameController.h"
#include "run/SubtitleManager.h"
#include "run/ZenModeIngame.h"
#include "run/ZenOff.h"

namespace content {
namespace {
using namespace screens;
using engine::GameObject;
using engine::Transform;
using engine::ui::RectOf;

constexpr engine::Color kBacking{0.05f, 0.06f, 0.08f, 0.45f};
// How long the achievement notice stays on screen, in game seconds.
constexpr float kAchievementNoticeSeconds = 4;

// A gauge: a dark back and a bar growing to the right from its left end, both `width` x 100
// bar units, drawn at `scale` so that the bar widths can stay in those units.
engine::ui::RectTransform* Gauge(const std::string& name, Transform* parent, const engine::Color& color, float x,
                                 float y, float width, float scale) {
  GameObject* gauge = engine::ui::CreateUiObject(name + "Gauge", parent);
  Place(gauge, Anchor::TopLeft, x, y, width, IngameController::kBarHeight);
  gauge->transform().SetLocalScale({scale, scale, 1});
  Box(name + "Back", &gauge->transform(), kGaugeBack, Anchor::Left, 0, 0, width, IngameController::kBarHeight)
      ->SetRaycastTarget(false);
  engine::ui::Image* bar = Box(name + "Bar", &gauge->transform(), color, Anchor::Left, 0, 0, width,
                               IngameController::kBarHeight);
  bar->SetRaycastTarget(false);
  return RectOf(bar->gameObject());
}

GameObject* Group(const std::string& name, Transform* parent, Anchor anchor, float x, float y, float w, float h) {
  GameObject* g = engine::ui::CreateUiObject(name, parent);
  Place(g, anchor, x, y, w, h);
  return g;
}

GameObject* Hidden(GameObject* o) {
  o->SetActive(false);
  return o;
}

engine::ui::Text* Centered(engine::ui::Text* t) {
  t->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  return t;
}

// The location's name for the town intro, from its map id.
std::string IntroTitle(std::string_view mapId) {
  static constexpr std::array<std::pair<std::string_view, const char*>, 10> kTitles = {{
      {"desert_01", "DESERT"}, {"snow_01", "SNOW"}, {"forest_01", "FOREST"}, {"japan_01", "JAPAN"},
      {"vietnam_01", "VIETNAM"}, {"france_01", "FRANCE"}, {"mars_01", "MARS"}, {"poland_01", "POLAND"},
      {"mexico_01", "MEXICO"}, {"ukraine_01", "UKRAINE"},
  }};
  for (const auto& [id, title] : kTitles)
    if (id == mapId) return title;
  return "THE ROAD";
}

// A gauge row's name, centred on the row's height beside its bar.
void RowLabel(const std::string& name, Transform* row, const char* text) {
  engine::ui::Text* label = Label(name, row, text, 16, Anchor::Left, 0, 2, 84, 36);
  label->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
  label->SetBold(true);
}

// The gauges sit in the top left corner, clear of the road ahead: each row a label column and its
// bar, the fuel row with its reserve lamp at the bar's end.
void BuildGauges(IngameController& ic, Transform* root) {
  // Each row carries its own backing, so that a row switched off (zen mode) leaves no empty box.
  GameObject* fuel = Group("FuelPanel", root, Anchor::TopLeft, 8, 8, 324, 44);
  ic.fuelPanel = fuel;
  Box("Back", &fuel->transform(), kBacking, Anchor::TopLeft, 0, 0, 324, 44)->SetRaycastTarget(false);
  fuel = Group("Row", &fuel->transform(), Anchor::TopLeft, 8, 6, 308, 36);
  RowLabel("FuelLabel", &fuel->transform(), "FUEL");
  ic.fuelBar = Gauge("Fuel", &fuel->transform(), kAccent, 84, 8, 700, 0.25f);
  engine::ui::Image* lamp = Box("ReserveLamp", &fuel->transform(), ic.reserveOffColor, Anchor::Right, 0, 0, 42, 22);
  lamp->SetRaycastTarget(false);
  Centered(Label("Text", &lamp->transform(), "LOW", 12, Anchor::Center, 0, 0, 42, 22))->SetBold(true);
  ic.reserveAnim = lamp;

  GameObject* damage = Group("DamagePanel", root, Anchor::TopLeft, 8, 52, 324, 44);
  ic.damagePanel = damage;
  Box("Back", &damage->transform(), kBacking, Anchor::TopLeft, 0, 0, 324, 44)->SetRaycastTarget(false);
  damage = Group("Row", &damage->transform(), Anchor::TopLeft, 8, 2, 308, 36);
  RowLabel("DamageLabel", &damage->transform(), "DAMAGE");
  ic.damageBar = Gauge("Damage", &damage->transform(), kStop, 84, 8, 600, 0.25f);

  // The brake meter shows only while it fills, on a backing of its own.
  GameObject* brakes = Group("BrakesPanel", root, Anchor::TopLeft, 8, 100, 324, 44);
  ic.brakesPanel = brakes;
  Box("Back", &brakes->transform(), kBacking, Anchor::TopLeft, 0, 0, 324, 44)->SetRaycastTarget(false);
  brakes = Group("Row", &brakes->transform(), Anchor::TopLeft, 8, 4, 308, 36);
  RowLabel("BrakesLabel", &brakes->transform(), "BRAKE");
  Box("BrakesBack", &brakes->transform(), kGaugeBack, Anchor::TopLeft, 84, 11, 150, 14)->SetRaycastTarget(false);
  engine::ui::Image* brakeBar = Box("BrakesBar", &brakes->transform(), {0.45f, 0.75f, 1, 1}, Anchor::TopLeft, 84,
                                    11, 150, 14);
  brakeBar->SetType(engine::ui::Image::Type::Filled);
  brakeBar->SetFillMethod(engine::ui::Image::FillMethod::Horizontal);
  brakeBar->SetRaycastTarget(false);
  ic.brakesBar = brakeBar;

  engine::ui::Image* zen = Box("ZenIcon", root, kBacking, Anchor::TopLeft, 8, 8, 150, 40);
  zen->SetRaycastTarget(false);
  engine::ui::Text* zenText = Centered(Label("Text", &zen->transform(), "ZEN MODE", 18, Anchor::Center, 0, 0, 150, 40));
  zenText->SetBold(true);
  zenText->SetColor({0.45f, 0.85f, 0.55f, 1});
  ic.zenIcon = Hidden(zen->gameObject());
}

// The distance counter and the record it races, in the top right corner beside the pause button,
// with the drift multiplier under them.
void BuildDistance(IngameController& ic, Transform* root, bool tutorial) {
  // The runs that teach driving have no record, so no record row under the distance.
  Box("DistanceBack", root, kBacking, Anchor::TopRight, 92, 8, 250, 68)->SetRaycastTarget(false);
  engine::ui::Text* distance = Label("DistanceText", root, "000", 52, Anchor::TopRight, 92, 4, 250, 72);
  distance->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  distance->SetBold(true);
  ic.distanceText = distance;
  GameObject* record = Group("RecordPanel", root, Anchor::TopRight, 92, 76, 250, 36);
  ic.recordPanel = record;
  Box("Back", &record->transform(), kBacking, Anchor::TopLeft, 0, 0, 250, 36)->SetRaycastTarget(false);
  record = Group("Row", &record->transform(), Anchor::TopLeft, 8, 0, 234, 34);
  Label("RecordLabel", &record->transform(), "RECORD", 13, Anchor::Left, 0, 0, 70, 20)->SetColor(kDim);
  ic.recordBar = Gauge("Record", &record->transform(), kGo, 74, 7, 600, 0.25f);
  if (tutorial) ic.recordPanel->SetActive(false);
  engine::ui::Text* drift = Label("DriftMulti", root, "", 40, Anchor::TopRight, 92, 114, 250, 48);
  drift->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  drift->SetColor(kAccent);
  drift->SetBold(true);
  ic.driftMulti = drift;
}

void BuildIcons(IngameController& ic, Transform* root) {
  // Destruction, more caps, slower car, double distance, no traffic, cap magnet: a column at the
  // right edge, under the distance.
  static const std::array<const char*, 6> kLetters = {"D", "C", "S", "x2", "T", "M"};
  static const std::array<engine::Color, 6> kColours = {
      engine::Color{0.9f, 0.55f, 0.15f, 1}, engine::Color{0.95f, 0.8f, 0.2f, 1},  engine::Color{0.3f, 0.6f, 0.95f, 1},
      engine::Color{0.6f, 0.35f, 0.9f, 1},  engine::Color{0.35f, 0.8f, 0.55f, 1}, engine::Color{0.85f, 0.3f, 0.5f, 1}};
  for (size_t i = 0; i < kLetters.size(); ++i) {
    engine::ui::Image* icon = Box("PowerupIcon" + std::to_string(i), root, kColours[i], Anchor::TopRight,
                                  20 + 48 * static_cast<float>(i % 3), 170 + 48 * static_cast<float>(i / 3), 42, 42);
    engine::ui::Text* t = Label("Letter", &icon->transform(), kLetters[i], 20, Anchor::Center, 0, 0, 42, 42);
    t->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    t->SetBold(true);
    ic.powerupIcons[i] = Hidden(icon->gameObject());
  }
  engine::ui::Image* donut = Box("DonutIcon", root, {0.95f, 0.55f, 0.7f, 1}, Anchor::TopRight, 20, 270, 42, 42);
  Label("Letter", &donut->transform(), "O", 24, Anchor::Center, 0, 0, 42, 42)
      ->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  ic.donutIcon = Hidden(donut->gameObject());
  GameObject* police = Group("PoliceLights", root, Anchor::TopRight, 68, 270, 92, 42);
  Box("Red", &police->transform(), {0.9f, 0.15f, 0.15f, 1}, Anchor::Left, 0, 0, 44, 42);
  Box("Blue", &police->transform(), {0.15f, 0.35f, 0.95f, 1}, Anchor::Right, 0, 0, 44, 42);
  ic.policeLights = Hidden(police);

  engine::ui::Image* brakeIcon = Box("BrakeIcon", root, kPanel, Anchor::Bottom, 0, 150, 340, 44);
  Label("Text", &brakeIcon->transform(), "BRAKES COOLING DOWN", 20, Anchor::Center, 0, 0, 340, 44)
      ->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  ic.brakeIcon = Hidden(brakeIcon->gameObject());

  // The fuel-station alerts at the screen's sides; the other side alerts join them there.
  engine::ui::Image* left = Box("FuelLAnim", root, kAccent, Anchor::Left, 16, 0, 120, 44);
  Label("Text", &left->transform(), "< FUEL", 20, Anchor::Center, 0, 0, 120, 44)
      ->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  ic.fuelLAnim = Hidden(left->gameObject());
  engine::ui::Image* right = Box("FuelRAnim", root, kAccent, Anchor::Right, 16, 0, 120, 44);
  Label("Text", &right->transform(), "FUEL >", 20, Anchor::Center, 0, 0, 120, 44)
      ->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  ic.fuelRAnim = Hidden(right->gameObject());

  engine::ui::Image* notice = Box("AchievementNotice", root, kPanel, Anchor::Top, 0, 8, 440, 44);
  engine::ui::Text* ach = Label("AchText", &notice->transform(), "", 20, Anchor::Center, 0, 0, 420, 44);
  ach->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  ach->SetColor(kAccent);
  ic.achText = ach;
  // The notice goes by itself, a while after each showing.
  notice->gameObject()->AddComponent<DelayedOff>()->lifeTime = kAchievementNoticeSeconds;
  Hidden(notice->gameObject());
}

// The town intro: the location's name beside the road while the run starts, clear of the road
// ahead and of the gauges.
void BuildTownIntro(IngameController& ic, Transform* root, std::string_view mapId) {
  GameObject* intro = Group("TownAnim", root, Anchor::TopLeft, 24, 176, 420, 100);
  Label("Welcome", &intro->transform(), "WELCOME TO", 20, Anchor::TopLeft, 4, 0, 420, 28)->SetColor(kInk);
  engine::ui::Text* name = Label("Town", &intro->transform(), IntroTitle(mapId), 56, Anchor::TopLeft, 0, 26, 420, 72);
  name->SetBold(true);
  name->SetColor(kAccent);
  ic.townAnim = Hidden(intro);
}

// The voice lines' subtitles, at the bottom centre, under everything but the dialogs.
void BuildSubtitles(Transform* root) {
  GameObject* o = engine::ui::CreateUiObject("Subtitles", root);
  o->SetActive(false);  // the manager takes its text when it wakes
  Place(o, Anchor::Bottom, 0, 24, 900, 110);
  auto* text = o->AddComponent<engine::ui::Text>();
  text->SetFontSize(28);
  text->SetBold(true);
  text->SetColor({1, 0.96f, 0.82f, 1});
  text->SetAlignment(engine::ui::TextAnchor::LowerCenter);
  text->SetRaycastTarget(false);
  auto* manager = o->AddComponent<SubtitleManager>();
  manager->allSubs = RunSubtitleLines();
  manager->subtitles = text;
  o->SetActive(true);
}

// The explanation of drifting for the runs that teach driving.
void BuildDriftDescription(Transform* root) {
  GameObject* panel = Group("DriftDescription", root, Anchor::TopLeft, 8, 148, 324, 104);
  Box("Back", &panel->transform(), kBacking, Anchor::TopLeft, 0, 0, 324, 104)->SetRaycastTarget(false);
  Label("Title", &panel->transform(), "HOW TO DRIFT", 14, Anchor::TopLeft, 8, 6, 300, 20)->SetColor(kDim);
  static const std::array<const char*, 3> kSteps = {"1  HOLD ONE SIDE", "2  THEN THE OTHER TOO", "3  DRIFT x2 ... x5"};
  auto* description = panel->AddComponent<DriftDescription>();
  for (size_t i = 0; i < kSteps.size(); ++i) {
    engine::ui::Text* step = Label("Step" + std::to_string(i), &panel->transform(), kSteps[i], 16, Anchor::TopLeft, 8,
                                   28 + 24 * static_cast<float>(i), 300, 22);
    step->SetBold(true);
    if (i == 2) step->SetColor(kAccent);
    description->descriptions[i] = step->gameObject();
  }
}

engine::ui::RectTransform* SteerButton(const std::string& name, Transform* parent, const std::string& label,
                                       Anchor anchor, float x, float y) {
  engine::ui::Image* b = Box(name, parent, {1, 1, 1, 0.18f}, anchor, x, y, 150, 150);
  b->SetRaycastTarget(false);  // the car reads the touches itself
  Label("Text", &b->transform(), label, 30, Anchor::Center, 0, 0, 150, 150)
      ->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  return RectOf(b->gameObject());
}

void BuildSteerPanels(IngameController& ic, Transform* root) {
  // Panel one: both arrows on the left, drift and brake on the right.
  GameObject* one = engine::ui::CreateUiObject("SteerPanel1", root);
  Fill(one);
  ic.steerLeftArrow[0] = SteerButton("LeftArrow", &one->transform(), "<", Anchor::BottomLeft, 40, 40);
  ic.steerRightArrow[0] = SteerButton("RightArrow", &one->transform(), ">", Anchor::BottomLeft, 210, 40);
  ic.steerBrake[0] = SteerButton("BrakeButton", &one->transform(), "BRAKE", Anchor::BottomRight, 210, 40);
  ic.steerDrift = SteerButton("DriftButton", &one->transform(), "DRIFT", Anchor::BottomRight, 40, 40);
  ic.steerPanel[0] = Hidden(one);
  // Panel two: an arrow on each side, the brake above the right one.
  GameObject* two = engine::ui::CreateUiObject("SteerPanel2", root);
  Fill(two);
  ic.steerLeftArrow[1] = SteerButton("LeftArrow", &two->transform(), "<", Anchor::BottomLeft, 40, 40);
  ic.steerRightArrow[1] = SteerButton("RightArrow", &two->transform(), ">", Anchor::BottomRight, 40, 40);
  ic.steerBrake[1] = SteerButton("BrakeButton", &two->transform(), "BRAKE", Anchor::BottomRight, 40, 210);
  ic.steerPanel[1] = Hidden(two);
}

// The button handlers reach the controller through a reference, so a press after the scene has
// gone does nothing.
template <class F>
std::function<void()> On(IngameController& ic, F f) {
  engine::Ref<IngameController> ref = &ic;
  return [ref, f] {
    if (IngameController* c = ref.Get()) f(*c);
  };
}

// The zen switch of a panel, with the arrow that points at it.
void ZenSwitch(IngameController& ic, Transform* parent, float y) {
  GameObject* row = Group("ZenSwitch", parent, Anchor::Top, 0, y, 300, 34);
  engine::ui::Toggle* toggle = engine::ui::CreateToggle("ZenModeBtn", &row->transform(), "ZEN MODE");
  Place(toggle->gameObject(), Anchor::Left, 60, 0, 200, 30);
  toggle->GetComponentInChildren<engine::ui::Text>(true)->SetColor(kInk);
  engine::ui::Text* arrow = Label("Arrow", &row->transform(), ">", 26, Anchor::Left, 24, 0, 30, 30);
  arrow->SetBold(true);
  arrow->SetColor(kAccent);
  row->SetActive(false);  // the switch wakes with its links in place
  auto* zen = row->AddComponent<ZenModeIngame>();
  zen->zenToggle = toggle;
  zen->arrow = arrow->gameObject();
  zen->zenIcon = ic.zenIcon;
  row->SetActive(true);
}

void BuildPauseMenu(IngameController& ic, Transform* root, bool tutorial) {
  GameObject* cover = nullptr;
  GameObject* box = Dialog("PauseMenu", root, 420, tutorial ? 340 : 390, &cover);
  Transform* t = &box->transform();
  Centered(Label("Title", t, "<b>PAUSED</b>", 40, Anchor::Top, 0, 24, 400, 56));
  Button("BackBtn", t, "RESUME", kGo, Anchor::Top, 0, 104, 300, 56, On(ic, [](IngameController& c) { c.PauseGame(false); }));
  Button("RestartBtn", t, "RESTART", kNeutral, Anchor::Top, 0, 172, 300, 56,
         On(ic, [](IngameController& c) { c.RestartLevel(); }));
  Button("MenuBtn", t, "MENU", kNeutral, Anchor::Top, 0, 240, 300, 56, On(ic, [](IngameController& c) { c.LoadMain(); }));
  // The runs that teach driving are never zen runs.
  if (!tutorial) ZenSwitch(ic, t, 318);
  ic.pauseMenu = Hidden(cover);
}

void BuildReviveScreens(IngameController& ic, Transform* root) {
  GameObject* cover = nullptr;
  GameObject* box = Dialog("ReviveScreen", root, 760, 320, &cover);
  Transform* t = &box->transform();
  Centered(Label("Title", t, "<b>KEEP DRIVING?</b>", 36, Anchor::Top, 0, 24, 740, 50));
  Centered(Label("Info", t, "Back on the road with a full tank, your distance kept.", 18, Anchor::Top, 0, 80, 700, 30))
      ->SetColor(kDim);
  // The revive panel places its buttons along this row for what the player can pay, in row units
  // drawn at three quarters, the row a little right of the middle so that all three fit.
  GameObject* row = Group("ReviveButtons", t, Anchor::Top, 80, 160, 10, 72);
  row->transform().SetLocalScale({0.75f, 0.75f, 1});
  row->SetActive(false);  // the panel wakes with its parts linked
  auto* panel = row->AddComponent<ReviveMe>();
  auto button = [&](const char* name, const std::string& label, const engine::Color& colour, float pivotX,
                    std::function<void()> click) {
    engine::ui::Button* b = Button(name, &row->transform(), label, colour, Anchor::Center, 0, 0, 210, 72, std::move(click));
    b->GetComponentInChildren<engine::ui::Text>(true)->SetFontSize(26);
    engine::ui::RectTransform* r = RectOf(b->gameObject());
    r->SetPivot({pivotX, 0.5f});
    return b;
  };
  panel->payBtn = RectOf(button("YesBtn", "100 CAPS", kGo, 1, On(ic, [](IngameController& c) { c.BuyRevive(); }))
                             ->gameObject());
  engine::ui::Button* posts = button("PostsBtn", "", kAccent, 1, On(ic, [](IngameController& c) { c.BuyRevivePosts(); }));
  panel->payPostsBtn = RectOf(posts->gameObject());
  // The price over its currency's name, as a price tag reads for any amount ("1" over POSTCARDS).
  engine::ui::Text* postsLabel = posts->GetComponentInChildren<engine::ui::Text>(true);
  RectOf(postsLabel->gameObject())->Stretch(0, 24, 0, 2);
  postsLabel->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  panel->payPostsText = postsLabel;
  engine::ui::Text* unit = Label("Unit", &posts->transform(), "POSTCARDS", 16, Anchor::Bottom, 0, 4, 200, 22);
  unit->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  unit->SetBold(true);
  panel->closeBtn = RectOf(button("NoBtn", "NO THANKS", kNeutral, 0, On(ic, [](IngameController& c) { c.CancelRevive(); }))
                               ->gameObject());
  // The switch that stops future offers.
  engine::ui::Toggle* dontShow = engine::ui::CreateToggle("DontShowToggle", t, "Don't offer a revive again");
  Place(dontShow->gameObject(), Anchor::Bottom, 0, 22, 300, 30);
  dontShow->GetComponentInChildren<engine::ui::Text>(true)->SetColor(kDim);
  dontShow->SetIsOnWithoutNotify(false);
  engine::Ref<ReviveMe> panelRef = panel;
  dontShow->onValueChanged.AddListener([panelRef](bool notShow) {
    if (ReviveMe* p = panelRef.Get()) p->ToggleRevive(notShow);
  });
  panel->dontShow = dontShow->gameObject();
  row->SetActive(true);
  ic.reviveScreen = Hidden(cover);

  box = Dialog("ReviveZenScreen", root, 460, 280, &cover);
  t = &box->transform();
  Centered(Label("Title", t, "<b>KEEP DRIVING?</b>", 36, Anchor::Top, 0, 24, 440, 50));
  Button("YesBtn", t, "CONTINUE", kGo, Anchor::Top, 0, 100, 260, 64, On(ic, [](IngameController& c) { c.ZenRevive(); }));
  Button("NoBtn", t, "END THE RUN", kNeutral, Anchor::Top, 0, 186, 260, 56,
         On(ic, [](IngameController& c) { c.CancelRevive(); }));
  ic.reviveZenScreen = Hidden(cover);
}

// One of the five statistics of the run: its value over its name.
engine::ui::Text* Stat(Transform* parent, const std::string& name, const char* label, float x) {
  GameObject* cell = Group(name, parent, Anchor::TopLeft, x, 0, 100, 56);
  engine::ui::Text* value = Centered(Label("Value", &cell->transform(), "0", 26, Anchor::Top, 0, 0, 100, 32));
  value->SetBold(true);
  Centered(Label("Name", &cell->transform(), label, 12, Anchor::Top, 0, 32, 100, 20))->SetColor(kDim);
  return value;
}

// A balance row of the results: its name, the player's total and the amount rising from it.
void Balance(Transform* parent, const std::string& name, const char* label, float y, IngameController::TextRef& total,
             IngameController::TextRef& rising) {
  GameObject* row = Group(name, parent, Anchor::TopLeft, 28, y, 250, 40);
  Label("Label", &row->transform(), label, 18, Anchor::Left, 0, 0, 120, 30)->SetColor(kDim);
  engine::ui::Text* totalText = Label("Total", &row->transform(), "0", 26, Anchor::Left, 120, 0, 110, 36);
  totalText->SetBold(true);
  total = totalText;
  // The amount counted so far rises from beside the total as it fades in, in rise units drawn at
  // 0.4 so that its rise stays within the row.
  GameObject* anchor = Group("Rise", &row->transform(), Anchor::Left, 240, 0, 10, 10);
  anchor->transform().SetLocalScale({0.4f, 0.4f, 1});
  engine::ui::Text* up = Label(name + "Final", &anchor->transform(), "", 60, Anchor::Center, 0, 0, 240, 80);
  up->SetColor({1, 1, 1, 0});
  up->SetBold(true);
  rising = up;
}

void BuildResults(IngameController& ic, Transform* root) {
  GameObject* cover = nullptr;
  // Between the gauges on the left and the distance on the right, so the display stays readable.
  GameObject* box = Dialog("FinalMenu", root, 560, 540, &cover);
  Transform* t = &box->transform();
  engine::ui::Text* recordLabel = Centered(Label("NewRecordLabel", t, "<b>NEW RECORD!</b>", 30, Anchor::Top, 0, 18, 520, 40));
  recordLabel->SetColor(kAccent);
  ic.recordLabel = recordLabel->gameObject();
  ic.scoreLabel = Centered(Label("ScoreLabel", t, "<b>SCORE</b>", 30, Anchor::Top, 0, 18, 520, 40))->gameObject();
  engine::ui::Text* score = Centered(Label("DistanceTextFinal", t, "0", 72, Anchor::Top, 0, 52, 520, 100));
  score->SetBold(true);
  ic.distanceTextFinal = score;
  GameObject* best = Group("BestRow", t, Anchor::Top, 0, 150, 300, 40);
  engine::ui::Text* bestLabel = Label("BestLabel", &best->transform(), "BEST", 18, Anchor::Right, 160, 0, 80, 40);
  bestLabel->SetColor(kDim);
  bestLabel->SetAlignment(engine::ui::TextAnchor::MiddleRight);
  engine::ui::Text* record = Label("RecordText", &best->transform(), "0", 30, Anchor::Left, 150, 0, 30, 80);
  record->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
  record->SetBold(true);
  ic.recordText = record;
  // A zen run has no record to chase.
  cover->AddComponent<ZenOff>()->objects.push_back(best);

  Balance(t, "MoneyText", "CAPS", 212, ic.moneyTextTotal, ic.moneyTextFinal);
  Balance(t, "PostText", "POSTCARDS", 262, ic.postTextTotal, ic.postTextFinal);

  // The doubled-reward box: its amounts in box units, drawn at half size.
  GameObject* bonus = Group("BonusBox", t, Anchor::TopRight, 24, 196, 400, 250);
  bonus->transform().SetLocalScale({0.5f, 0.5f, 1});
  Box("Back", &bonus->transform(), {0.95f, 0.72f, 0.22f, 0.18f}, Anchor::TopRight, 0, 0, 400, 250)->SetRaycastTarget(false);
  Centered(Label("Title", &bonus->transform(), "x2 REWARD", 36, Anchor::Top, 0, 8, 400, 44))->SetColor(kAccent);
  engine::ui::Text* moneyBonus = Centered(Label("MoneyBonus", &bonus->transform(), "0", 96, Anchor::TopLeft, 16, 50, 150, 150));
  moneyBonus->SetBold(true);
  moneyBonus->SetColor(kAccent);
  ic.moneyBonus = moneyBonus;
  Label("CapsUnit", &bonus->transform(), "CAPS", 24, Anchor::BottomLeft, 20, 12, 150, 36)->SetBold(true);
  engine::ui::Text* postsBonus = Label("PostsBonus", &bonus->transform(), "0", 64, Anchor::TopRight, 20, 70, 180, 90);
  postsBonus->SetAlignment(engine::ui::TextAnchor::MiddleRight);
  postsBonus->SetBold(true);
  ic.postsBonus = postsBonus;
  Label("PostsUnit", &bonus->transform(), "POSTCARDS", 24, Anchor::BottomRight, 20, 12, 200, 36)
      ->SetAlignment(engine::ui::TextAnchor::MiddleRight);
  ic.bonusBox = Hidden(bonus);

  GameObject* stats = Group("Stats", t, Anchor::Top, 0, 330, 500, 56);
  static const std::array<const char*, 5> kStats = {"CAPS", "POSTCARDS", "DOUGHNUTS", "REFUELS", "REPAIRS"};
  for (size_t i = 0; i < kStats.size(); ++i)
    ic.statsTxts[i] = Stat(&stats->transform(), "Stat" + std::to_string(i), kStats[i], 100 * static_cast<float>(i));

  ic.restartButton = Button("RestartBtn", t, "RESTART", kGo, Anchor::Bottom, -130, 32, 230, 64,
                            On(ic, [](IngameController& c) { c.RestartLevel(); }))
                         ->gameObject();
  ic.mainMenuButton = Button("BackBtn", t, "MENU", kNeutral, Anchor::Bottom, 130, 32, 230, 64,
                             On(ic, [](IngameController& c) { c.LoadMain(); }))
                          ->gameObject();
  // The share button comes with the count-up's other buttons.
  if (Transform* share = online::AddShareButton(t)) ic.shareButton = share->gameObject();
  ic.finalMenu = Hidden(cover);
  levels::BuildLevelPanel(&cover->transform());

  box = Dialog("TutFinalMenu", root, 520, 260, &cover);
  t = &box->transform();
  Centered(Label("Title", t, "<b>LESSON OVER</b>", 34, Anchor::Top, 0, 30, 500, 50));
  ic.restartTutorialButton = Button("RestartBtn", t, "RETRY", kGo, Anchor::Bottom, -130, 40, 220, 64,
                                    On(ic, [](IngameController& c) { c.RestartTutorial(); }))
                                 ->gameObject();
  ic.nextTutorialButton = Button("NextBtn", t, "NEXT", kGo, Anchor::Bottom, -130, 40, 220, 64,
                                 On(ic, [](IngameController& c) { c.NextTutorial(); }))
                              ->gameObject();
  Hidden(ic.nextTutorialButton.Get());
  ic.menuTutorialButton = Button("MenuBtn", t, "MENU", kNeutral, Anchor::Bottom, 130, 40, 220, 64,
                                 On(ic, [](IngameController& c) { c.LoadMain(); }))
                              ->gameObject();
  ic.tutFinalMenu = Hidden(cover);
}

// The invitations over the results: to rate the game, and to try zen mode after a few short runs.
void BuildInvitations(IngameController& ic, Transform* root, bool tutorial) {
  // They open over the results panel, whose numbers must not show through their text.
  auto opaque = [](GameObject* box) {
    if (auto* back = box->GetComponent<engine::ui::Image>()) back->SetColor({kPanel.r, kPanel.g, kPanel.b, 1});
    return box;
  };
  GameObject* cover = nullptr;
  GameObject* box = opaque(Dialog("RateIt", root, 480, 250, &cover));
  Transform* t = &box->transform();
  Centered(Label("Title", t, "<b>ENJOYING THE DRIVE?</b>", 30, Anchor::Top, 0, 24, 460, 44));
  Centered(Label("Info", t, "A rating in the store helps a lot.", 18, Anchor::Top, 0, 76, 440, 30))->SetColor(kDim);
  Button("YesBtn", t, "RATE IT", kGo, Anchor::Bottom, -110, 32, 200, 60, On(ic, [](IngameController& c) { c.RateAccept(); }));
  engine::Ref<engine::GameObject> rateRef = cover;
  Button("NoBtn", t, "LATER", kNeutral, Anchor::Bottom, 110, 32, 200, 60, [rateRef] {
    if (engine::GameObject* o = rateRef.Get()) o->SetActive(false);
  });
  ic.rateIt = Hidden(cover);

  box = opaque(Dialog("ZenInfo", root, 500, 290, &cover));
  t = &box->transform();
  Centered(Label("Title", t, "<b>TRY ZEN MODE</b>", 30, Anchor::Top, 0, 24, 480, 44));
  Centered(Label("Info", t, "No fuel, no damage, no record to chase,\nand a free revive at every end.", 18,
                 Anchor::Top, 0, 74, 460, 56))
      ->SetColor(kDim);
  if (!tutorial) ZenSwitch(ic, t, 150);
  engine::Ref<engine::GameObject> zenRef = cover;
  Button("CloseButton", t, "CLOSE", kNeutral, Anchor::Bottom, 0, 28, 200, 56, [zenRef] {
    if (engine::GameObject* o = zenRef.Get()) o->SetActive(false);
  });
  ic.zenInfo = Hidden(cover);
}

GameObject* Cover(const std::string& name, Transform* root, const std::string& text) {
  engine::ui::Image* cover = engine::ui::CreateImage(name, root, {0.05f, 0.06f, 0.08f, 1});
  Fill(cover->gameObject());
  Centered(Label("Text", &cover->transform(), text, 40, Anchor::Center, 0, 0, 600, 60))->SetColor(kAccent);
  return cover->gameObject();
}

}  // namespace

GameObject* BuildRunScreen(bool tutorial, std::string_view mapId) {
  GameObject* canvas = engine::ui::CreateCanvas("IngameController", 0, {1280, 720}, 0.5f);
  canvas->SetActive(false);  // wakes once every display element is linked
  auto* ic = canvas->AddComponent<IngameController>();
  canvas->AddComponent<InputController>();
  Transform* root = &canvas->transform();

  BuildGauges(*ic, root);
  BuildDistance(*ic, root, tutorial);
  BuildIcons(*ic, root);
  BuildTownIntro(*ic, root, mapId);
  if (tutorial) BuildDriftDescription(root);
  AddSideAlerts(*ic, root);
  // The rival to overtake; the tutorial and the learner park race nobody.
  if (!tutorial) ic->nextPlayerController = online::BuildNextPlayer(root);
  BuildSteerPanels(*ic, root);
  BuildSubtitles(root);
  Button("PauseBtn", root, "II", kNeutral, Anchor::TopRight, 20, 20, 60, 60,
         On(*ic, [](IngameController& c) { c.PauseGame(true); }));

  engine::ui::Image* block = engine::ui::CreateImage("BlockScreen", root, {0, 0, 0, 0.25f});
  Fill(block->gameObject());
  ic->blockScreen = Hidden(block->gameObject());

  BuildPauseMenu(*ic, root, tutorial);
  BuildReviveScreens(*ic, root);
  BuildResults(*ic, root);
  if (ic->nextPlayerController)
    ic->leaderboard = online::BuildResultsLeaderboard(&ic->finalMenu.Get()->transform(), ic->nextPlayerController.Get());
  BuildInvitations(*ic, root, tutorial);
  levels::BuildChallengeDescription(root);
  ic->loadingScreen = Cover("LoadingScreen", root, "LOADING");
  ic->loadingScreenMain = Hidden(Cover("LoadingScreenMain", root, "LOADING"));
  AddSteeringControls(canvas, *ic);
  BuildPhotoMode(*ic, canvas);
  AddSaveNotice(root);
  canvas->SetActive(true);
  return canvas;
}

}  // namespace content
