#pragma once
// Textures: pixel images made in code or read from PNG files (Texture2D), and render targets with
// depth that a camera draws into (RenderTexture).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/types.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Repeat, Clamp };

class Texture {
 public:
  virtual ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  FilterMode filterMode() const { return filter_; }
  void SetFilterMode(FilterMode f) { filter_ = f; ++settingsVersion_; }
  WrapMode wrapMode() const { return wrap_; }
  void SetWrapMode(WrapMode w) { wrap_ = w; ++settingsVersion_; }
  virtual bool isRenderTexture() const { return false; }

  // Back-end bookkeeping.
  uint32_t deviceHandle = 0;
  uint32_t deviceSerial = 0;  // which device made the handle
  uint64_t deviceVersion = 0;
  uint64_t settingsVersion() const { return settingsVersion_; }

 protected:
  Texture(int width, int height) : width_(width), height_(height) {}
  int width_ = 0, height_ = 0;
  std::string name_;
  FilterMode filter_ = FilterMode::Bilinear;
  WrapMode wrap_ = WrapMode::Repeat;
  uint64_t settingsVersion_ = 1;
};

// RGBA8 pixels kept on the CPU, rows from the bottom (row 0 is the lowest), uploaded on Apply().
class Texture2D : public Texture {
 public:
  // Sizes below 1 become 1 (with a log line).
  Texture2D(int width, int height);

  Color32 GetPixel32(int x, int y) const;  // clamped to the edges
  Color GetPixel(int x, int y) const { return FromColor32(GetPixel32(x, y)); }
  void SetPixel(int x, int y, const Color& c);  // outside: ignored
  void SetPixel32(int x, int y, Color32 c);
  void Fill(const Color& c);
  // Bilinear sample at normalised (u, v), wrapping or clamping as the texture does.
  Color Sample(float u, float v) const;
  std::span<const Color32> pixels() const { return pixels_; }
  std::span<Color32> mutablePixels() { return pixels_; }
  // Resizes (content undefined afterwards; cleared to transparent black).
  void Reinitialize(int width, int height);
  // Sends the pixels to the GPU before the next draw that uses them.
  void Apply() { ++version_; }
  uint64_t version() const { return version_; }

  // A copy turned by 90 degrees: clockwise the top edge becomes the right edge.
  std::shared_ptr<Texture2D> Rotated90(bool clockwise) const;

  // PNG in memory and on disk (through stb). Encode gives RGBA unless `rgb`.
  std::vector<uint8_t> EncodeToPNG(bool rgb = false) const;
  bool WritePNG(const std::string& path, bool rgb = false) const;
  // Null (with a log line) when the file is missing or not a PNG this can read.
  static std::shared_ptr<Texture2D> LoadPNG(const std::string& path);
  static std::shared_ptr<Texture2D> DecodePNG(std::span<const uint8_t> bytes);

  // Textures made in code.
  static std::shared_ptr<Texture2D> Solid(const Color& c, int size = 4);
  // From `a` at the bottom to `b` at the top (or left to right when `horizontal`).
  static std::shared_ptr<Texture2D> Gradient(const Color& a, const Color& b, int size = 64,
                                             bool horizontal = false);
  static std::shared_ptr<Texture2D> Checker(const Color& a, const Color& b, int size = 64, int cells = 8);
  // Value noise between `a` and `b`, from engine::Random-free hashing of `seed` (deterministic).
  static std::shared_ptr<Texture2D> Noise(const Color& a, const Color& b, int size, float scale, uint32_t seed);
  // Asphalt-like: dark noise with a dashed centre line along v.
  static std::shared_ptr<Texture2D> RoadStripes(const Color& asphalt, const Color& line, int size = 128);
  // The shared 1x1-like defaults shaders fall back on.
  static const std::shared_ptr<Texture2D>& White();
  static const std::shared_ptr<Texture2D>& Black();

 private:
  std::vector<Color32> pixels_;
  uint64_t version_ = 1;
};

// A GPU render target with an optional depth buffer. Its colour can be copied to another render
// texture and read back to a Texture2D. Made lazily on the GPU at first use.
class RenderTexture : public Texture {
 public:
  // depthBits 0, 16, 24 or 32; samples 1 (plain) or more (multisampled; resolved on read).
  RenderTexture(int width, int height, int depthBits = 24, int samples = 1);
  ~RenderTexture() override;
  bool isRenderTexture() const override { return true; }
  int depthBits() const { return depthBits_; }
  int samples() const { return samples_; }
  // Frees the GPU side; the next use makes it again.
  void Release();
  // Copies the colour of `src` into `dst`, scaled to dst's size. Either may be null for the screen.
  static void Copy(RenderTexture* src, RenderTexture* dst);
  // Reads the colour into `out` (resized to match). False when no back end can read.
  bool ReadPixels(Texture2D& out);
  // Clears colour and depth now (outside camera rendering).
  void Clear(const Color& c, bool depth = true);

  // Back-end bookkeeping: bumped when the colour was written, so copies know it is fresh.
  uint64_t contentVersion = 0;

 private:
  int depthBits_;
  int samples_;
};

}  // namespace engine
