/*
 * Builds the new player's hints in one pass from AttachFirstRunHints. Signs are made as children
 * of the road's stops and filed in the lists of a Tutorial component, while the touch panels and
 * the card go under a shared UI parent. The steering and brake panels are built inactive and
 * handed to the car through its steeringTut and brakesTut. The road's stop references must
 * therefore be filled in before the call, or their signs are skipped.
 */
#include "content/scenes/first_run_hints.h"

#include <string>

#include "car/CarMovement.h"
#include "content/road/roadside/kit.h"
#include "content/scenes/screen_kit.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "road/RoadManager.h"
#include "run/IngameController.h"
#include "run/tutorial/SteeringHalves.h"
#include "run/tutorial/Tutorial.h"
#include "run/tutorial/TutorialBrakes.h"
#include "run/tutorial/TutorialInfo.h"
#include "run/tutorial/TutorialSteering.h"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec3;
using roadside::Kit;
using roadside::Shapes;
using namespace screens;

const Color kHintBoard{0.1f, 0.45f, 0.9f, 1};

// A sign hanging over a stop's pickup lane, an arrow pointing down at it; `side` is the stop's
// side of the road (its origin on the road edge).
GameObject* StopHint(const Kit& kit, GameObject& stop, float side, const char* text) {
  GameObject* hint = GameObject::Create("FirstRunHint", &stop.transform());
  // The hint shifts from the road edge onto the road: for a right-hand stop (side 1) the board
  // centres on x = -1, while the post, 2.2 further out, stands at 1.2, off the road. A left-hand
  // stop mirrors both.
  hint->transform().SetLocalPosition({-side * 1.0f, 0, 0});
  Shapes s;
  // Low enough to stay in the chase camera's view, high enough for the car to pass under.
  s.Block(side * 2.2f, 0, 0, Vec3(0.2f, 4.9f, 0.2f), kit.pal.metal);
  s.Box(Vec3(side * 1.1f, 4.8f, 0), Vec3(2.4f, 0.2f, 0.2f), kit.pal.metal);
  s.Box(Vec3(0, 4.1f, 0), Vec3(4.2f, 1.3f, 0.2f), kHintBoard);
  // The half turn about x makes the cone point down from 3.3, just under the board, whose lower
  // edge is at 4.1 - 0.65 = 3.45.
  s.Place(Vec3(0, 3.3f, 0), Vec3(180, 0, 0));
  s.Cone(Vec3(0), 0.45f, 0.8f, 4, Color(1, 0.85f, 0.2f, 1));
  s.ResetPlace();
  kit.Part(*hint, "Sign", s);
  kit.Label(*hint, "Text", text, Vec3(0, 4.1f, -0.15f), 0.7f, Color(1, 1, 1, 1));
  return hint;
}

// Two hints, one per side, for the stops of one kind.
void Hints(const Kit& kit, Tutorial::HintList& list, const RoadManager::ObjectRef& left,
           const RoadManager::ObjectRef& right, const char* text) {
  list.clear();
  for (const auto* stop : {&left, &right}) {
    GameObject* object = stop->Get();
    // A missing stop still adds a null entry, so the list keeps two places, left first and right
    // second. Whoever reads it has to allow for null.
    list.emplace_back(object ? StopHint(kit, *object, stop == &left ? -1.0f : 1.0f, text) : nullptr);
  }
}

// Hands its argument back so that a label can be created, centred and coloured in one expression.
engine::ui::Text* Centred(engine::ui::Text* t) {
  t->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  return t;
}

// A whole-screen panel, dimmed, with its text; inactive until the car shows it.
GameObject* Panel(const std::string& name, engine::Transform* parent, const std::string& title,
                  const std::string& text) {
  engine::ui::Image* dim = engine::ui::CreateImage(name, parent, {0, 0, 0, 0.45f});
  Fill(dim->gameObject());
  engine::ui::Image* box = Box("Box", &dim->transform(), kPanel, Anchor::Top, 0, 110, 1100, 160);
  box->SetRaycastTarget(false);
  engine::Transform* t = &box->transform();
  // The title takes 12 to 68 and the text 72 to 152 of the box's 160 height, so a third line of
  // text or a larger font needs a taller box.
  Centred(Label("Title", t, title, 40, Anchor::Top, 0, 12, 1000, 56))->SetColor(kAccent);
  Centred(Label("Text", t, text, 26, Anchor::Top, 0, 72, 1060, 80));
  dim->gameObject()->SetActive(false);
  return dim->gameObject();
}

// The two halves of the screen, each with the word for it.
void Halves(engine::Transform* panel, const char* left, const char* right) {
  for (int i = 0; i < 2; ++i) {
    engine::ui::Image* half = Box(i ? "RightHalf" : "LeftHalf", panel, {1, 1, 1, 0.08f}, i ? Anchor::Right : Anchor::Left,
                                  20, 120, 600, 280);
    half->SetRaycastTarget(false);
    Centred(Label("Label", &half->transform(), i ? right : left, 34, Anchor::Center, 0, 0, 560, 60));
  }
}

