#pragma once
// A headless world with the game's boot content registered, where tests create the long-lived
// managers from their real templates, in boot order, and can "restart the game" on the same store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/registry.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scene/assets.h"
#include "engine/storage/kv_store.h"
#include "support/headless.h"

namespace catalogue_testing {

// What is registered goes with each test's fresh world, so it is registered every time.
inline void RegisterContent() {
  content::RegisterBootContent();
  content::RegisterAudioContent();
}

class CatalogueTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    engine::AudioSystem::SetDevicePolicy(engine::AudioSystem::DevicePolicy::Silent);
    RegisterContent();
  }

  engine::KeyValueStore& store() { return headless.store(); }

  // Creates the manager at the address the way the boot loader does and returns its component.
  template <class T>
  T* Spawn(const std::string& address) {
    engine::GameObject* object = engine::Content::Instantiate(address);
    EXPECT_NE(object, nullptr) << address;
    spawned_.push_back(object);
    return object ? object->GetComponent<T>() : nullptr;
  }

  // Destroys every manager made by Spawn, as the end of the application would.
  void DestroyManagers() {
    for (auto& ref : spawned_)
      if (engine::GameObject* o = ref.Get()) world().DestroyImmediate(o);
    spawned_.clear();
  }

 private:
  std::vector<engine::Ref<engine::GameObject>> spawned_;
};

}  // namespace catalogue_testing
