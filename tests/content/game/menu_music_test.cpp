// The menu music on the real scenes: it plays through the splash and the menu, goes quiet when a
// run's own music starts, and comes back when the player is in the menu again.
#include <gtest/gtest.h>

#include "catalogue/AudioGlobal.h"
#include "catalogue/AudioManager.h"
#include "content/game/game_harness.h"
#include "content/scenes/location_scenes.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/kv_store.h"

namespace {
using game_testing::GameHarness;

engine::AudioSource* MenuMusic() { return AudioGlobal::Instance ? AudioGlobal::Instance->menuMusic.Get() : nullptr; }

bool Audible(engine::AudioSource* s) { return s && s->isActiveAndEnabled() && s->isPlaying() && s->volume() > 0; }

TEST(MenuMusic, StopsUnderARunsMusicAndComesBackInTheMenu) {
  GameHarness game("menu_music");
  game.Boot();
  game.Frame();
  ASSERT_TRUE(Audible(MenuMusic())) << "the splash has the menu music";
  const float full = MenuMusic()->volume();
  ASSERT_TRUE(game.WaitForScene("main_menu", 10));
  EXPECT_TRUE(Audible(MenuMusic()));

  engine::SceneManager::LoadScene("scene_poland_day");
  ASSERT_TRUE(game.WaitForScene("scene_poland_day", 2));
  ASSERT_NE(AudioManager::Instance, nullptr);
  ASSERT_TRUE(game.StepUntil([] { return !Audible(MenuMusic()); }, 1.0)) << "the menu music still plays in the run";
  EXPECT_TRUE(Audible(AudioManager::Instance->Layer(1))) << "the run's own music plays";
  for (int i = 0; i < 120; ++i) game.Frame();
  EXPECT_FALSE(Audible(MenuMusic())) << "and stays quiet for the run";

  // A restart reloads the run scene: the menu music stays away.
  engine::SceneManager::LoadScene("scene_poland_day");
  for (int i = 0; i < 60; ++i) {
    game.Frame();
    ASSERT_FALSE(Audible(MenuMusic())) << "frame " << i << " of the reloaded run";
  }

  engine::SceneManager::LoadScene("main_menu");
  ASSERT_TRUE(game.WaitForScene("main_menu", 2));
  ASSERT_TRUE(game.StepUntil([full] { return Audible(MenuMusic()) && MenuMusic()->volume() >= full; }, 2.0))
      << "the menu music comes back at its own volume";
}

TEST(MenuMusic, WithMusicSwitchedOffNeitherTheMenuNorTheRunPlaysMusic) {
  GameHarness game("menu_music_off");
  engine::Prefs::SetInt(AudioManager::kMusicKey, 0);
  ASSERT_TRUE(game.BootInto("main_menu"));
  EXPECT_FALSE(Audible(MenuMusic()));
  engine::SceneManager::LoadScene("scene_poland_day");
  ASSERT_TRUE(game.WaitForScene("scene_poland_day", 2));
  game.Frame();
  EXPECT_FALSE(Audible(AudioManager::Instance->Layer(1)));
  // Switched on in the middle of a run (the settings' toggle), the menu music still keeps away.
  AudioManager::musicOn = true;
  AudioGlobal::Instance->ToggleMusic(true);
  for (int i = 0; i < 3; ++i) {
    game.Frame();
    EXPECT_FALSE(Audible(MenuMusic())) << "frame " << i;
  }
  engine::SceneManager::LoadScene("main_menu");
  ASSERT_TRUE(game.WaitForScene("main_menu", 2));
  EXPECT_TRUE(game.StepUntil([] { return Audible(MenuMusic()); }, 2.0));
}

}  // namespace
