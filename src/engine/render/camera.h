#pragma once
// A camera component: perspective (or orthographic) view from its object's transform. Cameras
// render in order of depth (lower first), each into its target render texture or the screen.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/types.h"

namespace engine {

class RenderTexture;

enum class ClearFlags { SolidColor, Depth, Nothing };

class Camera : public Component {
 public:
  static constexpr int kLayerCount = 32;

  Camera();
  Camera(const Camera& other);
  ~Camera() override;

  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  bool orthographic = false;
  float orthographicSize = 5;  // half the view height in world units
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  ClearFlags clearFlags = ClearFlags::SolidColor;
  float depth = 0;                 // render order: lower first
  uint32_t cullingMask = ~0u;      // layers drawn
  Rect rect{0, 0, 1, 1};           // normalised viewport on the target

  // Per layer: beyond this distance from the camera (along its view), objects of that layer are
  // not drawn; 0 means no limit of its own (the far plane applies).
  const std::array<float, kLayerCount>& layerCullDistances() const { return layerCull_; }
  void SetLayerCullDistances(const std::array<float, kLayerCount>& d) { layerCull_ = d; }
  void SetLayerCullDistance(int layer, float d);

  const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> rt) { target_ = std::move(rt); }

  // Runs just before this camera renders each frame (clearing a target, say).
  std::function<void(Camera&)> onPreRender;

  // Size of what it renders into, in pixels (the target's or the screen's, times rect).
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  // Engine-frame matrices: view maps world to camera space (x right, y up, z forward);
  // projection maps camera space to clip space as GL expects (it flips z).
  Mat4 worldToCameraMatrix() const;
  Mat4 projectionMatrix() const;
  Mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

  // Screen points are in pixels from the lower left; viewport points are 0..1; z is the distance
  // along the view in world units.
  Ray ScreenPointToRay(const Vec2& screen) const;
  Ray ViewportPointToRay(const Vec2& viewport) const;
  Vec3 WorldToViewportPoint(const Vec3& world) const;
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
  Vec3 ScreenToWorldPoint(const Vec3& screen) const;

  // The first enabled camera tagged "MainCamera" (null when none).
  static Camera* main();
  // Enabled cameras on active objects, in render order.
  static std::vector<Camera*> AllInOrder();
  static void AllInOrder(std::vector<Camera*>& out);  // reuses out's storage

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::array<float, kLayerCount> layerCull_{};
  std::shared_ptr<RenderTexture> target_;
  int registryIndex_ = -1;
};

enum class LightType { Directional };

// The scene's sun: the first enabled directional light lights everything lit.
class Light : public Component {
 public:
  ~Light() override { OnDisable(); }
  LightType type = LightType::Directional;
  Color color{1, 0.96f, 0.9f, 1};
  float intensity = 1;
  // Shines along the object's forward.
  Vec3 direction() const;

  void OnEnable() override;
  void OnDisable() override;
  static Light* Sun();
};

}  // namespace engine
