#pragma once
// Small value types shared by the interface layer: screen rectangles, colours, texture ids,
// listener lists. Screen space is in pixels with the origin at the bottom left and y up.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"

namespace engine::ui {

// An axis-aligned rectangle: x, y is the lower-left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect MinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  // Edges included, so a point on a shared border belongs to both neighbours.
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  bool Empty() const { return width <= 0 || height <= 0; }
  // The overlap of two rectangles; zero-sized when they do not meet.
  Rect Intersect(const Rect& o) const {
    Vec2 lo = glm::max(min(), o.min());
    Vec2 hi = glm::max(lo, glm::min(max(), o.max()));
    return MinMax(lo, hi);
  }
  bool operator==(const Rect&) const = default;
};

using Color = Vec4;  // r, g, b, a in 0..1
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// A texture known to the renderer; 0 draws plain white (colour only).
using TextureId = uint32_t;
inline constexpr TextureId kNoTexture = 0;

// Listeners of one event. Add returns an id for Remove; listeners added or removed while the event
// is being raised take effect from the next raise.
template <class... Args>
class Event {
 public:
  using Fn = std::function<void(Args...)>;
  int AddListener(Fn fn) {
    listeners_.push_back({++lastId_, std::move(fn)});
    return lastId_;
  }
  bool RemoveListener(int id) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const Entry& e) { return e.id == id; });
    if (it == listeners_.end()) return false;
    listeners_.erase(it);
    return true;
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }
  void Invoke(Args... args) const {
    if (listeners_.empty()) return;
    // A copy: a listener may add or remove listeners (or destroy the owner) while we go.
    std::vector<Entry> snapshot = listeners_;
    for (auto& e : snapshot)
      if (e.fn) e.fn(args...);
  }

 private:
  struct Entry {
    int id;
    Fn fn;
  };
  std::vector<Entry> listeners_;
  int lastId_ = 0;
};

}  // namespace engine::ui
