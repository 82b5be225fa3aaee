/*
 * Builds the levelling and challenge screens in code and hands their widgets to the components
 * that drive them. Each builder creates boxes, labels and buttons under a given parent, stores
 * them in the component's fields and leaves the texts that change empty for later. Where a
 * component sits on the panel itself, the panel is switched off before the component is added and
 * on again once its fields are set, so it is not active with half of its references missing.
 * Ticks, car plates and final messages start hidden. Button handlers look their targets up when
 * tapped, or hold a reference or pointer to them.
 */
#include "content/levels/level_panels.h"

#include "content/menu/profile_view.h"
#include "menu/PlayerPresenter.h"

#include <string>

#include "catalogue/CarNames.h"
#include "content/scenes/screen_kit.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "run/AchievementTrack.h"
#include "run/ChallengeDescription.h"
#include "run/LevelTable.h"
#include "run/LevelingInfo.h"
#include "run/LevelingManager.h"
#include "run/LevelingUI.h"

namespace content::levels {
namespace {
using namespace screens;
using engine::Color;
using engine::GameObject;
using engine::Transform;

constexpr Color kTick{0.35f, 0.85f, 0.45f, 1};
constexpr Color kVan{0.86f, 0.52f, 0.2f, 1};

// Returns the text it was given, so it can wrap a Label call and the result can be assigned
// directly.
engine::ui::Text* Left(engine::ui::Text* t) {
  t->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
  return t;
}
engine::ui::Text* Centered(engine::ui::Text* t) {
  t->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  return t;
}

// A tick drawn as a green square with a check mark character.
GameObject* Tick(const std::string& name, Transform* parent, float x, float y) {
  engine::ui::Image* box = Box(name, parent, kTick, Anchor::TopLeft, x, y, 26, 26);
  Centered(Label("Mark", &box->transform(), "<b>v</b>", 18, Anchor::Center, 0, 0, 26, 26));
  // Starts hidden; the caller stores the returned object in a component field. The mark is a child
  // of the box, so switching the box shows or hides both.
  box->gameObject()->SetActive(false);
  return box->gameObject();
}

// The picture of a free car: a van-coloured plate with the car's name.
GameObject* CarPlate(const std::string& name, Transform* parent, int slot, Anchor anchor, float x, float y, float w,
                     float h) {
  engine::ui::Image* plate = Box(name, parent, kVan, anchor, x, y, w, h);
  // The slot is a position in kFreeCars, which gives the car's index into the names. It has to be
  // a valid position there; the callers pass 0 to 4.
  const int car = level_table::kFreeCars[static_cast<size_t>(slot)];
  // Plates lower than 40 get the smaller font: the 34 high plates of the level info panel use 12,
  // those of 56, 70 and 80 use 16. The text box is 8 narrower and 4 lower than the plate, which
  // leaves a small margin.
  engine::ui::Text* label = Centered(Label("CarName", &plate->transform(),
                                           std::string(CarNames::carName[static_cast<size_t>(car)]), h < 40 ? 12 : 16,
                                           Anchor::Center, 0, 0, w - 8, h - 4));
  label->SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Wrap);
  label->SetColor(kInk);
  plate->gameObject()->SetActive(false);
  return plate->gameObject();
}

}  // namespace

