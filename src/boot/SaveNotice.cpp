/*
 * Polls the store's health each frame and touches the interface only when the state differs from
 * the one last shown.
 */
#include "boot/SaveNotice.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

std::string SaveNotice::Message(engine::StoreHealth health) {
  switch (health) {
    case engine::StoreHealth::Healthy: return {};
    case engine::StoreHealth::Busy: return "The save is in use by another program: progress is not being saved";
    case engine::StoreHealth::ReadOnly: return "The save cannot be written: progress is not being saved";
    case engine::StoreHealth::Full: return "The disk is full: progress is not being saved";
    case engine::StoreHealth::Unavailable: return "There is no usable save: progress is not being saved";
  }
  return {};
}

// Shows without comparing, since shown_ starts as Healthy and a healthy store would otherwise
// leave the banner as the scene had it.
void SaveNotice::Start() { Show(engine::Prefs::Store().health()); }

void SaveNotice::Update() {
  const engine::StoreHealth now = engine::Prefs::Store().health();
  if (now != shown_) Show(now);
}

void SaveNotice::Show(engine::StoreHealth health) {
  // Recorded even if the label or banner is unset, so Update does not call again until the health
  // changes.
  shown_ = health;
  const bool problem = health != engine::StoreHealth::Healthy;
  if (engine::ui::Text* t = label.Get()) t->SetText(Message(health));
  if (engine::GameObject* b = banner.Get()) b->SetActive(problem);
}
