#pragma once
// Shared pieces of the leaderboard tests: a log tap that keeps every line written while it lives,
// a configured request layer, and polling the HTTP client until a condition holds.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "online/DatabaseAPI.h"

namespace online_test {

inline constexpr const char* kToken = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";
inline constexpr const char* kPlayerId = "0123456789abcdef0123456789abcdef";

// Every log line written while it lives goes to a file of its own as well.
class LogTap {
 public:
  LogTap() {
    path_ = (std::filesystem::temp_directory_path() / ("kalvero_logtap_" + std::to_string(::getpid()) + "_" +
                                                      std::to_string(counter()++) + ".log")).string();
    std::filesystem::remove(path_);
    engine::Log::SetFile(path_);
  }
  ~LogTap() {
    engine::Log::SetFile("");
    std::filesystem::remove(path_);
  }
  std::string Text() const {
    std::ifstream in(path_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool Has(const std::string& part) const { return Text().find(part) != std::string::npos; }
  int Count(const std::string& part) const {
    const std::string t = Text();
    int n = 0;
    for (size_t at = t.find(part); at != std::string::npos; at = t.find(part, at + 1)) ++n;
    return n;
  }

 private:
  static int& counter() {
    static int c = 0;
    return c;
  }
  std::string path_;
};

// Polls the HTTP client until `done` holds or `seconds` of wall time pass; true when it held.
inline bool PollUntil(const std::function<bool()>& done, double seconds = 5) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    engine::net::HttpClient::Get().Poll();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  engine::net::HttpClient::Get().Poll();
  return done();
}

// Lets everything in flight finish, so one test's requests never answer in the next.
inline void Settle() { engine::net::HttpClient::Get().Drain(10); }

inline void ConfigureServer(const std::string& base) {
  LeaderboardConfig config;
  config.baseUrl = base;
  config.token = kToken;
  DatabaseAPI::Configure(config);
}

inline void ConfigureOffline() { DatabaseAPI::Configure(LeaderboardConfig{}); }

}  // namespace online_test
