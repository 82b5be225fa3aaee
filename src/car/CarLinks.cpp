/*
 * Turns calls on one replaceable object into calls on the managers, engine services and car
 * objects behind it. A caller asks Get for the form in use and calls a method on it. The method
 * looks its target up afresh, forwards the arguments if the target is there, and otherwise does
 * nothing or returns a fixed default. The class holds no data of its own, so what outlasts a call
 * here is the installed pointer and the static flags and counters of other classes. Small
 * file-local helpers fetch the managers used most, and the ground, touch and button methods talk
 * to the engine directly.
 */
#include "car/CarLinks.h"

#include "run/PhotoMode.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "car/CarFollow.h"
#include "car/CarObject.h"
#include "car/CarRoadLink.h"
#include "car/InputController.h"
#include "car/MobileControllerManager.h"
#include "car/ReviveMe.h"
#include "car/WreckChange.h"
#include "catalogue/AudioManager.h"
#include "catalogue/CarNames.h"
#include "catalogue/CarsManager.h"
#include "catalogue/ScoresManager.h"
#include "catalogue/TrackManager.h"
#include "online/GPG.h"
#include "menu/CarTweener.h"
#include "menu/SwitchOnOff.h"
#include "menu/TrackTweener.h"
#include "run/ChallengeData.h"
#include "run/IngameController.h"
#include "run/LevelingManager.h"
#include "run/tutorial/Tutorial.h"
#include "run/tutorial/TutorialBehaviour.h"
#include "run/tutorial/TutorialDestroyed.h"
#include "run/tutorial/TutorialManager.h"
#include "run/SubtitleManager.h"
#include "road/life/AICars.h"
#include "road/life/CarAI.h"
#include "road/roadside/CoffeeMissed.h"
#include "road/roadside/CollectFX.h"
#include "road/roadside/GasStation.h"
#include "road/roadside/HiddenCap.h"
#include "road/roadside/Motel.h"
#include "road/roadside/ObstacleManager.h"
#include "road/roadside/VisibleCap.h"
#include "road/life/ConeFlying.h"
#include "road/MaterialsManager.h"
#include "road/life/PolicePatrol.h"
#include "road/RoadManager.h"
#include "road/life/TireStack.h"

namespace {
// Being a function-local static, the live form is built on the first call that needs it, so it
// does not depend on the order in which global objects of other files are initialised.
CarLinks& LiveLinks() {
  static CarLinks live;
  return live;
}
// Null means the live form is in use. The pointer does not own its object: whoever installs a form
// must keep it alive until another one, or null, is set.
CarLinks* installed = nullptr;
}  // namespace

// The choice is made on every call, so a reference kept from before a Set still points to the
// earlier form. Call Get again after a Set.
CarLinks& CarLinks::Get() { return installed ? *installed : LiveLinks(); }
// The previous form is simply replaced, not deleted or remembered, so nested installs must restore
// the outer form themselves.
void CarLinks::Set(CarLinks* links) { installed = links; }

// --- road ---
namespace {
// Reading Instance anew each time lets the links follow a manager that comes or goes with its
// scene. A stored copy could outlive its object.
RoadManager* Road() { return RoadManager::Instance; }
}  // namespace
void CarLinks::RoadAttachCar() {
  // A controller that is already linked stays, so repeated calls change nothing after the first.
  // Otherwise the road gets the address of the shared link object, which has to outlive the road's
  // use of it.
  if (RoadManager* road = Road(); road && !road->carController) road->carController = &CarRoadLink::Shared();
}
void CarLinks::RoadResetRoadChange(int change) {
  if (RoadManager* road = Road()) road->ResetRoadChange(change);
}
void CarLinks::RoadResetRoad() {
  if (RoadManager* road = Road()) road->ResetRoad();
}
void CarLinks::RoadStartGenerate() {
  if (RoadManager* road = Road()) road->StartGenerate();
}
void CarLinks::RoadMakeRoadAsphalt() {
  if (RoadManager* road = Road()) road->MakeRoadAsphalt();
}
void CarLinks::RoadSetRoadLevel(int level) {
  // This writes the field and nothing more; building the road is asked for by separate calls such
  // as RoadStartGenerate.
  if (RoadManager* road = Road()) road->roadLevel = level;
}
void CarLinks::RoadPlaceFirstTownSign() {
  if (RoadManager* road = Road()) road->PlaceFirstTownSign();
}
void CarLinks::RoadStopRoad() {
  if (RoadManager* road = Road()) road->StopRoad();
}
void CarLinks::RoadSetMoreCoins(bool on) {
  if (RoadManager* road = Road()) road->moreCoins = on;
}
// False stands both for a road that does not start on dirt and for no road at all.
bool CarLinks::RoadDirtStart() { return Road() && Road()->dirtStart; }
void CarLinks::RoadSetCurrentDistance(float shownDistance) {
  if (RoadManager* road = Road()) road->SetCurrentDistance(shownDistance);
}

