/*
 * Dresses one key of the wall. SetKeyStatus shows either the keychain or the placeholder, while
 * SetKeyName fills in the text, logo and cool part whichever of them is showing.
 */
#include "menu/KeyKeychain.h"

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"

std::string KeyKeychain::WrapName(std::string_view name) {
  std::string out;
  size_t lineLength = 0;
  bool first = true;
  size_t from = 0;
  // An empty name still makes one pass, with an empty word, and returns an empty string.
  while (from <= name.size()) {
    size_t at = name.find(' ', from);
    if (at == std::string_view::npos) at = name.size();
    const std::string_view word = name.substr(from, at - from);
    from = at + 1;
    if (first) {
      out.assign(word);
      lineLength = word.size();
      // "Grand Tourer Extra" counts 5 + 6 = 11 letters and stays on one line; 5 more would make
      // 16, so "Extra" starts the next.
      first = false;
    } else if (lineLength + word.size() > kLineLetters) {
      out += '\n';
      out += word;
      lineLength = word.size();
    } else {
      out += ' ';
      out += word;
      lineLength += word.size();
    }
    if (at == name.size()) break;
  }
  return out;
}

void KeyKeychain::SetKeyStatus(bool unlocked) {
  if (engine::GameObject* k = keychain.Get()) k->SetActive(unlocked);
  if (engine::GameObject* p = placeholder.Get()) p->SetActive(!unlocked);
}

void KeyKeychain::SetKeyName(std::string_view name, std::shared_ptr<engine::Texture> carLogo, bool isCool) {
  std::string text = WrapName(name);
  // Added after wrapping, so the tag's letters are not counted and the tag is not broken up.
  if (isCool) text += "\n<color=#FFBF50>COOL</color>";
  if (engine::ui::WorldText* t = placeholderText.Get()) t->SetText(std::move(text));
  if (carLogo)
    if (engine::Renderer* r = logoMaterial.Get()) r->material()->SetMainTexture(std::move(carLogo));
  if (engine::GameObject* c = keychainCool.Get()) c->SetActive(isCool);
}

void KeyKeychain::OnCloned(const engine::CloneMap& map) {
  SwingingRing::OnCloned(map);
  for (ObjectRef* o : {&placeholder, &keychain, &keychainCool}) map.Remap(*o);
  map.Remap(placeholderText);
  map.Remap(logoMaterial);
}
