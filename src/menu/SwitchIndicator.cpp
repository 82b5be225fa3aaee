#include "menu/SwitchIndicator.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

void SwitchIndicator::SetPosition(int index) {
  if (index < 0 || index >= static_cast<int>(positions.size())) {
    engine::Log::Warning("SwitchIndicator: no position ", index);
    return;
  }
  StopSequence("Glide");
  StartSequence("Glide", Glide(positions[static_cast<size_t>(index)]));
}

engine::Sequence SwitchIndicator::Glide(engine::Vec3 target) {
  engine::Transform& t = transform();
  const engine::Vec3 start = t.localPosition();
  float progress = 0;
  // The first step lands in the frame of the call.
  while (progress < 1) {
    progress += engine::Time::deltaTime() * kGlideRate;
    t.SetLocalPosition(start + (target - start) * std::min(progress, 1.0f));
    co_await engine::NextFrame();
  }
  co_await engine::NextFrame();
}
