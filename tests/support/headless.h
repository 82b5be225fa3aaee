#pragma once
// A headless world for tests: a fresh World, an in-memory store, seed 1, and a fixed clock that
// steps frames of 1/60 s (or any delta) without a window or an audio device.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/kv_store.h"

namespace testing_support {

class HeadlessWorld {
 public:
  HeadlessWorld() {
    engine::Prefs::Set(std::make_unique<engine::MemoryStore>());
    engine::Random::ClearScript();
    engine::Random::Seed(1);
    engine::SceneManager::Reset();
    // A fresh start knows only the scenes and content its test registers: build indices count
    // from them, and what another test in the same program registered must not seem to exist.
    engine::SceneManager::ClearRegistry();
    engine::AssetRegistry::Clear();
    world_ = std::make_unique<engine::World>();
  }
  ~HeadlessWorld() {
    world_.reset();
    engine::SceneManager::Reset();
    engine::AssetRegistry::DropInstances();
  }
  engine::World& world() { return *world_; }
  engine::KeyValueStore& store() { return engine::Prefs::Store(); }
  void Step(int frames = 1, float delta = 1.0f / 60.0f) {
    for (int i = 0; i < frames; ++i) world_->Frame(delta);
  }
  // Steps whole frames until the game clock has advanced by at least `seconds`.
  void StepSeconds(double seconds, float delta = 1.0f / 60.0f) {
    double end = world_->clock().time + seconds - 1e-9;
    int guard = 0;
    while (world_->clock().time < end && ++guard < 10'000'000) world_->Frame(delta);
  }

 private:
  std::unique_ptr<engine::World> world_;
};

// gtest fixture form.
class HeadlessTest : public ::testing::Test {
 protected:
  HeadlessWorld headless;
  engine::World& world() { return headless.world(); }
  void Step(int frames = 1, float delta = 1.0f / 60.0f) { headless.Step(frames, delta); }
  void StepSeconds(double seconds) { headless.StepSeconds(seconds); }
};

}  // namespace testing_support
