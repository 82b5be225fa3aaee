/*
 * Start launches a coroutine that walks the car names and requests each setup without waiting for
 * it to arrive; completion callbacks log and count the ones that load.
 */
#include "boot/AddressableChecker.h"

#include <string>

#include "catalogue/CarNames.h"
#include "catalogue/CarSetup.h"
#include "engine/core/log.h"
#include "engine/scene/assets.h"

void AddressableChecker::Start() { StartSequence(CheckAll()); }

engine::Sequence AddressableChecker::CheckAll() {
  co_await engine::WaitSeconds(5.0);
  for (std::string_view asset : CarNames::carObjNames) {
    // A setup may arrive after this component is gone, so the callback holds a Ref and counts only
    // while it still resolves; the name is logged either way.
    engine::Ref<AddressableChecker> self = this;
    engine::Addressables::LoadAssetAsync<CarSetup>("CarSetup/" + std::string(asset),
                                                   [self](std::shared_ptr<CarSetup> setup) {
                                                     if (!setup) return;
                                                     engine::Log::Info(setup->objectName);
                                                     if (AddressableChecker* c = self.Get()) ++c->loadedCount;
                                                   });
    co_await engine::WaitSeconds(0.05);
  }
}
