// kalvero_leaderboard_server: the development leaderboard server.
//   kalvero_leaderboard_server --token-file F --db F [--port 0|N] [--port-file F]
// It listens on 127.0.0.1 only; --port 0 (the default) picks a free port, which --port-file
// receives once the server is ready. SIGINT or SIGTERM stop it.
#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "LeaderboardServer.h"

namespace {
int Usage() {
  std::fputs("usage: kalvero_leaderboard_server --token-file F --db F [--port 0|N] [--port-file F]\n", stderr);
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  std::string tokenFile, db, portFile;
  int port = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) return Usage();
    const std::string v = argv[++i];
    if (a == "--token-file") tokenFile = v;
    else if (a == "--db") db = v;
    else if (a == "--port-file") portFile = v;
    else if (a == "--port") {
      char* end = nullptr;
      const long p = std::strtol(v.c_str(), &end, 10);
      if (v.empty() || *end != '\0' || p < 0 || p > 65535) return Usage();
      port = static_cast<int>(p);
    } else {
      return Usage();
    }
  }
  if (tokenFile.empty() || db.empty()) return Usage();
  std::ifstream tin(tokenFile);
  std::string token;
  if (!tin || !(tin >> token)) {
    std::fprintf(stderr, "kalvero_leaderboard_server: cannot read the token file %s\n", tokenFile.c_str());
    return 1;
  }
  // Signals go to the one thread that waits for them, not to the server's workers.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  leaderboard_server::LeaderboardServer server;
  std::string error;
  if (!server.Open(db, token, error)) {
    std::fprintf(stderr, "kalvero_leaderboard_server: %s\n", error.c_str());
    return 1;
  }
  const int bound = server.Bind(port);
  if (bound < 0) {
    std::fprintf(stderr, "kalvero_leaderboard_server: cannot listen on 127.0.0.1:%d\n", port);
    return 1;
  }
  if (!portFile.empty()) {
    const std::string tmp = portFile + ".tmp";
    { std::ofstream out(tmp); out << bound << "\n"; }
    std::rename(tmp.c_str(), portFile.c_str());
  }
  std::fprintf(stderr, "kalvero_leaderboard_server: listening on http://127.0.0.1:%d/app/api/\n", bound);
  std::thread waiter([&] {
    int sig = 0;
    sigwait(&stopSignals, &sig);
    server.Stop();
  });
  waiter.detach();
  server.Listen();
  return 0;
}
