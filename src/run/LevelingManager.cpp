/*
 * Counts run events against the three challenge slots of the current level and keeps level, values
 * and done flags as one semicolon-separated text, which is stored locally and merged with the
 * cloud's. LoadProgress fills the slots from that text and the level table, and ReportProgress
 * then moves a value and sets its done flag, without saving or raising the level. That happens in
 * ShowProgress for a LevelingUI, which turns done into shown, raises the level once all three are
 * shown, saves, and leaves the timed effects to the sequences Stamp and LevelUp.
 */
#include "run/LevelingManager.h"

#include "menu/PlayerPresenter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "catalogue/AudioManager.h"
#include "catalogue/CarsManager.h"
#include "catalogue/ManagerSingleton.h"
#include "catalogue/TrackManager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/storage/kv_store.h"
#include "engine/ui/text.h"
#include "online/GPG.h"
#include "run/LevelTable.h"
#include "run/LevelingInfo.h"
#include "run/LevelingUI.h"

// Claimed in Awake and released in OnDestroy, so it is null until a manager has woken.
LevelingManager* LevelingManager::Instance = nullptr;

namespace {

// Car indices that count as police; the search is linear, so their order does not matter. An index
// added here no longer matches a table row that names it by number, as ReportProgress turns it
// into -1 first.
constexpr std::array<int, 10> kPoliceCars = {4, 16, 17, 35, 46, 58, 84, 105, 127, 146};

// The stored text: the level, the three values with two decimals, the three done flags.
struct Progress {
  // The defaults describe a new player, and LoadProgress falls back on them when the stored text
  // is refused.
  int level = 0;
  std::array<float, 3> values{};
  std::array<bool, 3> done{};
};

// The pieces are views into `text`, so it must outlive them. Empty pieces are kept: "1;;" gives
// "1", "" and "", and an empty text gives one empty piece, which lets the caller's field count
// catch a damaged text.
std::vector<std::string_view> Split(std::string_view text) {
  std::vector<std::string_view> out;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(';', start);
    out.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return out;
    start = end + 1;
  }
}

// The whole field has to be the number: "3x" fails because parsing stops before the end, and an
// empty or overflowing field fails through `ec`. On those errors from_chars leaves `out` as it
// was.
template <class T>
bool ParseNumber(std::string_view field, T& out) {
  const char* end = field.data() + field.size();
  auto [ptr, ec] = std::from_chars(field.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Seven fields, each a number; nullopt-like false for anything else.
bool ParseText(std::string_view text, Progress& out) {
  // The order is level, three values, three flags. "3;3.00;12.00;7.00;1;0;0" is currentLevel 3
  // with 3 doughnuts (done), 12 caps and 7 overtaken cars. A failure further down can leave `out`
  // partly written, so callers must drop it when this returns false.
  const auto fields = Split(text);
  if (fields.size() != 7) return false;
  if (!ParseNumber(fields[0], out.level)) return false;
  for (size_t i = 0; i < 3; ++i) {
    // from_chars also accepts "inf" and "nan"; a NaN would make the later comparisons with the
    // target false for good.
    if (!ParseNumber(fields[1 + i], out.values[i]) || !std::isfinite(out.values[i])) return false;
    int flag = 0;
    if (!ParseNumber(fields[4 + i], flag)) return false;
    // Any whole number is accepted as a flag, but 1 alone means done; a 2 reads as not done.
    out.done[i] = flag == 1;
  }
  return true;
}

// Stored values are rounded to hundredths, so 0.456 comes back as 0.46. The buffer holds even the
// largest float, which needs 39 digits before the point.
std::string F2(float v) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(v));
  return buffer;
}

// These helpers skip a reference that resolves to nothing, so a window with an unset field still
// shows the rest.
void SetText(const LevelingManager::TextRef& ref, const std::string& text) {
  if (engine::ui::Text* t = ref.Get()) t->SetText(text);
}
void Show(const LevelingManager::ObjectRef& ref, bool on) {
  if (engine::GameObject* o = ref.Get()) o->SetActive(on);
}
// Switches the game object that carries the text, not just its wording.
void ShowText(const LevelingManager::TextRef& ref, bool on) {
  if (engine::ui::Text* t = ref.Get()) t->gameObject()->SetActive(on);
}

}  // namespace

