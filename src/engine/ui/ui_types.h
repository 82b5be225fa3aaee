#pragma once
// Small helpers shared by the interface layer: rectangle arithmetic on the engine's Rect and
// listener lists. Screen space is in pixels with the origin at the bottom left and y up; colours
// and rectangles are the renderer's types.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/types.h"

namespace engine::ui {

// The interface's component kinds (Component::kinds), for the layout's walk of the tree.
inline constexpr uint32_t kKindRectTransform = 1u << 0;
inline constexpr uint32_t kKindCanvasGroup = 1u << 1;
inline constexpr uint32_t kKindRectMask = 1u << 2;
inline constexpr uint32_t kKindLayoutGroup = 1u << 3;
inline constexpr uint32_t kKindGraphic = 1u << 4;
// Looked up on every rectangle's layout (the root canvas refits to the screen).
inline constexpr uint32_t kKindCanvas = 1u << 5;
inline constexpr uint32_t kKindCanvasScaler = 1u << 6;

inline Vec2 RectMin(const Rect& r) { return {r.x, r.y}; }
inline Vec2 RectMax(const Rect& r) { return {r.xMax(), r.yMax()}; }
inline Vec2 RectSize(const Rect& r) { return {r.width, r.height}; }
inline Rect RectFromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
// The overlap of two rectangles; zero-sized when they do not meet.
inline Rect Intersection(const Rect& a, const Rect& b) {
  Vec2 lo = glm::max(RectMin(a), RectMin(b));
  Vec2 hi = glm::max(lo, glm::min(RectMax(a), RectMax(b)));
  return RectFromMinMax(lo, hi);
}

// Listeners of one event. Add returns an id for Remove; listeners added or removed while the event
// is being raised take effect from the next raise.
template <class... Args>
class Event {
 public:
  using Fn = std::function<void(Args...)>;
  Event() = default;
  // A copied control (a template's copy) gets its own copies of the listeners.
  Event(const Event& other) : lastId_(other.lastId_) {
    for (const Entry& e : other.listeners_) listeners_.push_back({e.id, std::make_shared<Fn>(*e.fn)});
  }
  Event& operator=(const Event& other) {
    if (this != &other) *this = Event(other);
    return *this;
  }
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;
  int AddListener(Fn fn) {
    listeners_.push_back({++lastId_, std::make_shared<Fn>(std::move(fn))});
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
    // The listeners themselves (not copies, so their state carries over), held while they run:
    // one may add or remove listeners, or destroy the owner, on the way.
    std::vector<std::shared_ptr<Fn>> running;
    running.reserve(listeners_.size());
    for (const Entry& e : listeners_) running.push_back(e.fn);
    for (auto& fn : running)
      if (*fn) (*fn)(args...);
  }

 private:
  struct Entry {
    int id;
    std::shared_ptr<Fn> fn;
  };
  std::vector<Entry> listeners_;
  int lastId_ = 0;
};

}  // namespace engine::ui
