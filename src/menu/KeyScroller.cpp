/*
 * Moves a 3D wall along with a scroll view and opens achievement descriptions by tap or by gamepad
 * cursor. Update has FollowScroll move the wall first and then looks for a finished tap. The
 * cursor methods get an entry index from the list and pass it to ScrollToEntry. Taps, cursor moves
 * and descriptions all depend on hasDescr, so a wall without it just scrolls.
 */
#include "menu/KeyScroller.h"

#include <cmath>

#include "catalogue/CarNames.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "menu/AchKeychain.h"
#include "menu/AchList.h"
#include "menu/WallTap.h"

namespace {
bool BoxShown(const engine::Ref<engine::GameObject>& box) {
  engine::GameObject* b = box.Get();
  return b && b->activeInHierarchy();
}
}  // namespace

void KeyScroller::Awake() {
  scrollerRef = gameObject()->GetComponent<engine::ui::ScrollView>();
  if (carKeys) {
    // Two keys per car, five to a row, rounded up: 11 cars would give 22 keys, 5 rows, a height of
    // 19.5 and a row share of 0.2.
    const int rows = static_cast<int>(std::ceil(CarNames::kCarCount * 2 / 5.0));
    keysWallHeight = static_cast<float>(rows) * kRowPitch;
    rowRelativeHeight = 1.0f / static_cast<float>(rows);
  }
}

void KeyScroller::OnEnable() {
  if (engine::ui::ScrollView* s = scroller()) s->SetVerticalNormalizedPosition(1);
  if (auto* events = engine::ui::EventSystem::Current()) events->SetSelected(gameObject());
}

void KeyScroller::OnDisable() {
  if (auto* events = engine::ui::EventSystem::Current()) events->ClearSelection();
}

int KeyScroller::GetCurrentLine() const { return engine::RoundToInt(keysWallPosition.y / kRowPitch); }

void KeyScroller::Update() {
  wall_tap::FollowScroll(keysWall.Get(), scroller(), keysWallHeight, keysWallPosition);
  Tap();
}

void KeyScroller::Tap() {
  const bool boxShown = BoxShown(achBox);
  engine::Vec2 at;
  // Ended receives whether the description box is open, and `at` is used just when it reports a
  // finished tap.
  if (!hasDescr || !wall_tap::Ended(tapStart, tapStartPos, tapping, !boxShown, boxShown, at)) return;
  engine::GameObject* o = wall_tap::HitAt(scrollerCam.Get(), at);
  AchKeychain* entry = o ? o->GetComponent<AchKeychain>() : nullptr;
  if (!entry) return;
  // Clears the mark on the entries found in the whole world, not just on this wall, before marking
  // the tapped one.
  for (AchKeychain* other : engine::World::Get().FindObjectsOfType<AchKeychain>()) other->SetAchActive(false);
  entry->SetAchActive(true);
  if (engine::ui::Text* t = achTitle.Get()) t->SetText(entry->GetName());
  if (engine::ui::Text* t = achDescription.Get()) t->SetText(entry->GetDescription());
  if (engine::GameObject* b = achBox.Get()) b->SetActive(true);
}

void KeyScroller::ShowKey() {
  if (!hasDescr) return;
  AchList* list = achList.Get();
  AchKeychain* entry = list ? list->GetCurrent() : nullptr;
  if (!entry) return;
  entry->SetAchActive(true);
  if (engine::ui::Text* t = achTitle.Get()) t->SetText(entry->GetName());
  if (engine::ui::Text* t = achDescription.Get()) t->SetText(entry->GetDescription());
  if (engine::GameObject* b = achBox.Get()) b->SetActive(true);
  // Stops the view so that the wall does not glide on behind the open description.
  if (engine::ui::ScrollView* s = scroller()) s->StopMovement();
}

void KeyScroller::ScrollToEntry(int index) {
  const int line = static_cast<int>(std::floor(index / 5.0));
  if (engine::ui::ScrollView* s = scroller()) {
    s->SetVerticalNormalizedPosition(1 - rowRelativeHeight * static_cast<float>(line));
    s->StopMovement();
  }
}

void KeyScroller::NextKey() {
  // The list moves its own cursor and returns the new index; without descriptions or a list
  // nothing scrolls.
  if (AchList* list = hasDescr ? achList.Get() : nullptr) ScrollToEntry(list->NextAch());
}
void KeyScroller::PrevKey() {
  if (AchList* list = hasDescr ? achList.Get() : nullptr) ScrollToEntry(list->PrevAch());
}
void KeyScroller::PageUpKey() {
  if (AchList* list = hasDescr ? achList.Get() : nullptr) ScrollToEntry(list->PageUpAch());
}
void KeyScroller::PageDownKey() {
  if (AchList* list = hasDescr ? achList.Get() : nullptr) ScrollToEntry(list->PageDownAch());
}

void KeyScroller::OnCloned(const engine::CloneMap& map) {
  map.Remap(scrollerRef);
  map.Remap(keysWall);
  map.Remap(scrollerCam);
  map.Remap(achBox);
  map.Remap(achTitle);
  map.Remap(achDescription);
  map.Remap(achList);
}
