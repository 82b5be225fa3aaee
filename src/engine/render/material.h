#pragma once
// A shader plus named property values: colours, floats, vectors and textures (each texture with
// an offset and scale). One material is shared by many renderers, or copied per renderer
// (Renderer::material()). Content looks materials up by path, e.g. "Materials/desert_01".
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/shader.h"
#include "engine/render/types.h"

namespace engine {

class Texture;
class Texture2D;
class Mesh;

class Material {
 public:
  // A null shader becomes "Kalvero/Lit" (with a log line).
  explicit Material(std::shared_ptr<Shader> shader, std::string name = "material");
  explicit Material(std::string_view shaderName, std::string name = "material");
  Material(const Material& other);  // every value, same shader; the copy gets its own id
  Material& operator=(const Material& other);

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::shared_ptr<Shader>& shader() const { return shader_; }
  void SetShader(std::shared_ptr<Shader> shader);

  // Setters store the value whether or not the shader declares it; getters fall back on the
  // shader's default, then on zero / white / null.
  void SetFloat(std::string_view name, float v);
  void SetColor(std::string_view name, const Color& c);
  void SetVector(std::string_view name, const Vec4& v);
  void SetTexture(std::string_view name, std::shared_ptr<Texture> t);
  void SetTextureOffset(std::string_view name, const Vec2& offset);
  void SetTextureScale(std::string_view name, const Vec2& scale);
  float GetFloat(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  Vec4 GetVector(std::string_view name) const;
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  Vec2 GetTextureOffset(std::string_view name) const;
  Vec2 GetTextureScale(std::string_view name) const;
  // True when the shader declares the property.
  bool HasProperty(std::string_view name) const;

  // Takes over the shader, every value and the queue of `other` (a look copied wholesale).
  void CopyPropertiesFrom(const Material& other);

  // Shorthands for "_Color" and "_MainTex".
  Color color() const { return GetColor("_Color"); }
  void SetColor(const Color& c) { SetColor("_Color", c); }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }

  // Draw queue; -1 follows the shader's.
  int renderQueue() const;
  void SetRenderQueue(int queue) { queue_ = queue; }

  // A unique id per material object (opaque draws are sorted by shader, then by this).
  uint32_t id() const { return id_; }
  // Bumped on every change.
  uint64_t version() const { return version_; }

  struct Value {
    std::string name;
    PropertyType type = PropertyType::Float;
    Vec4 v{0};
    std::shared_ptr<Texture> texture;
    Vec2 offset{0};
    Vec2 scale{1};
  };
  const std::vector<Value>& values() const { return values_; }
  const Value* Find(std::string_view name) const;

 private:
  Value& Slot(std::string_view name, PropertyType type);

  std::shared_ptr<Shader> shader_;
  std::string name_;
  std::vector<Value> values_;
  int queue_ = -1;
  uint32_t id_;
  uint64_t version_ = 1;
};

// Content lookup by path, on top of the asset registry: "Materials/...", "Textures/...",
// "Meshes/...". Each returns null when nothing (of that kind) is registered at the path.
namespace render_assets {
void RegisterMaterial(std::string path, std::function<std::shared_ptr<Material>()> make);
void RegisterTexture(std::string path, std::function<std::shared_ptr<Texture2D>()> make);
void RegisterMesh(std::string path, std::function<std::shared_ptr<Mesh>()> make);
std::shared_ptr<Material> LoadMaterial(std::string_view path);
std::shared_ptr<Texture2D> LoadTexture(std::string_view path);
std::shared_ptr<Mesh> LoadMesh(std::string_view path);
}  // namespace render_assets

}  // namespace engine
