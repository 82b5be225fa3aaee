#pragma once
// Pictures on a canvas.
//  - Image: a sprite (a whole texture or a cell of an atlas) or plain colour, drawn whole or
//    filled to a fraction horizontally, vertically or radially (a clock sweep).
//  - RawImage: any texture, render textures included, with a texture rectangle.
#include <memory>
#include <optional>

#include "engine/ui/graphic.h"

namespace engine::ui {

struct Sprite {
  std::shared_ptr<Texture> texture;
  Rect rect;  // the sprite's pixels in the texture, from its lower-left corner

  // The whole texture; an atlas cell (pixels, rows from the bottom).
  static Sprite Whole(std::shared_ptr<Texture> texture);
  static Sprite FromAtlas(std::shared_ptr<Texture> texture, Rect cell) { return {std::move(texture), cell}; }
  // The texture rectangle in 0..1; the whole texture when there is none.
  Rect uv() const;
};

class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Where filling starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
  // Radial: 0 bottom, 1 right, 2 top, 3 left.
  enum FillOrigin { kOriginLeft = 0, kOriginRight = 1, kOriginBottom = 0, kOriginTop = 1 };
  enum RadialOrigin { kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3 };

  const std::optional<Sprite>& sprite() const { return sprite_; }
  void SetSprite(const Sprite& s) {
    sprite_ = s;
    MeshChanged();
  }
  void ClearSprite() {
    sprite_.reset();
    MeshChanged();
  }

  Type type() const { return type_; }
  void SetType(Type t) {
    type_ = t;
    MeshChanged();
  }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) {
    fillMethod_ = m;
    MeshChanged();
  }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) {
    fillOrigin_ = origin;
    MeshChanged();
  }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f);  // clamped to 0..1
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool v) {
    fillClockwise_ = v;
    MeshChanged();
  }

  // The rectangle takes the sprite's size in pixels.
  void SetNativeSize();

  void OnPopulateMesh(UiMesh& mesh) const override;
  const Texture* mainTexture() const override { return sprite_ ? sprite_->texture.get() : nullptr; }

 protected:
  bool keepsMesh() const override { return true; }

 private:
  void AddRadial(UiMesh& mesh, const Rect& r, const Rect& uv) const;
  std::optional<Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  int fillOrigin_ = 0;
  float fillAmount_ = 1;
  bool fillClockwise_ = true;
};

class RawImage : public Graphic {
 public:
  // Any texture, a camera's render texture included.
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> t) {
    texture_ = std::move(t);
    MeshChanged();
  }
  const Rect& uvRect() const { return uvRect_; }
  void SetUvRect(const Rect& r) {
    uvRect_ = r;
    MeshChanged();
  }

  void OnPopulateMesh(UiMesh& mesh) const override;
  const Texture* mainTexture() const override { return texture_.get(); }

 protected:
  bool keepsMesh() const override { return true; }

 private:
  std::shared_ptr<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine::ui