// Fills both lists before Awake needs them, with matching indices: levels[i] and
// challengeDescriptions[i] come from the same table row. The long descriptions are not copied.
LevelingManager::LevelingManager() {
  levels.reserve(level_table::kLevels);
  challengeDescriptions.reserve(level_table::kLevels);
  for (const level_table::LevelRow& row : level_table::kLevelsTable) {
    std::array<ChallengeData, 3> data;
    std::array<std::string, 3> titles;
    for (size_t k = 0; k < 3; ++k) {
      data[k] = ChallengeData(row[k].type, row[k].target, row[k].track, row[k].car);
      titles[k] = row[k].title;
    }
    levels.push_back(data);
    challengeDescriptions.push_back(titles);
  }
}

void LevelingManager::Awake() {
  // A manager that does not get the claim stops here and leaves the stored progress unread.
  if (!singleton::Claim(Instance, this)) return;
  LoadProgress();
  engine::Log::Info("LevelingManager ready at level ", currentLevel);
}

void LevelingManager::OnDestroy() { singleton::Release(Instance, this); }

// A new reference field has to be added to one of these lists, or a clone's copy of it is not
// passed through the clone map.
void LevelingManager::OnCloned(const engine::CloneMap& map) {
  for (ObjectRef* r : {&carCanvas, &car1Panel, &car2Panel, &car3Panel, &car4Panel, &car5Panel, &infoCanvas, &info1Panel,
                       &info2Panel, &info3Panel, &info4Panel, &info5Panel, &chall1IconDone, &chall2IconDone,
                       &chall3IconDone})
    map.Remap(*r);
  for (TextRef* r : {&carTitle, &carDescr, &infoTitle, &infoDescr, &infoChall1Descr, &infoChall2Descr, &infoChall3Descr})
    map.Remap(*r);
  map.Remap(playerPresenter);
}

// The slot points at this manager's own fields, so writing through it changes them. The values
// must follow the order of Slot's members: max, level and car are all int pointers, and swapping
// two would compile without a word. Any k other than 0 or 1 gives the third slot.
LevelingManager::Slot LevelingManager::SlotAt(int k) {
  switch (k) {
    case 0:
      return {&challenge1, &challenge1Max, &challenge1Level, &challenge1Car, &challenge1Value, &challenge1Done,
              &challenge1Shown, &challenge1Descr};
    case 1:
      return {&challenge2, &challenge2Max, &challenge2Level, &challenge2Car, &challenge2Value, &challenge2Done,
              &challenge2Shown, &challenge2Descr};
    default:
      return {&challenge3, &challenge3Max, &challenge3Level, &challenge3Car, &challenge3Value, &challenge3Done,
              &challenge3Shown, &challenge3Descr};
  }
}

// --- stored progress ---

void LevelingManager::LoadProgress() {
  const std::string text = engine::Prefs::GetString(kProgressKey, kDefaultProgress);
  Progress p;
  // Level 20 is accepted: it is the finished state after the last row.
  if (!ParseText(text, p) || p.level < 0 || p.level > kMaxLevel) {
    // A damaged text would otherwise leave the slots half-read; the player starts the levels again
    // rather than playing on a level that does not exist.
    engine::Log::Warning("LevelingManager: the stored \"", kProgressKey, "\" is not a level progress; level 0 it is");
    p = Progress{};
  }
  currentLevel = p.level;
  // Has to come before the loop, which clamps each value to the target set here; a stored 60 for a
  // 50 caps challenge becomes 50.
  if (currentLevel < kMaxLevel) LoadLevel(currentLevel);
  // A stored done flag also counts as shown, so it is not stamped again. If all three were stored
  // as done, the next ShowProgress on a LevelingUI raises the level straight away.
  for (int k = 0; k < 3; ++k) {
    Slot s = SlotAt(k);
    const float target = static_cast<float>(*s.max);
    *s.value = currentLevel < kMaxLevel ? std::clamp(p.values[static_cast<size_t>(k)], 0.0f, target) : 0;
    *s.done = *s.shown = p.done[static_cast<size_t>(k)];
  }
}

