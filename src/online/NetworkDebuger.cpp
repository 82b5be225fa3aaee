/*
 * Flips the linked overlay between active and inactive on each press of P, doing nothing when no
 * overlay is linked.
 */
#include "online/NetworkDebuger.h"

#include "engine/core/game_object.h"
#include "engine/input/input_system.h"

void NetworkDebuger::Update() {
  if (engine::Input::GetKeyDown(engine::Key::P)) ToggleDebugCanva();
}

void NetworkDebuger::ToggleDebugCanva() {
  if (engine::GameObject* overlay = debugCanvaGO.Get()) overlay->SetActive(!overlay->activeSelf());
}

void NetworkDebuger::OnCloned(const engine::CloneMap& map) { map.Remap(debugCanvaGO); }