void BuildPanels(CarMovement& car, engine::Transform* panels) {
  GameObject* steering = Panel("SteeringTutorial", panels, "<b>STEERING</b>",
                               "Touch the left half of the screen to turn left, the right half to turn right.\n"
                               "On a keyboard: the arrow keys.");
  Halves(&steering->transform(), "TOUCH LEFT", "TOUCH RIGHT");
  auto* steeringPanel = steering->AddComponent<TutorialSteering>();
  // SteeringHalves is given the TutorialSteering on the same object, so that component has to be
  // added first.
  steering->AddComponent<SteeringHalves>()->panel = steeringPanel;
  car.steeringTut = steering;

  GameObject* brakes = Panel("BrakesTutorial", panels, "<b>BRAKES</b>",
                             "Touch both halves of the screen at the same time to brake.\n"
                             "On a keyboard: both arrow keys together, or G.");
  Halves(&brakes->transform(), "TOUCH", "TOUCH");
  // The warning hangs from the dimmed screen, not from the box: at 280 it starts 10 below the box,
  // which ends at 110 + 160 = 270.
  engine::ui::Text* warning = Centred(Label("DelayWarning", &brakes->transform(), "<b>Both together, at the same moment!</b>", 30,
                                            Anchor::Top, 0, 280, 1000, 50));
  warning->SetColor(kStop);
  warning->gameObject()->SetActive(false);
  brakes->AddComponent<TutorialBrakes>()->delayWarning = warning->gameObject();
  car.brakesTut = brakes;
}

// The card a first visit shows under the gauges: what the signs over the stops mean.
void BuildInfoCard(engine::Transform* panels) {
  engine::ui::Image* card = Box("FirstVisitInfo", panels, kPanel, Anchor::TopLeft, 8, 108, 324, 156);
  engine::Transform* t = &card->transform();
  Label("Text", t, "Blue signs point at the fuel stations, services, doughnut shops and junkyards until you have used one.",
        18, Anchor::TopLeft, 12, 8, 300, 96);
  // The button's handler holds a Ref and checks it on each press, so it does nothing once the card
  // is gone.
  engine::Ref<GameObject> self = card->gameObject();
  Button("OkBtn", t, "OK", kGo, Anchor::BottomRight, 12, 10, 90, 40, [self] {
    if (GameObject* c = self.Get()) c->SetActive(false);
  });
  card->gameObject()->AddComponent<TutorialInfo>();
}

}  // namespace

void AttachFirstRunHints(CarMovement& car, RoadManager& road, IngameController& screen, std::string_view location) {
  const roadside::Location* loc = roadside::FindLocation(location);
  // An unknown location ends the setup before anything is built: no signs, no card, and the car's
  // two panel fields stay as they were.
  if (!loc) {
    engine::Log::Error("First-run hints: no location '", location, "'");
    return;
  }
  const Kit kit{*loc, loc->palette};
  GameObject* keeper = GameObject::Create("Tutorial");
  keeper->SetActive(false);  // wakes with its lists filled
  auto* hints = keeper->AddComponent<Tutorial>();
  auto gas = [&](size_t kind) -> std::pair<RoadManager::ObjectRef, RoadManager::ObjectRef> {
    // A kind needs an entry on both sides. With three stations on the left and two on the right,
    // kind 2 gives a pair of empty references, and Hints files two nulls for it.
    if (kind >= road.gasStationL.size() || kind >= road.gasStationR.size()) return {};
    return {road.gasStationL[kind], road.gasStationR[kind]};
  };
  // The order here is tied to the index into gasStationL and gasStationR: 0 fills the big list, 1
  // the medium, 2 the small. Reordering one without the other puts signs in the wrong list.
  Tutorial::HintList* gasLists[] = {&hints->tutorialGasBig, &hints->tutorialGasMedium, &hints->tutorialGasSmall};
  for (size_t kind = 0; kind < 3; ++kind) {
    auto [left, right] = gas(kind);
    Hints(kit, *gasLists[kind], left, right, "REFUEL HERE");
  }
  Hints(kit, hints->tutorialDonut, road.doughnutL, road.doughnutR, "DOUGHNUTS");
  Hints(kit, hints->tutorialService, road.garageL, road.garageR, "REPAIR HERE");
  Hints(kit, hints->tutorialJunkyard, road.junkyardL, road.junkyardR, "POWERUPS");
  keeper->SetActive(true);

  GameObject* results = screen.finalMenu.Get();
  // The card and panels become siblings of the results menu; if that menu is unset or has no
  // parent, they go under the screen's own transform.
  engine::Transform* panels = results && results->transform().parent() ? results->transform().parent() : &screen.transform();
  BuildInfoCard(panels);
  BuildPanels(car, panels);
}

}  // namespace content
