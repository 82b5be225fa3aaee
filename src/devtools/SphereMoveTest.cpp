/*
 * Builds a winding road by walking this object's transform forward, then drives a car along the
 * markers it left. StartGenerate runs one of two sequences, both built on GeneratorStep, and
 * StartCar works once a trail is finished. Markers, house maps, strip lists and the turn and house
 * countdowns are shared by generation and driving. On the in-game trail Update calls RunTimeStep
 * as the car passes a marker, which adds a piece ahead and removes one behind; on the demo trail
 * the car stops near the end.
 */
#include "devtools/SphereMoveTest.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/text.h"

using engine::GameObject;
using engine::Vec3;

bool SphereMoveTest::isDemo = true;

namespace {

constexpr int kForwardHalf = 12;  // markers 0..11 of the in-game trail
constexpr int kBackwardHalf = 11;  // markers -1..-11
constexpr float kRoadDrop = 0.3f;  // the strip lies this far below the edge markers

void Show(const SphereMoveTest::ObjectRef& object, bool on) {
  if (GameObject* o = object.Get()) o->SetActive(on);
}

std::string Triple(const char* label, const Vec3& v) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%s%.2f, %.2f, %.2f", label, static_cast<double>(v.x), static_cast<double>(v.y),
                static_cast<double>(v.z));
  return buffer;
}

// Flips every renderer on the object and below it.
void ToggleRenderers(GameObject* object) {
  if (!object) return;
  // Each renderer flips from its own state, so a mixed set stays mixed.
  for (engine::Renderer* r : object->GetComponentsInChildren<engine::Renderer>(true)) r->SetEnabled(!r->enabled());
}

}  // namespace

void SphereMoveTest::Start() {
  if (GameObject* r = road.Get()) {
    // get() passes no ownership: mesh_ merely points at the renderer's mesh.
    if (auto* renderer = r->GetComponent<engine::MeshRenderer>()) mesh_ = renderer->mesh().get();
  }
  if (!mesh_) engine::Log::Warning("SphereMoveTest: the road object carries no mesh; the strip is not drawn");
  Show(isDemo ? demoBtn : ingameBtn, true);
}

void SphereMoveTest::StartGenerate() {
  // A second trail would share the marker maps and mesh lists with the first and leave the car
  // heading for markers that were never placed: one trail per scene, a restart makes a new one.
  if (isGenerating || moveCar || roadGenerated) {
    engine::Log::Warning("SphereMoveTest: a trail is already ",
                         isGenerating ? "being generated" : "there", "; restart the scene for a new one");
    return;
  }
  // Three steps give markers 0 to 2, the fewest that hold one marker and the two after it, which
  // StartCar and Update look for.
  if (isDemo && steps < 3) {
    engine::Log::Warning("SphereMoveTest: a demo trail needs at least 3 steps, not ", steps);
    return;
  }
  StartSequence(isDemo ? GenerateTrailV1() : GenerateTrailV2());
}

void SphereMoveTest::StartCar() {
  if (moveCar || isGenerating || !roadGenerated) return;
  // The car steers for the next marker and judges passing by the one after it.
  if (!HasDot(currentDot) || !HasDot(currentDot + 1) || !HasDot(currentDot + 2)) {
    engine::Log::Warning("SphereMoveTest: no markers ahead of marker ", currentDot, "; the car stays");
    return;
  }
  moveCar = true;
}

void SphereMoveTest::ToggleCar() {
  if (GameObject* car = carModel.Get()) ToggleRenderers(car);
}

void SphereMoveTest::ToggleHelpers() {
  if (GameObject* l = helperL.Get()) ToggleRenderers(l);
  if (GameObject* r = helperR.Get()) ToggleRenderers(r);
}

void SphereMoveTest::ToggleRoad() {
  if (GameObject* r = road.Get()) ToggleRenderers(r);
}

void SphereMoveTest::RestartLevel() { engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex); }

void SphereMoveTest::GotoMain() { engine::SceneManager::LoadScene(0); }

void SphereMoveTest::SetWidth(float delta) {
  GameObject* r = helperR.Get();
  GameObject* l = helperL.Get();
  if (!r || !l) return;
  // The right helper's x is the half width and the left one mirrors it. Road points already laid
  // keep their place; later ones are read from the helpers' new positions.
  const float w = std::clamp(r->transform().localPosition().x + delta, kMinWidth, kMaxWidth);
  r->transform().SetLocalPosition({w, 0, 0});
  l->transform().SetLocalPosition({-w, 0, 0});
}

bool SphereMoveTest::HasDot(int index) const {
  auto it = dots.find(index);
  // An entry can be there with an empty reference, as Place returns null when its template is
  // missing, so both are tested.
  return it != dots.end() && it->second.Get();
}

