#pragma once
// The shaders we write, by name, with the properties each declares and their defaults. A
// material's HasProperty answers from its shader's declarations.
//   "Kalvero/Lit"          lit vertex colour: _Color x vertex colour x _MainTex, one
//                          directional light plus ambient, fog
//   "Kalvero/Road"         road blend: _MainTex (asphalt) and _SecTex (dirt) mixed by the vertex
//                          colour's red plus _Value (dirt over the whole road), tiled by v;
//                          _CarPos, _Bend (world curve away from the car)
//   "Kalvero/Ground"       lit ground with _CarPos and _Bend like the road
//   "Kalvero/CarPaint"     _MainTex lit, with a specular highlight
//   "Kalvero/CarPaintDirt" _MainTex and _SecTex mixed by _Value
//   "Kalvero/Unlit"        _Color x _MainTex x vertex colour, fog; _BW greys it
//   "Kalvero/UnlitTransparent", "Kalvero/Additive"  the same, blended
//   "Kalvero/Particles"    vertex colour x _MainTex, blended, no depth write
//   "Kalvero/UI"           screen-space images and text
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/types.h"

namespace engine {

class Texture;

enum class PropertyType { Float, Color, Vector, Texture };
enum class BlendMode { Opaque, Alpha, Additive };

// Draw queues: below 2500 is opaque, from 2500 on transparent (drawn back to front).
inline constexpr int kQueueBackground = 1000;
inline constexpr int kQueueGeometry = 2000;
inline constexpr int kQueueTransparent = 3000;
inline constexpr int kQueueOverlay = 4000;
inline bool IsTransparentQueue(int queue) { return queue >= 2500; }

struct ShaderProperty {
  std::string name;
  PropertyType type = PropertyType::Float;
  Vec4 defaultValue{0};  // float in x; colours and vectors whole
  bool defaultWhite = true;  // textures: white (else black) when unset
};

// The GLSL program a shader runs; the GL back end compiles these.
enum class ShaderProgram { Lit, Road, CarPaint, Unlit, Particles, UI, Post };

class Shader {
 public:
  Shader(std::string name, ShaderProgram program, std::vector<ShaderProperty> properties,
         BlendMode blend = BlendMode::Opaque, int queue = kQueueGeometry);
  // One of ours by name; null (with a log line) for an unknown name.
  static std::shared_ptr<Shader> Find(std::string_view name);

  const std::string& name() const { return name_; }
  ShaderProgram program() const { return program_; }
  BlendMode blend() const { return blend_; }
  int renderQueue() const { return queue_; }
  bool zWrite() const { return zWrite_; }
  bool cullBackFaces() const { return cull_; }
  // Variants (set when the catalogue is built).
  bool dirtBlend = false;  // CarPaintDirt: _SecTex by _Value
  bool ground = false;     // Ground: no vertex-colour blend
  const std::vector<ShaderProperty>& properties() const { return properties_; }
  const ShaderProperty* FindProperty(std::string_view name) const;
  uint32_t id() const { return id_; }

  void SetZWrite(bool v) { zWrite_ = v; }
  void SetCull(bool v) { cull_ = v; }

 private:
  std::string name_;
  ShaderProgram program_;
  std::vector<ShaderProperty> properties_;
  BlendMode blend_;
  int queue_;
  bool zWrite_ = true;
  bool cull_ = true;
  uint32_t id_;
};

}  // namespace engine
