#pragma once
// Components that put geometry on screen. A renderer draws one mesh with one material; the
// material is shared unless material() was asked for, which gives the renderer its own copy.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/types.h"

namespace engine {

class Material;
class Mesh;

class Renderer : public Component {
 public:
  Renderer() = default;
  Renderer(const Renderer& other);  // shares the same material (an own copy stays shared)
  ~Renderer() override;

  // The material as given (shared with every renderer that has it).
  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> m);
  // This renderer's own copy, made from the shared material on first use.
  Material* material();
  bool hasOwnMaterial() const { return ownMaterial_; }
  // Sets an own material (not shared with anything else).
  void SetMaterial(std::shared_ptr<Material> m);

  // The geometry to draw this frame and the matrix that places it. Kept in the renderer itself (each
  // kind of renderer sets it as its mesh changes), so that the render system's walk over every
  // renderer reads it from the lines it reads anyway.
  Mesh* renderMesh() const { return renderMesh_; }
  virtual Mat4 renderMatrix() const;
  // Changes whenever renderMatrix() may have changed: the transform's version (bumped by any change
  // of it or its parents). A renderer placing its mesh by something else overrides both.
  virtual uint64_t renderMatrixVersion() const;
  // World-space bounds of what is drawn (empty extents and zero centre when there is nothing).
  Bounds bounds() const;
  // Geometry that depends on the viewer (camera-facing quads and strips) is rebuilt here, before
  // each camera culls; only renderers that ask (cameraDependent) are called.
  virtual void PrepareForCamera(const class Camera&) {}
  bool cameraDependent() const { return cameraDependent_; }

  void OnEnable() override;
  void OnDisable() override;

  // The renderers enabled on active objects, in the order they were enabled.
  static const std::vector<Renderer*>& All();

 public:
  // Within one queue, a higher order draws later (transparent and overlay work).
  // (Declared here, next to what the render system reads of every renderer each frame, so that
  // its walk over the renderers touches few cache lines per renderer.)
  int sortingOrder = 0;
  bool receiveFog = true;

 protected:
  bool cameraDependent_ = false;
  void SetRenderMesh(Mesh* m) { renderMesh_ = m; }

 private:
  bool ownMaterial_ = false;
  int registryIndex_ = -1;
  std::shared_ptr<Material> material_;
  Mesh* renderMesh_ = nullptr;
  // What the render system drew last time, to tell pieces standing still (merged with their
  // material's other small pieces) from moving ones (drawn on their own, so that they do not make
  // the merged mesh be rebuilt every frame). A copy starts unseen.
  friend class RenderSystem;
  // What the walk reads of every renderer comes first, the matrix (read for visible ones) last.
  struct Motion {
    const Mesh* mesh = nullptr;
    uint64_t meshVersion = 0;
    uint64_t frame = 0;
    // renderMatrixVersion() when model was read: while it is unchanged (and the mesh too) the
    // piece has not moved, without reading and comparing its matrix.
    uint64_t matrixVersion = 0;
    // New whenever model or the mesh changes: what the merged cells compare a piece by.
    uint64_t placement = 0;
    int stillFrames = 0;
    // Where that model puts the mesh: world bounds, its merging cell, turned inside out or not
    // (worked out again only when it moves).
    int cell[3] = {0, 0, 0};
    bool mirrored = false;
    Bounds bounds{};
    // Its place in the last draw order a camera sorted it in (that sort's stamp).
    uint64_t rankStamp = 0;
    uint32_t rank = 0;
    // Likewise its place in the last sorted list of pieces to merge (which holds it as const).
    mutable uint32_t candidateRank = 0;
    mutable uint64_t candidateStamp = 0;
    Mat4 model{0};
  };
  Motion motion_;
};

class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);
  MeshRenderer(const MeshRenderer& o) : Renderer(o), mesh_(o.mesh_) { SetRenderMesh(mesh_.get()); }
  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<Mesh> m) {
    mesh_ = std::move(m);
    SetRenderMesh(mesh_.get());
  }

 private:
  std::shared_ptr<Mesh> mesh_;
};

// Geometry already in world space, rewritten each frame by its owner (particles, trails, lines):
// the owner fills mesh() in place; the matrix is the identity.
class WorldMeshRenderer : public Renderer {
 public:
  WorldMeshRenderer();
  WorldMeshRenderer(const WorldMeshRenderer& o);  // a copy draws its own mesh
  Mesh& mesh() { return *mesh_; }
  Mat4 renderMatrix() const override { return Mat4(1); }
  uint64_t renderMatrixVersion() const override { return 1; }  // the identity, always

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
