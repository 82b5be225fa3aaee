#pragma once
// The development leaderboard server: the game's five endpoints under "/app/api/", answering
// JSON with "error" 0 on success, every answer with a Content-Length. It listens on the loopback
// address only, opens to requests carrying its bearer token, keeps scores and nicknames in
// SQLite, rejects malformed player ids and fields, and blanks other players' ids in downloads.
#include <memory>
#include <mutex>
#include <string>

struct sqlite3;
namespace httplib {
class Server;
}

namespace leaderboard_server {

class LeaderboardServer {
 public:
  LeaderboardServer();
  LeaderboardServer(const LeaderboardServer&) = delete;
  LeaderboardServer& operator=(const LeaderboardServer&) = delete;
  // False with `error` set when the database cannot be opened or the token is not one.
  bool Open(const std::string& dbPath, const std::string& token, std::string& error);
  ~LeaderboardServer();

  // Binds 127.0.0.1 on `port` (0 picks a free one); the bound port, or -1.
  int Bind(int port);
  // Serves until Stop.
  bool Listen();
  void Stop();

  // The handlers, answering (status, JSON body); public so tests can call them without a socket.
  struct Answer {
    int status = 200;
    std::string body;
  };
  Answer UploadScore(const std::string& body);
  Answer DownloadScores(const std::string& scoreRatio, const std::string& scoreRange, const std::string& mapId,
                        const std::string& userId);
  Answer UpdateNickname(const std::string& userId, const std::string& nickname);
  Answer GetScoreRatio();
  Answer Ping();
  bool Authorized(const std::string& authorizationHeader) const;

  static bool IsPlayerId(const std::string& id);
  static bool IsToken(const std::string& token);
  // A nickname as stored: trimmed, no control characters, at most 32 characters; empty when it
  // is not acceptable.
  static std::string CleanNickname(const std::string& nickname);

 private:
  void Routes();
  Answer StoreUpload(const std::string& userId, const std::string& nickname, long long level, long long avatar,
                     long long score, long long date, long long map, long long car, long long color, bool cool);
  std::unique_ptr<httplib::Server> http_;
  sqlite3* db_ = nullptr;
  std::mutex dbMutex_;
  std::string token_;
};

}  // namespace leaderboard_server
