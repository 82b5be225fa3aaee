/*
 * Hands a build index to SceneManager, at once or, for TestMenuController, from a sequence that
 * waits first.
 */
#include "devtools/SceneSwitchers.h"

#include "engine/scene/scene_manager.h"

engine::Sequence TestMenuController::LoadLater(int level) {
  co_await engine::WaitSeconds(0.1);
  engine::SceneManager::LoadScene(level);
}

void TempMenu::GoToLevel(int level) { engine::SceneManager::LoadScene(level); }

void DemoMenu::LoadLevel(int lvl) { engine::SceneManager::LoadScene(lvl); }
