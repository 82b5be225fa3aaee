/*
 * Keeps texture pixels in CPU memory with the lowest row first, builds them from PNG data or from
 * colour formulas, and passes render target work to the current device. Rows are turned over only
 * where PNG data comes in or goes out, so the rest of the code counts y upwards. Pixel writes
 * touch CPU memory alone; the version counter, raised by Reinitialize() and by the caller's
 * Apply(), marks them as new. A GPU handle belongs to the device whose serial it carries and is
 * released only while that device is the current one.
 */
#include "engine/render/texture.h"

// stb's implementations, private to this file (static), so they cannot clash with another copy.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wpedantic"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/render/render_device.h"
#include "engine/render/render_system.h"

namespace engine {

// Virtual calls in a base destructor see a plain Texture, so isRenderTexture() is false here even
// for a RenderTexture. What stops a second release is the zero that RenderTexture::Release()
// leaves in deviceHandle.
Texture::~Texture() {
  RenderDevice* d = RenderDevice::Current();
  if (deviceHandle && d && d->serial() == deviceSerial && !isRenderTexture()) d->ReleaseTexture(deviceHandle);
}

// --- Texture2D ---

Texture2D::Texture2D(int width, int height) : Texture(std::max(width, 1), std::max(height, 1)) {
  if (width < 1 || height < 1) Log::Warning("texture size ", width, "x", height, " raised to at least 1x1");
  // The size comes from the clamped members, not the parameters, so there is always at least one
  // pixel for GetPixel32() and Sample() to read.
  pixels_.assign(static_cast<size_t>(width_) * height_, Color32{0, 0, 0, 0});
}

void Texture2D::Reinitialize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  pixels_.assign(static_cast<size_t>(width_) * height_, Color32{0, 0, 0, 0});
  // The old pixels are gone, so this counts as a change without a call to Apply().
  ++version_;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Texture2D::SetPixel32(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * width_ + x] = c;
}

void Texture2D::SetPixel(int x, int y, const Color& c) { SetPixel32(x, y, ToColor32(c)); }

void Texture2D::Fill(const Color& c) { std::fill(pixels_.begin(), pixels_.end(), ToColor32(c)); }

// Texel centres lie at half steps, hence the 0.5. With width 4, u = 0.5 gives fx = 1.5, an even
// mix of texels 1 and 2. At u = 0 the left neighbour is -1, which Repeat turns into texel 3 and
// Clamp into texel 0.
Color Texture2D::Sample(float u, float v) const {
  auto wrap = [this](int i, int n) {
    if (wrap_ == WrapMode::Clamp) return std::clamp(i, 0, n - 1);
    // The remainder of a negative index is negative in C++, so -1 with n = 4 stays -1 and needs n
    // added to become 3.
    int r = i % n;
    return r < 0 ? r + n : r;
  };
  float fx = u * width_ - 0.5f, fy = v * height_ - 0.5f;
  int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  float tx = fx - x0, ty = fy - y0;
  auto px = [&](int x, int y) { return FromColor32(pixels_[static_cast<size_t>(wrap(y, height_)) * width_ + wrap(x, width_)]); };
  Color a = px(x0, y0) * (1 - tx) + px(x0 + 1, y0) * tx;
  Color b = px(x0, y0 + 1) * (1 - tx) + px(x0 + 1, y0 + 1) * tx;
  return a * (1 - ty) + b * ty;
}

// The copy has width and height swapped. For a 3x2 picture turned clockwise, the lower left pixel
// (0, 0) goes to (0, 2), the upper left. Filter and wrap mode carry over; the name does not.
std::shared_ptr<Texture2D> Texture2D::Rotated90(bool clockwise) const {
  const int W = width_, H = height_;
  auto out = std::make_shared<Texture2D>(H, W);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      Color32 p = pixels_[static_cast<size_t>(y) * W + x];
      if (clockwise) out->SetPixel32(y, W - 1 - x, p);
      else out->SetPixel32(H - 1 - y, x, p);
    }
  out->filter_ = filter_;
  out->wrap_ = wrap_;
  return out;
}

