#pragma once
// Where the game's custom analytics events go. The platform's analytics service plugs in a sink;
// until one does, events are written to the log so a run still shows what it would have sent.
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class AnalyticsEvents {
 public:
  using Value = std::variant<int, std::string>;
  using Data = std::vector<std::pair<std::string, Value>>;
  using Sink = std::function<void(const std::string& name, const Data& data)>;

  static void Send(const std::string& name, const Data& data);
  // An empty sink restores the log.
  static void SetSink(Sink sink);
};
