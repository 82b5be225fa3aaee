/*
 * Fills two parallel lists, pictures and names, so that one index serves both. The lookups read
 * only these lists and find nothing until LoadAvatars has run.
 */
#include "catalogue/AvatarsLoader.h"

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/scene/assets.h"

std::vector<AvatarsLoader::Picture> AvatarsLoader::avatars;
std::vector<std::string> AvatarsLoader::names;

std::string AvatarsNames::GetName(int index) { return std::string(NAME_PREFIX) + "_" + std::to_string(index); }

void AvatarsLoader::LoadAvatars() {
  // Cleared first so that loading again rebuilds the lists instead of doubling them.
  avatars.clear();
  names.clear();
  for (int i = 0;; ++i) {
    std::string name = AvatarsNames::GetName(i);
    std::string path = std::string(AVATARS_PATH) + "/" + name;
    Picture picture = engine::Content::Load<engine::Texture2D>(path);
    // The first gap ends the search: with pictures 0, 1 and 3 present, only 0 and 1 are loaded.
    if (!picture) break;
    avatars.push_back(std::move(picture));
    names.push_back(std::move(name));
  }
  if (avatars.empty()) engine::Log::Warning("no avatar pictures in '", AVATARS_PATH, "'");
}

AvatarsLoader::Picture AvatarsLoader::GetAvatar(int index) {
  // Must come before the fallback below, which relies on picture 0 being there.
  if (avatars.empty()) return nullptr;
  if (index < 0 || index >= AvatarsAmount()) index = 0;
  return avatars[static_cast<size_t>(index)];
}

int AvatarsLoader::GetAvatarIndex(std::string_view name) {
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  // Passed on to GetAvatar, -1 gives the first picture.
  return -1;
}
