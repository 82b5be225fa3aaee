/*
 * Generates car paint in code and registers it by path. A colour number picks a base colour,
 * `LocationPaint` shifts it to suit a location, and `PaintTexture` turns the result into a small
 * shaded texture, with mud if asked. `RegisterPaint` hands the registry closures that do this
 * work, and `FillPaintLists` loads the results back by the same paths, so registration has to come
 * first.
 */
#include "content/carmodels/car_paint.h"

#include <array>
#include <cmath>
#include <memory>

#include "catalogue/CarColorManager.h"
#include "content/enviro/locations.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace content::cars {
namespace {
using namespace engine;

// The position is the colour number, which also goes into the texture and swatch paths, so
// reordering entries changes what existing numbers look like.
constexpr std::array<Color, kPaintColorCount> kBase = {{
    {0.93f, 0.9f, 0.82f, 1},   // 0 cream
    {0.82f, 0.12f, 0.1f, 1},   // 1 red
    {0.95f, 0.48f, 0.1f, 1},   // 2 orange
    {0.97f, 0.8f, 0.15f, 1},   // 3 yellow
    {0.62f, 0.82f, 0.2f, 1},   // 4 lime
    {0.14f, 0.5f, 0.25f, 1},   // 5 green
    {0.1f, 0.62f, 0.62f, 1},   // 6 teal
    {0.45f, 0.72f, 0.95f, 1},  // 7 sky blue
    {0.12f, 0.32f, 0.78f, 1},  // 8 blue
    {0.1f, 0.14f, 0.35f, 1},   // 9 navy
    {0.5f, 0.22f, 0.65f, 1},   // 10 purple
    {0.95f, 0.5f, 0.66f, 1},   // 11 pink
    {0.45f, 0.28f, 0.16f, 1},  // 12 brown
    {0.45f, 0.46f, 0.48f, 1},  // 13 grey
    {0.08f, 0.08f, 0.09f, 1},  // 14 black
    {0.76f, 0.78f, 0.8f, 1},   // 15 silver
}};

// Cheap integer hash for the dirt splashes, so every texture is the same on every run.
float Hash(int x, int y, uint32_t seed) {
  // Unsigned arithmetic wraps by definition, so large products and negative coordinates are fine
  // here.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  // Keeps the low 16 bits, which gives a value from 0 to 1 inclusive.
  return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

// Value noise from the hash, smooth between the corners of a coarse grid.
float Smooth(float x, float y, uint32_t seed) {
  // `floor` rather than a plain cast keeps the fractions in 0 to 1 for negative coordinates too.
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float a = Lerp(Hash(x0, y0, seed), Hash(x0 + 1, y0, seed), sx);
  const float b = Lerp(Hash(x0, y0 + 1, seed), Hash(x0 + 1, y0 + 1, seed), sx);
  return Lerp(a, b, sy);
}

// Lighter towards the roof (v = 1), a little darker at the sills, with a thin sheen line. The dirty
// companion has mud splashed on, thickest low down.
std::shared_ptr<Texture2D> PaintTexture(const Color& paint, const Color* mud, uint32_t seed) {
  constexpr int kW = 32, kH = 64;
  auto t = std::make_shared<Texture2D>(kW, kH);
  for (int y = 0; y < kH; ++y) {
    const float v = (static_cast<float>(y) + 0.5f) / kH;
    // Runs from about 0.86 at the bottom row to 1.06 at the top, so bright paints can pass 1 and
    // are clamped below.
    float shade = 0.86f + 0.2f * v;
    // The sheen covers rows 52 to 54 of 64.
    if (y >= kH - 12 && y < kH - 9) shade += 0.1f;
    for (int x = 0; x < kW; ++x) {
      Color c(Clamp01(paint.r * shade), Clamp01(paint.g * shade), Clamp01(paint.b * shade), 1);
      if (mud) {
        // A coarse and a fine layer of noise; the weights add up to 1, so `n` stays within 0 to 1.
        const float n = Smooth(static_cast<float>(x) / 6, static_cast<float>(y) / 6, seed) * 0.7f +
                        Smooth(static_cast<float>(x) / 2.5f, static_cast<float>(y) / 2.5f, seed + 7) * 0.3f;
        // Full strength up to v of about 0.15, and zero from about 0.92.
        const float low = Clamp01(1.2f - v * 1.3f);
        // With n = 0.5 halfway up, low is 0.55, the clamped value 0.75 and the amount about 0.84.
        // Near the roof, where low is 0, mud shows only where n exceeds 0.75.
        const float amount = SmoothStep(0.0f, 1.0f, Clamp01((n + low - 0.75f) * 2.5f));
        // The 0.8 lets at least a fifth of the paint show through the thickest mud.
        c = Lerp(c, *mud, amount * 0.8f);
      }
      t->SetPixel(x, y, c);
    }
  }
  // Clamping keeps filtering at the edges from blending the roof row with the sill row.
  t->SetWrapMode(WrapMode::Clamp);
  t->Apply();
  return t;
}

}  // namespace

// Numbers outside the table fall back to colour 0.
Color BasePaint(int colorNumber) {
  return colorNumber >= 0 && colorNumber < kPaintColorCount ? kBase[static_cast<size_t>(colorNumber)] : kBase[0];
}

Color LocationPaint(const enviro::Location& l, int colorNumber) {
  const Color base = BasePaint(colorNumber);
  // The colour's brightness as a grey. Saturation 0 yields this grey, 1 leaves the colour alone,
  // and more than 1 strengthens it: red has a grey of about 0.33, so at 0.5 its red channel drops
  // from 0.82 to about 0.57.
  const float grey = 0.3f * base.r + 0.59f * base.g + 0.11f * base.b;
  Color c(1);
  // Only red, green and blue are adjusted; alpha is left as constructed.
  for (int i = 0; i < 3; ++i) {
    const float saturated = grey + (base[i] - grey) * l.paintSaturation;
    c[i] = Clamp01(saturated * l.paintTint[i] * l.paintBrightness);
  }
  return c;
}

// Map id "x" with colour 3 gives "Textures/car_x_3", and "Textures/car_x_3b" when dirty.
std::string PaintTexturePath(std::string_view mapId, int colorNumber, bool dirty) {
  std::string path = "Textures/car_";
  path += mapId;
  path += '_';
  path += std::to_string(colorNumber);
  if (dirty) path += 'b';
  return path;
}

void RegisterPaint() {
  // The closures keep references to the locations, so that list has to outlive the registrations.
  for (const enviro::Location& l : enviro::Locations()) {
    render_assets::RegisterMaterial("Materials/" + std::string(l.id), [&l] {
      auto m = std::make_shared<Material>(l.dirtyPaint ? "Kalvero/CarPaintDirt" : "Kalvero/CarPaint",
                                          "car paint " + std::string(l.id));
      m->SetFloat("_Gloss", 0.55f);
      return m;
    });
    for (int n = 0; n < kPaintColorCount; ++n) {
      // Depends only on the colour and the id, which must not be empty. Colour 1 with a
      // four-letter id starting with 'a' gives 31 + 28 + 97 = 156. Clean textures ignore the seed,
      // as it is read only for mud.
      const uint32_t seed = static_cast<uint32_t>(n) * 31u + static_cast<uint32_t>(l.id.size()) * 7u + l.id[0];
      render_assets::RegisterTexture(PaintTexturePath(l.id, n), [&l, n, seed] {
        auto t = PaintTexture(LocationPaint(l, n), nullptr, seed);
        t->SetName(PaintTexturePath(l.id, n));
        return t;
      });
      // The track dioramas' car in the location's paint.
      render_assets::RegisterTexture(MenuPaintTexturePath(l.id, n), [&l, n, seed] {
        auto t = PaintTexture(LocationPaint(l, n), nullptr, seed);
        t->SetName(MenuPaintTexturePath(l.id, n));
        return t;
      });
      // Registered for each location, whether or not its material uses the dirt shader.
      render_assets::RegisterTexture(PaintTexturePath(l.id, n, true), [&l, n, seed] {
        auto t = PaintTexture(LocationPaint(l, n), &l.mud, seed);
        t->SetName(PaintTexturePath(l.id, n, true));
        return t;
      });
    }
  }
  for (int n = 0; n < kPaintColorCount; ++n) {
    render_assets::RegisterMaterial(SwatchMaterialPath(n), [n] {
      auto m = std::make_shared<Material>("Kalvero/UI", SwatchMaterialPath(n));
      // Swatches show the base colour, without any location's tint.
      m->SetColor(BasePaint(n));
      return m;
    });
  }
  // The rival wrecks and the display-only cars: the location's paint, fully dirty and dulled.
  render_assets::RegisterMaterial(kWreckMaterial, [] {
    auto m = std::make_shared<Material>("Kalvero/CarPaintDirt", "wreck");
    m->SetColor(Color(0.78f, 0.74f, 0.7f, 1));
    m->SetFloat("_Gloss", 0.1f);
    return m;
  });
}

std::string MenuPaintTexturePath(std::string_view mapId, int colorNumber) {
  return "Textures/Menu/car_" + std::string(mapId) + "_" + std::to_string(colorNumber);
}

std::string SwatchMaterialPath(int colorNumber) { return "Materials/Paint/Swatch" + std::to_string(colorNumber); }

// Clears both lists first, so a repeated call does not append duplicates. Index n in either list
// is colour number n, and `kMenuPaintLocation` has to be the id of a registered location.
void FillPaintLists(CarColorManager& colors) {
  colors.imgColors.clear();
  colors.colorTextures.clear();
  for (int n = 0; n < kPaintColorCount; ++n) {
    colors.imgColors.push_back(render_assets::LoadMaterial(SwatchMaterialPath(n)));
    colors.colorTextures.push_back(render_assets::LoadTexture(PaintTexturePath(kMenuPaintLocation, n)));
  }
}

}  // namespace content::cars
