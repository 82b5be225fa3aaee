/*
 * Paints the splash logo in code, pixel by pixel, and shows it with a title on a canvas of its
 * own. MakeSplashLogo maps each texel to a square running from -1 to 1, samples the inner picture
 * there, blends a rim over it and writes the disc's coverage as alpha. Edges blend over one pixel
 * to either side, so they look equally smooth at another texture size. BuildBootSplash adds the
 * background first, then the logo and the title.
 */
#include "content/boot/boot_splash.h"

#include <algorithm>
#include <cmath>

#include "content/scenes/screen_kit.h"
#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"

namespace content {
namespace {
using engine::Color;
using namespace screens;

constexpr Color kNight{0.05f, 0.06f, 0.08f, 1};
constexpr Color kSkyHigh{0.98f, 0.55f, 0.22f, 1};
constexpr Color kSkyLow{1.0f, 0.82f, 0.45f, 1};
constexpr Color kSun{1.0f, 0.95f, 0.75f, 1};
constexpr Color kField{0.22f, 0.32f, 0.2f, 1};
constexpr Color kRoad{0.16f, 0.16f, 0.18f, 1};
constexpr Color kStripe{1.0f, 0.86f, 0.3f, 1};

// Smoothstep: 0 up to edge0, 1 from edge1 on, an S-curve between. Smooth(0, 1, 0.25) is 0.0625 *
// 2.5 = 0.156. The edges must differ, since their difference is the divisor.
float Smooth(float edge0, float edge1, float x) {
  float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Straight-alpha "over": `top` with coverage `a` on `under`.
Color Over(const Color& under, const Color& top, float a) {
  return {under.r + (top.r - under.r) * a, under.g + (top.g - under.g) * a, under.b + (top.b - under.b) * a,
          std::max(under.a, a)};
}

// The picture inside the badge at (u, v) in -1..1, v up.
Color Scene(float u, float v, float pixel) {
  const float horizon = -0.05f;
  if (v >= horizon) {
    // The sky is 1.05 tall, from the horizon at -0.05 to the top at 1. Samples in the corners go
    // past 1, which the clamp catches.
    Color sky = engine::Lerp(kSkyLow, kSkyHigh, std::clamp((v - horizon) / 1.05f, 0.0f, 1.0f));
    // Measured from a point on the horizon, so just the upper half of the disc shows.
    float sun = std::sqrt(u * u + (v - horizon) * (v - horizon));
    return Over(sky, kSun, 1 - Smooth(0.36f - pixel, 0.36f + pixel, sun));
  }
  // Below the horizon the road narrows to the vanishing point in the middle.
  float depth = (horizon - v) / (1 + horizon);  // 0 at the horizon, 1 at the bottom
  float halfWidth = 0.02f + 0.62f * depth;
  float edge = std::abs(u) - halfWidth;
  Color ground = Over(kField, kRoad, 1 - Smooth(-pixel, pixel, edge));
  // Dashes of the centre line, longer as they come nearer.
  float stripeWidth = 0.015f + 0.05f * depth;
  // The root gives seven dashes between horizon and bottom, dash k starting at depth (k/7)^2: the
  // first cycle covers 0 to 0.02, the last 0.73 to 1.
  float dash = std::fmod(std::sqrt(depth) * 7.0f, 1.0f);
  if (dash < 0.55f) ground = Over(ground, kStripe, 1 - Smooth(stripeWidth - pixel, stripeWidth + pixel, std::abs(u)));
  return ground;
}

}  // namespace

std::shared_ptr<engine::Texture2D> MakeSplashLogo(int size) {
  auto logo = std::make_shared<engine::Texture2D>(size, size);
  const float pixel = 2.0f / static_cast<float>(size);
  const float ring = 0.9f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      float u = (static_cast<float>(x) + 0.5f) * pixel - 1;
      float v = (static_cast<float>(y) + 0.5f) * pixel - 1;  // rows run from the bottom
      float r = std::sqrt(u * u + v * v);
      // Dividing by the ring fits the picture's edge at 1 to radius 0.9; the pixel width is scaled
      // alike.
      Color c = Scene(u / ring, v / ring, pixel / ring);
      c.a = 1;
      // A light rim round the badge, then nothing outside it.
      c = Over(c, kInk, Smooth(ring - pixel, ring + pixel, r));
      // Set last, because Over keeps the larger alpha and would leave it at 1.
      c.a = 1 - Smooth(0.98f - pixel, 0.98f + pixel, r);
      logo->SetPixel(x, y, c);
    }
  }
  logo->Apply();
  logo->SetName("splash logo");
  return logo;
}

engine::GameObject* BuildBootSplash() {
  engine::GameObject* canvas = engine::ui::CreateCanvas(kSplashCanvas, 0, {1280, 720}, 0.5f);
  engine::Transform* root = &canvas->transform();
  engine::ui::Image* back = engine::ui::CreateImage("SplashBackground", root, kNight);
  Fill(back->gameObject());
  back->SetRaycastTarget(false);

  engine::GameObject* logo = engine::ui::CreateUiObject("SplashLogo", root);
  Place(logo, Anchor::Center, 0, -70, 300, 300);
  auto* picture = logo->AddComponent<engine::ui::RawImage>();
  picture->SetTexture(MakeSplashLogo(256));
  picture->SetRaycastTarget(false);

  engine::ui::Text* title = Label("SplashTitle", root, "<b>KALVERO</b>", 84, Anchor::Center, 0, 150, 700, 100);
  title->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  title->SetColor(kAccent);
  title->SetRaycastTarget(false);
  return canvas;
}

}  // namespace content