// Must write the seven fields in the order ParseText reads them. The shown flags are not stored.
std::string LevelingManager::GetProgress() const {
  std::string text = std::to_string(currentLevel);
  for (float v : {challenge1Value, challenge2Value, challenge3Value}) text += ";" + F2(v);
  for (bool d : {challenge1Done, challenge2Done, challenge3Done}) text += d ? ";1" : ";0";
  return text;
}

void LevelingManager::SaveProgress() const { engine::Prefs::SetString(kProgressKey, GetProgress()); }

// Replaces type, target and filters but leaves value, done and shown alone, so a caller changing
// the level must also clear or set those. A level without a row, such as 20, changes nothing.
void LevelingManager::LoadLevel(int level) {
  if (level < 0 || level >= static_cast<int>(levels.size())) return;
  for (int k = 0; k < 3; ++k) {
    const ChallengeData& c = levels[static_cast<size_t>(level)][static_cast<size_t>(k)];
    Slot s = SlotAt(k);
    *s.type = c.challenge;
    *s.max = c.value;
    *s.level = c.level;
    *s.car = c.car;
  }
}

std::string LevelingManager::ChallengeDescription(int challenge) const {
  if (currentLevel < 0 || currentLevel >= static_cast<int>(challengeDescriptions.size()) || challenge < 0 ||
      challenge > 2)
    return {};
  return challengeDescriptions[static_cast<size_t>(currentLevel)][static_cast<size_t>(challenge)];
}

// A text that does not parse leaves both the slots and the stored progress untouched.
void LevelingManager::ParseProgress(const std::string& levelTxt) {
  Progress cloud;
  if (!ParseText(levelTxt, cloud)) {
    engine::Log::Warning("LevelingManager: the cloud's level piece is not a level progress; kept the local one");
    return;
  }
  if (cloud.level < 0 || cloud.level > kMaxLevel) {
    engine::Log::Warning("LevelingManager: the cloud's level ", cloud.level, " is out of range; clamped");
    // Unlike LoadProgress, an impossible level is pulled to the nearest end: 25 becomes 20 and
    // merges as a finished game.
    cloud.level = std::clamp(cloud.level, 0, kMaxLevel);
  }
  if (cloud.level == currentLevel) {
    for (int k = 0; k < 3; ++k) {
      Slot s = SlotAt(k);
      const float v = std::clamp(cloud.values[static_cast<size_t>(k)], 0.0f, static_cast<float>(*s.max));
      // Value and flag are taken together, and on a tie the local pair stays. With 12 caps here
      // and 30 in the cloud, 30 and its flag win. A challenge finished here sits at its target,
      // which the clamped cloud value cannot exceed, so it stays done.
      if (v > *s.value) {
        *s.value = v;
        *s.done = *s.shown = cloud.done[static_cast<size_t>(k)];
      }
    }
    if (currentLevel < kMaxLevel) LoadLevel(currentLevel);
  } else if (cloud.level > currentLevel) {
    currentLevel = cloud.level;
    // Loads the new targets first, as the loop clamps against them.
    if (currentLevel < kMaxLevel) LoadLevel(currentLevel);
    for (int k = 0; k < 3; ++k) {
      Slot s = SlotAt(k);
      *s.value = currentLevel < kMaxLevel
                     ? std::clamp(cloud.values[static_cast<size_t>(k)], 0.0f, static_cast<float>(*s.max))
                     : 0;
      *s.done = *s.shown = cloud.done[static_cast<size_t>(k)];
    }
  }
  // Refreshes the level label when the scene has one, even if the merge changed nothing.
  if (engine::GameObject* shown = engine::GameObject::Find("LevelCurrent")) {
    if (auto* text = shown->GetComponent<engine::ui::Text>()) text->SetText(std::to_string(currentLevel));
  }
  // The merged progress is kept at once: a quit before the next panel must not lose it.
  SaveProgress();
}

// Clears the counters and loads the first row, so the slots in memory agree with the text stored
// and returned. Cars already unlocked are not touched here.
std::string LevelingManager::ResetProgress() {
  currentLevel = 0;
  ClearLevel();
  engine::Prefs::SetString(kProgressKey, kDefaultProgress);
  LoadLevel(0);
  return kDefaultProgress;
}

