/*
 * Turns score records into JSON and server answers back into structs, and tops up one group of
 * score sets from another. Each Read parses the text to an object, fills the shared response
 * fields and then its own, all through Member, which checks type and range. A false result can
 * leave the output partly filled, so callers should use it only after true.
 */
#include "online/LeaderboardRecords.h"

#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

// Row order matters: Combine pairs row i with score set i and takes that row's NumScores as the
// set's target size.
const std::array<ScoreCount, 5> ScoreCount::ScoreCounts = {{
    {10, 0.0f, 0.25f},
    {10, 0.25f, 0.5f},
    {5, 0.5f, 0.75f},
    {5, 0.75f, 1.0f},
    {10, 1.0f, 2.0f},
}};

void ScoreSets::Combine(const ScoreSets& other) {
  const size_t bands = ScoreCount::ScoreCounts.size();
  // Stops at the shortest of the three lists, so no set is added, only existing ones are filled.
  for (size_t i = 0; i < score_sets.size() && i < bands && i < other.score_sets.size(); ++i) {
    std::vector<ScoreData>& own = score_sets[i].scores;
    const std::vector<ScoreData>& extra = other.score_sets[i].scores;
    const size_t n = static_cast<size_t>(ScoreCount::ScoreCounts[i].NumScores);
    // A full set is skipped, not trimmed; this also keeps the unsigned n - own.size() below from
    // wrapping. With a target of 10, 7 own scores and 5 extra, take is min(3, 5) = 3.
    if (own.size() >= n) continue;
    const size_t take = std::min(n - own.size(), extra.size());
    own.insert(own.end(), extra.begin(), extra.begin() + static_cast<std::ptrdiff_t>(take));
  }
}

namespace leaderboard_json {
namespace {
using nlohmann::json;

// Each reader takes a member when present and of the right type; a member of another type makes
// the whole record invalid.
template <class T>
bool Member(const json& j, const char* name, T& out) {
  auto it = j.find(name);
  // An absent or null member counts as success and leaves the field at its earlier value, so
  // defaults survive.
  if (it == j.end() || it->is_null()) return true;
  if constexpr (std::is_same_v<T, std::string>) {
    if (!it->is_string()) return false;
    out = it->template get<std::string>();
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!it->is_boolean()) return false;
    out = it->template get<bool>();
  } else {
    // Every other type is read as an integer, so 5.0 is refused as well as "5".
    if (!it->is_number_integer()) return false;
    const auto v = it->template get<int64_t>();
    // The value is checked at 64 bits before narrowing: 3000000000 for a 32-bit int fails the
    // record instead of wrapping to a negative number.
    if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) || v > static_cast<int64_t>(std::numeric_limits<T>::max())) return false;
    out = static_cast<T>(v);
  }
  return true;
}

bool FromJson(const json& j, ScoreData& s) {
  if (!j.is_object()) return false;
  return Member(j, "user_id", s.user_id) && Member(j, "user_nickname", s.user_nickname) &&
         Member(j, "user_level", s.user_level) && Member(j, "user_avatar_id", s.user_avatar_id) &&
         Member(j, "user_score", s.user_score) && Member(j, "score_date", s.score_date) && Member(j, "map_id", s.map_id) &&
         Member(j, "car_id", s.car_id) && Member(j, "car_color_id", s.car_color_id) && Member(j, "car_cool_on", s.car_cool_on);
}

bool FromJson(const json& j, APIResponse& r) {
  return j.is_object() && Member(j, "message", r.message) && Member(j, "error", r.error);
}

std::optional<json> Parse(std::string_view text) {
  // The last argument turns exceptions off, so malformed text comes back as a discarded value.
  // Valid JSON that is not an object, such as a bare array, is refused too.
  json j = json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  return j;
}
}  // namespace

std::string Write(const ScoreData& s) {
  // The ordered type writes members in the order they are assigned here; the plain json type would
  // sort them by name.
  nlohmann::ordered_json j;
  j["user_id"] = s.user_id;
  j["user_nickname"] = s.user_nickname;
  j["user_level"] = s.user_level;
  j["user_avatar_id"] = s.user_avatar_id;
  j["user_score"] = s.user_score;
  j["score_date"] = s.score_date;
  j["map_id"] = s.map_id;
  j["car_id"] = s.car_id;
  j["car_color_id"] = s.car_color_id;
  j["car_cool_on"] = s.car_cool_on;
  // Indent -1 gives a single compact line. A nickname with invalid UTF-8 gets replacement
  // characters; the default handler would throw.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Read(std::string_view text, ScoreData& out) {
  auto j = Parse(text);
  return j && FromJson(*j, out);
}

bool Read(std::string_view text, APIResponse& out) {
  auto j = Parse(text);
  return j && FromJson(*j, out);
}

bool Read(std::string_view text, UploadScoreResponse& out) {
  auto j = Parse(text);
  return j && FromJson(*j, out) && Member(*j, "score_id", out.score_id);
}

bool Read(std::string_view text, DownloadScoresResponse& out) {
  auto j = Parse(text);
  if (!j || !FromJson(*j, out)) return false;
  auto sets = j->find("score_sets");
  // An answer without score sets is still valid and adds none.
  if (sets == j->end() || sets->is_null()) return true;
  if (!sets->is_array()) return false;
  for (const json& set : *sets) {
    ScoreSet s;
    if (!set.is_object()) return false;
    auto scores = set.find("scores");
    if (scores != set.end() && !scores->is_null()) {
      if (!scores->is_array()) return false;
      for (const json& item : *scores) {
        ScoreData d;
        // One bad record rejects the whole answer, though sets read before it are already in out.
        if (!FromJson(item, d)) return false;
        s.scores.push_back(std::move(d));
      }
    }
    // A set without scores is still added, empty, because Combine matches sets by position and a
    // gap would shift the later ones. Sets are appended, so out should start empty.
    out.score_sets.push_back(std::move(s));
  }
  return true;
}

bool Read(std::string_view text, GetScoreRatioResponse& out) {
  auto j = Parse(text);
  return j && FromJson(*j, out) && Member(*j, "local_score_ratio", out.local_score_ratio);
}

bool Read(std::string_view text, UpdateNicknameResponse& out) {
  // True does not prove that a nickname was sent: if it is missing, out.nickname stays as it was.
  auto j = Parse(text);
  return j && FromJson(*j, out) && Member(*j, "nickname", out.nickname);
}

}  // namespace leaderboard_json
