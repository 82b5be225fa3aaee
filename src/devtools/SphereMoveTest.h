#pragma once
// The road-generation prototype: a generator that walks one unit a step, yawing a whole number of
// degrees per step through turns of 50..89 degrees, drops a marker at every step, may put houses
// beside the road, and grows a flat strip between its two edge markers; a car then follows the
// markers. Two modes: the demo trail (a fixed number of markers, the car runs to their end) and the
// in-game trail (a short stretch, then extended ahead of the car and removed behind it).
#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/types.h"

namespace engine {
class GameObject;
class Mesh;
namespace ui {
class Text;
}
}  // namespace engine

class SphereMoveTest : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  // Which trail the scene makes; kept across scene reloads.
  static bool isDemo;

  int steps = 60;
  int turnSteps = 4;
  int turnAngle = 0;
  int currentStep = 0;
  engine::Vec3 currentAngle{0};
  bool directionRight = false;
  int currentDirCount = 0;

  ObjectRef dot, dotChange, building;
  ObjectRef startBtn, demoBtn, ingameBtn, genText;
  ObjectRef carModel, helperL, helperR, road;
  engine::Ref<engine::ui::Text> posText, rotText;

  std::map<int, ObjectRef> dots, housesL, housesR;
  int currentDot = 0;
  int firstDot = 0;
  int lastDot = 0;
  bool moveCar = false;
  engine::Vec3 directionOfMovement{0};
  bool roadGenerated = false;
  bool isGenerating = false;
  bool generateRoadRT = false;
  int lastBorderL = 0;
  int lastBorderR = 0;
  int planeCount = 0;
  bool setBuildings = false;

  std::vector<engine::Vec3> vertsList;
  std::vector<engine::Vec2> uvsList;
  std::vector<engine::Color> colorsList;
  std::vector<uint32_t> triansList;

  static constexpr float kMinWidth = 0.6f;
  static constexpr float kMaxWidth = 1.2f;
  static constexpr float kCarSpeed = 4;
  static constexpr float kCarTurnRate = 4.5f;

  void Start() override;
  void Update() override;

  void StartGenerate();
  void StartCar();
  void StopCar() { moveCar = false; }
  void ToggleCar();
  void ToggleHelpers();
  void ToggleRoad();
  void ToggleBuild() { setBuildings = !setBuildings; }
  void RestartLevel();
  void GotoMain();
  void ToggleIsDemo() { isDemo = !isDemo; }
  void PlusWidth() { SetWidth(0.05f); }
  void MinusWidth() { SetWidth(-0.05f); }

  engine::Mesh* mesh() const { return mesh_; }

 private:
  engine::Sequence GenerateTrailV1();
  engine::Sequence GenerateTrailV2();
  void BeginGeneration();
  void FinishGeneration();
  void PickNewTurn();
  void SetTurnAngle(int sign);
  void GeneratorStep(int k, bool atFront);
  void RunTimeStep();
  void PlaceHouse(bool left, int key, bool atZeroOnly);
  void UploadMesh();
  void RebuildStrip(int quads);
  void SetWidth(float delta);
  bool HasDot(int index) const;
  engine::Vec3 DotPosition(int index) const;
  engine::GameObject* Place(engine::GameObject* original, const engine::Vec3& at, const engine::Quat& rotation);

  engine::Mesh* mesh_ = nullptr;
};
