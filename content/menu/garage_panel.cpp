// The car picker's two views on the car panel: the shelf grid (number, name, logo, stat bars, row
// tags, the action buttons) and the garage (upgrade bars, paint, coolness, statistics and the
// second set of action buttons), switched by `GarageTween`.
#include <array>
#include <cmath>
#include <vector>
#include <memory>
#include <string>

#include "car/SwipeDetector.h"
#include "catalogue/CarColorManager.h"
#include "catalogue/CarNames.h"
#include "content/menu/garage_panels.h"
#include "content/menu/menu_kit.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "menu/CarDriveStats.h"
#include "menu/CarPicker.h"
#include "menu/TrackPicker.h"
#include "menu/CarLogos.h"
#include "menu/CarTweener.h"
#include "menu/ColorButton.h"
#include "menu/CoolnessButton.h"
#include "menu/CoolnessSwitch.h"
#include "menu/DowngradeCarBox.h"
#include "menu/GarageTween.h"
#include "menu/MenuAnimController.h"
#include "menu/MenuNames.h"
#include "menu/SimpleImage.h"
#include "menu/StatsLabel.h"
#include "menu/StatsLabelGarage.h"
#include "menu/SwitchIndicator.h"
#include "menu/UpgradeCarBox.h"
#include "road/scenery/AnimDefaultEnable.h"

namespace content::menu {
namespace {
using namespace screens;
using engine::AnimationClip;
using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::ConditionMode;
using engine::GameObject;
using engine::Transform;
using engine::Vec3;

// An interface element that fades its scale down while "Disabled" is set (the garage's elements,
// the paint buttons' frames, the logo's "Garage" corner).
const std::shared_ptr<const AnimatorController>& ElementSwitch() {
  // The controller is built on the first call, and later calls return the same const object. The
  // views, the paint frames and the logo therefore share one set of states, and an edit here
  // changes them together.
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>("garage element");
    c->AddParameter("Disabled", AnimatorParameterType::Bool, 0);
    c->AddParameter("IsOn", AnimatorParameterType::Bool, 0);
    c->AddParameter("Garage", AnimatorParameterType::Bool, 0);
    auto on = std::make_shared<AnimationClip>("element on", 0.15f, false);
    on->Scale("", {{0.0f, Vec3(0.9f, 0.9f, 1)}, {0.15f, Vec3(1)}});
    auto off = std::make_shared<AnimationClip>("element off", 0.15f, false);
    // The off clip starts at the scale where the on clip ends, and the other way round, so a
    // finished switch reverses without a jump. An element that is off rests at 0.9 of its size;
    // nothing in this controller hides it.
    off->Scale("", {{0.0f, Vec3(1)}, {0.15f, Vec3(0.9f, 0.9f, 1)}});
    c->AddState("On", on);
    c->AddState("Off", off);
    // The two transitions test the same bool in opposite senses, so the state follows the value of
    // the parameter and setting it twice to the same value changes nothing. It starts at 0, which
    // keeps a new element in On.
    c->AddTransition("On", "Off").When(*c, "Disabled", ConditionMode::If);
    c->AddTransition("Off", "On").When(*c, "Disabled", ConditionMode::IfNot);
    return std::shared_ptr<const AnimatorController>(c);
  }();
  return controller;
}

// The lit row tag breathes; the others stand still.
const std::shared_ptr<const AnimatorController>& TagController() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>("row tag");
    c->AddParameter("enabled", AnimatorParameterType::Bool);
    auto still = std::make_shared<AnimationClip>("row tag still", 0.1f);
    // The still clip has a single key at full size, so a tag that stops being lit is put back to
    // scale 1 and does not keep whatever size the pulse had reached.
    still->Scale("", {{0, Vec3(1)}});
    auto lit = std::make_shared<AnimationClip>("row tag lit", 1.2f, true);
    // The first and last keys are equal, so the loop closes without a visible step: 1 at the
    // start, 1.08 at 0.6 seconds, and 1 again at 1.2.
    lit->Scale("", {{0, Vec3(1)}, {0.6f, Vec3(1.08f)}, {1.2f, Vec3(1)}});
    c->AddState("Off", still);
    c->AddState("On", lit);
    c->AddTransition("Off", "On").When(*c, "enabled", ConditionMode::If);
    c->AddTransition("On", "Off").When(*c, "enabled", ConditionMode::IfNot);
    return std::shared_ptr<const AnimatorController>(c);
  }();
  return controller;
}

