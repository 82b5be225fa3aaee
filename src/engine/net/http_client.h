#pragma once
// HTTP requests for the game, over libcurl's multi interface and polled once per frame on the main
// thread: nothing blocks and nothing runs on another thread. Every request ends in exactly one
// callback, on a later poll, whether it was answered, failed on the wire, timed out or was refused
// before sending. Redirects are never followed, TLS is always verified, plain HTTP goes only to
// loopback addresses, and an answer larger than the request's cap is cut off as a failure.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/system.h"

namespace engine::net {

struct HttpRequest {
  std::string method = "GET";  // "GET" or "POST"
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;  // POST only
  double timeoutSeconds = 8;
  size_t maxBodyBytes = 1 << 20;
};

struct HttpResponse {
  bool transportOk = false;  // the exchange completed (no connection fault, time-out or abort)
  std::string error;         // the transport's error text; empty when there is none
  long status = 0;           // HTTP status; 0 when nothing was answered
  std::map<std::string, std::string> headers;  // names in lower case, the last value of each
  std::string body;
  // The connection closed before the body announced by "Content-Length" had all arrived; the
  // headers and the bytes that did arrive are kept, so the caller can tell what was missing.
  bool partialBody = false;

  // A header's value, or null when the answer did not carry it.
  const std::string* Header(std::string_view name) const;
};

using HttpCallback = std::function<void(const HttpResponse&)>;

class HttpClient {
 public:
  struct Transfer;

  // The one client of the process.
  static HttpClient& Get();

  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a request; the callback runs once, on a later Poll. Returns the request's id.
  uint64_t Send(HttpRequest request, HttpCallback callback);
  // Runs the transfers and calls back those that completed. Called by HttpSystem each frame.
  void Poll();
  // Keeps polling (waiting on the sockets in between) until nothing is in flight or `seconds` of
  // wall time have passed; what is still open then is aborted and called back as failed.
  void Drain(double seconds);
  size_t InFlight() const;
  // Runs `work` on the next poll, in order with the callbacks due then: how a caller that refuses
  // a request before sending still answers later, never inside its own call.
  void Later(std::function<void()> work);

  // Whether a URL may be requested: https anywhere, http only to a loopback host. Sets `reason`.
  static bool AllowedUrl(std::string_view url, std::string* reason = nullptr);
  // The URL with its query and fragment cut off, for log lines.
  static std::string WithoutQuery(std::string_view url);
  // RFC 3986 percent-encoding of one query value: letters, digits and "-._~" pass; every other
  // byte becomes "%" and two upper-case hexadecimal digits.
  static std::string PercentEncode(std::string_view value);

 private:
  void Finish(Transfer& t, HttpResponse response);
  void RunCompleted();

  void* multi_ = nullptr;
  uint64_t nextId_ = 1;
  std::vector<std::unique_ptr<Transfer>> transfers_;
  // Refused requests, called back on the next poll.
  std::vector<std::function<void()>> later_;
  std::vector<std::function<void()>> laterRunning_;  // the refusals being called back
  bool polling_ = false;
};

// Polls the process's client at the start of every frame.
class HttpSystem : public EngineSystem {
 public:
  void BeginFrame() override { HttpClient::Get().Poll(); }
};

}  // namespace engine::net
