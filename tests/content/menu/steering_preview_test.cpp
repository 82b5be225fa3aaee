// The steering panel's live preview on the game's own menu, booted from a fresh save: the preview
// camera draws the car on its road into the texture both pictures show, only while the settings are
// open (in touch and in gamepad mode), and no other camera draws the preview set (nor the preview
// camera the showroom).
#include <gtest/gtest.h>

#include <set>

#include "car/SteeringRenderings.h"
#include "content/game/game_harness.h"
#include "content/menu/steering_preview.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/press_button.h"
#include "menu/MenuNames.h"

namespace {
using game_testing::GameHarness;
using game_testing::Shown;

struct Draws {
  int byPreview = 0;          // renderers the preview camera drew
  int previewCar = 0;         // of them, parts of the car
  int setByOthers = 0;        // preview-set renderers drawn by any other camera
  int othersByPreview = 0;    // renderers off the preview layer drawn by the preview camera
};

// By name, switched off or not.
engine::GameObject* AnyNamed(const char* name) {
  for (engine::GameObject* o : engine::World::Get().objects())
    if (o && !o->isTemplate() && o->name() == name) return o;
  return nullptr;
}

Draws LastFrame(const engine::Camera* preview) {
  Draws d;
  engine::GameObject* car = nullptr;
  if (engine::GameObject* set = engine::GameObject::Find("SteeringPreviewSet"))
    if (engine::Transform* model = set->transform().FindDeep("Model")) car = model->gameObject();
  for (const engine::DrawRecord& r : engine::RenderSystem::Current()->frameDraws()) {
    if (!r.renderer) continue;
    const bool onSet = r.renderer->gameObject()->layer() == content::kSteeringPreviewLayer;
    if (r.camera == preview) {
      ++d.byPreview;
      if (!onSet) ++d.othersByPreview;
      if (car && r.renderer->transform().IsChildOf(&car->transform())) ++d.previewCar;
    } else if (onSet) {
      ++d.setByOthers;
    }
  }
  return d;
}

TEST(SteeringPreview, TheSettingsShowTheCarOnItsRoadLiveOnlyWhileOpen) {
  GameHarness game("steering_preview");
  ASSERT_TRUE(game.BootInto("main_menu"));
  game.Seconds(1);
  engine::GameObject* camObject = AnyNamed("SteeringPreviewCamera");
  ASSERT_NE(camObject, nullptr);
  auto* camera = camObject->GetComponent<engine::Camera>();
  EXPECT_FALSE(camObject->activeSelf()) << "closed settings: the preview camera rests";
  Draws closed = LastFrame(camera);
  EXPECT_EQ(closed.byPreview, 0);
  EXPECT_EQ(closed.setByOthers, 0) << "the showroom's camera leaves the preview set out";

  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening ? "opened again, in gamepad mode" : "first opening, in touch mode");
    if (opening == 1) {
      // A pad plugged in and taken up: the panel opens on its gamepad half.
      engine::InputSystem::Get().Feed(engine::InputEvent::PadConnect(0, "Test Pad"));
      ASSERT_TRUE(game.StepUntil([] { return Shown("ControllerYes"); }, 3));
      ASSERT_EQ(engine::ui::PressButton("ControllerYes"), engine::ui::PressResult::Pressed);
      game.Frame();
    }
    ASSERT_EQ(engine::ui::PressButton(std::string(menunames::kSettingsBtn)), engine::ui::PressResult::Pressed);
    game.Frame();
    game.Frame();
    ASSERT_TRUE(Shown("SettingsDialog"));
    auto* preview = game.world().FindObjectOfType<SteeringRenderings>();
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->rt, nullptr);
    EXPECT_EQ(preview->rt->width(), 1000);
    EXPECT_EQ(preview->rt->height(), 400);
    EXPECT_EQ(preview->rt->depthBits(), 16);
    EXPECT_EQ(preview->cam.Get(), camera);
    EXPECT_EQ(camera->targetTexture(), preview->rt);
    EXPECT_TRUE(camObject->activeInHierarchy()) << "the open panel runs the preview";
    for (const char* name : {"SteeringPicture", "SteeringPicture2"}) {
      engine::Transform* picture = preview->transform().FindDeep(name);
      ASSERT_NE(picture, nullptr) << name;
      auto* raw = picture->gameObject()->GetComponent<engine::ui::RawImage>();
      EXPECT_EQ(raw->texture().get(), static_cast<engine::Texture*>(preview->rt.get())) << name;
    }
    // Each half shows its own picture of the one texture: the touch half's in touch mode, the
    // gamepad half's in gamepad mode.
    EXPECT_EQ(Shown("SteeringPicture"), opening == 0);
    EXPECT_EQ(Shown("SteeringPicture2"), opening == 1);

    const Draws open = LastFrame(camera);
    EXPECT_GE(open.byPreview, 3) << "ground, road and the car";
    EXPECT_GT(open.previewCar, 0) << "the car is in view";
    EXPECT_EQ(open.othersByPreview, 0) << "the showroom stays out of the preview";
    EXPECT_EQ(open.setByOthers, 0);

    ASSERT_EQ(engine::ui::PressButton(std::string(menunames::kCloseButton)), engine::ui::PressResult::Pressed);
    game.Frame();
    EXPECT_FALSE(Shown("SettingsDialog"));
    EXPECT_FALSE(camObject->activeSelf()) << "closed again, the camera stops";
    EXPECT_EQ(LastFrame(camera).byPreview, 0);
  }
}

}  // namespace
