#include "engine/render/gl_shaders.h"

namespace engine::glsl {

// Positions arrive in the engine's frame (x right, y up, z forward). u_view keeps that frame;
// u_proj flips z for GL. v_depth is the distance along the view, which linear fog uses. The model
// and normal matrices are per instance, so one draw can place a mesh many times.
const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in mat4 a_model;
layout(location = 8) in mat3 a_normalMatrix;
uniform mat4 u_view;
uniform mat4 u_proj;
uniform vec4 u_mainST;
uniform vec4 u_secST;
uniform vec4 u_carPos;
uniform float u_bend;
out vec3 v_worldPos;
out vec3 v_normal;
out vec2 v_uv;
out vec2 v_uv2;
out vec4 v_color;
out float v_depth;
void main() {
  vec4 world = a_model * vec4(a_pos, 1.0);
  // The world curves down away from the car when a material asks for it (_Bend > 0).
  float ahead = max(world.z - u_carPos.z, 0.0);
  world.y -= u_bend * ahead * ahead;
  vec4 view = u_view * world;
  v_worldPos = world.xyz;
  v_normal = a_normalMatrix * a_normal;
  v_uv = a_uv * u_mainST.xy + u_mainST.zw;
  v_uv2 = a_uv * u_secST.xy + u_secST.zw;
  v_color = a_color;
  v_depth = view.z;
  gl_Position = u_proj * view;
}
)";

#define KALVERO_COMMON_FRAGMENT \
  "uniform vec3 u_lightDir;\n" \
  "uniform vec3 u_lightColor;\n" \
  "uniform vec3 u_ambient;\n" \
  "uniform int u_fog;\n" \
  "uniform vec3 u_fogColor;\n" \
  "uniform vec2 u_fogRange;\n" \
  "uniform vec3 u_cameraPos;\n" \
  "in vec3 v_worldPos;\n" \
  "in vec3 v_normal;\n" \
  "in vec2 v_uv;\n" \
  "in vec2 v_uv2;\n" \
  "in vec4 v_color;\n" \
  "in float v_depth;\n" \
  "out vec4 o_color;\n" \
  "float FogKeep() {\n" \
  "  if (u_fog == 0) return 1.0;\n" \
  "  float span = max(u_fogRange.y - u_fogRange.x, 1e-4);\n" \
  "  return clamp((u_fogRange.y - v_depth) / span, 0.0, 1.0);\n" \
  "}\n" \
  "vec3 Diffuse(vec3 n) {\n" \
  "  return u_ambient + u_lightColor * max(dot(n, -u_lightDir), 0.0);\n" \
  "}\n"

// The mesh fragment programs are built in variants, chosen per draw by what the material uses, so
// that a software rasteriser does not pay per fragment for work a draw does not need (a branch on a
// uniform is left to the driver; most of the roadside has no texture). Each variant's defines follow
// the version line: KALVERO_PLAIN (no _MainTex: vertex colour times _Color), KALVERO_GROUND (the
// road program's ground, no asphalt and dirt blend), KALVERO_DIRT (car paint mixed with dirt).
const char* const kLitFragment = KALVERO_COMMON_FRAGMENT R"(
uniform sampler2D u_mainTex;
uniform vec4 u_color;
void main() {
#ifdef KALVERO_PLAIN
  vec4 base = u_color * v_color;
#else
  vec4 base = texture(u_mainTex, v_uv) * u_color * v_color;
#endif
  vec3 n = normalize(v_normal);
  if (!gl_FrontFacing) n = -n;
  vec3 c = base.rgb * Diffuse(n);
  o_color = vec4(mix(u_fogColor, c, FogKeep()), base.a);
}
)";

// Asphalt (_MainTex) and dirt (_SecTex) blended by the vertex colour's red, which the road
// generator writes per vertex pair, plus _Value over the whole road; green above red draws the
// two-line centre marking. The ground (KALVERO_GROUND) tints by the vertex colour instead.
const char* const kRoadFragment = KALVERO_COMMON_FRAGMENT R"(
uniform sampler2D u_mainTex;
uniform sampler2D u_secTex;
uniform vec4 u_color;
uniform float u_value;
void main() {
  vec4 base;
#ifndef KALVERO_GROUND
  {
    float dirt = clamp(v_color.r + u_value, 0.0, 1.0);
    base = mix(texture(u_mainTex, v_uv), texture(u_secTex, v_uv2), dirt) * u_color;
    // Green above red: the two-line marking, fading out as the surface turns to dirt.
    float marking = clamp(v_color.g - v_color.r, 0.0, 1.0) * (1.0 - dirt);
    float d = abs(v_uv.x - 0.5);
    // The texture's own centre dash gives way to the asphalt beside it under the marking.
    vec4 beside = mix(texture(u_mainTex, vec2(v_uv.x + 0.12, v_uv.y)), texture(u_secTex, v_uv2), dirt) * u_color;
    base.rgb = mix(base.rgb, beside.rgb, (1.0 - smoothstep(0.03, 0.04, d)) * marking);
    float lines = 1.0 - smoothstep(0.004, 0.008, abs(d - 0.018));
    base.rgb = mix(base.rgb, vec3(0.95, 0.78, 0.15), lines * marking);
  }
#else
  base = texture(u_mainTex, v_uv) * u_color * v_color;
#endif
  vec3 c = base.rgb * Diffuse(normalize(v_normal));
  o_color = vec4(mix(u_fogColor, c, FogKeep()), 1.0);
}
)";