// --- traffic ---
namespace {
AICars* Traffic() { return AICars::Instance; }
}  // namespace
// TrafficKeepsLeft answers false without a traffic manager as well as for traffic that does not
// keep left, so this is the call that tells the two apart.
bool CarLinks::TrafficExists() { return Traffic() != nullptr; }
bool CarLinks::TrafficKeepsLeft() { return Traffic() && Traffic()->leftTraffic; }
// Three flags are written together to put the manager in its start-of-run state. No method of the
// manager is called here, unlike TrafficResetCars.
void CarLinks::TrafficRunReset() {
  if (AICars* traffic = Traffic()) {
    traffic->setLeft = true;
    traffic->setCars = true;
    traffic->noTraffic = false;
  }
}
void CarLinks::TrafficPauseSounds(bool pause) {
  AICars* traffic = AICars::Instance;
  if (!traffic) return;
  // An entry may be an empty reference, and a car may lack a CarAI. Either is skipped, so one gap
  // in the list does not keep the remaining cars from being paused or resumed.
  for (const auto& ref : traffic->AICar)
    if (engine::GameObject* car = ref.Get())
      if (auto* ai = car->GetComponent<CarAI>()) ai->PauseSound(pause);
}
// The lights are searched by tag on every call, so those that appeared since the last call are
// covered too. Lights spawned afterwards are not, and need another call.
void CarLinks::PoliceLightSounds(bool enabled) {
  engine::World* world = engine::World::Current();
  if (!world) return;
  std::vector<engine::GameObject*> lights;
  world->FindAllWithTag("police_light", lights);
  // The audio source itself is enabled or disabled, and the light object stays as it is. A tagged
  // object without an audio source is passed over.
  for (engine::GameObject* light : lights)
    if (auto* sound = light->GetComponent<engine::AudioSource>()) sound->SetEnabled(enabled);
}
void CarLinks::PoliceHideLights(const engine::Ref<PolicePatrol>& left, const engine::Ref<PolicePatrol>& right) {
  PolicePatrol* l = left.Get();
  PolicePatrol* r = right.Get();
  // It is both or neither: with the left post set and the right one empty, the left lights are
  // left as they are. PoliceSlowDown follows the same rule.
  if (!l || !r) return;
  l->HideLights();
  r->HideLights();
}
void CarLinks::DeactivatePoliceCars() {
  engine::World* world = engine::World::Current();
  if (!world) return;
  std::vector<engine::GameObject*> cars;
  // All cars are collected before the first one is switched off, so changing their active state
  // cannot disturb the search.
  world->FindAllWithTag("police_car", cars);
  for (engine::GameObject* car : cars) car->SetActive(false);
}

