#include "road/roadside/FrontTreeController.h"

#include "engine/core/game_object.h"
#include "road/roadside/FrontTrees.h"

void FrontTreeController::OnDisable() {
  FrontTrees* pool = FrontTrees::Instance;
  if (!pool || transform().parent() == &pool->transform()) return;
  // Switched off through a border block, the tree is still on by itself: under the pool it would
  // show again and never count as free. It goes back switched off.
  gameObject()->SetActive(false);
  transform().SetParent(&pool->transform());
}
