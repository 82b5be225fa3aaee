// The key wall, the achievement wall and the avatar wall on the real menu: what they show from
// the catalogue and the achievement table, the gamepad's paging, taps cast into the 3D walls, the
// avatar purchases, and the profile's commit of nickname and avatar.
#include <gtest/gtest.h>

#include "catalogue/CarsManager.h"
#include "catalogue/PlayerManager.h"
#include "catalogue/ScoresManager.h"
#include "content/game/game_harness.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/camera.h"
#include "engine/ui/input_field.h"
#include "engine/ui/press_button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/scroll_view.h"
#include "menu/AchKeychain.h"
#include "menu/AchList.h"
#include "menu/BuyCharBox.h"
#include "menu/CarLogos.h"
#include "menu/LowMoneyBox.h"
#include "menu/KeyKeychain.h"
#include "menu/KeyScroller.h"
#include "menu/KeysList.h"
#include "menu/KeysRotator.h"
#include "menu/MainMenuController.h"
#include "menu/PhotoList.h"
#include "menu/PhotoPined.h"
#include "menu/PhotoScroller.h"
#include "menu/PlayerPresenter.h"
#include "online/GPGSNames.h"
#include "run/LevelingManager.h"

namespace {
using game_testing::GameHarness;

template <class T>
T* Find() {
  return engine::World::Get().FindObjectOfType<T>(true);
}

void OpenMenu(GameHarness& game) {
  ASSERT_TRUE(game.BootInto("main_menu", 15));
  game.Seconds(1);
}

void Move(GameHarness& game, void (MenuAnimController::*move)()) {
  (MenuAnimController::Instance->*move)();
  game.Seconds(1);
}

KeyScroller* WallScroller(const char* name) {
  engine::GameObject* o = engine::GameObject::Find(name);
  return o ? o->GetComponent<KeyScroller>() : nullptr;
}

// A touch that goes down at `at` (pixels from the lower left) and comes up `frames` later,
// `moved` pixels to the right.
void Tap(GameHarness& game, engine::Vec2 at, int frames = 2, float moved = 0) {
  auto& input = engine::InputSystem::Get();
  input.Feed(engine::InputEvent::TouchBegin(7, at));
  game.Frame();
  for (int i = 1; i < frames; ++i) game.Frame();
  input.Feed(engine::InputEvent::TouchEnd(7, at + engine::Vec2(moved, 0)));
  game.Frame();
  game.Frame();
}

engine::Vec2 OnScreen(const engine::Camera& cam, const engine::Transform& t) {
  const engine::Vec3 p = cam.WorldToScreenPoint(t.position());
  return {p.x, p.y};
}

bool Shown(const engine::Ref<engine::GameObject>& o) { return o.Get() && o.Get()->activeInHierarchy(); }

TEST(KeyWall, ShowsTheKeysOfOwnedCarsAndTheCoolKeyOnlyAtTopCoolness) {
  GameHarness game("key_wall");
  OpenMenu(game);
  CarsManager* cars = CarsManager::Instance;
  cars->UnlockCar(5);
  for (int i = 0; i < 4; ++i) cars->UpgradeCar(5, CarsManager::kCoolnessSlot);
  Move(game, &MenuAnimController::GoToCarPicker);
  Move(game, &MenuAnimController::GoToKeys);

  KeysList* list = Find<KeysList>();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->keychains.size(), 2u * CarNames::kCarCount);
  auto earned = [&](int key) { return Shown(list->keychains[static_cast<size_t>(key)].Get()->keychain); };
  auto placeholder = [&](int key) { return Shown(list->keychains[static_cast<size_t>(key)].Get()->placeholder); };
  EXPECT_TRUE(earned(0)) << "the first car is owned from the start";
  EXPECT_TRUE(placeholder(1));
  EXPECT_TRUE(placeholder(2) && placeholder(3)) << "a locked car shows both keys as placeholders";
  EXPECT_TRUE(earned(10)) << "car 5 is owned";
  EXPECT_TRUE(placeholder(11)) << "coolness 4 lights the plain key only";

