#include "content/scenes/tutorial_stages.h"

#include <string>
#include <vector>

#include "car/CarMovement.h"
#include "car/TriggerType.h"
#include "content/road/life/roadlife_parts.h"
#include "content/road/roadside/kit.h"
#include "content/road/roadside/models.h"
#include "content/road/roadside/roadside_content.h"
#include "content/scenes/screen_kit.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "road/life/CarAI.h"
#include "road/life/PoliceCar.h"
#include "road/life/PolicePatrol.h"
#include "road/life/TireStack.h"
#include "road/roadside/CollectFX.h"
#include "road/roadside/GasStation.h"
#include "run/IngameController.h"
#include "run/tutorial/Tutorial01.h"
#include "run/tutorial/Tutorial01Coin.h"
#include "run/tutorial/Tutorial02.h"
#include "run/tutorial/Tutorial03.h"
#include "run/tutorial/Tutorial04.h"
#include "run/tutorial/Tutorial05.h"
#include "run/tutorial/TutorialCones.h"
#include "run/tutorial/TutorialDestroyed.h"
#include "run/tutorial/TutorialLearner.h"
#include "run/tutorial/TutorialManager.h"
#include "run/tutorial/TutorialPicked.h"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec3;
using roadside::Kit;
using roadside::Shapes;

constexpr float kRoadEdge = 4;      // the tutorial road's half width
constexpr float kRightLane = 1.25f; // where the car drives
const Color kWhiteCap{0.96f, 0.96f, 0.94f, 1};

// The tutorial borrows Poland's look for its furniture.
Kit PolandKit() {
  const roadside::Location* loc = roadside::FindLocation("poland");
  return Kit{*loc, loc->palette};
}

GameObject* Trigger(GameObject& parent, const std::string& name, const Vec3& center, const Vec3& size) {
  GameObject* o = GameObject::Create(name, &parent.transform());
  o->transform().SetLocalPosition(center);
  auto* box = o->AddComponent<engine::BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(true);
  return o;
}

// A stage object: inactive until the keeper plays it, its own trigger the finish line across the
// road and the verges beside it; the banner over the line and the verges that fail the stage.
template <class Behaviour>
Behaviour* Stage(const Kit& kit, int index) {
  const float finish = kTutorialFinish[index];
  GameObject* stage = GameObject::Create("TutorialStage" + std::to_string(index + 1));
  stage->SetActive(false);
  auto* line = stage->AddComponent<engine::BoxCollider>();
  line->SetIsTrigger(true);
  line->SetCenter({0, 2, finish});
  line->SetSize({2 * (kRoadEdge + 30), 4, 2});
  auto* behaviour = stage->AddComponent<Behaviour>();

  Shapes banner;
  for (float x : {-kRoadEdge - 1.2f, kRoadEdge + 1.2f}) banner.Block(x, 0, finish, Vec3(0.3f, 5.5f, 0.3f), kit.pal.metal);
  banner.Box(Vec3(0, 5.6f, finish), Vec3(2 * kRoadEdge + 3, 1.2f, 0.2f), Color(0.1f, 0.1f, 0.12f, 1));
  for (int i = 0; i < 8; ++i)
    for (int row = 0; row < 2; ++row)
      banner.Box(Vec3(-kRoadEdge + 0.5f + static_cast<float>(i), 0.02f, finish - 0.5f + static_cast<float>(row)),
                 Vec3(1, 0.02f, 1), (i + row) % 2 ? Color(0.08f, 0.08f, 0.08f, 1) : Color(0.95f, 0.95f, 0.95f, 1));
  kit.Part(*stage, "Finish", banner);
  kit.Label(*stage, "FinishLabel", "FINISH", Vec3(0, 5.6f, finish - 0.15f), 0.9f, Color(1, 1, 1, 1));

  // The verges: leaving the road anywhere on the way fails the stage.
  const float verge = 25;
  for (float side : {-1.0f, 1.0f}) {
    GameObject* v = Trigger(*stage, side < 0 ? "VergeLeft" : "VergeRight",
                            Vec3(side * (kRoadEdge + 1.5f + verge / 2), 1.5f, finish / 2 + 5), Vec3(verge, 3, finish - 10));
    v->AddComponent<TriggerType>()->triggerType = ETriggerType::TutorialFail;
  }
  return behaviour;
}

