/*
 * Runs the track picker: it moves between tracks, sells locked ones and puts the chosen car into
 * the dioramas. SetTrack and the swipes both end in Show, which redraws the screen from
 * currentTrack and passes the track on to TrackManager. The learner park comes before track 0 as a
 * negative index, so diorama entries run one ahead of the tracks: entry 0 is the park, entry 1 is
 * track 0. A swipe also raises trackSwitching, which blocks further swipes until SwitchLock lowers
 * it.
 */
#include "menu/TrackTweener.h"

#include <array>
#include <cstdio>
#include <string>

#include "catalogue/CarColorManager.h"
#include "catalogue/CarsManager.h"
#include "catalogue/ScoresManager.h"
#include "catalogue/TrackManager.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/sequence.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/text.h"
#include "menu/BuyTrackBox.h"
#include "menu/CarTweener.h"
#include "menu/LowMoneyBox.h"
#include "menu/MenuAnimController.h"
#include "menu/TrackDriveStats.h"
#include "online/DioramaEventController.h"
#include "online/GPG.h"
#include "road/scenery/LockedMaterial.h"
#include "run/AchievementTrack.h"

TrackTweener* TrackTweener::Instance = nullptr;

namespace {
void Shown(const TrackTweener::ObjectRef& o, bool shown) {
  if (engine::GameObject* g = o.Get()) g->SetActive(shown);
}
void Write(const TrackTweener::TextRef& t, const std::string& value) {
  if (engine::ui::Text* text = t.Get()) text->SetText(value);
}
// Indexed by track, so the order matters; TrackTitle returns an empty title for a track past the
// end.
constexpr std::array<const char*, 10> kTitles = {"DESERT", "SNOW",   "FOREST", "JAPAN",  "VIETNAM",
                                                 "FRANCE", "MARS",   "POLAND", "MEXICO", "UKRAINE"};
// Without a TrackManager each track counts as locked.
bool Unlocked(int track) { return TrackManager::Instance && TrackManager::Instance->TrackUnlocked(track); }
}  // namespace

void TrackTweener::Awake() {
  Instance = this;
  // Read in Awake because Start needs the count to bring the stored track into range.
  if (ScoresManager::Instance) tracksCount = ScoresManager::Instance->TracksCount;
}

void TrackTweener::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void TrackTweener::Start() {
  int track = TrackManager::Instance ? TrackManager::Instance->GetTrack() : 0;
  // With 10 tracks a stored 12 becomes 9. The upper limit is applied first, so with no tracks at
  // all the result drops below 0 and the park is shown.
  if (track > tracksCount - 1) track = tracksCount - 1;
  if (track < kLearnerPark) track = kLearnerPark;
  SetTrack(track);
}

std::string TrackTweener::TrackNumber(int track) {
  char text[16];
  // Numbers are shown counting from one: track 0 reads "#001" and track 9 "#010", while the park
  // reads "#000".
  std::snprintf(text, sizeof text, "#%03d", track + 1);
  return text;
}

std::string TrackTweener::TrackTitle(int trackIndex) {
  if (trackIndex == kLearnerPark) return "LEARNER PARK";
  if (trackIndex < 0 || trackIndex >= static_cast<int>(kTitles.size())) return {};
  return kTitles[static_cast<size_t>(trackIndex)];
}

std::string TrackTweener::DioramaTexturePath(const std::string& keyId, int colorNumber) {
  return "Textures/Menu/car_" + keyId + "_" + std::to_string(colorNumber);
}

int TrackTweener::Price() const {
  return TrackManager::Instance && currentTrack >= 0 ? TrackManager::Instance->GetTrackPrice(currentTrack) : 0;
}

// Jumps straight to a track, without the swipe lock. An index out of range is logged and leaves
// the shown track as it was.
void TrackTweener::SetTrack(int trackIndex) {
  if (trackIndex < kLearnerPark || trackIndex >= tracksCount) {
    engine::Log::Warning("TrackTweener: no track ", trackIndex);
    return;
  }
  currentTrack = trackIndex;
  Show(false);
}

