/*
 * Draws meshes, UI batches and post-processing with OpenGL 3.3 behind the RenderDevice interface.
 * Engine objects carry a device handle, a serial and a version; on first use the device builds a
 * GL twin for them, and a changed version sends the data up again. A mesh draw runs from Upload
 * through ProgramFor, BindFrame and ApplyState to an instanced draw call, with matrices read from
 * a buffer per instance. Blend, depth-write, cull and program values are cached to skip repeated
 * GL calls, so code that changes one of these directly must update its cache too. Frame uniforms
 * and the instance table must be set before the draws that use them.
 */
#include "engine/render/gl_device.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/canvas2d.h"
#include "engine/render/gl_shaders.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/post_process.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Returns 0 on failure, with the driver's log in error and the shader object already deleted, so
// the caller has nothing to free. A log longer than the buffer is cut at 2047 characters plus the
// terminator. On success the caller owns the shader.
GLuint Compile(GLenum type, const char* src, std::string& error) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    error = log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

// Returns 0 when either stage fails to compile or the pair fails to link, with the first failing
// step's log in error. What was created up to that point is deleted on each of these paths.
GLuint Link(const char* vs, const char* fs, std::string& error) {
  GLuint v = Compile(GL_VERTEX_SHADER, vs, error);
  if (!v) return 0;
  GLuint f = Compile(GL_FRAGMENT_SHADER, fs, error);
  if (!f) {
    glDeleteShader(v);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, v);
  glAttachShader(p, f);
  glLinkProgram(p);
  // Deleting an attached shader only marks it; GL frees it together with the program, so from here
  // on the program is the one object to look after.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    error = log;
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

// Uniform locations of a mesh program.
struct MeshProgram {
  GLuint id = 0;
  GLint view, proj, mainST, secST, carPos, bend;
  GLint lightDir, lightColor, ambient, fog, fogColor, fogRange, cameraPos;
  GLint mainTex, secTex, color, value, gloss, additive, bw;
  // The device's frameVersion_ at the time of this program's last frame upload. It starts at 0 and
  // the device at 1, so the first BindFrame uploads.
  uint64_t frameVersion = 0;

  // Needs id to be a linked program. Uniforms a variant does not use come back as -1, which
  // glUniform calls ignore and Draw tests before some material lookups. Sampler units are stored
  // in the program, so setting them once here is enough: main texture on unit 0, second on unit 1.
  // The program is left bound without program_ being told, which is harmless during Init because
  // program_ is still 0.
  void Locate() {
    auto u = [this](const char* n) { return glGetUniformLocation(id, n); };
    view = u("u_view");
    proj = u("u_proj");
    mainST = u("u_mainST");
    secST = u("u_secST");
    carPos = u("u_carPos");
    bend = u("u_bend");
    lightDir = u("u_lightDir");
    lightColor = u("u_lightColor");
    ambient = u("u_ambient");
    fog = u("u_fog");
    fogColor = u("u_fogColor");
    fogRange = u("u_fogRange");
    cameraPos = u("u_cameraPos");
    mainTex = u("u_mainTex");
    secTex = u("u_secTex");
    color = u("u_color");
    value = u("u_value");
    gloss = u("u_gloss");
    additive = u("u_additive");
    bw = u("u_bw");
    glUseProgram(id);
    glUniform1i(mainTex, 0);
    glUniform1i(secTex, 1);
  }
};

struct MeshGL {
  GLuint vao = 0, vbo = 0, ebo = 0;
  GLsizei indexCount = 0;
  // Storage sizes of the two buffers in bytes, not the size of the current data: a dynamic mesh
  // that shrinks keeps its larger storage, and Upload compares against these to decide whether new
  // data fits.
  size_t vboBytes = 0, eboBytes = 0;
  // Where the VAO's instance attributes point now (buffer and byte offset), so a draw from the
  // same place does not point them again.
  GLuint instanceBuffer = 0;
  // The largest size_t matches no offset a draw passes, so the first draw of a mesh points its
  // attributes.
  size_t instanceOffset = static_cast<size_t>(-1);
};

// One placed copy of a mesh: the model matrix and the normal matrix, read per instance.
struct InstanceGL {
  // Both matrices are stored column by column as glm lays them out. The 16 and 9 floats have no
  // padding, so one instance takes 100 bytes, which is the stride PointInstances uses.
  float model[16];
  float normal[9];
};
// Locations 0 to 3 belong to the per-vertex data that Upload sets up. A matrix attribute takes one
// location per column, so the normal matrix can start no earlier than 8.
constexpr GLuint kModelAttribute = 4;   // four columns: 4..7
constexpr GLuint kNormalAttribute = 8;  // three columns: 8..10

// The settings field holds the settingsVersion last applied; 0 asks for filter and wrap to be
// applied again. The mipmaps flag notes whether the filtering last applied used a mip chain.
struct TextureGL {
  GLuint id = 0;
  uint64_t settings = 0;
  int width = 0, height = 0;
  bool mipmaps = false;
};

struct TargetGL {
  GLuint fbo = 0;         // drawn into (multisampled when samples > 1)
  GLuint color = 0;       // the colour texture (of the resolve target when multisampled)
  GLuint msColor = 0, depth = 0;
  GLuint resolveFbo = 0;  // multisampled only
  int width = 0, height = 0, samples = 1;
  // The texture's contentVersion at the last resolve. While the two are equal, the colour texture
  // already shows what was drawn and Resolve has nothing to do.
  uint64_t resolvedVersion = 0;
};

// The interleaved layout of the mesh vertex buffers: 12 floats, 48 bytes. Upload copies engine
// vectors in with memcpy and takes attribute offsets from this struct, so a changed field must be
// changed there as well.
struct Vertex {
  float pos[3];
  float normal[3];
  float uv[2];
  float color[4];
};

// The GL context must be current on the calling thread for Init, for the calls in between and for
// the destructor. Objects are held in maps by handle, and the engine objects keep that handle;
// unordered_map does not move its elements when it grows, so a TargetGL or MeshGL pointer stays
// good while further entries are added.
class GlDevice final : public RenderDevice {
 public:
  explicit GlDevice(std::function<void()> present) : present_(std::move(present)) {
    // Room made once for the largest meshes and instance lists a run uploads (merged cells of a
    // few thousand vertices, a pool's copies), so uploads mid-drive do not grow them.
    scratch_.reserve(8192);
    instances_.reserve(1024);
  }
  ~GlDevice() override;
  bool Init(std::string& error);

  const char* name() const override { return "gl"; }
  bool drawsPixels() const override { return true; }
  void BeginFrame(int w, int h) override;
  void SetRenderTarget(RenderTexture* target) override;
  void SetViewport(int x, int y, int w, int h) override { glViewport(x, y, w, h); }
  void Clear(bool color, bool depth, const Color& c) override;
  // Only stores the values and raises the version. Each mesh program picks them up in BindFrame
  // when it is next drawn with, so programs that sit idle during a camera cost nothing.
  void SetFrameUniforms(const FrameUniforms& u) override {
    frame_ = u;
    ++frameVersion_;
  }
  void SetInstanceModels(std::span<const Mat4> models) override;
  void Draw(const DrawCommand& command) override;
  void DrawCanvas(const Canvas2D& canvas, int w, int h) override;
  void Copy(RenderTexture* src, RenderTexture* dst) override;
  void PostProcess(RenderTexture* src, RenderTexture* dst, const PostProcessProfile& profile, float time) override;
  bool ReadPixels(RenderTexture* src, Texture2D& out) override;
  void Present() override {
    if (present_) present_();
  }
  void ReleaseMesh(Mesh& mesh) override;
  void ReleaseTexture(uint32_t handle) override;
  void ReleaseRenderTexture(RenderTexture& rt) override;

 private:
  // Creates or refreshes the GL copy of a mesh and returns it; the pointer lasts until ReleaseMesh
  // erases the entry.
  MeshGL* Upload(Mesh& mesh);
  static void Pack(const Mat4& model, InstanceGL& out);
  void PointInstances(MeshGL& m, GLuint buffer, size_t offset);
  GLuint TextureId(const Texture* t, bool white = true);
  TargetGL* Target(RenderTexture& rt);
  void Resolve(RenderTexture& rt, TargetGL& t);
  void ApplyState(const Shader& s);
  void BindFrame(MeshProgram& p);
  MeshProgram& ProgramFor(const Shader& s, bool textured);

  std::function<void()> present_;
  // The mesh programs by variant (see gl_shaders.cpp): "plain" ones have no main texture.
  MeshProgram lit_, litPlain_, road_, ground_, paint_, paintPlain_, paintDirt_, unlit_, unlitPlain_;
  // Each variant's program, fragment source, defines and name (for errors): built and deleted from
  // this one list.
  struct MeshVariant {
    MeshProgram GlDevice::*program;
    const char* fs;
    const char* defines;
    const char* name;
  };
  // The count stands here and at the definition, and both must grow with a new variant. Init and
  // the destructor loop over the whole array, so an entry left without a program pointer would
  // break both.
  static const MeshVariant kMeshVariants[9];
  struct UiProgram {
    GLuint id = 0;
    GLint screen = -1, tex = -1;
  };
  UiProgram uiPlain_, uiImage_, uiText_;  // by what a batch draws: colour, image, text
  GLuint postProgram_ = 0;
  struct {
    GLint src, lut, ca, curves, saturation, vignette, vignetteSmooth, vignetteColor, grain, grainSize, time;
  } post_{};
  GLuint uiVao_ = 0, uiVbo_ = 0, uiEbo_ = 0, emptyVao_ = 0, lut_ = 0;
  // The curve table last sent to lut_, kept to skip uploads while the baked curves stay the same.
  // lutValid_ is false until the first upload, as the texture's contents are undefined before it.
  std::array<Color32, 256> lutData_{};
  bool lutValid_ = false;
  FrameUniforms frame_;
  uint64_t frameVersion_ = 1;
  std::unordered_map<uint32_t, MeshGL> meshes_;
  std::unordered_map<uint32_t, TextureGL> textures_;
  std::unordered_map<uint32_t, TargetGL> targets_;
  // One counter serves meshes, textures and render targets. It starts at 1 because 0 in an engine
  // object means that it has no GL copy.
  uint32_t nextHandle_ = 1;
  std::vector<Vertex> scratch_;
  // The camera's instance table, packed once per camera, and the buffer a draw's copies go in.
  GLuint instanceVbo_ = 0;
  // CPU side of the instance table: entries 0 to instanceCount_ - 1 come from SetInstanceModels,
  // and entry instanceCount_ is scratch space for a draw with its own matrix. The vector does not
  // shrink, so its size says nothing about how many entries are valid.
  std::vector<InstanceGL> instances_;
  size_t instanceCount_ = 0;
  // With base instances (GL 4.2 or the extension) the camera's whole table goes into the buffer
  // once and each draw starts where its copies are: no new buffer storage per draw. The table's
  // buffer only grows, and the slot after the table holds a draw's own matrix.
  bool baseInstance_ = false;
  GLuint tableVbo_ = 0;
  size_t tableBytes_ = 0;
  RenderTexture* target_ = nullptr;
  int screenW_ = 0, screenH_ = 0;
  // Cached state.
  int blend_ = -1, zwrite_ = -1, cull_ = -1;
  // The program bound last. Code that calls glUseProgram must set this too, or BindFrame may skip
  // a bind it needs. The caches above start at -1, which equals no real setting, so the first
  // ApplyState sets them all.
  GLuint program_ = 0;
};

const GlDevice::MeshVariant GlDevice::kMeshVariants[9] = {
    {&GlDevice::lit_, glsl::kLitFragment, "", "lit"},
    {&GlDevice::litPlain_, glsl::kLitFragment, "#define KALVERO_PLAIN\n", "plain lit"},
    {&GlDevice::road_, glsl::kRoadFragment, "", "road"},
    {&GlDevice::ground_, glsl::kRoadFragment, "#define KALVERO_GROUND\n", "ground"},
    {&GlDevice::paint_, glsl::kCarPaintFragment, "", "car paint"},
    {&GlDevice::paintPlain_, glsl::kCarPaintFragment, "#define KALVERO_PLAIN\n", "plain car paint"},
    {&GlDevice::paintDirt_, glsl::kCarPaintFragment, "#define KALVERO_DIRT\n", "dirty car paint"},
    {&GlDevice::unlit_, glsl::kUnlitFragment, "", "unlit"},
    {&GlDevice::unlitPlain_, glsl::kUnlitFragment, "#define KALVERO_PLAIN\n", "plain unlit"}};

bool GlDevice::Init(std::string& error) {
  // epoxy gives the version as ten times the major plus the minor number: a 3.2 context gives 32,
  // fails the test and is reported as "3.2".
  if (epoxy_gl_version() < 33) {
    error = "OpenGL 3.3 is needed, the context offers " + std::to_string(epoxy_gl_version() / 10) + "." +
            std::to_string(epoxy_gl_version() % 10);
    return false;
  }
  for (const MeshVariant& v : kMeshVariants) {
    MeshProgram& p = this->*v.program;
    // GLSL wants #version ahead of everything else, so it is put on here, with the variant's
    // defines after it and before the shared source. Fragment sources in the variant list
    // therefore must not bring their own #version line.
    const std::string fs = std::string("#version 330 core\n") + v.defines + v.fs;
    p.id = Link(glsl::kMeshVertex, fs.c_str(), error);
    if (!p.id) {
      error = std::string("the ") + v.name + " shader does not build: " + error;
      return false;
    }
    p.Locate();
  }
  struct {
    UiProgram* p;
    const char* fs;
  } uiProgs[] = {{&uiPlain_, glsl::kUiPlainFragment}, {&uiImage_, glsl::kUiFragment}, {&uiText_, glsl::kUiTextFragment}};
  for (auto& u : uiProgs) {
    u.p->id = Link(glsl::kUiVertex, u.fs, error);
    if (!u.p->id) {
      error = "the UI shader does not build: " + error;
      return false;
    }
    u.p->screen = glGetUniformLocation(u.p->id, "u_screen");
    u.p->tex = glGetUniformLocation(u.p->id, "u_tex");
  }
  postProgram_ = Link(glsl::kFullscreenVertex, glsl::kPostFragment, error);
  if (!postProgram_) {
    error = "the post-processing shader does not build: " + error;
    return false;
  }
  auto pu = [this](const char* n) { return glGetUniformLocation(postProgram_, n); };
  // Filled by position, so the order must be that of the fields in post_. All of them are GLint,
  // and a swapped pair would compile and quietly feed the wrong uniform.
  post_ = {pu("u_src"),      pu("u_lut"),    pu("u_ca"),        pu("u_curves"),
           pu("u_saturation"), pu("u_vignette"), pu("u_vignetteSmooth"), pu("u_vignetteColor"),
           pu("u_grain"),    pu("u_grainSize"), pu("u_time")};

  glGenVertexArrays(1, &uiVao_);
  glGenBuffers(1, &uiVbo_);
  glGenBuffers(1, &uiEbo_);
  // The vertex array remembers the attribute pointers and the index buffer, but not the
  // GL_ARRAY_BUFFER binding. That is why DrawCanvas binds uiVbo_ again before filling it, yet can
  // fill the index buffer with just uiVao_ bound.
  glBindVertexArray(uiVao_);
  glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiEbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, color)));
  // The core profile refuses to draw without a vertex array, even when the shader reads no
  // attributes; the full-screen pass binds this empty one.
  glGenVertexArrays(1, &emptyVao_);
  glBindVertexArray(0);
  glGenBuffers(1, &instanceVbo_);
  // glDrawElementsInstancedBaseInstance is core from 4.2 and otherwise comes with the extension.
  // Without it, Draw copies its instances to the start of instanceVbo_ each time.
  baseInstance_ = epoxy_gl_version() >= 42 || epoxy_has_gl_extension("GL_ARB_base_instance");
  if (baseInstance_) glGenBuffers(1, &tableVbo_);

  glGenTextures(1, &lut_);
  glBindTexture(GL_TEXTURE_2D, lut_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Allocates 256 by 1 texels without contents. PostProcess fills them with glTexSubImage2D, which
  // needs the storage to exist already.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 256, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);

  glEnable(GL_DEPTH_TEST);
  // Less-or-equal lets a surface drawn again at exactly the same depth pass the test, which plain
  // less would reject.
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);  // our front faces are clockwise; flipping z for GL keeps their on-screen winding
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  Log::Info("renderer: ", reinterpret_cast<const char*>(glGetString(GL_RENDERER)), ", OpenGL ",
            reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  return true;
}

