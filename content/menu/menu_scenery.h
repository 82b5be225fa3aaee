#pragma once
// The menu's smaller pieces beside the pickers: the track dioramas, the shown one drawn into a
// picture above the track picker, and the seasonal gift.
class TrackTweener;

namespace engine {
class Transform;
}

namespace content {

// The diorama stands on its own layer, which the showroom's camera leaves out.
inline constexpr int kDioramaLayer = 23;
// The stored key of the seasonal gift.
inline constexpr const char* kGiftKey = "christmasGift";

void BuildTrackPreview(engine::Transform* canvasRoot, TrackTweener& tracks);
void BuildGift(engine::Transform* canvasRoot);

}  // namespace content
