/*
 * Turns a stick value into scroll speed: 0.5 sets -250 on the vertical axis, and 0 stops the list.
 */
#include "menu/ScrollLeadList.h"

#include "engine/core/game_object.h"
#include "engine/ui/scroll_view.h"

void ScrollLeadList::Awake() { scroller = GetComponent<engine::ui::ScrollView>(); }

void ScrollLeadList::ScrollIt(float scrollValue) {
  if (engine::ui::ScrollView* s = scroller.Get()) s->SetVelocity(engine::Vec2(0, -500 * scrollValue));
}