// Also runs after an Init that stopped halfway. Names not yet created are 0, and the glDelete
// calls ignore 0, so no record of how far Init came is needed.
GlDevice::~GlDevice() {
  for (auto& [h, m] : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ebo);
  }
  for (auto& [h, t] : textures_) glDeleteTextures(1, &t.id);
  for (auto& [h, t] : targets_) {
    glDeleteFramebuffers(1, &t.fbo);
    if (t.resolveFbo) glDeleteFramebuffers(1, &t.resolveFbo);
    glDeleteTextures(1, &t.color);
    if (t.msColor) glDeleteRenderbuffers(1, &t.msColor);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
  }
  for (const MeshVariant& v : kMeshVariants) glDeleteProgram((this->*v.program).id);
  for (UiProgram* u : {&uiPlain_, &uiImage_, &uiText_}) glDeleteProgram(u->id);
  glDeleteProgram(postProgram_);
  glDeleteVertexArrays(1, &uiVao_);
  glDeleteVertexArrays(1, &emptyVao_);
  glDeleteBuffers(1, &uiVbo_);
  glDeleteBuffers(1, &uiEbo_);
  glDeleteBuffers(1, &instanceVbo_);
  if (tableVbo_) glDeleteBuffers(1, &tableVbo_);
  glDeleteTextures(1, &lut_);
}

