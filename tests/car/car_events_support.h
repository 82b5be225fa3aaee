/*
 * Overrides turn the car code's calls into short text lines, with selected arguments spelled in,
 * so a test can compare what was asked for and in which order. Questions are answered from plain
 * fields, but with liveStore set the money, postcard, coin, score, stats and played-time calls go
 * on to CarLinks. EventTest installs its EventLinks in SetUp, and a test calls Begin to get a
 * moving run with an empty log. It then feeds the car through Hit and Enter, which call the
 * collision and trigger handlers directly, without waiting for a physics overlap.
 */
#pragma once
// What the car meets and how a run ends, headless: the recording stand-in grows the calls of
// contacts, triggers, powerups, chases, endings and revives, and answers the store's and the
// progression's questions from fields. The fixture starts a run and hands out objects that carry
// a collision or trigger kind.
#include <cstdio>
#include <string>

#include "car/CollisionType.h"
#include "car/TriggerType.h"
#include "car_test_support.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "road/PlaneID.h"

namespace cartest {

// The %g format drops trailing zeros and keeps six significant digits, so 0.5f logs as "0.5" and
// 2.0f as "2", where std::to_string would give "2.000000". Expected log lines must be written in
// that short form.
inline std::string Num(float v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
  return buffer;
}

// The fields play two parts: a test sets some as answers and reads others as results. Begin
// empties only calls and progress, so money, postcards, counterValue, shown and the two directions
// carry over whatever the start of the run did to them.
class EventLinks : public RecordingLinks {
 public:
  // Answers.
  int money = 0, postcards = 0;
  bool halfRecord = false, learner = false, newRecord = false;
  // CoinsCollected answers the sum of both: with coinsCollected at 40 and coins at 3 it gives 43.
  // With liveStore set neither field is used for the answer.
  int coinsCollected = 0;  // what the store counts for the run, besides `coins` added here
  int track = 0;
  int counterValue = 0;  // what every achievement counter stands at before the step
  // Hand the score store's questions and records (and the played time) to the real ones.
  bool liveStore = false;

  // Records with arguments.
  struct Score {
    // The -1 defaults tell "ShowScore has not run" apart from a run that ended with a score or
    // money of 0.
    int score = -1, money = -1;
    float delay = -1;
    bool record = false;
    std::string track;
  } shown;
  // Kept in call order with repeats, since Progress needs each report and ProgressValue needs the
  // first one.
  std::vector<std::pair<ChallengeType, float>> progress;

  // Adding the comparison adds 1 per match, so this counts reports and ignores their values: three
  // reports of one type give 3 even if each carried 0.
  int Progress(ChallengeType type) const {
    int n = 0;
    for (auto& [t, v] : progress) n += t == type;
    return n;
  }
  // Only the first report of the type is looked at, and later ones never show here. The -1 for
  // "none" cannot be told from a reported -1, so check Progress as well when that matters.
  float ProgressValue(ChallengeType type) const {
    for (auto& [t, v] : progress)
      if (t == type) return v;
    return -1;
  }

  // Only the index reaches the log; the object is dropped, so a test that cares which object was
  // passed needs another way to see it.
  void RoadDeleteRock(int index, engine::GameObject*) override { Log("DeleteRock " + std::to_string(index)); }
  void RoadDeletePowerupOnPickup(int index, engine::GameObject*) override {
    Log("DeletePowerupOnPickup " + std::to_string(index));
  }
  void RoadPlaceServiceNow() override { Log("PlaceServiceNow"); }
  void ObstaclesResetAll() override { Log("ObstaclesResetAll"); }
  // The answer is fixed at false, so a test using this class as it stands cannot reach what the
  // caller does on true.
  bool PickupGas(engine::GameObject*) override {
    Log("PickupGas");
    return false;
  }
  void ShowCollectVFX(engine::GameObject*) override { Log("CollectVFX"); }
  void DisableMissedChecker(engine::GameObject*) override { Log("DisableMissedChecker"); }
  void CapCollected(engine::GameObject*) override { Log("CapCollected"); }