// The direction is not needed: Moved has already set currentTrack, and Show works from that.
void TrackTweener::ChangeTrack(bool /*next*/) { Show(true); }

void TrackTweener::Show(bool animate) {
  Write(trackNrText, TrackNumber(currentTrack));
  Write(trackNameText, TrackTitle(currentTrack));
  if (animate) trackSwitching = true;
  // Entry currentTrack + 1 alone keeps its logo active, so track 2 lights the logo of entry 3.
  for (size_t i = 0; i < dioramaEventControllers.size(); ++i)
    if (auto* c = dioramaEventControllers[i].Get())
      if (engine::GameObject* logo = c->GetLogoGameObject()) logo->SetActive(static_cast<int>(i) == currentTrack + 1);
  if (TrackManager::Instance) TrackManager::Instance->SetTrack(currentTrack);
  if (TrackDriveStats* stats = driveStats.Get()) stats->ShowStats(currentTrack);
  const bool park = currentTrack < 0;
  // The park is tested first, so its negative index never reaches TrackUnlocked.
  const bool unlocked = park || Unlocked(currentTrack);
  Shown(playBtn, unlocked);
  Shown(playBtn2, unlocked);
  Shown(unlockBtn, !unlocked);
  Shown(unlockBtn2, !unlocked);
  if (!park) Write(unlockBtnText, std::to_string(Price()));
  Shown(zenBtn, !park);
  Shown(camBtn, !park);
  if (engine::Animator* a = zenBtnAnim.Get()) a->SetBool("Disabled", park);
  if (engine::Animator* a = camBtnAnim.Get()) a->SetBool("Disabled", park);
  if (!park)
    if (const ScoresManager* scores = ScoresManager::Instance) {
      Write(bestText, std::to_string(scores->GetRecord(currentTrack)));
      Write(postsText, std::to_string(scores->GetTrackPosts(currentTrack)));
    }
  // The record and the posts belong to tracks, so both texts are hidden for the park rather than
  // left with the last track's numbers.
  for (const TextRef* t : {&bestText, &postsText})
    if (engine::ui::Text* text = t->Get()) text->gameObject()->SetActive(!park);
  Shown(leadBtn, !park);
  if (!park && AchievementTrack::Instance) AchievementTrack::Instance->ShowAch();
  Shown(townBars, !park);
  // The whole box is moved to bring up the current diorama: the park sits at x = 0 and track 2 at
  // three steps.
  if (engine::GameObject* box = tracksBox.Get())
    box->transform().SetLocalPosition({static_cast<float>(currentTrack + 1) * kDioramaStep, 0, 0});
  if (animate) {
    // An earlier timer is stopped first, or it would end the new lock too soon.
    StopSequence("SwitchLock");
    StartSequence("SwitchLock", SwitchLock());
  }
}

engine::Sequence TrackTweener::SwitchLock() {
  co_await engine::WaitSeconds(kSwitchSeconds);
  trackSwitching = false;
}

// currentTrack has to be set before ChangeTrack, because the redraw reads it.
void TrackTweener::Moved(int track, const char* cameraState) {
  currentTrack = track;
  ChangeTrack(true);
  if (!swipeClips.empty())
    if (engine::AudioSource* source = mainAS.Get())
      source->PlayOneShot(swipeClips[static_cast<size_t>(engine::Random::R(0, static_cast<int>(swipeClips.size())))]);
  if (engine::Animator* a = cameraAnim.Get()) a->Play(cameraState);
}

void TrackTweener::NextTrack() {
  if (trackSwitching || trackPicked) return;
  // The round trip includes the park: with 10 tracks, the step after track 9 is the park and the
  // step before the park is track 9.
  Moved(currentTrack + 1 > tracksCount - 1 ? kLearnerPark : currentTrack + 1, "CameraSwipeRight");
}