  // Coolness 5: both keys are lit the next time the wall opens.
  cars->UpgradeCar(5, CarsManager::kCoolnessSlot);
  Move(game, &MenuAnimController::GoBackKeys);
  Move(game, &MenuAnimController::GoToKeys);
  EXPECT_TRUE(earned(10) && earned(11));

  // The name on a cool key ends with the coloured line; keys past the type table reuse its start.
  const std::string& cool = list->keychains[1].Get()->placeholderText.Get()->text();
  EXPECT_NE(cool.find("\n<color=#FFBF50>COOL</color>"), std::string::npos) << cool;
  for (int i = 300; i < 306; ++i) EXPECT_EQ(KeysList::KeyType(i), KeysList::KeyType(i - 300));

  // The wall has no descriptions: confirm and the four paging directions change nothing.
  KeyScroller* scroller = WallScroller("KeysScroller");
  ASSERT_NE(scroller, nullptr);
  EXPECT_NEAR(scroller->keysWallHeight, 62 * 3.9f, 1e-3);
  MainMenuController* router = MainMenuController::Instance;
  router->MenuConfirm();
  router->DownArrow();
  router->RightArrow();
  game.Seconds(0.2);
  EXPECT_EQ(list->activeKeyIndex, -1);
  EXPECT_FLOAT_EQ(scroller->scroller()->verticalNormalizedPosition(), 1);
  EXPECT_FLOAT_EQ(scroller->keysWallPosition.y, 0);

  // A finger dragged up the screen pulls the lower rows into view.
  auto& input = engine::InputSystem::Get();
  input.Feed(engine::InputEvent::TouchBegin(3, {640, 200}));
  game.Frame();
  for (int i = 1; i <= 10; ++i) {
    input.Feed(engine::InputEvent::TouchMove(3, {640, 200 + 30.0f * static_cast<float>(i)}));
    game.Frame();
  }
  input.Feed(engine::InputEvent::TouchEnd(3, {640, 500}));
  game.Frame();
  EXPECT_LT(scroller->scroller()->verticalNormalizedPosition(), 1);
  EXPECT_GT(scroller->keysWallPosition.y, 3) << "about five units for 300 pixels";
  EXPECT_GE(scroller->GetCurrentLine(), 1);
  scroller->scroller()->SetVerticalNormalizedPosition(1);
  scroller->scroller()->StopMovement();
  game.Frame();

  // The stick scrolls the wall; the wall follows the scroll view down its rows.
  router->scrollValue = -1;
  game.Seconds(0.5);
  router->scrollValue = 0;
  game.Seconds(0.5);
  EXPECT_LT(scroller->scroller()->verticalNormalizedPosition(), 1);
  EXPECT_GT(scroller->keysWallPosition.y, 0);
}

TEST(KeyWall, EachKeyWearsItsCarsLogoFromTheGarage) {
  GameHarness game("key_logos");
  OpenMenu(game);
  KeysList* list = Find<KeysList>();
  CarLogos* logos = Find<CarLogos>();
  ASSERT_NE(list, nullptr);
  ASSERT_NE(logos, nullptr);
  EXPECT_EQ(list->carLogos.Get(), logos) << "the wall reads the garage's own logo table";
  auto badge = [&](int key) {
    engine::Renderer* r = list->keychains[static_cast<size_t>(key)].Get()->logoMaterial.Get();
    return r ? r->sharedMaterial()->mainTexture() : nullptr;
  };
  // Both keys of a car carry that car's logo; neighbouring cars carry their own.
  for (int car : {0, 1, 37, CarNames::kCarCount - 1}) {
    ASSERT_NE(logos->GetCarLogo(car), nullptr) << car;
    EXPECT_EQ(badge(2 * car), logos->GetCarLogo(car)) << "plain key of car " << car;
    EXPECT_EQ(badge(2 * car + 1), logos->GetCarLogo(car)) << "cool key of car " << car;
  }
  EXPECT_NE(badge(0), badge(2));
}

