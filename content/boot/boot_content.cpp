#include "content/registry.h"
#include "engine/scene/scene_manager.h"

namespace content {

void RegisterBootContent() { engine::SceneManager::Register(kBootScene, [] {}); }

}  // namespace content
