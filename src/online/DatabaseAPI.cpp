/*
 * Builds, sends and checks the requests to the leaderboard server. Each operation first asks
 * MaySend: a refusal is answered through FailLater, while an accepted request goes out through
 * GetRequest or PostRequest, which check transport, status and body length. The JSON is then
 * parsed and its error field checked before the caller hears of success. The configuration is read
 * anew for each request, so a Configure call takes effect with the next one.
 */
#include "online/DatabaseAPI.h"

#include <cerrno>
#include <cstdlib>

#include "catalogue/PlayerManager.h"
#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "engine/storage/kv_store.h"
#include "online/ParkedCallbacks.h"

namespace {
// A static inside the function is built at first use, so the configuration can be read or set
// during static initialization too.
LeaderboardConfig& ConfigSlot() {
  static LeaderboardConfig config;
  return config;
}
using engine::net::HttpClient;

// Why the last request was refused for its id: each refusal is logged when it first happens and
// again only after the id has changed (a player id in between, or a new configuration), not at
// every request of a session that cannot send.
enum class IdRefusal { None, Empty, NotPlayerId };
// Shared by all operations that carry an id, so the same refusal met by an upload and then by a
// download is logged once.
IdRefusal lastIdRefusal = IdRefusal::None;

template <class Fn>
ParkedCallbacks<Fn>& Parked() {
  // One store for each callback type, since Done, ScoresDone and RatioDone have different
  // signatures.
  static ParkedCallbacks<Fn> parked;
  return parked;
}

// Calls `callback` back on the next poll through `fail` (a captureless lambda that calls it with
// the failure's arguments). The callback waits in a kept slot, so a refusal allocates nothing.
template <class Fn, class Fail>
void FailLater(Fn callback, Fail fail) {
  if (!callback) return;  // nobody waits for the answer
  // The delayed lambda carries the slot's id and the stateless fail, not the callback itself,
  // which keeps it small.
  const uint32_t id = Parked<Fn>().Park(std::move(callback));
  HttpClient::Get().Later([id, fail] {
    Fn fn = Parked<Fn>().Take(id);
    if (fn) fail(fn);
  });
}

// The variant for operations whose callback takes just the success flag.
void FailDone(DatabaseAPI::Done callback) {
  FailLater(std::move(callback), [](DatabaseAPI::Done& done) { done(false); });
}
}  // namespace

double DatabaseAPI::requestTimeoutSeconds = 8;
size_t DatabaseAPI::maxAnswerBytes = 512 * 1024;

void DatabaseAPI::Configure(LeaderboardConfig config) {
  ConfigSlot() = std::move(config);
  // Forgetting the last refusal lets a bad id be logged once more under the new configuration.
  lastIdRefusal = IdRefusal::None;
}
const LeaderboardConfig& DatabaseAPI::Config() { return ConfigSlot(); }

bool DatabaseAPI::PlayerConsented() { return engine::Prefs::GetInt(std::string(kConsentKey), 0) == 1; }

// The id is judged before Online(), so a bad one is logged even when no server is configured. A
// null userId skips that check and leaves the last refusal as it was, so a ping between two
// refused uploads does not make the log repeat itself. Consent comes last and matters just for
// requests that carry the player's data.
bool DatabaseAPI::MaySend(bool carriesPlayer, const std::string* userId) {
  if (userId) {
    const IdRefusal refusal = userId->empty()                      ? IdRefusal::Empty
                              : !PlayerManager::IsPlayerId(*userId) ? IdRefusal::NotPlayerId
                                                                    : IdRefusal::None;
    if (refusal != lastIdRefusal) {
      if (refusal == IdRefusal::Empty) engine::Log::Error("user_id cannot be null or empty!");
      if (refusal == IdRefusal::NotPlayerId) engine::Log::Error("user_id is not a player id; nothing sent");
      lastIdRefusal = refusal;
    }
    if (refusal != IdRefusal::None) return false;
  }
  if (!Online()) return false;
  if (carriesPlayer && !PlayerConsented()) {
    engine::Log::Debug("Leaderboard: no privacy consent; the player's id and nickname are not sent");
    return false;
  }
  return true;
}

