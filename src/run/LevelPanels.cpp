// The two level panels: what they show is decided by the manager; these only put it on screen.
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "run/ChallengeDescription.h"
#include "run/LevelingInfo.h"
#include "run/LevelingManager.h"
#include "run/LevelTable.h"
#include "run/LevelingUI.h"

namespace {

using ObjectRef = engine::Ref<engine::GameObject>;
using TextRef = engine::Ref<engine::ui::Text>;

// An unset or dead reference is skipped, so a panel can lack some of these objects.
void Show(const ObjectRef& ref, bool on) {
  if (engine::GameObject* o = ref.Get()) o->SetActive(on);
}
// Switches the whole object that holds the text, so the string stays in place while it is hidden.
void ShowText(const TextRef& ref, bool on) {
  if (engine::ui::Text* t = ref.Get()) t->gameObject()->SetActive(on);
}
// Activates the line as well as filling it, because ShowFinal on either panel switches the
// challenge lines off.
void SetLine(const TextRef& ref, const std::string& text) {
  if (engine::ui::Text* t = ref.Get()) {
    t->gameObject()->SetActive(true);
    t->SetText(text);
  }
}
// `n` counts from 1: 3 shows c3 and hides the other four. A number outside 1 to 5 matches none,
// which is how ShowCar(0) clears every car.
void ShowOnly(int n, const ObjectRef& c1, const ObjectRef& c2, const ObjectRef& c3, const ObjectRef& c4,
              const ObjectRef& c5) {
  const ObjectRef* cars[5] = {&c1, &c2, &c3, &c4, &c5};
  for (int i = 0; i < 5; ++i) Show(*cars[i], i + 1 == n);
}

// Length in 16-bit text units, as the done mark is measured against the line it covers.
size_t Utf16Length(const std::string& s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size();) {
    // The lead byte gives the length of the UTF-8 sequence, so `i` has to land on a lead byte each
    // time round.
    const auto c = static_cast<unsigned char>(s[i]);
    const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    // A four-byte character takes a surrogate pair in UTF-16. "a", "é" and one emoji are 1 + 2 + 4
    // bytes but count 1 + 1 + 2 = 4 units.
    n += len == 4 ? 2 : 1;
    i += len;
  }
  return n;
}

// The mark's text is only blanks, one more than the units in its line: a 7-unit line gives 8, a
// missing line gives 1. It measures the line's current text, so SetTexts has to run before the
// ShowChallenge calls.
void ShowDoneMark(const TextRef& mark, const TextRef& line, bool isDone) {
  engine::ui::Text* m = mark.Get();
  if (!m) return;
  const size_t count = (line.Get() ? Utf16Length(line.Get()->text()) : 0) + 1;
  std::string spaces;
  spaces.reserve(count * 2);
  // A no-break space, two bytes in UTF-8, hence the doubled reserve above.
  for (size_t i = 0; i < count; ++i) spaces += "\xC2\xA0";
  m->SetText(spaces);
  m->gameObject()->SetActive(isDone);
}

}  // namespace

// --- LevelingUI ---

void LevelingUI::OnEnable() {
  // The panel passes itself to the manager each time it is enabled; without a manager it keeps its
  // present contents.
  if (LevelingManager::Instance) LevelingManager::Instance->ShowProgress(this);
}

void LevelingUI::OnCloned(const engine::CloneMap& map) {
  // The lists hold pointers so that Remap works on the members themselves. A reference added to
  // this panel needs an entry here too.
  for (TextRef* r : {&levelText, &challenge1Text, &challenge2Text, &challenge3Text}) map.Remap(*r);
  for (ObjectRef* r : {&car1, &car2, &car3, &car4, &car5, &ch1Icon, &ch2Icon, &ch3Icon, &finalText}) map.Remap(*r);
}

