#pragma once
// The local analytics service: every event is one JSON line appended to a file in the game's data
// folder ("analytics.jsonl"). Nothing leaves the machine. The file is rewritten atomically, so a
// crash never leaves a broken line.
#include <filesystem>
#include <string>

#include "catalogue/AnalyticsEvents.h"

namespace services {

class JsonLinesAnalytics {
 public:
  explicit JsonLinesAnalytics(std::filesystem::path file) : file_(std::move(file)) {}
  void Record(const std::string& name, const AnalyticsEvents::Data& data) const;
  // Makes this the place where the game's analytics events go.
  void Install() const;
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
};

}  // namespace services
