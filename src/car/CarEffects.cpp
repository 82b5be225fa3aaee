/*
 * Runs the car's small effects from engine callbacks and frame loops. DirtManager::Throw adds up
 * frame time scaled by carSpeed and, when a throw is due, places a pooled clod under each wheel
 * and switches it on. That starts DirtController::Grow, which lowers the clod's blend weight until
 * the clod switches itself off and is free for the pool again, while BlendShapeRenderer reshapes
 * its mesh. The exhaust and skid parts work alone, the skid line from the static
 * CarMovement::slide and a ray to the ground.
 */
#include "car/CarEffects.h"

#include <cmath>

#include "car/CarMovement.h"
#include "engine/anim/gradient.h"
#include "engine/anim/line_renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

// --- BlendShapeRenderer ---

BlendShapeRenderer::BlendShapeRenderer(std::shared_ptr<engine::Mesh> base,
                                       std::vector<std::vector<engine::Vec3>> shapes,
                                       std::shared_ptr<engine::Material> material)
    : base_(std::move(base)), shapes_(std::move(shapes)), weights_(shapes_.size(), 0.0f) {
  SetSharedMaterial(std::move(material));
  // The drawn mesh is a copy that Rebuild overwrites, while base_ stays undeformed as the
  // reference. All weights start at zero, so the copy is already right and needs no rebuild.
  if (base_) SetMesh(std::make_shared<engine::Mesh>(*base_));
}

BlendShapeRenderer::BlendShapeRenderer(const BlendShapeRenderer& other)
    : MeshRenderer(other), base_(other.base_), shapes_(other.shapes_), weights_(other.weights_) {
  // Clods are clones that shrink at different times, so each needs vertices of its own; base_ is
  // only read and can stay shared. The copied vertices already match the copied weights.
  if (other.mesh()) SetMesh(std::make_shared<engine::Mesh>(*other.mesh()));
}

float BlendShapeRenderer::GetBlendShapeWeight(int index) const {
  return index >= 0 && index < blendShapeCount() ? weights_[static_cast<size_t>(index)] : 0.0f;
}

void BlendShapeRenderer::SetBlendShapeWeight(int index, float weight) {
  if (index < 0 || index >= blendShapeCount()) return;
  if (weights_[static_cast<size_t>(index)] == weight) return;
  weights_[static_cast<size_t>(index)] = weight;
  Rebuild();
}

void BlendShapeRenderer::Rebuild() {
  engine::Mesh* drawn = mesh().get();
  if (!base_ || !drawn) return;
  // In place: the drawn mesh keeps its arrays, so reshaping a clod every frame allocates nothing.
  std::vector<engine::Vec3>& out = drawn->mutableVertices();
  const std::vector<engine::Vec3>& in = base_->vertices();
  if (out.size() != in.size()) return;
  // Each vertex starts again from the base, so repeated calls add up no error. With one shape,
  // weight 50 and an offset of (0, 2, 0), the vertex moves by (0, 1, 0).
  for (size_t v = 0; v < in.size(); ++v) {
    engine::Vec3 p = in[v];
    for (size_t s = 0; s < shapes_.size(); ++s)
      if (v < shapes_[s].size()) p += shapes_[s][v] * (weights_[s] * 0.01f);
    out[v] = p;
  }
  drawn->MarkChanged();
}

// --- DirtController ---

void DirtController::Awake() { smr = GetComponent<BlendShapeRenderer>(); }

void DirtController::OnEnable() { StartSequence("Grow", Grow()); }

