/*
 * Routes each event to the installed sink, or to a log line when there is none.
 */
#include "catalogue/AnalyticsEvents.h"

#include <sstream>

#include "engine/core/log.h"

namespace {
AnalyticsEvents::Sink& CurrentSink() {
  // Built on first use, so it is ready however early a sink is set.
  static AnalyticsEvents::Sink sink;
  return sink;
}
}  // namespace

void AnalyticsEvents::Send(const std::string& name, const Data& data) {
  if (auto& sink = CurrentSink()) {
    sink(name, data);
    return;
  }
  std::ostringstream line;
  // An event "run" with car 2 reads: analytics event 'run' car=2.
  line << "analytics event '" << name << "'";
  for (auto& [key, value] : data) {
    line << ' ' << key << '=';
    std::visit([&line](const auto& v) { line << v; }, value);
  }
  engine::Log::Info(line.str());
}

void AnalyticsEvents::SetSink(Sink sink) { CurrentSink() = std::move(sink); }
