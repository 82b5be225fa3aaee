/*
 * Registers a template for each row of the car table in the asset registry, and sets up two things
 * a run scene needs: the engine sound and the chase camera. `RegisterCars` stores closures under
 * string paths, and these call the builders of car_builder.h when a template is wanted. The other
 * two functions share no state with it: one fills in a sound component it is handed, the other
 * creates a camera rig in the current world.
 */
#include "content/carmodels/car_content.h"

#include <string>

#include "car/CarFollow.h"
#include "car/CarSoundManager.h"
#include "catalogue/CarNames.h"
#include "content/audio/audio_content.h"
#include "content/carmodels/car_builder.h"
#include "content/carmodels/car_paint.h"
#include "content/carmodels/car_parts.h"
#include "content/carmodels/car_table.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/assets.h"

namespace content::cars {

void RegisterCars() {
  RegisterCarPartAssets();
  RegisterPaint();
  const auto& rows = CarRows();
  for (int i = 0; i < kCarRows; ++i) {
    // The closures below hold this row by reference, so the table has to outlive the registered
    // templates.
    const CarRow& row = rows[static_cast<size_t>(i)];
    // A mismatch is only logged: the row is still registered, under its own asset name and not the
    // catalogue's.
    if (row.assetName != CarNames::carObjNames[static_cast<size_t>(i)])
      engine::Log::Warning("cars: row ", i, " builds \"", row.assetName, "\" where the catalogue names \"",
                           CarNames::carObjNames[static_cast<size_t>(i)], "\"");
    // Built on first use: a run loads one model, not all of them.
    for (Variant v : {Variant::Plain, Variant::Cool})
      engine::AssetRegistry::RegisterTemplate(ModelPath(row, v),
                                              [&row, v](engine::GameObject& root) { BuildCarModel(root, row, v); });
  }
  // The menu's models, plain and cool, each template with its own paint material.
  for (int i = 0; i < kCarRows; ++i) {
    const CarRow& row = rows[static_cast<size_t>(i)];
    for (Variant v : {Variant::Plain, Variant::Cool}) {
      std::string path = "Menu/Cars/" + std::string(row.assetName);
      if (v == Variant::Cool) path += CarNames::coolSuffix;
      engine::AssetRegistry::RegisterTemplate(path, [&row, v](engine::GameObject& root) {
        // Copies the shared body material, so a paint change on one menu model does not reach the
        // others.
        BuildMenuCarModel(root, row, v, std::make_shared<engine::Material>(*engine::render_assets::LoadMaterial(kBodyMaterial)));
      });
    }
  }
  // Only this one row gets the special cool variant.
  const CarRow& special = rows[kSpecialCoolCar];
  engine::AssetRegistry::RegisterTemplate(ModelPath(special, Variant::SpecialCool), [&special](engine::GameObject& root) {
    BuildCarModel(root, special, Variant::SpecialCool);
  });
}

void ConfigureEngineSound(CarSoundManager& sound) {
  using engine::AudioClip;
  using engine::Content;
  sound.engineLowLoop = Content::Load<AudioClip>(audio::kEngineLow);
  sound.engineMedLoop = Content::Load<AudioClip>(audio::kEngineMed);
  sound.engineHighLoop = Content::Load<AudioClip>(audio::kEngineHigh);
  sound.engineDown = Content::Load<AudioClip>(audio::kEngineDown);
  sound.engineOOF = Content::Load<AudioClip>(audio::kEngineOutOfFuel);
  sound.engineFuel = Content::Load<AudioClip>(audio::kFuelWarning);
  // A car's move per physics step runs from about 0.02 rolling away to 0.34 at the fastest cars'
  // top speed: that is the revs range.
  sound.gearSpeeds = {0.02f, 0.34f};
  using engine::AnimationCurve;
  // The three volume curves cross-fade the loops: at 0 only the low one sounds, at 0.5 the middle
  // one peaks while the high one is still silent, and at 1 their keys give 0.1, 0.85 and 1.
  sound.lowVolCurve = AnimationCurve({{-0.2f, 1, 0, 0}, {0.0f, 1, 0, -0.8f}, {0.6f, 0.45f, -1.2f, -1.2f}, {1.0f, 0.1f, 0, 0}});
  sound.lowPitchCurve = AnimationCurve::Linear(0, 0.85f, 1, 1.6f);
  sound.medVolCurve = AnimationCurve({{0.0f, 0, 0, 0}, {0.5f, 1, 1.5f, 0}, {1.0f, 0.85f, 0, 0}});
  sound.medPitchCurve = AnimationCurve::Linear(0, 0.8f, 1, 1.45f);
  sound.highVolCurve = AnimationCurve({{0.5f, 0, 0, 0}, {1.0f, 1, 2, 0}});
  sound.highPitchCurve = AnimationCurve::Linear(0.5f, 0.9f, 1.2f, 1.4f);
}

CarFollow* MakeChaseCamera(engine::Transform* parent, bool inactive) {
  engine::World& world = engine::World::Get();
  engine::GameObject* rig = world.CreateObject("CarFollow", parent);
  // Switched off before `CarFollow` is added, so the component does not wake while its helper,
  // container and camera are still unset.
  rig->SetActive(false);
  auto* follow = rig->AddComponent<CarFollow>();
  engine::GameObject* helper = world.CreateObject("Helper", &rig->transform());
  engine::GameObject* container = world.CreateObject("CamContainer", &helper->transform());
  engine::GameObject* lens = world.CreateObject("Camera", &container->transform());
  lens->SetTag("MainCamera");
  // Offset and field of view come from the component's own fields, which is why it is added before
  // the camera is set up.
  lens->transform().SetLocalPosition(follow->cameraPosStandard);
  auto* cam = lens->AddComponent<engine::Camera>();
  cam->fieldOfView = follow->cameraFOV;
  cam->nearClipPlane = 0.3f;
  cam->farClipPlane = 400;
  follow->helper = helper;
  follow->camContainer = container;
  follow->camTrans = lens;
  follow->cam = cam;
  // With `inactive` set, the caller has to switch the rig on.
  if (!inactive) rig->SetActive(true);
  return follow;
}

}  // namespace content::cars
