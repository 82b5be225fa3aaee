#pragma once
// The GLSL sources of our shaders (GL 3.3 core).
namespace engine::glsl {

// Meshes in the world: one vertex shader for all; the fragment shaders pick the look. The
// fragment sources have no version line: the back end puts it and a variant's defines before them.
extern const char* const kMeshVertex;
extern const char* const kLitFragment;
extern const char* const kRoadFragment;
extern const char* const kCarPaintFragment;
extern const char* const kUnlitFragment;
// Screen-space interface.
extern const char* const kUiVertex;
extern const char* const kUiPlainFragment;
extern const char* const kUiFragment;
extern const char* const kUiTextFragment;
// Full-screen passes.
extern const char* const kFullscreenVertex;
extern const char* const kPostFragment;

}  // namespace engine::glsl
