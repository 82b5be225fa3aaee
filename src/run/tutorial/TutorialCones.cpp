/*
 * Walks a helper object along the waypoints and drops a pair of cones at each stop, one on either
 * side of it. Enabling the component runs the whole layout, which first resets the shared cone
 * row, so laying again starts from that row's reset state. The helper's own transform holds the
 * walk's position and heading.
 */
#include "run/tutorial/TutorialCones.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "road/roadside/RoadCones.h"

void TutorialCones::OnCloned(const engine::CloneMap& map) {
  for (auto& w : coneWaypoints) map.Remap(w);
  map.Remap(helper);
}

void TutorialCones::OnEnable() { SetCones(); }

namespace {
void PlaceCone(RoadCones& row, const engine::Transform& at, float side) {
  engine::GameObject* cone = row.GetNewCone();
  if (!cone) return;
  cone->transform().SetPositionAndRotation(at.position() + at.right() * side, at.rotation());
  cone->SetActive(true);
}
}  // namespace

void TutorialCones::SetCones() {
  RoadCones* row = RoadCones::Instance;
  if (!row) return;
  row->ResetCones();

  std::vector<engine::Transform*> points;
  for (auto& w : coneWaypoints)
    if (engine::GameObject* point = w.Get()) points.push_back(&point->transform());
  engine::GameObject* walker = helper.Get();
  // A lane needs a start and an end.
  if (points.size() < 2 || !walker) {
    engine::Log::Warning("TutorialCones '", gameObject()->name(), "': ", points.size(),
                         " waypoints and ", walker ? "a" : "no", " helper; no cones laid");
    return;
  }
  // Each waypoint is turned towards its successor and the last keeps its own rotation. Coinciding
  // points are skipped, since a zero vector has no direction to look in.
  for (size_t k = 0; k + 1 < points.size(); ++k) {
    const engine::Vec3 ahead = points[k + 1]->position() - points[k]->position();
    if (glm::length(ahead) > 0) points[k]->SetRotation(engine::LookRotation(ahead));
  }

  engine::Transform& h = walker->transform();
  h.SetPositionAndRotation(points[0]->position(), points[0]->rotation());
  size_t next = 1;
  int steps = 0;
  while (true) {
    PlaceCone(*row, h, kHalfWidth);
    PlaceCone(*row, h, -kHalfWidth);
    h.SetPosition(h.position() + h.forward() * kStep);
    // Less than a step away, the helper snaps onto the waypoint and takes its heading. With points
    // 10 m apart, pairs stand at 0 and 4 m; from 8 m it jumps to 10. The last waypoint gets no
    // pair, because the loop ends first.
    if (engine::Distance(h.position(), points[next]->position()) < kStep) {
      h.SetPositionAndRotation(points[next]->position(), points[next]->rotation());
      next += 1;
      steps += 1;
      if (next >= points.size()) break;
    } else {
      steps += 1;
      // Ends a walk that passes a waypoint without coming within a step of it.
      if (steps > kMaxSteps) break;
    }
  }
}