// A true result does not mean the body is complete: a partial body with a 2xx status passes here,
// so the callers test transportOk again after the length check.
bool DatabaseAPI::CheckIfConnected(const engine::net::HttpResponse& r) {
  // A body cut short is judged by the length check, which names what was missing.
  if (!r.transportOk && !r.partialBody) return false;
  return r.status >= 200 && r.status < 300;
}

// Compares the announced length with the bytes held: "120" with 118 bytes received is refused and
// logged. A missing or empty header also fails, without a log line of its own.
bool DatabaseAPI::CheckIfValidResponseLength(const engine::net::HttpResponse& r) {
  const std::string* header = r.Header("Content-Length");
  if (!header || header->empty()) return false;
  // strtoull reports overflow through errno and does not clear it on success, so an old value has
  // to be reset first.
  errno = 0;
  char* end = nullptr;
  const unsigned long long announced = std::strtoull(header->c_str(), &end, 10);
  // strtoull accepts a leading sign and would turn "-1" into a huge number, so signs are refused
  // by hand; the end pointer catches trailing text as in "12abc".
  const bool number = errno == 0 && end && *end == '\0' && (*header)[0] != '-' && (*header)[0] != '+';
  if (!number || announced != r.body.size()) {
    engine::Log::Error("Invalid response length: Content-Length: ", *header, ", DownloadedBytes: ", r.body.size(), ".");
    return false;
  }
  return true;
}

// Judges the server's own verdict inside a well-formed answer: error 0 is success, any other value
// is logged with its message.
bool DatabaseAPI::CheckIfValidResponse(const APIResponse& response) {
  if (response.error == 0) return true;
  engine::Log::Error("Database request failed with error: ", response.error, " - ", response.message);
  return false;
}

namespace {
// The transport's error text for the log, or the status when the exchange completed but was
// not a success.
std::string ErrorText(const engine::net::HttpResponse& r) {
  if (!r.error.empty()) return r.error;
  if (r.status != 0 && (r.status < 200 || r.status >= 300)) return "HTTP " + std::to_string(r.status);
  return "";
}

// Common to GET and POST. The token, the time-out and the size limit are read at the time of the
// call, so a change to them applies to later requests and not to those already sent.
engine::net::HttpRequest MakeRequest(const std::string& method, const std::string& uri) {
  engine::net::HttpRequest request;
  request.method = method;
  request.url = uri;
  request.headers.emplace_back("Authorization", "Bearer " + DatabaseAPI::Config().token);
  request.timeoutSeconds = DatabaseAPI::requestTimeoutSeconds;
  request.maxBodyBytes = DatabaseAPI::maxAnswerBytes;
  return request;
}
}  // namespace

void DatabaseAPI::GetRequest(const std::string& uri, std::function<void(bool, const std::string&)> callback) {
  HttpClient::Get().Send(MakeRequest("GET", uri), [callback = std::move(callback)](const engine::net::HttpResponse& r) {
    const bool connected = CheckIfConnected(r);
    // transportOk stands last on purpose: a body cut short first reaches the length check, which
    // logs the two sizes, and is refused here even if they agree.
    if (connected && CheckIfValidResponseLength(r) && r.transportOk) {
      callback(true, r.body);
      return;
    }
    // The reason is filled in just for a failed connection check; after that check has passed, the
    // text stays empty.
    engine::Log::Info("Get request failed: ", connected ? std::string() : ErrorText(r));
    callback(false, std::string());
  });
}

void DatabaseAPI::PostRequest(const std::string& uri, const std::string& body, Done callback) {
  engine::net::HttpRequest request = MakeRequest("POST", uri);
  request.headers.emplace_back("Content-Type", "application/json");
  request.body = body;
  HttpClient::Get().Send(std::move(request), [callback = std::move(callback)](const engine::net::HttpResponse& r) {
    const bool connected = CheckIfConnected(r);
    if (connected && CheckIfValidResponseLength(r) && r.transportOk) {
      UploadScoreResponse answer;
      // The order matters: the error field is looked at after the body has been read as JSON, so
      // an unreadable answer fails without being judged by a default value.
      callback(leaderboard_json::Read(r.body, answer) && CheckIfValidResponse(answer));
      return;
    }
    engine::Log::Info("Post request failed: ", connected ? std::string() : ErrorText(r));
    callback(false);
  });
}

