#pragma once
// A raw-socket HTTP responder on 127.0.0.1 with an ephemeral port, for wire faults no real server
// would make: it answers every connection with the same bytes (after an optional delay), or
// closes it without a word, and keeps the request heads it read.
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class RawHttpResponder {
 public:
  // `answer` is written as it is; an empty answer closes the connection after reading the request.
  explicit RawHttpResponder(std::string answer, std::chrono::milliseconds delay = std::chrono::milliseconds(0));
  ~RawHttpResponder();
  RawHttpResponder(const RawHttpResponder&) = delete;
  RawHttpResponder& operator=(const RawHttpResponder&) = delete;

  int port() const { return port_; }
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/app/api/"; }
  std::vector<std::string> requests() const;

  // An answer with a correct "Content-Length".
  static std::string Answer(int status, const std::string& body, const std::string& extraHeaders = "");

 private:
  void Serve();
  std::string answer_;
  std::chrono::milliseconds delay_;
  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace testing_support
