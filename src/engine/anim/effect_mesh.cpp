/*
 * Turns the current state of particles, trails and lines into mesh vertices. Each Build reads its
 * effect and a View of the camera, fills the mesh arrays in place and ends in Finish, or in Empty
 * when there is nothing to draw. Particles become separate quads, while trails and lines first
 * gather world positions in one shared list that Strip widens into a ribbon. That list and the
 * index patterns are statics without a lock, so builds must run one at a time.
 */
#include "engine/anim/effect_mesh.h"

#include <algorithm>
#include <span>
#include <vector>

#include "engine/anim/line_renderer.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/trail_renderer.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine::effect_mesh {
namespace {
// Shared scratch: index patterns and strip points grow to the largest effect seen, then stay.
std::vector<uint32_t>& QuadIndices(size_t quads) {
  // A smaller pattern is the start of a larger one, so callers pass on just the first quads * 6
  // entries and must not take the vector's size as the count.
  static std::vector<uint32_t> idx;
  while (idx.size() < quads * 6) {
    // Six indices stand for four vertices: with 12 entries present, base is 12 / 6 * 4 = 8 and the
    // third quad gets 8, 9, 10, 8, 10, 11.
    auto base = static_cast<uint32_t>(idx.size() / 6 * 4);
    for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) idx.push_back(base + k);  // clockwise seen from the front
  }
  return idx;
}

std::vector<uint32_t>& StripIndices(size_t segments) {
  static std::vector<uint32_t> idx;
  while (idx.size() < segments * 6) {
    // Neighbouring segments share a pair of vertices, so a advances by 2: the second segment gets
    // 2, 3, 5, 2, 5, 4.
    auto a = static_cast<uint32_t>(idx.size() / 6 * 2);
    for (uint32_t k : {0u, 1u, 3u, 0u, 3u, 2u}) idx.push_back(a + k);
  }
  return idx;
}

std::vector<Vec3>& Points() {
  // Still holds the points of the previous build, so a caller clears it first.
  static std::vector<Vec3> p;
  return p;
}

void Resize(Mesh& m, size_t vertices) {
  m.mutableVertices().resize(vertices);
  m.mutableNormals().resize(vertices);
  m.mutableUVs().resize(vertices);
  m.mutableColors().resize(vertices);
}

// Nothing to draw: an empty mesh stays as it is, so the renderer sees no change.
void Empty(Mesh& m) {
  if (m.vertexCount() == 0 && m.triangles().empty()) return;
  m.Clear();
  m.MarkChanged();
}

void Finish(Mesh& m, std::span<const uint32_t> indices) {
  m.SetTriangles(indices);
  m.RecalculateBounds();
  m.MarkChanged();
}

template <class Width, class Colour>
void Strip(const std::vector<Vec3>& pts, size_t n, const View& view, Width width, Colour colour, Mesh& m) {
  // A single point has no direction, and u below would divide by n - 1 = 0.
  if (n < 2) {
    Empty(m);
    return;
  }
  Resize(m, n * 2);
  auto& v = m.mutableVertices();
  auto& nr = m.mutableNormals();
  auto& uv = m.mutableUVs();
  auto& c = m.mutableColors();
  // Stands in until a point gives a usable side, for a strip that starts out straight along the
  // view.
  Vec3 lastSide = view.up;
  for (size_t i = 0; i < n; ++i) {
    const Vec3& p = pts[i];
    // Taken from the previous point to the next, so a corner gets the average direction; the two
    // ends use their one neighbour.
    Vec3 tangent = Normalized(pts[std::min(i + 1, n - 1)] - pts[i == 0 ? 0 : i - 1]);
    Vec3 toCamera = view.hasCamera ? Normalized(view.position - p) : -view.forward;
    Vec3 side = glm::cross(tangent, toCamera);
    float len = Magnitude(side);
    side = len > 1e-5f ? side / len : lastSide;  // along the view: keep the last good side
    lastSide = side;
    // Counts points, not length: among 5 points the second has u = 0.25 however far away it lies.
    float u = static_cast<float>(i) / static_cast<float>(n - 1);
    float half = width(u) * 0.5f;
    v[2 * i] = p - side * half;
    v[2 * i + 1] = p + side * half;
    nr[2 * i] = nr[2 * i + 1] = toCamera;
    uv[2 * i] = {u, 0};
    uv[2 * i + 1] = {u, 1};
    c[2 * i] = c[2 * i + 1] = colour(u);
  }
  auto& idx = StripIndices(n - 1);
  Finish(m, std::span<const uint32_t>(idx.data(), (n - 1) * 6));
}
}  // namespace