void DatabaseAPI::UploadScore(const ScoreData& score, Done callback) {
  // The id is checked in the record itself, so the caller has to fill in user_id before uploading.
  if (!MaySend(true, &score.user_id)) return FailDone(std::move(callback));
  PostRequest(Config().baseUrl + std::string(APIUploadScore), leaderboard_json::Write(score), std::move(callback));
}

void DatabaseAPI::DownloadScores(const std::string& userId, int mapId, int scoreRatio, ScoreRanges scoreRange, ScoresDone callback) {
  if (!MaySend(true, &userId))
    return FailLater(std::move(callback), [](ScoresDone& done) { done(false, std::nullopt); });
  // The values are percent-encoded so that none of their characters can break the query apart; the
  // score range travels as the enum's integer value.
  const std::string uri = Config().baseUrl + std::string(APIDownloadScores) +
                          "?score_ratio=" + HttpClient::PercentEncode(std::to_string(scoreRatio)) +
                          "&score_range=" + HttpClient::PercentEncode(std::to_string(static_cast<int>(scoreRange))) +
                          "&map_id=" + HttpClient::PercentEncode(std::to_string(mapId)) +
                          "&user_id=" + HttpClient::PercentEncode(userId);
  GetRequest(uri, [callback = std::move(callback)](bool ok, const std::string& body) {
    if (!ok) {
      callback(false, std::nullopt);
      return;
    }
    DownloadScoresResponse answer;
    // Unreadable JSON and a reported server error look the same to the caller: false and no sets.
    if (!leaderboard_json::Read(body, answer) || !CheckIfValidResponse(answer)) {
      callback(false, std::nullopt);
      return;
    }
    ScoreSets sets;
    // The sets are moved out of the local answer, which is not used afterwards, to avoid copying
    // the records.
    sets.score_sets = std::move(answer.score_sets);
    callback(true, sets);
  });
}

void DatabaseAPI::UpdateNickname(const std::string& userId, const std::string& newNickname, Done callback) {
  if (!MaySend(true, &userId)) return FailDone(std::move(callback));
  const std::string uri = Config().baseUrl + std::string(APIUpdateNickname) + "?user_id=" + HttpClient::PercentEncode(userId) +
                          "&new_nickname=" + HttpClient::PercentEncode(newNickname);
  GetRequest(uri, [callback = std::move(callback)](bool ok, const std::string& body) {
    APIResponse answer;
    // Evaluated left to right: a failed request has an empty body, which is never parsed.
    const bool valid = ok && leaderboard_json::Read(body, answer) && CheckIfValidResponse(answer);
    if (callback) callback(valid);
  });
}

void DatabaseAPI::GetScoreRatio(RatioDone callback) {
  // The ratio request holds no player data, so it needs neither an id nor consent, just a
  // configured server. On failure the number is 0, and the caller has to go by the flag.
  if (!MaySend(false, nullptr)) return FailLater(std::move(callback), [](RatioDone& done) { done(false, 0); });
  GetRequest(Config().baseUrl + std::string(APIScoreRatio), [callback = std::move(callback)](bool ok, const std::string& body) {
    GetScoreRatioResponse answer;
    if (ok && leaderboard_json::Read(body, answer) && CheckIfValidResponse(answer)) callback(true, answer.local_score_ratio);
    else callback(false, 0);
  });
}

// Succeeds when the server answers the ping with readable JSON whose error is 0; a bare 2xx status
// is not enough.
void DatabaseAPI::CheckAPIAvailability(Done callback) {
  if (!MaySend(false, nullptr)) return FailDone(std::move(callback));
  GetRequest(Config().baseUrl + std::string(APIPing), [callback = std::move(callback)](bool ok, const std::string& body) {
    APIResponse answer;
    const bool valid = ok && leaderboard_json::Read(body, answer) && CheckIfValidResponse(answer);
    if (callback) callback(valid);
  });
}
