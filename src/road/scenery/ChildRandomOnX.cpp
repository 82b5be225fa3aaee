/*
 * Shows parts by chance at every enable and shifts each along x from the local position recorded
 * at Awake, so shifts do not build up.
 */
#include "road/scenery/ChildRandomOnX.h"

#include "engine/core/random.h"

void ChildRandomOnX::OnCloned(const engine::CloneMap& map) {
  for (auto& c : children) map.Remap(c);
}

void ChildRandomOnX::Awake() {
  positions.clear();
  positions.reserve(children.size());
  for (auto& c : children) positions.push_back(c ? c->transform().localPosition() : engine::Vec3(0));
}

void ChildRandomOnX::OnEnable() {
  for (size_t i = 0; i < children.size() && i < positions.size(); ++i) {
    const bool on = engine::Random::Value() < chance;
    move.x = engine::Random::U(-2.0f, 2.0f);
    engine::GameObject* o = children[i].Get();
    if (!o) continue;
    o->SetActive(on);
    // Hidden parts are moved too; a part recorded at x = 3 lands between 1 and 5.
    o->transform().SetLocalPosition(positions[i] + move);
  }
}
