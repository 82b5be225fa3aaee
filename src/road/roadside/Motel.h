#pragma once
// A motel stop: a row of caps in front of it and two prizes that appear once every cap is taken.
// The caps reach the motel through the MotelCap on their pickups.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/sequence.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
}  // namespace engine

class Motel : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  static constexpr float kCapInterval = 0.05f;  // seconds between caps showing up

  ObjectRef prize, prize2;  // content
  engine::Ref<engine::Animator> anim, anim2;
  engine::Ref<engine::Collider> coll, coll2;
  std::vector<ObjectRef> coins;  // the children of "Caps", by sibling order
  int capsCollected = 0;         // caps still to take

  // One of the motel's caps was taken; the last one shows the prizes.
  void CapCollected();

  void Awake() override;
  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Sequence ShowCaps();
};

// On a motel cap's pickup: the motel it belongs to.
class MotelCap : public engine::Component {
 public:
  engine::Ref<Motel> mot;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(mot); }
};

// Marks an object as part of a motel stop.
class MotelObj : public engine::Component {};
