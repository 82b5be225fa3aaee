#include "menu/SwitchIndicator.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

void SwitchIndicator::SetPosition(int index) {
  if (index < 0 || index >= static_cast<int>(positions.size())) {
    engine::Log::Warning("SwitchIndicator: no position ", index);
    return;
  }
  StopSequence("Glide");
  StartSequence("Glide", Glide(positions[static_cast<size_t>(index)]));
}

engine::Sequence SwitchIndicator::Glide(engine::Vec3 target) {
  // An interface marker is placed by its rectangle, which the layout turns into its position.
  engine::ui::RectTransform* rect = GetComponent<engine::ui::RectTransform>();
  engine::Transform& t = transform();
  const engine::Vec3 start =
      rect ? engine::Vec3(rect->anchoredPosition().x, rect->anchoredPosition().y, t.localPosition().z) : t.localPosition();
  float progress = 0;
  // The first step lands in the frame of the call.
  while (progress < 1) {
    progress += engine::Time::deltaTime() * kGlideRate;
    const engine::Vec3 p = start + (target - start) * std::min(progress, 1.0f);
    if (rect) {
      rect->SetAnchoredPosition({p.x, p.y});
    } else {
      t.SetLocalPosition(p);
    }
    co_await engine::NextFrame();
  }
  co_await engine::NextFrame();
}
