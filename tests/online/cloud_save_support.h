#pragma once
// A game's long-lived managers made as the boot makes them, on a store and services the test
// chooses, so a test can play two devices one after the other on real files.
#include <filesystem>
#include <string>

#include "catalogue/CarColorManager.h"
#include "catalogue/CarsManager.h"
#include "catalogue/PlayerManager.h"
#include "catalogue/ScoresManager.h"
#include "catalogue/TrackManager.h"
#include "catalogue/catalogue_fixture.h"
#include "online/GPG.h"
#include "run/LevelingManager.h"
#include "services/recording_services.h"

namespace cloud_testing {

class CloudTest : public catalogue_testing::CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    root = std::filesystem::temp_directory_path() /
           ("kalvero-cloud-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
  }
  void TearDown() override {
    DestroyManagers();
    engine::Prefs::Set(std::make_unique<engine::MemoryStore>());
    std::filesystem::remove_all(root);
  }

  // Every manager the save text draws on, in boot order, then a few frames for the sign-in.
  void BootManagers(int frames = 6) {
    cars = Spawn<CarsManager>("Main/CarsManager");
    scores = Spawn<ScoresManager>("Main/ScoresManager");
    tracks = Spawn<TrackManager>("Main/TrackManager");
    colors = Spawn<CarColorManager>("Main/ColorManager");
    levels = Spawn<LevelingManager>("Main/LevelingManager");
    player = Spawn<PlayerManager>("Main/PlayerManager");
    gpg = Spawn<GPG>("Main/GPG");
    Step(frames);
  }
  void Quit() {
    DestroyManagers();
    Step();
  }
  // Frames until the slot is quiet.
  void Settle() {
    for (int i = 0; i < 20 && gpg && (gpg->readingGame || gpg->savingGame || gpg->savePending); ++i) Step();
    Step();
  }

  std::filesystem::path root;
  services_testing::ResetServicesOnExit resetServices;
  CarsManager* cars = nullptr;
  ScoresManager* scores = nullptr;
  TrackManager* tracks = nullptr;
  CarColorManager* colors = nullptr;
  LevelingManager* levels = nullptr;
  PlayerManager* player = nullptr;
  GPG* gpg = nullptr;
};

}  // namespace cloud_testing
