#pragma once
// Something drawn on a canvas. A graphic builds its triangles in its own rectangle's space
// (OnPopulateMesh); the interface system places them on screen, applies the opacity of canvas
// groups and the tint of a button's state, and clips them to masks. A graphic with raycastTarget
// set takes pointer hits inside its rectangle, even when fully transparent.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/ui_types.h"

namespace engine {
class Texture;
}

namespace engine::ui {

class RectTransform;

struct DrawContext {
  UiDrawList* list = nullptr;
  float alpha = 1;            // canvas groups above
  const Rect* clip = nullptr; // masks above, screen pixels
  UiMesh* scratch = nullptr;  // reused mesh storage
  double realTime = 0;        // for blinking carets and the like
};

class Graphic : public Component {
 public:
  static constexpr uint32_t kComponentKinds = kKindGraphic;
  const Color& color() const { return color_; }
  void SetColor(const Color& c) {
    color_ = c;
    MeshChanged();
  }
  void SetAlpha(float a) {
    color_.a = a;
    MeshChanged();
  }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { raycastTarget_ = v; }
  // Set by a selectable for its state (pressed, disabled); multiplies the colour when drawn.
  const Color& stateTint() const { return stateTint_; }
  void SetStateTint(const Color& c) { stateTint_ = c; }

  RectTransform* rectTransform() const;

  // Triangles in the rectangle's space; the default is the whole rectangle in the colour.
  virtual void OnPopulateMesh(UiMesh& mesh) const;
  // Null: plain colour.
  virtual const Texture* mainTexture() const { return nullptr; }
  // Appends this graphic to the frame's draw list.
  virtual void Draw(const DrawContext& ctx) const;
  // Whether a screen point hits this graphic (masks and groups are checked by the caller).
  virtual bool RaycastHit(Vec2 screenPoint) const;

 protected:
  // A graphic whose triangles follow only from its rectangle, its colour and what its own setters
  // change says so here: it keeps the triangles of its last draw as placed on screen and copies them
  // while its rectangle, its place (its Transform and those above), its tint and its texture stay as
  // they were. Each of those setters calls MeshChanged(). A graphic with fields set directly keeps
  // the default and builds its triangles every frame.
  virtual bool keepsMesh() const { return false; }
  void MeshChanged() const { kept_.valid = false; }

  Color color_ = colors::kWhite;
  Color stateTint_ = colors::kWhite;
  bool raycastTarget_ = true;

 private:
  // What the kept triangles were made from: while it stands, they are the triangles.
  struct KeptFrom {
    Rect rect;
    uint64_t transformVersion = 0;
    Color tint;
    const Texture* texture = nullptr;
    int textureWidth = 0, textureHeight = 0;
    bool operator==(const KeptFrom&) const = default;
  };
  struct Kept {
    bool valid = false;
    KeptFrom from;
    std::vector<UiVertex> vertices;  // on screen, tinted
    std::vector<uint32_t> indices;   // into vertices
    Kept() = default;
    // A copy sits on another object: it builds its own on its first draw.
    Kept(const Kept&) {}
    Kept& operator=(const Kept&) {
      valid = false;
      return *this;
    }
  };
  mutable Kept kept_;
};

// A graphic whose triangles are given by code, in the rectangle's space.
class MeshGraphic : public Graphic {
 public:
  UiMesh& mesh() { return mesh_; }
  const UiMesh& mesh() const { return mesh_; }
  void SetMesh(UiMesh mesh) { mesh_ = std::move(mesh); }
  void SetTexture(std::shared_ptr<Texture> t) { texture_ = std::move(t); }
  // Vertex colours are multiplied by the graphic's colour.
  void OnPopulateMesh(UiMesh& out) const override;
  const Texture* mainTexture() const override { return texture_.get(); }

 private:
  UiMesh mesh_;
  std::shared_ptr<Texture> texture_;
};

}  // namespace engine::ui
