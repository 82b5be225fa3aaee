/*
 * Keeps a material's property values in a small list searched by name, with the shader supplying
 * defaults for names that were not set. Setters go through Slot(), which finds or creates the
 * entry and bumps the version; getters go through Find() and then ask the shader. The functions at
 * the end pass typed factories and path lookups on to the asset registry.
 */
#include "engine/render/material.h"

#include <atomic>

#include "engine/core/log.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/assets.h"

namespace engine {
namespace {
// Atomic, so materials built on different threads still get distinct ids; the first one gets 1.
std::atomic<uint32_t> g_nextMaterialId{1};

// The getters and renderQueue() dereference shader_ directly, so a null is replaced here before it
// is stored.
std::shared_ptr<Shader> OrLit(std::shared_ptr<Shader> s) {
  if (s) return s;
  Log::Warning("material without a shader; using Kalvero/Lit");
  return Shader::Find("Kalvero/Lit");
}
}  // namespace

Material::Material(std::shared_ptr<Shader> shader, std::string name)
    : shader_(OrLit(std::move(shader))), name_(std::move(name)), id_(g_nextMaterialId++) {
  values_.reserve(8);
}

Material::Material(std::string_view shaderName, std::string name) : Material(Shader::Find(shaderName), std::move(name)) {}

Material::Material(const Material& o)
    : shader_(o.shader_), name_(o.name_), values_(o.values_), queue_(o.queue_), id_(g_nextMaterialId++) {}

// The id stays with the object, so draws sorted by it still tell the two materials apart.
// Self-assignment leaves the values and version alone.
Material& Material::operator=(const Material& o) {
  if (this != &o) CopyPropertiesFrom(o);
  name_ = o.name_;
  return *this;
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
  shader_ = OrLit(std::move(shader));
  ++version_;
}

// The pointer refers into values_, so adding a property can invalidate it.
const Material::Value* Material::Find(std::string_view name) const {
  for (const Value& v : values_)
    if (v.name == name) return &v;
  return nullptr;
}

// The reference holds only until the next new name, which may move the list. An existing entry is
// retagged with the new type but keeps its other fields: setting a texture leaves an offset set
// earlier in place.
Material::Value& Material::Slot(std::string_view name, PropertyType type) {
  ++version_;
  for (Value& v : values_)
    if (v.name == name) {
      v.type = type;
      return v;
    }
  Value& v = values_.emplace_back();
  v.name = std::string(name);
  v.type = type;
  // Matters when a texture setter creates the entry for a name the shader declares as a colour or
  // number: GetColor() then finds this entry and must still see the default.
  if (const ShaderProperty* p = shader_->FindProperty(name); p && p->type != PropertyType::Texture) v.v = p->defaultValue;
  return v;
}

void Material::SetFloat(std::string_view name, float f) { Slot(name, PropertyType::Float).v = Vec4(f, 0, 0, 0); }
void Material::SetColor(std::string_view name, const Color& c) { Slot(name, PropertyType::Color).v = c; }
void Material::SetVector(std::string_view name, const Vec4& v) { Slot(name, PropertyType::Vector).v = v; }
void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> t) {
  Slot(name, PropertyType::Texture).texture = std::move(t);
}
void Material::SetTextureOffset(std::string_view name, const Vec2& o) {
  Value* existing = const_cast<Value*>(Find(name));
  // An existing entry is used directly, without Slot(), so its type is not changed to Texture.
  Value& v = existing ? *existing : Slot(name, PropertyType::Texture);
  v.offset = o;
  ++version_;
}
void Material::SetTextureScale(std::string_view name, const Vec2& s) {
  Value* existing = const_cast<Value*>(Find(name));
  Value& v = existing ? *existing : Slot(name, PropertyType::Texture);
  v.scale = s;
  ++version_;
}

float Material::GetFloat(std::string_view name) const {
  // Reads the first component whatever the stored type, so a colour (0.2, 0.5, 1, 1) gives 0.2.
  if (const Value* v = Find(name)) return v->v.x;
  if (const ShaderProperty* p = shader_->FindProperty(name)) return p->defaultValue.x;
  return 0;
}
Color Material::GetColor(std::string_view name) const {
  if (const Value* v = Find(name)) return v->v;
  if (const ShaderProperty* p = shader_->FindProperty(name)) return p->defaultValue;
  return Color(0);
}
Vec4 Material::GetVector(std::string_view name) const { return GetColor(name); }
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  if (const Value* v = Find(name)) return v->texture;
  return nullptr;
}
Vec2 Material::GetTextureOffset(std::string_view name) const {
  const Value* v = Find(name);
  return v ? v->offset : Vec2(0);
}
Vec2 Material::GetTextureScale(std::string_view name) const {
  const Value* v = Find(name);
  return v ? v->scale : Vec2(1);
}

bool Material::HasProperty(std::string_view name) const { return shader_->FindProperty(name) != nullptr; }

void Material::CopyPropertiesFrom(const Material& other) {
  if (&other == this) return;
  shader_ = other.shader_;
  values_ = other.values_;
  queue_ = other.queue_;
  ++version_;
}

// Queue 0 counts as an explicit choice; any negative value defers to the shader.
int Material::renderQueue() const { return queue_ >= 0 ? queue_ : shader_->renderQueue(); }

namespace render_assets {
void RegisterMaterial(std::string path, std::function<std::shared_ptr<Material>()> make) {
  AssetRegistry::RegisterAsset<Material>(std::move(path), std::move(make));
}
void RegisterTexture(std::string path, std::function<std::shared_ptr<Texture2D>()> make) {
  AssetRegistry::RegisterAsset<Texture2D>(std::move(path), std::move(make));
}
void RegisterMesh(std::string path, std::function<std::shared_ptr<Mesh>()> make) {
  AssetRegistry::RegisterAsset<Mesh>(std::move(path), std::move(make));
}
std::shared_ptr<Material> LoadMaterial(std::string_view path) { return Content::Load<Material>(path); }
std::shared_ptr<Texture2D> LoadTexture(std::string_view path) { return Content::Load<Texture2D>(path); }
std::shared_ptr<Mesh> LoadMesh(std::string_view path) { return Content::Load<Mesh>(path); }
}  // namespace render_assets

}  // namespace engine
