/*
 * Runs the avatar wall: it keeps the wall in step with the scroll view and turns taps and gamepad
 * steps into choices. A tap and PickPhoto both end in Pick, which wears an unlocked avatar,
 * reports too few postcards or opens the buying dialog. Between that dialog and BuyAvatar the
 * choice is kept in the photo list's pickedAvatar. The gamepad's cursor lives in the photo list
 * too; this class scrolls to wherever the list says it has landed.
 */
#include "menu/PhotoScroller.h"

#include <array>
#include <cmath>

#include "catalogue/AvatarsLoader.h"
#include "catalogue/PlayerManager.h"
#include "catalogue/ScoresManager.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "menu/BuyCharBox.h"
#include "menu/LowMoneyBox.h"
#include "menu/MenuAnimController.h"
#include "menu/PhotoList.h"
#include "menu/PhotoPined.h"
#include "menu/PlayerPresenter.h"
#include "menu/WallTap.h"
#include "online/GPG.h"

namespace {
// An unset reference counts as hidden, and so does an active object under an inactive parent.
bool Shown(const PhotoScroller::ObjectRef& o) {
  engine::GameObject* g = o.Get();
  return g && g->activeInHierarchy();
}
// The buttons of the panel's own dialogs: while one stands, a press on the wall is theirs.
constexpr std::array<std::string_view, 3> kBlockingButtons = {"UpdateButton", "CloseButton", "Buy1Btn"};
}  // namespace

void PhotoScroller::Awake() { scrollerRef = gameObject()->GetComponent<engine::ui::ScrollView>(); }

void PhotoScroller::OnEnable() {
  // Position 1 is the top of the scroll range, so the wall does not reopen where it was left.
  if (engine::ui::ScrollView* s = scroller()) s->SetVerticalNormalizedPosition(1);
  if (auto* events = engine::ui::EventSystem::Current()) events->SetSelected(gameObject());
  LayOutMasks();
}

void PhotoScroller::OnDisable() {
  if (auto* events = engine::ui::EventSystem::Current()) events->ClearSelection();
}

// Lines up each mask with its trace object as the photo camera sees it. In a viewport 1000 high,
// an object at 0.75 lies 250 below the top, so its mask gets height 1250 and offset -250. A
// missing trace or mask skips that pair; a missing camera, viewport or container skips both.
void PhotoScroller::LayOutMasks() {
  engine::Camera* cam = photoCam.Get();
  engine::ui::RectTransform* viewport = viewportTransform.Get();
  engine::ui::RectTransform* container = maskContainer.Get();
  if (!cam || !viewport || !container) return;
  const std::pair<const ObjectRef*, const RectRef*> pairs[] = {{&traceObject, &imageMask1}, {&traceObject2, &imageMask2}};
  for (auto [trace, mask] : pairs) {
    engine::GameObject* t = trace->Get();
    engine::ui::RectTransform* m = mask->Get();
    if (!t || !m) continue;
    const float v = cam->WorldToViewportPoint(t->transform().position()).y;
    const float y = (1 - v) * viewport->rect().height;
    const float w = static_cast<float>(engine::RoundToInt(container->rect().width / 2));
    m->SetSizeDelta({w, 1500 - y});
    m->SetAnchoredPosition({0, -y});
  }
}

int PhotoScroller::GetCurrentLine() const { return engine::RoundToInt(keysWallPosition.y / kRowPitch); }

void PhotoScroller::Update() {
  // The scroll is followed before the tap is tested, so a hit is looked up after this frame's wall
  // update.
  wall_tap::FollowScroll(keysWall.Get(), scroller(), keysWallHeight, keysWallPosition);
  Tap();
}

// The two dialogs are passed on separately from mayBegin, which also covers the named buttons but
// is lowered for them just on the frame a touch begins.
void PhotoScroller::Tap() {
  const bool dialog = Shown(charBuyBox) || Shown(lowMoneyBox);
  // The named buttons are looked for only when a press begins, not every frame.
  bool mayBegin = !dialog;
  const auto& input = engine::InputSystem::Get();
  if (mayBegin && input.touchCount() > 0 && input.GetTouch(0).phase == engine::TouchPhase::Began)
    for (std::string_view name : kBlockingButtons)
      if (mayBegin && engine::GameObject::Find(name)) mayBegin = false;
  engine::Vec2 at;
  if (!wall_tap::Ended(tapStart, tapStartPos, tapping, mayBegin, dialog, at)) return;
  engine::GameObject* o = wall_tap::HitAt(scrollerCam.Get(), at);
  if (!o) return;
  if (PhotoPined* photo = o->GetComponent<PhotoPined>()) Pick(*photo);
  else if (o->name() == "PhotoChange") FirstRow();
}

