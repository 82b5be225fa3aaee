/*
 * Adds solid boxes beside the road, one child per physics layer over the same span, so a ray
 * masked to one layer meets only that layer's box.
 */
#include "content/road/roadside/footprints.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace content::roadside {

void AddFootprint(engine::GameObject& owner, const FootprintSpan& span, std::initializer_list<int> layers) {
  const engine::Vec3 center(0.5f * (span.x0 + span.x1), 0.5f, 0.5f * (span.z0 + span.z1));
  // The ends may come in either order: -4 and -9 give a width of 5.
  const engine::Vec3 size(std::fabs(span.x1 - span.x0), 3, std::fabs(span.z1 - span.z0));
  for (int layer : layers) {
    engine::GameObject* box = engine::GameObject::Create("Footprint" + std::to_string(layer), &owner.transform());
    box->SetLayer(layer);
    box->transform().SetLocalPosition(center);
    box->AddComponent<engine::BoxCollider>()->SetSize(size);
  }
}

}  // namespace content::roadside
