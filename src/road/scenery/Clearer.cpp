/*
 * Keeps a camera's render texture wiped before each draw. Awake hooks the camera's pre-render
 * callback, and OnEnable chooses the texture kept in rt: the camera's own target, or a new one
 * sized to the panel. The callback clears whatever rt holds at that moment.
 */
#include "road/scenery/Clearer.h"

#include "engine/core/math.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

void Clearer::OnCloned(const engine::CloneMap& map) {
  map.Remap(parent);
  map.Remap(image);
}

bool Clearer::TextureSize(int screenWidth, float w, float h, int& outWidth, int& outHeight) {
  // Written as !(w > 0) so that NaN is turned away along with zero and negative sizes.
  if (!(w > 0) || !(h > 0) || screenWidth <= 0) return false;
  const double aspect = static_cast<double>(w) / static_cast<double>(h);
  outWidth = screenWidth;
  // A screen 1080 wide with a 400 x 300 panel gives 1080 / (4 / 3) = 810. A very wide, flat panel
  // can round to 0, which the return below rejects.
  outHeight = engine::RoundToInt(static_cast<double>(screenWidth) / aspect);
  return outHeight > 0;
}

void Clearer::Awake() {
  auto* camera = GetComponent<engine::Camera>();
  if (!camera) {
    engine::Log::Warning("Clearer on '", gameObject()->name(), "': no camera");
    return;
  }
  // The callback keeps a Ref instead of this and resolves it on each draw, so it does nothing once
  // the component no longer resolves or is disabled.
  engine::Ref<Clearer> self = this;
  camera->onPreRender = [self](engine::Camera&) {
    if (Clearer* c = self.Get(); c && c->isActiveAndEnabled()) c->ClearTarget();
  };
}

void Clearer::OnEnable() {
  auto* camera = GetComponent<engine::Camera>();
  if (!camera) return;
  // The camera's present target stays in rt if no new texture is made below.
  rt = camera->targetTexture();
  if (!adjustToParent) return;
  engine::ui::RectTransform* panel = parent.Get();
  const engine::Rect area = panel ? panel->rect() : engine::Rect{};
  int width = 0, height = 0;
  if (!TextureSize(engine::Screen::width(), area.width, area.height, width, height)) {
    // A panel without area would give a texture of no size (or of infinite height): keep the
    // camera's own target and say so once.
    if (!warnedNoArea_)
      engine::Log::Warning("Clearer on '", gameObject()->name(), "': the parent rectangle has no area (",
                           area.width, " x ", area.height, "); no render texture made");
    warnedNoArea_ = true;
    return;
  }
  // Camera, image and rt must share this one texture, or the panel would not show what is drawn
  // and cleared.
  rt = std::make_shared<engine::RenderTexture>(width, height, 32);
  camera->SetTargetTexture(rt);
  if (engine::ui::RawImage* picture = image.Get()) picture->SetTexture(rt);
}

void Clearer::Start() {
  if (auto* camera = GetComponent<engine::Camera>()) camera->SetEnabled(true);
}

void Clearer::ClearTarget() {
  if (rt) rt->Clear(transparent, true);
}
