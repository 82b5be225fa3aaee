#include "road/life/TireStack.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "road/life/ConeFlying.h"

void TireStack::Awake() {
  engine::GameObject* t = tire.Get();
  if (!t) {
    engine::Log::Warning("TireStack on '", gameObject()->name(), "': no tyre template");
    return;
  }
  cfs.clear();
  const int n = engine::Random::R(3, 6);
  for (int i = 0; i < n; ++i) {
    engine::GameObject* copy = engine::World::Get().Instantiate(t, &transform());
    copy->transform().SetLocalPosition({0, 0, kSpacing * static_cast<float>(i)});
    copy->SetActive(true);
    cfs.push_back(copy);
  }
}

void TireStack::OnCloned(const engine::CloneMap& map) {
  map.Remap(tire);
  // Tyres made by the original stay with it; a copy woken later makes its own.
  for (auto& c : cfs) map.Remap(c);
}

void TireStack::ResetTires() {
  for (size_t i = 0; i < cfs.size(); ++i) {
    engine::GameObject* t = cfs[i].Get();
    if (!t) continue;
    // A flight still under way would switch the tyre off again once its time is up.
    if (ConeFlying* flight = t->GetComponent<ConeFlying>()) {
      flight->SetEnabled(false);
      engine::GameObject::Destroy(flight);
    }
    t->transform().SetParent(&transform(), false);
    t->transform().SetLocalPosition({0, 0, kSpacing * static_cast<float>(i)});
    t->transform().SetLocalRotation(engine::IdentityQuat());
    t->SetActive(true);
  }
  if (engine::Collider* c = GetComponent<engine::Collider>()) c->SetEnabled(true);
}

void TireStack::MakeThemFly(const engine::Vec3& direction) {
  for (auto& ref : cfs) {
    engine::GameObject* t = ref.Get();
    // A tyre already gone stays gone until the stack is reset.
    if (!t || !t->activeInHierarchy()) continue;
    ConeFlying* flight = t->GetComponent<ConeFlying>();
    if (!flight) flight = t->AddComponent<ConeFlying>();  // its enable step runs at once
    const float s = engine::Random::U(4.0f, 6.0f);
    const engine::Vec3 e = engine::Normalized(engine::EulerAngles(engine::Random::UniformRotation()));
    flight->moveDir = {direction.x - 4 * e.x, s - 4 * e.y, direction.z - 4 * e.z};
  }
}
