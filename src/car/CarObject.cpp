/*
 * Turns the driving state passed in by callers into what a car model shows: paint, steering, lean,
 * brakes, jumps, tyre effects and powerup indicators. Awake records the driving pose and finds the
 * body's renderer, and Start then paints the model. Paint prepares the location material in
 * carStandard, and ResetMaterial copies it into what the renderer draws with, a route that later
 * texture swaps follow too. Changes that take time run as sequences that do one step per frame and
 * fetch their target again on each step. Parts of a model may be absent, so handles and pointers
 * are tested before use.
 */
#include "car/CarObject.h"

#include <cstdio>

#include "car/CarEffects.h"
#include "car/CarLinks.h"
#include "catalogue/AudioManager.h"
#include "catalogue/CarColorManager.h"
#include "catalogue/CarsManager.h"
#include "catalogue/Helpers.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/trail_renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "road/addons/AdditionalBehaviour.h"
#include "road/MaterialsManager.h"

namespace {

// Falls back to the original transform when the map holds no copy, so a pointer to something
// outside the cloned model keeps its target instead of becoming null.
engine::Transform* MapPoint(const engine::CloneMap& map, engine::Transform* t) {
  if (!t) return nullptr;
  engine::GameObject* copy = map.Map(t->gameObject());
  return copy ? &copy->transform() : t;
}

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
  if (engine::GameObject* o = object.Get()) o->SetActive(show);
}

// Normalised linear interpolation of rotations along the shorter arc, fraction clamped.
engine::Quat Nlerp(const engine::Quat& a, engine::Quat b, float t) {
  t = engine::Clamp01(t);
  // A quaternion and its negative are the same rotation, so flipping b on a negative dot product
  // picks the shorter way round.
  if (glm::dot(a, b) < 0) b = -b;
  engine::Quat q(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
  const float len = glm::length(q);
  // After the flip, two unit rotations blend to a length of at least about 0.71, so the identity
  // is returned only for degenerate input such as zero quaternions.
  return len > 0 ? q / len : engine::IdentityQuat();
}

}  // namespace

// --- lifecycle ---

void CarObject::Awake() {
  // 1: the drift displays' texts and bars.
  auto takeDisplay = [](engine::Animator* ui, engine::Ref<engine::ui::WorldText>& text,
                        engine::Ref<engine::ui::RectTransform>& bar) {
    if (!ui) return;
    text = ui->gameObject()->GetComponentInChildren<engine::ui::WorldText>(true);
    engine::Transform* barBG = ui->transform().Find("BarBG");
    bar = barBG ? barBG->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
  };
  takeDisplay(driftUIL.Get(), driftTextL, driftBarL);
  takeDisplay(driftUIR.Get(), driftTextR, driftBarR);

  // 2-3: driving pose, and the wheels' wreck height.
  if (carBodyMeshBox) bodyStartPos = carBodyMeshBox->localPosition();
  // Start positions are read from the live transforms, so this has to run before anything moves
  // the wheels. The wreck position keeps x and z and only replaces the height: a wheel at (0.8,
  // 0.3, 1.2) ends at (0.8, 0.05, 1.2).
  for (int i = 0; i < 4; ++i) {
    engine::Transform* wheel = Wheel(i);
    wheelStartPos[i] = wheel ? wheel->localPosition() : engine::Vec3(0);
    wheelEndPos[i] = engine::Vec3(wheelStartPos[i].x, 0.05f, wheelStartPos[i].z);
  }

  // 4
  wheelEndRot = {engine::Euler(0, 0, -90), engine::Euler(0, 0, 90), engine::Euler(0, 0, -90), engine::Euler(0, 0, 90)};
  // Must be found before Start paints, because ResetMaterial does nothing while this handle is
  // empty.
  carRenderer = carBodyMesh ? carBodyMesh->gameObject()->GetComponent<engine::Renderer>() : nullptr;
  ab = GetComponent<AdditionalBehaviour>();
}

void CarObject::Start() {
  if (locName.empty()) locName = std::string(kDefaultLocation);
  // Enemy cars leave after the location name is filled in, so PaintTexturePath still works for
  // them, but their painting has to be requested through SetupCar.
  if (enemyCar) return;
  int color = 0;
  // An OtherCarColor on the model wins over the current colour in CarsManager; with neither,
  // colour 0 is used.
  if (const OtherCarColor* fixed = GetComponent<OtherCarColor>()) color = fixed->colorIndex;
  else if (CarsManager::Instance) color = CarsManager::Instance->currentCarColor;
  SetupCar("Materials/" + locName, color, true);
}