// The stage's cone lane along the given centre points, taken from the road's cone row.
void Lane(TutorialBehaviour& stage, std::initializer_list<Vec3> points) {
  GameObject* lane = GameObject::Create("Cones", &stage.transform());
  auto* cones = lane->AddComponent<TutorialCones>();
  int k = 0;
  for (const Vec3& p : points) {
    GameObject* w = GameObject::Create("Waypoint" + std::to_string(k++), &lane->transform());
    w->transform().SetPosition(p);
    cones->coneWaypoints.emplace_back(w);
  }
  cones->helper = GameObject::Create("Helper", &lane->transform());
  stage.cones = cones;
}

// A white cap of a caps stage.
void Cap(const Kit& kit, Tutorial01& stage, GameObject& parent, const Vec3& at) {
  GameObject* cap = Trigger(parent, "Cap", at + Vec3(0, 1, 0), Vec3(1.4f, 2, 1.4f));
  cap->AddComponent<TriggerType>()->triggerType = ETriggerType::Coin;
  cap->AddComponent<CollectFX>()->vfx = roadside::AddCollectEffect(*cap, kWhiteCap);
  roadside::BuildCapModel(kit, *cap, 1, 0, kWhiteCap);
  cap->AddComponent<Tutorial01Coin>()->tut = &stage;
  cap->SetActive(false);
}

// `caps` caps every `step` metres from `from` on, across the road by the repeating `lanes`.
void CapsStage(const Kit& kit, Tutorial01& stage, int target, int caps, float from, float step,
               std::initializer_list<float> lanes) {
  stage.totalCoins = target;
  stage.currentCoins = target;
  GameObject* parent = GameObject::Create("Caps", &stage.transform());
  stage.coinParent = parent;
  const std::vector<float> across(lanes);
  for (int i = 0; i < caps; ++i)
    Cap(kit, stage, *parent, Vec3(across[static_cast<size_t>(i) % across.size()], 0, from + step * static_cast<float>(i)));
}

// A copy of a template standing on the stage at `at`, or null with a line.
GameObject* PutOn(TutorialBehaviour& stage, const std::string& path, const Vec3& at) {
  GameObject* copy = engine::Content::Instantiate(path, &stage.transform());
  if (!copy) {
    engine::Log::Warning("Tutorial: no template at '", path, "'");
    return nullptr;
  }
  copy->transform().SetPosition(at);
  // A stop of the road is put away at every road reset; a stage's stays for every attempt.
  if (copy->CompareTag("bigpower")) copy->SetTag("Untagged");
  copy->SetActive(true);
  return copy;
}

// A powerup crate of a junkyard, on its own: the car drives through it for the bulldozer.
void Crate(const Kit& kit, TutorialBehaviour& stage, const Vec3& at) {
  GameObject* crate = Trigger(*stage.gameObject(), "JunkCrate", at + Vec3(0, 1, 0), Vec3(1.6f, 2, 1.6f));
  crate->AddComponent<TriggerType>()->triggerType = ETriggerType::Junkyard;
  crate->AddComponent<CollectFX>()->vfx = roadside::AddCollectEffect(*crate, kit.pal.accent);
  Shapes box;
  box.Block(0, -1, 0, Vec3(1.2f, 1.0f, 1.2f), kit.pal.wood);
  box.Block(0, 0, 0, Vec3(1.3f, 0.2f, 1.3f), kit.pal.accent);
  kit.Part(*crate, "Crate", box);
}

// The spot beside a stop that marks the stage's task done.
void PickedAt(TutorialBehaviour& stage, const Vec3& at, const Vec3& size) {
  Trigger(*stage.gameObject(), "Picked", at, size)->AddComponent<TutorialPicked>()->tutorialObject = &stage;
}

GasStation* StopPickup(GameObject* stop, const char* pickup) {
  engine::Transform* t = stop ? stop->transform().Find(pickup) : nullptr;
  return t ? t->gameObject()->GetComponent<GasStation>() : nullptr;
}

