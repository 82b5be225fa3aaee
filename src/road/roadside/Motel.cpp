/*
 * Runs a motel stop from its placing to its payout. Awake looks up the prizes' parts and gathers
 * the caps, then switches the object off. Enabling it hides the prizes, restarts the count and
 * starts the sequence that brings the caps up one by one. CapCollected counts down and shows both
 * prizes at the end.
 */
#include "road/roadside/Motel.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"

void Motel::OnCloned(const engine::CloneMap& map) {
  map.Remap(prize);
  map.Remap(prize2);
  map.Remap(anim);
  map.Remap(anim2);
  map.Remap(coll);
  map.Remap(coll2);
  for (ObjectRef& c : coins) map.Remap(c);
}

void Motel::Awake() {
  // 1.
  if (engine::GameObject* p = prize.Get()) {
    anim = p->GetComponent<engine::Animator>();
    coll = p->GetComponent<engine::Collider>();
  }
  if (engine::GameObject* p = prize2.Get()) {
    anim2 = p->GetComponent<engine::Animator>();
    coll2 = p->GetComponent<engine::Collider>();
  }
  // A clone can start with the coins of its source, so the list is emptied first; otherwise the
  // caps would be counted twice.
  coins.clear();
  if (engine::Transform* caps = transform().Find("Caps")) {
    coins.reserve(static_cast<size_t>(caps->childCount()));
    for (int i = 0; i < caps->childCount(); ++i) coins.emplace_back(caps->GetChild(i)->gameObject());
  } else {
    engine::Log::Warning("Motel '", gameObject()->name(), "': no child named \"Caps\"; a motel without caps");
  }
  // It waits, switched off, for the road to place it.
  gameObject()->SetActive(false);
}

void Motel::OnEnable() {
  // 2.
  if (engine::GameObject* p = prize.Get()) p->SetActive(false);
  if (engine::GameObject* p = prize2.Get()) p->SetActive(false);
  // With no caps the count starts at 0 and CapCollected never meets 1, so the prizes stay hidden.
  capsCollected = static_cast<int>(coins.size());
  StartSequence(ShowCaps());
}

engine::Sequence Motel::ShowCaps() {
  for (size_t i = 0; i < coins.size(); ++i) {
    // The wait falls between caps, not before the first: six caps are all up after about 5 x 0.05
    // = 0.25 seconds.
    if (i > 0) co_await engine::WaitSeconds(kCapInterval);
    if (engine::GameObject* cap = coins[i].Get()) {
      // Taking a cap switched its trigger off; a motel placed again offers every cap again.
      if (auto* trigger = cap->GetComponent<engine::Collider>()) trigger->SetEnabled(true);
      cap->SetActive(true);
    }
  }
}

void Motel::CapCollected() {
  // 3.
  const int before = capsCollected;
  capsCollected -= 1;
  // Only the step from 1 to 0 pays out; further calls take the count below zero and show nothing.
  if (before != 1) return;
  auto show = [](const ObjectRef& p, const engine::Ref<engine::Collider>& c, const engine::Ref<engine::Animator>& a) {
    if (engine::GameObject* o = p.Get()) o->SetActive(true);
    if (engine::Collider* col = c.Get()) col->SetEnabled(true);
    if (engine::Animator* an = a.Get()) an->SetBool("visible", true);
  };
  show(prize, coll, anim);
  show(prize2, coll2, anim2);
}