// A missing marker reads as the origin, which looks like a real position; Update therefore tests
// HasDot before it asks.
Vec3 SphereMoveTest::DotPosition(int index) const {
  auto it = dots.find(index);
  GameObject* d = it == dots.end() ? nullptr : it->second.Get();
  return d ? d->transform().position() : Vec3(0);
}

GameObject* SphereMoveTest::Place(GameObject* original, const Vec3& at, const engine::Quat& rotation) {
  if (!original) return nullptr;
  GameObject* copy = engine::World::Get().Instantiate(original, at, rotation);
  if (copy) copy->SetActive(true);
  return copy;
}

void SphereMoveTest::SetTurnAngle(int sign) {
  turnAngle = engine::Random::R(50, 90);
  // Whole degrees per step: a turn totals turnSteps times the quotient, a little under turnAngle.
  currentAngle = Vec3(0, static_cast<float>(sign * (turnAngle / std::max(1, turnSteps))), 0);
}

void SphereMoveTest::PickNewTurn() {
  // Counting from turnSteps - 1 down to 0 gives turnSteps steps; the callers pick a new turn when
  // the count falls below zero.
  currentStep = std::max(1, turnSteps) - 1;
  bool right = engine::Random::Value() > 0.5f;
  if (right == directionRight) {
    // Never more than two turns in a row the same way.
    if (++currentDirCount > 1) {
      // The first repeat raises the count to 1 and passes; the next raises it to 2 and is
      // reversed. Right, right and a third draw of right thus gives left.
      right = !right;
      currentDirCount = 0;
    }
  } else {
    currentDirCount = 0;
  }
  directionRight = right;
  SetTurnAngle(directionRight ? 1 : -1);
}

void SphereMoveTest::BeginGeneration() {
  dots.clear();
  housesL.clear();
  housesR.clear();
  // Holds off StartGenerate and StartCar until FinishGeneration clears it, as the sequence spans
  // many frames.
  isGenerating = true;
  Show(genText, true);
  if (engine::ui::Text* t = posText.Get()) t->gameObject()->SetActive(true);
  if (engine::ui::Text* t = rotText.Get()) t->gameObject()->SetActive(true);
  directionRight = true;
  // The top value marks the start of a turn, so the first marker placed is a dotChange.
  currentStep = std::max(1, turnSteps) - 1;
  SetTurnAngle(1);
  currentDirCount = 0;
  if (mesh_) mesh_->Clear();
  vertsList.clear();
  uvsList.clear();
  colorsList.clear();
  triansList.clear();
  planeCount = 0;
}

void SphereMoveTest::FinishGeneration() {
  // Update turns the car by the heading worked out in the frame before, so the first frame needs
  // one prepared here.
  if (GameObject* car = carModel.Get())
    directionOfMovement = DotPosition(currentDot + 1) - car->transform().position();
  isGenerating = false;
  Show(genText, false);
  if (engine::ui::Text* t = posText.Get()) t->gameObject()->SetActive(false);
  if (engine::ui::Text* t = rotText.Get()) t->gameObject()->SetActive(false);
  roadGenerated = true;
  Show(startBtn, true);
}

// Triangle j uses vertices j to j + 2, so the lists must hold two more vertices than there are
// triangles. The first two come out as 0, 1, 2 and 2, 1, 3.
void SphereMoveTest::RebuildStrip(int triangles) {
  triansList.clear();
  for (int j = 0; j < triangles; ++j) {
    const auto a = static_cast<uint32_t>(j);
    // Alternate the order so every triangle of the strip faces the same way.
    if (j % 2 == 0) triansList.insert(triansList.end(), {a, a + 1, a + 2});
    else triansList.insert(triansList.end(), {a + 1, a, a + 2});
  }
}

void SphereMoveTest::UploadMesh() {
  if (!mesh_) return;
  // The old triangles go first, so they are never paired with a vertex list they were not built
  // for.
  mesh_->SetTriangles({});
  mesh_->SetVertices(vertsList);
  mesh_->SetUVs(uvsList);
  mesh_->SetColors(colorsList);
  mesh_->SetTriangles(triansList);
  mesh_->RecalculateBounds();
}

void SphereMoveTest::PlaceHouse(bool left, int key, bool atZeroOnly) {
  GameObject* edge = (left ? helperL : helperR).Get();
  int& countdown = left ? lastBorderL : lastBorderR;
  // GeneratorStep calls this before it counts down and so meets 0 exactly. RunTimeStep counts down
  // first and can find -1 where generation stopped at 0, which is why it accepts anything not
  // above zero.
  if (!edge || (atZeroOnly ? countdown != 0 : countdown > 0)) return;
  const engine::Transform& t = edge->transform();
  // Half a unit outside the road edge, along the helper's own right axis.
  const Vec3 at = t.position() + (left ? -0.5f : 0.5f) * t.right();
  GameObject* house = Place(building.Get(), at, t.rotation());
  (left ? housesL : housesR)[key] = house;
  // Houses come closer together on the outside of a turn.
  const int r = engine::Random::R(2, 4);
  // On a right turn the left side is the outside: a draw of 2 means the next house after 2 steps
  // there, but after 4 on the right.
  countdown = r * ((left == directionRight) ? 1 : 2);
}