  void TrafficSetLeft() override { Log("setLeft"); }
  void TrafficSetNoTraffic(bool on) override { Log(std::string("noTraffic ") + (on ? "1" : "0")); }
  void TrafficResetCars() override { Log("ResetCars"); }
  // Fixed at true, the opposite of PickupGas, so callers take the path for a car that was stopped.
  bool StopTrafficCar(engine::GameObject*) override {
    Log("StopCar");
    return true;
  }
  // The direction goes into a field instead of the log line, so a test can compare its parts with
  // a tolerance. A second call overwrites the first.
  void ConeFly(engine::GameObject*, const engine::Vec3& d) override {
    Log("ConeFly");
    coneDir = d;
  }
  void TiresFly(engine::GameObject*, const engine::Vec3& d) override {
    Log("TiresFly");
    tiresDir = d;
  }
  void PoliceShowLights(engine::GameObject*) override { Log("ShowLights"); }
  void PoliceSlowDown(const engine::Ref<PolicePatrol>&, const engine::Ref<PolicePatrol>&) override {
    Log("SlowDown");
  }
  // Zero is also the value before any call, so the log line, not the vector, proves that a cone or
  // tire was sent flying.
  engine::Vec3 coneDir{0}, tiresDir{0};

  void SetDamageBar(int v) override { Log("SetDamageBar " + std::to_string(v)); }
  // The slot comes before the flag in the text, the reverse of the parameters: ShowShield(true, 2)
  // logs "ShowShield 2 1".
  void ShowShield(bool show, int slot) override {
    Log("ShowShield " + std::to_string(slot) + (show ? " 1" : " 0"));
  }
  void HideShieldAll() override { Log("HideShieldAll"); }
  void ShowDonut(bool s) override { Log(std::string("ShowDonut ") + (s ? "1" : "0")); }
  void ShowPolice(bool s) override { Log(std::string("ShowPolice ") + (s ? "1" : "0")); }
  void DisplayRefueled() override { Log("Refueled"); }
  void BlockScreen() override { Log("Block"); }
  void FuelAnimationOff() override { Log("FuelAnimationOff"); }
  void ShowRevive() override { Log("ShowRevive"); }
  // The log keeps just the name and thus the place in the order; the arguments are in shown, where
  // the last call wins.
  void ShowScore(int score, int earned, float delay, bool record, const std::string& t) override {
    Log("ShowScore");
    shown = {score, earned, delay, record, t};
  }
  void TutorialPassed(bool p) override { Log(std::string("TutorialPassed ") + (p ? "1" : "0")); }
  void ShowTutorial(float d) override { Log("ShowTutorial " + Num(d)); }
  void PhotoSetScore(int s) override { Log("PhotoSetScore " + std::to_string(s)); }

  // Reports stay out of the call log, so their order relative to logged calls is not recorded, and
  // the flag argument is dropped.
  void ReportProgress(ChallengeType type, float value, bool) override { progress.emplace_back(type, value); }
  bool IsLearner() override { return learner; }
  void TutSeen(int i) override { Log("TutSeen " + std::to_string(i)); }
  void BreakTutorial() override { Log("BreakTutorial"); }
  void TutorialSetDone() override { Log("TutorialSetDone"); }
  void TutorialDestroyed(engine::GameObject*) override { Log("TutorialDestroyed"); }
  void TutorialSetPassed(bool p) override { Log(std::string("TutorialSetPassed ") + (p ? "1" : "0")); }
  void TutorialSetTexts() override { Log("TutorialSetTexts"); }

  void IncrementAch(const std::string& id, int steps) override { Log("IncrementAch " + id + " " + std::to_string(steps)); }
  void UnlockAch(const std::string& id) override { Log("UnlockAch " + id); }
  // One number serves all achievement counters because the argument is ignored. It is raised
  // before it is returned: set to 9, the first step answers 10 and the next 11, even for a
  // different counter. To land on a threshold, set it to one less.
  int StepAchievementCounter(AchievementCounter) override { return ++counterValue; }
  // Logged in both modes and then passed on in live mode, so log expectations do not depend on
  // liveStore.
  void AddTimePlayed(int s) override {
    Log("AddTimePlayed " + std::to_string(s));
    if (liveStore) CarLinks::AddTimePlayed(s);
  }

