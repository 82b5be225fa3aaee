#pragma once
// What the game asks of an advertising service: initialise it with the game's id and a listener,
// and ask whether a placement is ready. `NoAdsService` is what this machine has: it says at
// initialisation that there is no advertising service, tells the listener so, and is never ready.
#include <functional>
#include <string>

namespace services {

enum class AdEvent { Ready, Started, Finished, Error };

class AdsService {
 public:
  using Listener = std::function<void(AdEvent, const std::string& placement, const std::string& message)>;
  virtual ~AdsService() = default;
  virtual void Initialize(const std::string& gameId, bool testMode, Listener listener) = 0;
  virtual bool IsReady(const std::string& placement) const = 0;
  virtual bool IsInitialized() const = 0;
};

class NoAdsService final : public AdsService {
 public:
  void Initialize(const std::string& gameId, bool testMode, Listener listener) override;
  bool IsReady(const std::string&) const override { return false; }
  bool IsInitialized() const override { return false; }
};

}  // namespace services
