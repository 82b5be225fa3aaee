// The track picker on the menu's own scene: the ring of the learner park and ten tracks, the
// postcard purchase with its re-check, the statistics panels and the garage's small controls.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/storage/kv_store.h"
#include "engine/ui/text.h"
#include "menu/BuyTrackBox.h"
#include "menu/CarDriveStats.h"
#include "menu/ColorButton.h"
#include "menu/CoolnessButton.h"
#include "menu/DriveStatsText.h"
#include "menu/GarageTween.h"
#include "menu/LowMoneyBox.h"
#include "menu/StatsLabelGarage.h"
#include "menu/TrackDriveStats.h"
#include "menu_fixture.h"
#include "online/DioramaEventController.h"
#include "online/DodidireDioramaEventController.h"
#include "online/DryCrumbsDioramaEventController.h"
#include "online/RemoteConfigManager.h"
#include "online/SnowploughDioramaEventController.h"
#include "road/scenery/LockedMaterial.h"
#include "engine/render/renderer.h"

namespace {
using menu_testing::MenuTest;

// Checks the reference before following it, so a part that was never bound reads as not active
// instead of being dereferenced. It asks for the object's own flag, not whether its parents are
// shown too.
bool Active(const engine::Ref<engine::GameObject>& o) { return o.Get() && o->activeSelf(); }

// Goes round the ring in both directions, then looks at what a locked track and the learner park
// each offer. currentTrack runs from -1 (learner park) to 9, while the label and GetPickedTrack()
// are one higher: -1 shows #000 and picks 0, 9 shows #010.
TEST_F(MenuTest, TheTrackRingRunsFromTheLearnerParkToTheLastTrackAndRoundAgain) {
  OpenMenu();
  TrackTweener* picker = TrackTweener::Instance;
  ASSERT_EQ(picker->currentTrack, 0);
  EXPECT_EQ(TextOf("TrackNumber"), "#001");
  picker->SetTrack(9);
  picker->NextTrack();
  EXPECT_EQ(picker->currentTrack, -1);
  EXPECT_EQ(TextOf("TrackNumber"), "#000");
  EXPECT_EQ(picker->GetPickedTrack(), 0);
  // The fallback 99 is no position on the ring, so reading -1 shows that the step itself was
  // stored.
  EXPECT_EQ(engine::Prefs::GetInt("currentTrack", 99), -1);
  picker->PrevTrack();
  EXPECT_EQ(picker->currentTrack, -1) << "a step within 0.18 s is dropped";
  // 0.2 s is just past the 0.18 s window, so the same step that was dropped above is now taken and
  // wraps from -1 to 9.
  StepSeconds(0.2);
  picker->PrevTrack();
  EXPECT_EQ(picker->currentTrack, 9);
  EXPECT_EQ(TextOf("TrackNumber"), "#010");
  // SetTrack follows a step with no wait between them and still takes effect: the window holds
  // back the steps, not a direct choice.
  picker->SetTrack(3);
  EXPECT_EQ(picker->GetPickedTrack(), 4);
  // Read without stepping a frame, so the box has to stand in its place as soon as SetTrack
  // returns.
  EXPECT_EQ(picker->tracksBox->transform().localPosition(), engine::Vec3(16, 0, 0));

  // A locked track offers its price; the learner park hides the records, zen and camera.
  EXPECT_FALSE(Active(picker->playBtn));
  EXPECT_TRUE(Active(picker->unlockBtn));
  EXPECT_EQ(picker->unlockBtnText->text(), "100");
  EXPECT_TRUE(Active(picker->leadBtn));
  picker->SetTrack(-1);
  EXPECT_TRUE(Active(picker->playBtn));
  EXPECT_FALSE(Active(picker->unlockBtn));
  EXPECT_FALSE(Active(picker->zenBtn));
  EXPECT_FALSE(Active(picker->leadBtn));
  EXPECT_TRUE(picker->zenBtnAnim->GetBool("Disabled"));
  EXPECT_TRUE(picker->driveStats->currentState);

  // The wait after Pick() outlasts the 0.18 s window, so the refused step below can come only from
  // the run being started.
  picker->Pick();
  StepSeconds(0.2);
  picker->NextTrack();
  EXPECT_EQ(picker->currentTrack, -1) << "no steps once a run is being started";
}

// Walks one purchase through its balances: one postcard short, the exact price, already bought,
// and a balance that falls while the dialog is open. UnlockTrack chooses which box to show;
// BuySelectedTrack checks again before it takes anything.
TEST_F(MenuTest, ATrackIsBoughtWithPostcardsOnlyWhileStillLockedAndCovered) {
  OpenMenu();
  TrackTweener* picker = TrackTweener::Instance;
  picker->SetTrack(1);  // snow, 25 postcards
  // AddPostcards adds to the balance, so passing the difference lands on exactly 24 whatever the
  // menu started with.
  scores->AddPostcards(24 - scores->currentPostcards);
  picker->UnlockTrack();
  LowMoneyBox* low = picker->noMoneyBox.Get();
  ASSERT_TRUE(low->gameObject()->activeSelf());
  EXPECT_EQ(low->moneyOwned->text(), "24");
  EXPECT_EQ(low->priceToPay->text(), "25");
  EXPECT_EQ(low->description->text(), "You don't have enough\npostcards to make this purchase.");
  // The box has parts for cars and caps as well as for tracks and postcards, so both halves are
  // checked: the right pair shown and the other hidden.
  EXPECT_TRUE(Active(low->trackBtn));
  EXPECT_FALSE(Active(low->carBtn));
  EXPECT_TRUE(Active(low->postsImg));
  EXPECT_FALSE(Active(low->capsImg));
  low->gameObject()->SetActive(false);

  // 24 + 1 = 25 equals the price, and an exact match must be enough. The purchase then leaves 25 -
  // 25 = 0.
  scores->AddPostcards(1);
  picker->UnlockTrack();
  BuyTrackBox* buy = picker->buyTrackBox.Get();
  ASSERT_TRUE(buy->gameObject()->activeSelf());
  EXPECT_EQ(buy->buyQuestion->text(), "Do you want to buy this\ntrack for 25 postcards?");
  picker->BuySelectedTrack();
  EXPECT_TRUE(tracks->TrackUnlocked(1));
  EXPECT_EQ(scores->currentPostcards, 0);
  EXPECT_FALSE(buy->gameObject()->activeSelf());
  EXPECT_TRUE(Active(picker->playBtn));
  EXPECT_FALSE(Active(picker->unlockBtn));
  // The dioramas are indexed with the learner park at 0, so track 1 is entry 2.
  auto* diorama = picker->dioramaEventControllers[2].Get();
  LockedMaterial* look = diorama->GetEnviroLockedMaterial();
  EXPECT_EQ(look->GetComponent<engine::Renderer>()->sharedMaterial(), look->standardMaterial) << "the diorama is lit";
  EXPECT_EQ(TextOf("PostText"), "0");

  // Bought already, or no longer covered: the confirm only closes the dialog.
  scores->AddPostcards(500);
  // Track 1 is still selected and now owned, so a second confirm must not take another 25 from the
  // 500.
  picker->BuySelectedTrack();
  EXPECT_EQ(scores->currentPostcards, 500);
  picker->SetTrack(3);
  // The dialog is opened while 500 covers the price of 100. The balance then drops to 50, so a
  // confirm that trusted the check made at opening would sell the track for too little.
  picker->UnlockTrack();
  scores->AddPostcards(-450);
  picker->BuySelectedTrack();
  EXPECT_FALSE(tracks->TrackUnlocked(3));
  EXPECT_EQ(scores->currentPostcards, 50);
}

TEST_F(MenuTest, SeasonalDioramasFollowTheirOwnEventWordsExactly) {
  OpenMenu(false);
  auto* config = RemoteConfigs::RemoteConfigManager::Instance;
  ASSERT_NE(config, nullptr);
  TrackTweener* picker = TrackTweener::Instance;
  // Entries 4, 2 and 1 must hold these exact controller types. A cast to the wrong type gives
  // null, which the assertion below stops before the pointers are used.
  auto* japan = dynamic_cast<RemoteConfigs::DodidireDioramaEventController*>(picker->dioramaEventControllers[4].Get());
  auto* snow = dynamic_cast<RemoteConfigs::SnowploughDioramaEventController*>(picker->dioramaEventControllers[2].Get());
  auto* desert = dynamic_cast<RemoteConfigs::DryCrumbsDioramaEventController*>(picker->dioramaEventControllers[1].Get());
  ASSERT_TRUE(japan && snow && desert);
  // Without an event the default looks stand; the snow diorama wears its christmas logo anyway.
  EXPECT_TRUE(japan->defaultEnviroLockedMaterial->transform().parent()->gameObject()->activeSelf());
  EXPECT_FALSE(japan->hanamiEnviroLockedMaterial->transform().parent()->gameObject()->activeSelf());
  EXPECT_TRUE(snow->christmasLogoGameObject->activeSelf());
  EXPECT_EQ(japan->GetLogoGameObject(), japan->defaultLogoGameObject->transform().parent()->gameObject())
      << "both Japan logos hang under the one the picker switches";

  // "hanami" for Japan, "Christmas" (another case) for the snow: only Japan is in its event, and
  // the picker's cars go to Japan's event stand.
  config->DodidireOverrides = RemoteConfigs::Overrides::TrackOverrides("scene_japan_day", "hanami");
  config->SnowploughOverrides = RemoteConfigs::Overrides::TrackOverrides("scene_snow_day", "Christmas");
  EXPECT_EQ(japan->GetEnviroLockedMaterial(), japan->hanamiEnviroLockedMaterial.Get());
  EXPECT_EQ(snow->GetEnviroLockedMaterial(), snow->defaultEnviroLockedMaterial.Get());
  // The desert gets no override here, so it shows that an event set for one diorama does not spill
  // over to another.
  EXPECT_EQ(desert->GetEnviroLockedMaterial(), desert->defaultEnviroLockedMaterial.Get());
  // Track 3 belongs to diorama 4, the Japan one. It is unlocked before SetCars so that the chosen
  // car can be placed there.
  tracks->UnlockTrack(3);
  picker->SetCars(0);
  // Read after SetCars, because that call replaces the object this reference points to; a pointer
  // taken earlier would not show the new car.
  engine::GameObject* eventCar = japan->hanamiCarGameObject.Get();
  ASSERT_NE(eventCar, nullptr);
  EXPECT_NE(eventCar->name(), "EventCar") << "the chosen car's copy took the stand";
  EXPECT_TRUE(eventCar->activeSelf());
}

// Checks the formatting helpers alone first, then the same rules through the garage panel with
// stored totals.
TEST_F(MenuTest, StatisticsPanelsWriteDistancesWithOneDecimalAndWholeAverages) {
  EXPECT_EQ(drivestats::Kilometres(0), "0.0km");
  // No drives must give a plain zero and not a division by zero; the average then has no decimal,
  // unlike the total.
  EXPECT_EQ(drivestats::AverageDistance(0, 0), "0km");
  EXPECT_EQ(drivestats::AveragePoints(0, 0), "0");
  // 1001 / 2 = 500.5 is cut to 500, while 7.5 / 2 = 3.75 km on the next line is rounded to 3.8.
  EXPECT_EQ(drivestats::AveragePoints(1001, 2), "500");
  EXPECT_EQ(drivestats::AverageDistance(7.5f, 2), "3.8km");

  // Two runs of car 0, as the end of a run records them: 14.4 km and 1001 points.
  scores->totalCarDistance[0] = 144;
  scores->totalCarDrives[0] = 2;
  scores->totalCarPoints[0] = 1001;
  OpenMenu(false);
  auto* stats = engine::World::Get().FindObjectOfType<CarDriveStats>(true);
  ASSERT_NE(stats, nullptr);
  // The car's statistics stand in the garage, filled as it opens.
  CarTweener::Instance->gameObject()->GetComponentInChildren<GarageTween>(true)->ChangeShelf(true);
  StepSeconds(0.5);
  ASSERT_TRUE(stats->gameObject()->activeInHierarchy());
  EXPECT_EQ(stats->drives->text(), "2");
  EXPECT_EQ(stats->totalDistance->text(), "14.4km");
  EXPECT_EQ(stats->averageDistance->text(), "7.2km");
  EXPECT_EQ(stats->averagePoints->text(), "500");

  // The garage bar: value 7 with upgrade 2 fills 0 to 9, marks 10 to 12 as reachable.
  StatsLabelGarage* bar = CarTweener::Instance->statsLabelsGarage[0].Get();
  bar->ShowLevel(7, 2);
  for (int j = 0; j < 20; ++j) {
    // The last filled index is 7 + 2 = 9. Each index has one object for filled and one for
    // reachable, so the loop checks both at all 20 places; 13 to 19 must show neither.
    EXPECT_EQ(bar->bars[static_cast<size_t>(j)]->activeSelf(), j <= 9) << j;
    EXPECT_EQ(bar->barsOn[static_cast<size_t>(j)]->activeSelf(), j >= 10 && j <= 12) << j;
  }
}

TEST_F(MenuTest, LeavingTheGarageWithALockedPaintPicksTheFirstAgain) {
  OpenMenu(false);
  CarTweener* picker = CarTweener::Instance;
  auto* garage = picker->gameObject()->GetComponentInChildren<GarageTween>(true);
  ASSERT_NE(garage, nullptr);
  garage->ChangeShelf(true);
  StepSeconds(0.5);
  EXPECT_TRUE(Shown("GarageView"));
  EXPECT_FALSE(Shown("GridView"));
  // The paint has to be locked beforehand, or going back to paint 0 on leaving would prove
  // nothing.
  ASSERT_TRUE(CarColorManager::Instance->CarColorLocked(0, 1));
  picker->colorBtns[1]->ChangeCarColor(1);
  // Inside the garage a locked paint may be tried on: the car shows it although it is not bought.
  EXPECT_EQ(picker->ShownColor(0), 1);
  garage->ChangeShelf(false);
  StepSeconds(0.5);
  EXPECT_EQ(picker->ShownColor(0), 0) << "an unbought paint never stays outside the garage";
  EXPECT_TRUE(Shown("GridView"));
  EXPECT_FALSE(Shown("GarageView"));

  // A paint button of a slot the car lacks is greyed and cannot be pressed.
  ColorButton* last = picker->colorBtns[3].Get();
  // Whether car 0 has a fourth paint depends on the catalogue, so this part runs just when the
  // slot is missing.
  if (!CarColorManager::Instance->CarHasColor(0, 3)) {
    // Switching the button off and on makes it work out its state again as it is enabled.
    last->gameObject()->SetActive(false);
    last->gameObject()->SetActive(true);
    EXPECT_TRUE(last->parentAnim->GetBool("Disabled"));
    last->ChangeCarColor(3);
    EXPECT_EQ(CarColorManager::Instance->GetCarColorIndex(0), 0) << "a slot the car lacks does nothing";
  }
}

TEST_F(MenuTest, TheFirstCoolnessSwitchExplainsItselfOnlyOnce) {
  OpenMenu(false);
  CoolnessButton* toggle = CarTweener::Instance->coolToggle[0].Get();
  ASSERT_NE(toggle->coolInfo.Get(), nullptr);
  toggle->ToggleBox();
  EXPECT_TRUE(toggle->coolInfo->activeSelf());
  // The box is hidden by hand, so if it were visible after the second switch, that switch must
  // have opened it.
  toggle->coolInfo->SetActive(false);
  toggle->ToggleBox();
  EXPECT_FALSE(toggle->coolInfo->activeSelf());
  EXPECT_EQ(engine::Prefs::GetInt("seenCoolOrNot", 0), 1);
}

}  // namespace