TEST(KeyWall, NamesWrapAtTwelveLettersAndOnlyTheKeysNearTheViewSwing) {
  const struct {
    const char* name;
    const char* wrapped;
  } names[] = {
      {"THE PUG-UP", "THE PUG-UP"},
      {"12345 1234 123456", "12345 1234\n123456"},           // 5 + 4 fit, the blank not counted
      {"ABCDEFGHIJKLMNOP X", "ABCDEFGHIJKLMNOP\nX"},          // a long word keeps its line
      {"1986 DAS HOLZWAGEN", "1986 DAS\nHOLZWAGEN"},
  };
  for (const auto& n : names) EXPECT_EQ(KeyKeychain::WrapName(n.name), n.wrapped) << n.name;

  const struct {
    int line, first, last;
  } windows[] = {{0, 0, 20}, {1, 0, 20}, {2, 5, 25}, {61, 300, 306}, {80, 306, 306}};
  for (const auto& w : windows) {
    int first = -1, last = -1;
    KeysList::SwingWindow(w.line, 306, first, last);
    EXPECT_EQ(first, w.first) << "line " << w.line;
    EXPECT_EQ(last, w.last) << "line " << w.line;
  }
}

TEST(WallTilt, FlatIsNeutralTheEndsFollowSlowlyAndAHeldTiltBecomesNeutralAfter15Seconds) {
  float yaw = 0, roll = 0;
  DeviceTilt::LeanAngles(0, 0, false, yaw, roll);
  EXPECT_FLOAT_EQ(yaw, -90);
  EXPECT_FLOAT_EQ(roll, 0);
  DeviceTilt::LeanAngles(-1, 1, false, yaw, roll);
  EXPECT_FLOAT_EQ(yaw, -110);
  EXPECT_FLOAT_EQ(roll, -5);
  DeviceTilt::LeanAngles(-1, 1, true, yaw, roll);
  EXPECT_FLOAT_EQ(yaw, -70);
  EXPECT_FLOAT_EQ(roll, 5);
  EXPECT_NEAR(DeviceTilt::FollowRate(-70), 10.8f, 1e-3);
  EXPECT_NEAR(DeviceTilt::FollowRate(-110), 10.8f, 1e-3);
  EXPECT_FLOAT_EQ(DeviceTilt::FollowRate(-90), 90);

  // On the key wall: a phone held tilted leans the wall, and 15 s later that pose is neutral.
  GameHarness game("wall_tilt");
  OpenMenu(game);
  Move(game, &MenuAnimController::GoToCarPicker);
  Move(game, &MenuAnimController::GoToKeys);
  KeysRotator* rotator = Find<KeysRotator>();
  ASSERT_NE(rotator, nullptr);
  EXPECT_NEAR(rotator->transform().localEulerAngles().y, 270, 0.5) << "flat: the neutral lean";
  engine::InputSystem::Get().SetAcceleration(engine::Normalized(engine::Vec3(0.3f, 0, -1)));
  game.Seconds(2);
  const float leaned = rotator->transform().localEulerAngles().y;
  EXPECT_GT(std::abs(leaned - 270), 5) << "tilted: the wall leans";
  game.Seconds(15);
  EXPECT_NEAR(rotator->transform().localEulerAngles().y, 270, 0.5) << "held still: the tilt became neutral";
  engine::InputSystem::Get().SetAcceleration({0, 0, -1});
}

struct AchCase {
  bool status, hidden;
  int value, steps;
  const char* title;
  const char* progress;
};

