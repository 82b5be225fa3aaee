/*
 * Carries HTTP exchanges over one libcurl multi handle, driven by polling. Send turns away what
 * may not go out and queues that answer in later_; otherwise it builds a Transfer, whose address
 * libcurl hands back to OnHeader and OnBody as data arrives. Poll moves the sockets, RunCompleted
 * matches finished handles to their Transfer and Finish marks them done, after which Poll frees
 * them. Callbacks run once the transfer list has been walked, because they may call Send or Poll
 * themselves. The shared lists have no lock, so calls belong on one thread.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>

#include "engine/core/log.h"

namespace engine::net {

// OnHeader stores names in lower case, so the lookup lowers its key too: "Content-Type" finds
// "content-type". The pointer leads into this response's map, and Poll drops its responses when it
// returns; copy what must outlast the callback.
const std::string* HttpResponse::Header(std::string_view name) const {
  std::string key(name);
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  auto it = headers.find(key);
  return it == headers.end() ? nullptr : &it->second;
}

// Held by unique_ptr so that its address stays put while transfers_ grows or erases. libcurl keeps
// that address, and pointers into errorBuffer and request.body, until the easy handle is cleaned
// up.
struct HttpClient::Transfer {
  uint64_t id = 0;
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  HttpRequest request;
  HttpCallback callback;
  HttpResponse response;
  bool tooLarge = false;
  bool done = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<HttpClient::Transfer*>(user);
  const size_t n = size * count;
  // A body of exactly maxBodyBytes passes. With a cap of 1048576 and 1048000 bytes held, a piece
  // of 1000 is refused whole, and the earlier bytes stay in the body.
  if (t->response.body.size() + n > t->request.maxBodyBytes) {
    t->tooLarge = true;
    return 0;  // aborts the transfer
  }
  t->response.body.append(data, n);
  return n;
}

std::string Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return std::string(s.substr(b, e - b));
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<HttpClient::Transfer*>(user);
  const size_t n = size * count;
  std::string_view line(data, n);
  if (line.rfind("HTTP/", 0) == 0) {
    t->response.headers.clear();  // a new answer (after a 100 Continue)
    return n;
  }
  const size_t colon = line.find(':');
  // The blank line that ends the headers has no colon. It still reports n bytes, since any other
  // count makes libcurl fail the transfer.
  if (colon == std::string_view::npos) return n;
  std::string name = Trim(line.substr(0, colon));
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  t->response.headers[name] = Trim(line.substr(colon + 1));
  return n;
}

bool IsLoopbackHost(std::string host) {
  std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  if (host == "localhost" || host == "::1") return true;
  // 127.0.0.0/8 in dotted form.
  if (host.rfind("127.", 0) != 0) return false;
  // The prefix alone would also admit a name such as "127.example.org"; the first letter ends the
  // scan with false.
  int dots = 0;
  for (char c : host) {
    if (c == '.') ++dots;
    else if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return dots == 3;
}

struct CurlGlobal {
  CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
  ~CurlGlobal() { curl_global_cleanup(); }
};

}  // namespace

HttpClient& HttpClient::Get() {
  // Statics are destroyed in reverse order, so the client releases its handles before
  // curl_global_cleanup runs.
  static CurlGlobal global;
  static HttpClient client;
  return client;
}

HttpClient::HttpClient() { multi_ = curl_multi_init(); }

// Pending callbacks are dropped without being called; Drain is what gives them an answer. Easy
// handles leave the multi handle before either is cleaned up.
HttpClient::~HttpClient() {
  for (auto& t : transfers_) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    curl_easy_cleanup(t->easy);
    curl_slist_free_all(t->headerList);
  }
  transfers_.clear();
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

bool HttpClient::AllowedUrl(std::string_view url, std::string* reason) {
  auto refuse = [&](const char* why) {
    if (reason) *reason = why;
    return false;
  };
  CURLU* u = curl_url();
  if (!u) return refuse("out of memory");
  std::string text(url);
  bool ok = false;
  // Without flags libcurl demands a scheme, so "example.com/a" is refused here instead of being
  // completed by a guess.
  if (curl_url_set(u, CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
    ok = refuse("not a valid URL");
  } else {
    char* scheme = nullptr;
    char* host = nullptr;
    curl_url_get(u, CURLUPART_SCHEME, &scheme, 0);
    curl_url_get(u, CURLUPART_HOST, &host, 0);
    std::string s = scheme ? scheme : "";
    std::string h = host ? host : "";
    curl_free(scheme);
    curl_free(host);
    // refuse returns false, so the right side of each || both sets the reason and gives the
    // result.
    if (s == "https") ok = !h.empty() || refuse("no host");
    else if (s == "http") ok = IsLoopbackHost(h) || refuse("plain http is allowed only to a loopback address");
    else ok = refuse("only http and https are allowed");
  }
  curl_url_cleanup(u);
  return ok;
}

std::string HttpClient::WithoutQuery(std::string_view url) {
  const size_t cut = url.find_first_of("?#");
  return std::string(url.substr(0, cut));
}

std::string HttpClient::PercentEncode(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size() * 3);
  // The unsigned type keeps bytes above 127 from turning negative, which would index before kHex.
  // Byte 0xC3 gives 12 and 3, so "%C3".
  for (unsigned char c : value) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

uint64_t HttpClient::Send(HttpRequest request, HttpCallback callback) {
  const uint64_t id = nextId_++;
  std::string reason;
  if (!AllowedUrl(request.url, &reason)) {
    HttpResponse refused;
    refused.error = "request refused: " + reason;
    Log::Warning("HTTP: ", refused.error, " (", WithoutQuery(request.url), ")");
    Later([callback = std::move(callback), refused = std::move(refused)] {
      if (callback) callback(refused);
    });
    return id;
  }
  // The comparison is exact: "get" is refused.
  if (request.method != "GET" && request.method != "POST") {
    HttpResponse refused;
    refused.error = "request refused: unsupported method " + request.method;
    Later([callback = std::move(callback), refused = std::move(refused)] {
      if (callback) callback(refused);
    });
    return id;
  }
  auto t = std::make_unique<Transfer>();
  t->id = id;
  t->request = std::move(request);
  t->callback = std::move(callback);
  t->easy = curl_easy_init();
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, t->request.url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // AllowedUrl has checked this URL alone, so a redirect is handed to the callback as an ordinary
  // answer.
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  // libcurl reads a timeout of 0 as "use the default", so the floor is 1 ms: 8 seconds become
  // 8000, and 0 or less becomes 1.
  const long ms = static_cast<long>(std::max(0.001, t->request.timeoutSeconds) * 1000.0);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, ms);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  for (const auto& [name, value] : t->request.headers)
    t->headerList = curl_slist_append(t->headerList, (name + ": " + value).c_str());
  if (t->request.method == "POST") {
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    // libcurl does not copy these bytes; they must stay unchanged in the Transfer until the handle
    // is gone.
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->request.body.data());
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->request.body.size()));
    // No "Expect: 100-continue" round trip for our small bodies.
    t->headerList = curl_slist_append(t->headerList, "Expect:");
  }
  if (t->headerList) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headerList);
  // Nothing is sent yet: the exchange moves when Poll calls curl_multi_perform.
  curl_multi_add_handle(static_cast<CURLM*>(multi_), e);
  transfers_.push_back(std::move(t));
  return id;
}

// Takes over only the outcome. Headers and body already gathered in t.response stay, even for a
// failure.
void HttpClient::Finish(Transfer& t, HttpResponse response) {
  t.response.transportOk = response.transportOk;
  t.response.error = std::move(response.error);
  t.response.status = response.status;
  t.done = true;
}

void HttpClient::RunCompleted() {
  CURLM* m = static_cast<CURLM*>(multi_);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(m, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
    if (!t) continue;
    HttpResponse r;
    const CURLcode code = msg->data.result;
    long status = 0;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
    r.status = status;
    if (code == CURLE_OK) {
      // Success here is about the transport: a 404 that arrived in full also ends with transportOk
      // true.
      r.transportOk = true;
    } else if (t->tooLarge) {
      r.error = "answer larger than " + std::to_string(t->request.maxBodyBytes) + " bytes";
    } else {
      // libcurl does not fill the buffer for every failure, hence the general text as a fallback.
      r.error = t->errorBuffer[0] ? std::string(t->errorBuffer) : std::string(curl_easy_strerror(code));
      r.partialBody = code == CURLE_PARTIAL_FILE;
    }
    // Finish does not carry this flag over, so it is set separately.
    t->response.partialBody = r.partialBody;
    Finish(*t, std::move(r));
  }
}

void HttpClient::Poll() {
  // Callbacks may send new requests: take what is due first, then call back. The two queues
  // trade places, so both keep their capacity; a poll from inside a callback takes its own.
  std::vector<std::function<void()>> nested;
  // A nested poll must not swap the vector that the outer loop below is walking, so it takes a
  // local one.
  std::vector<std::function<void()>>& later = polling_ ? nested : laterRunning_;
  const bool outer = !polling_;
  polling_ = true;
  later.swap(later_);
  std::vector<std::pair<HttpCallback, HttpResponse>> due;
  if (!transfers_.empty()) {
    int running = 0;
    curl_multi_perform(static_cast<CURLM*>(multi_), &running);
    RunCompleted();
    for (auto it = transfers_.begin(); it != transfers_.end();) {
      Transfer& t = **it;
      if (!t.done) {
        ++it;
        continue;
      }
      curl_multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
      curl_easy_cleanup(t.easy);
      curl_slist_free_all(t.headerList);
      // Moved out first, because a callback that calls Send could reallocate transfers_ under this
      // loop.
      due.emplace_back(std::move(t.callback), std::move(t.response));
      it = transfers_.erase(it);
    }
  }
  for (auto& work : later) work();
  later.clear();
  if (outer) polling_ = false;
  for (auto& [callback, response] : due)
    if (callback) callback(response);
}

void HttpClient::Later(std::function<void()> work) {
  // An empty function is dropped here, as calling it in Poll would throw.
  if (work) later_.push_back(std::move(work));
}

void HttpClient::Drain(double seconds) {
  using Clock = std::chrono::steady_clock;
  const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  Poll();
  while (InFlight() > 0 && Clock::now() < end) {
    const auto leftMs = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    // Wakes early on socket activity. With 250 ms left it waits at most 100, and with less than
    // one left it still waits 1, which avoids a busy loop.
    curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, static_cast<int>(std::clamp<long long>(leftMs, 1, 100)), nullptr);
    Poll();
  }
  if (transfers_.empty()) return;
  // What is still open has had its time: aborted, called back as failed.
  for (auto& t : transfers_) {
    HttpResponse r;
    r.error = "aborted at exit";
    // Marking them done lets the last Poll free them and call back by the usual path.
    Finish(*t, std::move(r));
  }
  Log::Warning("HTTP: ", transfers_.size(), " request(s) still open at exit were aborted");
  Poll();
}

// Queued work counts too, so Drain keeps polling while only refusals are waiting.
size_t HttpClient::InFlight() const { return transfers_.size() + later_.size(); }

}  // namespace engine::net
