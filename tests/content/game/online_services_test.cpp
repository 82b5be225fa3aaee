// The online services in the real game, booted headless as the program boots: the menu's consent
// panel and remote configuration, the games-service sign-in from a folder, and sharing the score
// picture from the results screen.
#include <gtest/gtest.h>

#include <fstream>

#include "content/game/game_harness.h"
#include "engine/core/game_object.h"
#include "engine/ui/press_button.h"
#include "engine/ui/toggle.h"
#include "online/Ads.h"
#include "online/GPG.h"
#include "online/PrivacyPolicy.h"
#include "online/RemoteConfigManager.h"
#include "online/ShareImage.h"
#include "run/IngameController.h"
#include "services/ShareSheet.h"
#include "services/Services.h"
#include "services/recording_services.h"
#include "menu/MenuAnimController.h"

namespace {
using game_testing::GameHarness;

// A fresh fixture is built for each test: the members first, then SetUp, so harness.dataDir() can
// be used there. TearDown runs while the harness and the installed services still exist, and the
// members are destroyed after it.
class OnlineServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folders, and
    // remove_all clears what an earlier process with the same id may have left.
    services = harness.dataDir().parent_path() / ("kalvero_services_" + std::to_string(::getpid()));
    std::filesystem::remove_all(services);
    std::filesystem::create_directories(services / "games");
    std::ofstream(services / "games" / "account.json") << R"({"id": "ada-7", "name": "Ada"})";
    std::ofstream(services / "remote.json") << R"({"dodidire_diorama_type": "hanami"})";
    ::services::ServiceOptions options;
    options.gamesServiceDir = (services / "games").string();
    options.remoteConfigFile = (services / "remote.json").string();
    // Unlike games, this folder is not created here, so the sharing test also covers a pictures
    // folder that does not exist beforehand.
    options.picturesDir = (services / "pictures").string();
    ::services::InstallLocalServices(options, harness.dataDir());
  }
  void TearDown() override { std::filesystem::remove_all(services); }

  // Members are destroyed in reverse order, so declaring this before the harness makes it outlive
  // the game.
  services_testing::ResetServicesOnExit resetServices;
  GameHarness harness{"online_services"};
  std::filesystem::path services;
};

TEST_F(OnlineServicesTest, TheMenuAsksForConsentOnceAndHoldsTheRemoteConfiguration) {
  ASSERT_TRUE(harness.BootInto("main_menu", 12));
  harness.Frame();
  harness.Frame();
  ASSERT_NE(GPG::Instance, nullptr);
  EXPECT_TRUE(GPG::Instance->Auth()) << "signed in from the games-service folder";
  EXPECT_EQ(GPG::playerID, "ada-7");
  ASSERT_NE(Ads::Instance, nullptr);
  EXPECT_TRUE(Ads::Instance->firstTimeEver);
  EXPECT_FALSE(Ads::Instance->CheckRewarded());
  // The fallback is the opposite of the expected value, so a key that was never stored reads 1 and
  // fails. The privacyConsent checks below work the same way: fallback 0 where 1 is expected, then
  // 1 where 0 is.
  EXPECT_EQ(engine::Prefs::GetInt("isThisFirstTime", 1), 0);
  ASSERT_NE(RemoteConfigs::RemoteConfigManager::Instance, nullptr);
  EXPECT_TRUE(RemoteConfigs::InEvent(RemoteConfigs::RemoteConfigManager::Instance->DodidireOverrides, "hanami"));

  // A fresh installation shows the consent panel, with the tick off.
  ASSERT_TRUE(engine::ui::IsPresent("PrivacyPanel"));
  auto* toggle = engine::GameObject::Find("TogglePrivButton")->GetComponent<engine::ui::Toggle>();
  EXPECT_FALSE(toggle->isOn());
  // Pressed only says that the press landed; the refusal shows in the panel still being there on
  // the next check.
  EXPECT_EQ(engine::ui::PressButton("PrivButton"), engine::ui::PressResult::Pressed);
  EXPECT_TRUE(engine::ui::IsPresent("PrivacyPanel")) << "OK without the tick does not consent";
  toggle->SetIsOn(true);
  engine::ui::PressButton("PrivButton");
  EXPECT_FALSE(engine::ui::IsPresent("PrivacyPanel"));
  EXPECT_EQ(engine::Prefs::GetInt("privacyConsent", 0), 1);

  // The next opening of the menu keeps it hidden; withdrawing, on the main panel, shows it again
  // at once, tick off.
  engine::SceneManager::LoadScene("main_menu");
  harness.Frame();
  harness.Frame();
  EXPECT_FALSE(engine::ui::IsPresent("PrivacyPanel"));
  // PrivacyBtn is pressed on the main panel, so the menu is sent there first and given 60 frames
  // to arrive.
  MenuAnimController::Instance->GoBackCarPicker();
  for (int i = 0; i < 60; ++i) harness.Frame();
  EXPECT_EQ(engine::ui::PressButton("PrivacyBtn"), engine::ui::PressResult::Pressed);
  EXPECT_TRUE(engine::ui::IsPresent("PrivacyPanel"));
  EXPECT_EQ(engine::Prefs::GetInt("privacyConsent", 1), 0);
  // Looked up again because the toggle pointer from above belongs to the menu as it was before the
  // scene was reloaded.
  EXPECT_FALSE(engine::GameObject::Find("TogglePrivButton")->GetComponent<engine::ui::Toggle>()->isOn());
  EXPECT_EQ(engine::ui::PressButton("PolicyBtn"), engine::ui::PressResult::Pressed);  // headless: logged only
}

TEST_F(OnlineServicesTest, TheResultsScreensShareButtonCopiesTheScorePictureToThePicturesFolder) {
  ASSERT_TRUE(harness.BootInto("scene_poland_day", 12));
  harness.Frame();
  ASSERT_NE(IngameController::Instance, nullptr);
  IngameController::Instance->ShowScore(1234, 10, 0, false, "poland_01");
  // The button comes with the others once the caps have counted up.
  ASSERT_TRUE(harness.StepUntil([] { return engine::ui::IsPresent("ShareBtn"); }, 5));
  EXPECT_EQ(engine::ui::PressButton("ShareBtn"), engine::ui::PressResult::Pressed);
  // The ShareImage component sits on the button's parent, not on the button itself.
  auto* share = engine::GameObject::Find("ShareBtn")->transform().parent()->gameObject()->GetComponent<ShareImage>();
  ASSERT_NE(share, nullptr);
  // The press does not finish the share at once, so frames are stepped until the counter reaches
  // 1; only then are lastShared and the files read.
  ASSERT_TRUE(harness.StepUntil([&] { return share->sharesDone() == 1; }, 2));
  EXPECT_TRUE(share->lastShared());
  EXPECT_TRUE(std::filesystem::exists(harness.dataDir() / "kalvero_highscore.png"));
  // The cast is unchecked and relies on SetUp having installed the local services, whose share is
  // a PicturesFolderShare.
  auto& sheet = static_cast<::services::PicturesFolderShare&>(::services::Services::Share());
  // This has to stop the test on failure, since file_size below throws for a path that does not
  // exist.
  ASSERT_FALSE(sheet.lastCopy().empty());
  EXPECT_EQ(sheet.lastCopy().parent_path(), services / "pictures");
  EXPECT_GT(std::filesystem::file_size(sheet.lastCopy()), 0u);
  EXPECT_EQ(share->shareSubject, "Beat my score in #KALVERO");
}

}  // namespace
