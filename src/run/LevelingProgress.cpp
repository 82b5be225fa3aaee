// The level piece of the cloud saved game. The challenge rows that a level loads arrive with the
// level screens; until then a merge moves the level and the slots' progress only.
#include <algorithm>
#include <array>
#include <cstdio>

#include "catalogue/SaveText.h"
#include "engine/core/log.h"
#include "run/LevelingManager.h"

namespace {
// Rounds, so the text may differ slightly from the value in memory: 0.126 becomes "0.13", and
// ParseProgress reads that back as the greater value.
std::string TwoDecimals(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
  return buf;
}

// The copy supplies the terminating zero that strtof needs and a string_view does not promise.
std::optional<float> ParseValue(std::string_view s) {
  std::string text(s);
  char* end = nullptr;
  float v = std::strtof(text.c_str(), &end);
  // The whole field must be a number, so "1.5x" is refused because the parse stops before the end.
  // An empty field needs its own test, as there the parse ends where it began. Writing !(v >= 0)
  // rather than v < 0 also refuses NaN, and the upper bound refuses infinity.
  if (text.empty() || end != text.c_str() + text.size() || !(v >= 0) || v > 1e9f) return std::nullopt;
  return v;
}
}  // namespace

// Field order is the format that ParseProgress indexes: level, three values, three ticks. Level 3
// with values 12.5, 0 and 7 and the first challenge done gives "3;12.50;0.00;7.00;1;0;0".
std::string LevelingManager::GetProgress() const {
  return std::to_string(currentLevel) + ";" + TwoDecimals(challenge1Value) + ";" + TwoDecimals(challenge2Value) + ";" +
         TwoDecimals(challenge3Value) + ";" + (challenge1Done ? "1" : "0") + ";" + (challenge2Done ? "1" : "0") + ";" +
         (challenge3Done ? "1" : "0");
}

// Everything that can be refused is checked before the first member changes, so a rejected piece
// never leaves a half-merged level. A piece with a lower level than the local one is valid but
// changes nothing.
void LevelingManager::ParseProgress(std::string_view levelTxt) {
  auto fields = savetext::Split(levelTxt, ';');
  if (fields.size() != 7) {
    engine::Log::Warning("cloud save: the level piece has ", fields.size(), " fields, not 7; the local level stays");
    return;
  }
  auto level = savetext::ParseInt(fields[0]);
  std::array<std::optional<float>, 3> values = {ParseValue(fields[1]), ParseValue(fields[2]), ParseValue(fields[3])};
  if (!level || *level < 0 || *level > kMaxLevel || !values[0] || !values[1] || !values[2]) {
    engine::Log::Warning("cloud save: the level piece is malformed; the local level stays");
    return;
  }
  // Both arrays are in slot order, so slot k pairs value field 1 + k with tick field 4 + k.
  std::array<float*, 3> local = {&challenge1Value, &challenge2Value, &challenge3Value};
  std::array<bool*, 3> done = {&challenge1Done, &challenge2Done, &challenge3Done};
  // A higher level replaces all three slots, even with smaller values, because the local values
  // count towards a level already passed.
  if (*level > currentLevel) {
    currentLevel = *level;
    for (size_t k = 0; k < 3; ++k) {
      *local[k] = *values[k];
      *done[k] = fields[4 + k] == "1";
    }
  } else if (*level == currentLevel) {
    // On the same level each slot is decided alone, and value and tick move as a pair. Cloud 7.50
    // against local 5.00 is taken; 5.00 against 5.00 keeps the local pair.
    for (size_t k = 0; k < 3; ++k) {
      if (*values[k] <= *local[k]) continue;
      *local[k] = *values[k];
      *done[k] = fields[4 + k] == "1";
    }
  }
}

// Returns the text of the cleared state, "0;0.00;0.00;0.00;0;0;0", in the same form as
// GetProgress.
std::string LevelingManager::ResetProgress() {
  currentLevel = 0;
  challenge1Value = challenge2Value = challenge3Value = 0;
  challenge1Done = challenge2Done = challenge3Done = false;
  return GetProgress();
}