GameObject* BuildLevelPanel(Transform* parent) {
  engine::ui::Image* panel = Box("LevelPanel", parent, kPanel, Anchor::Right, 24, 0, 300, 420);
  GameObject* o = panel->gameObject();
  // Switched off before LevelingUI is added, and on again at the end when its fields are filled.
  o->SetActive(false);
  Transform* t = &panel->transform();
  auto* ui = o->AddComponent<LevelingUI>();
  ui->levelText = Centered(Label("LevelText", t, "", 26, Anchor::Top, 0, 14, 280, 36));
  ui->levelText.Get()->SetColor(kAccent);
  // Pointers to the numbered fields let one loop fill all three; the order of the array decides
  // which challenge a line belongs to.
  engine::Ref<engine::ui::Text>* lines[3] = {&ui->challenge1Text, &ui->challenge2Text, &ui->challenge3Text};
  engine::Ref<GameObject>* ticks[3] = {&ui->ch1Icon, &ui->ch2Icon, &ui->ch3Icon};
  for (int k = 0; k < 3; ++k) {
    // Lines start at 64, 140 and 216. Each is 64 high, which leaves a gap of 12. The 26 high tick
    // box is centred on its line by the offset (64 - 26) / 2 = 19.
    const float y = 64 + 76.0f * static_cast<float>(k);
    engine::ui::Text* line = Left(Label("Challenge" + std::to_string(k + 1), t, "", 17, Anchor::TopLeft, 50, y, 236, 64));
    line->SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Wrap);
    *lines[k] = line;
    // The empty box has the same place and size as the tick, so it is what remains visible while
    // the tick is hidden.
    Box("TickBox" + std::to_string(k + 1), t, kGaugeBack, Anchor::TopLeft, 14, y + 19, 26, 26);
    *ticks[k] = Tick("Ch" + std::to_string(k + 1) + "Icon", t, 14, y + 19);
    // A tap on a line explains the challenge.
    engine::ui::Button* tap = engine::ui::CreateButton("ChallengeTap" + std::to_string(k + 1), &line->transform(), "");
    Fill(tap->gameObject());
    // The button covers the whole line; a fully transparent image keeps the text readable beneath
    // it.
    tap->gameObject()->GetComponent<engine::ui::Image>()->SetColor(Color(0, 0, 0, 0));
    // The index is captured by value because k is gone when the tap comes. The dialog is looked up
    // at that moment, so this panel can be built before it, and a tap without a dialog does
    // nothing.
    tap->onClick.AddListener([k] {
      if (ChallengeDescription::Instance) ChallengeDescription::Instance->ShowDescription(k);
    });
  }
  Label("NextCarLabel", t, "NEXT FREE CAR", 15, Anchor::Bottom, 0, 96, 280, 24)->SetColor(kDim);
  engine::Ref<GameObject>* cars[5] = {&ui->car1, &ui->car2, &ui->car3, &ui->car4, &ui->car5};
  // The five plates lie on the same spot, so whoever shows one has to keep the others hidden.
  for (int i = 0; i < 5; ++i) *cars[i] = CarPlate("Car" + std::to_string(i + 1), t, i, Anchor::Bottom, 0, 20, 240, 70);
  engine::ui::Text* final = Centered(Label("FinalText", t, "<b>ALL LEVELS DONE!</b>", 26, Anchor::Center, 0, 0, 280, 80));
  final->SetColor(kAccent);
  final->gameObject()->SetActive(false);
  ui->finalText = final->gameObject();
  o->SetActive(true);  // its parent keeps it off until the results show
  return o;
}

GameObject* BuildLevelInfoPanel(Transform* canvas) {
  engine::ui::Image* panel = Box("LevelInfo", canvas, kPanel, Anchor::TopLeft, 28, 160, 440, 196);
  GameObject* o = panel->gameObject();
  o->SetActive(false);
  Transform* t = &panel->transform();
  auto* info = o->AddComponent<LevelingInfo>();
  info->levelTitle = Left(Label("LevelTitle", t, "", 22, Anchor::TopLeft, 16, 10, 220, 30));
  info->levelTitle.Get()->SetColor(kAccent);
  info->levelText = Label("LevelProgress", t, "", 16, Anchor::TopRight, 16, 14, 120, 24);
  info->levelText.Get()->SetAlignment(engine::ui::TextAnchor::UpperRight);
  info->levelText.Get()->SetColor(kDim);
  engine::Ref<engine::ui::Text>* lines[3] = {&info->challenge1Text, &info->challenge2Text, &info->challenge3Text};
  engine::Ref<engine::ui::Text>* marks[3] = {&info->challenge1Done, &info->challenge2Done, &info->challenge3Done};
  LevelingInfo* self = info;
  for (int k = 0; k < 3; ++k) {
    // Lines start at 46, 80 and 114 and the last ends at 144, which leaves 52 of the panel's 196
    // for the car description and plate at the bottom.
    const float y = 46 + 34.0f * static_cast<float>(k);
    engine::ui::Text* line = Left(Label("InfoChallenge" + std::to_string(k + 1), t, "", 16, Anchor::TopLeft, 16, y, 408, 30));
    *lines[k] = line;
    // The done mark lies over its line: a run of spaces on a green strike.
    engine::ui::Text* mark = Left(Label("Done" + std::to_string(k + 1), t, "", 16, Anchor::TopLeft, 16, y, 408, 30));
    // The strike is a child of the mark, so switching the mark is enough to show or hide it.
    engine::ui::Image* strike = Box("Strike", &mark->transform(), kTick, Anchor::Left, 0, 0, 408, 3);
    (void)strike;
    mark->gameObject()->SetActive(false);
    *marks[k] = mark;
    engine::ui::Button* tap = engine::ui::CreateButton("InfoTap" + std::to_string(k + 1), &line->transform(), "");
    Fill(tap->gameObject());
    tap->gameObject()->GetComponent<engine::ui::Image>()->SetColor(Color(0, 0, 0, 0));
    // The handler keeps a reference and checks it on each tap instead of trusting a bare pointer
    // to the component.
    engine::Ref<LevelingInfo> ref = self;
    tap->onClick.AddListener([ref, k] {
      if (LevelingInfo* i = ref.Get()) i->ShowCHDescr(k);
    });
  }
  info->carDescr = Left(Label("CarDescr", t, "", 15, Anchor::BottomLeft, 16, 10, 260, 24));
  info->carDescr.Get()->SetColor(kDim);
  engine::Ref<GameObject>* cars[5] = {&info->car1, &info->car2, &info->car3, &info->car4, &info->car5};
  for (int i = 0; i < 5; ++i)
    *cars[i] = CarPlate("InfoCar" + std::to_string(i + 1), t, i, Anchor::BottomRight, 12, 6, 170, 34);
  engine::ui::Text* final = Centered(Label("FinalText", t, "<b>ALL LEVELS DONE!</b>", 24, Anchor::Center, 0, 0, 400, 60));
  final->SetColor(kAccent);
  final->gameObject()->SetActive(false);
  info->finalText = final->gameObject();
  o->SetActive(true);
  return o;
}

