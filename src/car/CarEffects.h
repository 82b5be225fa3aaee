#pragma once
// Self-running car effects that nobody calls: the clod thrower at the wheels and its shrinking
// clods, the exhaust puffs with their shader timing out of step, a sprite-sheet animator for the
// puffs, the skid line shown while the car slides on the ground, and a motion-blur holder.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/anim/line_renderer.h"
#include "engine/render/renderer.h"

namespace engine {
class GameObject;
class LineRenderer;
class Mesh;
}  // namespace engine

// A mesh renderer with blend shapes: the mesh drawn is the base mesh plus each shape's vertex
// offsets times its weight (0 to 100). The clods shrink through their first shape.
class BlendShapeRenderer : public engine::MeshRenderer {
 public:
  BlendShapeRenderer() = default;
  BlendShapeRenderer(std::shared_ptr<engine::Mesh> base, std::vector<std::vector<engine::Vec3>> shapes,
                     std::shared_ptr<engine::Material> material);
  BlendShapeRenderer(const BlendShapeRenderer& other);  // a copy deforms its own mesh

  int blendShapeCount() const { return static_cast<int>(shapes_.size()); }
  float GetBlendShapeWeight(int index) const;
  // An index without a shape is ignored.
  void SetBlendShapeWeight(int index, float weight);

 private:
  void Rebuild();
  std::shared_ptr<engine::Mesh> base_;
  std::vector<std::vector<engine::Vec3>> shapes_;  // per shape, one offset per base vertex
  std::vector<float> weights_;
};

// On each clod: it shrinks away through its blend shape once thrown, then hides itself.
class DirtController : public engine::Component {
 public:
  float speed = 0;  // set by the thrower
  engine::Ref<BlendShapeRenderer> smr;

  void Awake() override;
  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(smr); }

 private:
  engine::Sequence Grow();
};

// Throws dirt clods at the wheels. Long-lived: the first one survives scene changes and any later
// one destroys itself.
class DirtManager : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  static DirtManager* instance;
  static DirtManager* Instance() { return instance; }

  std::vector<ObjectRef> wheels;
  ObjectRef dirt;  // the clod template; it carries a DirtController
  int dirtCount = 16;
  std::vector<ObjectRef> dirts;  // the clod pool
  float carSpeed = 0;            // throw rate and clod speed factor

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The first clod not in use; with all in use, one more copy joins the pool.
  engine::GameObject* GetNewDirt();
  void ResetAll();

 private:
  engine::GameObject* MakeClod();
  engine::Sequence Throw();
};

// The exhaust of a car model: its puffs run out of step through their shader's timing inputs.
class Exhaust : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  std::vector<ObjectRef> parts;        // the puffs of the intact exhaust
  std::vector<ObjectRef> partsBroken;  // the puffs of a broken one
  bool isBroken = false;

  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;
};

// A sprite-sheet animator on a puff sprite: tiles left to right, top row first, repeating; the
// sprite keeps the world rotation it had when it was switched on.
class ExhaustParticle : public engine::Component {
 public:
  bool offAtEnd = true;
  int uvTileY = 4, uvTileX = 4;
  int fps = 30;
  int index = 0;
  float startTime = 0;
  engine::Vec2 size{0.25f, 0.25f};
  engine::Vec2 offset{0, 0.75f};
  engine::Ref<engine::Renderer> m_Renderer;
  engine::Quat startRotation{1, 0, 0, 0};

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(m_Renderer); }

 private:
  void Apply();
};

// One point of the skid line.
struct SkidPoint {
  engine::Vec3 position{0};
  float life = 0;
  float alpha = 0;
  SkidPoint() = default;
  SkidPoint(const engine::Vec3& ps, float lf, float ap) : position(ps), life(lf), alpha(ap) {}
};

// A short line behind a wheel, drawn while the car slides with ground under it.
class SkidController : public engine::Component {
 public:
  engine::Ref<engine::LineRenderer> skid;
  std::vector<SkidPoint> sp;

  void Start() override;
  void FixedUpdate() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(skid); }
};

// Holds the speed a motion-blur effect would read; it does nothing itself.
class MotionBlurController : public engine::Component {
 public:
  float speed = 0;
};