// --- the run's display ---
engine::GameObject* CarLinks::DisplayObject() {
  // Callers must allow for null, which is the answer in a scene without a display controller.
  return IngameController::Instance ? IngameController::Instance->gameObject() : nullptr;
}
namespace {
IngameController* Display() { return IngameController::Instance; }
}  // namespace
void CarLinks::SetSteerPanel(int type) {
  if (IngameController* d = Display()) d->SetSteerPanel(type);
}
void CarLinks::ResetDistance() {
  if (IngameController* d = Display()) d->ResetDistance();
}
void CarLinks::HideShieldAll() {
  if (IngameController* d = Display()) d->HideShieldAll();
}
void CarLinks::ShowDonut(bool show) {
  if (IngameController* d = Display()) d->ShowDonut(show);
}
void CarLinks::ShowPolice(bool show) {
  if (IngameController* d = Display()) d->ShowPolice(show);
}
void CarLinks::SetDriftMulti(float value) {
  if (IngameController* d = Display()) d->SetDriftMulti(value);
}
void CarLinks::DisplayRefueled() {
  if (IngameController* d = Display()) d->Refueled();
}
// Without a display these four steer queries all answer false, and the short-circuit means the
// coordinates are not looked at.
bool CarLinks::GetLeftSteer(float x, float y) { return Display() && Display()->GetLeftSteer(x, y); }
bool CarLinks::GetRightSteer(float x, float y) { return Display() && Display()->GetRightSteer(x, y); }
bool CarLinks::GetDriftSteer(float x, float y) { return Display() && Display()->GetDriftSteer(x, y); }
bool CarLinks::GetBrakeSteer(float x, float y) { return Display() && Display()->GetBrakeSteer(x, y); }
void CarLinks::ShowBrake() {
  if (IngameController* d = Display()) d->ShowBrake();
}
void CarLinks::SetBrakesBar(float value) {
  if (IngameController* d = Display()) d->SetBrakesBar(value);
}
void CarLinks::UpdateDistance(float shownDistance) {
  if (IngameController* d = Display()) d->UpdateDistance(shownDistance);
}
void CarLinks::SetFuelBar(float fuel) {
  if (IngameController* d = Display()) d->SetFuelBar(fuel);
}
void CarLinks::FuelAlmostEmpty() {
  if (IngameController* d = Display()) d->FuelAlmostEmpty();
}
void CarLinks::ShowPauseMenu(bool show) {
  if (IngameController* d = Display()) d->ShowPauseMenu(show);
}
void CarLinks::BlockScreen() {
  if (IngameController* d = Display()) d->Block();
}

// --- catalogue and score store ---
namespace {
CarsManager* Cars() { return CarsManager::Instance; }
AudioManager* Audio() { return AudioManager::Instance; }
}  // namespace
// The fallback 0 is also an ordinary car index, so a caller cannot tell from the result that the
// catalogue is missing.
int CarLinks::CurrentCar() { return Cars() ? Cars()->GetCurrentCarIndex() : 0; }
void CarLinks::ChangeCar(int index) {
  if (CarsManager* cars = Cars()) cars->ChangeCar(index);
}
void CarLinks::ChangeCarColor(int colour) {
  if (CarsManager* cars = Cars()) cars->ChangeCarColor(colour);
}
// Here the default is true, not false: without a catalogue nothing can say that a car is locked,
// so every index counts as unlocked, even one out of range.
bool CarLinks::CarUnlocked(int index) { return !Cars() || Cars()->CarUnlocked(index); }
std::array<int, 4> CarLinks::CarUpgrades(int index) {
  // Valid indexes run from 0 to kCarCount - 1. An index of -1 or kCarCount gives four zeros, the
  // same as a car without upgrades, and does not reach the manager.
  if (!Cars() || index < 0 || index >= CarNames::kCarCount) return {0, 0, 0, 0};
  return Cars()->GetCarUpgrades(index);
}
std::string CarLinks::CarObjName(int index) {
  // The range check guards the array read below. The names come from a static table, so this works
  // without a CarsManager.
  if (index < 0 || index >= CarNames::kCarCount) return {};
  return std::string(CarNames::carObjNames[index]);
}
std::string_view CarLinks::CoolSuffix() { return CarNames::coolSuffix; }
void CarLinks::ResetCoins() {
  if (ScoresManager::Instance) ScoresManager::Instance->ResetCoins();
}
// The mode is a static flag of the store's class, so it can be read even when no ScoresManager
// exists.
bool CarLinks::ZenMode() { return ScoresManager::isZenMode; }
void CarLinks::AddCoins(int caps) {
  if (ScoresManager::Instance) ScoresManager::Instance->AddCoins(caps);
}