// Places everything for marker k at the generator's present position and moves on as its last act.
// The caller has to apply currentAngle beforehand. atFront extends the strip at the start of the
// lists, for the stretch behind the car.
void SphereMoveTest::GeneratorStep(int k, bool atFront) {
  engine::Transform& gen = transform();
  const bool turnStart = currentStep == std::max(1, turnSteps) - 1;
  dots[k] = Place((turnStart ? dotChange : dot).Get(), gen.position(), gen.rotation());

  if (engine::ui::Text* t = posText.Get()) t->SetText(Triple("Position: ", gen.position()));
  if (engine::ui::Text* t = rotText.Get()) t->SetText(Triple("Rotation: ", gen.eulerAngles()));

  if (setBuildings) {
    PlaceHouse(true, k, true);
    PlaceHouse(false, k, true);
  }

  GameObject* r = helperR.Get();
  GameObject* l = helperL.Get();
  const Vec3 drop(0, kRoadDrop, 0);
  // The edge points come from the helpers' world positions; a missing helper puts its edge on the
  // generator itself.
  const Vec3 right = (r ? r->transform().position() : gen.position()) - drop;
  const Vec3 left = (l ? l->transform().position() : gen.position()) - drop;
  const engine::Vec2 uv(0, 1);
  if (atFront) {
    // Inserting right, then left, at the front leaves the pair in left-right order.
    for (const Vec3& v : {right, left}) {
      vertsList.insert(vertsList.begin(), v);
      uvsList.insert(uvsList.begin(), uv);
      colorsList.insert(colorsList.begin(), engine::colors::kWhite);
    }
  } else {
    // Here the pair ends up right then left. The pairs put at the front come from a generator
    // facing backwards, whose left is the road's right, so the order across the road is the same
    // along the whole strip.
    for (const Vec3& v : {right, left}) {
      vertsList.push_back(v);
      uvsList.push_back(uv);
      colorsList.push_back(engine::colors::kWhite);
    }
  }
  const int p = planeCount;
  // p pairs were there before this one, and p + 1 pairs span 2p triangles: none after the first
  // step, two after the second.
  RebuildStrip(2 * p);
  UploadMesh();
  planeCount = p + 1;

  gen.Translate(engine::kForward);
  --lastBorderL;
  --lastBorderR;
  // A new turn is picked after this step's marker is down, so its angle first applies when the
  // caller next rotates.
  if (--currentStep < 0) PickNewTurn();
}

engine::Sequence SphereMoveTest::GenerateTrailV1() {
  BeginGeneration();
  for (int k = 0; k < steps; ++k) {
    transform().Rotate(currentAngle);
    co_await engine::WaitSeconds(0.02);
    GeneratorStep(k, false);
    co_await engine::WaitSeconds(0.025);
  }
  // The car stops on reaching this marker. With 10 steps that is 8: from marker 7 it can still see
  // 9, and it halts before marker 10 would be looked for.
  firstDot = steps - 2;
  transform().SetPositionAndRotation(Vec3(0), engine::Quat(1, 0, 0, 0));
  FinishGeneration();
  // Hides the renderers of the generator's direct children once the demo trail is done.
  for (engine::Transform* child : transform().children()) {
    if (auto* r = child->gameObject()->GetComponent<engine::Renderer>()) r->SetEnabled(false);
  }
  // The demo trail has a fixed length, so passing a marker does not call RunTimeStep.
  generateRoadRT = false;
}

engine::Sequence SphereMoveTest::GenerateTrailV2() {
  BeginGeneration();
  for (int k = 0; k < kForwardHalf; ++k) {
    transform().Rotate(currentAngle);
    co_await engine::WaitSeconds(0.02);
    GeneratorStep(k, false);
    co_await engine::WaitSeconds(0.1);
  }
  // Back to the start facing the other way, to build the stretch behind the car.
  transform().SetPositionAndRotation(Vec3(0), engine::Euler(0, 180, 0));
  // One unit on from the start, so marker -1 does not land on marker 0.
  transform().Translate(engine::kForward);
  directionRight = false;
  SetTurnAngle(1);
  currentDirCount = 0;
  for (int k = -1; k >= -kBackwardHalf; --k) {
    transform().Rotate(currentAngle);
    co_await engine::WaitSeconds(0.02);
    GeneratorStep(k, true);
    co_await engine::WaitSeconds(0.025);
  }
  if (HasDot(kForwardHalf - 1)) {
    // RunTimeStep turns and moves before it places, so the generator has to stand on marker 11
    // itself with that marker's rotation, not one step past it.
    const engine::Transform& last = dots[kForwardHalf - 1].Get()->transform();
    transform().SetPositionAndRotation(last.position(), last.rotation());
  }
  FinishGeneration();
  generateRoadRT = true;
  firstDot = kForwardHalf - 1;
  lastDot = -kBackwardHalf;
  // From pairs to road segments: markers -11 to 11 make 23 pairs, hence 22 segments and 44
  // triangles. RunTimeStep relies on this number staying fixed.
  planeCount -= 1;
}