  int Money() override { return liveStore ? CarLinks::Money() : money; }
  int Postcards() override { return liveStore ? CarLinks::Postcards() : postcards; }
  // In live mode the call returns before touching the field, so `money` stays as it was and the
  // total must be read through Money().
  void AddMoney(int a) override {
    if (liveStore) return CarLinks::AddMoney(a);
    money += a;
  }
  void AddPostcards(int a) override {
    if (liveStore) return CarLinks::AddPostcards(a);
    postcards += a;
  }
  // Live mode skips the RecordingLinks version and goes straight to CarLinks, while the other mode
  // keeps the recorder's own bookkeeping.
  void AddCoins(int c) override {
    if (liveStore) return CarLinks::AddCoins(c);
    RecordingLinks::AddCoins(c);
  }
  void AddCoffin(int n) override { Log("AddCoffin " + std::to_string(n)); }
  void AddRobots(int n) override { Log("AddRobots " + std::to_string(n)); }
  void AddFuelColl() override { Log("AddFuelColl"); }
  void AddServiceColl() override { Log("AddServiceColl"); }
  void AddDonut() override { Log("AddDonut"); }
  void AddDonutColl() override { Log("AddDonutColl"); }
  int CoinsCollected() override { return liveStore ? CarLinks::CoinsCollected() : coinsCollected + coins; }
  bool HalfRecord(int score, const std::string& t) override {
    return liveStore ? CarLinks::HalfRecord(score, t) : halfRecord;
  }
  // The log shows only the score. The setup, track and run time matter only in live mode, where
  // the result comes from the real store instead of newRecord.
  bool SaveScore(int score, const std::string& setup, const std::string& t, float runTime) override {
    Log("SaveScore " + std::to_string(score));
    return liveStore ? CarLinks::SaveScore(score, setup, t, runTime) : newRecord;
  }
  void SaveStats(float km, float points, int car) override {
    Log("SaveStats");
    if (liveStore) CarLinks::SaveStats(km, points, car);
  }
  int CurrentTrack() override { return track; }

  void CarHit(float v) override { Log("CarHit " + Num(v)); }
  void CarBumpSound(float v) override { Log("CarBump " + Num(v)); }
  void CoinCollected() override { Log("CoinCollected"); }
  void RandomBollard() override { Log("RandomBollard"); }
  void GasRefuelled() override { Log("GasRefuelled"); }
  void Rocket() override { Log("Rocket"); }
  void HornClose() override { Log("HornClose"); }
  void GameOverSound() override { Log("GameOverSound"); }
  void CarCrash() override { Log("CarCrash"); }
  void JunkyardColor(bool on) override { Log(std::string("JunkyardColor ") + (on ? "1" : "0")); }

  void ChangeFog(int diff, CarObject*) override { Log("ChangeFog " + std::to_string(diff)); }
  void HitVibration(float m) override { Log("HitVibration " + Num(m)); }
  void ShakeItBaby(float m) override { Log("ShakeItBaby " + Num(m)); }
  void ShakeIt(float d, float m) override { Log("ShakeIt " + Num(d) + " " + Num(m)); }
  void ChaseCamOn() override { Log("ChaseCamOn"); }
  void ChaseCamOff() override { Log("ChaseCamOff"); }
  void ReviveCamera(const engine::Vec3&, const engine::Quat&) override { Log("ReviveCamera"); }

  void CarHitVFX(CarObject*, const engine::Vec3&) override { Log("CarHitVFX"); }
  void CrashRock(CarObject*, const engine::Vec3&, int coins) override { Log("CrashRock " + std::to_string(coins)); }
  void JunkMaterial(CarObject*) override { Log("JunkMaterial"); }
  void ResetMaterial(CarObject*, bool) override { Log("ResetMaterial"); }
  void ToggleShield(CarObject*) override { Log("ToggleShield"); }
  // Not logged, because it is only a lookup; SetMagnetRot below is both logged and carried out by
  // CarLinks, unlike the neighbours that stop at the log.
  engine::Transform* MagnetTransform(CarObject* car) override { return CarLinks::MagnetTransform(car); }
  void SetMagnetRot(CarObject* car, const engine::Vec3& r) override {
    Log("SetMagnetRot");
    CarLinks::SetMagnetRot(car, r);
  }
  void ChangeWreck(WreckChange*) override { Log("ChangeWreck"); }
  void DeactivatePoliceCars() override { Log("DeactivatePoliceCars"); }
};

// The object must carry an Animator, as those from Pickup do, since the component is used without
// a null check.
inline bool Collected(engine::GameObject* pickup) {
  return pickup->GetComponent<engine::Animator>()->GetBool("collected");
}

// A started run whose car takes input, with helpers for objects of a kind.
class EventTest : public CarTest {
 protected:
  EventLinks ev;

