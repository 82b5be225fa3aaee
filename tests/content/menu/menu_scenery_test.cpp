// The menu's pieces beside the pickers on the game's own menu, booted from a fresh save: the
// seasonal gift hands out its track once and selects it in the track picker, the car picker's row
// tag is lit, and the track dioramas show the chosen car and are drawn into the picture above the
// track picker.
#include <gtest/gtest.h>

#include <vector>

#include "catalogue/CarsManager.h"
#include "catalogue/TrackManager.h"
#include "content/game/game_harness.h"
#include "content/menu/menu_scenery.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/press_button.h"
#include "engine/ui/text.h"
#include "menu/CarTweener.h"
#include "menu/TrackTweener.h"
#include "online/DioramaEventController.h"
#include "road/scenery/AnimDefaultEnable.h"
#include "road/scenery/ChristmasGift.h"
#include "road/scenery/Clearer.h"
#include "road/scenery/LockedMaterial.h"

namespace {
using game_testing::GameHarness;
using game_testing::Shown;
using game_testing::TextOf;


// The body of the shown model (plain or cool) of a menu car.
engine::Transform* ShownBody(engine::GameObject& car) {
  for (int i = 0; i < car.transform().childCount(); ++i) {
    engine::Transform* model = car.transform().GetChild(i);
    if (model->gameObject()->activeSelf())
      if (engine::Transform* body = model->Find("Body")) return body;
  }
  return nullptr;
}

void OpenMenu(GameHarness& game, bool trackPicker) {
  ASSERT_TRUE(game.BootInto("main_menu"));
  game.Frame();
  trackPicker ? game.OpenTrackPicker() : game.OpenCarPicker();
}

TEST(MenuScenery, TheGiftHandsOutItsTrackOnceAndSelectsItInTheTrackPicker) {
  GameHarness game("menu_gift");
  OpenMenu(game, true);
  ASSERT_NE(TrackManager::Instance, nullptr);
  ASSERT_FALSE(TrackManager::Instance->TrackUnlocked(ChristmasGift::kGiftTrack));
  ASSERT_NE(engine::GameObject::Find("GiftBtn"), nullptr) << "the gift shows while its track is not owned";
  EXPECT_EQ(TextOf("TrackName"), "DESERT");

  EXPECT_EQ(engine::ui::PressButton("GiftBtn"), engine::ui::PressResult::Pressed);
  EXPECT_TRUE(TrackManager::Instance->TrackUnlocked(ChristmasGift::kGiftTrack));
  EXPECT_EQ(TrackManager::Instance->GetTrack(), ChristmasGift::kGiftTrack);
  ASSERT_NE(TrackTweener::Instance, nullptr);
  EXPECT_EQ(TrackTweener::Instance->currentTrack, ChristmasGift::kGiftTrack) << "selected in the picker";
  EXPECT_EQ(TextOf("TrackName"), "JAPAN");
  EXPECT_EQ(engine::Prefs::GetInt(content::kGiftKey, 0), 1);
  EXPECT_EQ(engine::GameObject::Find("GiftBtn"), nullptr) << "taken, the gift goes";

  // Back in the menu later, on the car picker, it stays away.
  engine::SceneManager::LoadScene("main_menu");
  for (int i = 0; i < 5; ++i) game.Frame();
  MenuAnimController::Instance->GoToTrackPicker();
  game.Seconds(1);
  ASSERT_NE(TrackTweener::Instance, nullptr);
  EXPECT_EQ(engine::GameObject::Find("GiftBtn"), nullptr);
}

TEST(MenuScenery, TheCarRowTagAndTheTrackDioramasShowThePicks) {
  GameHarness game("menu_pieces");
  OpenMenu(game, false);
  CarTweener* cars = CarTweener::Instance;
  ASSERT_NE(cars, nullptr);
  ASSERT_EQ(cars->carTags.size(), 6u);
  // Car 0, the first car of a new save, stands on the second shelf.
  ASSERT_EQ(cars->GetCarID(), 0);
  for (size_t j = 0; j < cars->carTags.size(); ++j) {
    engine::ui::Text* tag = cars->carTags[j].Get();
    ASSERT_NE(tag, nullptr);
    auto* lit = tag->GetComponentInParent<AnimDefaultEnable>();
    ASSERT_NE(lit, nullptr);
    EXPECT_EQ(lit->animEnabled, j == 1) << "only the selected shelf's tag is lit: " << j;
    EXPECT_EQ(tag->color() == engine::colors::kWhite, j == 1) << j;
  }

  // The dioramas' camera draws into the picture; each diorama shows the chosen car, except on the
  // tracks not owned yet, whose field is greyed over and whose car is away.
  MenuAnimController::Instance->GoToTrackPicker();
  game.Seconds(1);
  auto* clearer = game.world().FindObjectOfType<Clearer>();
  ASSERT_NE(clearer, nullptr);
  ASSERT_NE(clearer->rt, nullptr);
  EXPECT_EQ(clearer->GetComponent<engine::Camera>()->targetTexture(), clearer->rt);
  engine::GameObject* picture = engine::GameObject::Find("TrackPicture");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->GetComponent<engine::ui::RawImage>()->texture().get(), static_cast<engine::Texture*>(clearer->rt.get()));
  ASSERT_NE(TrackTweener::Instance, nullptr);
  const auto& dioramas = TrackTweener::Instance->dioramaEventControllers;
  ASSERT_EQ(dioramas.size(), 11u);
  for (size_t i = 0; i < dioramas.size(); ++i) {
    auto* controller = dioramas[i].Get();
    LockedMaterial* look = controller->GetEnviroLockedMaterial();
    const bool owned = i < 2 || TrackManager::Instance->TrackUnlocked(static_cast<int>(i) - 1);
    EXPECT_EQ(look->GetComponent<engine::Renderer>()->sharedMaterial(), owned ? look->standardMaterial : look->lockedMaterial) << i;
    engine::GameObject* car = controller->GetCarGameObject();
    ASSERT_NE(car, nullptr) << i;
    EXPECT_EQ(car->activeSelf(), owned) << i;
    EXPECT_NE(ShownBody(*car), nullptr) << "a copy of the picker's model: " << i;
    EXPECT_EQ(controller->GetLogoGameObject()->activeSelf(), i == 1) << "the desert is shown: " << i;
  }
  // The chosen paint on the desert's diorama car is the desert's texture of that colour.
  auto* desertCar = dioramas[1]->GetCarGameObject();
  ASSERT_NE(ShownBody(*desertCar), nullptr);
  auto* body = ShownBody(*desertCar)->gameObject()->GetComponent<engine::Renderer>();
  ASSERT_NE(body->sharedMaterial()->mainTexture(), nullptr);
  EXPECT_EQ(body->sharedMaterial()->mainTexture()->name(),
            "Textures/Menu/car_desert_01_" + std::to_string(CarsManager::Instance->currentCarColor));
}

}  // namespace