// Slides the knob of a coolness toggle between its two ends. The clips find the knob by the name
// "Knob", so the animator has to sit on that object's parent and renaming the child would stop the
// motion. The ends are 22 either side of the middle: a 40 wide knob then reaches 42 from the
// centre of an 88 wide track, 2 short of its edge.
const std::shared_ptr<const AnimatorController>& ToggleIcon() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>("coolness icon");
    c->AddParameter("isOn", AnimatorParameterType::Bool, 0);
    auto off = std::make_shared<AnimationClip>("cool off", 0.1f, false);
    off->Position("Knob", {{0.0f, Vec3(22, 0, 0)}, {0.1f, Vec3(-22, 0, 0)}});
    auto on = std::make_shared<AnimationClip>("cool on", 0.1f, false);
    on->Position("Knob", {{0.0f, Vec3(-22, 0, 0)}, {0.1f, Vec3(22, 0, 0)}});
    c->AddState("Off", off);
    c->AddState("On", on);
    c->AddTransition("Off", "On").When(*c, "isOn", ConditionMode::If);
    c->AddTransition("On", "Off").When(*c, "isOn", ConditionMode::IfNot);
    return std::shared_ptr<const AnimatorController>(c);
  }();
  return controller;
}

// Opens the dialog that raises (or lowers) one level of the slot; the dialog fills itself as it opens.
void OpenLevelDialog(bool upgrade, int type) {
  // The tweener is looked up at the moment of the press, not when the button is built, so the
  // buttons can be made before it is set. With no tweener, or no box linked to it, the press does
  // nothing.
  CarTweener* cars = CarTweener::Instance;
  if (!cars) return;
  // The two boxes are reached through different pointer types, so one arm is cast to the shared
  // base to give the conditional a common type; the other then converts by itself.
  LevelBox* box = upgrade ? static_cast<LevelBox*>(cars->upgradeCarBox.Get()) : cars->downgradeCarBox.Get();
  if (!box) return;
  // The type has to be set before the object is activated, since the dialog fills itself on
  // opening and would otherwise show the slot of the previous press.
  box->SetType(type);
  box->gameObject()->SetActive(true);
}

// A badge per car: two colours and a stripe pattern drawn from the car's index, so neighbours on a
// shelf never share one.
const std::vector<std::shared_ptr<engine::Texture>>& CarLogoPictures() {
  // The textures are made once, on the first call, and kept in a static vector whose position is
  // the car index. Callers that copy the vector share the same textures through the pointers.
  static const auto logos = [] {
    std::vector<std::shared_ptr<engine::Texture>> out;
    for (int i = 0; i < CarNames::kCarCount; ++i) {
      // Stepping by the golden ratio's fraction spreads the hues without clustering: cars 0, 1, 2
      // and 3 get about 0, 0.618, 0.236 and 0.854, so cars next to each other land far apart on
      // the colour wheel.
      const float hue = std::fmod(static_cast<float>(i) * 0.618034f, 1.0f);
      // A cosine turns the hue into a channel between 0.05 and 0.95. The shifts of about a third
      // of a turn separate red, green and blue, as in a rainbow palette.
      auto channel = [hue](float shift) { return 0.5f + 0.45f * std::cos(6.2831853f * (hue + shift)); };
      const engine::Color a(channel(0), channel(0.33f), channel(0.67f), 1);
      // The second colour is an inverted, softened copy of the first, which keeps the stripes
      // distinct. A channel of 0.95 becomes 0.43, and one of 0.05 becomes 0.97.
      const engine::Color b(1 - a.r * 0.6f, 1 - a.g * 0.6f, 1 - a.b * 0.6f, 1);
      // The stripe count runs from 2 to 5 and the slant from -1 to 1. As 4 and 3 share no factor,
      // the pair repeats after 12 cars: car 5 has 3 stripes and slant 1, and so does car 17, in
      // another hue.
      const int stripes = 2 + i % 4, slant = i % 3 - 1;
      auto t = std::make_shared<engine::Texture2D>(32, 32);
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
          // 15.5 is the middle of pixels 0 to 31, so the disc is centred between the two middle
          // pixels and comes out symmetrical.
          const float dx = static_cast<float>(x) - 15.5f, dy = static_cast<float>(y) - 15.5f;
          const float r = std::sqrt(dx * dx + dy * dy);
          // Adding 64 keeps the sum positive, as x + slant * y can fall to -31; integer division
          // rounds towards zero and would otherwise make the stripe around zero too wide. It adds
          // 2 * stripes to the quotient, an even number, so the colours do not swap. With 2
          // stripes and no slant, x = 0 gives 4 and colour a, while x = 16 gives 5 and colour b.
          const bool band = ((x + slant * y + 64) * stripes / 32) % 2 == 0;
          // Tested from the outside in: beyond 15.5 is transparent, from there down to 13 is the
          // pale rim, and the rest takes the stripe colour. The order matters, because a corner
          // pixel also passes the rim's test.
          engine::Color c = r > 15.5f ? engine::Color(0, 0, 0, 0) : r > 13 ? engine::Color(0.95f, 0.95f, 0.92f, 1) : band ? a : b;
          t->SetPixel(x, y, c);
        }
      t->SetName("car logo " + std::to_string(i));
      t->Apply();
      out.push_back(std::move(t));
    }
    return out;
  }();
  return logos;
}

