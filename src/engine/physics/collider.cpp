/*
 * Turns collider components into Bullet collision shapes and keeps the physics world told of their
 * changes. Setters store a value and call ShapeChanged, which reaches the world only once the
 * collider is registered there; CreateShape later reads the stored values, applies the scale and
 * returns a new shape with its offset, or null when there is nothing to hit. Mesh colliders also
 * own the vertex and index buffers that Bullet reads in place, so those must outlive the shape,
 * and RefreshShape can reuse them while their size and address hold.
 */
#include "engine/physics/collider.h"

#include <btBulletCollisionCommon.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/geometry.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"

namespace engine {
namespace geo = physics_geometry;

namespace {
const char* NameOf(const Component* c) { return c->gameObject() ? c->gameObject()->name().c_str() : "?"; }
// Nested calls cover three axes. Dropping the sign lets a mirrored scale still give a positive
// size.
float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }
}  // namespace

// ---- Collider -------------------------------------------------------------------------------

Collider::Collider(const Collider& other) : Component(other), isTrigger_(other.isTrigger_) {}

Collider::~Collider() {
  if (world_) world_->RemoveColliderQuietly(this);
}

void Collider::SetIsTrigger(bool value) {
  // An unchanged value returns early, which spares the world a needless shape change.
  if (isTrigger_ == value) return;
  isTrigger_ = value;
  ShapeChanged();
}

// A registered collider asks the world. Otherwise the search starts at its own transform and
// climbs: if its own body is disabled and the parent's is enabled, the parent's is returned.
Rigidbody* Collider::attachedRigidbody() const {
  if (world_ && slot_ >= 0) return world_->AttachedBody(this);
  for (const Transform* t = &transform(); t; t = t->parent())
    if (auto* rb = t->gameObject()->GetComponent<Rigidbody>())
      if (rb->enabled()) return rb;
  return nullptr;
}

// Outside a world the result is a default Bounds, which says nothing about the collider's size.
Bounds Collider::bounds() const { return world_ && slot_ >= 0 ? world_->ColliderBounds(this) : Bounds{}; }

void Collider::OnEnable() {
  // With no current world nothing is registered, and the collider's setters then merely store
  // their values.
  if (World* w = World::Current()) PhysicsWorld::Of(*w).AddCollider(this);
}

void Collider::OnDisable() {
  if (world_) world_->RemoveCollider(this);
}

void Collider::LeaveWorldQuietly() {
  if (world_) world_->RemoveColliderQuietly(this);
}

void Collider::ShapeChanged() {
  if (world_ && slot_ >= 0) world_->ColliderChanged(this);
}

// ---- Box ------------------------------------------------------------------------------------

void BoxCollider::SetCenter(const Vec3& c) {
  center_ = c;
  ShapeChanged();
}

void BoxCollider::SetSize(const Vec3& s) {
  size_ = s;
  ShapeChanged();
}

btCollisionShape* BoxCollider::CreateShape(const Vec3& scale, Vec3& offset) {
  // Bullet takes half extents: size (2, 4, 6) at scale (1, -1, 0.5) gives (1, 2, 1.5).
  Vec3 half = glm::abs(size_ * scale) * 0.5f;
  // The finite tests are needed beside the comparisons, since NaN <= 0 is false and would pass.
  if (!geo::Finite(half) || !geo::Finite(center_) || half.x <= 0 || half.y <= 0 || half.z <= 0) {
    Log::Warning("BoxCollider on '", NameOf(this), "': size (", size_.x, ", ", size_.y, ", ", size_.z,
                 ") at scale (", scale.x, ", ", scale.y, ", ", scale.z, ") has no volume; it hits nothing");
    return nullptr;
  }
  // The offset keeps the sign of the scale, so a mirrored object has its centre mirrored as well.
  offset = center_ * scale;
  return new btBoxShape(btVector3(half.x, half.y, half.z));
}

// ---- Sphere ---------------------------------------------------------------------------------

void SphereCollider::SetCenter(const Vec3& c) {
  center_ = c;
  ShapeChanged();
}

void SphereCollider::SetRadius(float r) {
  radius_ = r;
  ShapeChanged();
}

btCollisionShape* SphereCollider::CreateShape(const Vec3& scale, Vec3& offset) {
  // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1, -3, 2)
  // gives 1.5.
  float r = std::fabs(radius_) * MaxAbs(MaxAbs(scale.x, scale.y), scale.z);
  if (!std::isfinite(r) || r <= 0 || !geo::Finite(center_)) {
    Log::Warning("SphereCollider on '", NameOf(this), "': radius ", radius_, " has no volume; it hits nothing");
    return nullptr;
  }
  offset = center_ * scale;
  return new btSphereShape(r);
}