// Copied members still refer to the source model's parts until they are remapped here. A new
// transform pointer or handle to a part of the model must be added to this method, or the clone
// would drive the source's part. carStandard and carTexture are shared pointers and stay shared
// with the source until Paint assigns them again.
void CarObject::OnCloned(const engine::CloneMap& map) {
  for (engine::Transform** t : {&carBodyMesh, &carBodyMeshBox, &wheelLeftFront, &wheelRightFront, &wheelLeftRear,
                                &wheelRightRear, &frontCollision, &backCollision, &carFollower, &carFollowerClose})
    *t = MapPoint(map, *t);
  for (ObjectRef* o : {&carShield, &carShieldLight, &carLight, &carHeadlight, &engineCrashFX, &engineHitFX, &hitVFX,
                       &shadowRide, &shadowCrash, &donutVFX, &steamVFX, &lessonObj, &magnetObj})
    map.Remap(*o);
  map.Remap(exhaust);
  map.Remap(moneyVFX);
  map.Remap(rockVFX);
  map.Remap(explosion);
  map.Remap(wheelsAnimator);
  map.Remap(bodyAnimator);
  map.Remap(otherBodyAnimator);
  map.Remap(driftUIL);
  map.Remap(driftUIR);
  map.Remap(driftTextL);
  map.Remap(driftTextR);
  map.Remap(driftBarL);
  map.Remap(driftBarR);
  map.Remap(carRenderer);
  map.Remap(ab);
  for (auto& t : trails) map.Remap(t);
  for (auto& p : dirts) map.Remap(p);
  for (auto& p : dirtsA) map.Remap(p);
}

// The same order indexes wheelStartPos, wheelEndPos and wheelEndRot: even indices are left wheels
// and get a roll of -90 degrees in the wreck pose, odd ones are right wheels and get 90.
engine::Transform* CarObject::Wheel(int index) const {
  switch (index) {
    case 0: return wheelLeftFront;
    case 1: return wheelRightFront;
    case 2: return wheelLeftRear;
    case 3: return wheelRightRear;
    default: return nullptr;
  }
}

// With locName "desert_01", colour 3 and suffix "b" the result is "Textures/car_desert_01_3b". The
// location comes from locName and not from the material path given to SetupCar, so SetLocation has
// to be called before painting for another location.
std::string CarObject::PaintTexturePath(int colorID, std::string_view suffix) const {
  std::string path = "Textures/car_";
  path += locName;
  path += '_';
  path += std::to_string(colorID);
  path += suffix;
  return path;
}

// --- paint ---

void CarObject::SetupCar(const std::string& materialPath, int colorID, bool sharedMatChange) {
  Paint(materialPath, colorID, sharedMatChange);
}

void CarObject::Paint(const std::string& materialPath, int colorID, bool sharedMatChange) {
  // 1-4: the location material with this colour's texture (and its dirty companion).
  carStandard = engine::render_assets::LoadMaterial(materialPath);
  if (!carStandard) {
    // Without the location's material the model keeps the look it came with.
    engine::Log::Warning("CarObject: no car material \"", materialPath, "\"; the model keeps its own paint");
  } else {
    // Kept in carTexture as well as in the material, so that ResetTexture can bring it back after
    // ChangeTexture.
    carTexture = engine::render_assets::LoadTexture(PaintTexturePath(colorID));
    carStandard->SetTexture("_MainTex", carTexture);
    // Only materials with a second texture slot get the dirty companion. hasSecondTexture then
    // allows SetTireVFX to drive "_Value".
    if (carStandard->HasProperty("_SecTex")) {
      carStandard->SetTexture("_SecTex", engine::render_assets::LoadTexture(PaintTexturePath(colorID, "b")));
      carStandard->SetFloat("_Value", 1);
      hasSecondTexture = true;
    }
    // Comes after the texture and float changes because it copies the material's properties as
    // they stand at this moment.
    ResetMaterial(sharedMatChange);
  }

  // 5: the environment's dust colours.
  if (const MaterialsManager* look = MaterialsManager::Instance) {
    // Entry 0 colours asphalt dust. Off-road takes entry 2 if there are at least three, or entry 1
    // if there are two; with a single entry it keeps its current colour.
    const auto& colors = look->dirtColor;
    if (!colors.empty()) asphaltColor = colors[0];
    if (colors.size() > 2) offroadColor = colors[2];
    else if (colors.size() > 1) offroadColor = colors[1];
  }

  // 6: the hit effect stays where it is placed, whatever the car does after.
  if (engine::GameObject* hit = hitVFX.Get()) hit->transform().SetParent(nullptr, true);
  Show(carHeadlight, false);

  // 7
  if (noSkidSound && AudioManager::Instance) AudioManager::Instance->TurnOffSkid();
}