// --- gamepad, revive, progression, hints, subtitles ---
bool CarLinks::GamepadOn() {
  return MobileControllerManager::Instance && MobileControllerManager::Instance->gamepadOn;
}
// The flag is static, so it is stored even with no ReviveMe in the scene, and it stays as set
// until something writes it again. Whoever disables the revive must also enable it again.
void CarLinks::SetReviveDisabled(bool disabled) { ReviveMe::disableShow = disabled; }
void CarLinks::ReportBrakeChallenge() {
  // One brake use is reported as a step of 1 with addIt true. The manager is called directly, so a
  // form that overrides ReportProgress does not see this report and must override this method as
  // well.
  if (LevelingManager::Instance) LevelingManager::Instance->ReportProgress(ChallengeType::Brakes, 1, true);
}
bool CarLinks::TutorialExists() { return Tutorial::Instance != nullptr; }
void CarLinks::ResetTutorial() {
  if (Tutorial::Instance) Tutorial::Instance->ResetTutorial();
}
bool CarLinks::SteeringFirst() { return Tutorial::Instance && Tutorial::Instance->SteeringFirst(); }
bool CarLinks::BrakesFirst() { return Tutorial::Instance && Tutorial::Instance->BrakesFirst(); }
void CarLinks::ShowSubtitle(int set, float delay) {
  if (SubtitleManager::Instance) SubtitleManager::Instance->ShowSubtitle(set, delay);
}

// --- music and sound effects ---
void CarLinks::RestartMusic() {
  if (AudioManager* audio = Audio()) audio->RestartMusic();
}
void CarLinks::PlayMusic(int layer) {
  if (AudioManager* audio = Audio()) audio->PlayMusic(layer);
}
void CarLinks::CarCrashedSound() {
  // This is a different sound call from CarCrash further down, which forwards to the manager's
  // CarCrash. The two names differ by little, so check which one is meant before changing a
  // caller.
  if (AudioManager* audio = Audio()) audio->CarCrashed();
}
void CarLinks::Brakes(bool dirt) {
  if (AudioManager* audio = Audio()) audio->Brakes(dirt);
}
void CarLinks::BrakesOff() {
  if (AudioManager* audio = Audio()) audio->BrakesOff();
}
void CarLinks::CarRunning(float pitch, float volume) {
  if (AudioManager* audio = Audio()) audio->CarRunning(pitch, volume);
}
void CarLinks::MusicVolume(float volume) {
  if (AudioManager* audio = Audio()) audio->MusicVolume(volume);
}
void CarLinks::MusicStop(bool stop) {
  if (AudioManager* audio = Audio()) audio->MusicStop(stop);
}
void CarLinks::RandomCoin() {
  if (AudioManager* audio = Audio()) audio->RandomCoin();
}

// --- environment look ---
namespace {
MaterialsManager* Materials() { return MaterialsManager::Instance; }
}  // namespace
void CarLinks::ResetFog(CarObject* car) {
  if (MaterialsManager* materials = Materials()) materials->ResetFog(car);
}
void CarLinks::JunkyardColor(bool on) {
  if (MaterialsManager* materials = Materials()) materials->JunkyardColor(on);
}
void CarLinks::DayCycle() {
  if (MaterialsManager* materials = Materials()) materials->DayCycle();
}
void CarLinks::UpdateMaterials(const engine::Vec3& carPosition) {
  if (MaterialsManager* materials = Materials()) materials->UpdateMaterials(carPosition);
}

// --- world queries ---
GroundHit CarLinks::ProbeGround(const engine::Vec3& front, const engine::Vec3& back) {
  // The result starts all false and the two rays can only switch flags on, so their order does not
  // matter. With the front ray on "Motel" and the back ray on an untagged collider, hit, asphalt
  // and motel all end up true.
  GroundHit ground;
  for (const engine::Vec3& origin : {front, back}) {
    engine::RaycastHit hit;
    // The ray goes straight down for at most 10 units. A miss skips just this origin, so the car
    // still counts as grounded when one end hangs over a gap. The collider test must come before
    // its tag is read.
    if (!engine::Physics::Raycast(origin, -engine::kUp, 10, hit) || !hit.collider) continue;
    ground.hit = true;
    const std::string& tag = hit.collider->gameObject()->tag();
    // A motel's ground counts as asphalt too, so motel being true implies asphalt, and either
    // implies hit.
    if (tag == "Asphalt" || tag == "Motel") ground.asphalt = true;
    if (tag == "Motel") ground.motel = true;
  }
  return ground;
}
int CarLinks::ReadTouches(std::array<CarTouch, 2>& out) {
  const std::vector<engine::Touch>& touches = engine::Input::touches();
  const int n = static_cast<int>(touches.size());
  // Writing stops after two slots while the count does not. Three touches fill both slots and
  // return 3, so callers must not use the result as a bound for out. With one touch out[1] keeps
  // its old contents, and with none both slots do.
  for (int i = 0; i < n && i < 2; ++i) {
    out[i].position = touches[i].position;
    // The phase is converted by its number, not its name. CarTouchPhase must therefore keep the
    // same order as the engine's phases, or touches would be read in the wrong phase without any
    // error.
    out[i].phase = static_cast<CarTouchPhase>(touches[i].phase);
  }
  return n;
}
engine::Vec2 CarLinks::ScreenSize() {
  return {static_cast<float>(engine::Input::screenWidth()), static_cast<float>(engine::Input::screenHeight())};
}
// The name is returned as a string of its own, so it stays valid after the scene changes.
std::string CarLinks::ActiveSceneName() { return engine::SceneManager::GetActiveScene().name; }
void CarLinks::LoadScene(std::string_view name) { engine::SceneManager::LoadScene(name); }
bool CarLinks::EscapeWentDown() { return engine::Input::GetKeyDown(engine::Key::Escape); }