// Paint: _MainTex, or _MainTex and _SecTex mixed by _Value (the car getting dirty), with a
// highlight from the sun.
const char* const kCarPaintFragment = KALVERO_COMMON_FRAGMENT R"(
uniform sampler2D u_mainTex;
uniform sampler2D u_secTex;
uniform vec4 u_color;
uniform float u_value;
uniform float u_gloss;
void main() {
#ifdef KALVERO_PLAIN
  vec4 base = vec4(1.0);
#else
  vec4 base = texture(u_mainTex, v_uv);
#endif
#ifdef KALVERO_DIRT
  base = mix(base, texture(u_secTex, v_uv), clamp(u_value, 0.0, 1.0));
#endif
  base *= u_color * v_color;
  vec3 n = normalize(v_normal);
  vec3 toEye = normalize(u_cameraPos - v_worldPos);
  vec3 h = normalize(toEye - u_lightDir);
  float highlight = pow(max(dot(n, h), 0.0), 32.0) * u_gloss;
  vec3 c = base.rgb * Diffuse(n) + u_lightColor * highlight;
  o_color = vec4(mix(u_fogColor, c, FogKeep()), base.a);
}
)";

// Unlit, transparent, additive and particles: no light. Additive fades to nothing in fog
// rather than to the fog colour. "_BW" (0 to 1) draws the picture towards grey.
const char* const kUnlitFragment = KALVERO_COMMON_FRAGMENT R"(
uniform sampler2D u_mainTex;
uniform vec4 u_color;
uniform int u_additive;
uniform float u_bw;
void main() {
#ifdef KALVERO_PLAIN
  vec4 base = u_color * v_color;
#else
  vec4 base = texture(u_mainTex, v_uv) * u_color * v_color;
#endif
  base.rgb = mix(base.rgb, vec3(dot(base.rgb, vec3(0.299, 0.587, 0.114))), u_bw);
  float keep = FogKeep();
  if (u_additive != 0) o_color = vec4(base.rgb * keep, base.a * keep);
  else o_color = vec4(mix(u_fogColor, base.rgb, keep), base.a);
}
)";

const char* const kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = vec4(a_pos / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Three programs, so that no fragment pays for what it does not use (on a software rasteriser the
// interface covers much of the screen, and a full-screen dimmer is as many fragments as the scene):
// plain colour, image (texture times colour), and text, whose atlas holds a distance field in alpha
// with the edge at 0.5, smoothed over about one screen pixel.
const char* const kUiPlainFragment = R"(#version 330 core
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() { o_color = v_color; }
)";

const char* const kUiFragment = R"(#version 330 core
uniform sampler2D u_tex;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() { o_color = texture(u_tex, v_uv) * v_color; }
)";

const char* const kUiTextFragment = R"(#version 330 core
uniform sampler2D u_tex;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
  float d = texture(u_tex, v_uv).a;
  float w = max(fwidth(d) * 0.75, 1e-3);
  o_color = vec4(v_color.rgb, v_color.a * smoothstep(0.5 - w, 0.5 + w, d));
}
)";

const char* const kFullscreenVertex = R"(#version 330 core
out vec2 v_uv;
void main() {
  vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
  v_uv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Chromatic aberration, colour curves (a 256x1 lookup per channel), vignette, film grain; an
// effect with zero strength is skipped, so with all off this is a plain copy.
const char* const kPostFragment = R"(#version 330 core
uniform sampler2D u_src;
uniform sampler2D u_lut;
uniform float u_ca;
uniform int u_curves;
uniform float u_saturation;
uniform float u_vignette;
uniform float u_vignetteSmooth;
uniform vec3 u_vignetteColor;
uniform float u_grain;
uniform float u_grainSize;
uniform float u_time;
in vec2 v_uv;
out vec4 o_color;
float Hash(vec2 p) {
  p = fract(p * vec2(443.897, 441.423));
  p += dot(p, p.yx + 19.19);
  return fract((p.x + p.y) * p.x);
}
vec3 Lut(vec3 c) {
  c = clamp(c, 0.0, 1.0) * (255.0 / 256.0) + 0.5 / 256.0;
  return vec3(texture(u_lut, vec2(c.r, 0.5)).r, texture(u_lut, vec2(c.g, 0.5)).g, texture(u_lut, vec2(c.b, 0.5)).b);
}
void main() {
  vec2 d = v_uv - 0.5;
  vec3 c;
  if (u_ca > 0.0) {
    vec2 off = d * dot(d, d) * u_ca * 0.08;
    c = vec3(texture(u_src, v_uv - off).r, texture(u_src, v_uv).g, texture(u_src, v_uv + off).b);
  } else {
    c = texture(u_src, v_uv).rgb;
  }
  if (u_curves != 0) {
    c = Lut(c);
    float l = dot(c, vec3(0.2126, 0.7152, 0.0722));
    c = mix(vec3(l), c, u_saturation);
  }
  if (u_vignette > 0.0) {
    float r = length(d) * 1.41421356;
    float v = smoothstep(1.0 - u_vignetteSmooth - 0.35, 1.0, r);
    c = mix(c, u_vignetteColor, v * u_vignette);
  }
  if (u_grain > 0.0) {
    float n = Hash(floor(gl_FragCoord.xy / max(u_grainSize, 1.0)) + fract(u_time * 7.31) * 97.0) - 0.5;
    c += n * u_grain * 0.3;
  }
  o_color = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

}  // namespace engine::glsl
