/*
 * Rebuilds one mesh for a given camera from the particle system, trail and line found on the same
 * object. PrepareForCamera empties the shared buffers, lets each enabled component append to them,
 * and then hands the result to the mesh. Trails and lines first fill the strip buffers, which
 * AddStrip turns into a ribbon facing the eye. At the end come the hooks through which the
 * animation code reads and writes material colours.
 */
#include "engine/render/effect_renderer.h"

#include <algorithm>

#include "engine/anim/line_renderer.h"
#include "engine/anim/material_hooks.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/trail_renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {
// Made on first use and then shared, so a change to this material shows on every effect renderer
// still using it.
const std::shared_ptr<Material>& DefaultEffectMaterial() {
  static std::shared_ptr<Material> m = std::make_shared<Material>("Kalvero/Particles", "effects");
  return m;
}
}  // namespace

EffectRenderer::EffectRenderer() {
  // The quads and ribbons are turned towards one eye position, so geometry built for one camera
  // does not suit another.
  cameraDependent_ = true;
  SetSharedMaterial(DefaultEffectMaterial());
}

// Copies only the base part. The buffers and quad count start empty and are filled by the next
// PrepareForCamera.
EffectRenderer::EffectRenderer(const EffectRenderer& o) : WorldMeshRenderer(o) {}

// Clearing keeps the buffers' capacity, so steady effects soon stop allocating. A missing or
// disabled component adds nothing, and with none active the mesh ends up empty.
void EffectRenderer::PrepareForCamera(const Camera& camera) {
  positions_.clear();
  uvs_.clear();
  colors_.clear();
  indices_.clear();
  quads_ = 0;
  const Transform& ct = camera.gameObject()->transform();
  const Vec3 eye = ct.position();
  if (auto* ps = GetComponent<ParticleSystem>(); ps && ps->isActiveAndEnabled())
    AddParticles(*ps, ct.right(), ct.up());
  if (auto* trail = GetComponent<TrailRenderer>(); trail && trail->isActiveAndEnabled()) AddTrail(*trail, eye);
  if (auto* line = GetComponent<LineRenderer>(); line && line->isActiveAndEnabled()) AddLine(*line, eye);
  Mesh& m = mesh();
  m.SetVertices(positions_);
  m.SetUVs(uvs_);
  m.SetColors(colors_);
  m.SetNormals({});
  m.SetTriangles(indices_);
  m.RecalculateBounds();
}

