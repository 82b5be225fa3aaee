/*
 * Turns saved text into values and checks it against a digest. Reading starts with splitting a
 * line into views and parsing each one. A guarded value passes through one load function, which
 * compares the stored digest with a fresh one and on a mismatch writes the default back through
 * the matching write function.
 */
#include "catalogue/SaveText.h"

#include <charconv>

#include "catalogue/Helpers.h"
#include "engine/core/log.h"

namespace savetext {

// The entries are views into text, so its characters must outlive them. "a;;b" gives "a", "" and
// "b".
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> out;
  size_t start = 0;
  while (true) {
    size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      out.push_back(text.substr(start));
      return out;
    }
    out.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

namespace {
template <class T>
std::optional<T> Parse(std::string_view entry) {
  // from_chars skips no blanks and takes no "+". "12x" stops before the end and a number too large
  // for T sets ec, so both give nullopt.
  if (entry.empty()) return std::nullopt;
  T value{};
  const char* end = entry.data() + entry.size();
  auto [ptr, ec] = std::from_chars(entry.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}
}  // namespace

std::optional<int> ParseInt(std::string_view entry) { return Parse<int>(entry); }
std::optional<int64_t> ParseInt64(std::string_view entry) { return Parse<int64_t>(entry); }

std::string Digest(std::string_view text, std::string_view addon) {
  std::string joined;
  joined.reserve(text.size() + addon.size());
  joined.append(text);
  joined.append(addon);
  return Helpers::Md5Sum(joined);
}

void ReportMismatch(std::string_view key, std::string_view digestKey, std::string_view outcome) {
  auto& store = engine::Prefs::Store();
  if (!store.HasKey(key) && !store.HasKey(digestKey)) return;
  engine::Log::Warning("save: the stored '", engine::Printable(key), "' does not match its digest (edited or damaged); ",
                       outcome);
}

std::string LoadGuarded(const Guard& guard, std::string_view defaultText, bool* reset) {
  auto& store = engine::Prefs::Store();
  // A missing value is checked as the default text, so a fresh install also lands in the mismatch
  // branch and gets its first digest there.
  std::string text = store.HasKey(guard.key) ? store.GetString(guard.key) : std::string(defaultText);
  std::string stored = store.GetString(guard.digestKey);
  bool mismatch = stored != Digest(text, guard.addon);
  if (mismatch) {
    ReportMismatch(guard.key, guard.digestKey, "it starts again from its default");
    text.assign(defaultText);
    WriteGuarded(guard, text);
  }
  if (reset) *reset = mismatch;
  return text;
}

void WriteGuarded(const Guard& guard, std::string_view text) {
  engine::Prefs::WriteBatch({{std::string(guard.key), std::string(text)},
                             {std::string(guard.digestKey), Digest(text, guard.addon)}});
}

}  // namespace savetext