// Types, targets and filters stay, so a change of level needs LoadLevel as well.
void LevelingManager::ClearLevel() {
  for (int k = 0; k < 3; ++k) {
    Slot s = SlotAt(k);
    *s.value = 0;
    *s.done = *s.shown = false;
  }
}

// --- counting ---

bool LevelingManager::IsPoliceCar(int carIndex) {
  return std::find(kPoliceCars.begin(), kPoliceCars.end(), carIndex) != kPoliceCars.end();
}

void LevelingManager::ReportProgress(ChallengeType challenge, float value, bool addIt) {
  if (currentLevel >= kMaxLevel) return;
  int car = CarsManager::Instance ? CarsManager::Instance->currentCarIndex : 0;
  // Done before the filter test, so that one table value covers the whole police list.
  if (IsPoliceCar(car)) car = -1;

  // The search ends at the first slot of this type; if that one is done or its filters fail, no
  // other slot is tried.
  int found = -1;
  for (int k = 0; k < 3; ++k)
    if (*SlotAt(k).type == challenge) {
      found = k;
      break;
    }
  if (found < 0) return;
  Slot slot = SlotAt(found);
  if (*slot.done) return;
  const int track = TrackManager::Instance ? TrackManager::Instance->currentTrackIndex : 0;
  // The filter is one above the track index: 2 lets track index 1 count, and 0 lets each track
  // count.
  if (*slot.level > 0 && *slot.level != track + 1) return;
  if (*slot.car != 0 && *slot.car != car) return;

  float& progress = *slot.value;
  // Without `addIt` the best value stays, except for a drift, which follows the latest report:
  // with a target of 5, reports of 3.2 and then 1.0 leave 1.0, and 5.1 finishes it. Once done, the
  // early return above protects the result.
  if (addIt) progress += value;
  else if (challenge == ChallengeType::Drift || value > progress) progress = value;
  // Capped so that a line never reads past its target: 98 plus 5 towards 100 is kept as 100.
  if (progress >= static_cast<float>(*slot.max)) {
    *slot.done = true;
    progress = static_cast<float>(*slot.max);
  }
}

bool LevelingManager::IsLearner() const { return challenge3 == ChallengeType::LearnDrive && !challenge3Done; }

// --- presentation ---

std::string LevelingManager::ChallengeLine(int slot) const {
  const Slot s = SlotAt(slot);
  std::string line = ChallengeDescription(slot);
  // A target of 1 needs no counter, and for Town the target is which town to reach, not an amount.
  if (*s.max < 2 || *s.type == ChallengeType::Town) return line;
  char shown[48];
  if (*s.type == ChallengeType::Drive || *s.type == ChallengeType::Drift) {
    // Rounded down to tenths, so a line never claims more than was driven; the small bias keeps
    // 0.7 from reading 0.6.
    const double tenths = std::floor(static_cast<double>(*s.value) * 10 + 1e-4);
    // 4.96 becomes 49 tenths and reads "4.9", where plain rounding would show 5.0 before the
    // challenge is done.
    std::snprintf(shown, sizeof shown, "%.1f", tenths * 0.1);
  } else {
    std::snprintf(shown, sizeof shown, "%.0f", static_cast<double>(*s.value));
  }
  return line + " <b>(" + shown + "/" + std::to_string(*s.max) + ")</b>";
}

// Marks lines by the shown flags, so a challenge finished but not yet stamped on a LevelingUI
// still appears open here.
void LevelingManager::ShowProgress(LevelingInfo* lvlui) {
  if (!lvlui) return;
  if (currentLevel > kMaxLevel - 1) {
    lvlui->ShowFinal();
    return;
  }
  challenge1Descr = "1. " + ChallengeLine(0);
  challenge2Descr = "2. " + ChallengeLine(1);
  challenge3Descr = "3. " + ChallengeLine(2);
  lvlui->SetTexts(std::to_string(currentLevel) + "/20", challenge1Descr, challenge2Descr, challenge3Descr, currentLevel);
  lvlui->ShowCar(level_table::FreeCarIcon(currentLevel));
  lvlui->ShowChallenge1(challenge1Shown);
  lvlui->ShowChallenge2(challenge2Shown);
  lvlui->ShowChallenge3(challenge3Shown);
}

