// The HTTP layer's own rules: which addresses it reaches, the query encoding, headers read,
// no redirect followed, and the drain at exit.
#include <gtest/gtest.h>

#include "engine/net/http_client.h"
#include "support/raw_http_responder.h"

using engine::net::HttpClient;
using engine::net::HttpRequest;
using engine::net::HttpResponse;
using testing_support::RawHttpResponder;

namespace {

TEST(HttpClientRules, HttpsAnywhereAndPlainHttpOnlyToLoopback) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://scores.example.org/app/api/", true}, {"http://127.0.0.1:8080/app/api/", true},
      {"http://localhost/app/api/", true},           {"http://[::1]:9/x", true},
      {"http://127.1.2.3/x", true},                  {"http://scores.example.org/app/api/", false},
      {"http://127.0.0.1.example.org/", false},      {"ftp://127.0.0.1/", false},
      {"file:///etc/passwd", false},                 {"not a url", false},
  };
  // The address is streamed into the message so a failure names its row, and EXPECT lets the
  // remaining rows run.
  for (const Case& c : cases) EXPECT_EQ(HttpClient::AllowedUrl(c.url), c.allowed) << c.url;
}

TEST(HttpClientRules, PercentEncodingAndTheLoggedAddress) {
  // Letters, digits and these four marks pass through unchanged.
  EXPECT_EQ(HttpClient::PercentEncode("Aa0-._~"), "Aa0-._~");
  // The slash and question mark are escaped as well, so this suits a single value and not a whole
  // address, whose separators would be lost. A space becomes %20, not a plus sign.
  EXPECT_EQ(HttpClient::PercentEncode("a b&c=d#e/f?"), "a%20b%26c%3Dd%23e%2Ff%3F");
  // Encoding goes byte by byte: the two UTF-8 bytes of one accented letter give two escapes, with
  // upper-case hex digits.
  EXPECT_EQ(HttpClient::PercentEncode("\xC3\xA9"), "%C3%A9");
  // Both the query and the fragment go, so the user_id value does not end up in the logged
  // address.
  EXPECT_EQ(HttpClient::WithoutQuery("https://h/app/api/download_scores?user_id=abc#f"), "https://h/app/api/download_scores");
}

TEST(HttpClientTransfer, HeadersAreReadAndARedirectIsAnsweredNotFollowed) {
  // The Location names port 9, so following it would not bring back this 302 and its body.
  RawHttpResponder server(RawHttpResponder::Answer(302, "{}", "Location: http://127.0.0.1:9/\r\nX-Thing: one\r\n"));
  HttpClient client;
  HttpRequest request;
  request.url = server.base() + "ping";
  int calls = 0;
  HttpResponse got;
  client.Send(request, [&](const HttpResponse& r) {
    ++calls;
    got = r;
  });
  // Send has only started the request; the callback waits until the client is pumped, here by
  // Drain.
  EXPECT_EQ(calls, 0);
  client.Drain(5);
  EXPECT_EQ(calls, 1);
  // An answer with any status counts as a working transport, so callers have to check the status
  // separately.
  EXPECT_TRUE(got.transportOk);
  EXPECT_EQ(got.status, 302);
  EXPECT_EQ(got.body, "{}");
  // Header names match regardless of case. The lookup gives a pointer that may be null, hence the
  // ASSERT before it is dereferenced below.
  ASSERT_NE(got.Header("x-thing"), nullptr);
  EXPECT_EQ(*got.Header("X-Thing"), "one");
  EXPECT_EQ(server.requests().size(), 1u);
}

TEST(HttpClientTransfer, RefusedRequestsAndRequestsOpenAtExitStillCallBackOnce) {
  HttpClient client;
  HttpRequest remote;
  remote.url = "http://scores.example.org/app/api/ping";
  int refusedCalls = 0;
  // A refused address is reported through the callback like any other failure, so callers need
  // just one error path.
  client.Send(remote, [&](const HttpResponse& r) {
    ++refusedCalls;
    EXPECT_FALSE(r.transportOk);
    EXPECT_NE(r.error.find("loopback"), std::string::npos);
  });
  // The reply is held back for 3000 ms, far longer than the drain below waits, so the request is
  // still open when the drain gives up.
  RawHttpResponder slow(RawHttpResponder::Answer(200, "{}"), std::chrono::milliseconds(3000));
  HttpRequest request;
  request.url = slow.base() + "ping";
  int slowCalls = 0;
  client.Send(request, [&](const HttpResponse& r) {
    ++slowCalls;
    EXPECT_FALSE(r.transportOk);
  });
  // Giving up on an open request completes it as a transport failure. The counters are captured by
  // reference, so no callback may remain pending after this.
  client.Drain(0.2);
  EXPECT_EQ(refusedCalls, 1);
  EXPECT_EQ(slowCalls, 1);
  EXPECT_EQ(client.InFlight(), 0u);
  // A further poll must not deliver the abandoned request a second time.
  client.Poll();
  EXPECT_EQ(slowCalls, 1);
}

// Work queued for the next poll runs there once, in order; work it queues waits for the poll after,
// and a poll from inside queued work runs what is due then without running anything twice.
TEST(HttpClientTransfer, LaterWorkRunsOnceInOrderAlsoWhenItPollsOrQueuesMore) {
  HttpClient client;
  std::vector<std::string> ran;
  client.Later([&] { ran.push_back("a"); });
  client.Later([&] {
    ran.push_back("b");
    client.Later([&] { ran.push_back("c, queued by b"); });
    client.Poll();  // runs "c" now: it was queued before this poll
    client.Later([&] { ran.push_back("d, queued by b after its poll"); });
  });
  client.Later([&] { ran.push_back("e"); });
  // Queued work counts as in flight just as requests do.
  EXPECT_EQ(client.InFlight(), 3u);
  client.Poll();
  // The poll inside "b" picks up "c" but leaves "e" to the outer poll that is already working
  // through a, b and e. That is why "c" comes before "e", and why "e" does not appear twice.
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c, queued by b", "e"}));
  // "d" was queued after the inner poll, while the outer one was still running, so it had to wait
  // for this one.
  client.Poll();
  EXPECT_EQ(ran.back(), "d, queued by b after its poll");
  EXPECT_EQ(ran.size(), 5u);
  EXPECT_EQ(client.InFlight(), 0u);
  client.Poll();
  EXPECT_EQ(ran.size(), 5u);
}

}  // namespace
