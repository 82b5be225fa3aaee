/*
 * Makes one copy of a sound object per order entry, then wakes every 3 seconds to compare the
 * road's plane number with the one at the last turn. Once it has grown by more than 30, an older
 * copy is hidden and the next may be shown at the road's helper object. The order wraps round at
 * its end.
 */
#include "catalogue/MarsAnnouncements.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "road/RoadManager.h"

void MarsAnnouncements::Start() {
  if (marsSounds.size() < 5) {
    engine::Log::Error("Mars VOs count to low.");
    return;
  }
  roadManager = GetComponent<RoadManager>();
  StartSequence(Placing());
  marsVOs.clear();
  for (int entry : soundsOrder) {
    engine::GameObject* templ =
        entry >= 0 && entry < static_cast<int>(marsSounds.size()) ? marsSounds[static_cast<size_t>(entry)].Get()
                                                                   : nullptr;
    // An order entry naming no template keeps its place in the order and announces nothing.
    marsVOs.push_back(templ ? engine::World::Get().Instantiate(templ, &transform()) : nullptr);
  }
}

engine::Sequence MarsAnnouncements::Placing() {
  co_await engine::WaitSeconds(3);
  while (true) {
    PlaceNext();
    co_await engine::WaitSeconds(3);
  }
}

void MarsAnnouncements::PlaceNext() {
  if (!roadManager || marsVOs.empty()) return;
  RoadManager& road = *roadManager;
  if (road.planeNumber < lastPlaneID) {
    // A new run has begun.
    for (auto& vo : marsVOs)
      if (vo) vo->SetActive(false);
    lastPlaneID = 0;
    return;
  }
  if (road.planeNumber - lastPlaneID <= 30) return;
  int count = static_cast<int>(marsVOs.size());
  // The copy hidden is the one from two turns back, so the latest one stays active. With 10
  // entries and soundID 1, back is -1 and becomes 9.
  int back = soundID - 2;
  if (back < 0) back += count;
  if (back >= 0 && back < count && marsVOs[static_cast<size_t>(back)])
    marsVOs[static_cast<size_t>(back)]->SetActive(false);
  if (road.roadVisType == 0 && road.roadLevel == 0) {
    engine::GameObject* vo = marsVOs[static_cast<size_t>(soundID)].Get();
    engine::GameObject* add = road.addHelper.Get();
    if (vo && add) {
      vo->transform().SetPosition(add->transform().position());
      vo->SetActive(true);
    }
  }
  // The turn is used up even when nothing was shown, so the next one again needs more than 30 new
  // planes.
  lastPlaneID = road.planeNumber;
  soundID = (soundID + 1) % count;
}