void TrackTweener::PrevTrack() {
  if (trackSwitching || trackPicked) return;
  Moved(currentTrack - 1 < kLearnerPark ? tracksCount - 1 : currentTrack - 1, "CameraSwipeLeft");
}

// Sells nothing itself: it opens either the purchase box or the low-money box, and
// BuySelectedTrack makes the sale. Holding exactly the price is enough to get the purchase box.
void TrackTweener::UnlockTrack() {
  if (currentTrack < 0) return;
  const int price = Price();
  const int held = ScoresManager::Instance ? ScoresManager::Instance->currentPostcards : 0;
  if (held < price) {
    if (LowMoneyBox* box = noMoneyBox.Get()) {
      box->ShowInf(price, false);
      box->gameObject()->SetActive(true);
    }
    return;
  }
  if (BuyTrackBox* box = buyTrackBox.Get()) {
    // The price is filled in before the box is activated, so the box opens with the right number.
    box->SetPrice(price);
    box->gameObject()->SetActive(true);
  }
}

void TrackTweener::BuySelectedTrack() {
  auto close = [this] {
    if (BuyTrackBox* box = buyTrackBox.Get()) box->gameObject()->SetActive(false);
  };
  ScoresManager* scores = ScoresManager::Instance;
  TrackManager* tracks = TrackManager::Instance;
  const int price = Price();
  // Sold only while the shown track is still locked and the postcards still cover it.
  if (!scores || !tracks || currentTrack < 0 || tracks->TrackUnlocked(currentTrack) || scores->currentPostcards < price) {
    close();
    return;
  }
  // The shown diorama is unlocked in place, so its locked look goes and its car appears without
  // another SetCars.
  const size_t controller = static_cast<size_t>(currentTrack + 1);
  if (controller < dioramaEventControllers.size())
    if (auto* c = dioramaEventControllers[controller].Get()) {
      if (LockedMaterial* look = c->GetEnviroLockedMaterial()) look->ChangeLocked(false);
      if (engine::GameObject* car = c->GetCarGameObject()) car->SetActive(true);
    }
  // Payment and unlocking both come before the save request further down, so the save is asked for
  // once both are done.
  scores->AddPostcards(-price);
  tracks->UnlockTrack(currentTrack);
  Shown(playBtn, true);
  Shown(playBtn2, true);
  Shown(unlockBtn, false);
  Shown(unlockBtn2, false);
  close();
  if (MenuAnimController::Instance) MenuAnimController::Instance->UpdateCurrency();
  if (GPG* gpg = GPG::Instance) {
    gpg->AddTimePlayed(1);
    gpg->SaveGameNow();
  }
}

void TrackTweener::ShowLeads() {
  if (GPG* gpg = GPG::Instance) gpg->ShowLead();
}

namespace {
// The first renderer below `t` whose object names a colour of its own.
const OtherMenuColor* NamedColor(engine::Transform& t) {
  for (engine::Renderer* r : t.gameObject()->GetComponentsInChildren<engine::Renderer>())
    if (auto* c = r->gameObject()->GetComponent<OtherMenuColor>()) return c;
  return nullptr;
}
}  // namespace