// A failed search gives null, which ButtonInteractable and PressButton both accept, so the result
// can be passed straight on.
engine::GameObject* CarLinks::FindButton(std::string_view name) { return engine::GameObject::Find(name); }
bool CarLinks::ButtonInteractable(engine::GameObject* button) {
  auto* b = button ? button->GetComponent<engine::ui::Button>() : nullptr;
  // False covers a null object, an object without a Button, and a button that cannot be used at
  // the moment.
  return b && b->IsInteractable();
}
void CarLinks::PressButton(engine::GameObject* button) {
  // Whether the button is interactable is not asked here. A caller that cares must call
  // ButtonInteractable first.
  if (auto* b = button ? button->GetComponent<engine::ui::Button>() : nullptr) b->Press();
}

void CarLinks::PagePicker(PickerPage page) {
  CarTweener* cars = CarTweener::Instance;
  TrackTweener* tracks = TrackTweener::Instance;
  // Each case tests just the tweener it uses, so a menu with a car picker and no track picker can
  // still page its cars. There is no default case: a new PickerPage value does nothing until it
  // gets a case here.
  switch (page) {
    case PickerPage::NextCar: if (cars) cars->NextCar(); break;
    case PickerPage::PrevCar: if (cars) cars->PrevCar(); break;
    case PickerPage::UpCar: if (cars) cars->UpCar(); break;
    case PickerPage::DownCar: if (cars) cars->DownCar(); break;
    case PickerPage::NextTrack: if (tracks) tracks->NextTrack(); break;
    case PickerPage::PrevTrack: if (tracks) tracks->PrevTrack(); break;
  }
}
bool CarLinks::GamepadHintsExist() { return SwitchOnOff::Instance != nullptr; }
void CarLinks::ToggleGamepadHints(bool on) {
  // With a toggler present, the change goes through ObjectsToggle and the static flag is not
  // written here.
  if (SwitchOnOff* hints = SwitchOnOff::Instance) hints->ObjectsToggle(on);
  else SwitchOnOff::isControllerOn = on;  // the next scene's toggler applies it when it starts
}

// ===== what the car meets and how a run ends =====
// Neighbours that have not arrived yet (photo mode) are reached here once they exist; until then
// their calls do nothing.
namespace {
ScoresManager* Scores() { return ScoresManager::Instance; }
LevelingManager* Leveling() { return LevelingManager::Instance; }
}  // namespace

// --- road: pickups, obstacles and stops ---
void CarLinks::RoadDeleteRock(int index, engine::GameObject* go) {
  if (RoadManager* road = Road()) road->DeleteRock(index, go);
}
void CarLinks::RoadDeletePowerupOnPickup(int index, engine::GameObject* go) {
  if (RoadManager* road = Road()) road->DeletePowerupOnPickup(index, go);
}
void CarLinks::RoadPlaceServiceNow() {
  if (RoadManager* road = Road()) road->PlaceServiceNow();
}
void CarLinks::ObstaclesResetAll() {
  if (ObstacleManager::Instance) ObstacleManager::Instance->ResetAll();
}
bool CarLinks::PickupGas(engine::GameObject* stop) {
  auto* station = stop ? stop->GetComponent<GasStation>() : nullptr;
  if (station) station->PickupGas();
  // True says that the object is a gas station, not that any fuel was given.
  return station != nullptr;
}
void CarLinks::ShowCollectVFX(engine::GameObject* pickup) {
  if (auto* fx = pickup ? pickup->GetComponent<CollectFX>() : nullptr) fx->ShowVFX();
}
void CarLinks::DisableMissedChecker(engine::GameObject* stop) {
  if (auto* checker = stop ? stop->GetComponent<CoffeeMissed>() : nullptr) checker->DisableMissedChecker();
}
void CarLinks::CapCollected(engine::GameObject* cap) {
  // The path runs from the cap to its VisibleCap, then through the hc reference to the hidden cap.
  // A null object, a missing component or an empty reference ends it quietly.
  auto* visible = cap ? cap->GetComponent<VisibleCap>() : nullptr;
  if (HiddenCap* hidden = visible ? visible->hc.Get() : nullptr) hidden->CapCollected();
  // A motel's caps count towards its prizes the same way.
  auto* motelCap = cap ? cap->GetComponent<MotelCap>() : nullptr;
  // This check is independent of the one above, so a cap carrying both components would be counted
  // in both groups.
  if (Motel* motel = motelCap ? motelCap->mot.Get() : nullptr) motel->CapCollected();
}

