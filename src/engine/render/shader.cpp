/*
 * Builds the fixed set of built-in shaders and finds them by name. The first Find call fills the
 * catalogue, which then lives until the program ends; each entry pairs a program with the
 * properties it takes, their defaults, a blend mode and a queue. Callers share the catalogue's own
 * Shader objects, so a change made through one returned pointer is seen by everyone using that
 * shader.
 */
#include "engine/render/shader.h"

#include <atomic>
#include <map>

#include "engine/core/log.h"

namespace engine {
namespace {
// Goes up by one with each shader constructed; atomic, so that constructors running on two threads
// draw different ids.
std::atomic<uint32_t> g_nextShaderId{1};

ShaderProperty Tex(const char* name, bool white = true) { return {name, PropertyType::Texture, Vec4(0), white}; }
ShaderProperty Col(const char* name, Vec4 v = Vec4(1)) { return {name, PropertyType::Color, v, true}; }
// A float default sits in the first component, so 0.5 is stored as (0.5, 0, 0, 0).
ShaderProperty Flt(const char* name, float v) { return {name, PropertyType::Float, Vec4(v, 0, 0, 0), true}; }
ShaderProperty Vec(const char* name, Vec4 v = Vec4(0)) { return {name, PropertyType::Vector, v, true}; }

// std::less<> lets Find look up a string_view directly, without making a std::string first.
std::map<std::string, std::shared_ptr<Shader>, std::less<>> MakeCatalogue() {
  std::map<std::string, std::shared_ptr<Shader>, std::less<>> m;
  // The key is read before s is emptied: std::move is only a cast, and the pointer is taken inside
  // the assignment. Adding a name twice would keep the later shader.
  auto add = [&m](std::shared_ptr<Shader> s) { m[s->name()] = std::move(s); };
  add(std::make_shared<Shader>("Kalvero/Lit", ShaderProgram::Lit,
                               std::vector<ShaderProperty>{Col("_Color"), Tex("_MainTex")}));
  add(std::make_shared<Shader>("Kalvero/Road", ShaderProgram::Road,
                               std::vector<ShaderProperty>{Col("_Color"), Tex("_MainTex"), Tex("_SecTex"),
                                                           Flt("_Value", 0), Vec("_CarPos"), Flt("_Bend", 0)}));
  auto ground = std::make_shared<Shader>("Kalvero/Ground", ShaderProgram::Road,
                                         std::vector<ShaderProperty>{Col("_Color"), Tex("_MainTex"), Vec("_CarPos"),
                                                                     Flt("_Bend", 0)});
  // Ground shares the Road program but declares no _SecTex or _Value, so this flag marks a
  // difference that the program alone does not show.
  ground->ground = true;
  add(ground);
  add(std::make_shared<Shader>("Kalvero/CarPaint", ShaderProgram::CarPaint,
                               std::vector<ShaderProperty>{Col("_Color"), Tex("_MainTex"), Flt("_Gloss", 0.5f)}));
  auto dirt = std::make_shared<Shader>("Kalvero/CarPaintDirt", ShaderProgram::CarPaint,
                                       std::vector<ShaderProperty>{Col("_Color"), Tex("_MainTex"), Tex("_SecTex"),
                                                                   Flt("_Value", 0), Flt("_Gloss", 0.5f)});
  dirt->dirtBlend = true;
  add(dirt);
  add(std::make_shared<Shader>("Kalvero/Unlit", ShaderProgram::Unlit,
                               std::vector<ShaderProperty>{Col("_Color"), Tex("_MainTex"), Flt("_BW", 0)}));
  auto transparent = std::make_shared<Shader>("Kalvero/UnlitTransparent", ShaderProgram::Unlit,
                                              std::vector<ShaderProperty>{Col("_Color"), Tex("_MainTex")},
                                              BlendMode::Alpha, kQueueTransparent);
  // Blended shaders leave depth unwritten, so that a surface drawn early does not hide another
  // blended one drawn later behind it.
  transparent->SetZWrite(false);
  add(transparent);
  auto additive = std::make_shared<Shader>("Kalvero/Additive", ShaderProgram::Unlit,
                                           std::vector<ShaderProperty>{Col("_Color"), Tex("_MainTex")},
                                           BlendMode::Additive, kQueueTransparent);
  additive->SetZWrite(false);
  // With culling off, both sides of a flat quad are drawn, whichever way it faces.
  additive->SetCull(false);
  add(additive);
  auto particles = std::make_shared<Shader>("Kalvero/Particles", ShaderProgram::Particles,
                                            std::vector<ShaderProperty>{Col("_Color"), Tex("_MainTex")},
                                            BlendMode::Alpha, kQueueTransparent);
  particles->SetZWrite(false);
  particles->SetCull(false);
  add(particles);
  auto particlesAdd = std::make_shared<Shader>("Kalvero/ParticlesAdditive", ShaderProgram::Particles,
                                               std::vector<ShaderProperty>{Col("_Color"), Tex("_MainTex")},
                                               BlendMode::Additive, kQueueTransparent);
  particlesAdd->SetZWrite(false);
  particlesAdd->SetCull(false);
  add(particlesAdd);
  auto ui = std::make_shared<Shader>("Kalvero/UI", ShaderProgram::UI,
                                     std::vector<ShaderProperty>{Col("_Color"), Tex("_MainTex")}, BlendMode::Alpha,
                                     kQueueOverlay);
  ui->SetZWrite(false);
  ui->SetCull(false);
  add(ui);
  return m;
}
}  // namespace

Shader::Shader(std::string name, ShaderProgram program, std::vector<ShaderProperty> properties, BlendMode blend,
               int queue)
    : name_(std::move(name)), program_(program), properties_(std::move(properties)), blend_(blend), queue_(queue),
      id_(g_nextShaderId++) {}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
  static const auto catalogue = MakeCatalogue();
  auto it = catalogue.find(name);
  if (it == catalogue.end()) {
    // An unknown name ends in a warning and null, so a caller passing a name from data has to
    // check the result.
    Log::Warning("no shader named '", name, "'");
    return nullptr;
  }
  return it->second;
}

// Scans the declared list in order; an undeclared name gives null. The pointer leads into this
// shader's own list, so it must not outlive the shader.
const ShaderProperty* Shader::FindProperty(std::string_view name) const {
  for (const auto& p : properties_)
    if (p.name == name) return &p;
  return nullptr;
}

}  // namespace engine