// Having exactly the price is enough: with 100 postcards a photo at 100 opens the buying dialog,
// while one at 101 opens the low money box.
void PhotoScroller::Pick(PhotoPined& photo) {
  PlayerPresenter* presenter = playerPresenter.Get();
  if (photo.isUnlocked) {
    if (presenter) presenter->ChangeAvatarIndex(photo.avatarIndex);
    // Marks are cleared before the new one is set, because the picked photo may itself be the
    // current one and would otherwise lose its mark.
    for (PhotoPined* other : engine::World::Get().FindObjectsOfType<PhotoPined>())
      if (other->isActive) other->SetPhotoActive(false);
    photo.SetPhotoActive(true);
    return;
  }
  const int postcards = ScoresManager::Instance ? ScoresManager::Instance->currentPostcards : 0;
  if (postcards < photo.price) {
    if (engine::GameObject* box = lowMoneyBox.Get()) {
      if (auto* low = box->GetComponent<LowMoneyBox>()) low->ShowInf(photo.price, false);
      box->SetActive(true);
    }
    return;
  }
  // Remembered now because BuyAvatar takes no argument and reads the avatar from the list.
  if (PhotoList* list = photoList.Get()) list->pickedAvatar = photo.avatarIndex;
  if (engine::GameObject* box = charBuyBox.Get()) {
    if (auto* buy = box->GetComponent<BuyCharBox>()) buy->SetPrice(photo.price, AvatarsLoader::GetAvatar(photo.avatarIndex));
    box->SetActive(true);
  }
}

// Checks ownership and balance anew and charges nothing if either fails; the dialog closes in both
// cases.
void PhotoScroller::BuyAvatar() {
  PhotoList* list = photoList.Get();
  PlayerManager* player = PlayerManager::Instance;
  ScoresManager* scores = ScoresManager::Instance;
  const int avatar = list ? list->pickedAvatar : -1;
  const int price = player ? player->GetAvatarPrice(avatar) : 0;
  // The postcards are counted again: they may have changed since the dialog opened.
  if (list && player && scores && !player->GetAvatarStatus(avatar) && scores->currentPostcards >= price) {
    scores->AddPostcards(-price);
    if (PlayerPresenter* presenter = playerPresenter.Get()) presenter->ChangeAvatarIndex(avatar);
    for (PhotoPined* other : engine::World::Get().FindObjectsOfType<PhotoPined>())
      if (other->isActive) other->SetPhotoActive(false);
    // The photo and the player's record are separate: the first updates the wall, the second what
    // the player owns.
    list->UnlockPhoto(avatar);
    player->UnlockAvatar(avatar);
    if (engine::GameObject* box = charBuyBox.Get()) box->SetActive(false);
    // Comes after the charge so that the display is refreshed from the reduced balance.
    if (MenuAnimController::Instance) MenuAnimController::Instance->UpdateCurrency();
    if (GPG::Instance) {
      GPG::Instance->AddTimePlayed(1);
      // Saving comes last, once the charge, the new avatar and the unlock have all been made.
      GPG::Instance->SaveGameNow();
    }
    return;
  }
  if (engine::GameObject* box = charBuyBox.Get()) box->SetActive(false);
}

// Does nothing while there is no cursor; otherwise the photo goes through the same Pick as a tap.
void PhotoScroller::PickPhoto() {
  PhotoList* list = photoList.Get();
  if (!list) return;
  const int index = list->GetCurrent();
  if (index < 0) return;
  if (PhotoPined* photo = list->GetPhotoPin(index)) Pick(*photo);
  if (engine::ui::ScrollView* s = scroller()) s->StopMovement();
}

void PhotoScroller::ScrollToPhoto(int index) {
  const int line = static_cast<int>(std::floor(index / 5.0));
  if (engine::ui::ScrollView* s = scroller()) {
    s->SetVerticalNormalizedPosition(0.8f - 0.2f * static_cast<float>(line));
    s->StopMovement();
  }
  // Takes the focus off the nickname field as the cursor moves over the photos.
  if (PlayerPresenter* presenter = playerPresenter.Get()) presenter->DeactivateInputFieldFocus();
}

void PhotoScroller::NextKey() {
  if (PhotoList* list = photoList.Get()) ScrollToPhoto(list->NextPhoto());
}
void PhotoScroller::PrevKey() {
  if (PhotoList* list = photoList.Get()) ScrollToPhoto(list->PrevPhoto());
}
void PhotoScroller::PageUpKey() {
  if (PhotoList* list = photoList.Get()) ScrollToPhoto(list->PageUpPhoto());
}
void PhotoScroller::PageDownKey() {
  if (PhotoList* list = photoList.Get()) ScrollToPhoto(list->PageDownPhoto());
}

void PhotoScroller::OpenPlayerNameInput() {
  if (PlayerPresenter* presenter = playerPresenter.Get()) presenter->ChangeInputFieldFocus();
  if (engine::ui::ScrollView* s = scroller()) {
    s->SetVerticalNormalizedPosition(1);
    s->StopMovement();
  }
  // Drops the photo cursor, so the next step starts again from photo 0.
  if (PhotoList* list = photoList.Get()) list->UnpickPhoto();
}

void PhotoScroller::FirstRow() {
  // Sets a speed and not a position, so the wall glides where ScrollToPhoto jumps.
  if (engine::ui::ScrollView* s = scroller()) s->SetVelocity({0, 600});
  if (PlayerPresenter* presenter = playerPresenter.Get()) presenter->DeactivateInputFieldFocus();
}

void PhotoScroller::OnCloned(const engine::CloneMap& map) {
  map.Remap(scrollerRef);
  for (ObjectRef* o : {&keysWall, &charBuyBox, &lowMoneyBox, &traceObject, &traceObject2}) map.Remap(*o);
  map.Remap(scrollerCam);
  map.Remap(photoCam);
  map.Remap(playerPresenter);
  map.Remap(photoList);
  for (RectRef* r : {&viewportTransform, &maskContainer, &imageMask1, &imageMask2}) map.Remap(*r);
}
