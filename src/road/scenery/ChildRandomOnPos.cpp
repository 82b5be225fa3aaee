/*
 * Records each part's local pose at Awake, then at every enable draws which parts show and offsets
 * those from the recorded pose. Starting from that pose keeps the shifts from adding up over
 * repeated enables.
 */
#include "road/scenery/ChildRandomOnPos.h"

#include "engine/core/random.h"

void ChildRandomOnPos::OnCloned(const engine::CloneMap& map) {
  for (auto& c : children) map.Remap(c);
}

void ChildRandomOnPos::Awake() {
  positions.clear();
  rotations.clear();
  positions.reserve(children.size());
  rotations.reserve(children.size());
  for (auto& c : children) {
    // An empty reference still gets an entry, so that index i means the same part in all three
    // lists.
    positions.push_back(c ? c->transform().localPosition() : engine::Vec3(0));
    rotations.push_back(c ? c->transform().localRotation() : engine::IdentityQuat());
  }
}

void ChildRandomOnPos::OnEnable() {
  for (size_t i = 0; i < children.size() && i < positions.size(); ++i) {
    const bool on = engine::Random::Value() < chance;
    engine::GameObject* o = children[i].Get();
    if (o) o->SetActive(on);
    if (!on) continue;
    pos.x = engine::Random::U(-move, move);
    pos.z = engine::Random::U(-move, move);
    const float turn = engine::Random::U(-rotate, rotate);
    if (!o) continue;
    o->transform().SetLocalPosition(positions[i] + pos);
    // Multiplying on the right turns the part about its own up axis, before its recorded rotation
    // applies.
    o->transform().SetLocalRotation(rotations[i] * engine::AngleAxis(turn, engine::kUp));
  }
}