GameObject* BuildChallengeDescription(Transform* canvas) {
  GameObject* cover = nullptr;
  // Dialog returns the box that takes the contents and hands back the cover through its last
  // argument. The cover is what gets shown and hidden, so that is what the component and the
  // caller receive.
  GameObject* box = Dialog("ChallengeDescription", canvas, 560, 300, &cover);
  Transform* t = &box->transform();
  // The component stays awake on its own holder while the dialog itself is hidden.
  GameObject* holder = engine::ui::CreateUiObject("ChallengeDescriptionHolder", canvas);
  auto* descr = holder->AddComponent<ChallengeDescription>();
  descr->challengePanel = cover;
  descr->challTitle = Centered(Label("ChallTitle", t, "", 26, Anchor::Top, 0, 20, 520, 40));
  descr->challTitle.Get()->SetColor(kAccent);
  engine::ui::Text* text = Centered(Label("ChallDescr", t, "", 19, Anchor::Top, 0, 70, 500, 110));
  text->SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Wrap);
  descr->challDescr = text;
  engine::Ref<GameObject> panel = cover;
  // Drifting: hold one arrow, then the other.
  engine::ui::Button* drift = Button("DriftBtn", t, "HOW TO DRIFT", kNeutral, Anchor::Bottom, -130, 28, 220, 56, {});
  // This sits at 92 from the bottom, just above the buttons, which end at 28 + 56 = 84.
  engine::ui::Text* howTo = Centered(Label("DriftHowTo", t, "Hold one arrow, then the other: the car drifts towards the first.",
                                           16, Anchor::Bottom, 0, 92, 520, 40));
  howTo->SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Wrap);
  howTo->gameObject()->SetActive(false);
  engine::Ref<GameObject> howToRef = howTo->gameObject();
  // The handler is added here, not when the button is made, because the text it reveals did not
  // exist yet. It only switches the text on; closing the dialog hides it.
  drift->onClick.AddListener([howToRef] {
    if (GameObject* h = howToRef.Get()) h->SetActive(true);
  });
  descr->driftButton = drift->gameObject();
  // Hiding the drift text along with the dialog makes the next opening start without it.
  Button("CloseButton", t, "OK", kGo, Anchor::Bottom, 130, 28, 200, 56, [panel, howToRef] {
    if (GameObject* h = howToRef.Get()) h->SetActive(false);
    if (GameObject* p = panel.Get()) p->SetActive(false);
  });
  cover->SetActive(false);
  return cover;
}

GameObject* BuildTownBars(Transform* parent) {
  GameObject* row = engine::ui::CreateUiObject("TownBars", parent);
  Place(row, Anchor::Bottom, 0, 36, 200, 10);
  row->SetActive(false);
  auto* bars = row->AddComponent<AchievementTrack>();
  for (int i = 0; i < 5; ++i) {
    // Bars are 34 wide and start 40 apart, at 0, 40, 80, 120 and 160, so the last ends at 194
    // within the row's 200.
    engine::ui::Image* bar = Box("TownBar" + std::to_string(i + 1), &row->transform(), kAccent, Anchor::Left,
                                 static_cast<float>(i) * 40, 0, 34, 8);
    // Bars are added from left to right, so index 0 is the leftmost one.
    bars->townBars.push_back(bar->gameObject());
  }
  row->SetActive(true);
  return row;
}