View MainView() {
  View view;
  if (Camera* cam = Camera::main()) {
    const Transform& t = cam->transform();
    view.position = t.position();
    view.right = t.right();
    view.up = t.up();
    view.forward = t.forward();
    view.hasCamera = true;
  }
  return view;
}

// A particle mesh that has to grow takes room for twice the particles drawn (at most the system's
// buffer), its indices too: the next burst a little larger than the last does not grow it again.
void MakeRoom(Mesh& m, size_t quads, size_t most) {
  if (m.vertices().capacity() >= quads * 4 && m.triangles().capacity() >= quads * 6) return;
  // With most = 1000, 300 quads take room for 600 and 700 take room for 1000. The outer max covers
  // a limit lowered below the number of particles still alive.
  const size_t room = std::max(quads, std::min(quads * 2, most));
  m.Reserve(room * 4, room * 6);
}

void Build(const ParticleSystem& ps, const View& view, Mesh& m) {
  const auto& parts = ps.particles();
  size_t n = parts.size();
  if (n == 0) {
    Empty(m);
    return;
  }
  // A negative maxParticles would become a huge size_t, so it counts as 0.
  MakeRoom(m, n, static_cast<size_t>(std::max(ps.main.maxParticles, 0)));
  Resize(m, n * 4);
  auto& v = m.mutableVertices();
  auto& nr = m.mutableNormals();
  auto& uv = m.mutableUVs();
  auto& c = m.mutableColors();
  for (size_t i = 0; i < n; ++i) {
    const auto& p = parts[i];
    Vec3 centre = ps.WorldPosition(p);
    Vec3 r = view.right * (p.size * 0.5f), u = view.up * (p.size * 0.5f);
    // The corners run bottom left, top left, top right, bottom right, the order that QuadIndices
    // and the UVs below rely on.
    v[4 * i + 0] = centre - r - u;
    v[4 * i + 1] = centre - r + u;
    v[4 * i + 2] = centre + r + u;
    v[4 * i + 3] = centre + r - u;
    uv[4 * i + 0] = {0, 0};
    uv[4 * i + 1] = {0, 1};
    uv[4 * i + 2] = {1, 1};
    uv[4 * i + 3] = {1, 0};
    for (size_t k = 0; k < 4; ++k) {
      nr[4 * i + k] = -view.forward;
      c[4 * i + k] = p.color;
    }
  }
  auto& idx = QuadIndices(n);
  Finish(m, std::span<const uint32_t>(idx.data(), n * 6));
}

void Build(const TrailRenderer& trail, const View& view, Mesh& m) {
  auto& pts = Points();
  pts.clear();
  if (trail.pointCount() > 0) {
    // From the object itself back through the laid points.
    Vec3 head = trail.transform().position();
    // A head lying on the newest point is left out, as the pair would form a segment without
    // length. A trail that no longer emits ends at its last laid point instead of following the
    // object.
    if (trail.emitting && Distance(head, trail.point(0).position) > 1e-4f) pts.push_back(head);
    trail.AppendPositions(pts);
  }
  Strip(
      pts, pts.size(), view, [&](float u) { return trail.WidthAt(u); }, [&](float u) { return trail.ColorAt(u); }, m);
}

void Build(const LineRenderer& line, const View& view, Mesh& m) {
  auto& pts = Points();
  pts.clear();
  for (int i = 0; i < line.positionCount(); ++i) pts.push_back(line.WorldPosition(i));
  // Four points become five, giving the fourth segment back to the start. Two points are left
  // alone, since closing them would only retrace the same segment.
  if (line.loop && pts.size() > 2) pts.push_back(pts.front());
  Strip(
      pts, pts.size(), view, [&](float u) { return line.WidthAt(u); }, [&](float u) { return line.ColorAt(u); }, m);
}

void ClearFor(Component& effect) {
  if (!effect.gameObject()) return;
  // An effect without this renderer has no mesh to empty.
  if (auto* r = effect.GetComponent<WorldMeshRenderer>()) {
    r->mesh().Clear();
    r->mesh().MarkChanged();
  }
}

}  // namespace engine::effect_mesh