// Draws the state as last shown, then starts the stamps for what has been finished since. This
// call moves the level on, so it is more than a redraw.
void LevelingManager::ShowProgress(LevelingUI* lvlui) {
  if (!lvlui) return;
  if (currentLevel > kMaxLevel - 1) {
    lvlui->ShowFinal();
    return;
  }
  challenge1Descr = ChallengeLine(0);
  challenge2Descr = ChallengeLine(1);
  challenge3Descr = ChallengeLine(2);
  lvlui->SetTexts("LEVEL " + std::to_string(currentLevel) + "/20", challenge1Descr, challenge2Descr, challenge3Descr);
  lvlui->ShowCar(level_table::FreeCarIcon(currentLevel));
  lvlui->ShowChallenge1(challenge1Shown);
  lvlui->ShowChallenge2(challenge2Shown);
  lvlui->ShowChallenge3(challenge3Shown);
  // The sequences outlive this call, so they get a Ref to look up again after each wait, not the
  // bare pointer.
  engine::Ref<LevelingUI> panel = lvlui;
  for (int k = 0; k < 3; ++k) {
    Slot s = SlotAt(k);
    // The flag is set at once, not when the stamp lands, so a second call during the delay does
    // not stamp twice.
    if (*s.done && !*s.shown) {
      *s.shown = true;
      StartSequence(Stamp(panel, k));
    }
  }
  if (AllShown()) {
    // Comes before LevelUp, which presents the new level, and before the save below, so closing
    // the panel early does not lose the level.
    RaiseLevel();
    StartSequence(LevelUp(panel));
  }
  SaveProgress();
}

void LevelingManager::RaiseLevel() {
  ClearLevel();
  ++currentLevel;
  // From 19 to 20 there is no row to load; the slots keep their old types, and ReportProgress
  // stops at its level check.
  if (currentLevel < kMaxLevel) LoadLevel(currentLevel);
  engine::Log::Info("LevelingManager: level ", currentLevel, " reached");
  // The level's free car is the player's from this moment, whatever the screens do next.
  if (const int free = level_table::FreeCarAt(currentLevel); free > 0 && CarsManager::Instance) {
    // FreeCarAt counts from 1: level 6 gives 2, which is entry 1, car 40.
    const int car = level_table::kFreeCars[static_cast<size_t>(free - 1)];
    CarsManager::Instance->UnlockCar(car);
    engine::Log::Info("LevelingManager: car ", car, " is free at level ", currentLevel);
  }
}

engine::Sequence LevelingManager::Stamp(engine::Ref<LevelingUI> panel, int slot) {
  // Staggered so that several stamps land one after another, each before LevelUp's first
  // one-second wait ends.
  static constexpr double kDelays[3] = {0.4, 0.55, 0.7};
  co_await engine::WaitRealSeconds(kDelays[slot]);
  if (AudioManager::Instance) AudioManager::Instance->StampSound(0.3f);
  if (LevelingUI* ui = panel.Get()) {
    if (slot == 0) ui->ShowChallenge1(true);
    else if (slot == 1) ui->ShowChallenge2(true);
    else ui->ShowChallenge3(true);
  }
}