// --- traffic, police and hazards ---
void CarLinks::TrafficSetLeft() {
  // Only setLeft is touched; TrafficRunReset also writes setCars and noTraffic.
  if (AICars* traffic = Traffic()) traffic->setLeft = true;
}
void CarLinks::TrafficSetNoTraffic(bool on) {
  if (AICars* traffic = Traffic()) traffic->noTraffic = on;
}
void CarLinks::TrafficResetCars() {
  if (AICars* traffic = Traffic()) traffic->ResetCars();
}
bool CarLinks::StopTrafficCar(engine::GameObject* car) {
  CarAI* ai = car ? car->GetComponent<CarAI>() : nullptr;
  if (ai) ai->StopCar();
  return ai != nullptr;
}
void CarLinks::ConeFly(engine::GameObject* cone, const engine::Vec3& moveDir) {
  if (!cone) return;
  // The flight component is added at this moment, whereas TiresFly needs its component to be on
  // the stack already. The direction is set after AddComponent returns, so code that runs while
  // the component is being added cannot see it yet.
  if (auto* flight = cone->AddComponent<ConeFlying>()) flight->moveDir = moveDir;
}
void CarLinks::TiresFly(engine::GameObject* stack, const engine::Vec3& direction) {
  if (auto* tires = stack ? stack->GetComponent<TireStack>() : nullptr) tires->MakeThemFly(direction);
}
void CarLinks::PoliceShowLights(engine::GameObject* post) {
  // The search goes up through the parents, so the caller may pass a child part of the police
  // post, such as the piece that was touched.
  if (auto* patrol = post ? post->GetComponentInParent<PolicePatrol>() : nullptr) patrol->ShowLights();
}
void CarLinks::PoliceSlowDown(const engine::Ref<PolicePatrol>& left, const engine::Ref<PolicePatrol>& right) {
  PolicePatrol* l = left.Get();
  PolicePatrol* r = right.Get();
  if (!l || !r) return;
  l->SlowDown();
  r->SlowDown();
}

// --- the run's display and its end-of-run screens ---
void CarLinks::SetDamageBar(int value) {
  if (IngameController* d = Display()) d->SetDamageBar(value);
}
void CarLinks::ShowShield(bool show, int slot) {
  if (IngameController* d = Display()) d->ShowShield(show, slot);
}
void CarLinks::FuelAnimationOff() {
  if (IngameController* d = Display()) d->FuelAnimationOff();
}
void CarLinks::ShowRevive() {
  if (IngameController* d = Display()) d->ShowRevive();
}
void CarLinks::ShowScore(int score, int money, float delay, bool record, const std::string& track) {
  if (IngameController* d = Display()) d->ShowScore(score, money, delay, record, track);
}
void CarLinks::TutorialPassed(bool passed) {
  if (IngameController* d = Display()) d->TutorialPassed(passed);
}
void CarLinks::ShowTutorial(float delay) {
  if (IngameController* d = Display()) d->ShowTutorial(delay);
}
void CarLinks::PhotoSetScore(int score) {
  if (PhotoMode* photo = PhotoMode::Instance) photo->SetScore(score);
}