// Goes back to the window's framebuffer and notes its size, which Copy, PostProcess and ReadPixels
// use whenever their render texture is null. The viewport is left alone, and the state caches
// carry over from the previous frame.
void GlDevice::BeginFrame(int w, int h) {
  screenW_ = w;
  screenH_ = h;
  target_ = nullptr;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Returns the GL target of a render texture, building it on first use. The serial is checked along
// with the handle because another device also numbers its handles from 1. A target that is found
// is returned without comparing size or samples, so a new size takes effect only once the old
// target has been released.
TargetGL* GlDevice::Target(RenderTexture& rt) {
  if (rt.deviceHandle && rt.deviceSerial == serial()) {
    auto it = targets_.find(rt.deviceHandle);
    if (it != targets_.end()) return &it->second;
  }
  TargetGL t;
  t.width = rt.width();
  t.height = rt.height();
  t.samples = rt.samples();
  // Ask for no more samples than the driver has (software GL offers 4): more leaves the target
  // incomplete and the picture black.
  GLint maxSamples = 1;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  if (t.samples > maxSamples) {
    Log::Info("render texture: ", t.samples, " samples asked, the driver has ", maxSamples);
    t.samples = std::max(1, static_cast<int>(maxSamples));
  }
  glGenTextures(1, &t.color);
  glBindTexture(GL_TEXTURE_2D, t.color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Depth bits other than 16 and 32 get a 24-bit buffer. For 0 the format is worked out but not
  // used, as both branches below skip the depth attachment.
  GLenum depthFormat = rt.depthBits() == 16 ? GL_DEPTH_COMPONENT16
                       : rt.depthBits() == 32 ? GL_DEPTH_COMPONENT32F
                                              : GL_DEPTH_COMPONENT24;
  glGenFramebuffers(1, &t.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
  // Multisampled drawing goes into renderbuffers, which shaders here cannot sample, so a second
  // framebuffer wraps the colour texture and Resolve blits into it. With one sample the colour
  // texture is attached directly and resolveFbo stays 0.
  if (t.samples > 1) {
    glGenRenderbuffers(1, &t.msColor);
    glBindRenderbuffer(GL_RENDERBUFFER, t.msColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, t.samples, GL_RGBA8, t.width, t.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.msColor);
    if (rt.depthBits()) {
      glGenRenderbuffers(1, &t.depth);
      glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, t.samples, depthFormat, t.width, t.height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    }
    glGenFramebuffers(1, &t.resolveFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.resolveFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
  } else {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    if (rt.depthBits()) {
      glGenRenderbuffers(1, &t.depth);
      glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
      glRenderbufferStorage(GL_RENDERBUFFER, depthFormat, t.width, t.height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  // An incomplete target is logged but still registered and returned, so the message appears once
  // per target and not on each use.
  if (status != GL_FRAMEBUFFER_COMPLETE) Log::Error("render texture ", t.width, "x", t.height, " is incomplete (", status, ")");
  // Leave whatever was bound before bound again.
  TargetGL* current = target_ && target_ != &rt ? Target(*target_) : nullptr;
  glBindFramebuffer(GL_FRAMEBUFFER, current ? current->fbo : 0);
  uint32_t handle = nextHandle_++;
  rt.deviceHandle = handle;
  rt.deviceSerial = serial();
  return &targets_.emplace(handle, t).first->second;
}

// Brings the colour texture of a multisampled target up to date before it is sampled, copied or
// read. It relies on contentVersion being raised by whatever draws into the target; a draw that
// forgets this leaves the old picture in the texture. The blit changes both framebuffer bindings,
// so the current target is bound again at the end.
void GlDevice::Resolve(RenderTexture& rt, TargetGL& t) {
  if (t.samples <= 1 || t.resolvedVersion == rt.contentVersion) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, t.fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, t.resolveFbo);
  // A blit from a multisampled source needs rectangles of the same size, so scaling is left to a
  // later blit or draw from the resolved copy.
  glBlitFramebuffer(0, 0, t.width, t.height, 0, 0, t.width, t.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  t.resolvedVersion = rt.contentVersion;
  TargetGL* current = target_ ? Target(*target_) : nullptr;
  glBindFramebuffer(GL_FRAMEBUFFER, current ? current->fbo : 0);
}

// Null means the window. target_ is set before Target runs, so when the target is created here
// Target does not try to restore it, and the bind below finishes the job. The viewport is left for
// the caller to set.
void GlDevice::SetRenderTarget(RenderTexture* target) {
  target_ = target;
  if (!target) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return;
  }
  TargetGL* t = Target(*target);
  glBindFramebuffer(GL_FRAMEBUFFER, t->fbo);
}

void GlDevice::Clear(bool color, bool depth, const Color& c) {
  GLbitfield bits = 0;
  if (color) {
    glClearColor(c.r, c.g, c.b, c.a);
    // glClear obeys the write masks. A colour clear opens the colour mask, and a depth clear must
    // turn depth writes on, since the last transparent draw may have left them off; zwrite_
    // records that for ApplyState.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    bits |= GL_COLOR_BUFFER_BIT;
  }
  if (depth) {
    glDepthMask(GL_TRUE);
    zwrite_ = 1;
    bits |= GL_DEPTH_BUFFER_BIT;
  }
  if (!bits) return;
  glClear(bits);
  ++stats_.clears;
  if (target_) ++target_->contentVersion;
}

// Brings the GL copy of a mesh in line with its version. Leaves the mesh's vertex array bound when
// it creates or fills buffers, but not when the copy is already current, so Draw binds it again
// itself.
MeshGL* GlDevice::Upload(Mesh& mesh) {
  MeshGL* m = nullptr;
  if (mesh.deviceHandle && mesh.deviceSerial == serial()) {
    auto it = meshes_.find(mesh.deviceHandle);
    if (it != meshes_.end()) m = &it->second;
  }
  if (!m) {
    uint32_t handle = nextHandle_++;
    m = &meshes_[handle];
    glGenVertexArrays(1, &m->vao);
    glGenBuffers(1, &m->vbo);
    glGenBuffers(1, &m->ebo);
    glBindVertexArray(m->vao);
    glBindBuffer(GL_ARRAY_BUFFER, m->vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m->ebo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
    // Covers locations 4 to 10, the three columns of the normal matrix included. A divisor of 1
    // moves them on per instance instead of per vertex. Their pointers are missing until
    // PointInstances runs, which must be before the first draw.
    for (GLuint a = kModelAttribute; a < kNormalAttribute + 3; ++a) {
      glEnableVertexAttribArray(a);
      glVertexAttribDivisor(a, 1);
    }
    mesh.deviceHandle = handle;
    mesh.deviceSerial = serial();
    // Nothing is uploaded yet, and a version left from another device must not pass as current.
    // This counts on a mesh's version() not being 0.
    mesh.deviceVersion = 0;
  }
  if (mesh.deviceVersion != mesh.version()) {
    const auto& p = mesh.vertices();
    const auto& n = mesh.normals();
    const auto& uv = mesh.uvs();
    const auto& c = mesh.colors();
    scratch_.resize(p.size());
    for (size_t i = 0; i < p.size(); ++i) {
      Vertex& v = scratch_[i];
      // Positions decide the vertex count. Where another list is shorter, the rest gets an up
      // normal, a zero uv and white, so a mesh with positions and triangles alone still draws.
      Vec3 nn = i < n.size() ? n[i] : Vec3(0, 1, 0);
      Vec2 tt = i < uv.size() ? uv[i] : Vec2(0);
      Color cc = i < c.size() ? c[i] : colors::kWhite;
      std::memcpy(v.pos, &p[i], sizeof v.pos);
      std::memcpy(v.normal, &nn, sizeof v.normal);
      std::memcpy(v.uv, &tt, sizeof v.uv);
      std::memcpy(v.color, &cc, sizeof v.color);
    }
    const GLenum usage = mesh.dynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    // The vertex array has to be bound first, because the GL_ELEMENT_ARRAY_BUFFER uploads below go
    // to the index buffer it holds. With another mesh's array bound they would overwrite that
    // mesh's indices.
    glBindVertexArray(m->vao);
    size_t vbytes = scratch_.size() * sizeof(Vertex), ibytes = mesh.triangles().size() * sizeof(uint32_t);
    glBindBuffer(GL_ARRAY_BUFFER, m->vbo);
    // Dynamic meshes reuse storage that is large enough: after 100 vertices (4800 bytes), 60
    // vertices (2880 bytes) are written into the same buffer and vboBytes stays 4800. Static
    // meshes get storage of the exact size on each change. Indices follow the same rule, and
    // indexCount keeps a draw from reading the old tail.
    if (vbytes > m->vboBytes || !mesh.dynamic()) {
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vbytes), scratch_.data(), usage);
      m->vboBytes = vbytes;
    } else {
      glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), scratch_.data());
    }
    if (ibytes > m->eboBytes || !mesh.dynamic()) {
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(ibytes), mesh.triangles().data(), usage);
      m->eboBytes = ibytes;
    } else {
      glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), mesh.triangles().data());
    }
    m->indexCount = static_cast<GLsizei>(mesh.triangles().size());
    mesh.deviceVersion = mesh.version();
  }
  return m;
}