TEST(AchievementWall, ShowsTitlesAndProgressFromTheTableAndPagesFromNothingHighlighted) {
  GameHarness game("ach_wall");
  OpenMenu(game);
  ASSERT_EQ(static_cast<int>(GPGSNames::achievementName.size()), GPGSNames::kAchievementCount);
  const AchCase cases[] = {
      {false, false, 3, 10, nullptr, "30%"},   {false, false, 10, 10, nullptr, "100%"},
      {false, false, 15, 10, nullptr, "100%"}, {false, false, 0, 100, nullptr, "0%"},
      {false, false, 5, 1, nullptr, ""},       {false, false, 5, 0, nullptr, ""},  // no real target: no text
      {false, true, 0, 1, "???", ""},          {true, true, 0, 1, nullptr, ""},    // unlocked: never hidden
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    AchievementStatus& s = GPGSNames::achievementName[i].second;
    s.status = cases[i].status;
    s.hidden = cases[i].hidden;
    s.value = cases[i].value;
    s.steps = cases[i].steps;
  }
  // The wall is built with the menu scene: the next menu shows the table as it stands.
  engine::SceneManager::LoadScene("main_menu");
  game.Seconds(2);
  Move(game, &MenuAnimController::GoBackCarPicker);
  Move(game, &MenuAnimController::GoToMAchievements);
  AchList* list = nullptr;
  for (AchList* l : engine::World::Get().FindObjectsOfType<AchList>(true))
    if (!dynamic_cast<KeysList*>(l)) list = l;
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->keychains.size(), GPGSNames::achievementName.size());
  for (size_t i = 0; i < std::size(cases); ++i) {
    AchKeychain* entry = list->keychains[i].Get();
    const std::string& name = GPGSNames::achievementName[i].second.name;
    EXPECT_EQ(entry->placeholderText.Get()->text(), cases[i].title ? cases[i].title : name) << i;
    EXPECT_EQ(entry->placeholderProgress.Get()->text(), cases[i].progress) << i;
    EXPECT_EQ(Shown(entry->keychain), cases[i].status) << i;
  }
  EXPECT_EQ(list->keychains[6].Get()->GetDescription(), "???");

  // Paging from nothing highlighted: down to entry 4 at row 0, down again to entry 9 at row 1.
  KeyScroller* scroller = WallScroller("AchScroller");
  ASSERT_NE(scroller, nullptr);
  MainMenuController* router = MainMenuController::Instance;
  router->DownArrow();
  EXPECT_EQ(list->activeKeyIndex, 4);
  EXPECT_FLOAT_EQ(scroller->scroller()->verticalNormalizedPosition(), 1);
  router->DownArrow();
  EXPECT_EQ(list->activeKeyIndex, 9);
  EXPECT_NEAR(scroller->scroller()->verticalNormalizedPosition(), 1 - scroller->rowRelativeHeight, 1e-4);
  EXPECT_TRUE(Shown(list->keychains[9].Get()->placeholderActive));
  EXPECT_FALSE(Shown(list->keychains[4].Get()->placeholderActive));
  for (int i = 0; i < 3; ++i) router->UpArrow();
  EXPECT_EQ(list->activeKeyIndex, 0) << "page-up stops on the first entry";

  // Confirm opens the highlighted entry's description, with its line breaks as blanks.
  router->MenuConfirm();
  game.Frame();
  EXPECT_TRUE(Shown(scroller->achBox));
  EXPECT_EQ(scroller->achTitle.Get()->text(), list->keychains[0].Get()->GetName());
  EXPECT_EQ(scroller->achTitle.Get()->text().find('\n'), std::string::npos);
  router->MenuBack();  // the box's OK
  game.Frame();
  EXPECT_FALSE(Shown(scroller->achBox));

  // Opening the wall again takes the highlight away.
  Move(game, &MenuAnimController::GoBackMAchievements);
  Move(game, &MenuAnimController::GoToMAchievements);
  EXPECT_EQ(list->activeKeyIndex, -1);
  EXPECT_FALSE(Shown(list->keychains[0].Get()->placeholderActive));
  GPGSNames::ResetTable();  // the table is the process's: the next test starts from a fresh one
}

TEST(AchievementWall, AShortTapOnAnEntryOpensItsDescriptionAndOtherPressesDoNot) {
  GameHarness game("ach_taps");
  OpenMenu(game);
  Move(game, &MenuAnimController::GoToMAchievements);
  KeyScroller* scroller = WallScroller("AchScroller");
  ASSERT_NE(scroller, nullptr);
  AchList* list = scroller->achList.Get();
  const engine::Camera* cam = scroller->scrollerCam.Get();
  ASSERT_TRUE(list && cam);
  const engine::Vec2 entry = OnScreen(*cam, list->keychains[7].Get()->transform());
  ASSERT_GT(entry.y, 72);
  ASSERT_LT(entry.y, 648);

  Tap(game, entry, 30);  // held half a second: a hold, not a tap
  EXPECT_FALSE(Shown(scroller->achBox));
  Tap(game, entry, 2, 250);  // let go far away: a drag
  EXPECT_FALSE(Shown(scroller->achBox));
  Tap(game, {entry.x, 700});  // in the top tenth of the screen
  EXPECT_FALSE(Shown(scroller->achBox));

  Tap(game, entry);
  ASSERT_TRUE(Shown(scroller->achBox));
  EXPECT_EQ(scroller->achTitle.Get()->text(), list->keychains[7].Get()->GetName());
  EXPECT_TRUE(Shown(list->keychains[7].Get()->placeholderActive));
  EXPECT_EQ(list->activeKeyIndex, -1) << "a tap leaves the gamepad's cursor alone";
}