// --- progression and tutorial ---
void CarLinks::ReportProgress(ChallengeType challenge, float value, bool addIt) {
  if (LevelingManager* leveling = Leveling()) leveling->ReportProgress(challenge, value, addIt);
}
bool CarLinks::IsLearner() { return Leveling() && Leveling()->IsLearner(); }
void CarLinks::TutSeen(int index) {
  // The tutorial calls in this section go to three separate singletons: Tutorial,
  // TutorialBehaviour and TutorialManager. Each is tested on its own, because one being present
  // says nothing about the others.
  if (Tutorial::Instance) Tutorial::Instance->TutSeen(index);
}
void CarLinks::BreakTutorial() {
  if (TutorialBehaviour::Instance) TutorialBehaviour::Instance->BreakTutorial();
}
void CarLinks::TutorialSetDone() {
  if (TutorialBehaviour::Instance) TutorialBehaviour::Instance->SetDone();
}
void CarLinks::TutorialDestroyed(engine::GameObject* target) {
  // The leading :: is needed. Inside this method the plain name TutorialDestroyed means the method
  // itself and would hide the component class of the same name.
  if (auto* marker = target ? target->GetComponent<::TutorialDestroyed>() : nullptr) marker->Destroyed();
}
void CarLinks::TutorialSetPassed(bool passed) {
  if (TutorialManager::Instance) TutorialManager::Instance->SetPassed(passed);
}
void CarLinks::TutorialSetTexts() {
  if (TutorialManager::Instance) TutorialManager::Instance->SetTexts();
}

// --- games service ---
void CarLinks::IncrementAch(const std::string& id, int steps) {
  if (GPG::Instance) GPG::Instance->IncrementAch(id, steps);
}
void CarLinks::UnlockAch(const std::string& id) {
  if (GPG::Instance) GPG::Instance->UnlockAch(id);
}
int CarLinks::StepAchievementCounter(AchievementCounter counter) {
  // The counters are static members, so they advance even with no GPG object. The increment comes
  // before the return: a counter at 4 becomes 5 and 5 is returned. Nothing is sent to the service
  // here; that takes a separate IncrementAch or UnlockAch call.
  switch (counter) {
    case AchievementCounter::Destroy: return ++GPG::destroyLevel;
    case AchievementCounter::Fuel: return ++GPG::fuelLevel;
    case AchievementCounter::Foodie: return ++GPG::foodieLevel;
  }
  // Reached just for a value outside the three enumerators, in which case no counter has moved.
  return 0;
}
void CarLinks::AddTimePlayed(int seconds) {
  if (GPG::Instance) GPG::Instance->AddTimePlayed(seconds);
}

// --- score store ---
int CarLinks::Money() { return Scores() ? Scores()->GetMoney() : 0; }
int CarLinks::Postcards() { return Scores() ? Scores()->GetPostcards() : 0; }
void CarLinks::AddMoney(int amount) {
  if (ScoresManager* scores = Scores()) scores->AddMoney(amount);
}
void CarLinks::AddPostcards(int amount) {
  if (ScoresManager* scores = Scores()) scores->AddPostcards(amount);
}
void CarLinks::AddCoffin(int n) {
  if (ScoresManager* scores = Scores()) scores->AddCoffin(n);
}
void CarLinks::AddRobots(int n) {
  if (ScoresManager* scores = Scores()) scores->AddRobots(n);
}
void CarLinks::AddFuelColl() {
  if (ScoresManager* scores = Scores()) scores->AddFuelColl();
}
void CarLinks::AddServiceColl() {
  if (ScoresManager* scores = Scores()) scores->AddServiceColl();
}
void CarLinks::AddDonut() {
  // AddDonut and AddDonutColl are separate calls on the store, and neither triggers the other
  // here. A caller that wants both must make both.
  if (ScoresManager* scores = Scores()) scores->AddDonut();
}
void CarLinks::AddDonutColl() {
  if (ScoresManager* scores = Scores()) scores->AddDonutColl();
}
int CarLinks::CoinsCollected() { return Scores() ? Scores()->GetCoins() : 0; }
bool CarLinks::HalfRecord(int score, const std::string& track) {
  // With no score store there is no record to beat.
  return !Scores() || Scores()->HalfRecord(score, track);
}
bool CarLinks::SaveScore(int score, const std::string& carSetupName, const std::string& track, float runTime) {
  // Without a store nothing is saved and the answer is false, so no new record is announced. Note
  // that HalfRecord defaults the other way, to true.
  return Scores() && Scores()->SaveScore(score, carSetupName, track, runTime);
}
void CarLinks::SaveStats(float distanceKm, float points, int carIndex) {
  if (ScoresManager* scores = Scores()) scores->SaveStats(distanceKm, points, carIndex);
}
// As with CurrentCar, the fallback 0 is also a possible real answer.
int CarLinks::CurrentTrack() { return TrackManager::Instance ? TrackManager::Instance->GetTrack() : 0; }