// Returns the GL name to sample, creating or updating the texture as needed. Uploading binds it to
// the active unit, so callers choose the unit first; a render texture comes back without being
// bound, so they also bind the result. Null stands for the shared white texture, or black when
// white is false.
GLuint GlDevice::TextureId(const Texture* tex, bool white) {
  if (!tex) return TextureId((white ? Texture2D::White() : Texture2D::Black()).get(), white);
  // Drawing takes textures as const, but the handle, serial and version of the GL copy are kept in
  // the texture itself and are written here.
  auto* mutableTex = const_cast<Texture*>(tex);
  if (tex->isRenderTexture()) {
    auto& rt = static_cast<RenderTexture&>(*mutableTex);
    TargetGL* t = Target(rt);
    Resolve(rt, *t);
    return t->color;
  }
  auto& t2 = static_cast<Texture2D&>(*mutableTex);
  TextureGL* g = nullptr;
  if (t2.deviceHandle && t2.deviceSerial == serial()) {
    auto it = textures_.find(t2.deviceHandle);
    if (it != textures_.end()) g = &it->second;
  }
  if (!g) {
    uint32_t handle = nextHandle_++;
    g = &textures_[handle];
    glGenTextures(1, &g->id);
    t2.deviceHandle = handle;
    t2.deviceSerial = serial();
    t2.deviceVersion = 0;
  }
  glBindTexture(GL_TEXTURE_2D, g->id);
  const bool mips = t2.filterMode() == FilterMode::Trilinear;
  if (t2.deviceVersion != t2.version()) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t2.width(), t2.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, t2.pixels().data());
    if (mips) glGenerateMipmap(GL_TEXTURE_2D);
    t2.deviceVersion = t2.version();
    // Makes the block below run after each upload. It depends on settingsVersion() not being 0.
    g->settings = 0;
  }
  if (g->settings != t2.settingsVersion()) {
    // The trilinear minifying filter reads the mip chain, and without one the texture is
    // incomplete and samples as black. This covers a switch to trilinear when the pixels have not
    // changed, where the upload above did not run.
    if (mips && !g->mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    g->mipmaps = mips;
    GLint minF = t2.filterMode() == FilterMode::Point ? GL_NEAREST : mips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
    GLint magF = t2.filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint wrap = t2.wrapMode() == WrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minF);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magF);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    g->settings = t2.settingsVersion();
  }
  return g->id;
}

