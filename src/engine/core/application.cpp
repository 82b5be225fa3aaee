#include "engine/core/application.h"

#include <utility>

namespace engine {

namespace {
std::filesystem::path& DataPath() {
  static std::filesystem::path path;
  return path;
}
}  // namespace

const std::filesystem::path& Application::persistentDataPath() { return DataPath(); }
void Application::SetPersistentDataPath(std::filesystem::path path) { DataPath() = std::move(path); }

}  // namespace engine
