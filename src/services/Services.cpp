/*
 * Holds the process's one set of services and fills it from the command line. The getters return
 * references into a single static Installed; each service setter replaces one member and puts the
 * default form in place of a null, so a getter has an object to return. TakeServiceFlags moves its
 * flags out of the arguments into a ServiceOptions, which InstallLocalServices turns into the
 * local forms. A reference taken from a getter dangles once the matching setter or Reset has run,
 * so callers should fetch it anew.
 */
#include "services/Services.h"

#include "engine/core/application.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "services/AdsService.h"
#include "services/Analytics.h"
#include "services/FolderGamesService.h"
#include "services/GamesService.h"
#include "services/RemoteConfigService.h"
#include "services/ShareSheet.h"
#include "services/UrlOpener.h"

namespace services {
namespace {
struct Installed {
  std::unique_ptr<GamesService> games = std::make_unique<UnavailableGamesService>();
  std::unique_ptr<RemoteConfigService> remoteConfig = std::make_unique<FileRemoteConfig>("", "");
  std::unique_ptr<AdsService> ads = std::make_unique<NoAdsService>();
  std::unique_ptr<ShareSheet> share = std::make_unique<PicturesFolderShare>("");
  std::unique_ptr<UrlOpener> urls = std::make_unique<SystemBrowser>();
};

Installed& State() {
  // Built on first use, so even a call made during another file's static initialization finds the
  // defaults in place.
  static Installed installed;
  return installed;
}

// Works on the text of the path, so the folder need not exist and symbolic links are not resolved:
// from /home/a, "../b/./c" becomes /home/b/c. If the current folder cannot be determined, the path
// stays as given.
std::filesystem::path Absolute(const std::string& path) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(path, ec);
  return (ec ? std::filesystem::path(path) : p).lexically_normal();
}

// Compares whole path elements: /data/games seen from /data is "games", so inside; /database is
// "../database", so not. An equal path gives "." and counts as inside. The result is empty when no
// relative path exists, as between an absolute and a relative one.
bool Inside(const std::filesystem::path& inner, const std::filesystem::path& outer) {
  auto rel = inner.lexically_relative(outer);
  return !rel.empty() && *rel.begin() != "..";
}
}  // namespace

GamesService& Services::Games() { return *State().games; }
RemoteConfigService& Services::RemoteConfig() { return *State().remoteConfig; }
AdsService& Services::Ads() { return *State().ads; }
ShareSheet& Services::Share() { return *State().share; }
UrlOpener& Services::Urls() { return *State().urls; }
// The data folder is the engine's one: the services only read it.
const std::filesystem::path& Services::DataDir() { return engine::Application::persistentDataPath(); }

void Services::SetGames(std::unique_ptr<GamesService> s) {
  State().games = s ? std::move(s) : std::make_unique<UnavailableGamesService>();
}
void Services::SetRemoteConfig(std::unique_ptr<RemoteConfigService> s) {
  State().remoteConfig = s ? std::move(s) : std::make_unique<FileRemoteConfig>("", "");
}
void Services::SetAds(std::unique_ptr<AdsService> s) { State().ads = s ? std::move(s) : std::make_unique<NoAdsService>(); }
void Services::SetShare(std::unique_ptr<ShareSheet> s) {
  State().share = s ? std::move(s) : std::make_unique<PicturesFolderShare>("");
}
void Services::SetUrls(std::unique_ptr<UrlOpener> s) { State().urls = s ? std::move(s) : std::make_unique<SystemBrowser>(); }
void Services::SetDataDir(std::filesystem::path dir) { engine::Application::SetPersistentDataPath(std::move(dir)); }
void Services::Reset() {
  // The old services are destroyed here. A remote-configuration answer still in the queue then
  // finds its service gone and does nothing.
  State() = Installed();
  engine::Application::SetPersistentDataPath({});
}

// The remaining arguments keep their order, and a flag given twice takes its last value. After a
// false, args must not be parsed further: those before the bad flag may already have been moved
// out.
bool TakeServiceFlags(std::vector<std::string>& args, ServiceOptions& out, std::string& error) {
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string* target = nullptr;
    if (args[i] == "--games-service") target = &out.gamesServiceDir;
    else if (args[i] == "--remote-config") target = &out.remoteConfigFile;
    else if (args[i] == "--pictures-dir") target = &out.picturesDir;
    if (!target) {
      rest.push_back(std::move(args[i]));
      continue;
    }
    // A value beginning with "--" is taken for the next flag, so "--games-service --headless" is
    // refused instead of using a folder of that name; "./--headless" would be accepted.
    if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].starts_with("--")) {
      error = args[i] + " needs a path";
      return false;
    }
    *target = args[++i];
  }
  args = std::move(rest);
  return true;
}

std::string ServiceUsage() {
  return "services: [--games-service DIR] [--remote-config FILE] [--pictures-dir DIR]\n"
         "  --games-service DIR   the local games service (account, achievements, leaderboards, cloud save);\n"
         "                        keep it outside the data folder\n"
         "  --remote-config FILE  the remote configuration (a JSON object of text values)\n"
         "  --pictures-dir DIR    where shared pictures are copied (default ~/Pictures)\n";
}

void InstallLocalServices(const ServiceOptions& options, const std::filesystem::path& dataDir) {
  Services::SetDataDir(dataDir);
  if (!options.gamesServiceDir.empty()) {
    std::filesystem::path dir = Absolute(options.gamesServiceDir);
    // Both sides go through Absolute, so a relative "data/games" is recognised inside an absolute
    // data folder. This only warns; the folder is used all the same.
    if (Inside(dir, Absolute(dataDir.string())) || dir == Absolute(dataDir.string()))
      engine::Log::Warning("games service: ", dir.string(), " is inside the data folder; a reinstall would lose it");
    Services::SetGames(std::make_unique<FolderGamesService>(dir));
  } else {
    // A null puts the default form back, so a repeated install does not keep an earlier folder.
    Services::SetGames(nullptr);
  }
  // An empty option stays an empty path, which FileRemoteConfig takes as no remote file and moves
  // on to the cache.
  std::filesystem::path remote = options.remoteConfigFile.empty() ? std::filesystem::path() : Absolute(options.remoteConfigFile);
  Services::SetRemoteConfig(std::make_unique<FileRemoteConfig>(remote, dataDir / "remote_config_cache.json"));
  Services::SetAds(nullptr);
  std::filesystem::path pictures;
  // The option wins over HOME. With neither, the path stays empty and PicturesFolderShare refuses
  // each share with a log line.
  if (!options.picturesDir.empty()) pictures = Absolute(options.picturesDir);
  else if (const char* home = std::getenv("HOME"); home && *home) pictures = std::filesystem::path(home) / "Pictures";
  Services::SetShare(std::make_unique<PicturesFolderShare>(pictures));
  Services::SetUrls(nullptr);
  JsonLinesAnalytics(dataDir / "analytics.jsonl").Install();
}

}  // namespace services