// Sends only the differences from the cached state. Blend modes other than Opaque and Alpha are
// treated as additive.
void GlDevice::ApplyState(const Shader& s) {
  int blend = static_cast<int>(s.blend());
  if (blend != blend_) {
    if (s.blend() == BlendMode::Opaque) {
      glDisable(GL_BLEND);
    } else {
      glEnable(GL_BLEND);
      // Alpha mode blends colour by source alpha and builds up coverage in the target's alpha: 0.5
      // over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. The additive mode below adds colour times source
      // alpha and keeps the target's alpha as it was.
      if (s.blend() == BlendMode::Alpha) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    }
    blend_ = blend;
  }
  int z = s.zWrite() ? 1 : 0;
  if (z != zwrite_) {
    glDepthMask(z ? GL_TRUE : GL_FALSE);
    zwrite_ = z;
  }
  int cull = s.cullBackFaces() ? 1 : 0;
  if (cull != cull_) {
    if (cull) glEnable(GL_CULL_FACE);
    else glDisable(GL_CULL_FACE);
    cull_ = cull;
  }
}

// Road and ground ignore the textured flag, and dirty car paint takes precedence over it, because
// these have no plain variant. Programs without a case of their own fall to the lit pair.
MeshProgram& GlDevice::ProgramFor(const Shader& s, bool textured) {
  switch (s.program()) {
    case ShaderProgram::Road: return s.ground ? ground_ : road_;
    case ShaderProgram::CarPaint: return s.dirtBlend ? paintDirt_ : textured ? paint_ : paintPlain_;
    case ShaderProgram::Unlit:
    case ShaderProgram::Particles: return textured ? unlit_ : unlitPlain_;
    default: return textured ? lit_ : litPlain_;
  }
}

void GlDevice::BindFrame(MeshProgram& p) {
  if (program_ != p.id) {
    glUseProgram(p.id);
    program_ = p.id;
  }
  // Uniforms live in the program, so each one needs the frame's values once per SetFrameUniforms.
  // Later draws with the same program stop here; values that differ per draw are set in Draw.
  if (p.frameVersion == frameVersion_) return;
  p.frameVersion = frameVersion_;
  glUniformMatrix4fv(p.view, 1, GL_FALSE, &frame_.view[0][0]);
  glUniformMatrix4fv(p.proj, 1, GL_FALSE, &frame_.projection[0][0]);
  glUniform3fv(p.lightDir, 1, &frame_.lightDirection[0]);
  glUniform3f(p.lightColor, frame_.lightColor.r, frame_.lightColor.g, frame_.lightColor.b);
  glUniform3f(p.ambient, frame_.ambient.r, frame_.ambient.g, frame_.ambient.b);
  glUniform1i(p.fog, frame_.fog ? 1 : 0);
  glUniform3f(p.fogColor, frame_.fogColor.r, frame_.fogColor.g, frame_.fogColor.b);
  glUniform2f(p.fogRange, frame_.fogStart, frame_.fogEnd);
  glUniform3fv(p.cameraPos, 1, &frame_.cameraPosition[0]);
}

