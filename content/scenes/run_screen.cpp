#include "content/scenes/run_screen.h"

#include <array>
#include <string>

#include "car/InputController.h"
#include "content/levels/level_panels.h"
#include "content/online/next_player_card.h"
#include "content/scenes/photo_mode.h"
#include "content/online/online_content.h"
#include "content/scenes/screen_kit.h"
#include "content/scenes/side_alerts.h"
#include "content/scenes/steering_controls.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "online/NextPlayerController.h"
#include "run/IngameController.h"

namespace content {
namespace {
using namespace screens;
using engine::GameObject;
using engine::Transform;
using engine::ui::RectOf;

// A gauge: a dark back and a bar growing to the right from its left end, both `width` x 100
// bar units, drawn at `scale` so that the bar widths can stay in those units.
engine::ui::RectTransform* Gauge(const std::string& name, Transform* parent, const engine::Color& color, float x,
                                 float y, float width, float scale) {
  GameObject* gauge = engine::ui::CreateUiObject(name + "Gauge", parent);
  Place(gauge, Anchor::TopLeft, x, y, width, IngameController::kBarHeight);
  gauge->transform().SetLocalScale({scale, scale, 1});
  Box(name + "Back", &gauge->transform(), kGaugeBack, Anchor::Left, 0, 0, width, IngameController::kBarHeight);
  engine::ui::Image* bar = Box(name + "Bar", &gauge->transform(), color, Anchor::Left, 0, 0, width,
                               IngameController::kBarHeight);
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

void BuildGauges(IngameController& ic, Transform* root, bool tutorial) {
  // A backing for the gauges, so that they read over a bright sky.
  Box("GaugesBack", root, {0.05f, 0.06f, 0.08f, 0.45f}, Anchor::TopLeft, 8, 8, 344, 172)->SetRaycastTarget(false);
  Box("DistanceBack", root, {0.05f, 0.06f, 0.08f, 0.45f}, Anchor::Top, 0, 8, 300, 146)->SetRaycastTarget(false);
  // Fuel, with the reserve lamp before it.
  GameObject* fuel = Group("FuelPanel", root, Anchor::TopLeft, 20, 16, 330, 56);
  ic.fuelPanel = fuel;
  ic.reserveAnim = Box("ReserveLamp", &fuel->transform(), ic.reserveOffColor, Anchor::TopLeft, 0, 26, 20, 20);
  Label("FuelLabel", &fuel->transform(), "FUEL", 16, Anchor::TopLeft, 30, 0, 120, 22);
  ic.fuelBar = Gauge("Fuel", &fuel->transform(), kAccent, 30, 24, 700, 0.4f);

  GameObject* damage = Group("DamagePanel", root, Anchor::TopLeft, 20, 76, 330, 56);
  ic.damagePanel = damage;
  Label("DamageLabel", &damage->transform(), "DAMAGE", 16, Anchor::TopLeft, 30, 0, 120, 22);
  ic.damageBar = Gauge("Damage", &damage->transform(), kStop, 30, 24, 600, 0.4f);

  GameObject* brakes = Group("BrakesPanel", root, Anchor::TopLeft, 20, 136, 330, 44);
  ic.brakesPanel = brakes;
  Label("BrakesLabel", &brakes->transform(), "BRAKE", 16, Anchor::TopLeft, 30, 0, 120, 22);
  Box("BrakesBack", &brakes->transform(), kGaugeBack, Anchor::TopLeft, 30, 24, 240, 14);
  engine::ui::Image* brakeBar = Box("BrakesBar", &brakes->transform(), {0.45f, 0.75f, 1, 1}, Anchor::TopLeft, 30,
                                    24, 240, 14);
  brakeBar->SetType(engine::ui::Image::Type::Filled);
  brakeBar->SetFillMethod(engine::ui::Image::FillMethod::Horizontal);
  ic.brakesBar = brakeBar;

  // The distance counter, the record it races and the drift multiplier under it.
  engine::ui::Text* distance = Label("DistanceText", root, "000", 64, Anchor::Top, 0, 10, 300, 76);
  distance->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  distance->SetBold(true);
  ic.distanceText = distance;
  GameObject* record = Group("RecordPanel", root, Anchor::Top, 0, 88, 260, 44);
  ic.recordPanel = record;
  ic.recordBar = Gauge("Record", &record->transform(), kGo, 10, 4, 600, 0.4f);
  Label("RecordLabel", &record->transform(), tutorial ? "" : "RECORD", 14, Anchor::TopLeft, 10, 46, 240, 20)
      ->SetColor(kInk);
  if (tutorial) record->SetActive(false);
  engine::ui::Text* drift = Label("DriftMulti", root, "", 40, Anchor::Top, 0, 150, 200, 50);
  drift->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  drift->SetColor(kAccent);
  drift->SetBold(true);
  ic.driftMulti = drift;
  ic.zenIcon = Hidden(Label("ZenIcon", root, "ZEN", 20, Anchor::TopLeft, 20, 186, 80, 26)->gameObject());
}

void BuildIcons(IngameController& ic, Transform* root) {
  // Destruction, more caps, slower car, double distance, no traffic, cap magnet.
  static const std::array<const char*, 6> kLetters = {"D", "C", "S", "x2", "T", "M"};
  static const std::array<engine::Color, 6> kColours = {
      engine::Color{0.9f, 0.55f, 0.15f, 1}, engine::Color{0.95f, 0.8f, 0.2f, 1},  engine::Color{0.3f, 0.6f, 0.95f, 1},
      engine::Color{0.6f, 0.35f, 0.9f, 1},  engine::Color{0.35f, 0.8f, 0.55f, 1}, engine::Color{0.85f, 0.3f, 0.5f, 1}};
  for (size_t i = 0; i < kLetters.size(); ++i) {
    engine::ui::Image* icon = Box("PowerupIcon" + std::to_string(i), root, kColours[i], Anchor::TopRight,
                                  96 + 50 * static_cast<float>(i), 20, 42, 42);
    engine::ui::Text* t = Label("Letter", &icon->transform(), kLetters[i], 20, Anchor::Center, 0, 0, 42, 42);
    t->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    t->SetBold(true);
    ic.powerupIcons[i] = Hidden(icon->gameObject());
  }
  engine::ui::Image* donut = Box("DonutIcon", root, {0.95f, 0.55f, 0.7f, 1}, Anchor::TopRight, 96, 72, 42, 42);
  Label("Letter", &donut->transform(), "O", 24, Anchor::Center, 0, 0, 42, 42)
      ->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  ic.donutIcon = Hidden(donut->gameObject());
  GameObject* police = Group("PoliceLights", root, Anchor::TopRight, 146, 72, 92, 42);
  Box("Red", &police->transform(), {0.9f, 0.15f, 0.15f, 1}, Anchor::Left, 0, 0, 44, 42);
  Box("Blue", &police->transform(), {0.15f, 0.35f, 0.95f, 1}, Anchor::Right, 0, 0, 44, 42);
  ic.policeLights = Hidden(police);

  engine::ui::Image* brakeIcon = Box("BrakeIcon", root, kPanel, Anchor::Bottom, 0, 130, 340, 44);
  Label("Text", &brakeIcon->transform(), "BRAKES COOLING DOWN", 20, Anchor::Center, 0, 0, 340, 44)
      ->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  ic.brakeIcon = Hidden(brakeIcon->gameObject());

  // The fuel-station alerts at the screen's sides.
  engine::ui::Image* left = Box("FuelLAnim", root, kAccent, Anchor::Left, 16, 0, 120, 44);
  Label("Text", &left->transform(), "< FUEL", 20, Anchor::Center, 0, 0, 120, 44)
      ->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  ic.fuelLAnim = Hidden(left->gameObject());
  engine::ui::Image* right = Box("FuelRAnim", root, kAccent, Anchor::Right, 16, 0, 120, 44);
  Label("Text", &right->transform(), "FUEL >", 20, Anchor::Center, 0, 0, 120, 44)
      ->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  ic.fuelRAnim = Hidden(right->gameObject());

  engine::ui::Image* notice = Box("AchievementNotice", root, kPanel, Anchor::Top, 0, 206, 560, 44);
  engine::ui::Text* ach = Label("AchText", &notice->transform(), "", 20, Anchor::Center, 0, 0, 540, 44);
  ach->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  ach->SetColor(kAccent);
  ic.achText = ach;
  Hidden(notice->gameObject());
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

engine::ui::Text* Centered(engine::ui::Text* t) {
  t->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  return t;
}

void BuildPauseMenu(IngameController& ic, Transform* root) {
  GameObject* cover = nullptr;
  GameObject* box = Dialog("PauseMenu", root, 420, 340, &cover);
  Transform* t = &box->transform();
  Centered(Label("Title", t, "<b>PAUSED</b>", 40, Anchor::Top, 0, 24, 400, 56));
  Button("BackBtn", t, "RESUME", kGo, Anchor::Top, 0, 104, 300, 56, On(ic, [](IngameController& c) { c.PauseGame(false); }));
  Button("RestartBtn", t, "RESTART", kNeutral, Anchor::Top, 0, 172, 300, 56,
         On(ic, [](IngameController& c) { c.RestartLevel(); }));
  Button("MenuBtn", t, "MENU", kNeutral, Anchor::Top, 0, 240, 300, 56, On(ic, [](IngameController& c) { c.LoadMain(); }));
  ic.pauseMenu = Hidden(cover);
}

void BuildReviveScreens(IngameController& ic, Transform* root) {
  GameObject* cover = nullptr;
  GameObject* box = Dialog("ReviveScreen", root, 520, 330, &cover);
  Transform* t = &box->transform();
  Centered(Label("Title", t, "<b>KEEP DRIVING?</b>", 36, Anchor::Top, 0, 24, 500, 50));
  Centered(Label("Info", t, "Back on the road with a full tank, your distance kept.", 18, Anchor::Top, 0, 80, 480, 30))
      ->SetColor(kDim);
  ic.payBtn = Button("YesBtn", t, "100 CAPS", kGo, Anchor::Top, -120, 140, 210, 64,
                     On(ic, [](IngameController& c) { c.BuyRevive(); }))
                  ->gameObject();
  ic.payPostsBtn = Button("PostsBtn", t, std::to_string(IngameController::kRevivePostsPrice) + " POSTCARD", kAccent,
                          Anchor::Top, 120, 140, 210, 64, On(ic, [](IngameController& c) { c.BuyRevivePosts(); }))
                       ->gameObject();
  Button("NoBtn", t, "NO THANKS", kNeutral, Anchor::Top, 0, 236, 240, 56,
         On(ic, [](IngameController& c) { c.CancelRevive(); }));
  ic.reviveScreen = Hidden(cover);

  box = Dialog("ReviveZenScreen", root, 460, 280, &cover);
  t = &box->transform();
  Centered(Label("Title", t, "<b>KEEP DRIVING?</b>", 36, Anchor::Top, 0, 24, 440, 50));
  Button("YesBtn", t, "CONTINUE", kGo, Anchor::Top, 0, 100, 260, 64, On(ic, [](IngameController& c) { c.ZenRevive(); }));
  Button("NoBtn", t, "END THE RUN", kNeutral, Anchor::Top, 0, 186, 260, 56,
         On(ic, [](IngameController& c) { c.CancelRevive(); }));
  ic.reviveZenScreen = Hidden(cover);
}

void BuildResults(IngameController& ic, Transform* root) {
  GameObject* cover = nullptr;
  GameObject* box = Dialog("FinalMenu", root, 600, 460, &cover);
  Transform* t = &box->transform();
  engine::ui::Text* recordLabel = Centered(Label("NewRecordLabel", t, "<b>NEW RECORD!</b>", 30, Anchor::Top, 0, 20, 560, 44));
  recordLabel->SetColor(kAccent);
  ic.recordLabel = recordLabel->gameObject();
  ic.scoreLabel = Centered(Label("ScoreLabel", t, "<b>SCORE</b>", 30, Anchor::Top, 0, 20, 560, 44))->gameObject();
  engine::ui::Text* score = Centered(Label("DistanceTextFinal", t, "0", 80, Anchor::Top, 0, 66, 560, 96));
  score->SetBold(true);
  ic.distanceTextFinal = score;
  Label("CapsLabel", t, "CAPS", 22, Anchor::TopLeft, 60, 184, 160, 34)->SetColor(kDim);
  ic.moneyTextFinal = Label("MoneyTextFinal", t, "+0", 26, Anchor::TopLeft, 230, 182, 140, 36);
  ic.moneyTextFinal->SetColor(kAccent);
  ic.moneyTextTotal = Label("MoneyTextTotal", t, "0", 26, Anchor::TopLeft, 400, 182, 150, 36);
  ic.moneyTextTotal->SetAlignment(engine::ui::TextAnchor::UpperRight);
  Label("PostsLabel", t, "POSTCARDS", 22, Anchor::TopLeft, 60, 228, 160, 34)->SetColor(kDim);
  ic.postTextFinal = Label("PostTextFinal", t, "+0", 26, Anchor::TopLeft, 230, 226, 140, 36);
  ic.postTextFinal->SetColor(kAccent);
  ic.postTextTotal = Label("PostTextTotal", t, "0", 26, Anchor::TopLeft, 400, 226, 150, 36);
  ic.postTextTotal->SetAlignment(engine::ui::TextAnchor::UpperRight);
  Label("BestLabel", t, "BEST", 22, Anchor::TopLeft, 60, 272, 160, 34)->SetColor(kDim);
  ic.recordText = Label("RecordText", t, "0", 26, Anchor::TopLeft, 400, 270, 150, 36);
  ic.recordText->SetAlignment(engine::ui::TextAnchor::UpperRight);
  Button("RestartBtn", t, "RESTART", kGo, Anchor::Bottom, -140, 36, 240, 64,
         On(ic, [](IngameController& c) { c.RestartLevel(); }));
  Button("BackBtn", t, "MENU", kNeutral, Anchor::Bottom, 140, 36, 240, 64, On(ic, [](IngameController& c) { c.LoadMain(); }));
  online::AddShareButton(t);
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

GameObject* Cover(const std::string& name, Transform* root, const std::string& text) {
  engine::ui::Image* cover = engine::ui::CreateImage(name, root, {0.05f, 0.06f, 0.08f, 1});
  Fill(cover->gameObject());
  Centered(Label("Text", &cover->transform(), text, 40, Anchor::Center, 0, 0, 600, 60))->SetColor(kAccent);
  return cover->gameObject();
}

}  // namespace

GameObject* BuildRunScreen(bool tutorial) {
  GameObject* canvas = engine::ui::CreateCanvas("IngameController", 0, {1280, 720}, 0.5f);
  canvas->SetActive(false);  // wakes once every display element is linked
  auto* ic = canvas->AddComponent<IngameController>();
  canvas->AddComponent<InputController>();
  Transform* root = &canvas->transform();

  BuildGauges(*ic, root, tutorial);
  BuildIcons(*ic, root);
  AddSideAlerts(*ic, root);
  // The rival to overtake; the tutorial and the learner park race nobody.
  if (!tutorial) ic->nextPlayerController = online::BuildNextPlayer(root);
  BuildSteerPanels(*ic, root);
  Button("PauseBtn", root, "II", kNeutral, Anchor::TopRight, 20, 20, 60, 60,
         On(*ic, [](IngameController& c) { c.PauseGame(true); }));

  engine::ui::Image* block = engine::ui::CreateImage("BlockScreen", root, {0, 0, 0, 0.25f});
  Fill(block->gameObject());
  ic->blockScreen = Hidden(block->gameObject());

  BuildPauseMenu(*ic, root);
  BuildReviveScreens(*ic, root);
  BuildResults(*ic, root);
  levels::BuildChallengeDescription(root);
  ic->loadingScreen = Cover("LoadingScreen", root, "LOADING");
  ic->loadingScreenMain = Hidden(Cover("LoadingScreenMain", root, "LOADING"));
  AddSteeringControls(canvas, *ic);
  BuildPhotoMode(*ic, canvas);
  canvas->SetActive(true);
  return canvas;
}

}  // namespace content
