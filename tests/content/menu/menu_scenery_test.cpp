// The menu's pieces beside the pickers on the game's own menu, booted from a fresh save: the
// seasonal gift hands out its track once and selects it in the track picker, the car picker's row
// tag is lit, and the track diorama is drawn into the picture above the track picker.
#include <gtest/gtest.h>

#include <vector>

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
#include "road/scenery/AnimDefaultEnable.h"
#include "road/scenery/ChristmasGift.h"
#include "road/scenery/Clearer.h"
#include "road/scenery/LockedMaterial.h"

namespace {
using game_testing::GameHarness;
using game_testing::Shown;
using game_testing::TextOf;


void OpenMenu(GameHarness& game, bool trackPicker) {
  game.Boot();
  ASSERT_TRUE(game.WaitForScene("main_menu", 10));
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

TEST(MenuScenery, TheCarRowTagAndTheTrackDioramaShowThePicks) {
  GameHarness game("menu_pieces");
  OpenMenu(game, false);
  CarTweener* cars = CarTweener::Instance;
  ASSERT_NE(cars, nullptr);
  ASSERT_FALSE(cars->rowTags.empty());
  AnimDefaultEnable* first = cars->rowTags.front().Get();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->gameObject()->activeInHierarchy());
  EXPECT_TRUE(first->animEnabled) << "the current row's tag is lit";
  EXPECT_TRUE(first->GetComponent<engine::Animator>()->GetBool("enabled"));
  const int rows = (static_cast<int>(cars->ownedCars.size()) + CarTweener::kColumns - 1) / CarTweener::kColumns;
  for (size_t i = static_cast<size_t>(rows); i < cars->rowTags.size(); ++i)
    EXPECT_FALSE(cars->rowTags[i]->gameObject()->activeSelf()) << "no tag past the last row";

  // Far down a long list the tags stand for the window of rows around the current one.
  std::vector<int> many;
  for (int i = 0; i < 50; ++i) many.push_back(i);
  cars->ownedCars = many;
  cars->currentPosition = 44;
  cars->NextCar();  // car 46 of 50: row 9 of 10
  ASSERT_EQ(cars->rowTags.size(), 8u);
  for (size_t i = 0; i < cars->rowTags.size(); ++i) {
    AnimDefaultEnable* tag = cars->rowTags[i].Get();
    EXPECT_EQ(tag->gameObject()->activeSelf(), i < 2) << "rows 8 and 9 are the window's only rows";
    EXPECT_EQ(tag->animEnabled, i == 1) << i;
  }

  // The diorama's camera draws into the picture, in the unlocked look of an owned track.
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
  LockedMaterial* look = TrackTweener::Instance->trackLook.Get();
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(look->GetComponent<engine::Renderer>()->sharedMaterial(), look->standardMaterial);
  // A track not owned yet greys the diorama; once bought it shows in colour.
  ASSERT_FALSE(TrackManager::Instance->TrackUnlocked(5));
  TrackTweener::Instance->SetTrack(5);
  EXPECT_EQ(look->GetComponent<engine::Renderer>()->sharedMaterial(), look->lockedMaterial);
  TrackManager::Instance->UnlockTrack(5);
  TrackTweener::Instance->SetTrack(5);
  EXPECT_EQ(look->GetComponent<engine::Renderer>()->sharedMaterial(), look->standardMaterial);
}

}  // namespace
