#pragma once
// The run's chase camera rig and its small view components. The rig trails the car model's follow
// point after every physics step and turns with the car (camera type 1) or with a road-aligned
// object of the scene (type 2); it widens and closes in during a police chase, shakes on hits in
// real time, plays a slow pull-in on the first run of a scene, and hands over to photo mode.
#include <array>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/types.h"
#include "engine/anim/animator.h"
#include "engine/ui/image.h"

namespace engine {
class Animator;
class Camera;
class GameObject;
class Material;
class Transform;
}  // namespace engine

class CarFollow : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  static constexpr std::string_view kCameraTypeKey = "CameraType";

  static CarFollow* Instance;
  static int cameraType;      // 1 behind the car, 2 road-aligned
  static bool cameraAddRot;   // flipped by the camera toggle button; nothing else reads it

  bool isTutorial = false;  // forces camera type 1 without touching the player's setting
  ObjectRef carFollower;
  ObjectRef carFollowerClose;
  ObjectRef roadMainFollower;  // the yaw source of camera type 2
  ObjectRef followObj, rotationObj;
  float followRotSmooth = 7;
  float followPosSmooth = 30;
  float followPosSmooth2 = 8;
  float followSmooth = 30;
  float cameraBend = 20;
  float cameraFOV = 52;
  float cameraChaseFOV = 60;
  float cameraTargetFOV = 52;
  float rotLerp = 1;
  engine::Vec3 cameraPosStandard{0, 1.3f, -9.5f};
  engine::Vec3 cameraPosChase{0, 1.3f, -7.5f};
  engine::Vec3 cameraPosStandard2{0, 1.3f, -8};
  engine::Vec3 cameraPosChase2{0, 1.3f, -6};
  engine::Vec3 cameraTargetPos{0};
  ObjectRef camContainer, helper, camTrans;
  engine::Ref<engine::Camera> cam;

  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

  void SetupCamera(engine::Transform* cf, engine::Transform* cfc);
  int ChangeCam(int changer);
  void ResetCamera();
  void ReviveCamera(const engine::Vec3& pos, const engine::Quat& rot);
  void RenderCamera(bool camRender);
  void ChaseCamOn();
  void ChaseCamOff();
  void ChaseCamReset();
  void SetCamCont();
  void SetCamContIntro();
  void ShakeItBaby(float multiplier);
  void SoClose(float multiplier);
  void ShakeIt(float duration, float magnitude);
  engine::Color ToggleCam(bool turnOn);

  // The camera type the store holds, a stored 0 read (and written back) as 1.
  static int StoredCameraType();

  // One step of the follow, as after each physics step.
  void FollowStep(float dt);

 private:
  engine::Sequence Follow();
  engine::Sequence IntroPullIn();
  engine::Sequence Shake(float duration, float magnitude);
  const engine::Vec3& NormalOffset() const;
  const engine::Vec3& ChaseOffset() const;
};

// A look-at follower for intro shots.
class IntroFollow : public engine::Component {
 public:
  static constexpr const char* kSequenceName = "IntroFollow";
  engine::Ref<engine::GameObject> followObj;
  engine::Vec3 difference{0};

  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(followObj); }

 private:
  engine::Sequence FollowSequence();
};

// The menu's camera-type setting, a two-state toggle on the same object.
class CameraType : public engine::Component {
 public:
  engine::Ref<engine::Animator> anim;  // bool "isOn"

  void OnEnable() override;
  void ChangeSetting(bool value);
  void OnCloned(const engine::CloneMap& map) override { map.Remap(anim); }
};

// A button that flips the camera flag and shows the matching picture.
class CameraToggle : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> img;
  std::array<engine::ui::Sprite, 2> imgs{};

  void Start() override;
  void ToggleCamera();
  void OnCloned(const engine::CloneMap& map) override { map.Remap(img); }

 private:
  void ShowSprite();
};

// Puts its object nearer or further by the screen's shape: narrow screens get the far offset.
class CarCameraSetup : public engine::Component {
 public:
  float minDistance = 6.5f;
  float maxDistance = 3.5f;

  void Awake() override;
  // The offset for a screen aspect ratio (width / height).
  float DistanceFor(float aspect) const;
};

// Swaps the material of a roof that blocks the view, and hides the near-miss zones it passes
// through.
class RoofController : public engine::Component {
 public:
  static constexpr uint32_t kRoofLayerMask = 0x10000;  // layer 16
  static RoofController* Instance;

  engine::Ref<engine::GameObject> hitObject;
  engine::Ref<engine::GameObject> collisionObject;
  std::shared_ptr<engine::Material> standardMaterial;
  std::shared_ptr<engine::Material> roofMaterial;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void ClearForPhoto();

 private:
  static void SetMaterial(engine::GameObject* object, const std::shared_ptr<engine::Material>& material);
};