void BuildLevelingWindows(GameObject& root, LevelingManager& m) {
  GameObject* canvas = engine::ui::CreateCanvas("LevelingCanvas", 40, {1280, 720}, 0.5f);
  canvas->transform().SetParent(&root.transform(), false);
  Transform* c = &canvas->transform();

  // The free-car window.
  GameObject* cover = nullptr;
  GameObject* box = Dialog("FreeCarWindow", c, 520, 320, &cover);
  Transform* t = &box->transform();
  m.carTitle = Centered(Label("CarTitle", t, "", 38, Anchor::Top, 0, 18, 480, 52));
  m.carTitle.Get()->SetColor(kAccent);
  engine::Ref<GameObject>* panels[5] = {&m.car1Panel, &m.car2Panel, &m.car3Panel, &m.car4Panel, &m.car5Panel};
  for (int i = 0; i < 5; ++i) *panels[i] = CarPlate("Car" + std::to_string(i + 1) + "Panel", t, i, Anchor::Top, 0, 80, 300, 80);
  engine::ui::Text* descr = Centered(Label("CarDescr", t, "", 18, Anchor::Top, 0, 172, 480, 60));
  descr->SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Wrap);
  m.carDescr = descr;
  // The variable cover is reused for the second window below, so the close handler takes its own
  // reference to the first one.
  engine::Ref<GameObject> freeCover = cover;
  Button("CloseButton", t, "GREAT!", kGo, Anchor::Bottom, 0, 22, 220, 56, [freeCover] {
    if (GameObject* w = freeCover.Get()) w->SetActive(false);
  });
  cover->SetActive(false);
  m.carCanvas = cover;

  // The level info window.
  box = Dialog("LevelInfoWindow", c, 620, 500, &cover);
  // From here on box, t and cover mean the level info window; anything for the free-car window has
  // to be added above.
  t = &box->transform();
  m.infoTitle = Centered(Label("InfoTitle", t, "", 32, Anchor::Top, 0, 18, 580, 44));
  m.infoTitle.Get()->SetColor(kAccent);
  m.infoDescr = Centered(Label("InfoDescr", t, "", 18, Anchor::Top, 0, 66, 580, 30));
  engine::Ref<engine::ui::Text>* lines[3] = {&m.infoChall1Descr, &m.infoChall2Descr, &m.infoChall3Descr};
  engine::Ref<GameObject>* ticks[3] = {&m.chall1IconDone, &m.chall2IconDone, &m.chall3IconDone};
  for (int k = 0; k < 3; ++k) {
    // Lines start at 112, 158 and 204 and are 40 high, so (40 - 26) / 2 = 7 centres the tick on
    // its line.
    const float y = 112 + 46.0f * static_cast<float>(k);
    Box("TickBox" + std::to_string(k + 1), t, kGaugeBack, Anchor::TopLeft, 30, y + 7, 26, 26);
    *ticks[k] = Tick("Chall" + std::to_string(k + 1) + "IconDone", t, 30, y + 7);
    *lines[k] = Left(Label("InfoChall" + std::to_string(k + 1) + "Descr", t, "", 18, Anchor::TopLeft, 70, y, 520, 40));
  }
  engine::Ref<GameObject>* infos[5] = {&m.info1Panel, &m.info2Panel, &m.info3Panel, &m.info4Panel, &m.info5Panel};
  for (int i = 0; i < 5; ++i) *infos[i] = CarPlate("Info" + std::to_string(i + 1) + "Panel", t, i, Anchor::Bottom, -120, 24, 260, 56);
  // The handlers below capture this bare pointer, so the manager has to outlive the window's
  // buttons.
  LevelingManager* manager = &m;
  // The player's profile under the challenges: the avatar between its arrows, and the nickname.
  PlayerPresenter* profile = menu::ProfileView(t, 70, 262, 90, 236);
  m.playerPresenter = profile;
  // The arrows cover 20 to 64 and 166 to 210 across, which leaves 102 between them for the avatar.
  Button("AvatarPrev", t, "<", kNeutral, Anchor::TopLeft, 20, 286, 44, 44, [manager] { manager->PreviousAvatar(); });
  Button("AvatarNext", t, ">", kNeutral, Anchor::TopLeft, 166, 286, 44, 44, [manager] { manager->NextAvatar(); });
  Button("EditNameBtn", t, "EDIT NAME", kNeutral, Anchor::TopLeft, 236, 330, 170, 40, [manager] {
    manager->OpenPlayerNameInput();
  });
  // Closing goes through the manager, while the free-car window's button switches its cover off
  // directly.
  Button("CloseButton", t, "BACK", kNeutral, Anchor::Bottom, 170, 24, 200, 56, [manager] { manager->HideInfo(); });
  // The window starts hidden, and the manager gets the cover as the object to show and hide.
  cover->SetActive(false);
  m.infoCanvas = cover;
}

}  // namespace content::levels
