/*
 * Answers every connection on a loopback port with the same prepared bytes after a set delay, and
 * keeps the text of each request. One background thread serves connections in turn, while the
 * test's thread reads the requests under a mutex. Its waits are short, so the destructor can stop
 * it promptly.
 */
#include "support/raw_http_responder.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace testing_support {

RawHttpResponder::RawHttpResponder(std::string answer, std::chrono::milliseconds delay)
    : answer_(std::move(answer)), delay_(delay) {
  listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
  int one = 1;
  ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port, which getsockname reads back after the bind.
  addr.sin_port = 0;
  ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  ::listen(listen_, 16);
  socklen_t len = sizeof addr;
  ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  thread_ = std::thread([this] { Serve(); });
}

RawHttpResponder::~RawHttpResponder() {
  // The thread must have ended before the socket it polls is closed.
  stop_ = true;
  thread_.join();
  ::close(listen_);
}

std::vector<std::string> RawHttpResponder::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::string RawHttpResponder::Answer(int status, const std::string& body, const std::string& extraHeaders) {
  // Each extra header has to bring its own line ending.
  return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Type: application/json\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\n" + extraHeaders + "Connection: close\r\n\r\n" + body;
}

void RawHttpResponder::Serve() {
  while (!stop_) {
    pollfd p{listen_, POLLIN, 0};
    if (::poll(&p, 1, 50) <= 0) continue;
    const int c = ::accept(listen_, nullptr, nullptr);
    if (c < 0) continue;
    std::string head;
    char buf[4096];
    size_t need = std::string::npos;
    while (!stop_) {
      pollfd q{c, POLLIN, 0};
      if (::poll(&q, 1, 50) <= 0) continue;
      const ssize_t n = ::recv(c, buf, sizeof buf, 0);
      if (n <= 0) break;
      head.append(buf, static_cast<size_t>(n));
      const size_t end = head.find("\r\n\r\n");
      if (end == std::string::npos) continue;
      if (need == std::string::npos) {
        need = end + 4;
        // Looked for only within the headers. With the headers' end at 100 and a length of 20,
        // `need` is 124.
        const size_t cl = head.find("Content-Length: ");
        if (cl != std::string::npos && cl < end) need += std::stoul(head.substr(cl + 16));
      }
      if (head.size() >= need) break;
    }
    {
      // Recorded before the delay, so a request shows up even if its client gives up waiting.
      std::lock_guard lock(mutex_);
      requests_.push_back(head);
    }
    const auto until = std::chrono::steady_clock::now() + delay_;
    while (!stop_ && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    size_t sent = 0;
    while (!stop_ && sent < answer_.size()) {
      // May take only part of the bytes; MSG_NOSIGNAL turns a closed connection into an error
      // instead of a signal.
      const ssize_t n = ::send(c, answer_.data() + sent, answer_.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<size_t>(n);
    }
    ::shutdown(c, SHUT_RDWR);
    ::close(c);
  }
}

}  // namespace testing_support