void LevelingUI::SetTexts(const std::string& title, const std::string& ch1, const std::string& ch2,
                          const std::string& ch3) {
  if (engine::ui::Text* t = levelText.Get()) t->SetText(title);
  SetLine(challenge1Text, ch1);
  SetLine(challenge2Text, ch2);
  SetLine(challenge3Text, ch3);
}

void LevelingUI::ShowChallenge1(bool isDone) { Show(ch1Icon, isDone); }
void LevelingUI::ShowChallenge2(bool isDone) { Show(ch2Icon, isDone); }
void LevelingUI::ShowChallenge3(bool isDone) { Show(ch3Icon, isDone); }

void LevelingUI::ShowFinal() {
  for (const TextRef* t : {&challenge1Text, &challenge2Text, &challenge3Text}) ShowText(*t, false);
  // No car has number 0, so all five go dark.
  ShowCar(0);
  Show(finalText, true);
  ShowText(levelText, false);
}

void LevelingUI::ShowCar(int n) { ShowOnly(n, car1, car2, car3, car4, car5); }

// --- LevelingInfo ---

void LevelingInfo::OnEnable() {
  if (LevelingManager::Instance) LevelingManager::Instance->ShowProgress(this);
}

void LevelingInfo::OnCloned(const engine::CloneMap& map) {
  for (TextRef* r : {&levelText, &levelTitle, &challenge1Text, &challenge2Text, &challenge3Text, &challenge1Done,
                     &challenge2Done, &challenge3Done, &carDescr})
    map.Remap(*r);
  for (ObjectRef* r : {&car1, &car2, &car3, &car4, &car5, &finalText}) map.Remap(*r);
}

// Also undoes part of ShowFinal by bringing back the car description and hiding the final text.
// The done marks are left to the ShowChallenge calls. `level` serves only to look up the next free
// car.
void LevelingInfo::SetTexts(const std::string& title, const std::string& ch1, const std::string& ch2,
                            const std::string& ch3, int level) {
  if (engine::ui::Text* t = levelText.Get()) t->SetText(title);
  if (engine::ui::Text* t = levelTitle.Get()) t->SetText("Level " + title);
  SetLine(challenge1Text, ch1);
  SetLine(challenge2Text, ch2);
  SetLine(challenge3Text, ch3);
  ShowText(carDescr, true);
  Show(finalText, false);
  if (engine::ui::Text* t = carDescr.Get())
    t->SetText("Next FREE CAR at LEVEL " + std::to_string(level_table::NextFreeCarLevel(level)) + "!");
}

void LevelingInfo::ShowChallenge1(bool isDone) { ShowDoneMark(challenge1Done, challenge1Text, isDone); }
void LevelingInfo::ShowChallenge2(bool isDone) { ShowDoneMark(challenge2Done, challenge2Text, isDone); }
void LevelingInfo::ShowChallenge3(bool isDone) { ShowDoneMark(challenge3Done, challenge3Text, isDone); }

void LevelingInfo::ShowFinal() {
  for (const TextRef* t : {&challenge1Text, &challenge2Text, &challenge3Text, &carDescr}) ShowText(*t, false);
  // The marks are objects separate from their lines, so hiding the lines would not hide them.
  for (const TextRef* t : {&challenge1Done, &challenge2Done, &challenge3Done}) ShowText(*t, false);
  ShowCar(0);
  Show(finalText, true);
  // The count is written out in both strings here, not read from the level table, so a change to
  // the number of levels has to be repeated in them.
  if (engine::ui::Text* t = levelText.Get()) t->SetText("20/20");
  if (engine::ui::Text* t = levelTitle.Get()) t->SetText("Level 20/20");
}

void LevelingInfo::ShowCar(int n) { ShowOnly(n, car1, car2, car3, car4, car5); }

void LevelingInfo::ShowCHDescr(int index) {
  // The index goes through unchanged, and the call does nothing while no description panel is
  // registered.
  if (ChallengeDescription::Instance) ChallengeDescription::Instance->ShowDescription(index);
}