PhotoScroller* OpenAvatarWall(GameHarness& game) {
  MenuAnimController::Instance->GoToCharPicker(0);
  game.Seconds(1);
  return Find<PhotoScroller>();
}

TEST(AvatarWall, TapsPickOwnedAvatarsAndOfferLockedOnesForPostcards) {
  GameHarness game("avatar_wall");
  OpenMenu(game);
  PhotoScroller* wall = OpenAvatarWall(game);
  ASSERT_NE(wall, nullptr);
  PhotoList* list = wall->photoList.Get();
  ASSERT_EQ(list->photos.size(), 22u);
  const engine::Camera* cam = wall->scrollerCam.Get();
  PhotoPined* first = list->GetPhotoPin(0);
  PhotoPined* second = list->GetPhotoPin(1);
  PhotoPined* locked = list->GetPhotoPin(2);
  EXPECT_TRUE(first->isActive);
  EXPECT_EQ(locked->price, 50);
  // The side shades are laid out from the tracked objects when the wall opens.
  const float half = static_cast<float>(engine::RoundToInt(wall->maskContainer.Get()->rect().width / 2));
  EXPECT_FLOAT_EQ(wall->imageMask1.Get()->sizeDelta().x, half);
  EXPECT_GT(wall->imageMask2.Get()->sizeDelta().y, 0);
  EXPECT_LT(wall->imageMask1.Get()->sizeDelta().y, 1500);
  EXPECT_FLOAT_EQ(locked->avatarMaterial.Get()->material()->GetFloat("_BW"), 1);
  EXPECT_EQ(locked->avatarMaterial.Get()->material()->GetTextureOffset("_MainTex"),
            engine::Vec2(0.002f + 2 * 0.125f, 1.002f - 0.125f));

  // An owned avatar becomes the player's at once, with the mark moved and no dialog.
  Tap(game, OnScreen(*cam, second->transform()));
  EXPECT_EQ(PlayerManager::Instance->playerAvatarIndex, 1);
  EXPECT_EQ(engine::Prefs::GetInt("AvatarIndex", 0), 1);
  EXPECT_TRUE(second->isActive);
  EXPECT_FALSE(first->isActive);
  EXPECT_FALSE(Shown(wall->charBuyBox) || Shown(wall->lowMoneyBox));

  // A locked one with too few postcards (a new player has 5): the note for its price in postcards.
  Tap(game, OnScreen(*cam, locked->transform()));
  ASSERT_TRUE(Shown(wall->lowMoneyBox));
  EXPECT_EQ(game_testing::TextOf("PriceToPay"), "50");
  EXPECT_EQ(game_testing::TextOf("MoneyOwned"), "5");
  EXPECT_TRUE(Shown(wall->lowMoneyBox.Get()->GetComponent<LowMoneyBox>()->postsImg));
  EXPECT_FALSE(Shown(wall->lowMoneyBox.Get()->GetComponent<LowMoneyBox>()->capsImg));
  // While the note's CloseButton stands a press on the wall is not a tap.
  engine::ui::PressButton("CloseButton");
  game.Frame();
  EXPECT_FALSE(Shown(wall->lowMoneyBox));

  // With enough postcards: the purchase question with the price and the picture.
  ScoresManager::Instance->AddPostcards(95);
  Tap(game, OnScreen(*cam, locked->transform()));
  ASSERT_TRUE(Shown(wall->charBuyBox));
  EXPECT_EQ(game_testing::TextOf("PriceBig"), "50");
  EXPECT_EQ(wall->charBuyBox.Get()->GetComponent<BuyCharBox>()->buyQuestion.Get()->text(),
            "Do you want to buy this\navatar for 50 postcards?");

  // The postcards are counted again at the purchase: short now, the dialog only closes.
  ScoresManager::Instance->AddPostcards(-60);
  engine::ui::PressButton("BuyBtn");
  game.Frame();
  EXPECT_FALSE(Shown(wall->charBuyBox));
  EXPECT_FALSE(PlayerManager::Instance->GetAvatarStatus(2));
  EXPECT_EQ(ScoresManager::Instance->currentPostcards, 40);

  // Enough again: bought, paid, stored, made current.
  ScoresManager::Instance->AddPostcards(20);
  Tap(game, OnScreen(*cam, locked->transform()));
  engine::ui::PressButton("BuyBtn");
  game.Frame();
  EXPECT_TRUE(PlayerManager::Instance->GetAvatarStatus(2));
  EXPECT_EQ(ScoresManager::Instance->currentPostcards, 10);
  EXPECT_EQ(PlayerManager::Instance->playerAvatarIndex, 2);
  EXPECT_TRUE(locked->isActive && locked->isUnlocked);
  EXPECT_FALSE(second->isActive);
  EXPECT_FLOAT_EQ(locked->avatarMaterial.Get()->material()->GetFloat("_BW"), 0);
  EXPECT_EQ(game_testing::TextOf("PostText"), "10") << "the menu's counter";
}

