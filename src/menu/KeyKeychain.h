#pragma once
// One key of the key wall: the car's keychain once earned, else a placeholder with the car's name
// (and the "COOL" line on a cool key); the car's logo on the keychain.
#include <memory>
#include <string>
#include <string_view>

#include "menu/SwingingRing.h"

namespace engine {
class Renderer;
class Texture;
namespace ui {
class WorldText;
}
}  // namespace engine

class KeyKeychain : public SwingingRing {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  static constexpr size_t kLineLetters = 12;

  ObjectRef placeholder, keychain, keychainCool;
  engine::Ref<engine::ui::WorldText> placeholderText;
  engine::Ref<engine::Renderer> logoMaterial;

  void SetKeyStatus(bool unlocked);
  // `carLogo` may be null: the key keeps the badge it has.
  void SetKeyName(std::string_view name, std::shared_ptr<engine::Texture> carLogo, bool isCool);
  void OnCloned(const engine::CloneMap& map) override;

  // The name broken into lines of at most 12 letters, blanks not counted; a single longer word
  // stays whole on its line.
  static std::string WrapName(std::string_view name);
};
