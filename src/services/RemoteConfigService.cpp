/*
 * Keeps a map of text settings and tells subscribers when a fetch has ended. FileRemoteConfig
 * tries the remote file, then the cache, then an empty map, and passes the first that works to
 * Deliver with its origin. Deliver replaces the map and calls the handlers within one queued
 * callback, so until that frame GetString still answers from the previous values. Entries from
 * either file pass the same key and value checks.
 */
#include "services/RemoteConfigService.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "services/AtomicFile.h"
#include "services/CallbackQueue.h"

namespace services {
namespace {
// Both limits count bytes. The warning in ParseValues spells out the 32 in its text, so the two
// change together.
constexpr size_t kMaxKey = 32;
constexpr size_t kMaxValue = 64;
}  // namespace

int RemoteConfigService::Subscribe(Handler handler) {
  // Ids count up from 1 and are not handed out again, so an old id cannot remove a later
  // subscriber.
  handlers_.emplace_back(nextId_, std::move(handler));
  return nextId_++;
}

void RemoteConfigService::Unsubscribe(int id) {
  std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
}

std::string RemoteConfigService::GetString(std::string_view key, std::string_view def) const {
  // A stored empty value counts as found and wins over def.
  auto it = values_.find(key);
  return it == values_.end() ? std::string(def) : it->second;
}

bool RemoteConfigService::ValidKey(std::string_view key) {
  if (key.empty() || key.size() > kMaxKey) return false;
  return std::all_of(key.begin(), key.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

// Takes printable ASCII and spaces, up to 64 bytes. An empty value passes, unlike an empty key;
// one tab, line break or UTF-8 byte refuses the whole value.
bool RemoteConfigService::ValidValue(std::string_view value) {
  if (value.size() > kMaxValue) return false;
  return std::all_of(value.begin(), value.end(), [](char c) {
    auto u = static_cast<unsigned char>(c);
    return u >= 0x20 && u < 0x7f;
  });
}

void RemoteConfigService::Deliver(std::map<std::string, std::string, std::less<>> values, ConfigOrigin origin) {
  // The subscribers are asked for at delivery, so one that unsubscribed meanwhile hears nothing.
  std::weak_ptr<bool> alive = alive_;
  CallbackQueue::Post([this, alive, values = std::move(values), origin]() mutable {
    if (alive.expired()) return;
    values_ = std::move(values);
    // The loop walks a copy because a handler may subscribe or unsubscribe while it runs, which
    // would invalidate iterators into handlers_. The lookup before each call skips a handler that
    // an earlier one removed; one added during the round first hears the next fetch.
    auto handlers = handlers_;
    for (auto& [id, handler] : handlers)
      if (std::any_of(handlers_.begin(), handlers_.end(), [id = id](const auto& h) { return h.first == id; })) handler(origin);
  });
}

FileRemoteConfig::FileRemoteConfig(std::filesystem::path remoteFile, std::filesystem::path cacheFile)
    : remoteFile_(std::move(remoteFile)), cacheFile_(std::move(cacheFile)) {}

bool FileRemoteConfig::ParseValues(std::string_view text, std::map<std::string, std::string, std::less<>>& out,
                                   const std::string& source) {
  // The false turns a syntax error into a discarded value instead of an exception.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    engine::Log::Warning("remote configuration: ", source, " is not a JSON object");
    return false;
  }
  // Cleared only once the text is known to be an object, so a failed parse leaves out as it was.
  out.clear();
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!ValidKey(it.key())) {
      engine::Log::Warning("remote configuration: key '", it.key().substr(0, kMaxKey), "' in ", source,
                           " is not 1 to 32 of a-z, 0-9, '_'; left out");
      continue;
    }
    if (!it.value().is_string() || !ValidValue(it.value().get_ref<const std::string&>())) {
      engine::Log::Warning("remote configuration: the value of '", it.key(), "' in ", source,
                           " is not a short plain text; left out");
      continue;
    }
    out[it.key()] = it.value().get<std::string>();
  }
  return true;
}

void FileRemoteConfig::FetchConfigs() {
  std::map<std::string, std::string, std::less<>> values;
  if (!remoteFile_.empty()) {
    if (auto text = ReadWholeFile(remoteFile_); text && ParseValues(*text, values, remoteFile_.string())) {
      // The cache receives only the entries that passed the checks. An empty object {} is a
      // successful fetch too, so it empties the cache. A failed write is only logged and the
      // values are still delivered.
      if (!cacheFile_.empty()) {
        nlohmann::json cache(values);
        std::string error;
        if (!WriteFileAtomically(cacheFile_, cache.dump(2), error))
          engine::Log::Warning("remote configuration: the cache was not written: ", error);
      }
      Deliver(std::move(values), ConfigOrigin::Remote);
      return;
    }
    engine::Log::Warning("remote configuration: ", remoteFile_.string(), " could not be read");
  }
  if (!cacheFile_.empty()) {
    if (auto text = ReadWholeFile(cacheFile_); text && ParseValues(*text, values, cacheFile_.string())) {
      Deliver(std::move(values), ConfigOrigin::Cached);
      return;
    }
  }
  Deliver({}, ConfigOrigin::Default);
}

}  // namespace services
