#pragma once
// A line through a list of points, drawn by the renderer while the component is switched on:
// `WidthAt(u)` wide and coloured by `colorGradient` (colour and alpha keys), u running from 0 at
// the first point to 1 at the last.
#include <vector>

#include "engine/anim/gradient.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class LineRenderer : public Component {
 public:
  bool useWorldSpace = true;  // otherwise the points are in the object's own space
  bool loop = false;          // joins the last point back to the first
  float startWidth = 1, endWidth = 1;
  Gradient colorGradient;

  LineRenderer() = default;
  LineRenderer(const LineRenderer& other);
  ~LineRenderer() override;

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // New points start at the origin; points past the count are dropped.
  void SetPositionCount(int count);
  void SetPosition(int index, const Vec3& position);
  Vec3 GetPosition(int index) const;
  void SetPositions(const std::vector<Vec3>& positions);
  const std::vector<Vec3>& positions() const { return positions_; }
  Vec3 WorldPosition(int index) const;

  float WidthAt(float u) const { return Lerp(startWidth, endWidth, u); }
  Vec4 ColorAt(float u) const { return colorGradient.Evaluate(u); }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AnimationSystem;
  std::vector<Vec3> positions_;
  int slot_ = -1;
};

}  // namespace engine
