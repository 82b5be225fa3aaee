/*
 * Turns requests for a situation into a spoken and written line. Accept is the one gate for both
 * request methods; a request that passes starts a sequence that waits in game time, picks a random
 * line from Set, plays and shows it, and starts Hide to clear the text. Awake prepares this by
 * finding the text and audio source, rewinding the gate and deciding whether comments are on.
 */
#include "run/SubtitleManager.h"

#include <algorithm>

#include "catalogue/CarsManager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/storage/kv_store.h"
#include "engine/ui/text.h"

SubtitleManager* SubtitleManager::Instance = nullptr;
bool SubtitleManager::subtitlesOn = true;

namespace {
const std::string kEmpty;
}  // namespace

void SubtitleManager::Awake() {
  Instance = this;
  // Our audio sources have no reverb zones to mix into; the clip plays dry.
  if (!subAS) subAS = gameObject()->AddComponent<engine::AudioSource>();
  if (!subtitles) subtitles = GetComponent<engine::ui::Text>();
  // Before the first request of a scene, so that it is accepted whenever it comes.
  lastShow = -kGateSeconds;
  subtitlesOn = engine::Prefs::GetInt(kSettingKey, 1) == 1;
  // Without a CarsManager the index is -1, which matches no silent car, so the stored setting
  // stands.
  const int car = CarsManager::Instance ? CarsManager::Instance->currentCarIndex : -1;
  if (std::find(kSilentCars.begin(), kSilentCars.end(), car) != kSilentCars.end()) subtitlesOn = false;
  if (static_cast<int>(allSubs.size()) < kSituationCount)
    engine::Log::Warning("SubtitleManager: ", allSubs.size(), " line sets for ", kSituationCount,
                         " situations; the missing ones stay silent");
}

void SubtitleManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void SubtitleManager::OnCloned(const engine::CloneMap& map) {
  map.Remap(subtitles);
  map.Remap(subAS);
}

const std::string& SubtitleManager::shownText() const {
  const engine::ui::Text* t = subtitles.Get();
  return t ? t->text() : kEmpty;
}

// Passing has a side effect: it stamps lastShow, so call it once per request. With lastShow at 10,
// a request at 12.9 is dropped and one at 13 passes; right after Awake, the -3 lets even time 0
// pass.
bool SubtitleManager::Accept() {
  if (!subtitlesOn) return false;
  const auto now = static_cast<float>(engine::Time::realtimeSinceStartup());
  if (lastShow > now - kGateSeconds) return false;
  lastShow = now;
  return true;
}

const SubtitleSet* SubtitleManager::Set(int index) const {
  if (index < 0 || index >= static_cast<int>(allSubs.size())) return nullptr;
  const SubtitleSet& set = allSubs[static_cast<size_t>(index)];
  return set.subtitles.empty() ? nullptr : &set;
}

void SubtitleManager::ShowSubtitle(int index, float delay) {
  if (index < 0 || index >= kSituationCount) {
    engine::Log::Warning("SubtitleManager: no situation ", index);
    return;
  }
  // Checked after the index, so a bad number does not use up the gate; a valid situation without
  // lines does.
  if (!Accept()) return;
  StartSequence("Line", Line(index, delay));
}

void SubtitleManager::ShowWelcome(const std::string& townName) {
  if (!Accept()) return;
  StartSequence("Welcome", Welcome(townName));
}

engine::Sequence SubtitleManager::Line(int index, float delay) {
  co_await engine::WaitSeconds(delay);
  const SubtitleSet* set = Set(index);
  if (!set) co_return;  // a situation the content gave no lines; Awake said so
  // The pick indexes the vector directly, so the upper bound has to be exclusive; Set has already
  // ruled out an empty list.
  const int k = engine::Random::R(0, static_cast<int>(set->subtitles.size()));
  const Subtitle& line = set->subtitles[static_cast<size_t>(k)];
  // The previous line's timer must go first, or it would clear this line early.
  StopSequence("Hide");
  Play(line);
  Show(index, line.sText);
  StartSequence("Hide", Hide());
}

// The name is taken by value because the sequence outlives the call, and the caller's string may
// be gone after the wait.
engine::Sequence SubtitleManager::Welcome(std::string townName) {
  co_await engine::WaitSeconds(kWelcomeDelay);
  StopSequence("Hide");
  welcomeText_.assign("Welcome to \n").append(townName);
  Show(static_cast<int>(SubtitleSituation::Welcome), welcomeText_);
  // The welcome lines are heard, not read: their own texts are not shown.
  if (const SubtitleSet* set = Set(static_cast<int>(SubtitleSituation::Welcome))) {
    const int k = engine::Random::R(0, static_cast<int>(set->subtitles.size()));
    Play(set->subtitles[static_cast<size_t>(k)]);
  }
  StartSequence("Hide", Hide());
}

engine::Sequence SubtitleManager::Hide() {
  co_await engine::WaitSeconds(kHideSeconds);
  if (engine::ui::Text* t = subtitles.Get()) t->SetText({});
}

void SubtitleManager::Show(int index, const std::string& text) {
  if (engine::ui::Text* t = subtitles.Get()) t->SetText(text);
  // One line for the log, whatever breaks the text holds.
  std::string& logged = loggedText_;
  logged.clear();
  for (char c : text) {
    if (c == '\n') c = ' ';
    // Runs of spaces shrink to one: the space and the line break after "Welcome to" are logged as
    // a single space before the name.
    if (c == ' ' && !logged.empty() && logged.back() == ' ') continue;
    logged += c;
  }
  engine::Log::Info("subtitle ", index, ": ", logged);
}

void SubtitleManager::Play(const Subtitle& line) {
  if (!line.sClip) return;
  if (engine::AudioSource* source = subAS.Get()) source->PlayOneShot(line.sClip);
}
