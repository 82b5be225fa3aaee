#pragma once
// Shared set-up for the physics tests: objects with colliders and bodies, a component that writes
// down every contact event it hears, and stepping by whole physics steps.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/geometry.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "support/headless.h"

namespace physics_test {

using namespace engine;

// Writes "enter:Other", "stay:Other", "exit:Other" (collisions) or "tenter:Other" ... (triggers).
struct Recorder : Component {
  std::vector<std::string> events;
  std::vector<ContactPoint> lastContacts;
  Collision last;
  void Keep(const std::string& what, const Collision& c) {
    events.push_back(what + c.collider->gameObject()->name());
    last = c;
    lastContacts.assign(c.contacts.begin(), c.contacts.end());
    last.contacts = lastContacts;
  }
  void OnCollisionEnter(const Collision& c) override { Keep("enter:", c); }
  void OnCollisionStay(const Collision& c) override { Keep("stay:", c); }
  void OnCollisionExit(const Collision& c) override { Keep("exit:", c); }
  void OnTriggerEnter(Collider& o) override { events.push_back("tenter:" + o.gameObject()->name()); }
  void OnTriggerStay(Collider& o) override { events.push_back("tstay:" + o.gameObject()->name()); }
  void OnTriggerExit(Collider& o) override { events.push_back("texit:" + o.gameObject()->name()); }
  int Count(const std::string& event) const {
    int n = 0;
    for (auto& e : events) n += e == event;
    return n;
  }
  int CountPrefix(const std::string& prefix) const {
    int n = 0;
    for (auto& e : events) n += e.rfind(prefix, 0) == 0;
    return n;
  }
};

// Moves its kinematic body by `step` every physics step.
struct Mover : Component {
  Vec3 step{0};
  void FixedUpdate() override {
    auto* rb = GetComponent<Rigidbody>();
    rb->MovePosition(rb->position() + step);
  }
};

class PhysicsTest : public testing_support::HeadlessTest {
 protected:
  GameObject* MakeBox(const std::string& name, const Vec3& pos, const Vec3& size = Vec3(1), bool trigger = false) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(pos);
    auto* box = o->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return o;
  }
  Rigidbody* AddBody(GameObject* o, bool kinematic, bool gravity = true) {
    auto* rb = o->AddComponent<Rigidbody>();
    rb->SetIsKinematic(kinematic);
    rb->SetUseGravity(gravity);
    return rb;
  }
  // One frame of exactly one physics step.
  void PhysicsSteps(int n = 1) {
    for (int i = 0; i < n; ++i) world().Frame(0.02f);
  }
  PhysicsWorld& physics() { return PhysicsWorld::Of(world()); }
};

}  // namespace physics_test