// Replaces the car in each diorama with a copy of the picked model. The old car's placement and
// body material are read before it is destroyed, because the copy takes them over. A diorama that
// holds no car is skipped after its locked look is set.
void TrackTweener::SetCars(int carIndex) {
  const CarTweener* picker = CarTweener::Instance;
  const ScoresManager* scores = ScoresManager::Instance;
  const int colorNumber = CarsManager::Instance ? CarsManager::Instance->currentCarColor : 0;
  for (size_t i = 0; i < dioramaEventControllers.size(); ++i) {
    auto* c = dioramaEventControllers[i].Get();
    if (!c) continue;
    const int t = static_cast<int>(i) - 1;
    // The first two entries, the park and track 0, show their car regardless of the unlock state;
    // from entry 2 on it depends on the track, so entry 4 asks about track 3.
    const bool shown = i < 2 || Unlocked(t);
    if (LockedMaterial* look = c->GetEnviroLockedMaterial()) look->ChangeLocked(i >= 2 && !Unlocked(t));
    engine::GameObject* old = c->GetCarGameObject();
    if (!old) continue;
    engine::Transform* parent = old->transform().parent();
    const engine::Vec3 position = old->transform().localPosition();
    const engine::Quat rotation = old->transform().localRotation();
    const engine::Vec3 scale = old->transform().localScale();
    // The park has no track ID of its own to look up and uses that of track 3 for its textures.
    const std::string key = scores ? scores->GetTrackID(i == 0 ? 3 : t) : std::string();

    // The diorama's body material, from the old car: its own "Body", or the active children's.
    std::shared_ptr<engine::Material> body;
    auto takeBody = [&body, &key, colorNumber](engine::Transform* b) {
      if (!b) return;
      b->SetLocalPosition({0, 0, 0});
      if (auto* r = b->gameObject()->GetComponent<engine::Renderer>()) body = r->sharedMaterial();
      // The texture is set on the shared material itself, not on a copy, so whatever else uses
      // that material changes with it.
      if (body) body->SetMainTexture(engine::render_assets::LoadTexture(DioramaTexturePath(key, colorNumber)));
    };
    // A "Body" directly under the car wins over those in its children, and taking it once per
    // child gives the same result each time. Without one, the last active child whose "Body" has a
    // renderer supplies the material.
    for (int k = 0; k < old->transform().childCount(); ++k) {
      engine::Transform* child = old->transform().GetChild(k);
      if (engine::Transform* own = old->transform().Find("Body")) takeBody(own);
      else if (child->gameObject()->activeSelf()) takeBody(child->Find("Body"));
    }
    // Hidden before it is destroyed, so the old and new cars do not show together even if
    // destruction is delayed.
    old->SetActive(false);
    engine::GameObject::Destroy(old);

    engine::GameObject* model = nullptr;
    if (picker && carIndex >= 0 && carIndex < static_cast<int>(picker->carsObjs.size()))
      model = picker->carsObjs[static_cast<size_t>(carIndex)].Get();
    if (!model) {
      // With no model to copy, the controller's car is cleared so that it does not go on naming
      // the destroyed one.
      c->SetCurrentDioramaCar(nullptr);
      continue;
    }
    engine::GameObject* copy = engine::World::Get().Instantiate(model, parent);
    copy->transform().SetLocalPosition(position);
    copy->transform().SetLocalRotation(rotation);
    copy->transform().SetLocalScale(scale);
    // The copy takes its parent's layer, or layer 0 without a parent, rather than keeping the
    // layer of the picker's model.
    copy->SetLayerRecursively(parent ? parent->gameObject()->layer() : 0);
    copy->SetActive(shown);
    c->SetCurrentDioramaCar(copy);
    // Without a body material from the old car, the copy keeps the materials of its model.
    if (!body) continue;
    // An active part that names its own colour overrides the player's colour number; if several
    // do, the last one decides.
    for (int k = 0; k < copy->transform().childCount(); ++k) {
      engine::Transform* child = copy->transform().GetChild(k);
      if (!child->gameObject()->activeSelf()) continue;
      if (const OtherMenuColor* own = NamedColor(*child))
        body->SetMainTexture(engine::render_assets::LoadTexture(DioramaTexturePath(key, own->colorIndex)));
    }
    // The active parts now get the diorama's body material, while renderers tagged "light" keep
    // their own so that the lamps are not painted over.
    for (int k = 0; k < copy->transform().childCount(); ++k) {
      engine::Transform* child = copy->transform().GetChild(k);
      if (!child->gameObject()->activeSelf()) continue;
      for (engine::Renderer* r : child->gameObject()->GetComponentsInChildren<engine::Renderer>(true))
        if (r->gameObject()->tag() != "light") r->SetSharedMaterial(body);
    }
  }
}