// Copies carStandard's properties into the renderer's material and never hands carStandard itself
// over. In shared mode the existing material object is modified in place, so everything drawn with
// that object changes too. A renderer with no shared material gets a fresh copy of carStandard.
void CarObject::ResetMaterial(bool shared) {
  engine::Renderer* renderer = carRenderer.Get();
  if (!renderer || !carStandard) return;
  if (!shared) {
    if (engine::Material* own = renderer->material()) own->CopyPropertiesFrom(*carStandard);
    return;
  }
  if (const auto& material = renderer->sharedMaterial()) material->CopyPropertiesFrom(*carStandard);
  else renderer->SetSharedMaterial(std::make_shared<engine::Material>(*carStandard));
}

std::shared_ptr<engine::Texture> CarObject::LoadOtherTexture(int textureIndex) const {
  return engine::render_assets::LoadTexture(PaintTexturePath(textureIndex));
}

// Leaves carTexture alone, which is what lets ResetTexture undo the swap. Does nothing until Paint
// has loaded a material.
void CarObject::ChangeTexture(std::shared_ptr<engine::Texture> newTexture) {
  if (!carStandard) return;
  carStandard->SetTexture("_MainTex", std::move(newTexture));
  ResetMaterial(true);
}

void CarObject::ResetTexture() {
  if (!carStandard) return;
  carStandard->SetTexture("_MainTex", carTexture);
  ResetMaterial(true);
}

// --- lights ---

void CarObject::TurnLightOn(bool turnOn) { Show(carLight, turnOn); }

void CarObject::TurnHeadlightOn(bool turnOn) { Show(carHeadlight, turnOn); }

void CarObject::ChangeLights(std::shared_ptr<engine::Texture> newLights) {
  engine::GameObject* lights = carHeadlight.Get();
  engine::Renderer* renderer = lights ? lights->GetComponentInChildren<engine::Renderer>(true) : nullptr;
  if (!renderer) return;
  if (engine::Material* own = renderer->material()) own->SetTexture("_MainTex", std::move(newLights));
}

// --- wheels and body ---

void CarObject::SetAnimatorFloat(engine::Animator* animator, const char* name, float value) {
  if (animator) animator->SetFloat(name, value);
}

// The factor scales speed for the state machine: a carSpeed of 50 gives 1.
void CarObject::WheelsAnimation(float carSpeed) { SetAnimatorFloat(wheelsAnimator.Get(), "speed", carSpeed * 0.02f); }

// Both turns cover a fraction of the remaining angle per frame, so they start fast and settle
// softly. At 60 frames per second that is about 8% for the front wheels and 17% for the body.
void CarObject::SetCarRotations(float visSlide, float wheelZRot) {
  const float dt = engine::Time::deltaTime();
  const engine::Quat steer = engine::Euler(0, wheelVisMulti * wheelZRot, 0);
  for (engine::Transform* wheel : {wheelLeftFront, wheelRightFront})
    if (wheel) wheel->SetLocalRotation(engine::Slerp(wheel->localRotation(), steer, dt * 5));
  if (carBodyMeshBox) {
    const engine::Quat roll = engine::Euler(0, 0, bodyAnimDirNormal ? visSlide : -visSlide);
    carBodyMeshBox->SetLocalRotation(engine::Slerp(carBodyMeshBox->localRotation(), roll, dt * 10));
  }
}