std::string Stop(const char* name, bool right) {
  return roadside::PathOf("poland", std::string(name) + (right ? "R" : "L"));
}

void BuildStages(TutorialManager& manager, CarMovement& car) {
  const Kit kit = PolandKit();
  std::vector<TutorialBehaviour*> stages;

  // 1: five of ten caps along a cone lane.
  auto* caps = Stage<Tutorial01>(kit, 0);
  Lane(*caps, {{0, 0, 30}, {0, 0, 210}});
  // All in the left lane: the car has to be steered over to them.
  CapsStage(kit, *caps, 5, 10, 60, 20, {-2.0f, -1.4f, -2.2f, -1.4f});
  stages.push_back(caps);

  // 2: a long cone lane to the finish.
  auto* lane = Stage<Tutorial02>(kit, 1);
  Lane(*lane, {{0, 0, 40}, {0, 0, 240}});
  stages.push_back(lane);

  // 3: the fuel station on the right.
  auto* fuel = Stage<Tutorial03>(kit, 2);
  Lane(*fuel, {{0, 0, 30}, {0, 0, 150}});
  GameObject* station = PutOn(*fuel, Stop("GasStation0", true), {kRoadEdge, 0, 220});
  fuel->gasStation = StopPickup(station, "FuelPickup");
  PickedAt(*fuel, {kRoadEdge - 1, 1, 220}, {3, 2, 12});
  stages.push_back(fuel);

  // 4: the service on the left.
  auto* service = Stage<Tutorial04>(kit, 3);
  Lane(*service, {{0, 0, 30}, {0, 0, 130}});
  GameObject* garage = PutOn(*service, Stop("Garage", false), {-kRoadEdge, 0, 200});
  service->gasStation = StopPickup(garage, "ServicePickup");
  PickedAt(*service, {-kRoadEdge + 1, 1, 200}, {3, 2, 12});
  stages.push_back(service);

  // 5: a doughnut from the shop on the right, thrown at the police post on the left.
  auto* police = Stage<Tutorial05>(kit, 4);
  Lane(*police, {{0, 0, 30}, {0, 0, 90}});
  GameObject* shop = PutOn(*police, Stop("Doughnut", true), {kRoadEdge, 0, 130});
  if (engine::Transform* pickup = shop ? shop->transform().Find("DoughnutPickup") : nullptr) {
    // Taken once per attempt, like the stops of the other stages.
    police->gasStation = pickup->gameObject()->AddComponent<GasStation>();
  }
  if (GameObject* post = PutOn(*police, roadlife::kPolicePatrolPath, {-(kRoadEdge - 0.5f), 0.05f, 260})) {
    police->policePatrol = post->GetComponent<PolicePatrol>();
    // The post's car is the stage's, not one of the road's chase cars that a new run puts away.
    if (PoliceCar* parked = police->policePatrol ? police->policePatrol->pc.Get() : nullptr)
      parked->gameObject()->SetTag("Untagged");
    car.policeL = police->policePatrol;
    car.policeR = police->policePatrol;
  }
  stages.push_back(police);

  // 6: the bulldozer from a junkyard's crate, then through tyre stacks into the pickup truck
  // parked in the lane.
  auto* bulldozer = Stage<TutorialLearner>(kit, 5);
  Lane(*bulldozer, {{0, 0, 30}, {0, 0, 90}});
  if (GameObject* yard = PutOn(*bulldozer, Stop("Junkyard", true), {kRoadEdge, 0, 124})) {
    // The yard's own boxes stay shut; the stage's crate stands in the lane and can be taken at
    // every attempt.
    for (engine::Transform* child : yard->transform().children())
      if (child->gameObject()->name() == "JunkBox") child->gameObject()->SetActive(false);
  }
  Crate(kit, *bulldozer, {kRoadEdge - 1.2f, 0, 120});
  for (int i = 0; i < 4; ++i) {
    const Vec3 at(i % 2 ? kRightLane : -kRightLane, 0, 170 + 30.0f * static_cast<float>(i));
    if (GameObject* tyres = PutOn(*bulldozer, roadlife::kTireStackPath, at))
      bulldozer->TiresOn.emplace_back(tyres->GetComponent<TireStack>());
  }
  if (GameObject* truck = PutOn(*bulldozer, std::string(roadlife::kTrafficCarPath) + "3", {kRightLane, 0, 320})) {
    // Parked where it stands: no traffic manager releases or drives it.
    if (auto* ai = truck->GetComponent<CarAI>()) {
      ai->carSet = true;
      ai->SetEnabled(false);
    }
    truck->AddComponent<TutorialDestroyed>()->tutorialObject = bulldozer;
    bulldozer->onResetOn.emplace_back(truck);
  }
  stages.push_back(bulldozer);

  // 7: twelve of twenty caps.
  auto* more = Stage<Tutorial01>(kit, 6);
  Lane(*more, {{0, 0, 40}, {0, 0, 230}});
  // Two by two in each lane: more than half of them means changing lanes.
  CapsStage(kit, *more, 12, 20, 60, 20, {-2.0f, -2.0f, 2.0f, 2.0f});
  stages.push_back(more);

  for (TutorialBehaviour* stage : stages) manager.tutorials.emplace_back(stage->gameObject());
}

