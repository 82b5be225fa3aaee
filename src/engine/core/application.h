#pragma once
// Where the program keeps what it writes for the player: the data folder the command line chose
// (the save, the log, pictures taken in the game). Empty until the program sets it.
#include <filesystem>

namespace engine {

class Application {
 public:
  static const std::filesystem::path& persistentDataPath();
  static void SetPersistentDataPath(std::filesystem::path path);
};

}  // namespace engine
