/*
 * Puts one achievement's texts, lock state and highlight onto its scene objects, and keeps the
 * title and description for reading back. SetAchievement writes the texts, while the two status
 * methods only switch objects on and off, so they can be called again without rewriting the texts.
 * A widget whose reference yields nothing is skipped.
 */
#include "menu/AchKeychain.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace {
void Show(const AchKeychain::ObjectRef& o, bool shown) {
  if (engine::GameObject* g = o.Get()) g->SetActive(shown);
}
void Write(const AchKeychain::TextRef& t, std::string text) {
  if (engine::ui::WorldText* w = t.Get()) w->SetText(std::move(text));
}
std::string Blanks(std::string s) {
  std::replace(s.begin(), s.end(), '\n', ' ');
  return s;
}
}  // namespace

int AchKeychain::Progress(int value, int steps) {
  // A target of one step (or a table entry without a real target) has no percent to show.
  if (steps <= 1) return -1;
  // 1 of 3 steps gives 33, and 5 of 3 is held at 100. A negative value ends at -1 at the lowest,
  // which SetAchievement writes as an empty text.
  const int percent = engine::RoundToInt(static_cast<double>(value) * 100.0 / steps);
  return std::clamp(percent, -1, 100);
}

void AchKeychain::SetAchievement(const std::string& name, bool hidden, int progress, const std::string& description) {
  Write(keychainText, name);
  Write(placeholderText, hidden ? "???" : name);
  Write(placeholderProgress, progress < 0 ? std::string() : std::to_string(progress) + "%");
  achName = hidden ? "???" : name;
  achDescr = hidden ? "???" : description;
}

void AchKeychain::SetAchievementStatus(bool unlocked) {
  Show(keychain, unlocked);
  Show(placeholder, !unlocked);
}

void AchKeychain::SetAchActive(bool isActive) {
  Show(keychainActive, isActive);
  Show(placeholderActive, isActive);
}

std::string AchKeychain::GetName() const { return Blanks(achName); }
std::string AchKeychain::GetDescription() const { return Blanks(achDescr); }

void AchKeychain::OnCloned(const engine::CloneMap& map) {
  SwingingRing::OnCloned(map);
  // A cloned entry has to switch its own children, so its references go through the map after the
  // base class has done its part.
  for (ObjectRef* o : {&placeholder, &keychain, &keychainActive, &placeholderActive}) map.Remap(*o);
  for (TextRef* t : {&keychainText, &placeholderText, &placeholderProgress}) map.Remap(*t);
}
