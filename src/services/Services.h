#pragma once
// Where the game finds its services. The program installs the local forms from the command line
// (`InstallLocalServices`); tests install recording or folder forms. Until something is installed
// each service is the form for a machine without it: no games service, configuration defaults, no
// advertising, no pictures folder, web pages only logged.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace services {

class AdsService;
class GamesService;
class RemoteConfigService;
class ShareSheet;
class UrlOpener;

class Services {
 public:
  static GamesService& Games();
  static RemoteConfigService& RemoteConfig();
  static AdsService& Ads();
  static ShareSheet& Share();
  static UrlOpener& Urls();
  // The game's data folder (pictures to share are written here); empty when none is known.
  static const std::filesystem::path& DataDir();

  static void SetGames(std::unique_ptr<GamesService> service);
  static void SetRemoteConfig(std::unique_ptr<RemoteConfigService> service);
  static void SetAds(std::unique_ptr<AdsService> service);
  static void SetShare(std::unique_ptr<ShareSheet> service);
  static void SetUrls(std::unique_ptr<UrlOpener> service);
  static void SetDataDir(std::filesystem::path dir);
  // Back to the forms for a machine without services.
  static void Reset();
};

// The services' part of the command line.
struct ServiceOptions {
  std::string gamesServiceDir;   // --games-service DIR
  std::string remoteConfigFile;  // --remote-config FILE
  std::string picturesDir;       // --pictures-dir DIR
};

// Takes the services' flags (and their values) out of `args`, leaving the rest for the program's
// own parser; false with a message for a flag without its value.
bool TakeServiceFlags(std::vector<std::string>& args, ServiceOptions& out, std::string& error);
std::string ServiceUsage();
// Installs the local services for a start with these options and this data folder.
void InstallLocalServices(const ServiceOptions& options, const std::filesystem::path& dataDir);

}  // namespace services