// The weight falls from 100 to 0 at speed units per second, so speed 120 takes about 0.83 s. The
// value is read anew each frame and must be above zero, or the loop never ends.
engine::Sequence DirtController::Grow() {
  float size = 100;
  while (size > 0) {
    if (BlendShapeRenderer* r = smr.Get()) r->SetBlendShapeWeight(0, size);
    size -= speed * engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  gameObject()->SetActive(false);
}

// --- DirtManager ---

DirtManager* DirtManager::instance = nullptr;

void DirtManager::Awake() {
  if (instance && instance != this) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  instance = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
}

void DirtManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void DirtManager::Start() {
  if (instance != this) return;  // a second manager on its way out
  dirts.clear();
  for (int i = 0; i < dirtCount; ++i)
    if (engine::GameObject* clod = MakeClod()) dirts.push_back(clod);
  StartSequence(Throw());
}

engine::GameObject* DirtManager::MakeClod() {
  engine::GameObject* tmpl = dirt.Get();
  if (!tmpl) return nullptr;
  engine::GameObject* clod = engine::World::Get().Instantiate(tmpl, engine::Vec3(0), engine::IdentityQuat());
  clod->SetActive(false);
  clod->transform().SetParent(&transform(), true);
  return clod;
}

engine::GameObject* DirtManager::GetNewDirt() {
  for (const ObjectRef& ref : dirts)
    if (engine::GameObject* clod = ref.Get(); clod && !clod->activeInHierarchy()) return clod;
  engine::GameObject* clod = MakeClod();
  if (clod) dirts.push_back(clod);
  return clod;
}

void DirtManager::ResetAll() {
  for (const ObjectRef& ref : dirts)
    if (engine::GameObject* clod = ref.Get()) clod->SetActive(false);
}

// next grows by carSpeed per second and a throw is due above 1, so carSpeed 4 gives roughly four
// throws a second, each with one clod per wheel. At carSpeed 0 it stands still.
engine::Sequence DirtManager::Throw() {
  float next = 0;
  for (;;) {
    // A clod thrown with no speed would never shrink away: it would stay in use for good and the
    // pool would grow by one each time the car stopped throwing just after a throw fell due.
    if (next > 1 && carSpeed > 0) {
      for (const ObjectRef& ref : wheels) {
        engine::GameObject* wheel = ref.Get();
        if (!wheel) continue;
        engine::GameObject* clod = GetNewDirt();
        if (!clod) break;
        clod->transform().SetPositionAndRotation(wheel->transform().position() + engine::Vec3(0, -0.3f, 0),
                                                 wheel->transform().rotation());
        clod->transform().Rotate(engine::Vec3(-90, engine::Random::U(0, 360), 0), engine::Space::Self);
        // The random factor spreads the lifetimes: at carSpeed 4 the clod's speed lies between 84
        // and 156, so it lasts from about 1.2 s down to 0.64 s.
        const float s = engine::Random::U(0.7f, 1.3f);
        if (DirtController* c = clod->GetComponent<DirtController>()) c->speed = carSpeed * 30 * s;
        // Switched on last: this starts Grow, which needs the new speed, and the clod must not
        // show at its old place.
        clod->SetActive(true);
      }
      next = 0;
    }
    next += engine::Time::deltaTime() * carSpeed;
    co_await engine::NextFrame();
  }
}

// --- Exhaust ---

void Exhaust::Start() {
  isBroken = false;
  for (const auto* list : {&parts, &partsBroken}) {
    for (const ObjectRef& ref : *list) {
      engine::GameObject* puff = ref.Get();
      engine::Renderer* r = puff ? puff->GetComponent<engine::Renderer>() : nullptr;
      if (!r) continue;
      engine::Material* m = r->material();
      m->SetFloat("_Frame", engine::Random::U(0.02f, 0.025f));
      m->SetFloat("_Delay", engine::Random::U(0, 0.4f));
    }
  }
}

void Exhaust::OnCloned(const engine::CloneMap& map) {
  for (auto& o : parts) map.Remap(o);
  for (auto& o : partsBroken) map.Remap(o);
}

// --- ExhaustParticle ---

void ExhaustParticle::Awake() {
  // Both tile counts are divisors below and in Update, and their product is the modulus there, so
  // values under 1 are raised to 1 first. With fps 0 the first tile stays.
  if (uvTileX < 1 || uvTileY < 1 || fps < 0) {
    engine::Log::Warning("ExhaustParticle: a sprite sheet of ", uvTileX, " x ", uvTileY, " at ", fps,
                         " fps cannot play; showing one tile");
    uvTileX = uvTileX < 1 ? 1 : uvTileX;
    uvTileY = uvTileY < 1 ? 1 : uvTileY;
    fps = fps < 0 ? 0 : fps;
  }
  m_Renderer = GetComponent<engine::Renderer>();
  size = engine::Vec2(1.0f / static_cast<float>(uvTileX), 1.0f / static_cast<float>(uvTileY));
  if (engine::Renderer* r = m_Renderer.Get()) r->material()->SetTextureScale("_MainTex", size);
}

void ExhaustParticle::OnEnable() {
  // Texture offsets count from the bottom, so the top row of a 4 x 4 sheet starts at 0.75.
  offset = engine::Vec2(0, 1 - size.y);
  index = 0;
  if (engine::Renderer* r = m_Renderer.Get()) r->material()->SetTextureOffset("_MainTex", offset);
  startTime = static_cast<float>(engine::Time::time());
  startRotation = transform().rotation();
}

void ExhaustParticle::Update() {
  const int tiles = uvTileX * uvTileY;
  const double elapsed = engine::Time::time() - static_cast<double>(startTime);
  index = static_cast<int>(std::floor(elapsed * fps)) % tiles;
  // startTime is rounded to float, so elapsed can come out slightly negative; floor then gives -1
  // and the remainder stays negative, which this wraps to the last tile.
  if (index < 0) index += tiles;
  // On a 4 x 4 sheet at 30 fps, 0.21 s gives index 6: row 1, column 2 and offset (0.5, 0.5).
  const int row = index / uvTileX;
  const int column = index - row * uvTileX;
  offset = engine::Vec2(size.x * static_cast<float>(column), 1 - size.y - size.y * static_cast<float>(row));
  Apply();
  // Set on every update, since turns of the parent would otherwise carry the sprite along.
  transform().SetRotation(startRotation);
}

void ExhaustParticle::Apply() {
  engine::Renderer* r = m_Renderer.Get();
  if (!r) return;
  engine::Material* m = r->material();
  m->SetTextureOffset("_MainTex", offset);
  m->SetTextureScale("_MainTex", size);
}

// --- SkidController ---

void SkidController::Start() {
  skid = GetComponent<engine::LineRenderer>();
  sp.clear();
  const engine::Vec3 at = transform().position();
  for (int i = 0; i < 7; ++i) {
    const float f = 0.6f - 0.1f * static_cast<float>(i);
    sp.emplace_back(at - engine::Vec3(0, 0, 0.6f * static_cast<float>(i)), f, f);
  }
  engine::LineRenderer* line = skid.Get();
  if (!line) return;
  line->SetPositionCount(static_cast<int>(sp.size()));
  for (size_t i = 0; i < sp.size(); ++i) line->SetPosition(static_cast<int>(i), sp[i].position);
  std::vector<engine::GradientAlphaKey> alphas;
  for (int k = 0; k < 8; ++k) alphas.push_back({0.0f, 0.1f * static_cast<float>(k)});
  line->colorGradient.SetKeys({{engine::Vec3(1), 0.0f}}, std::move(alphas));
}

void SkidController::FixedUpdate() {
  engine::LineRenderer* line = skid.Get();
  if (!line) return;
  // A slide to either side counts. The ray is cast only while sliding, which spares the query on
  // other steps.
  const bool sliding = std::fabs(CarMovement::slide) > 2;
  const bool grounded = sliding && engine::Physics::Raycast(transform().position(), -engine::kUp, 10);
  line->SetEnabled(sliding && grounded);
}
