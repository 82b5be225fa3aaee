// The menu's panels on the game's own menu scene: which panel each kind of opening shows, the
// two-phase moves between panels and their cameras, the avatar panel's way back, run starts and
// leaving the game.
#include <gtest/gtest.h>

#include "engine/core/quit_request.h"
#include "engine/core/time.h"
#include "engine/storage/kv_store.h"
#include "menu/MenuAnimController.h"
#include "menu/menu_fixture.h"

namespace {
using menu_testing::MenuTest;
using Panel = MenuAnimController::Panel;

// Checks panel changes by what is visible: a panel counts as shown when its object is active and
// its animator has "opened" set, and cameras are checked apart from that. Tests either go through
// real moves or use ShowOnly to put the menu straight onto a source panel, then make a request and
// step time past the move. A move takes 0.55 s to play the old panel out and 0.3 s more to finish,
// 0.85 s in all, which is why most waits are 0.9 s. The quit request and the time scale are
// global, so they are put back after each test.
class MenuPanelsTest : public MenuTest {
 protected:
  void TearDown() override {
    engine::QuitRequest::Reset();
    engine::Time::SetTimeScale(1);
    MenuTest::TearDown();
  }
  // Reads the static instance on each call, so a test that loads the menu again reaches the
  // controller registered at that moment. LoadMenu has to come first, since the pointer is
  // dereferenced unchecked.
  static MenuAnimController& Menu() { return *MenuAnimController::Instance; }
  static bool PanelShown(Panel p) {
    engine::Animator* a = Menu().PanelAnimator(p);
    // Both conditions are needed: a panel that is playing out is still active but has "opened"
    // cleared.
    return a && a->gameObject()->activeInHierarchy() && a->GetBool("opened");
  }
  static bool CameraOn(Panel p) {
    engine::GameObject* c = Menu().PanelCamera(p);
    // A panel without a camera also gives false, so a false result alone does not prove that a
    // camera was switched off.
    return c && c->activeSelf();
  }
  // Puts the menu on one panel with its camera, as the moves leave it.
  static void ShowOnly(Panel shown) {
    // Sets the objects directly instead of requesting a move, so no time has to pass and no move
    // is left pending. Panels without an animator or camera are skipped.
    for (int i = 0; i < MenuAnimController::kPanelCount; ++i) {
      const auto p = static_cast<Panel>(i);
      if (engine::Animator* a = Menu().PanelAnimator(p)) a->gameObject()->SetActive(p == shown);
      if (engine::GameObject* c = Menu().PanelCamera(p)) c->SetActive(p == shown);
    }
    if (engine::Animator* a = Menu().PanelAnimator(shown)) a->SetBool("opened", true);
    if (shown == Panel::Zoom) Menu().PanelCamera(Panel::Car)->SetActive(false);
  }
};

TEST_F(MenuPanelsTest, TheFirstOpeningShowsTheMainPanelAndTheOneAfterARunTheCarPickerBehindABackdrop) {
  // A value other than 60, so the check below can tell that opening the menu sets the rate.
  engine::Time::SetTargetFrameRate(30);
  LoadMenu(true);
  EXPECT_TRUE(PanelShown(Panel::Main));
  EXPECT_FALSE(PanelShown(Panel::Car));
  EXPECT_FALSE(MenuAnimController::firstShot);
  EXPECT_EQ(engine::Time::targetFrameRate(), 60);
  EXPECT_TRUE(CameraOn(Panel::Main)) << "the first opening leaves the cameras as the scene has them";

  // Back from a run: the car picker with its camera, and the backdrop for 1.05 s of real time,
  // even while the game clock stands still.
  LoadMenu(false);
  EXPECT_FALSE(PanelShown(Panel::Main));
  EXPECT_TRUE(PanelShown(Panel::Car));
  EXPECT_TRUE(CameraOn(Panel::Car));
  EXPECT_FALSE(CameraOn(Panel::Main));
  EXPECT_FALSE(CameraOn(Panel::Track));
  EXPECT_TRUE(Shown("LoadingScreenBack"));
  engine::Time::SetTimeScale(0);
  // LoadMenu already ran 2 frames, so this makes 62 frames, about 1.03 s, just short of 1.05 s;
  // the 6 frames after it make 68, about 1.13 s, and pass it.
  Step(60);  // 1 s of real time
  EXPECT_TRUE(Shown("LoadingScreenBack"));
  Step(6);
  EXPECT_FALSE(Shown("LoadingScreenBack"));
  engine::Time::SetTimeScale(1);

  // After a reset of progress: the main panel again, once.
  MenuAnimController::resetProgressBack = true;
  // Loaded directly because LoadMenu would set resetProgressBack to false before the scene could
  // read it.
  engine::SceneManager::LoadScene("main_menu");
  Step(2);
  EXPECT_TRUE(PanelShown(Panel::Main));
  EXPECT_FALSE(MenuAnimController::resetProgressBack);
}

TEST_F(MenuPanelsTest, AMoveTakesThePanelOutFor055SAndAcceptsTheNextOneDuringItsLast03S) {
  LoadMenu(true);
  Menu().GoToCarPicker();
  EXPECT_TRUE(Menu().menuToogles);
  EXPECT_FALSE(Menu().mainAnimator->GetBool("opened")) << "the main panel plays out at once";
  StepSeconds(0.3);
  // Only 0.3 s into the move, with menuToogles still set.
  Menu().GoBackCarPicker();  // within the move: dropped, not queued
  StepSeconds(0.2);
  EXPECT_TRUE(Shown("MainPanel")) << "still playing out at 0.5 s";
  EXPECT_FALSE(Shown("CarPicker"));
  // Reaches 0.6 s, past the 0.55 s at which the panels change over.
  StepSeconds(0.1);
  EXPECT_FALSE(Shown("MainPanel"));
  EXPECT_TRUE(PanelShown(Panel::Car));
  EXPECT_TRUE(CameraOn(Panel::Car));
  EXPECT_FALSE(CameraOn(Panel::Main));
  EXPECT_FALSE(Menu().menuToogles) << "cleared in the second phase, 0.3 s before the move ends";
  Menu().GoToTrackPicker();  // at 0.6 s: accepted
  StepSeconds(0.6);
  EXPECT_TRUE(PanelShown(Panel::Track));
  EXPECT_TRUE(CameraOn(Panel::Track));
  EXPECT_FALSE(CameraOn(Panel::Car));
  // Longer than a whole move, so a request that had been queued would have taken the menu away
  // from the track picker by now.
  StepSeconds(1);
  EXPECT_TRUE(PanelShown(Panel::Track)) << "the dropped request never ran";
}

TEST_F(MenuPanelsTest, EveryMoveOfTheTableShowsItsTargetWithItsCamera) {
  LoadMenu(true);
  for (const MenuAnimController::Transition& t : MenuAnimController::Transitions()) {
    SCOPED_TRACE(t.request);
    ShowOnly(t.source);
    // A flag left over from the row before would make the controller drop this row's request, so
    // the 0.9 s wait at the end of each pass matters.
    const int before = static_cast<int>(Menu().menuToogles);
    ASSERT_EQ(before, 0);
    // The request by its name, as the panels' buttons make it.
    const std::string request = t.request;
    // A name that matches none of these lines calls nothing, and the row then fails because its
    // target is never shown. A new row in the table therefore needs a line here.
    if (request == "GoToCarPicker") Menu().GoToCarPicker();
    if (request == "GoBackCarPicker") Menu().GoBackCarPicker();
    if (request == "GoToCarPickerZoom") Menu().GoToCarPickerZoom();
    if (request == "GoBackCarPickerZoom") Menu().GoBackCarPickerZoom();
    if (request == "GoToTrackPicker") Menu().GoToTrackPicker();
    if (request == "GoBackTrackPicker") Menu().GoBackTrackPicker();
    if (request == "GoToKeys") Menu().GoToKeys();
    if (request == "GoBackKeys") Menu().GoBackKeys();
    // Both achievement requests go through ShowAch, whose argument picks the row: false for
    // GoToAchievements, true for GoToMAchievements.
    if (request == "GoToAchievements") Menu().ShowAch(false);
    if (request == "GoBackAchievements") Menu().GoBackAchievements();
    if (request == "GoToMAchievements") Menu().ShowAch(true);
    if (request == "GoBackMAchievements") Menu().GoBackMAchievements();
    StepSeconds(0.9);
    EXPECT_TRUE(PanelShown(t.target));
    EXPECT_FALSE(Menu().PanelAnimator(t.source)->gameObject()->activeSelf());
    // A negative entry names no camera, so it must not be cast to a panel.
    if (t.cameraOff >= 0) {
      EXPECT_FALSE(CameraOn(static_cast<Panel>(t.cameraOff)));
    }
    if (t.cameraOn >= 0) {
      EXPECT_TRUE(CameraOn(static_cast<Panel>(t.cameraOn)));
    }
  }
}

TEST_F(MenuPanelsTest, TheAvatarPanelGoesBackWhereItWasOpenedFrom) {
  LoadMenu(true);
  const struct {
    int menuLevel;
    Panel from;
  } cases[] = {{0, Panel::Main}, {1, Panel::Car}, {2, Panel::Track}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.menuLevel);
    ShowOnly(c.from);
    Menu().GoToCharPicker(c.menuLevel);
    StepSeconds(0.9);
    EXPECT_TRUE(PanelShown(Panel::Avatar));
    EXPECT_TRUE(CameraOn(Panel::Avatar));
    EXPECT_FALSE(CameraOn(c.from));
    // GoBackCharPicker takes no argument, so the level given on opening has to be remembered until
    // the way back.
    EXPECT_EQ(Menu().lastLevelMenu, c.menuLevel);
    Menu().GoBackCharPicker();
    StepSeconds(0.9);
    EXPECT_TRUE(PanelShown(c.from));
    EXPECT_TRUE(CameraOn(c.from));
    EXPECT_FALSE(CameraOn(Panel::Avatar));
  }
  // A level the content never passes is refused and starts no move.
  ShowOnly(Panel::Main);
  Menu().GoToCharPicker(3);
  EXPECT_FALSE(Menu().menuToogles);
  // Waits out a full move, so a late change of panel would show up too.
  StepSeconds(0.9);
  EXPECT_TRUE(PanelShown(Panel::Main));
}

