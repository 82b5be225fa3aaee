#pragma once
// The avatar pictures: loaded once at boot from the content folder "Textures/Multi", where
// avatar i is the picture named "multi_avatars_i", and found again by avatar index.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Texture;
}

class AvatarsNames {
 public:
  static constexpr std::string_view NAME_PREFIX = "multi_avatars";
  // "multi_avatars_" followed by the index.
  static std::string GetName(int index);
};

class AvatarsLoader {
 public:
  using Picture = std::shared_ptr<engine::Texture>;
  static constexpr std::string_view AVATARS_PATH = "Textures/Multi";

  // The loaded pictures and their names, in avatar order.
  static std::vector<Picture> avatars;
  static std::vector<std::string> names;

  // Loads every avatar picture of the folder, by index from 0 until one is missing.
  static void LoadAvatars();
  static int AvatarsAmount() { return static_cast<int>(avatars.size()); }
  // The picture of the avatar; an index outside the loaded ones gives avatar 0 (null when none).
  static Picture GetAvatar(int index);
  // Position of the named picture among the loaded ones; -1 when none.
  static int GetAvatarIndex(std::string_view name);
};
