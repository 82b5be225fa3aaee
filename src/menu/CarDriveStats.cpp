/*
 * Reads the selected car's totals from ScoresManager when the panel is enabled and writes them,
 * with their averages, into five texts. Without a ScoresManager the texts stay as they were, and
 * without a CarsManager car 0 is shown. The drivestats helpers format the distances and averages.
 */
#include "menu/CarDriveStats.h"

#include <string>

#include "catalogue/CarsManager.h"
#include "catalogue/ScoresManager.h"
#include "engine/ui/text.h"
#include "menu/DriveStatsText.h"

void CarDriveStats::OnEnable() {
  const ScoresManager* scores = ScoresManager::Instance;
  if (!scores) return;
  const int car = CarsManager::Instance ? CarsManager::Instance->currentCarIndex : 0;
  const int n = scores->GetCarTotalDrives(car);
  const float d = scores->GetCarTotalDistance(car);
  const int64_t p = scores->GetCarTotalPoints(car);
  auto write = [](const engine::Ref<engine::ui::Text>& t, const std::string& value) {
    if (engine::ui::Text* text = t.Get()) text->SetText(value);
  };
  write(drives, std::to_string(n));
  write(totalDistance, drivestats::Kilometres(d));
  write(averageDistance, drivestats::AverageDistance(d, n));
  write(totalPoints, std::to_string(p));
  write(averagePoints, drivestats::AveragePoints(p, n));
}
