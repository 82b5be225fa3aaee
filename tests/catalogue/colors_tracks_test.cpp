/*
 * Tests which colours and tracks the player owns, which ones are selected, and where track
 * overrides come from. Both fixtures destroy and recreate their managers on the same store, so a
 * value read after Start shows what was saved. Selections are written to the store by hand without
 * a digest, while ownership changes go through the managers, which keep the digest in step. The
 * overrides test uses neither fixture's Start and puts a recording service behind the remote
 * configuration instead.
 */
#include <gtest/gtest.h>

#include "catalogue/CarColorManager.h"
#include "catalogue/CarsManager.h"
#include "catalogue/SaveKeys.h"
#include "catalogue/SaveText.h"
#include "catalogue/ScoresManager.h"
#include "catalogue/TrackManager.h"
#include "catalogue/TrackOverrides.h"
#include "catalogue/catalogue_fixture.h"
#include "online/RemoteConfigManager.h"
#include "services/Services.h"
#include "services/recording_services.h"

namespace {
using catalogue_testing::CatalogueTest;

class ColorsTest : public CatalogueTest {
 protected:
  // CarsManager has to exist first, because starting the colour manager leaves the current car's
  // colour in CarsManager::Instance.
  CarColorManager* Start() {
    DestroyManagers();
    Spawn<CarsManager>("Main/CarsManager");
    return Spawn<CarColorManager>("Main/ColorManager");
  }
};

TEST_F(ColorsTest, FreshInstallPicksAndOwnsSlotZeroAndTheShortPickedListIsExtended) {
  CarColorManager* colors = Start();
  EXPECT_EQ(colors->carsCount, 153);
  for (int car : {0, 4, 152}) {
    EXPECT_EQ(colors->GetCarColorIndex(car), 0);
    EXPECT_FALSE(colors->CarColorLocked(car, 0));
    EXPECT_TRUE(colors->CarColorLocked(car, 1));
  }
  // The stored list has one entry per car after the first start, even though no car was given a
  // colour by hand.
  EXPECT_EQ(savetext::Split(store().GetString("pickedCarColors"), ';').size(), 153u);
  EXPECT_EQ(CarsManager::Instance->currentCarColor, colors->GetCarColorNumber(0));
}

TEST_F(ColorsTest, SlotsBeyondWhatTheCarOffersAreNeitherReadNorWritten) {
  CarColorManager* colors = Start();
  // Car 4 offers three colours in the content.
  ASSERT_EQ(colors->GetCarColors(4).size(), 3u);
  EXPECT_TRUE(colors->CarHasColor(4, 2));
  EXPECT_FALSE(colors->CarHasColor(4, 3));
  colors->UnlockColor(4, 3);  // refused
  colors->UnlockColor(4, 2);
  // Slot 2 was opened and slot 3 refused. The group still has four flags, although this car offers
  // three colours.
  EXPECT_EQ(savetext::Split(colors->ColorsSaveGet(), '#')[4], "1;0;1;0");
  EXPECT_TRUE(colors->CarColorLocked(4, 3));
}

TEST_F(ColorsTest, APickedSlotOutsideTheCarsSlotsReadsAsSlotZero) {
  // Slot 1 everywhere else makes a result of 0 meaningful: it can only come from the fallback.
  std::vector<std::string> picked(153, "1");
  picked[4] = "3";    // car 4 offers only three slots
  picked[5] = "-2";
  picked[6] = "two";
  picked[7] = "3";
  store().SetString("pickedCarColors", savetext::Join(picked, ';'));
  CarColorManager* colors = Start();
  EXPECT_EQ(colors->GetCarColorIndex(3), 1);
  EXPECT_EQ(colors->GetCarColorIndex(4), 0);
  EXPECT_EQ(colors->GetCarColorIndex(5), 0);
  EXPECT_EQ(colors->GetCarColorIndex(6), 0);
  // The same stored 3 that is refused for car 4 is valid here, since the limit is the number of
  // colours of each car.
  EXPECT_EQ(colors->GetCarColorIndex(7), 3);
  colors->SetCarColorIndex(4, 7);
  EXPECT_EQ(colors->GetCarColorIndex(4), 0);
  EXPECT_EQ(colors->GetCarColorNumber(4), colors->GetCarColors(4)[0]);
  // A hand edit of the unguarded picked list only changes which slot is shown.
  colors->SetCarColorIndex(9, 2);
  EXPECT_EQ(Start()->GetCarColorIndex(9), 2);
}

TEST_F(ColorsTest, CloudColoursMergeAsAUnionAndResetLeavesSlotZero) {
  CarColorManager* colors = Start();
  colors->UnlockColor(2, 1);
  std::string cloud;
  // The '#' goes before every group but the first. Only car 3 has extra slots open, and the zero
  // for car 2 would lock its slot 1 if the merge overwrote instead of adding.
  for (int car = 0; car < 153; ++car) cloud += (car ? "#" : "") + std::string(car == 3 ? "1;1;0;1" : "1;0;0;0");
  colors->ColorsSaveParse(cloud);
  EXPECT_FALSE(colors->CarColorLocked(2, 1)) << "a slot the cloud has locked stays unlocked";
  EXPECT_FALSE(colors->CarColorLocked(3, 1));
  EXPECT_FALSE(colors->CarColorLocked(3, 3));
  colors->ColorsSaveParse(cloud + "#1;1;1;1");  // longer: nothing merged
  EXPECT_TRUE(colors->CarColorLocked(5, 1));
  EXPECT_FALSE(Start()->CarColorLocked(3, 3)) << "the merge is stored with its digest";

  colors = Start();
  colors->SetCarColorIndex(3, 2);
  // The reset also puts the picked slots back: car 3 shows slot 0 at once, not just after a
  // restart.
  std::string reset = colors->ColorsReset();
  EXPECT_EQ(savetext::Split(reset, '#')[3], "1;0;0;0");
  EXPECT_EQ(colors->GetCarColorIndex(3), 0);
  colors = Start();
  EXPECT_TRUE(colors->CarColorLocked(3, 1));
  EXPECT_EQ(colors->GetCarColorIndex(3), 0);
}

class TracksTest : public CatalogueTest {
 protected:
  // Follows the boot order, scores before tracks. The returned pointer is valid until the next
  // Start.
  TrackManager* Start() {
    DestroyManagers();
    Spawn<ScoresManager>("Main/ScoresManager");
    return Spawn<TrackManager>("Main/TrackManager");
  }
};

TEST_F(TracksTest, PricesAndTheStoredCurrentTrack) {
  TrackManager* tracks = Start();
  EXPECT_EQ(tracks->tracksCount, 10);
  EXPECT_EQ(tracks->GetTrackPrice(0), 0);
  EXPECT_EQ(tracks->GetTrackPrice(1), 25);
  EXPECT_EQ(tracks->GetTrackPrice(2), 50);
  for (int t = 3; t <= 9; ++t) EXPECT_EQ(tracks->GetTrackPrice(t), 100);
  // Saved before the table runs, so that stored 3 is an owned track and 4 is not.
  tracks->UnlockTrack(3);
  struct Case {
    int stored;
    int current;
  };
  // Out of range reads as the nearest track there is (the learner park below, the last track
  // above), and a track not owned as the first.
  const Case cases[] = {{-1, -1}, {3, 3}, {4, 0}, {10, 0}, {-2, -1}, {-100, -1}};
  for (const Case& c : cases) {
    store().SetInt("currentTrack", c.stored);
    EXPECT_EQ(Start()->currentTrackIndex, c.current) << c.stored;
  }
  // With track 9 owned, 12 is brought down to 9 and stays there. In the table above, 10 also
  // became 9 but then fell to 0 for lack of ownership.
  Start()->UnlockTrack(9);
  store().SetInt("currentTrack", 12);
  EXPECT_EQ(Start()->currentTrackIndex, 9);
}

TEST_F(TracksTest, CloudTracksMergeAsAUnionAndResetKeepsTheDesert) {
  TrackManager* tracks = Start();
  tracks->UnlockTrack(2);
  // A short list merges the tracks it has: track 1 opens, while the zeros leave 0 and 2 unlocked.
  tracks->TracksSaveParse("0;1;0");
  EXPECT_TRUE(tracks->TrackUnlocked(0));
  EXPECT_TRUE(tracks->TrackUnlocked(1));
  EXPECT_TRUE(tracks->TrackUnlocked(2));
  // Eleven flags for ten tracks, so nothing is taken from the list and track 9 stays locked.
  tracks->TracksSaveParse("1;1;1;1;1;1;1;1;1;1;1");
  EXPECT_FALSE(tracks->TrackUnlocked(9));
  EXPECT_EQ(Start()->TracksSaveGet(), "1;1;1;0;0;0;0;0;0;0");
  tracks = Start();
  tracks->SetTrack(2);
  EXPECT_EQ(tracks->TracksReset(), "1;0;0;0;0;0;0;0;0;0");
  // The selection outlives the reset in the running manager, even though track 2 is no longer
  // owned.
  EXPECT_EQ(tracks->currentTrackIndex, 2);
  EXPECT_FALSE(Start()->TrackUnlocked(2));
}

TEST_F(TracksTest, OverridesComeFromTheRemoteConfigurationOrStayEmpty) {
  // No configuration manager has been created at this point, so both values are empty.
  RemoteConfigs::Overrides::TrackOverrides none("dodidire");
  EXPECT_EQ(none.sceneName, "");
  EXPECT_EQ(none.dioramaType, "");
  // Declared before the service is replaced, so its destructor runs at the end of the test even
  // when an expectation fails.
  services_testing::ResetServicesOnExit resetServices;
  auto recording = std::make_unique<services_testing::RecordingRemoteConfig>();
  // The key is the name passed to TrackOverrides followed by "_scene_name". No other key is set,
  // so the diorama type stays empty.
  recording->Preset({{"dodidire_scene_name", "scene_japan_hanami"}});
  services::Services::SetRemoteConfig(std::move(recording));
  engine::GameObject::Create("Config")->AddComponent<RemoteConfigs::RemoteConfigManager>();
  RemoteConfigs::Overrides::TrackOverrides some("dodidire");
  EXPECT_EQ(some.sceneName, "scene_japan_hanami");
  EXPECT_EQ(some.dioramaType, "");
  // With two arguments the values are taken as given, without a lookup.
  RemoteConfigs::Overrides::TrackOverrides given("a", "b");
  EXPECT_EQ(given.sceneName, "a");
  EXPECT_EQ(given.dioramaType, "b");
}

}  // namespace
