/*
 * Turns each event into a JSON object with its name, UTC time and parameters, and adds it as the
 * file's last line by reading the whole text and writing it back. Install routes the game's events
 * here.
 */
#include "services/Analytics.h"

#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "services/AtomicFile.h"

namespace services {
namespace {
std::string UtcNow() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}
}  // namespace

void JsonLinesAnalytics::Record(const std::string& name, const AnalyticsEvents::Data& data) const {
  nlohmann::json line;
  line["event"] = name;
  line["time"] = UtcNow();
  // Starting from an object makes an event without parameters write {} and not null.
  nlohmann::json params = nlohmann::json::object();
  for (const auto& [key, value] : data) {
    if (const int* i = std::get_if<int>(&value)) params[key] = *i;
    else params[key] = std::get<std::string>(value);
  }
  line["data"] = std::move(params);
  std::string text = ReadWholeFile(file_).value_or(std::string());
  // Closes an unfinished last line so that two events never share one.
  if (!text.empty() && text.back() != '\n') text += '\n';
  // Invalid UTF-8 is replaced; the default handler would throw.
  text += line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  text += '\n';
  std::string error;
  if (!WriteFileAtomically(file_, text, error)) engine::Log::Warning("analytics: ", error);
}

void JsonLinesAnalytics::Install() const {
  // The sink holds its own copy, so it does not depend on this object's lifetime.
  JsonLinesAnalytics copy = *this;
  AnalyticsEvents::SetSink([copy](const std::string& name, const AnalyticsEvents::Data& data) { copy.Record(name, data); });
}

}  // namespace services