// Each particle becomes a square spanned by the camera's right and up axes. Size is the full edge:
// a size of 2 gives h = 1, so the corners lie one unit from the centre along each axis.
void EffectRenderer::AddParticles(const ParticleSystem& ps, const Vec3& right, const Vec3& up) {
  for (const ParticleSystem::Particle& p : ps.particles()) {
    const Vec3 c = ps.WorldPosition(p);
    const float h = p.size * 0.5f;
    const Vec3 r = right * h, u = up * h;
    const uint32_t base = static_cast<uint32_t>(positions_.size());
    // Clockwise as the camera sees it: lower left, upper left, upper right, lower right.
    positions_.insert(positions_.end(), {c - r - u, c - r + u, c + r + u, c + r - u});
    uvs_.insert(uvs_.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    colors_.insert(colors_.end(), 4, p.color);
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    ++quads_;
  }
}

// A ribbon through the points, `widths` wide, turned about its own line to face the eye.
void EffectRenderer::AddStrip(int count, const Vec3& eye, const Vec3* pts, const float* widths, const Vec4* colours,
                              bool loop) {
  if (count < 2) return;
  // A loop visits its first point again at the end: 4 points give n = 5, and k = 4 reads point 0.
  // The repeated point gets its own vertices because its texture coordinate is 1, not 0.
  const int n = loop ? count + 1 : count;
  const uint32_t base = static_cast<uint32_t>(positions_.size());
  for (int k = 0; k < n; ++k) {
    int i = k % count;
    const Vec3& p = pts[i];
    // The direction at a point runs from its previous to its next neighbour, which smooths bends.
    // In a loop the first and the repeated last point see the same neighbours, so the seam closes
    // without a step.
    Vec3 prev = pts[k > 0 ? (k - 1) % count : (loop ? count - 1 : 0)];
    Vec3 next = pts[k + 1 < n ? (k + 1) % count : (loop ? 1 % count : count - 1)];
    if (!loop && k == 0) prev = p;
    if (!loop && k == n - 1) next = p;
    Vec3 along = Normalized(next - prev);
    Vec3 side = Normalized(glm::cross(along, eye - p));
    // A zero side would collapse the ribbon to no width here, so a fixed direction stands in.
    if (side == Vec3(0)) side = kRight;
    side *= widths[i] * 0.5f;
    // Runs from 0 to 1 by point number, not by distance: 5 points give steps of 0.25. It is stored
    // as the first texture coordinate, and the second goes across the ribbon.
    float v = static_cast<float>(k) / static_cast<float>(n - 1);
    positions_.push_back(p - side);
    positions_.push_back(p + side);
    uvs_.push_back({v, 0});
    uvs_.push_back({v, 1});
    colors_.push_back(colours[i]);
    colors_.push_back(colours[i]);
  }
  for (int k = 0; k + 1 < n; ++k) {
    // Each point owns two vertices, so a and a + 1 belong to point k, a + 2 and a + 3 to the next.
    // From base 0 the first quad is 0, 1, 3 and 0, 3, 2.
    uint32_t a = base + 2 * k;
    indices_.insert(indices_.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    ++quads_;
  }
}

void EffectRenderer::AddTrail(const TrailRenderer& trail, const Vec3& eye) {
  const int n = trail.pointCount();
  // One recorded point is enough, as the object's own position supplies the second that a strip
  // needs.
  if (n < 1) return;
  const double now = World::Current() ? World::Current()->clock().time : 0;
  stripPoints_.clear();
  stripWidths_.clear();
  stripColours_.clear();
  // From the object itself (the head) back through the points, newest first; u follows age.
  stripPoints_.push_back(trail.transform().position());
  stripWidths_.push_back(trail.WidthAt(0));
  stripColours_.push_back(trail.ColorAt(0));
  for (int i = 0; i < n; ++i) {
    const TrailRenderer::Point& p = trail.point(i);
    // Age as a share of the trail's lifetime: a point born 0.5 ago in a trail of time 2 gets 0.25.
    // A lifetime of zero counts as fully aged, which also avoids the division.
    float u = trail.time > 0 ? Clamp01(static_cast<float>((now - p.born) / trail.time)) : 1.0f;
    stripPoints_.push_back(p.position);
    stripWidths_.push_back(trail.WidthAt(u));
    stripColours_.push_back(trail.ColorAt(u));
  }
  AddStrip(static_cast<int>(stripPoints_.size()), eye, stripPoints_.data(), stripWidths_.data(),
           stripColours_.data(), false);
}

void EffectRenderer::AddLine(const LineRenderer& line, const Vec3& eye) {
  const int n = line.positionCount();
  // Also keeps n - 1 below from being zero.
  if (n < 2) return;
  stripPoints_.clear();
  stripWidths_.clear();
  stripColours_.clear();
  for (int i = 0; i < n; ++i) {
    float u = static_cast<float>(i) / static_cast<float>(n - 1);
    stripPoints_.push_back(line.WorldPosition(i));
    stripWidths_.push_back(line.WidthAt(u));
    stripColours_.push_back(line.ColorAt(u));
  }
  AddStrip(n, eye, stripPoints_.data(), stripWidths_.data(), stripColours_.data(), line.loop);
}

void InstallMaterialColorHooks() {
  MaterialColorHooks hooks;
  // Reads through the shared material, and returns false with out untouched when there is no
  // renderer, no material or no such property.
  hooks.get = [](GameObject& object, std::string_view property, Vec4& out) {
    auto* r = object.GetComponent<Renderer>();
    if (!r || !r->sharedMaterial()) return false;
    const Material& m = *r->sharedMaterial();
    if (!m.HasProperty(property) && !m.Find(property)) return false;
    out = m.GetColor(property);
    return true;
  };
  // Writes through material() where reading uses sharedMaterial(), so a tween colours this object
  // and not the others sharing the material. Without a renderer it does nothing.
  hooks.set = [](GameObject& object, std::string_view property, const Vec4& value) {
    if (auto* r = object.GetComponent<Renderer>()) r->material()->SetColor(property, value);
  };
  SetMaterialColorHooks(hooks);
}

}  // namespace engine
