/*
 * Turns a camera's transform and lens settings into matrices, and converts points between world,
 * viewport and screen. The screen functions only add or remove the target size and rect, then rely
 * on the viewport ones. Enabled cameras and lights sit in two static lists of raw pointers, filled
 * by OnEnable and emptied by OnDisable, which AllInOrder, main and Sun search. Both destructors
 * call OnDisable so that no dead pointer stays listed.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace engine {
namespace {
std::vector<Camera*>& Cameras() {
  static std::vector<Camera*> c;
  return c;
}
std::vector<Light*>& Lights() {
  static std::vector<Light*> l;
  return l;
}
// Camera space (z forward) to GL's eye space (z backward).
const Mat4 kFlipZ = glm::scale(Mat4(1), Vec3(1, 1, -1));
}  // namespace

Camera::Camera() = default;
// registryIndex_ stays at -1, so the copy is listed only by its own OnEnable. The target texture
// is shared with the source, not duplicated.
Camera::Camera(const Camera& o)
    : Component(o), fieldOfView(o.fieldOfView), nearClipPlane(o.nearClipPlane), farClipPlane(o.farClipPlane),
      orthographic(o.orthographic), orthographicSize(o.orthographicSize), backgroundColor(o.backgroundColor),
      clearFlags(o.clearFlags), depth(o.depth), cullingMask(o.cullingMask), rect(o.rect), onPreRender(o.onPreRender), layerCull_(o.layerCull_), target_(o.target_) {}

Camera::~Camera() { OnDisable(); }

void Camera::SetLayerCullDistance(int layer, float d) {
  if (layer < 0 || layer >= kLayerCount) {
    Log::Warning("camera cull distance for layer ", layer, " ignored: layers are 0 to 31");
    return;
  }
  // A negative distance becomes 0, which means no limit.
  layerCull_[static_cast<size_t>(layer)] = std::max(0.0f, d);
}

int Camera::pixelWidth() const {
  int w = target_ ? target_->width() : Screen::width();
  // A 1920 pixel target with rect.width 0.5 gives 960. The floor of 1 keeps aspect() from dividing
  // by zero.
  return std::max(1, static_cast<int>(std::lround(w * rect.width)));
}
int Camera::pixelHeight() const {
  int h = target_ ? target_->height() : Screen::height();
  return std::max(1, static_cast<int>(std::lround(h * rect.height)));
}
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Mat4 Camera::worldToCameraMatrix() const {
  const Transform& t = gameObject()->transform();
  // The object's scale is left out, so camera-space distances stay in world units.
  Mat4 camToWorld = glm::translate(Mat4(1), t.position()) * glm::mat4_cast(t.rotation());
  return glm::inverse(camToWorld);
}

Mat4 Camera::projectionMatrix() const {
  // Keeps the depth range from collapsing: near 0.3 with far 0.1 gives a far plane of 0.301.
  float n = std::max(nearClipPlane, 1e-4f), f = std::max(farClipPlane, n + 1e-3f);
  Mat4 p;
  if (orthographic) {
    float h = orthographicSize, w = h * aspect();
    p = glm::ortho(-w, w, -h, h, n, f);
  } else {
    p = glm::perspective(Clamp(fieldOfView, 1e-3f, 179.0f) * kDeg2Rad, aspect(), n, f);
  }
  // The flip acts on the point first, because glm's projections look down negative z.
  return p * kFlipZ;
}

Ray Camera::ViewportPointToRay(const Vec2& vp) const {
  Mat4 inv = glm::inverse(viewProjectionMatrix());
  Vec2 ndc = vp * 2.0f - 1.0f;
  // Unprojects the pixel at both ends of GL's depth range. The ray therefore starts on the near
  // plane, not at the camera, and the same code serves orthographic views, where rays are
  // parallel.
  Vec4 a = inv * Vec4(ndc, -1, 1), b = inv * Vec4(ndc, 1, 1);
  Vec3 nearP = Vec3(a) / a.w, farP = Vec3(b) / b.w;
  return {nearP, Normalized(farP - nearP)};
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
  float W = static_cast<float>(target_ ? target_->width() : Screen::width());
  float H = static_cast<float>(target_ ? target_->height() : Screen::height());
  // Removes the rect's offset and size: on a 1920 wide target with rect.x and rect.width both 0.5,
  // pixel 1440 gives (0.75 - 0.5) / 0.5 = 0.5, the middle of the view.
  Vec2 vp((screen.x / W - rect.x) / rect.width, (screen.y / H - rect.y) / rect.height);
  return ViewportPointToRay(vp);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
  Vec4 camSpace = worldToCameraMatrix() * Vec4(world, 1);
  Vec4 clip = projectionMatrix() * camSpace;
  // In perspective w is 0 for a point level with the camera. A negative w is kept, so points
  // behind the camera come out mirrored, and callers must check that z is positive.
  float w = std::abs(clip.w) < 1e-12f ? 1e-12f : clip.w;
  Vec2 ndc = Vec2(clip) / w;
  return Vec3((ndc + 1.0f) * 0.5f, camSpace.z);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  Vec3 v = WorldToViewportPoint(world);
  float W = static_cast<float>(target_ ? target_->width() : Screen::width());
  float H = static_cast<float>(target_ ? target_->height() : Screen::height());
  return {(rect.x + v.x * rect.width) * W, (rect.y + v.y * rect.height) * H, v.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& vp) const {
  Vec2 ndc = Vec2(vp) * 2.0f - 1.0f;
  Vec3 cam;
  if (orthographic) {
    cam = Vec3(ndc.x * orthographicSize * aspect(), ndc.y * orthographicSize, vp.z);
  } else {
    // Half the view height at distance 1, scaled by vp.z below: at 60 degrees and z 10, the top
    // edge is about 5.77 units above the centre.
    float t = std::tan(Clamp(fieldOfView, 1e-3f, 179.0f) * kDeg2Rad * 0.5f);
    cam = Vec3(ndc.x * t * aspect() * vp.z, ndc.y * t * vp.z, vp.z);
  }
  return Vec3(glm::inverse(worldToCameraMatrix()) * Vec4(cam, 1));
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
  float W = static_cast<float>(target_ ? target_->width() : Screen::width());
  float H = static_cast<float>(target_ ? target_->height() : Screen::height());
  return ViewportToWorldPoint({(screen.x / W - rect.x) / rect.width, (screen.y / H - rect.y) / rect.height, screen.z});
}

void Camera::OnEnable() {
  // Used only as a listed or not listed flag (1 or -1), never as a position; it keeps a second
  // OnEnable from adding the camera twice.
  if (registryIndex_ >= 0) return;
  registryIndex_ = 1;
  Cameras().push_back(this);
}

void Camera::OnDisable() {
  if (registryIndex_ < 0) return;
  registryIndex_ = -1;
  auto& c = Cameras();
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

std::vector<Camera*> Camera::AllInOrder() {
  std::vector<Camera*> out;
  AllInOrder(out);
  return out;
}

void Camera::AllInOrder(std::vector<Camera*>& out) {
  out.assign(Cameras().begin(), Cameras().end());
  // Insertion sort: stable, and unlike std::stable_sort it needs no buffer (a handful of cameras).
  for (size_t i = 1; i < out.size(); ++i)
    for (size_t j = i; j > 0 && out[j]->depth < out[j - 1]->depth; --j) std::swap(out[j], out[j - 1]);
}

Camera* Camera::main() {
  // Walks in the order cameras were enabled, not by depth.
  for (Camera* c : Cameras())
    if (c->gameObject() && c->gameObject()->CompareTag("MainCamera")) return c;
  return nullptr;
}

Vec3 Light::direction() const { return gameObject()->transform().forward(); }

void Light::OnEnable() {
  auto& l = Lights();
  // Lights carry no flag, so the list itself is searched to prevent a double entry.
  if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
}
void Light::OnDisable() {
  auto& l = Lights();
  l.erase(std::remove(l.begin(), l.end(), this), l.end());
}
// When the current sun is disabled, the directional light enabled next after it takes over.
Light* Light::Sun() {
  for (Light* l : Lights())
    if (l->type == LightType::Directional) return l;
  return nullptr;
}

}  // namespace engine
