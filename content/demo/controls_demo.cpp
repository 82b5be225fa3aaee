/*
 * Builds a small scene for trying out input: a crate to throw, and canvas text for gamepads and
 * touch. RegisterControlsDemo must run first, because BuildControlsDemo fetches the touch line's
 * template by address and hands it to SwitchTouchInput instead of building the line itself. The
 * scene is assembled in order: camera and light, floor and crate, the main canvas, then a second
 * canvas for the joystick list.
 */
#include "content/demo/controls_demo.h"

#include <memory>

#include "car/ControllerChecker.h"
#include "car/GamepadDebug.h"
#include "car/SwitchGamepad.h"
#include "car/SwitchTouchInput.h"
#include "car/ThrowKeys.h"
#include "content/registry.h"
#include "content/scenes/screen_kit.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"

namespace content {
namespace {
using namespace screens;
using engine::Color;
using engine::GameObject;

// Shared by the registration and the lookup, which must use the same address.
constexpr const char* kTouchInputTemplate = "Demo/TouchInput";

// Makes a new material on each call, so floor and crate can have different colours.
std::shared_ptr<engine::Material> Lit(const char* name, const Color& color) {
  auto m = std::make_shared<engine::Material>("Kalvero/Lit", name);
  m->SetColor(color);
  return m;
}

// What the touch input switch places: a line saying that touches reach the scene.
void BuildTouchInput(GameObject& root) {
  // Added before Place, which lays out the object as an interface element. The label below has the
  // same 600 by 30 size and fills it.
  root.AddComponent<engine::ui::RectTransform>();
  Place(&root, Anchor::BottomLeft, 24, 24, 600, 30);
  Label("Text", &root.transform(), "Touch input: on (the mouse is finger 0)", 18, Anchor::Left, 0, 0, 600, 30)
      ->SetColor(kDim);
}

}  // namespace

void BuildControlsDemo() {
  // Render settings are global, so values such as another scene's fog would carry over. The reset
  // has to come before the ambient light is set, or it would wipe it.
  engine::RenderSettings::Reset();
  engine::RenderSettings::ambientLight = Color(0.5f, 0.52f, 0.58f, 1);

  GameObject* cam = GameObject::Create("MainCamera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 6, -12});
  cam->transform().SetEulerAngles({22, 0, 0});
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->backgroundColor = Color(0.3f, 0.34f, 0.4f, 1);
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles({50, -30, 0});
  sun->AddComponent<engine::Light>()->intensity = 0.9f;

  GameObject* floor = GameObject::Create("Floor");
  // A box 1 high centred at -0.5 has its top at y = 0. With a length of 100 around z = 40 it runs
  // from -10 to 90, leaving most of the room ahead of the crate.
  floor->transform().SetPosition({0, -0.5f, 40});
  floor->AddComponent<engine::MeshRenderer>(engine::MakeBoxMesh({20, 1, 100}), Lit("demo floor", {0.45f, 0.5f, 0.42f, 1}));
  floor->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 100});

  // Kinematic until Space throws it.
  GameObject* crate = GameObject::Create("Crate");
  // Half of the crate's 1.2 height, so it rests exactly on the floor.
  crate->transform().SetPosition({0, 0.6f, 0});
  crate->AddComponent<engine::MeshRenderer>(engine::MakeBoxMesh({1.2f, 1.2f, 1.2f}), Lit("demo crate", {0.8f, 0.55f, 0.25f, 1}));
  // Collider and mesh sizes are set separately; change them together, or the crate will seem to
  // float or sink.
  crate->AddComponent<engine::BoxCollider>()->SetSize({1.2f, 1.2f, 1.2f});
  auto* body = crate->AddComponent<engine::Rigidbody>();
  body->SetIsKinematic(true);
  crate->AddComponent<ThrowKeys>()->forceToAdd = 600;

  GameObject::Create("SwitchGamepad")->AddComponent<SwitchGamepad>();

  GameObject* canvas = engine::ui::CreateCanvas("ControlsCanvas", 0, {1280, 720}, 0.5f);
  engine::Transform* root = &canvas->transform();
  canvas->AddComponent<GamepadDebug>();
  Label("Title", root, "<b>CONTROLS TEST</b>", 32, Anchor::TopLeft, 24, 20, 600, 44)->SetColor(kAccent);
  Label("Help", root, "SPACE throws the crate, R reloads the scene; gamepad buttons go to the log.", 18,
        Anchor::TopLeft, 24, 70, 1000, 28);
  Label("JoysticksLabel", root, "Joysticks:", 18, Anchor::TopLeft, 24, 108, 120, 28)->SetColor(kDim);

  GameObject* touch = engine::ui::CreateUiObject("SwitchTouchInput", root);
  Fill(touch);
  // Switched off until newSystem is set, so that SwitchTouchInput does not wake without its
  // template.
  touch->SetActive(false);
  touch->AddComponent<SwitchTouchInput>()->newSystem = engine::AssetRegistry::Template(kTouchInputTemplate);
  touch->SetActive(true);

  // The joystick list stays from scene to scene, so it has a canvas of its own.
  GameObject* listCanvas = engine::ui::CreateCanvas("ControllerCheckerCanvas", 1, {1280, 720}, 0.5f);
  // Starts at x = 150, just past the "Joysticks:" label that ends at 24 + 120 = 144, and at the
  // same height of 108. Both canvases use the same reference size, so the two texts read as one
  // line; move them together.
  engine::ui::Text* names = Label("ControllerChecker", &listCanvas->transform(), "", 18, Anchor::TopLeft, 150, 108, 900, 28);
  names->gameObject()->AddComponent<ControllerChecker>();
}

void RegisterControlsDemo() {
  engine::AssetRegistry::RegisterTemplate(kTouchInputTemplate, BuildTouchInput);
  engine::SceneManager::Register(kControlsDemoScene, BuildControlsDemo);
}

}  // namespace content