using namespace screens;

engine::ui::Text* Centred(engine::ui::Text* t) {
  t->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  return t;
}

// The intro, over everything else on the run screen, and the texts of the end panel.
void BuildPanels(TutorialManager& manager, IngameController& ic, engine::GameObject& runScreen) {
  // Beside the run screen's other panels, inside its safe area.
  GameObject* end = ic.tutFinalMenu.Get();
  engine::Transform* panels = end && end->transform().parent() ? end->transform().parent() : &runScreen.transform();
  GameObject* cover = nullptr;
  GameObject* box = Dialog("TutorialIntro", panels, 620, 400, &cover);
  engine::Transform* t = &box->transform();
  manager.titleIntro = Centred(Label("Title", t, "", 36, Anchor::Top, 0, 26, 580, 50));
  manager.titleIntro->SetColor(kAccent);
  manager.descriptionIntro = Label("Description", t, "", 26, Anchor::Top, 0, 100, 520, 170);
  Button("GoBtn", t, "GO!", kGo, Anchor::Bottom, 0, 32, 240, 64, On(&manager, [](TutorialManager& m) {
           if (GameObject* panel = m.intro.Get()) panel->SetActive(false);
           m.DescrPause(false);
         }));
  cover->SetActive(false);
  manager.intro = cover;

  // The end panel: its title names the stage, its description repeats the task under the verdict.
  engine::Transform* endBox = end ? end->transform().Find("TutFinalMenuBox") : nullptr;
  if (!endBox) {
    engine::Log::Warning("Tutorial: the run screen has no tutorial end panel");
    return;
  }
  screens::Place(endBox->gameObject(), Anchor::Center, 0, 0, 600, 430);
  if (engine::Transform* title = endBox->Find("Title")) manager.title = title->gameObject()->GetComponent<engine::ui::Text>();
  engine::ui::Text* passed = Centred(Label("Passed", endBox, "<b>PASSED!</b>", 30, Anchor::Top, 0, 84, 560, 40));
  passed->SetColor(kGo);
  engine::ui::Text* failed = Centred(Label("Failed", endBox, "<b>FAILED, TRY AGAIN</b>", 30, Anchor::Top, 0, 84, 560, 40));
  failed->SetColor(kStop);
  manager.tutorialPassed = passed->gameObject();
  manager.tutorialFailed = failed->gameObject();
  manager.description = Label("Description", endBox, "", 22, Anchor::Top, 0, 140, 520, 150);
  manager.description->SetColor(kDim);
}

}  // namespace

void BuildTutorialStages(CarMovement& car, engine::GameObject& runScreen) {
  engine::Content::Instantiate(roadside::kRoadCones);
  GameObject* keeper = GameObject::Create("TutorialManager");
  auto* manager = keeper->AddComponent<TutorialManager>();
  BuildStages(*manager, car);
  if (auto* ic = runScreen.GetComponent<IngameController>()) BuildPanels(*manager, *ic, runScreen);
}

}  // namespace content
