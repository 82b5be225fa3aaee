#pragma once
// What the game asks of a remote-configuration service: subscribe to the end of a fetch (told where
// the values came from), start a fetch, read text values by key. `FileRemoteConfig` is the local
// form: the "remote" is a file given on the command line, and what it last delivered is cached in
// the data folder for the starts without it. Only keys of [a-z0-9_]{1,32} with short text values are
// taken; anything else in the file is left out with a log line.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace services {

enum class ConfigOrigin { Default, Cached, Remote };

class RemoteConfigService {
 public:
  using Handler = std::function<void(ConfigOrigin)>;
  virtual ~RemoteConfigService() = default;

  // Every handler hears every fetch's end; the id undoes the subscription.
  int Subscribe(Handler handler);
  void Unsubscribe(int id);
  void SetEnvironmentId(std::string id) { environmentId_ = std::move(id); }
  const std::string& environmentId() const { return environmentId_; }
  // Starts a fetch; its end reaches every subscriber on a later frame.
  virtual void FetchConfigs() = 0;
  std::string GetString(std::string_view key, std::string_view def) const;
  bool HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

  static bool ValidKey(std::string_view key);
  static bool ValidValue(std::string_view value);

 protected:
  // Sets the values at once, without a fetch (a test's configuration that is already there).
  void StoreNow(std::map<std::string, std::string, std::less<>> values) { values_ = std::move(values); }
  // Takes the fetched values and tells the subscribers, on a later frame.
  void Deliver(std::map<std::string, std::string, std::less<>> values, ConfigOrigin origin);

 private:
  std::map<std::string, std::string, std::less<>> values_;
  std::vector<std::pair<int, Handler>> handlers_;
  int nextId_ = 1;
  std::string environmentId_;
  // Answers in the queue reach this service only while it exists.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class FileRemoteConfig final : public RemoteConfigService {
 public:
  // Either path may be empty: no remote file (every start is offline), no cache (nothing kept).
  FileRemoteConfig(std::filesystem::path remoteFile, std::filesystem::path cacheFile);
  void FetchConfigs() override;

  // The valid entries of a configuration text; false when it is not a JSON object.
  static bool ParseValues(std::string_view text, std::map<std::string, std::string, std::less<>>& out,
                          const std::string& source);

 private:
  std::filesystem::path remoteFile_, cacheFile_;
};

}  // namespace services