std::vector<uint8_t> Texture2D::EncodeToPNG(bool rgb) const {
  // PNG rows run from the top; ours from the bottom.
  const int comp = rgb ? 3 : 4;
  std::vector<uint8_t> raw(static_cast<size_t>(width_) * height_ * comp);
  for (int y = 0; y < height_; ++y) {
    const Color32* src = &pixels_[static_cast<size_t>(height_ - 1 - y) * width_];
    uint8_t* dst = &raw[static_cast<size_t>(y) * width_ * comp];
    for (int x = 0; x < width_; ++x) {
      dst[x * comp + 0] = src[x].r;
      dst[x * comp + 1] = src[x].g;
      dst[x * comp + 2] = src[x].b;
      if (!rgb) dst[x * comp + 3] = src[x].a;
    }
  }
  std::vector<uint8_t> out;
  // The callback appends whatever stb hands it to `out`. If encoding fails, `out` stays empty,
  // which WritePNG() takes as the sign of failure.
  stbi_write_png_to_func(
      [](void* ctx, void* data, int size) {
        auto* v = static_cast<std::vector<uint8_t>*>(ctx);
        v->insert(v->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
      },
      &out, width_, height_, comp, raw.data(), width_ * comp);
  return out;
}

bool Texture2D::WritePNG(const std::string& path, bool rgb) const {
  std::vector<uint8_t> png = EncodeToPNG(rgb);
  if (png.empty()) {
    Log::Error("could not encode a PNG for '", path, "'");
    return false;
  }
  std::error_code ec;
  auto parent = std::filesystem::path(path).parent_path();
  // An error here is not reported by itself: without the folder the stream fails to open, the
  // write fails with it, and the check on `f` logs it.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  if (!f) {
    Log::Error("could not write '", path, "'");
    return false;
  }
  return true;
}

std::shared_ptr<Texture2D> Texture2D::DecodePNG(std::span<const uint8_t> bytes) {
  int w = 0, h = 0, comp = 0;
  // The last argument asks for four channels whatever the file holds, so the copy below can step
  // by 4; `comp` receives the file's own count and is not used.
  stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &comp, 4);
  if (!data) return nullptr;
  auto tex = std::make_shared<Texture2D>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const stbi_uc* p = data + (static_cast<size_t>(h - 1 - y) * w + x) * 4;
      tex->pixels_[static_cast<size_t>(y) * w + x] = {p[0], p[1], p[2], p[3]};
    }
  // The buffer belongs to stb and must go back through its own free function, after the last read
  // from `data`.
  stbi_image_free(data);
  return tex;
}

std::shared_ptr<Texture2D> Texture2D::LoadPNG(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    Log::Warning("no picture at '", path, "'");
    return nullptr;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  auto tex = DecodePNG(bytes);
  if (!tex) Log::Warning("'", path, "' is not a PNG picture");
  else tex->SetName(std::filesystem::path(path).stem().string());
  return tex;
}

std::shared_ptr<Texture2D> Texture2D::Solid(const Color& c, int size) {
  auto t = std::make_shared<Texture2D>(size, size);
  t->Fill(c);
  t->SetName("solid");
  return t;
}

std::shared_ptr<Texture2D> Texture2D::Gradient(const Color& a, const Color& b, int size, bool horizontal) {
  auto t = std::make_shared<Texture2D>(horizontal ? size : 1, horizontal ? 1 : size);
  // With Repeat, bilinear sampling at one end would blend in the colour of the other.
  t->SetWrapMode(WrapMode::Clamp);
  for (int i = 0; i < size; ++i) {
    // Dividing by size - 1 makes the last pixel exactly `b`: size 5 gives 0, 0.25, 0.5, 0.75, 1. A
    // size of 1 would divide by zero, so it takes `a`.
    float f = size > 1 ? static_cast<float>(i) / static_cast<float>(size - 1) : 0;
    Color c = a + (b - a) * f;
    if (horizontal) t->SetPixel(i, 0, c);
    else t->SetPixel(0, i, c);
  }
  t->SetName("gradient");
  return t;
}

std::shared_ptr<Texture2D> Texture2D::Checker(const Color& a, const Color& b, int size, int cells) {
  auto t = std::make_shared<Texture2D>(size, size);
  // Cell size is in whole pixels and at least 1, so the division below is valid even with more
  // cells than pixels. It rounds down: size 10 with 4 cells gives 2-pixel cells, and five of them
  // fit.
  int cell = std::max(1, size / std::max(1, cells));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) t->SetPixel(x, y, ((x / cell + y / cell) % 2) ? b : a);
  t->SetName("checker");
  return t;
}

namespace {
// Unsigned arithmetic wraps by definition, so equal inputs give equal results everywhere. The low
// 24 bits fit a float exactly, and the result covers 0 to 1 with both ends included.
float Hash(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xffffff) / static_cast<float>(0xffffff);
}
// Tileable value noise over a grid of `period` cells.
float ValueNoise(float x, float y, int period, uint32_t seed) {
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float tx = x - x0, ty = y - y0;
  // Smoothing flattens the slope at the grid points, which hides the cell edges: 0.25 becomes
  // 0.15625, while 0, 0.5 and 1 stay put.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  // Corners are taken modulo the period, so the corner past the last cell is the first one again
  // and opposite edges meet. Adding the period covers negative indices.
  auto h = [&](int i, int j) { return Hash(((i % period) + period) % period, ((j % period) + period) % period, seed); };
  float a = h(x0, y0) + (h(x0 + 1, y0) - h(x0, y0)) * tx;
  float b = h(x0, y0 + 1) + (h(x0 + 1, y0 + 1) - h(x0, y0 + 1)) * tx;
  return a + (b - a) * ty;
}
}  // namespace