engine::Sequence LevelingManager::LevelUp(engine::Ref<LevelingUI> panel) {
  // Copied before the first wait, so the window, title and icon all speak of the same level.
  const int level = currentLevel;
  co_await engine::WaitRealSeconds(1.0);
  if (const int free = level_table::FreeCarAt(level); free > 0) {
    Show(carCanvas, true);
    const ObjectRef* panels[5] = {&car1Panel, &car2Panel, &car3Panel, &car4Panel, &car5Panel};
    // Turns on the panel of this car and turns off the other four, which may be on from an earlier
    // level.
    for (int i = 0; i < 5; ++i) Show(*panels[i], i == free - 1);
    SetText(carTitle, "FREE CAR!");
    if (level >= kMaxLevel) {
      SetText(carDescr, "You get a new FREE CAR! Congratulations! You've unlocked all unique cars!");
      if (LevelingUI* ui = panel.Get()) ShowFinal(ui);
    } else {
      SetText(carDescr, "You get a new FREE CAR for reaching next level!");
    }
  }
  co_await engine::WaitRealSeconds(1.0);
  if (AudioManager::Instance) AudioManager::Instance->Rocket();
  // Runs before the panel is looked at again, so closing it does not stop the cloud save.
  if (GPG* gpg = GPG::Instance) {
    gpg->AddTimePlayed(1);
    gpg->SaveGameNow();
  }
  if (level >= kMaxLevel) co_return;
  const std::string title = "LEVEL " + std::to_string(level) + "/20";
  // Turns the lines over one at a time: each pass rewrites one description, and the later ones
  // still hold the old level's text until their turn. The shown flags were cleared by RaiseLevel,
  // so the old marks go too.
  for (int k = 0; k < 3; ++k) {
    LevelingUI* ui = panel.Get();
    // The panel may have gone during a wait; nothing is left to update then.
    if (!ui) co_return;
    Slot s = SlotAt(k);
    if (k == 0) ui->ShowChallenge1(*s.shown);
    else if (k == 1) ui->ShowChallenge2(*s.shown);
    else ui->ShowChallenge3(*s.shown);
    *s.descr = ChallengeLine(k);
    ui->SetTexts(title, challenge1Descr, challenge2Descr, challenge3Descr);
    co_await engine::WaitRealSeconds(0.15);
  }
  // Points to the next car: reaching level 3 gives icon 2, the car of level 6.
  if (LevelingUI* ui = panel.Get()) ui->ShowCar(level_table::FreeCarIcon(level));
}

void LevelingManager::ShowFinal(LevelingUI* lvlui) {
  if (lvlui) lvlui->ShowFinal();
}

void LevelingManager::ShowInfo() {
  Show(infoCanvas, true);
  const int next = level_table::NextFreeCarLevel(currentLevel);
  const int icon = level_table::FreeCarIcon(currentLevel);
  const ObjectRef* panels[5] = {&info1Panel, &info2Panel, &info3Panel, &info4Panel, &info5Panel};
  // Shows the car still to be won; at level 20 FreeCarIcon stays at 5, the last one.
  for (int i = 0; i < 5; ++i) Show(*panels[i], i == icon - 1);
  if (PlayerPresenter* profile = playerPresenter.Get()) profile->ShowData();
  SetText(infoTitle, "LEVEL " + std::to_string(currentLevel) + "/20");
  const TextRef* lines[3] = {&infoChall1Descr, &infoChall2Descr, &infoChall3Descr};
  const ObjectRef* ticks[3] = {&chall1IconDone, &chall2IconDone, &chall3IconDone};
  // Past the last row there are no challenges, so their lines and ticks are hidden.
  if (currentLevel >= kMaxLevel) {
    SetText(infoDescr, "Congratulations! You've unlocked all unique cars!");
    for (const TextRef* l : lines) ShowText(*l, false);
    for (const ObjectRef* t : ticks) Show(*t, false);
    return;
  }
  SetText(infoDescr, "Next FREE CAR at level " + std::to_string(next));
  for (int k = 0; k < 3; ++k) {
    // Switched on again, as an earlier call at level 20 may have hidden it.
    ShowText(*lines[k], true);
    SetText(*lines[k], ChallengeLine(k));
    // Uses done, not shown, so a challenge is ticked here even before a LevelingUI has stamped it.
    Show(*ticks[k], *SlotAt(k).done);
  }
}

void LevelingManager::HideInfo() {
  Show(infoCanvas, false);
  if (PlayerPresenter* profile = playerPresenter.Get()) profile->ClosePanel();
}

// Judged by the player's profile view, not by infoCanvas.
bool LevelingManager::LevelingManagerOpened() const {
  const PlayerPresenter* profile = playerPresenter.Get();
  return profile && profile->isActiveAndEnabled();
}

void LevelingManager::NextAvatar() {
  if (PlayerPresenter* profile = playerPresenter.Get()) profile->NextAvatar();
}
void LevelingManager::PreviousAvatar() {
  if (PlayerPresenter* profile = playerPresenter.Get()) profile->PreviousAvatar();
}
void LevelingManager::OpenPlayerNameInput() {
  // The check also proves that the reference resolves, which is why it is used here without a test
  // of its own.
  if (LevelingManagerOpened()) playerPresenter.Get()->ChangeInputFieldFocus();
}