TEST(AvatarWall, TheGamepadCursorStartsOnTheFirstPhotoAndPagesByRows) {
  GameHarness game("avatar_pad");
  OpenMenu(game);
  PhotoScroller* wall = OpenAvatarWall(game);
  ASSERT_NE(wall, nullptr);
  PhotoList* list = wall->photoList.Get();
  MainMenuController* router = MainMenuController::Instance;
  for (void (MainMenuController::*step)() : {&MainMenuController::LeftArrow, &MainMenuController::RightArrow,
                                            &MainMenuController::UpArrow, &MainMenuController::DownArrow}) {
    list->UnpickPhoto();
    (router->*step)();
    EXPECT_EQ(list->GetCurrent(), 0) << "from no cursor every direction lands on the first photo";
  }
  EXPECT_TRUE(Shown(list->GetPhotoPin(0)->pickedMark));
  for (int i = 0; i < 19; ++i) router->RightArrow();
  ASSERT_EQ(list->GetCurrent(), 19);
  router->DownArrow();
  EXPECT_EQ(list->GetCurrent(), 21);
  EXPECT_FLOAT_EQ(wall->scroller()->verticalNormalizedPosition(), 0) << "line 4 is the scroll's end";
  EXPECT_FALSE(Shown(list->GetPhotoPin(19)->pickedMark));
  router->MenuConfirm();  // photo 21 is locked and the player short: the note opens
  game.Frame();
  EXPECT_TRUE(Shown(wall->lowMoneyBox));
}

TEST(AvatarWall, ADialogsCloseButtonTakesThePressAndTheTopSignScrollsToThePhotos) {
  GameHarness game("avatar_sign");
  OpenMenu(game);
  PhotoScroller* wall = OpenAvatarWall(game);
  ASSERT_NE(wall, nullptr);
  const engine::Camera* cam = wall->scrollerCam.Get();
  PhotoPined* second = wall->photoList.Get()->GetPhotoPin(1);

  // The level window stands over the panel with its CloseButton: a press on the wall is its own.
  LevelingManager::Instance->ShowInfo();
  game.Frame();
  ASSERT_TRUE(game_testing::Shown("CloseButton"));
  Tap(game, OnScreen(*cam, second->transform()));
  EXPECT_EQ(PlayerManager::Instance->playerAvatarIndex, 0);
  LevelingManager::Instance->HideInfo();
  game.Frame();
  Tap(game, OnScreen(*cam, second->transform()));
  EXPECT_EQ(PlayerManager::Instance->playerAvatarIndex, 1);

  // The sign above the photos sends the view down to them.
  engine::GameObject* sign = engine::GameObject::Find("PhotoChange");
  ASSERT_NE(sign, nullptr);
  ASSERT_FLOAT_EQ(wall->scroller()->verticalNormalizedPosition(), 1);
  Tap(game, OnScreen(*cam, sign->transform()));
  game.Seconds(0.5);
  EXPECT_LT(wall->scroller()->verticalNormalizedPosition(), 0.95f);
  EXPECT_GT(wall->keysWallPosition.y, 0.5f);
}