// Normals need the inverse transpose of the upper 3x3 to stay perpendicular under uneven scale.
// With scale (2,1,1), the tangent (1,-1,0) becomes (2,-1,0) and the normal (1,1,0) becomes
// (0.5,1,0); their dot product is still 0. The result is not of unit length.
void GlDevice::Pack(const Mat4& model, InstanceGL& out) {
  std::memcpy(out.model, &model[0][0], sizeof out.model);
  const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(model)));
  std::memcpy(out.normal, &nm[0][0], sizeof out.normal);
}

// Replaces the table that later draws index with firstInstance, so it must run before them, and
// indices into the earlier table no longer hold. An empty list is allowed: table draws are then
// rejected, while draws with their own matrix go on working.
void GlDevice::SetInstanceModels(std::span<const Mat4> models) {
  instanceCount_ = models.size();
  if (instances_.size() < models.size() + 1) instances_.resize(models.size() + 1);  // + a draw's own
  for (size_t i = 0; i < models.size(); ++i) Pack(models[i], instances_[i]);
  if (!baseInstance_ || models.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, tableVbo_);
  const size_t bytes = (models.size() + 1) * sizeof(InstanceGL);
  // Growth at least doubles the buffer. Ten models need 11 * 100 = 1100 bytes; twelve then need
  // 1300 and get 2200, so a slowly rising count seldom reallocates.
  if (bytes > tableBytes_) {
    tableBytes_ = std::max(bytes, tableBytes_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(tableBytes_), nullptr, GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(models.size() * sizeof(InstanceGL)), instances_.data());
}

// The per-instance attributes always read from the start of the instance buffer: a draw puts its
// copies there (new storage each time, as earlier draws may still be reading the old). Pointing the
// attributes into the middle of one big table instead makes the software rasteriser build a new
// vertex program for draw after draw.
void GlDevice::PointInstances(MeshGL& m, GLuint buffer, size_t offset) {
  // The mesh's vertex array must be bound, since the pointers are stored in it. Comparing buffer
  // names is enough: giving a buffer new storage with glBufferData keeps its name, and the
  // pointers then read the new storage.
  if (m.instanceBuffer == buffer && m.instanceOffset == offset) return;
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  constexpr GLsizei stride = sizeof(InstanceGL);
  for (GLuint c = 0; c < 4; ++c)
    glVertexAttribPointer(kModelAttribute + c, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offset + offsetof(InstanceGL, model) + c * 4 * sizeof(float)));
  for (GLuint c = 0; c < 3; ++c)
    glVertexAttribPointer(kNormalAttribute + c, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offset + offsetof(InstanceGL, normal) + c * 3 * sizeof(float)));
  m.instanceBuffer = buffer;
  m.instanceOffset = offset;
}

// Draws one mesh, either with cmd.model when firstInstance is negative or with a run of copies
// from the instance table. A missing mesh or material, UI and post shaders, and meshes without
// indices draw nothing and leave the statistics alone.
void GlDevice::Draw(const DrawCommand& cmd) {
  if (!cmd.mesh || !cmd.material) return;
  const Material& mat = *cmd.material;
  const Shader& shader = *mat.shader();
  if (shader.program() == ShaderProgram::UI || shader.program() == ShaderProgram::Post) return;
  size_t first = instanceCount_;  // the slot after the table: a draw with its own matrix
  GLsizei copies = 1;
  if (cmd.firstInstance >= 0) {
    // The run must lie wholly inside the table. With 10 entries, first 8 and count 2 passes (10),
    // while count 3 gives 11 and is dropped. Adding as size_t keeps large values from overflowing
    // int.
    if (cmd.instanceCount < 1 ||
        static_cast<size_t>(cmd.firstInstance) + static_cast<size_t>(cmd.instanceCount) > instanceCount_)
      return;  // outside the table: nothing to place
    first = static_cast<size_t>(cmd.firstInstance);
    copies = cmd.instanceCount;
  }
  MeshGL* m = Upload(*cmd.mesh);
  if (!m->indexCount) return;
  if (cmd.firstInstance < 0) {
    // Needed when no table has been set yet and the vector is still empty; SetInstanceModels
    // otherwise leaves this extra slot free.
    if (instances_.size() < instanceCount_ + 1) instances_.resize(instanceCount_ + 1);
    Pack(cmd.model, instances_[first]);
  }
  const bool fromTable = baseInstance_ && cmd.firstInstance >= 0;
  // Own-matrix draws take this path even with base instances, so the table's buffer stays
  // untouched between cameras. The wanted copies land at the start of instanceVbo_, and the draw
  // below then needs no base instance.
  if (!fromTable) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(copies * sizeof(InstanceGL)), &instances_[first],
                 GL_STREAM_DRAW);
  }
  const Material::Value* mainTex = mat.Find("_MainTex");
  const Material::Value* secTex = mat.Find("_SecTex");
  // Without a main texture the draw samples white: the plain variant leaves the lookup out.
  MeshProgram& p = ProgramFor(shader, mainTex && mainTex->texture);
  BindFrame(p);
  ApplyState(shader);
  Vec2 ms = mainTex ? mainTex->scale : Vec2(1), mo = mainTex ? mainTex->offset : Vec2(0);
  // A material without a second texture entry uses the main texture's tiling and offset for it
  // too.
  Vec2 ss = secTex ? secTex->scale : ms, so = secTex ? secTex->offset : mo;
  glUniform4f(p.mainST, ms.x, ms.y, mo.x, mo.y);
  glUniform4f(p.secST, ss.x, ss.y, so.x, so.y);
  Color c = mat.GetColor("_Color");
  glUniform4f(p.color, c.r, c.g, c.b, c.a);
  Vec4 car = mat.GetVector("_CarPos");
  glUniform4f(p.carPos, car.x, car.y, car.z, car.w);
  glUniform1f(p.bend, mat.GetFloat("_Bend"));
  // BindFrame sets this uniform just once per frame version, but a command can switch fog off for
  // itself, so it is set again on each draw.
  glUniform1i(p.fog, frame_.fog && cmd.fog ? 1 : 0);
  if (p.value >= 0) glUniform1f(p.value, mat.GetFloat("_Value"));
  if (p.gloss >= 0) glUniform1f(p.gloss, mat.GetFloat("_Gloss"));
  if (p.additive >= 0) glUniform1i(p.additive, shader.blend() == BlendMode::Additive ? 1 : 0);
  if (p.bw >= 0) glUniform1f(p.bw, mat.GetFloat("_BW"));
  // Unit 1 goes first so that unit 0 is active afterwards. Calling TextureId may create or resolve
  // a render target on the way; those paths bind the current framebuffer again, so the draw still
  // lands in the right place.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, TextureId(secTex ? secTex->texture.get() : nullptr));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, TextureId(mainTex ? mainTex->texture.get() : nullptr));
  glBindVertexArray(m->vao);
  PointInstances(*m, fromTable ? tableVbo_ : instanceVbo_, 0);
  // A mirrored object (a negative scale) has its triangles' winding turned round; the renderer
  // never puts mirrored and unmirrored copies in one draw.
  const bool mirrored = glm::determinant(glm::mat3(cmd.model)) < 0;
  if (mirrored) glFrontFace(GL_CCW);
  if (fromTable)
    glDrawElementsInstancedBaseInstance(GL_TRIANGLES, m->indexCount, GL_UNSIGNED_INT, nullptr, copies,
                                        static_cast<GLuint>(first));
  else
    glDrawElementsInstanced(GL_TRIANGLES, m->indexCount, GL_UNSIGNED_INT, nullptr, copies);
  if (mirrored) glFrontFace(GL_CW);
  ++stats_.drawCalls;
  // Three indices make a triangle, counted for each copy: 36 indices drawn 5 times add 60.
  stats_.triangles += m->indexCount / 3 * copies;
  if (target_) ++target_->contentVersion;
}