// The step is based on the physics time step, so calling it at another rate changes how fast the
// lean settles. With a step of 0.02 s each call closes 4% of the gap: from 0.5 towards 1 the first
// result is 0.52.
void CarObject::SetBodyAnimation(float value) {
  // Eases towards the requested lean so a one-step flick does not snap the body.
  bodyAnimValue = engine::Lerp(bodyAnimValue, value, engine::Clamp01(2 * engine::Time::fixedDeltaTime()));
  SetAnimatorFloat(bodyAnimator.Get(), "slide", bodyAnimValue);
}

void CarObject::ResetBodyAnimation() {
  // The stored value is reset along with the animator's, otherwise the next SetBodyAnimation would
  // ease on from the old lean.
  bodyAnimValue = 0.5f;
  SetAnimatorFloat(bodyAnimator.Get(), "slide", 0.5f);
  SetAnimatorFloat(otherBodyAnimator.Get(), "speed", 0);
  Show(steamVFX, false);
}

void CarObject::SetOBodyAnimation(float value) { SetAnimatorFloat(otherBodyAnimator.Get(), "speed", value); }

void CarObject::StartBrakeAnimation() {
  // Both brake sequences write the same "brakes" float, so the opposite one is stopped first or
  // the two would fight over it.
  StopSequence("BrakesOff");
  StartSequence("BrakesOn", BrakesOnSequence());
  Show(carLight, true);
}

void CarObject::StopBrakeAnimation() {
  StopSequence("BrakesOn");
  StartSequence("BrakesOff", BrakesOffSequence());
  Show(carLight, false);
}

void CarObject::ResetBrakeAnimation() {
  SetAnimatorFloat(otherBodyAnimator.Get(), "brakes", 0);
  Show(carLight, false);
}

