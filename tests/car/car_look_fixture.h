/*
 * Registers named paint materials and textures with the engine's asset registry, then builds a car
 * hierarchy whose CarObject fields point at real components. CarLookTest registers the paint in
 * SetUp, so it is in place before a test calls MakeModel and the model wakes. MakeModel keeps the
 * root inactive while it wires the parts and runs `configure`, and activates it last. A test can
 * then set BodyTexture, what the body shows, against Paint, what is registered for a location.
 */
#pragma once
// A small car model built in the test, with every part the car model component drives, and the
// paint of two test locations: "dusty" (its material blends a dirt texture) and "clean".
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "car/CarObject.h"
#include "car/CarObjectFake.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/trail_renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "road/addons/AdditionalBehaviour.h"
#include "support/headless.h"

namespace carlook {

// Counts the damage it is told about.
class RecordingAddOn : public AdditionalBehaviour {
 public:
  // Kept as a list in call order, so a test sees how often damage was reported and each amount,
  // not just a total.
  std::vector<int> damage;
  void AddDamage(int value) override { damage.push_back(value); }
};

// Only a parameter called "slide" takes slideDefault; the others start at 0. The name is compared
// as a string_view, because comparing two const char* values would compare addresses.
inline std::shared_ptr<engine::AnimatorController> Controller(
    std::initializer_list<std::pair<const char*, engine::AnimatorParameterType>> params, float slideDefault = 0) {
  auto c = std::make_shared<engine::AnimatorController>("test");
  for (auto [name, type] : params)
    c->AddParameter(name, type, std::string_view(name) == "slide" ? slideDefault : 0.0f);
  c->AddState("Idle");
  return c;
}

// Texture of a test location's colour, told apart by its size.
inline std::shared_ptr<engine::Texture2D> PaintTexture(int size) {
  // The width is the mark and no pixels are filled in. The registered widths are 10 to 13 for
  // plain paint and 20 to 23 for the "b" variants.
  auto t = std::make_shared<engine::Texture2D>(size, 1);
  return t;
}

inline void RegisterTestPaint() {
  using engine::render_assets::RegisterMaterial;
  using engine::render_assets::RegisterTexture;
  // Of the three locations only "dusty" uses the dirt shader, which lets tests compare both kinds
  // of paint; the wreck material uses it too.
  RegisterMaterial("Materials/dusty", [] { return std::make_shared<engine::Material>("Kalvero/CarPaintDirt", "dusty"); });
  RegisterMaterial("Materials/clean", [] { return std::make_shared<engine::Material>("Kalvero/CarPaint", "clean"); });
  RegisterMaterial("Materials/desert_01", [] { return std::make_shared<engine::Material>("Kalvero/CarPaint", "desert"); });
  RegisterMaterial("Materials/EnemyCars/Wreck",
                   [] { return std::make_shared<engine::Material>("Kalvero/CarPaintDirt", "wreck"); });
  for (const char* loc : {"dusty", "clean", "desert_01"})
    for (int n = 0; n < 4; ++n) {
      // Each location gets four numbers with two textures each: "Textures/car_dusty_2" is 12 wide
      // and "Textures/car_dusty_2b" 22. The widths repeat across locations, so a width tells
      // number and variant but not the location. The loaders capture n by value because they may
      // run after the loop has ended.
      const std::string base = std::string("Textures/car_") + loc + "_" + std::to_string(n);
      RegisterTexture(base, [n] { return PaintTexture(10 + n); });
      RegisterTexture(base + "b", [n] { return PaintTexture(20 + n); });
    }
}

// The raw pointers refer to objects created in the world, so they must not be used once the model
// is destroyed. contentMaterial is what the body wears before the model wakes, kept so a test can
// see whether it was replaced.
struct ModelParts {
  engine::GameObject* root = nullptr;
  CarObject* car = nullptr;
  RecordingAddOn* addOn = nullptr;
  std::shared_ptr<engine::Material> contentMaterial;
};

// Builds the model active in the scene; `configure` runs before it wakes. A display-only model
// when `fake`.
inline ModelParts MakeModel(const std::function<void(CarObject&)>& configure = {}, bool fake = false) {
  using namespace engine;
  World& w = World::Get();
  ModelParts m;
  m.root = w.CreateObject("Model");
  // Stays off until all parts are wired, or the components would wake with empty pointers.
  m.root->SetActive(false);
  // The cast gives both branches of the conditional one pointer type.
  CarObject* car = fake ? static_cast<CarObject*>(m.root->AddComponent<CarObjectFake>()) : m.root->AddComponent<CarObject>();
  m.car = car;
  m.addOn = m.root->AddComponent<RecordingAddOn>();
  auto child = [&](const char* name, GameObject* parent = nullptr) {
    return w.CreateObject(name, &(parent ? parent : m.root)->transform());
  };
  // The body sits inside a box of its own, so the box's "slide" animator and the body's animator
  // drive separate transforms.
  GameObject* box = child("BodyBox");
  box->transform().SetLocalPosition({0, 0.1f, 0});
  GameObject* body = child("Body", box);
  m.contentMaterial = std::make_shared<Material>("Kalvero/Lit", "content");
  body->AddComponent<MeshRenderer>(MakeBoxMesh(), m.contentMaterial);
  car->carBodyMesh = &body->transform();
  car->carBodyMeshBox = &box->transform();
  // Both arrays must keep the same order: left front, right front, left rear, right rear, with
  // left at negative x and front at positive z. The second holds addresses of the car's fields, so
  // the loop can fill them.
  const Vec3 wheelAt[4] = {{-0.5f, 0.2f, 1}, {0.5f, 0.2f, 1}, {-0.5f, 0.2f, -1}, {0.5f, 0.2f, -1}};
  Transform** wheels[4] = {&car->wheelLeftFront, &car->wheelRightFront, &car->wheelLeftRear, &car->wheelRightRear};
  for (int i = 0; i < 4; ++i) {
    GameObject* wheel = child("Wheel");
    wheel->transform().SetLocalPosition(wheelAt[i]);
    *wheels[i] = &wheel->transform();
  }
  // These parts start switched off, so a test can see the car model turn them on.
  auto hidden = [&](const char* name) {
    GameObject* o = child(name);
    o->SetActive(false);
    return o;
  };
  car->carShield = hidden("Shield");
  car->carShieldLight = hidden("ShieldLight");
  car->carLight = hidden("BrakeLights");
  GameObject* lights = hidden("Headlights");
  lights->AddComponent<MeshRenderer>(MakeQuadMesh(1, 1), std::make_shared<Material>("Kalvero/Additive", "beam"));
  car->carHeadlight = lights;
  car->engineCrashFX = hidden("Crash");
  car->engineHitFX = hidden("Hit");
  car->hitVFX = hidden("HitVFX");
  car->steamVFX = hidden("Steam");
  car->donutVFX = hidden("Donut");
  car->shadowRide = child("ShadowRide");
  car->shadowCrash = hidden("ShadowCrash");
  car->moneyVFX = child("Money")->AddComponent<ParticleSystem>();
  car->rockVFX = child("Rocks")->AddComponent<ParticleSystem>();
  // With a rate of zero neither system gives off particles merely because time passes.
  car->moneyVFX->emission.rateOverTime = 0;
  car->rockVFX->emission.rateOverTime = 0;
  car->frontCollision = &child("Front")->transform();
  car->frontCollision->SetLocalPosition({0, 0.5f, 1.2f});
  car->backCollision = &child("Back")->transform();
  car->backCollision->SetLocalPosition({0, 0.5f, -1.2f});
  car->carFollower = &child("Follow")->transform();
  car->wheelsAnimator = m.root->AddComponent<Animator>(Controller({{"speed", AnimatorParameterType::Float}}));
  // The 0.5f is the starting value of "slide"; the other animators here keep 0.
  car->bodyAnimator = box->AddComponent<Animator>(Controller({{"slide", AnimatorParameterType::Float}}, 0.5f));
  car->otherBodyAnimator = body->AddComponent<Animator>(Controller({{"speed", AnimatorParameterType::Float},
                                                                    {"brakes", AnimatorParameterType::Float},
                                                                    {"jump", AnimatorParameterType::Bool},
                                                                    {"crash", AnimatorParameterType::Int}}));
  car->trails.push_back(child("Trail")->AddComponent<TrailRenderer>());
  for (int i = 0; i < 4; ++i) {
    car->dirts.push_back(child("Dirt")->AddComponent<ParticleSystem>());
    car->dirtsA.push_back(child("Asphalt")->AddComponent<ParticleSystem>());
  }
  for (int side = 0; side < 2; ++side) {
    // Side 0 is the left panel and side 1 the right, each with its own "Text" and "BarBG" child.
    GameObject* ui = child(side ? "DriftRight" : "DriftLeft");
    child("Text", ui)->AddComponent<ui::WorldText>();
    child("BarBG", ui)->AddComponent<ui::RectTransform>();
    (side ? car->driftUIR : car->driftUIL) = ui->AddComponent<Animator>(Controller({{"opened", AnimatorParameterType::Bool}}));
  }
  car->magnetObj = hidden("Magnet");
  car->lessonObj = hidden("Lesson");
  // Runs after the wiring, so it can replace or clear any part set above, and before the model
  // wakes and reads them.
  if (configure) configure(*car);
  m.root->SetActive(true);
  return m;
}

// The texture a body renderer's material shows.
inline std::shared_ptr<engine::Texture> BodyTexture(const CarObject& car, const char* slot = "_MainTex") {
  // MakeModel does not set carRenderer, so this is for a model that has been activated and has
  // found its renderer. Pass another slot name to read a texture other than the main one.
  return car.carRenderer->sharedMaterial()->GetTexture(slot);
}
inline std::shared_ptr<engine::Texture> Paint(const std::string& location, int n, bool dirty = false) {
  // The name must match one built in RegisterTestPaint, so n runs from 0 to 3: Paint("dusty", 2,
  // true) asks for "Textures/car_dusty_2b".
  return engine::render_assets::LoadTexture("Textures/car_" + location + "_" + std::to_string(n) + (dirty ? "b" : ""));
}

class CarLookTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override { RegisterTestPaint(); }
};

}  // namespace carlook
