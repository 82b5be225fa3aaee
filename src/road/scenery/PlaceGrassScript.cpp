/*
 * Start runs PlaceGrass, which checks the setup, turns each waypoint towards the next and then
 * runs Pass once per side. Both passes walk the same helper object, so the second has to wait for
 * the first to finish. Pieces laid are recorded in placed_.
 */
#include "road/scenery/PlaceGrassScript.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"

using engine::GameObject;

void PlaceGrassScript::OnCloned(const engine::CloneMap& map) {
  for (auto* list : {&ObjectsL, &ObjectsR, &waypoints})
    for (auto& o : *list) map.Remap(o);
  map.Remap(helper);
}

void PlaceGrassScript::Start() { StartSequence("PlaceGrass", PlaceGrass()); }

engine::Sequence PlaceGrassScript::PlaceGrass() {
  // 1.
  engine::Log::Info("Placing objects.");
  // A step of zero or less would never bring the walker nearer to a waypoint; the negated test
  // also catches NaN.
  if (waypoints.size() < 2 || !helper || !(rayMove > 0)) {
    engine::Log::Warning("PlaceGrassScript: needs a helper, two waypoints and a step above zero; nothing placed");
    co_return;
  }
  for (size_t i = 0; i + 1 < waypoints.size(); ++i)
    if (waypoints[i] && waypoints[i + 1]) waypoints[i]->transform().LookAt(waypoints[i + 1]->transform().position());
  // 2, 3.
  co_await engine::WaitFor(StartSequence(Pass(ObjectsR, 1)));
  // A side of -1 flips the walker's right vector, so positive distances fall to the left.
  co_await engine::WaitFor(StartSequence(Pass(ObjectsL, -1)));
  // 4.
  engine::Log::Info("All objects placed.");
}

engine::Sequence PlaceGrassScript::Pass(const std::vector<engine::Ref<GameObject>>& templates, float side) {
  if (templates.empty()) co_return;
  engine::Transform& walker = helper->transform();
  const engine::Transform& start = waypoints[0]->transform();
  // The first waypoint already faces the second, so its rotation sets the walker off in the right
  // direction.
  walker.SetPositionAndRotation(start.position(), start.rotation());
  size_t aim = 1;
  int steps = 0;
  while (true) {
    const int k = engine::Random::R(0, static_cast<int>(templates.size()));
    const float distance = engine::Random::U(distanceMin, distanceMax);
    // An empty template lays nothing, but the walker still steps on, which leaves a gap in the
    // row.
    if (const GameObject* t = templates[static_cast<size_t>(k)].Get()) {
      GameObject* piece = engine::World::Get().Instantiate(
          t, walker.position() + side * walker.right() * distance, walker.rotation());
      piece->SetActive(true);
      placed_.emplace_back(piece);
    }
    walker.Translate(engine::kForward * rayMove, engine::Space::Self);
    steps += 1;
    const GameObject* target = waypoints[aim].Get();
    // Measured after the step: with rayMove 1 and a waypoint 10 ahead, nine steps leave a distance
    // of 1, which is not below 1, so the tenth reaches it.
    if (target && engine::Distance(walker.position(), target->transform().position()) < rayMove) {
      // Snapping onto the waypoint removes the leftover distance and takes over its rotation
      // towards the next one.
      walker.SetPositionAndRotation(target->transform().position(), target->transform().rotation());
      aim += 1;
      if (aim >= waypoints.size()) co_return;
    } else if (steps > kMaxSteps) {
      // steps counts over the whole pass and is not reset at a waypoint, so a long path can end
      // here too.
      co_return;
    }
    co_await engine::NextFrame();
  }
}
