#pragma once
// The text forms of the saved state, written once for every manager: lists joined by ";", per-car
// groups joined by "#", numbers parsed without exceptions, and guarded values stored together with
// the digest of their text and a fixed addon.
#include <cstdint>
#include <optional>
#include <type_traits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/kv_store.h"

namespace savetext {

// Splits on one separator character; an empty text gives one empty entry, as "a;" gives "a", "".
std::vector<std::string_view> Split(std::string_view text, char separator);

// A decimal integer filling the whole entry ("-" allowed); anything else is no number.
std::optional<int> ParseInt(std::string_view entry);
std::optional<int64_t> ParseInt64(std::string_view entry);
// A stored flag is set only when its entry is the number 1.
inline bool FlagSet(std::string_view entry) { return ParseInt(entry) == 1; }

template <class Range>
std::string Join(const Range& values, char separator) {
  std::string out;
  bool first = true;
  for (const auto& v : values) {
    if (!first) out += separator;
    first = false;
    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, bool>) out += v ? '1' : '0';
    else if constexpr (std::is_arithmetic_v<std::decay_t<decltype(v)>>) out += std::to_string(v);
    else out += v;
  }
  return out;
}

// The digest stored beside a guarded value: Md5Sum of the value's text followed by its addon.
std::string Digest(std::string_view text, std::string_view addon);

// Logs a warning naming the key of a guarded value whose digest did not match (hand-edited or
// damaged) and what happens to it; silent on a fresh install, where neither key was ever stored.
void ReportMismatch(std::string_view key, std::string_view digestKey, std::string_view outcome);

// One guarded string value: the key it lives under, the key of its digest and its addon.
struct Guard {
  std::string_view key;
  std::string_view digestKey;
  std::string_view addon;
};

// The stored text when its digest matches; otherwise (tampered, or never written with a digest)
// the default, which is then stored with its digest. `reset` tells which happened.
std::string LoadGuarded(const Guard& guard, std::string_view defaultText, bool* reset = nullptr);
// Stores the text and its digest in one transaction.
void WriteGuarded(const Guard& guard, std::string_view text);

}  // namespace savetext