void SphereMoveTest::Update() {
  if (!moveCar) return;
  GameObject* car = carModel.Get();
  // Checked again every frame, because a marker object can disappear after StartCar has looked.
  if (!car || !HasDot(currentDot) || !HasDot(currentDot + 1) || !HasDot(currentDot + 2)) {
    moveCar = false;
    engine::Log::Warning("SphereMoveTest: the car lost its markers at ", currentDot, " and stops");
    return;
  }
  const float dt = engine::Time::deltaTime();
  engine::Transform& t = car->transform();
  t.SetPosition(t.position() + glm::normalize(t.forward()) * (kCarSpeed * dt));
  // A heading of almost no length has no direction to look along, so the car keeps its rotation.
  if (glm::length(directionOfMovement) > 1e-6f) {
    const engine::Quat target = engine::LookRotation(directionOfMovement, engine::kUp);
    // The cap at 1 keeps a long frame from turning past the target.
    t.SetRotation(engine::Slerp(t.rotation(), target, std::min(1.0f, kCarTurnRate * dt)));
  }
  directionOfMovement = DotPosition(currentDot + 1) - t.position();
  const float d1 = glm::distance(t.position(), DotPosition(currentDot));
  const float d2 = glm::distance(t.position(), DotPosition(currentDot + 2));
  // Markers lie one unit apart, so on a straight this holds from about 0.89 units past the current
  // marker (0.89 against 0.8 times 1.11), just short of the next one.
  if (d1 > 0.8f * d2) {
    ++currentDot;
    if (generateRoadRT) RunTimeStep();
  }
  // On the in-game trail RunTimeStep raises firstDot along with currentDot, so the gap stays and
  // the car drives on.
  if (currentDot == firstDot) moveCar = false;
}

// Moves the trail on by one marker. The generator turns and advances first, then the new marker,
// houses and edge pair are placed where it stands, and whatever belongs to lastDot is removed.
void SphereMoveTest::RunTimeStep() {
  engine::Transform& gen = transform();
  gen.Rotate(currentAngle);
  gen.Translate(engine::kForward);
  --lastBorderL;
  --lastBorderR;
  if (--currentStep < 0) PickNewTurn();

  ++firstDot;
  // The countdown has already run for this step, so a turn picked just above gets its dotChange
  // marker here.
  const bool turnStart = currentStep == std::max(1, turnSteps) - 1;
  dots[firstDot] = Place((turnStart ? dotChange : dot).Get(), gen.position(), gen.rotation());
  if (auto it = dots.find(lastDot); it != dots.end()) {
    // The object is destroyed before its entry goes, as the entry is how this class finds it.
    if (GameObject* old = it->second.Get()) GameObject::Destroy(old);
    dots.erase(it);
  }
  if (setBuildings) {
    PlaceHouse(true, firstDot, false);
    PlaceHouse(false, firstDot, false);
  }
  for (auto* houses : {&housesL, &housesR}) {
    // Houses are filed under the marker they were placed with, so they leave with it; many markers
    // have none.
    if (auto it = houses->find(lastDot); it != houses->end()) {
      if (GameObject* old = it->second.Get()) GameObject::Destroy(old);
      houses->erase(it);
    }
  }
  ++lastDot;

  // The strip keeps its length: a pair on at the front, a pair off at the back.
  const Vec3 drop(0, kRoadDrop, 0);
  // Right before left, as GeneratorStep adds pairs at the back. Each of the two rounds adds one
  // vertex and drops the oldest, so a whole pair has gone at the end and the count is unchanged.
  for (const ObjectRef& edge : {helperR, helperL}) {
    GameObject* e = edge.Get();
    vertsList.push_back((e ? e->transform().position() : gen.position()) - drop);
    uvsList.push_back(engine::Vec2(0, 1));
    colorsList.push_back(engine::colors::kWhite);
    vertsList.erase(vertsList.begin());
    uvsList.erase(uvsList.begin());
    colorsList.erase(colorsList.begin());
  }
  // The vertex count is constant, so the same 2 * planeCount triangles still fit the shifted
  // lists.
  RebuildStrip(2 * planeCount);
  UploadMesh();
}
