/*
 * Awake fixes the resolution and Update polls two keys. Space activates the tractor and music and
 * sets moveIt on the mover, which then slides from its own Update; R reloads the active scene.
 */
#include "road/scenery/MirabellAnimController.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_manager.h"

void MirabellAnimController::OnCloned(const engine::CloneMap& map) {
  map.Remap(tractor);
  map.Remap(music);
  map.Remap(mm);
}

void MirabellAnimController::Awake() { engine::Screen::SetResolution(1080, 1080, true); }

void MirabellAnimController::Update() {
  if (engine::Input::GetKeyDown(engine::Key::Space)) {
    // Each reference is checked separately, so an unset one does not hold back the others.
    if (engine::GameObject* t = tractor.Get()) t->SetActive(true);
    if (engine::GameObject* m = music.Get()) m->SetActive(true);
    if (MirabellMove* move = mm.Get()) move->moveIt = true;
    engine::Log::Info(engine::Time::time());
  }
  if (engine::Input::GetKeyDown(engine::Key::R))
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}