TEST(Profile, ANewNicknameIsCleanedStoredAndSentWhenTheViewClosesAndTheSameOrEmptyOneIsNot) {
  GameHarness game("profile_name");
  OpenMenu(game);
  PhotoScroller* wall = OpenAvatarWall(game);
  ASSERT_NE(wall, nullptr);
  PlayerPresenter* view = wall->playerPresenter.Get();
  engine::ui::InputField* field = view->playerNameField.Get();
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->text(), "Player") << "the view shows the local player when it opens";
  EXPECT_FALSE(field->textComponent()->supportRichText());

  const struct {
    const char* typed;
    const char* stored;
    bool pending;
  } cases[] = {
      {"", "Player", false},
      {"   ", "Player", false},
      {"Player", "Player", false},
      {"  Ann;#$ </b>Lee  ", "Ann </b>Lee", true},
      {"Abcdefghijklmnopqrstu", "Abcdefghijklmnop", true},
  };
  for (const auto& c : cases) {
    PlayerManager::Instance->SetNicknamePending(false);
    field->SetTextWithoutNotify(c.typed);
    Move(game, &MenuAnimController::GoBackCharPicker);  // closing the panel commits
    EXPECT_EQ(PlayerManager::Instance->playerName, c.stored) << c.typed;
    EXPECT_EQ(engine::Prefs::GetString("PlayerName", "Player"), c.stored) << c.typed;
    // Offline the server never confirms: a new name waits to be sent again.
    EXPECT_EQ(PlayerManager::Instance->NicknamePending(), c.pending) << c.typed;
    wall = OpenAvatarWall(game);
    field = wall->playerPresenter.Get()->playerNameField.Get();
  }
}

TEST(Profile, AnotherPlayersNameIsShownAsTypedNeverAsMarkup) {
  GameHarness game("profile_rich");
  OpenMenu(game);
  // A view that shows a name without a field, as the run's rival card does.
  engine::GameObject* card = engine::ui::CreateUiObject("RivalCard", &MenuAnimController::Instance->transform());
  auto* view = card->AddComponent<PlayerPresenter>();
  view->playerName = engine::ui::CreateText("Name", &card->transform(), "");
  view->playerScore = engine::ui::CreateText("Score", &card->transform(), "");
  view->ShowData("<color=#FF0000>Bob</color>", 120, 3);
  EXPECT_FALSE(view->playerName.Get()->supportRichText());
  EXPECT_EQ(view->playerName.Get()->text(), "<color=#FF0000>Bob</color>");
  EXPECT_EQ(view->playerScore.Get()->text(), "120");
  EXPECT_EQ(view->currentAvatarIndex, 3);
}

TEST(Profile, TheLevelWindowsArrowsStepThroughEveryAvatarAndTheShownOneIsCommitted) {
  GameHarness game("profile_arrows");
  OpenMenu(game);
  LevelingManager* levels = LevelingManager::Instance;
  ASSERT_NE(levels->playerPresenter.Get(), nullptr);
  EXPECT_FALSE(levels->LevelingManagerOpened());
  levels->ShowInfo();
  game.Frame();
  ASSERT_TRUE(levels->LevelingManagerOpened());
  MainMenuController* router = MainMenuController::Instance;
  router->LeftArrow();  // from avatar 0 back round to the last, owned or not
  EXPECT_EQ(levels->playerPresenter.Get()->currentAvatarIndex, 21);
  for (int i = 0; i < 24; ++i) router->RightArrow();
  EXPECT_EQ(levels->playerPresenter.Get()->currentAvatarIndex, 1);

  // While the name is being edited the arrows leave the avatar alone.
  levels->OpenPlayerNameInput();
  EXPECT_TRUE(levels->playerPresenter.Get()->IsInputFieldActive());
  router->RightArrow();
  EXPECT_EQ(levels->playerPresenter.Get()->currentAvatarIndex, 1);
  levels->OpenPlayerNameInput();

  router->MenuBack();  // closes the window and commits
  game.Frame();
  EXPECT_FALSE(levels->LevelingManagerOpened());
  EXPECT_EQ(PlayerManager::Instance->playerAvatarIndex, 1);
  EXPECT_EQ(engine::Prefs::GetInt("AvatarIndex", 0), 1);
}


}  // namespace