// --- sound effects ---
void CarLinks::CarHit(float volume) {
  if (AudioManager* audio = Audio()) audio->CarHit(volume);
}
void CarLinks::CarBumpSound(float volume) {
  if (AudioManager* audio = Audio()) audio->CarBump(volume);
}
void CarLinks::CoinCollected() {
  if (AudioManager* audio = Audio()) audio->CoinCollected();
}
void CarLinks::RandomBollard() {
  if (AudioManager* audio = Audio()) audio->RandomBollard();
}
void CarLinks::GasRefuelled() {
  if (AudioManager* audio = Audio()) audio->GasRefuelled();
}
void CarLinks::Rocket() {
  if (AudioManager* audio = Audio()) audio->Rocket();
}
void CarLinks::HornClose() {
  if (AudioManager* audio = Audio()) audio->HornClose();
}
void CarLinks::GameOverSound() {
  if (AudioManager* audio = Audio()) audio->GameOver();
}
void CarLinks::CarCrash() {
  if (AudioManager* audio = Audio()) audio->CarCrash();
}

// --- environment look, vibration, camera ---
void CarLinks::ChangeFog(int diff, CarObject* car) {
  if (MaterialsManager* materials = Materials()) materials->ChangeFog(diff, car);
}
void CarLinks::HitVibration(float magnitude) {
  if (InputController::Instance) InputController::Instance->HitVibration(magnitude);
}
void CarLinks::ShakeItBaby(float multiplier) {
  // This shake takes a single multiplier, while ShakeIt below takes a duration and a magnitude.
  // They are separate methods of the camera, so the arguments are not interchangeable.
  if (CarFollow::Instance) CarFollow::Instance->ShakeItBaby(multiplier);
}
void CarLinks::ShakeIt(float duration, float magnitude) {
  if (CarFollow::Instance) CarFollow::Instance->ShakeIt(duration, magnitude);
}
void CarLinks::ChaseCamOn() {
  if (CarFollow::Instance) CarFollow::Instance->ChaseCamOn();
}
void CarLinks::ChaseCamOff() {
  if (CarFollow::Instance) CarFollow::Instance->ChaseCamOff();
}
void CarLinks::ReviveCamera(const engine::Vec3& position, const engine::Quat& rotation) {
  if (CarFollow::Instance) CarFollow::Instance->ReviveCamera(position, rotation);
}

// --- the car model's effects, materials and signs ---
void CarLinks::CarHitVFX(CarObject* car, const engine::Vec3& position) {
  // The methods of this section work on the car they are given, not on a singleton. The test
  // catches null but not a pointer to a destroyed car, so the caller must pass one that is still
  // alive.
  if (car) car->CarHitVFX(position);
}
void CarLinks::CrashRock(CarObject* car, const engine::Vec3& position, int coins) {
  if (car) car->CrashRock(position, coins);
}
void CarLinks::JunkMaterial(CarObject* car) {
  if (car) car->JunkMaterial();
}
void CarLinks::ResetMaterial(CarObject* car, bool shared) {
  if (car) car->ResetMaterial(shared);
}
void CarLinks::ToggleShield(CarObject* car) {
  // No wanted state is passed, so repeating this call is not the same as making it once.
  if (car) car->ToggleShield();
}
engine::Transform* CarLinks::MagnetTransform(CarObject* car) {
  engine::GameObject* magnet = car ? car->magnetObj.Get() : nullptr;
  // The transform belongs to the magnet object and must not be used after that object is gone.
  // Null comes back for a null car as well as for an empty magnet reference.
  return magnet ? &magnet->transform() : nullptr;
}
void CarLinks::SetMagnetRot(CarObject* car, const engine::Vec3& rotation) {
  // The rotation is stored in the car's field; the transform returned by MagnetTransform is not
  // turned here.
  if (car) car->magnetRot = rotation;
}
void CarLinks::ChangeWreck(WreckChange* wreck) {
  if (wreck) wreck->ChangeWreck();
}
