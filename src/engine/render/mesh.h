#pragma once
// Triangle geometry: positions, normals, UVs, vertex colours and an index list. A mesh can be
// rewritten in place every frame (the road does after each plane): the setters copy into the
// arrays already held, so a mesh of steady size does not allocate once it has grown.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/render/types.h"

namespace engine {

class Mesh {
 public:
  Mesh();
  explicit Mesh(std::string name);
  ~Mesh();
  Mesh(const Mesh& other);  // copies the data; the copy gets its own GPU buffers
  Mesh& operator=(const Mesh& other);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Unique per mesh made in this process (a copy gets its own): the renderer orders draws by it.
  uint32_t id() const { return id_; }

  // Whole arrays. Normals, UVs and colours are optional; when their count differs from the
  // vertex count at draw time the missing part is filled with (0, 1, 0), (0, 0) and white.
  void SetVertices(std::span<const Vec3> positions);
  void SetNormals(std::span<const Vec3> normals);
  void SetUVs(std::span<const Vec2> uvs);
  void SetColors(std::span<const Color> colors);
  // Three indices per triangle, clockwise seen from the front (the side the normal points to).
  // Indices past the vertex count are refused with a log line and leave the triangles unchanged.
  bool SetTriangles(std::span<const uint32_t> indices);
  // Room for `indices` indices, so triangles set later up to that many reuse it.
  void ReserveTriangles(size_t indices) { indices_.reserve(indices); }
  // Room for `vertices` of every vertex array (positions, normals, UVs, colours) and `indices`
  // indices, for a mesh rewritten in place that must not grow while it is drawn.
  void Reserve(size_t vertices, size_t indices) {
    positions_.reserve(vertices);
    normals_.reserve(vertices);
    uvs_.reserve(vertices);
    colors_.reserve(vertices);
    indices_.reserve(indices);
  }

  const std::vector<Vec3>& vertices() const { return positions_; }
  const std::vector<Vec3>& normals() const { return normals_; }
  const std::vector<Vec2>& uvs() const { return uvs_; }
  const std::vector<Color>& colors() const { return colors_; }
  const std::vector<uint32_t>& triangles() const { return indices_; }
  int vertexCount() const { return static_cast<int>(positions_.size()); }
  int triangleCount() const { return static_cast<int>(indices_.size() / 3); }

  // Direct access for in-place edits; call MarkChanged() afterwards so the GPU copy follows.
  std::vector<Vec3>& mutableVertices() { return positions_; }
  std::vector<Vec3>& mutableNormals() { return normals_; }
  std::vector<Vec2>& mutableUVs() { return uvs_; }
  std::vector<Color>& mutableColors() { return colors_; }
  void MarkChanged() { ++version_; }

  // Empties every array (keeping their capacity).
  void Clear();
  void RecalculateBounds();
  // Smooth normals: each vertex gets the normalised, area-weighted sum of its triangles' normals.
  void RecalculateNormals();
  const Bounds& bounds() const { return bounds_; }
  void SetBounds(const Bounds& b) { bounds_ = b; }

  // Bumped on every change; back ends re-upload when it differs from what they hold.
  uint64_t version() const { return version_; }
  // Meshes rewritten often get streaming GPU buffers.
  void MarkDynamic() { dynamic_ = true; }
  bool dynamic() const { return dynamic_; }

  // Back-end bookkeeping.
  uint32_t deviceHandle = 0;
  uint32_t deviceSerial = 0;  // which device made the handle
  uint64_t deviceVersion = 0;

 private:
  std::string name_;
  std::vector<Vec3> positions_;
  std::vector<Vec3> normals_;
  std::vector<Vec2> uvs_;
  std::vector<Color> colors_;
  std::vector<uint32_t> indices_;
  Bounds bounds_;
  uint64_t version_ = 1;
  bool dynamic_ = false;
  uint32_t id_;
};

}  // namespace engine