namespace {
// Where a wall entry is drawn on the screen: the box round its renderers' bounds, projected.
engine::Rect OnScreenBox(const engine::Camera& cam, const engine::GameObject& entry) {
  std::vector<engine::Renderer*> renderers;
  entry.GetComponentsInChildren(renderers, false);
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const engine::Renderer* r : renderers) {
    const engine::Bounds b = r->bounds();
    for (int c = 0; c < 8; ++c) {
      const engine::Vec3 lo = b.min(), hi = b.max();
      const engine::Vec3 p = cam.WorldToScreenPoint({c & 1 ? hi.x : lo.x, c & 2 ? hi.y : lo.y, c & 4 ? hi.z : lo.z});
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
  }
  return x1 < x0 ? engine::Rect{} : engine::Rect{x0, y0, x1 - x0, y1 - y0};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// The key wall's and the achievement wall's title banners stand clear of the wall as it opens:
// every entry on the screen, the top row's right-hand one among them, is clear of the banner.
TEST(WallTitles, NoEntryInViewLiesUnderItsWallsTitleBanner) {
  GameHarness game("wall_titles");
  OpenMenu(game);
  MenuAnimController* menu = MenuAnimController::Instance;
  const struct {
    const char* panel;
    void (MenuAnimController::*in)();
    void (MenuAnimController::*out)();
    MenuAnimController::ObjectRef MenuAnimController::*camera;
    bool keys;
  } walls[] = {
      {"AchievementsPanel", &MenuAnimController::GoToMAchievements, &MenuAnimController::GoBackMAchievements,
       &MenuAnimController::achCamera, false},
      {"KeysPanel", &MenuAnimController::GoToKeys, &MenuAnimController::GoBackKeys, &MenuAnimController::keysCamera,
       true},
  };
  for (const auto& w : walls) {
    SCOPED_TRACE(w.panel);
    if (w.keys) Move(game, &MenuAnimController::GoToCarPicker);
    Move(game, w.in);
    engine::GameObject* panel = engine::GameObject::Find(w.panel);
    ASSERT_NE(panel, nullptr);
    engine::Transform* heading = panel->transform().Find("Heading");
    ASSERT_NE(heading, nullptr);
    const engine::Rect banner = engine::ui::RectOf(heading->gameObject())->worldRect();
    auto* cam = (menu->*(w.camera)).Get()->GetComponent<engine::Camera>();
    ASSERT_NE(cam, nullptr);

    std::vector<engine::GameObject*> entries;
    for (AchList* l : engine::World::Get().FindObjectsOfType<AchList>(true)) {
      auto* keys = dynamic_cast<KeysList*>(l);
      if (w.keys && keys)
        for (auto& k : keys->keychains) entries.push_back(k->gameObject());
      if (!w.keys && !keys)
        for (auto& k : l->keychains) entries.push_back(k->gameObject());
    }
    ASSERT_FALSE(entries.empty());
    const engine::Rect screen{0, 0, 1280, 720};
    int inView = 0, besideBanner = 0;
    for (engine::GameObject* e : entries) {
      if (!e->activeInHierarchy()) continue;
      const engine::Rect box = OnScreenBox(*cam, *e);
      if (box.width <= 0 || !Overlap(box, screen)) continue;
      ++inView;
      if (box.x < banner.xMax() && banner.x < box.xMax()) ++besideBanner;  // the banner's columns
      EXPECT_FALSE(Overlap(box, banner)) << e->name() << " at " << box.x << "," << box.y << " " << box.width << "x"
                                         << box.height << " under the banner at " << banner.x << "," << banner.y;
    }
    EXPECT_GT(inView, 5);
    EXPECT_GT(besideBanner, 0) << "entries stand in the banner's columns, below it";
    Move(game, w.out);
    if (w.keys) Move(game, &MenuAnimController::GoBackCarPicker);
  }
}
}  // namespace
