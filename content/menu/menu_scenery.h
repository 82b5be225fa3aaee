#pragma once
// The menu's smaller pieces beside the pickers: the picked track's diorama drawn into a picture
// above the track picker, the car picker's row tags, and the seasonal gift.
class CarTweener;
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
void BuildCarRowTags(engine::Transform* carPanel, CarTweener& cars);
void BuildGift(engine::Transform* canvasRoot);

}  // namespace content