// ---- Capsule --------------------------------------------------------------------------------

void CapsuleCollider::SetCenter(const Vec3& c) {
  center_ = c;
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float r) {
  radius_ = r;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
  height_ = h;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  // CreateShape uses the direction as an index into the scale, so a value outside 0 to 2 must not
  // be stored.
  if (axis < 0 || axis > 2) {
    Log::Warning("CapsuleCollider on '", NameOf(this), "': direction ", axis, " is not 0, 1 or 2; kept ", direction_);
    return;
  }
  direction_ = axis;
  ShapeChanged();
}

btCollisionShape* CapsuleCollider::CreateShape(const Vec3& scale, Vec3& offset) {
  int a = direction_;
  // The two axes across the capsule, wrapping around: for direction 1 they are 2 and 0.
  float side = MaxAbs(scale[(a + 1) % 3], scale[(a + 2) % 3]);
  float r = std::fabs(radius_) * side;
  float h = std::fabs(height_ * scale[a]);
  if (!std::isfinite(r) || !std::isfinite(h) || r <= 0 || !geo::Finite(center_)) {
    Log::Warning("CapsuleCollider on '", NameOf(this), "': radius ", radius_, " has no volume; it hits nothing");
    return nullptr;
  }
  // Bullet wants the length between the cap centres, not the full height. Radius 0.5 and height 2
  // along y at scale (2, 3, 1) give r = 1 and h = 6, so 4. A height under two radii gives 0, which
  // is a sphere.
  float cylinder = std::max(0.0f, h - 2 * r);
  offset = center_ * scale;
  if (a == kX) return new btCapsuleShapeX(r, cylinder);
  if (a == kZ) return new btCapsuleShapeZ(r, cylinder);
  return new btCapsuleShape(r, cylinder);
}

// ---- Mesh -----------------------------------------------------------------------------------

MeshCollider::MeshCollider() = default;

// Copies the source mesh but none of the Bullet buffers: the other collider's bulletArrays_ points
// into its own vectors. This one fills its own in CreateShape.
MeshCollider::MeshCollider(const MeshCollider& other)
    : Collider(other), positions_(other.positions_), indices_(other.indices_), valid_(other.valid_) {}

// The base destructor would leave the world too, but it runs after this class's members are
// destroyed.
MeshCollider::~MeshCollider() {
  // Bullet's tree reads our arrays: it must go before they do.
  LeaveWorldQuietly();
}

// The first problem found stops the later checks and is the one logged. A bad mesh still replaces
// the old one and still calls ShapeChanged, so the collider stops using the earlier mesh.
bool MeshCollider::SetMesh(std::span<const Vec3> positions, std::span<const uint32_t> indices) {
  const char* problem = nullptr;
  if (positions.empty() || indices.empty()) problem = "is empty";
  else if (indices.size() % 3 != 0) problem = "has an index count that is not a multiple of three";
  for (size_t i = 0; !problem && i < indices.size(); ++i)
    if (indices[i] >= positions.size()) problem = "has an index past the last vertex";
  for (size_t i = 0; !problem && i < positions.size(); ++i)
    if (!geo::Finite(positions[i])) problem = "has a vertex that is not finite";
  positions_.assign(positions.begin(), positions.end());
  indices_.assign(indices.begin(), indices.end());
  valid_ = problem == nullptr;
  if (valid_) {
    // Starts again from false and stops at the first triangle with an area; one is enough. It runs
    // only after the index check, because it looks vertices up by index.
    valid_ = false;
    for (size_t t = 0; t + 2 < indices_.size() && !valid_; t += 3) {
      Vec3 e1 = positions_[indices_[t + 1]] - positions_[indices_[t]];
      Vec3 e2 = positions_[indices_[t + 2]] - positions_[indices_[t]];
      valid_ = glm::length(glm::cross(e1, e2)) > 1e-12f;
    }
    if (!valid_) problem = "has only degenerate triangles";
  }
  if (problem) Log::Warning("MeshCollider on '", NameOf(this), "': the mesh ", problem, "; it hits nothing");
  ShapeChanged();
  return valid_;
}

bool MeshCollider::SetMesh(const Mesh& mesh) { return SetMesh(mesh.vertices(), mesh.triangles()); }

