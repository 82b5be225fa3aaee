/*
 * Each enable draws a number of floors, stacks them upwards from firstFloorOffset by
 * otherFloorsOffset, hides the rest and sets the roof one step beyond the last, or at
 * firstFloorOffset if no floor shows.
 */
#include "road/scenery/RandomFloors.h"

#include <algorithm>

#include "engine/core/random.h"

void RandomFloors::OnCloned(const engine::CloneMap& map) {
  for (auto& f : floors) map.Remap(f);
  map.Remap(roof);
}

void RandomFloors::OnEnable() {
  const int count = static_cast<int>(floors.size());
  // 1.
  const int n = engine::Random::R(0, count);
  int toShow = n;
  // A draw of exactly 1 becomes 2 about a quarter of the time, making single floors rarer.
  if (n == 1 && engine::Random::Value() > 0.75f) toShow += 1;
  // 2.
  engine::Vec3 offset = firstFloorOffset;
  int i = 0;
  for (; i < toShow && i < count; ++i) {
    // Three floors sit at first, first + step and first + 2 * step, with the roof at first + 3 *
    // step. An empty reference still takes up its place.
    if (i > 0) offset += otherFloorsOffset;
    if (engine::GameObject* f = floors[static_cast<size_t>(i)].Get()) {
      f->SetActive(true);
      f->transform().SetLocalPosition(offset);
    }
  }
  shown_ = i;
  // 3.
  for (int k = i; k < count; ++k)
    if (engine::GameObject* f = floors[static_cast<size_t>(k)].Get()) f->SetActive(false);
  // 4.
  if (shown_ > 0) offset += otherFloorsOffset;
  // 5.
  if (engine::GameObject* r = roof.Get()) {
    r->SetActive(true);
    r->transform().SetLocalPosition(offset);
  }
}