  // The base runs first, so that this Set comes last and ev is the one the car code talks to. The
  // time scale is global, hence the reset here and again in TearDown: a test that ends paused must
  // not freeze the next one.
  void SetUp() override {
    CarTest::SetUp();
    CarLinks::Set(&ev);
    engine::Time::SetTimeScale(1);
  }
  void TearDown() override {
    CarTest::TearDown();
    engine::Time::SetTimeScale(1);
  }

  // The clearing has to come last, because starting the run and the half second of stepping log
  // calls of their own. `configure` is handed on to StartRun.
  void Begin(const std::function<void(CarMovement&)>& configure = {}) {
    StartRun(configure);
    SkipStartDelay();
    // Past the debounce of the first counted hit, and nothing logged from the start.
    StepSeconds(0.5);
    ev.calls.clear();
    ev.progress.clear();
  }

  engine::Vec3 CarPosition() const { return car->transform().position(); }

  // The object gets no collider and no position, which is enough for Hit but not for a real
  // physics contact. A plane of 0 means no PlaneID component at all, so an index of 0 cannot be
  // asked for, and an empty tag leaves the object's own tag alone.
  engine::GameObject* Obstacle(ECollisionType kind, int plane = 0, const std::string& tag = {}) {
    engine::GameObject* object = world().CreateObject("obstacle");
    object->AddComponent<CollisionType>()->collisionType = kind;
    if (plane != 0) object->AddComponent<PlaneID>()->index = plane;
    if (!tag.empty()) object->SetTag(tag);
    return object;
  }

  // A contact of the car with `other` at `localZ` along the car (world point), normal `n`.
  void Hit(engine::GameObject* other, float localZ, engine::Vec3 n = {-1, 0, 0},
           engine::Collider* collider = nullptr) {
    engine::ContactPoint contact;
    // The point follows the car's position and heading, so a positive localZ stays ahead of the
    // car's origin after it has turned. The normal is passed on as given and does not turn with
    // the car.
    contact.point = car->transform().TransformPoint({0, 0, localZ});
    contact.normal = n;
    engine::Collision collision;
    collision.collider = collider;
    collision.gameObject = other;
    collision.transform = &other->transform();
    // The span points at the local contact, so the collision is valid only during the handler call
    // below and must not be kept.
    collision.contacts = std::span<const engine::ContactPoint>(&contact, 1);
    car->OnCollisionEnter(collision);
  }

  // A trigger volume of a kind, with an animator that knows "collected".
  engine::GameObject* Pickup(ETriggerType kind, int plane = 0) {
    // Built on first use and then shared by each later pickup in the process, across tests too, so
    // it must not be changed for one object.
    static const auto controller = [] {
      auto c = std::make_shared<engine::AnimatorController>("pickup");
      c->AddParameter("collected", engine::AnimatorParameterType::Bool);
      c->AddState("Idle");
      return c;
    }();
    engine::GameObject* object = world().CreateObject("pickup");
    object->AddComponent<TriggerType>()->triggerType = kind;
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetSize({1, 1, 1});
    box->SetIsTrigger(true);
    object->AddComponent<engine::Animator>(controller);
    if (plane != 0) object->AddComponent<PlaneID>()->index = plane;
    return object;
  }
  // The pickup need not be near the car. Calling this twice gives two entries with no exit in
  // between.
  void Enter(engine::GameObject* trigger) { car->OnTriggerEnter(*trigger->GetComponent<engine::Collider>()); }

};

}  // namespace cartest
