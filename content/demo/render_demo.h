#pragma once
// The renderer's demonstration scene, built in code: ground, a strip of road that turns from
// asphalt to dirt and back, boxes as buildings on both sides, linear fog, a sun and a camera.
// "render_demo" builds it with the default number of buildings; tests and benchmarks build it
// with their own.
namespace content {

inline constexpr int kRenderDemoBuildings = 160;

struct RenderDemoLook {
  // The fog colour is also the camera's background, as a track scene sets it.
  static constexpr float kFog[4] = {0.78f, 0.84f, 0.9f, 1.0f};
  static constexpr float kFogStart = 25;
  static constexpr float kFogEnd = 140;
};

// Builds the scene into the current world: `buildings` boxes, laid out in rows beside the road.
void BuildRenderDemo(int buildings);

}  // namespace content