// Uploads the canvas in one go and draws its batches in order, later ones over earlier ones, with
// depth test and culling off. It draws into the current target and viewport; w and h are the size
// the canvas was laid out for.
void GlDevice::DrawCanvas(const Canvas2D& canvas, int w, int h) {
  if (canvas.batches().empty()) return;
  for (UiProgram* u : {&uiPlain_, &uiImage_, &uiText_}) {
    glUseProgram(u->id);
    glUniform2f(u->screen, static_cast<float>(w), static_cast<float>(h));
    if (u->tex >= 0) glUniform1i(u->tex, 0);
  }
  // The loop above leaves its last program bound, which is the text one; the cache must agree or
  // the first batch could run with the wrong program.
  program_ = uiText_.id;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  cull_ = 0;
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  blend_ = static_cast<int>(BlendMode::Alpha);
  glBindVertexArray(uiVao_);
  glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(canvas.vertices().size() * sizeof(UiVertex)),
               canvas.vertices().data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(canvas.indices().size() * sizeof(uint32_t)),
               canvas.indices().data(), GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  // The canvas is in screen pixels; a bigger target (a capture at N times) scales it up.
  GLint vp[4];
  glGetIntegerv(GL_VIEWPORT, vp);
  // Scissor boxes are in target pixels, while clip rectangles are in canvas pixels. For a canvas
  // 1280 wide in a viewport 2560 wide, sx is 2 and a clip at x 100 becomes 200. The lower limit of
  // 1 avoids division by zero, and negative clip sizes are raised to 0 because glScissor rejects
  // them.
  const float sx = static_cast<float>(vp[2]) / static_cast<float>(std::max(w, 1));
  const float sy = static_cast<float>(vp[3]) / static_cast<float>(std::max(h, 1));
  for (const auto& b : canvas.batches()) {
    if (!b.indexCount) continue;
    if (b.clip) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(static_cast<GLint>(b.clipRect.x * sx), static_cast<GLint>(b.clipRect.y * sy),
                static_cast<GLsizei>(std::max(0.0f, b.clipRect.width * sx)),
                static_cast<GLsizei>(std::max(0.0f, b.clipRect.height * sy)));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    const UiProgram& prog = b.mode == UiMode::Text ? uiText_ : b.texture ? uiImage_ : uiPlain_;
    if (program_ != prog.id) {
      glUseProgram(prog.id);
      program_ = prog.id;
    }
    // A text batch without a texture still binds one, the white default, so it does not sample
    // whatever the previous batch left bound.
    if (b.texture || b.mode == UiMode::Text) glBindTexture(GL_TEXTURE_2D, TextureId(b.texture));
    // With an index buffer bound, the pointer argument is a byte offset: a batch starting at index
    // 6 begins at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(b.firstIndex) * sizeof(uint32_t)));
    ++stats_.drawCalls;
    ++stats_.uiBatches;
  }
  // The scissor test would also cut later clears and blits, so it must not outlast the canvas.
  // Depth testing is not cached and goes back on here, since mesh draws expect it.
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  if (target_) ++target_->contentVersion;
}

// Null on either side stands for the window. The source is resolved first so the blit reads a
// single-sample picture, and sizes may differ: equal ones copy texel for texel, others are scaled
// with linear filtering. The current target is bound again afterwards.
void GlDevice::Copy(RenderTexture* src, RenderTexture* dst) {
  GLuint readFbo = 0, drawFbo = 0;
  int sw = screenW_, sh = screenH_, dw = screenW_, dh = screenH_;
  if (src) {
    TargetGL* t = Target(*src);
    Resolve(*src, *t);
    readFbo = t->samples > 1 ? t->resolveFbo : t->fbo;
    sw = t->width;
    sh = t->height;
  }
  if (dst) {
    TargetGL* t = Target(*dst);
    drawFbo = t->fbo;
    dw = t->width;
    dh = t->height;
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, readFbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawFbo);
  glBlitFramebuffer(0, 0, sw, sh, 0, 0, dw, dh, GL_COLOR_BUFFER_BIT, (sw == dw && sh == dh) ? GL_NEAREST : GL_LINEAR);
  if (dst) ++dst->contentVersion;
  TargetGL* current = target_ ? Target(*target_) : nullptr;
  glBindFramebuffer(GL_FRAMEBUFFER, current ? current->fbo : 0);
}

