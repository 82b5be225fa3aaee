#include "content/registry.h"

#include "engine/scene/scene_manager.h"

namespace content {

void RegisterGameContent() {
  // Build order matters: scenes are also loaded by index.
  engine::SceneManager::Register(kBootScene, [] {});
}

}  // namespace content