// Returns the new animator so that the caller can hand it to the tween in the same expression.
engine::Animator* Switched(GameObject* o) { return o->AddComponent<engine::Animator>(ElementSwitch()); }

// Swipes page no picker while the car panel is being left.
void ReleaseSwipes() {
  // The detector is searched for in the world on each call, and a scene without one is accepted
  // silently.
  if (auto* sd = engine::World::Get().FindObjectOfType<SwipeDetector>()) sd->ToggleCarPicker(false);
}

// The set of action buttons; the grid view holds one, the garage view the other.
struct ActionSet {
  // Plain pointers into the scene, gathered so that BuildGarageViews can wire two sets into the
  // tweener with the same code. The struct owns nothing and is dropped once the fields are copied.
  GameObject *next, *locked, *cool, *police, *level, *robots;
  engine::ui::Text *lockedText, *coolText, *policeText, *levelText, *robotsText;
  // For the three challenge buttons, Price is the progress line at the foot of the card and Info
  // the goal's words above it; the Text fields in the line before are the captions on the buttons
  // themselves.
  engine::ui::Text *policePrice, *policeInfo, *levelPrice, *levelInfo, *robotsPrice, *robotsInfo;
};

// Returns a single text, so on a button that carries several, such as one with an added caption,
// the search order decides which one comes back.
engine::ui::Text* ButtonText(engine::ui::Button* b) { return b->GetComponentInChildren<engine::ui::Text>(true); }

// A challenge car's button: the progress on it, the goal's words and the count above it.
GameObject* ChallengeButton(const char* name, Transform* parent, CarTweener& cars, engine::ui::Text** text,
                            engine::ui::Text** price, engine::ui::Text** info) {
  // The police, level and robots buttons share this one action; which challenge is meant is not
  // passed along, so LockedCar has to work it out from the tweener's own state.
  engine::ui::Button* b = MenuButton(name, parent, "", kNeutral, Anchor::BottomRight, 0, 0, 300, 76,
                                     On(&cars, [](CarTweener& c) { c.LockedCar(); }));
  *text = ButtonText(b);
  // The card is a child of the button, so hiding the button hides the card too. Its offset of 84
  // clears the 76 high button by 8.
  engine::ui::Image* card = Box("ChallengeInfo", &b->transform(), kPanel, Anchor::Bottom, 0, 84, 300, 112);
  // The card is there to be read, so it takes no pointer hits and cannot catch a press beside the
  // button.
  card->SetRaycastTarget(false);
  *info = Label("Info", &card->transform(), "", 16, Anchor::Center, 0, -14, 280, 70);
  (*info)->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  *price = Label("Progress", &card->transform(), "", 18, Anchor::Bottom, 0, 6, 280, 24);
  (*price)->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  (*price)->SetColor(kAccent);
  // Hidden from the start. The text pointers handed out above stay valid, since the objects exist
  // while inactive.
  b->gameObject()->SetActive(false);
  return b->gameObject();
}

