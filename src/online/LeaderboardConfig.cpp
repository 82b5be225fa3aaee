/*
 * Builds the leaderboard settings in two stages: gather a server address and a token file path,
 * then check both. Load takes the file's lines first and lets the environment replace them, then
 * checks the address before it opens the token file. Each refusal returns the still empty config,
 * so online() is false; the two fields are filled together only at the very end.
 */
#include "online/LeaderboardConfig.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/net/http_client.h"

namespace {

std::string Trim(std::string_view s) {
  // The casts matter because isspace is undefined for negative char values. Text that is all white
  // space leaves b equal to e and gives an empty string.
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return std::string(s.substr(b, e - b));
}

// At most this much of a token file is read: a token is 36 characters.
constexpr std::streamsize kTokenFileCap = 4096;

}  // namespace

bool LeaderboardConfig::IsToken(std::string_view token) {
  static constexpr int kGroups[] = {8, 4, 4, 4, 12};
  // The length check comes first so the indexing below needs no bounds test: 8+4+4+4+12 digits
  // plus 4 hyphens is exactly 36.
  if (token.size() != 36) return false;
  size_t at = 0;
  for (int g = 0; g < 5; ++g) {
    if (g > 0 && token[at++] != '-') return false;
    for (int i = 0; i < kGroups[g]; ++i)
      if (!std::isxdigit(static_cast<unsigned char>(token[at++]))) return false;
  }
  return true;
}

LeaderboardConfig LeaderboardConfig::Load(const std::string& dataDir) {
  namespace fs = std::filesystem;
  std::string url, tokenFile;
  const fs::path confPath = fs::path(dataDir) / kFileName;
  std::error_code ec;
  // With the error_code overload a missing or unreadable path gives false instead of throwing.
  if (!dataDir.empty() && fs::is_regular_file(confPath, ec)) {
    std::ifstream in(confPath);
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
      ++lineNumber;
      const std::string t = Trim(line);
      if (t.empty() || t[0] == '#') continue;
      const size_t eq = t.find('=');
      // The split is at the first '=', so a value may itself contain one. A line without '=' is
      // all key with an empty value. A repeated key takes its last value.
      const std::string key = eq == std::string::npos ? t : Trim(std::string_view(t).substr(0, eq));
      const std::string value = eq == std::string::npos ? std::string() : Trim(std::string_view(t).substr(eq + 1));
      if (key == "leaderboard_url") url = value;
      else if (key == "leaderboard_token_file") tokenFile = value;
      else engine::Log::Warning("Leaderboard: ", kFileName, " line ", lineNumber, ": unknown setting '", key, "'");
    }
  }
  // A variable that is set but empty counts as unset, so it cannot blank out the file's value.
  if (const char* env = std::getenv(kUrlVariable); env && *env) url = env;
  if (const char* env = std::getenv(kTokenFileVariable); env && *env) tokenFile = env;

  LeaderboardConfig config;
  if (url.empty() && tokenFile.empty()) {
    engine::Log::Info("Leaderboard: no server configured; rivals are generated offline");
    return config;
  }
  const std::string shownUrl = engine::net::HttpClient::WithoutQuery(url);
  std::string reason;
  if (url.empty() || !engine::net::HttpClient::AllowedUrl(url, &reason)) {
    engine::Log::Warning("Leaderboard: server address '", shownUrl, "' refused (", url.empty() ? "none given" : reason, "); offline");
    return config;
  }
  // Anything appended to the base address after a '?' or '#' would land in the query or fragment
  // instead of the path.
  if (url.find_first_of("?#") != std::string::npos) {
    engine::Log::Warning("Leaderboard: server address '", shownUrl, "' must not carry a query; offline");
    return config;
  }
  if (url.back() != '/') url.push_back('/');
  if (tokenFile.empty()) {
    engine::Log::Warning("Leaderboard: no token file configured; offline");
    return config;
  }
  fs::path tokenPath(tokenFile);
  // A relative path is taken from the data folder, not the working directory; with no data folder
  // it stays as given.
  if (tokenPath.is_relative() && !dataDir.empty()) tokenPath = fs::path(dataDir) / tokenPath;
  std::ifstream tin(tokenPath, std::ios::binary);
  if (!tin) {
    engine::Log::Warning("Leaderboard: token file '", tokenPath.string(), "' cannot be read; offline");
    return config;
  }
  std::string raw(static_cast<size_t>(kTokenFileCap), '\0');
  tin.read(raw.data(), kTokenFileCap);
  // A short file makes read() set the fail state, so gcount() tells what arrived: a token plus
  // newline gives 37 bytes, trimmed to 36.
  raw.resize(static_cast<size_t>(tin.gcount()));
  const std::string token = Trim(raw);
  if (!IsToken(token)) {
    engine::Log::Warning("Leaderboard: token file '", tokenPath.string(), "' does not hold a token; offline");
    return config;
  }
  config.baseUrl = url;
  config.token = token;
  engine::Log::Info("Leaderboard: server ", engine::net::HttpClient::WithoutQuery(url));
  return config;
}