std::shared_ptr<Texture2D> Texture2D::Noise(const Color& a, const Color& b, int size, float scale, uint32_t seed) {
  auto t = std::make_shared<Texture2D>(size, size);
  // Only a whole number of cells tiles, so a scale of 8.4 gives 8.
  int period = std::max(1, static_cast<int>(std::round(scale)));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float fx = static_cast<float>(x) / size * period, fy = static_cast<float>(y) / size * period;
      // The finer layer doubles both coordinates and period, so it tiles as well, and seed + 1
      // gives it other corner values. The weights add up to 1, which keeps n within 0 to 1.
      float n = 0.6f * ValueNoise(fx, fy, period, seed) + 0.4f * ValueNoise(fx * 2, fy * 2, period * 2, seed + 1);
      t->SetPixel(x, y, a + (b - a) * n);
    }
  t->SetName("noise");
  return t;
}

std::shared_ptr<Texture2D> Texture2D::RoadStripes(const Color& asphalt, const Color& line, int size) {
  auto t = Noise(asphalt * 0.85f, asphalt * 1.1f, size, 16, 7);
  // At size 128 this is 2: the centre line covers x 62 to 65, and the edge lines cover 8 to 9 and
  // 118 to 119.
  const int half = std::max(1, size / 64);
  for (int y = 0; y < size; ++y) {
    if (y >= size / 2) continue;  // dashes: half of each tile
    for (int x = size / 2 - half; x < size / 2 + half; ++x) t->SetPixel(x, y, line);
  }
  for (int y = 0; y < size; ++y)
    for (int k = 0; k < half; ++k) {  // edge lines
      t->SetPixel(size / 16 + k, y, line);
      t->SetPixel(size - 1 - size / 16 - k, y, line);
    }
  t->SetName("road");
  return t;
}

// Built on the first call and shared by all callers, so a change to its pixels would show wherever
// it is used.
const std::shared_ptr<Texture2D>& Texture2D::White() {
  static std::shared_ptr<Texture2D> t = Solid(colors::kWhite, 1);
  return t;
}
const std::shared_ptr<Texture2D>& Texture2D::Black() {
  static std::shared_ptr<Texture2D> t = Solid(colors::kBlack, 1);
  return t;
}

// --- RenderTexture ---

RenderTexture::RenderTexture(int width, int height, int depthBits, int samples)
    : Texture(std::max(width, 1), std::max(height, 1)), depthBits_(depthBits), samples_(std::max(samples, 1)) {
  if (width < 1 || height < 1) Log::Warning("render texture size ", width, "x", height, " raised to at least 1x1");
  if (depthBits != 0 && depthBits != 16 && depthBits != 24 && depthBits != 32) {
    Log::Warning("render texture depth of ", depthBits, " bits; using 24");
    depthBits_ = 24;
  }
  // Samples end up between 1 and 8, whatever was asked for.
  if (samples_ > 8) samples_ = 8;
  wrap_ = WrapMode::Clamp;
}

RenderTexture::~RenderTexture() { Release(); }

// The device is given the texture before the handle is cleared. Clearing happens even when the
// owning device is gone, so a stale handle is never kept and a second call does nothing.
void RenderTexture::Release() {
  RenderDevice* d = RenderDevice::Current();
  if (deviceHandle && d && d->serial() == deviceSerial) d->ReleaseRenderTexture(*this);
  deviceHandle = 0;
}

void RenderTexture::Copy(RenderTexture* src, RenderTexture* dst) {
  if (src == dst) return;
  if (RenderDevice* d = RenderDevice::Current()) d->Copy(src, dst);
}

// Without a device this returns false and leaves `out` as it was.
bool RenderTexture::ReadPixels(Texture2D& out) {
  RenderDevice* d = RenderDevice::Current();
  return d && d->ReadPixels(this, out);
}

void RenderTexture::Clear(const Color& c, bool depth) {
  RenderDevice* d = RenderDevice::Current();
  if (!d) return;
  d->SetRenderTarget(this);
  d->SetViewport(0, 0, width_, height_);
  d->Clear(true, depth, c);
  // The target bound before the call is not restored, so a caller in the middle of drawing to
  // another target would have to bind it again.
  d->SetRenderTarget(nullptr);
}

}  // namespace engine