// Builds one complete set and is called once for each view. The six buttons lie on the same 300 by
// 76 spot, so two of them active together would cover one another. The set is returned unwired;
// the caller gives its members to the tweener.
ActionSet BuildActions(Transform* parent, MenuAnimController& menu, CarTweener& cars, float x, float y) {
  GameObject* area = engine::ui::CreateUiObject("Actions", parent);
  Place(area, Anchor::BottomRight, x, y, 300, 76);
  Transform* a = &area->transform();
  ActionSet set{};
  engine::ui::Button* next = MenuButton(menunames::kPlayButton, a, "PICK TRACK", kGo, Anchor::BottomRight, 0, 0, 300,
                                        76, [&menu, &cars] {
                                          // The pick is recorded first, then the swipes are
                                          // released, and the menu moves on last, so the track
                                          // picker opens with the car already chosen. The lambda
                                          // holds menu and cars by reference, so both must outlive
                                          // the button.
                                          cars.CarIsPicked();
                                          ReleaseSwipes();
                                          menu.GoToTrackPicker();
                                        });
  PadHint(next->gameObject(), "A");
  set.next = next->gameObject();
  engine::ui::Button* locked = MenuButton("LockedBtn", a, "", kAccent, Anchor::BottomRight, 0, 0, 300, 76,
                                          On(&cars, [](CarTweener& c) { c.UnlockCarPaint(); }));
  Label("Caption", &locked->transform(), "BUY", 14, Anchor::Top, 0, 4, 200, 18)
      ->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  set.lockedText = ButtonText(locked);
  set.locked = locked->gameObject();
  engine::ui::Button* cool = MenuButton("CoolBuyBtn", a, "", kAccent, Anchor::BottomRight, 0, 0, 300, 76,
                                        On(&cars, [](CarTweener& c) { c.UnlockCoolness(); }));
  Label("Caption", &cool->transform(), "BUY COOLNESS", 14, Anchor::Top, 0, 4, 200, 18)
      ->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  set.coolText = ButtonText(cool);
  set.cool = cool->gameObject();
  set.police = ChallengeButton("PoliceBtn", a, cars, &set.policeText, &set.policePrice, &set.policeInfo);
  set.level = ChallengeButton("LevelBtn", a, cars, &set.levelText, &set.levelPrice, &set.levelInfo);
  set.robots = ChallengeButton("RobotsBtn", a, cars, &set.robotsText, &set.robotsPrice, &set.robotsInfo);
  // The challenge buttons have hidden themselves already, so with these two off the set starts
  // with PICK TRACK showing.
  for (GameObject* o : {set.locked, set.cool}) o->SetActive(false);
  return set;
}

// Builds a toggle whose look is driven by an animator on the track and whose behaviour is left to
// the CoolnessButton component; no click handler is passed to the button itself. The switch and
// the info dialog come from the caller, so several toggles can share them.
CoolnessButton* CoolToggle(Transform* parent, Anchor anchor, float x, float y, CoolnessSwitch* coolSwitch,
                           GameObject* info) {
  engine::ui::Button* b = MenuButton(menunames::kCoolnessBtn, parent, "", kNeutral, anchor, x, y, 200, 48, nullptr);
  Label("Label", &b->transform(), "COOL", 18, Anchor::Left, 14, 0, 80, 48);
  engine::ui::Image* track = Box("Track", &b->transform(), kPanel, Anchor::Right, 14, 0, 88, 30);
  track->SetRaycastTarget(false);
  // The knob is placed at -22, the resting place of the "Off" state, so it already stands right
  // before the animator first runs.
  engine::ui::Image* knob = Box("Knob", &track->transform(), kAccent, Anchor::Center, -22, 0, 40, 26);
  knob->SetRaycastTarget(false);
  auto* toggle = b->gameObject()->AddComponent<CoolnessButton>();
  // The animator goes on the track and not on the button, because the clips look for "Knob"
  // directly below the animated object.
  toggle->toggleIcon = track->gameObject()->AddComponent<engine::Animator>(ToggleIcon());
  toggle->coolSwitcher = coolSwitch;
  toggle->coolInfo = info;
  PadHint(b->gameObject(), "Y");
  return toggle;
}

}  // namespace

// Searches the canvas at the moment of the call, so it has to run after the pickers are built; one
// added later keeps whatever detector it had. A link that is already set is overwritten.
void LinkPickerSwipes(GameObject* canvas, SwipeDetector* swipes) {
  for (CarPicker* picker : canvas->GetComponentsInChildren<CarPicker>(true)) picker->sd = swipes;
  for (TrackPicker* picker : canvas->GetComponentsInChildren<TrackPicker>(true)) picker->sd = swipes;
}