// Runs the effects from src into dst, or into the window when dst is null. Unlike Copy, it leaves
// dst as the current target with the viewport covering it, so a caller that goes on drawing
// elsewhere must set both again. A null src does nothing.
void GlDevice::PostProcess(RenderTexture* src, RenderTexture* dst, const PostProcessProfile& profile, float time) {
  if (!src) return;
  TargetGL* s = Target(*src);
  Resolve(*src, *s);
  SetRenderTarget(dst);
  const int dw = dst ? dst->width() : screenW_, dh = dst ? dst->height() : screenH_;
  glViewport(0, 0, dw, dh);
  const auto& ca = profile.chromaticAberration;
  const auto& gr = profile.grain;
  const auto& cc = profile.colorCurves;
  const auto& vg = profile.vignette;
  if (!(ca.active && ca.intensity > 0) && !(gr.active && gr.intensity > 0) && !cc.active &&
      !(vg.active && vg.intensity > 0)) {
    // Nothing to change in the picture (render scale or anti-aliasing alone): a copy. The effects
    // program branches on uniforms, which a software rasteriser runs in full for every pixel, so
    // it would make the low level (a smaller scene) dearer than drawing the screen directly.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s->samples > 1 ? s->resolveFbo : s->fbo);
    const bool sameSize = s->width == dw && s->height == dh;
    glBlitFramebuffer(0, 0, s->width, s->height, 0, 0, dw, dh, GL_COLOR_BUFFER_BIT, sameSize ? GL_NEAREST : GL_LINEAR);
    SetRenderTarget(dst);
    ++stats_.drawCalls;
    ++stats_.postPasses;
    if (dst) ++dst->contentVersion;
    return;
  }
  glUseProgram(postProgram_);
  program_ = postProgram_;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  blend_ = static_cast<int>(BlendMode::Opaque);
  glDisable(GL_CULL_FACE);
  cull_ = 0;
  glUniform1i(post_.src, 0);
  glUniform1i(post_.lut, 1);
  // An inactive effect is passed as strength 0, so one program covers each combination of effects.
  glUniform1f(post_.ca, ca.active ? Clamp01(ca.intensity) : 0.0f);
  glUniform1f(post_.grain, gr.active ? Clamp01(gr.intensity) : 0.0f);
  glUniform1f(post_.grainSize, gr.size);
  glUniform1f(post_.time, time);
  glUniform1i(post_.curves, cc.active ? 1 : 0);
  glUniform1f(post_.saturation, cc.saturation);
  glUniform1f(post_.vignette, vg.active ? Clamp01(vg.intensity) : 0.0f);
  glUniform1f(post_.vignetteSmooth, Clamp01(vg.smoothness));
  glUniform3f(post_.vignetteColor, vg.color.r, vg.color.g, vg.color.b);
  glActiveTexture(GL_TEXTURE1);
  // Bound even when the curves are off, so the sampler on unit 1 has its proper texture. The
  // upload below depends on this binding and on unit 1 being active.
  glBindTexture(GL_TEXTURE_2D, lut_);
  if (cc.active) {
    auto lut = cc.Bake();
    // Baking runs on each pass with active curves, but the texture is written only when the 256
    // entries differ from the last ones sent.
    if (!lutValid_ || lut != lutData_) {
      lutData_ = lut;
      lutValid_ = true;
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 256, 1, GL_RGBA, GL_UNSIGNED_BYTE, lutData_.data());
    }
  }
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, s->color);
  glBindVertexArray(emptyVao_);
  // Three vertices without any buffer: the vertex shader has nothing but the vertex number to
  // place them by.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats_.drawCalls;
  ++stats_.postPasses;
  glEnable(GL_DEPTH_TEST);
  if (dst) ++dst->contentVersion;
}

// Reads the window or a render texture into out, changing its size when needed. A multisampled
// source is resolved first, because glReadPixels cannot read a multisampled framebuffer.
bool GlDevice::ReadPixels(RenderTexture* src, Texture2D& out) {
  int w = screenW_, h = screenH_;
  GLuint fbo = 0;
  if (src) {
    TargetGL* t = Target(*src);
    Resolve(*src, *t);
    fbo = t->samples > 1 ? t->resolveFbo : t->fbo;
    w = t->width;
    h = t->height;
  }
  if (out.width() != w || out.height() != h) out.Reinitialize(w, h);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
  // GL_BACK names a buffer of the window's framebuffer and is an error on a framebuffer object,
  // hence the condition.
  if (!src) glReadBuffer(GL_BACK);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.mutablePixels().data());  // rows from the bottom, as ours
  // Tells the texture that its pixels were changed directly, after they have been written.
  out.Apply();
  TargetGL* current = target_ ? Target(*target_) : nullptr;
  glBindFramebuffer(GL_FRAMEBUFFER, current ? current->fbo : 0);
  return glGetError() == GL_NO_ERROR;
}

// Deletes the buffers if this device holds any and clears the handle, so a later draw of the mesh
// uploads it afresh.
void GlDevice::ReleaseMesh(Mesh& mesh) {
  auto it = meshes_.find(mesh.deviceHandle);
  if (it != meshes_.end()) {
    glDeleteVertexArrays(1, &it->second.vao);
    glDeleteBuffers(1, &it->second.vbo);
    glDeleteBuffers(1, &it->second.ebo);
    meshes_.erase(it);
  }
  mesh.deviceHandle = 0;
}

// Takes just the handle, so the texture object itself is not updated. An unknown handle, 0
// included, is ignored.
void GlDevice::ReleaseTexture(uint32_t handle) {
  auto it = textures_.find(handle);
  if (it == textures_.end()) return;
  glDeleteTextures(1, &it->second.id);
  textures_.erase(it);
}

void GlDevice::ReleaseRenderTexture(RenderTexture& rt) {
  // A target that is still current is swapped for the window first. Otherwise target_ would keep
  // pointing at it, and the next restore through Target would build it again or read a destroyed
  // object.
  if (target_ == &rt) SetRenderTarget(nullptr);
  auto it = targets_.find(rt.deviceHandle);
  if (it != targets_.end()) {
    TargetGL& t = it->second;
    glDeleteFramebuffers(1, &t.fbo);
    if (t.resolveFbo) glDeleteFramebuffers(1, &t.resolveFbo);
    glDeleteTextures(1, &t.color);
    if (t.msColor) glDeleteRenderbuffers(1, &t.msColor);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    targets_.erase(it);
  }
  rt.deviceHandle = 0;
}

}  // namespace

// Needs a current GL context, as Init compiles shaders at once. On failure the reason is logged
// and also written to error when that is not null; the half-built device is destroyed and null is
// returned. The present callback may be empty, and Present then does nothing.
std::unique_ptr<RenderDevice> MakeGlDevice(std::function<void()> present, std::string* error) {
  auto device = std::make_unique<GlDevice>(std::move(present));
  std::string why;
  if (!device->Init(why)) {
    Log::Error("OpenGL renderer unavailable: ", why);
    if (error) *error = why;
    return nullptr;
  }
  return device;
}

}  // namespace engine
