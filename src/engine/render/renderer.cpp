/*
 * Keeps a global list of the enabled renderers and gives each renderer its material and mesh
 * pointer. OnEnable appends to the list, OnDisable only blanks the entry, and All() closes the
 * blanks before handing the list out. The concrete renderers own their mesh and pass its raw
 * pointer to the base, where bounds() reads it.
 */
#include "engine/render/renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {
// Enabled renderers in enabling order; a disabled one leaves a hole, closed on the next read.
struct Registry {
  std::vector<Renderer*> items;
  size_t holes = 0;
};
Registry& R() {
  static Registry r;
  return r;
}
}  // namespace

Renderer::Renderer(const Renderer& o)
    : Component(o), sortingOrder(o.sortingOrder), receiveFog(o.receiveFog), cameraDependent_(o.cameraDependent_),
      ownMaterial_(o.ownMaterial_), material_(o.material_) {}

Renderer::~Renderer() {
  // A renderer destroyed while still listed has to take itself out, or All() would hand out a
  // dangling pointer.
  if (registryIndex_ >= 0) OnDisable();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  material_ = std::move(m);
  ownMaterial_ = false;
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
  material_ = std::move(m);
  // A null material counts as not owned, so a later material() call builds a default one instead
  // of returning null.
  ownMaterial_ = material_ != nullptr;
}

Material* Renderer::material() {
  if (!ownMaterial_) {
    material_ = material_ ? std::make_shared<Material>(*material_)
                          : std::make_shared<Material>(Shader::Find("Kalvero/Lit"), "material");
    material_->SetName(material_->name() + " (Instance)");
    ownMaterial_ = true;
  }
  return material_.get();
}

Mat4 Renderer::renderMatrix() const { return gameObject()->transform().localToWorldMatrix(); }
uint64_t Renderer::renderMatrixVersion() const { return gameObject()->transform().version(); }

Bounds Renderer::bounds() const {
  Mesh* m = renderMesh();
  if (!m) return {};
  return m->bounds().Transformed(renderMatrix());
}

void Renderer::OnEnable() {
  if (registryIndex_ >= 0) return;
  registryIndex_ = static_cast<int>(R().items.size());
  R().items.push_back(this);
}

void Renderer::OnDisable() {
  if (registryIndex_ < 0) return;
  R().items[static_cast<size_t>(registryIndex_)] = nullptr;
  ++R().holes;
  registryIndex_ = -1;
}

const std::vector<Renderer*>& Renderer::All() {
  Registry& r = R();
  // With items A, null, C, A keeps index 0, C moves to 1 and the list shrinks to two. out never
  // passes the read position, so no unread entry is overwritten.
  if (r.holes) {
    size_t out = 0;
    for (Renderer* x : r.items)
      if (x) {
        x->registryIndex_ = static_cast<int>(out);
        r.items[out++] = x;
      }
    r.items.resize(out);
    r.holes = 0;
  }
  return r.items;
}

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) : mesh_(std::move(mesh)) {
  SetRenderMesh(mesh_.get());
  SetSharedMaterial(std::move(material));
}

WorldMeshRenderer::WorldMeshRenderer() : mesh_(std::make_shared<Mesh>("world mesh")) {
  mesh_->MarkDynamic();
  SetRenderMesh(mesh_.get());
}
WorldMeshRenderer::WorldMeshRenderer(const WorldMeshRenderer& o) : Renderer(o), mesh_(std::make_shared<Mesh>(*o.mesh_)) {
  SetRenderMesh(mesh_.get());
}

}  // namespace engine