// Builds both views on the same panel, leaves the grid showing and the garage hidden, and wires
// the parts into the tween and the tweener. The shelves must be built beforehand, because their
// animators and the coolness switch are copied from the struct here. The tweener's lists are
// appended to, not cleared, so a second call would add every bar, tag and swatch again.
void BuildGarageViews(Transform* carPanel, MenuAnimController& menu, CarTweener& cars, const ShelfParts& shelves) {
  Transform* p = carPanel;
  auto* tween = p->gameObject()->AddComponent<GarageTween>();
  tween->gridShelf = shelves.gridShelf;
  tween->garageShelf = shelves.garageShelf;

  // The selected car's card, top left: number, name, logo and the three stat bars.
  // Top middle, clear of the level panel on the left and the heading on the right.
  engine::ui::Image* card = Box("CarPanel", p, kPanel, Anchor::Top, 10, 84, 350, 210);
  Transform* cp = &card->transform();
  cars.carNrText = Label("CarNumber", cp, "", 18, Anchor::TopLeft, 20, 12, 120, 26);
  cars.carNrText->SetColor(kAccent);
  // Two lines beside the logo: the long names ("1972 THE OCTANET STAR POLICE") wrap.
  cars.carNameText = Label("CarName", cp, "", 20, Anchor::TopLeft, 20, 36, 234, 58);
  cars.carNameText->SetBold(true);
  engine::ui::RawImage* logo = engine::ui::CreateUiObject("CarLogo", cp)->AddComponent<engine::ui::RawImage>();
  Place(logo->gameObject(), Anchor::TopRight, 16, 14, 72, 72);
  auto* logos = card->gameObject()->AddComponent<CarLogos>();
  logos->carLogo = logo;
  // The list is indexed by car number, so the order in which CarLogoPictures makes the badges must
  // stay the order of the cars.
  logos->carLogos = CarLogoPictures();
  cars.carLogo = logos;
  tween->carLogo = logo->gameObject()->AddComponent<engine::Animator>(ElementSwitch());
  // This order also numbers the stats: speed 0, grip 1, acceleration 2. The garage rows further
  // down use the same numbers as their types, so a change here has to be made there as well.
  const std::array<const char*, 3> statNames = {"SPEED", "GRIP", "ACCELERATION"};
  for (int i = 0; i < 3; ++i) {
    const float y = 96 + 36 * static_cast<float>(i);
    Label(std::string("Stat") + statNames[static_cast<size_t>(i)], cp, statNames[static_cast<size_t>(i)], 12,
          Anchor::TopLeft, 16, y + 4, 100, 22)
        ->SetColor(kDim);
    GameObject* bar = engine::ui::CreateUiObject("StatBar" + std::to_string(i), cp);
    Place(bar, Anchor::TopLeft, 112, y, 230, 24);
    auto* label = bar->AddComponent<StatsLabel>();
    // Nine segments 22 wide in steps of 26: the last starts at 208 and ends at 230, exactly the
    // width of the bar.
    for (int s = 0; s < 9; ++s)
      label->bars.emplace_back(Box("Segment", &bar->transform(), kAccent, Anchor::Left, 26 * static_cast<float>(s), 0, 22, 22)
                                   ->gameObject());
    cars.statsLabels.emplace_back(label);
  }

  // The grid view's controls: row tags down the left, arrows, the garage door and the actions.
  GameObject* gridView = engine::ui::CreateUiObject("GridView", p);
  Fill(gridView);
  Transform* gv = &gridView->transform();
  tween->gridElements.emplace_back(Switched(gridView));
  // The array's size comes from kRows. With fewer than six rows this no longer compiles; with
  // more, the missing names would be null pointers and need adding here.
  constexpr std::array<const char*, CarTweener::kRows> kRowNames = {"SHELF 1", "SHELF 2", "SHELF 3",
                                                                     "SHELF 4", "SHELF 5", "SHELF 6"};
  for (int j = 0; j < CarTweener::kRows; ++j) {
    // The row number is captured by value, so each tag keeps its own row after the loop has moved
    // on.
    engine::ui::Button* tag = Button("RowTag" + std::to_string(j), gv, kRowNames[static_cast<size_t>(j)],
                                     engine::Color(0, 0, 0, 0), Anchor::TopLeft, 28, 376 + 36 * static_cast<float>(j), 150,
                                     32, On(&cars, [j](CarTweener& c) { c.ChangeRow(j); }));
    engine::ui::Text* text = ButtonText(tag);
    text->SetFontSize(18);
    tag->gameObject()->AddComponent<engine::Animator>(TagController());
    tag->gameObject()->AddComponent<AnimDefaultEnable>();
    // Pushed in row order, so a tag's place in the list is the row number its button passes to
    // ChangeRow.
    cars.carTags.emplace_back(text);
  }
  GameObject* arrows = engine::ui::CreateUiObject("Arrows", gv);
  // An empty frame of 700 by 260 that holds the four arrows at the middle of its sides; moving or
  // resizing it moves them together.
  Place(arrows, Anchor::Center, 0, 60, 700, 260);
  Transform* ar = &arrows->transform();
  MenuButton(menunames::kCarLeft, ar, "<", kNeutral, Anchor::Left, 0, 0, 60, 60, On(&cars, [](CarTweener& c) { c.PrevCar(); }));
  MenuButton(menunames::kCarRight, ar, ">", kNeutral, Anchor::Right, 0, 0, 60, 60, On(&cars, [](CarTweener& c) { c.NextCar(); }));
  MenuButton(menunames::kCarUp, ar, "^", kNeutral, Anchor::Top, 0, 0, 70, 40, On(&cars, [](CarTweener& c) { c.UpCar(); }));
  MenuButton(menunames::kCarDown, ar, "v", kNeutral, Anchor::Bottom, 0, 0, 70, 40, On(&cars, [](CarTweener& c) { c.DownCar(); }));

  ActionSet first = BuildActions(gv, menu, cars, 28, 28);
  engine::ui::Button* garageBtn = MenuButton(menunames::kGarageBtn, gv, "GARAGE", kNeutral, Anchor::BottomRight, 28,
                                             116, 300, 56, On(tween, [](GarageTween& t) { t.ChangeShelf(true); }));
  PadHint(garageBtn->gameObject(), "X");
  engine::ui::Button* garageOff = MenuButton(menunames::kGarageOffBtn, gv, "GARAGE", kPanel, Anchor::BottomRight, 28,
                                             116, 300, 56, On(&cars, [](CarTweener& c) { c.LockedCar(); }));
  ButtonText(garageOff)->SetColor(kDim);
  garageOff->gameObject()->SetActive(false);
  cars.garageBtn = garageBtn->gameObject();
  cars.garageOffBtn = garageOff->gameObject();
  engine::ui::Button* zoom = MenuButton("ZoomBtn", gv, "CLOSE-UP", kNeutral, Anchor::BottomLeft, 250, 28, 180, 64,
                                        On(&menu, [](MenuAnimController& m) { m.GoToCarPickerZoom(); }));
  PadHint(zoom->gameObject(), "RB");
  engine::ui::Button* back = MenuButton(menunames::kBackButton, gv, "BACK", kNeutral, Anchor::BottomLeft, 28, 28, 200, 64,
                                        [&menu] {
                                          // Swipes are released before the menu goes back, in the
                                          // same order as on the way to the track picker.
                                          ReleaseSwipes();
                                          menu.GoBackCarPicker();
                                        });
  PadHint(back->gameObject(), "B");
  // The view's root counts as the grid's one button group, so switching it takes the tags, arrows
  // and actions along.
  tween->gridButtons = {gridView};

  // The garage view: upgrade bars with their buttons, paint, coolness, the car's statistics.
  GameObject* garageView = engine::ui::CreateUiObject("GarageView", p);
  Fill(garageView);
  Transform* gg = &garageView->transform();
  tween->garageElements.emplace_back(Switched(garageView));
  engine::ui::Image* upgrades = Box("Upgrades", gg, kPanel, Anchor::TopLeft, 28, 364, 560, 166);
  Transform* up = &upgrades->transform();
  // Rows in the order the gamepad's marker walks them: speed, acceleration, grip.
  const struct {
    const char* label;
    int type;
  } rows[3] = {{"SPEED", 0}, {"ACCELERATION", 2}, {"GRIP", 1}};
  std::array<StatsLabelGarage*, 3> garageBars{};
  GameObject* marker = engine::ui::CreateUiObject(std::string(menunames::kSwitchIndicator), up);
  Place(marker, Anchor::TopLeft, 4, 14, 8, 40);
  marker->AddComponent<SimpleImage>()->SetColor(kAccent);
  auto* indicator = marker->AddComponent<SwitchIndicator>();
  // Read back after Place so that the stops are in the marker's own anchored coordinates. These
  // grow upwards, while the offsets given to Place for a top anchor grow downwards, hence the
  // minus below: each stop is 50 lower than the one before.
  const engine::Vec2 markerAt = marker->GetComponent<engine::ui::RectTransform>()->anchoredPosition();
  for (int r = 0; r < 3; ++r) {
    const float y = 14 + 50 * static_cast<float>(r);
    indicator->positions.push_back(Vec3(markerAt.x, markerAt.y - 50 * static_cast<float>(r), 0));
    Label(std::string("Name") + rows[r].label, up, rows[r].label, 14, Anchor::TopLeft, 20, y + 10, 130, 22)->SetColor(kDim);
    GameObject* bar = engine::ui::CreateUiObject("GarageBar" + std::to_string(r), up);
    Place(bar, Anchor::TopLeft, 150, y + 8, 300, 24);
    auto* label = bar->AddComponent<StatsLabelGarage>();
    // Twenty segments 12 wide in steps of 15: the last covers 285 to 297 of the 300 wide bar. Each
    // place gets two boxes, with "Reach" made first so that the lit segment is drawn over it.
    for (int s = 0; s < 20; ++s) {
      const float x = 15 * static_cast<float>(s);
      label->barsOn.emplace_back(Box("Reach", &bar->transform(), kNeutral, Anchor::Left, x, 0, 12, 22)->gameObject());
      label->bars.emplace_back(Box("Segment", &bar->transform(), kAccent, Anchor::Left, x, 0, 12, 22)->gameObject());
    }
    // Filed by type, not by row, so the finished array runs speed, grip, acceleration whatever
    // order the rows are shown in.
    garageBars[static_cast<size_t>(rows[r].type == 0 ? 0 : rows[r].type == 1 ? 1 : 2)] = label;
    // Copied into a local so that the click handlers hold a plain number; the rows table is gone
    // once this function returns.
    const int type = rows[r].type;
    MenuButton(menunames::kDowngradeRow[static_cast<size_t>(r)], up, "-", kNeutral, Anchor::TopRight, 58, y, 40, 40,
               [type] { OpenLevelDialog(false, type); });
    MenuButton(menunames::kUpgradeRow[static_cast<size_t>(r)], up, "+", kGo, Anchor::TopRight, 12, y, 40, 40, [type] { OpenLevelDialog(true, type); });
  }
  // Handed over after the loop, as the bars are made in row order and the list has to be in type
  // order.
  for (StatsLabelGarage* bar : garageBars) cars.statsLabelsGarage.emplace_back(bar);

  // Paint: four swatches; a slot the car lacks is greyed and cannot be pressed.
  engine::ui::Image* paint = Box("Paint", gg, kPanel, Anchor::TopLeft, 28, 540, 560, 66);
  Label("PaintLabel", &paint->transform(), "PAINT", 14, Anchor::Left, 20, 0, 80, 22)->SetColor(kDim);
  // One material serves the swatches together, so a change to its colour shows on each slot that
  // is greyed with it.
  auto disabled = std::make_shared<engine::Material>("Kalvero/UI", "paint slot off");
  disabled->SetColor(engine::Color(0.2f, 0.2f, 0.22f, 1));
  for (int c = 0; c < menunames::kColorButtons; ++c) {
    GameObject* frame = engine::ui::CreateUiObject("ColorFrame" + std::to_string(c), &paint->transform());
    Place(frame, Anchor::Left, 110 + 90 * static_cast<float>(c), 0, 70, 50);
    frame->AddComponent<engine::Animator>(ElementSwitch());
    engine::ui::Image* swatch = Box("Swatch", &frame->transform(), kInk, Anchor::Center, 0, 0, 70, 50);
    // The swatch only shows the colour. The transparent button made after it covers the same 70 by
    // 50 area and takes the press.
    swatch->SetRaycastTarget(false);
    engine::ui::Button* b = Button(std::string(menunames::kColorBtnPrefix) + std::to_string(c), &frame->transform(), "",
                                   engine::Color(0, 0, 0, 0), Anchor::Center, 0, 0, 70, 50, nullptr);
    auto* color = b->gameObject()->AddComponent<ColorButton>();
    color->index = c;
    color->btnBody = swatch;
    color->parentAnim = frame->GetComponent<engine::Animator>();
    color->disabledColor = disabled;
    // The handler keeps a handle and asks it for the component on each press, so a press after the
    // component has gone does nothing.
    engine::Ref<ColorButton> ref = color;
    b->onClick.AddListener([ref, c] {
      if (ColorButton* cb = ref.Get()) cb->ChangeCarColor(c);
    });
    cars.colorBtns.emplace_back(color);
    if (c == 0) tween->firstColorBtn = color;
  }

  // The car's statistics.
  engine::ui::Image* stats = Box("CarStats", gg, kPanel, Anchor::TopRight, 28, 236, 330, 190);
  Transform* st = &stats->transform();
  auto* carStats = stats->gameObject()->AddComponent<CarDriveStats>();
  const std::array<const char*, 5> statRows = {"RUNS", "DISTANCE", "PER RUN", "POINTS", "POINTS PER RUN"};
  // Filled by row and then handed out by position, so statRows and the five assignments after the
  // loop must be kept in the same order.
  std::array<engine::ui::Text*, 5> values{};
  for (int i = 0; i < 5; ++i) {
    const float y = 16 + 34 * static_cast<float>(i);
    Label(std::string("Caption") + std::to_string(i), st, statRows[static_cast<size_t>(i)], 14, Anchor::TopLeft, 18, y + 4, 160, 22)
        ->SetColor(kDim);
    values[static_cast<size_t>(i)] = Label(std::string("Value") + std::to_string(i), st, "", 20, Anchor::TopRight, 18, y, 140, 28);
    values[static_cast<size_t>(i)]->SetAlignment(engine::ui::TextAnchor::UpperRight);
  }
  carStats->drives = values[0];
  carStats->totalDistance = values[1];
  carStats->averageDistance = values[2];
  carStats->totalPoints = values[3];
  carStats->averagePoints = values[4];
  garageView->SetActive(false);

  // The garage's own buttons, shown only in the garage view.
  GameObject* garageButtons = engine::ui::CreateUiObject("GarageButtons", p);
  Fill(garageButtons);
  Transform* gb = &garageButtons->transform();
  // The same offsets as in the grid view, so the action buttons stay in place when the views
  // switch.
  ActionSet second = BuildActions(gb, menu, cars, 28, 28);
  // Back steps out of the garage to the shelves, as the shelves' own BACK steps out to the main
  // panel; X keeps switching between the two views.
  engine::ui::Button* garageBack = MenuButton(menunames::kBackButton, gb, "BACK", kNeutral, Anchor::BottomLeft, 28, 28,
                                              200, 64, On(tween, [](GarageTween& t) { t.ChangeShelf(false); }));
  PadHint(garageBack->gameObject(), "B");
  engine::ui::Button* grid = MenuButton(menunames::kGridBtn, gb, "SHELVES", kNeutral, Anchor::BottomLeft, 250, 28, 200,
                                        64, On(tween, [](GarageTween& t) { t.ChangeShelf(false); }));
  PadHint(grid->gameObject(), "X");
  garageButtons->SetActive(false);
  // The garage's buttons have a root of their own beside the view, so the tween can switch them
  // apart from the bars and paint, which it holds as an animated element.
  tween->garageButtons = {garageButtons};

  // The first coolness switch explains itself once.
  DialogContent words;
  words.name = "CoolInfo";
  words.title = "COOLNESS";
  words.text = "The cool look of a car, with its own handling.\nBuy the coolness upgrade to drive it.";
  words.cancelName = menunames::kCloseButton;
  words.cancelLabel = "OK";
  words.width = 640;
  DialogParts info = MenuDialog(p, words);
  // Both toggles get the same switch and the same dialog. The first sits at 188, above the GARAGE
  // button that ends at 172; the garage view has no such button, so the second drops to 116, just
  // above the actions that end at 104.
  cars.coolToggle.emplace_back(CoolToggle(gv, Anchor::BottomRight, 28, 188, shelves.coolSwitch, info.dialog));
  cars.coolToggle.emplace_back(CoolToggle(gb, Anchor::BottomRight, 28, 116, shelves.coolSwitch, info.dialog));

  // The plain names take the grid view's buttons and those ending in 2 the garage view's. Swapping
  // a pair would make the tweener change a button in the view that is hidden.
  cars.nextBtn = first.next;
  cars.nextBtn2 = second.next;
  cars.lockedBtn = first.locked;
  cars.lockedBtn2 = second.locked;
  cars.coolBtn = first.cool;
  cars.coolBtn2 = second.cool;
  cars.policeBtn = first.police;
  cars.policeBtn2 = second.police;
  cars.levelBtn = first.level;
  cars.levelBtn2 = second.level;
  cars.robotsBtn = first.robots;
  cars.robotsBtn2 = second.robots;
  cars.lockedBtnText = first.lockedText;
  cars.lockedBtnText2 = second.lockedText;
  cars.coolBtnText = first.coolText;
  cars.coolBtnText2 = second.coolText;
  cars.policeBtnText = first.policeText;
  cars.levelBtnText = first.levelText;
  cars.robotsBtnText = first.robotsText;
  cars.policePriceText = first.policePrice;
  cars.policeInfoText = first.policeInfo;
  cars.levelPriceText = first.levelPrice;
  cars.levelInfoText = first.levelInfo;
  cars.robotsPriceText = first.robotsPrice;
  cars.robotsInfoText = first.robotsInfo;
}

}  // namespace content::menu