engine::Sequence CarObject::BrakesOnSequence() {
  // Ramps up from 0 at 5 per second, about 0.2 s in all.
  float t = 0;
  while (t < 1) {
    SetAnimatorFloat(otherBodyAnimator.Get(), "brakes", t);
    t += 5 * engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
}

engine::Sequence CarObject::BrakesOffSequence() {
  engine::Animator* body = otherBodyAnimator.Get();
  // Starts from the animator's present value, so brakes released halfway through the ramp do not
  // jump to full first. At 8 per second, a release from 0.5 takes about 0.06 s.
  float t = body ? body->GetFloat("brakes") : 0.0f;
  while (t > 0) {
    SetAnimatorFloat(otherBodyAnimator.Get(), "brakes", t);
    t -= 8 * engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
}

void CarObject::StartCarJump() {
  // A pending end of an earlier jump must not clear "jump" once the new one has set it.
  StopSequence("CarJumpOff");
  SetAnimatorFloat(wheelsAnimator.Get(), "speed", 0);
  StartSequence("CarJumpOn", CarJumpOnSequence());
}

engine::Sequence CarObject::CarJumpOnSequence() {
  if (engine::Animator* body = otherBodyAnimator.Get()) body->SetBool("jump", true);
  // Holds "jump" for 0.3 s. Clearing it is a separate named sequence, which StartCarJump can stop
  // by name.
  co_await engine::WaitSeconds(0.3);
  StartSequence("CarJumpOff", CarJumpOffSequence());
}

engine::Sequence CarObject::CarJumpOffSequence() {
  if (engine::Animator* body = otherBodyAnimator.Get()) body->SetBool("jump", false);
  co_await engine::NextFrame();
}

// --- powerup indicators ---

engine::Sequence CarObject::ShowSequence(ObjectRef target, float fullScale) {
  // Grows the target over about a third of a second. The handle is taken by value, so the sequence
  // owns its copy across frames, and a target that no longer resolves is skipped.
  float t = 0;
  while (t < 1) {
    if (engine::GameObject* o = target.Get()) o->transform().SetLocalScale(engine::Vec3(fullScale * Helpers::QuadraticEaseInOut(t)));
    t += 3 * engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
}

engine::Sequence CarObject::HideSequence(ObjectRef target, float fullScale) {
  float t = 1;
  while (t > 0) {
    if (engine::GameObject* o = target.Get()) o->transform().SetLocalScale(engine::Vec3(fullScale * Helpers::QuadraticEaseInOut(t)));
    t -= 3 * engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  // Switched off only after the shrink, so that it stays visible while it runs.
  Show(target, false);
}

engine::Sequence CarObject::MagnetOnSequence() {
  for (;;) {
    engine::GameObject* magnet = magnetObj.Get();
    // Hiding or losing the magnet ends the loop, so nobody has to stop this sequence explicitly.
    if (!magnet || !magnet->activeSelf()) break;
    engine::Transform& t = magnet->transform();
    // Nlerp clamps its fraction, so a frame longer than a sixth of a second lands on magnetRot
    // instead of overshooting.
    t.SetLocalRotation(Nlerp(t.localRotation(), engine::Euler(magnetRot), engine::Time::deltaTime() * 6));
    co_await engine::NextFrame();
  }
}

void CarObject::ShowShield(bool show, bool animate) {
  if (animate) {
    // The light switches at once in both directions; only the shield itself is scaled.
    Show(carShieldLight, show);
    if (show) {
      StartSequence(ShowSequence(carShield, 1));
      Show(carShield, true);
    } else {
      StartSequence(HideSequence(carShield, 1));
    }
    return;
  }
  Show(carShield, show);
  Show(carShieldLight, show);
}

void CarObject::ToggleShield() {
  // Flips the light alone and leaves the shield object as it is.
  if (engine::GameObject* light = carShieldLight.Get()) light->SetActive(!light->activeSelf());
}

void CarObject::ShowMagnet(bool show, bool animate) {
  if (animate) {
    if (show) {
      StartSequence(ShowSequence(magnetObj, 1));
      Show(magnetObj, true);
      // Follows the activation because MagnetOnSequence ends as soon as it finds the magnet
      // inactive.
      StartSequence(MagnetOnSequence());
    } else {
      StartSequence(HideSequence(magnetObj, 1));
    }
    return;
  }
  Show(magnetObj, show);
  if (show) StartSequence(MagnetOnSequence());
}

void CarObject::ShowLesson(bool show, bool animate) {
  // Given to both the growing and the shrinking sequence, so hiding starts from the size that
  // showing leads up to.
  constexpr float kLessonScale = 0.15f;
  if (animate) {
    if (show) {
      StartSequence(ShowSequence(lessonObj, kLessonScale));
      Show(lessonObj, true);
    } else {
      StartSequence(HideSequence(lessonObj, kLessonScale));
    }
    return;
  }
  Show(lessonObj, show);
}

// --- drift displays ---

void CarObject::ShowDriftLeft(bool show) {
  if (engine::Animator* ui = driftUIL.Get()) ui->SetBool("opened", show);
}

void CarObject::ShowDriftRight(bool show) {
  if (engine::Animator* ui = driftUIR.Get()) ui->SetBool("opened", show);
}

void CarObject::ShowDriftValue(float value, int scale) {
  // Texts are laid out again only when they change: the displays are fed every frame of a drift.
  if (value != shownDriftValue_) {
    shownDriftValue_ = value;
    char text[32];
    // "%g" drops trailing zeros: 2 is shown as "x2" and 1.5 as "x1.5".
    std::snprintf(text, sizeof text, "x%g", static_cast<double>(value));
    for (engine::ui::WorldText* t : {driftTextL.Get(), driftTextR.Get()})
      if (t) t->SetText(text);
  }
  // Passed on with every call, even when the text is unchanged.
  CarLinks::Get().SetDriftMulti(value);
  const float size = static_cast<float>(scale);
  for (engine::ui::WorldText* t : {driftTextL.Get(), driftTextR.Get()})
    if (t && t->size() != size) t->SetSize(size);
  // The bar's height follows the text size: a scale of 150 gives (80, 50), and 125 gives a height
  // of 0.
  const engine::Vec2 bar(80, (size - 125) * 2);
  for (engine::ui::RectTransform* b : {driftBarL.Get(), driftBarR.Get()})
    if (b) b->SetSizeDelta(bar);
}

void CarObject::SetDriftColor(const engine::Color& clr) {
  for (engine::ui::WorldText* t : {driftTextL.Get(), driftTextR.Get()})
    if (t) t->SetColor(clr);
}

// --- tyres, dust and small effects ---

void CarObject::SetTireVFX(float size, float dirtValue, float rate, float slide, float rawDirt) {
  // dirtValue acts only as a switch here: any non-zero value selects the dirt colours and dust,
  // whatever its size.
  const bool onDirt = dirtValue != 0;
  // 1: trail opacity.
  float a = 0;
  if (rate > 0) {
    const float r = engine::Clamp(rate, 80, 500);
    // Dirt always leaves a trail of at least 40/180, about 0.22, while asphalt shows none up to a
    // slide of 3. With a rate of 100, slide 6 on dirt and slide 4 on asphalt both give 100/180,
    // about 0.56.
    a = onDirt ? engine::Clamp((slide - 5) * r, 40, 180) / 180 : engine::Clamp((slide - 3) * r, 0, 180) / 180;
  }
  // 2
  const engine::Color& c = onDirt ? offroadColor : asphaltTrailColor;
  // 3: the car gets dirty with the road.
  if (hasSecondTexture) {
    // Goes to the renderer's material and not to carStandard, whose own "_Value" stays at 1.
    if (engine::Renderer* renderer = carRenderer.Get())
      if (const auto& material = renderer->sharedMaterial()) material->SetFloat("_Value", rawDirt);
  }
  // 4
  for (const auto& ref : trails) {
    if (engine::TrailRenderer* trail = ref.Get()) {
      trail->startColor = engine::Color(c.r, c.g, c.b, a);
      trail->endColor = engine::Color(c.r, c.g, c.b, 0);
    }
  }
  // 5-6: dust, the first pair small.
  for (size_t i = 0; i < dirts.size(); ++i) {
    if (engine::ParticleSystem* ps = dirts[i].Get()) {
      ps->main.startSizeMultiplier = (i < 2 ? 1.5f : 3.0f) * size;
      // The two dust sets exclude each other: this one emits only on dirt and dirtsA only on
      // asphalt, the other getting a rate of 0. A rate of 100 on dirt gives 100 for the small pair
      // and 200 for the rest.
      ps->emission.rateOverTime = onDirt ? (i < 2 ? 1.0f : 2.0f) * rate : 0.0f;
    }
  }
  for (size_t i = 0; i < dirtsA.size(); ++i) {
    if (engine::ParticleSystem* ps = dirtsA[i].Get()) {
      ps->main.startSizeMultiplier = (i < 2 ? 1.0f : 2.0f) * size;
      ps->emission.rateOverTime = onDirt ? 0.0f : (i < 2 ? 1.0f : 2.0f) * rate;
    }
  }
}

void CarObject::ResetTrail() {
  for (const auto& ref : trails)
    if (engine::TrailRenderer* trail = ref.Get()) trail->Clear();
}

void CarObject::CarHitVFX(const engine::Vec3& newPosition) {
  if (engine::GameObject* hit = hitVFX.Get()) {
    // Uses a world position, since Paint has detached the effect from the car, and places it 4
    // units above the given point.
    hit->transform().SetPosition(newPosition + engine::Vec3(0, 4, 0));
    hit->SetActive(true);
  }
}

void CarObject::CrashRock(const engine::Vec3& newPosition, int coins) {
  if (engine::ParticleSystem* rocks = rockVFX.Get()) {
    rocks->transform().SetPosition(newPosition);
    rocks->Emit(4);
  }
  if (engine::ParticleSystem* money = moneyVFX.Get()) {
    money->transform().SetPosition(newPosition);
    // One particle per coin, while the number of rocks is fixed.
    money->Emit(coins);
  }
}

void CarObject::MoneyDrift() {
  engine::ParticleSystem* money = moneyVFX.Get();
  if (!money) return;
  // Without a rear point the burst comes from wherever the emitter is, which may be where
  // CrashRock last put it.
  if (backCollision) money->transform().SetPosition(backCollision->position());
  money->Emit(2);
}

void CarObject::ThrowDonut() { Show(donutVFX, true); }

// Types 1 to 4 show the light smoke, 5 to 9 the heavy smoke, and other values switch both off.
// Type 3 turns engineHitFX on, engineCrashFX off and calls AddDamage(3); a negative type clears
// the smoke without adding damage, while 0 clears it and still reports to the add-on.
void CarObject::SetExhaust(int type) {
  Show(engineCrashFX, type >= 5 && type <= 9);
  Show(engineHitFX, type >= 1 && type <= 4);
  if (type >= 0)
    if (AdditionalBehaviour* addOn = ab.Get()) addOn->AddDamage(type);
}
