#pragma once
// A traffic car's paint: blends between its clean look (0) and its dirt look (1) through the
// material value "_Value". All parts of one car share one material copy of their own.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

class CarAIVisual : public engine::Component {
 public:
  static constexpr float kBlendGuard = 0.5f;  // seconds before another blend may start

  CarAIVisual() = default;
  CarAIVisual(const CarAIVisual&) = default;

  std::vector<engine::Ref<engine::Renderer>> carParts;
  float currentColor = 0;
  float nextColor = 0;
  float treshhold = 0;
  bool setSecondColor = false;

  void Awake() override;
  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;

  // Starts a blend towards `nextC`; while a blend has only just started, only its target changes.
  void NextColor(float nextC);
  // Stores a blend value without writing it; it shows at the next enable.
  void SetColor(float newColor) { currentColor = newColor; }

  // The car's one material copy (null before the car was created or without parts).
  engine::Material* material() const { return material_.get(); }

 private:
  void Write();
  engine::Sequence Blend();
  std::shared_ptr<engine::Material> material_;
  std::shared_ptr<engine::Material> source_;  // the parts' material the copy was made from
};
