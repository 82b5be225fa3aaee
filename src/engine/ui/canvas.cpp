/*
 * Keeps the list of enabled canvases, fits root canvases to the screen and combines the groups
 * above an object. A root canvas is refitted when it is enabled and whenever its scale is asked
 * for, so the scale and the driven rectangle follow the current screen. The scale comes from an
 * enabled CanvasScaler on the same object, or is 1 without one. The group queries share one walk
 * from the object up to its root.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace engine::ui {
namespace {
std::vector<Canvas*>& Listed() {
  static std::vector<Canvas*> canvases;
  return canvases;
}
uint64_t g_enableCounter = 0;
}  // namespace

// Leaves listed_ and enableOrder_ at their defaults: the copy is not in the list yet, and a copied
// true would make OnEnable skip adding it.
Canvas::Canvas(const Canvas& other)
    : Component(other), sortingOrder_(other.sortingOrder_), scaleFactor_(other.scaleFactor_) {}

Canvas::~Canvas() { Unlist(); }

const std::vector<Canvas*>& Canvas::enabledCanvases() { return Listed(); }

// Runs from both OnDisable and the destructor; listed_ makes the second call do nothing. The erase
// keeps the others in enable order.
void Canvas::Unlist() {
  if (!listed_) return;
  auto& l = Listed();
  l.erase(std::remove(l.begin(), l.end(), this), l.end());
  listed_ = false;
}

void Canvas::Awake() {
  if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  if (!listed_) {
    Listed().push_back(this);
    listed_ = true;
    enableOrder_ = ++g_enableCounter;
  }
  if (isRootCanvas()) FitToScreen(CurrentScreenSize());
}

void Canvas::OnDisable() { Unlist(); }

float Canvas::scaleFactor() {
  if (isRootCanvas()) FitToScreen(CurrentScreenSize());
  return scaleFactor_;
}

bool Canvas::isRootCanvas() const {
  for (Transform* p = transform().parent(); p; p = p->parent())
    if (p->gameObject()->GetComponent<Canvas>()) return false;
  return true;
}

void Canvas::FitToScreen(Vec2 screen) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  float scale = 1;
  if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled()) scale = scaler->ComputeScale(screen);
  scaleFactor_ = scale;
  Transform& t = transform();
  Vec3 position{screen.x * 0.5f, screen.y * 0.5f, 0};
  if (t.localPosition() != position) t.SetLocalPosition(position);
  if (t.localScale() != Vec3(scale)) t.SetLocalScale(Vec3(scale));
  if (t.localRotation() != IdentityQuat()) t.SetLocalRotation(IdentityQuat());
  // The rectangle is in units before scaling: a 1600x1200 screen at scale 2 gives 800x600, which
  // the local scale brings back to the full screen.
  rt->SetDrivenRect(true, screen / scale);
}

float CanvasScaler::ComputeScale(Vec2 screen) const {
  float s = 1;
  if (scaleMode == ScaleMode::ConstantPixelSize) {
    s = scaleFactor;
  } else if (referenceResolution.x > 0 && referenceResolution.y > 0 && screen.x > 0 && screen.y > 0) {
    float logWidth = std::log2(screen.x / referenceResolution.x);
    float logHeight = std::log2(screen.y / referenceResolution.y);
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Mixing logarithms makes doubling and halving cancel out. With a reference of 800x600, a
    // 1600x300 screen has logs 1 and -1, so a match of 0.5 gives 2^0 = 1, where a plain average of
    // 2 and 0.5 would give 1.25.
    s = std::exp2(logWidth + (logHeight - logWidth) * match);
  }
  // FitToScreen divides by this result, so zero, negative and non-finite scales become 1.
  return (std::isfinite(s) && s > 0) ? s : 1.0f;
}

namespace {
template <class Fn>
void WalkGroups(const GameObject* object, Fn&& fn) {
  for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
    bool stop = false;
    for (auto& c : t->gameObject()->components()) {
      if (!(c->kinds() & kKindCanvasGroup)) continue;
      auto* g = static_cast<const CanvasGroup*>(c.get());
      if (!g->enabled()) continue;
      fn(*g);
      stop = stop || g->ignoreParentGroups;
    }
    // Tested only after the whole object is done, so its other enabled groups still apply when one
    // of them ignores its parents.
    if (stop) return;
  }
}
}  // namespace

float CanvasGroup::AlphaOf(const GameObject* object) {
  float a = 1;
  // Opacities multiply: a group at 0.5 inside another at 0.5 gives 0.25.
  WalkGroups(object, [&](const CanvasGroup& g) { a *= std::clamp(g.alpha, 0.0f, 1.0f); });
  return a;
}

bool CanvasGroup::InteractableOf(const GameObject* object) {
  bool ok = true;
  WalkGroups(object, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
  return ok;
}

bool CanvasGroup::BlocksRaycastsOf(const GameObject* object) {
  bool ok = true;
  WalkGroups(object, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
  return ok;
}

}  // namespace engine::ui