TEST_F(MenuPanelsTest, TheTutorialAndTheLearnerParkLeaveZenModeAndTheTrackIsReadBeforeTheWait) {
  int tutorial = 0;
  engine::SceneManager::Register("tutorial_scene", [&tutorial] { ++tutorial; });
  tracks->UnlockTrack(7);
  OpenMenu();
  // Flag and store are both switched on first, so the checks show that each of them is cleared.
  ScoresManager::isZenMode = true;
  engine::Prefs::SetInt("isZenModeOn", 1);
  Menu().GoToTutorial();
  EXPECT_TRUE(Shown("LoadingScreen"));
  EXPECT_FALSE(ScoresManager::isZenMode);
  // The default of 1 makes a missing key fail; only a stored 0 passes.
  EXPECT_EQ(engine::Prefs::GetInt("isZenModeOn", 1), 0);
  StepSeconds(1.6);
  EXPECT_EQ(tutorial, 1);

  // PLAY on the desert, then a change of track behind the loading screen: the desert starts.
  int desert = 0;
  engine::SceneManager::Register("scene_desert_day", [&desert] { ++desert; });
  // The tutorial replaced the menu scene, so the menu has to be opened again before a track can be
  // picked.
  OpenMenu();
  TrackTweener::Instance->SetTrack(0);
  Menu().GoToPlay();
  // Track 7 would start scene_poland_day, so the desert's counter rises only if the choice was
  // taken when play was pressed.
  TrackTweener::Instance->SetTrack(7);
  StepSeconds(1.6);
  EXPECT_EQ(desert, 1);
}

