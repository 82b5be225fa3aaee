#pragma once
// Collider components. A collider without a body is static; one on (or under) a Rigidbody moves
// with it. The Bullet objects exist only while the collider is enabled on an active object: they
// are made on enable and dropped on disable, so a copied collider (Instantiate) carries settings,
// never physics state. Settings take effect at once; following the transform happens at the start
// of every physics step (and on Physics::SyncTransforms).
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/types.h"

class btCollisionShape;
class btTriangleIndexVertexArray;

namespace engine {

class Mesh;
class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
 public:
  Collider() = default;
  Collider(const Collider& other);  // settings only; the copy joins the physics when enabled
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool value);

  // The nearest enabled Rigidbody on this object or a parent, as of the last sync; null if static.
  Rigidbody* attachedRigidbody() const;
  // World box around the collider as of the last sync; all zero when it is not in the world or
  // its shape was refused (bad input).
  Bounds bounds() const;
  // In the physics world with a usable shape.
  bool inWorld() const { return slot_ >= 0 && hasShape_; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Subclasses call this when a setting changes the shape.
  void ShapeChanged();
  // Leaves the physics without telling anyone; for destructors of shapes that own Bullet's data.
  void LeaveWorldQuietly();

 private:
  friend class PhysicsWorld;
  // A new Bullet shape for the current settings at world scale `scale`, with its centre offset in
  // the object's local frame (already scaled), or null (after a log line) when the settings
  // describe nothing that can be hit.
  virtual btCollisionShape* CreateShape(const Vec3& scale, Vec3& offset) = 0;
  // Rewrites the existing shape for changed data without rebuilding; false means rebuild.
  virtual bool RefreshShape(btCollisionShape*, const Vec3&) { return false; }

  bool isTrigger_ = false;
  // Physics bookkeeping; never copied.
  PhysicsWorld* world_ = nullptr;
  int32_t slot_ = -1;
  bool hasShape_ = false;
};

class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  BoxCollider(const BoxCollider& other) = default;

  const Vec3& center() const { return center_; }
  const Vec3& size() const { return size_; }
  void SetCenter(const Vec3& c);
  // Any side of zero (or not finite) is refused at build time: a log line and no shape.
  void SetSize(const Vec3& s);

 private:
  btCollisionShape* CreateShape(const Vec3& scale, Vec3& offset) override;
  Vec3 center_{0};
  Vec3 size_{1};
};

class SphereCollider : public Collider {
 public:
  SphereCollider() = default;
  SphereCollider(const SphereCollider& other) = default;

  const Vec3& center() const { return center_; }
  float radius() const { return radius_; }
  void SetCenter(const Vec3& c);
  void SetRadius(float r);

 private:
  btCollisionShape* CreateShape(const Vec3& scale, Vec3& offset) override;
  Vec3 center_{0};
  float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
 public:
  enum Direction { kX = 0, kY = 1, kZ = 2 };
  CapsuleCollider() = default;
  CapsuleCollider(const CapsuleCollider& other) = default;

  const Vec3& center() const { return center_; }
  float radius() const { return radius_; }
  // End to end, caps included; a height below twice the radius makes a sphere.
  float height() const { return height_; }
  int direction() const { return direction_; }
  void SetCenter(const Vec3& c);
  void SetRadius(float r);
  void SetHeight(float h);
  void SetDirection(int axis);  // 0 x, 1 y, 2 z

 private:
  btCollisionShape* CreateShape(const Vec3& scale, Vec3& offset) override;
  Vec3 center_{0};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = kY;
};

// Triangles in the object's local frame. Only static or kinematic: a dynamic body skips it with
// a log line. Rays hit both faces.
class MeshCollider : public Collider {
 public:
  MeshCollider();
  MeshCollider(const MeshCollider& other);  // copies the triangles
  ~MeshCollider() override;

  // Three indices per triangle. Copies the data in. A refresh with the same vertex and triangle
  // counts rewrites the arrays and refits Bullet's tree in place (no allocation, no rebuild).
  // Empty or degenerate meshes, indices out of range or a count not divisible by three: a log
  // line, and the collider hits nothing until a good mesh is set (returns false).
  bool SetMesh(std::span<const Vec3> positions, std::span<const uint32_t> indices);
  // The same, from a render mesh's vertices and triangles (the road uses one mesh for both).
  bool SetMesh(const Mesh& mesh);
  const std::vector<Vec3>& positions() const { return positions_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  // Times Bullet's triangle tree was built from scratch (a refresh in place does not count).
  int rebuildCount() const { return rebuilds_; }

 private:
  btCollisionShape* CreateShape(const Vec3& scale, Vec3& offset) override;
  bool RefreshShape(btCollisionShape* shape, const Vec3& scale) override;
  bool FillBulletArrays(const Vec3& scale);

  std::vector<Vec3> positions_;
  std::vector<uint32_t> indices_;
  // What Bullet reads: scaled positions and the non-degenerate triangles.
  std::vector<float> bulletVertices_;
  std::vector<int32_t> bulletIndices_;
  std::unique_ptr<btTriangleIndexVertexArray> bulletArrays_;
  size_t builtVertexCount_ = 0, builtIndexCount_ = 0;
  bool valid_ = false;
  int rebuilds_ = 0;
};

}  // namespace engine
