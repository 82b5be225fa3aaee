/*
 * Runs the server as a child process for as long as the object lives. The constructor writes the
 * token file, forks, and polls the port file until a number above 0 can be read, so base() is
 * complete once construction returns. If none appears within ten seconds, port() is 0. The
 * destructor waits for the child to end before it deletes the folder that holds the database.
 */
#pragma once
// Starts the shipped development server (kalvero_leaderboard_server) on 127.0.0.1 with an
// ephemeral port, a fresh database and a token file in a folder of its own; stops it on exit.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace online_test {

class ServerProcess {
 public:
  explicit ServerProcess(const std::string& token) {
    // The process id separates test programs running at once, and the counter separates servers
    // within one program.
    dir_ = std::filesystem::temp_directory_path() / ("kalvero_server_" + std::to_string(::getpid()) + "_" + std::to_string(Counter()++));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    tokenFile_ = (dir_ / "token").string();
    std::ofstream(tokenFile_) << token << "\n";
    const std::string portFile = (dir_ / "port").string();
    const std::string db = (dir_ / "scores.db").string();
    pid_ = ::fork();
    if (pid_ == 0) {
      ::execl(KALVERO_LEADERBOARD_SERVER, KALVERO_LEADERBOARD_SERVER, "--port", "0", "--port-file", portFile.c_str(),
              "--token-file", tokenFile_.c_str(), "--db", db.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
      std::ifstream in(portFile);
      if (in >> port_ && port_ > 0) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  ~ServerProcess() {
    // A failed fork leaves -1 here, and kill with -1 would signal every process the user may
    // signal.
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
    std::filesystem::remove_all(dir_);
  }
  int port() const { return port_; }
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/app/api/"; }
  const std::string& tokenFile() const { return tokenFile_; }
  std::filesystem::path dir() const { return dir_; }

 private:
  static int& Counter() {
    static int c = 0;
    return c;
  }
  std::filesystem::path dir_;
  std::string tokenFile_;
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace online_test