TEST_F(MenuPanelsTest, LeavingTheGameWaitsTwoSecondsOfGameTime) {
  LoadMenu(true);
  Menu().ExitGame();
  StepSeconds(1.9);
  EXPECT_FALSE(engine::QuitRequest::requested());
  // 2.1 s in all, just past the two seconds.
  StepSeconds(0.2);
  EXPECT_TRUE(engine::QuitRequest::requested());
  // Cleared so that the next check sees only QuitGame, which asks at once with no step in between.
  engine::QuitRequest::Reset();
  Menu().QuitGame();
  EXPECT_TRUE(engine::QuitRequest::requested());
}

TEST_F(MenuPanelsTest, TheExitDialogLeavesOrStays) {
  LoadMenu(true);
  EXPECT_EQ(engine::ui::PressButton("ExitBtn"), engine::ui::PressResult::Pressed);
  ASSERT_TRUE(Shown("ExitDialog"));
  EXPECT_EQ(engine::ui::PressButton("NoBtn"), engine::ui::PressResult::Pressed);
  EXPECT_FALSE(Shown("ExitDialog"));
  EXPECT_FALSE(engine::QuitRequest::requested());
  engine::ui::PressButton("ExitBtn");
  EXPECT_EQ(engine::ui::PressButton("ExitYesBtn"), engine::ui::PressResult::Pressed);
  // The yes button goes through the same two-second wait as ExitGame.
  StepSeconds(2.1);
  EXPECT_TRUE(engine::QuitRequest::requested());
}

}  // namespace