// Bakes the scale into the vertices and drops triangles it leaves flat. Every vertex is kept, so
// the surviving indices need no renumbering.
bool MeshCollider::FillBulletArrays(const Vec3& scale) {
  // Sizes are set before writing, so a refresh of the same size keeps every buffer where it is.
  bulletVertices_.resize(positions_.size() * 3);
  for (size_t i = 0; i < positions_.size(); ++i) {
    Vec3 p = positions_[i] * scale;
    bulletVertices_[i * 3] = p.x;
    bulletVertices_[i * 3 + 1] = p.y;
    bulletVertices_[i * 3 + 2] = p.z;
  }
  size_t kept = 0;
  bulletIndices_.resize(indices_.size());
  for (size_t t = 0; t + 2 < indices_.size(); t += 3) {
    Vec3 a = positions_[indices_[t]] * scale, b = positions_[indices_[t + 1]] * scale,
         c = positions_[indices_[t + 2]] * scale;
    // Written as a negated "greater than" so that a NaN length is dropped as well.
    if (!(glm::length(glm::cross(b - a, c - a)) > 1e-12f)) continue;  // Bullet gains nothing from slivers
    bulletIndices_[kept++] = static_cast<int32_t>(indices_[t]);
    bulletIndices_[kept++] = static_cast<int32_t>(indices_[t + 1]);
    bulletIndices_[kept++] = static_cast<int32_t>(indices_[t + 2]);
  }
  // Shrinking a vector does not move it. With four triangles and one flat, 12 entries become 9,
  // and a later refill to 12 fits the same buffer.
  bulletIndices_.resize(kept);
  return kept > 0;
}

btCollisionShape* MeshCollider::CreateShape(const Vec3& scale, Vec3& offset) {
  // The vertices already carry the scale and no separate centre exists.
  offset = Vec3(0);
  if (!valid_) return nullptr;  // SetMesh said why; an unset mesh is not worth a line
  if (!FillBulletArrays(scale)) {
    Log::Warning("MeshCollider on '", NameOf(this), "': no triangle has an area at this scale; it hits nothing");
    return nullptr;
  }
  btIndexedMesh part;
  part.m_numTriangles = static_cast<int>(bulletIndices_.size() / 3);
  // Bullet stores these raw pointers, so they are taken after the buffers have been filled and
  // resized.
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(bulletIndices_.data());
  part.m_triangleIndexStride = 3 * sizeof(int32_t);
  part.m_numVertices = static_cast<int>(positions_.size());
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(bulletVertices_.data());
  part.m_vertexStride = 3 * sizeof(float);
  part.m_indexType = PHY_INTEGER;
  part.m_vertexType = PHY_FLOAT;
  bulletArrays_ = std::make_unique<btTriangleIndexVertexArray>();
  bulletArrays_->addIndexedMesh(part, PHY_INTEGER);
  // RefreshShape compares against these counts to tell whether the tree still fits.
  builtVertexCount_ = bulletVertices_.size();
  builtIndexCount_ = bulletIndices_.size();
  ++rebuilds_;
  return new btBvhTriangleMeshShape(bulletArrays_.get(), true, true);
}

// Updates the boxes of an existing tree instead of building a new one, which works only while
// Bullet's stored pointers and triangle count remain true. If 300 indices were built and the new
// scale flattens two triangles, 294 remain and the answer is false.
bool MeshCollider::RefreshShape(btCollisionShape* shape, const Vec3& scale) {
  if (!valid_ || !bulletArrays_ || shape->getShapeType() != TRIANGLE_MESH_SHAPE_PROXYTYPE) return false;
  if (positions_.size() * 3 != builtVertexCount_ || indices_.size() < builtIndexCount_) return false;
  // Noted before the refill, since a resize that reallocates would leave Bullet with the old
  // addresses.
  const float* vertexData = bulletVertices_.data();
  const int32_t* indexData = bulletIndices_.data();
  if (!FillBulletArrays(scale)) return false;
  if (bulletIndices_.size() != builtIndexCount_ || bulletVertices_.data() != vertexData ||
      bulletIndices_.data() != indexData)
    return false;
  // Starts inside out, so the first vertex sets both corners. The tree is quantized, storing node
  // boxes relative to this overall box, so it has to enclose all the new vertices.
  btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
  for (size_t i = 0; i < bulletVertices_.size(); i += 3) {
    btVector3 p(bulletVertices_[i], bulletVertices_[i + 1], bulletVertices_[i + 2]);
    lo.setMin(p);
    hi.setMax(p);
  }
  static_cast<btBvhTriangleMeshShape*>(shape)->refitTree(lo, hi);
  return true;
}

}  // namespace engine
