/*
 * Tests the player profile through repeated starts on one store: name, chosen avatar, player id
 * and avatar flags are written by one manager and read back by the next. The same four values
 * travel as a single piece of text with ';' between them, which is what the cloud tests feed in
 * and compare. The rest covers the lookup of avatar pictures by index or name, and that the
 * nickname stays out of the log.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "catalogue/AvatarsLoader.h"
#include "catalogue/PlayerManager.h"
#include "catalogue/catalogue_fixture.h"
#include "catalogue/SaveText.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace {
using catalogue_testing::CatalogueTest;

class PlayerTest : public CatalogueTest {
 protected:
  // Plays a restart of the game: the old managers go, the store stays, and a new manager loads
  // from it. Pointers from an earlier call must not be used afterwards.
  PlayerManager* Start() {
    DestroyManagers();
    return Spawn<PlayerManager>("Main/PlayerManager");
  }
};

TEST_F(PlayerTest, AFreshProfileHasTheDefaultsAndANewRandomIdThatIsKept) {
  PlayerManager* player = Start();
  EXPECT_EQ(player->GetPlayerName(), "Player");
  EXPECT_EQ(player->GetAvatarIndex(), 0);
  EXPECT_TRUE(PlayerManager::IsPlayerId(player->GetPlayerId())) << player->GetPlayerId();
  EXPECT_EQ(store().GetString("PlayerId"), player->GetPlayerId());
  // The fields are name, avatar, id and one flag per avatar. Avatars 0 and 1 are owned from the
  // start, so 22 flags read as two ones and twenty zeros.
  EXPECT_EQ(player->GetPlayerData(), "Player;0;" + player->GetPlayerId() + ";11" + std::string(20, '0'));
  // Copied out, because the next Start destroys the manager it came from.
  std::string id = player->GetPlayerId();
  EXPECT_EQ(Start()->GetPlayerId(), id);
  store().DeleteAll();
  EXPECT_NE(Start()->GetPlayerId(), id) << "each new profile draws its own id";
}

TEST_F(PlayerTest, AvatarPricesAndUnlocks) {
  PlayerManager* player = Start();
  std::vector<int> prices;
  for (int i = 0; i < player->GetAvatarsNumber(); ++i) prices.push_back(player->GetAvatarPrice(i));
  EXPECT_EQ(prices, (std::vector<int>{0, 0, 50, 50, 100, 100, 100, 100, 150, 150, 150, 150, 200, 200, 200, 200, 250,
                                      250, 250, 250, 250, 250}));
  player->UnlockAvatar(3);
  // With 22 avatars the last index is 21, so 22 and -1 fall just outside and must leave the flags
  // untouched.
  player->UnlockAvatar(22);
  player->UnlockAvatar(-1);
  EXPECT_EQ(store().GetString("PlayerAvatars"), "1101" + std::string(18, '0'));
  player = Start();
  EXPECT_TRUE(player->GetAvatarStatus(3));
  EXPECT_FALSE(player->GetAvatarStatus(2));
  EXPECT_FALSE(player->GetAvatarStatus(22));
}

TEST_F(PlayerTest, NicknamesCannotHoldTheSeparatorsOfTheSavedPiecesOrControlCharacters) {
  PlayerManager* player = Start();
  struct Case {
    const char* given;
    const char* kept;
  };
  // Control characters go, including 0x7f, but the bytes of "ë" lie above that and stay, so names
  // outside ASCII survive.
  const Case cases[] = {
      {"Ana;1;x", "Ana1x"}, {"a$b#c", "abc"}, {"tab\there\n", "tabhere"}, {"Zoë", "Zoë"}, {"\x7f" "ok", "ok"},
  };
  for (const Case& c : cases) {
    player->SetPlayerName(c.given);
    EXPECT_EQ(player->GetPlayerName(), c.kept) << c.given;
  }
  EXPECT_FALSE(player->CanSetNewName(""));
  EXPECT_FALSE(player->CanSetNewName(";;$#"));
  // The last case above left "ok" as the current name, and the comparison is made after cleaning.
  EXPECT_FALSE(player->CanSetNewName("o;k")) << "the cleaned name equals the current one";
  // Nothing is left after cleaning, so the call keeps the old name instead of storing an empty
  // one.
  player->SetPlayerName("##");
  EXPECT_EQ(player->GetPlayerName(), "ok");
  // Written straight to the store, past the setter, to show that loading cleans the name too and
  // falls back to the default when nothing remains.
  store().SetString("PlayerName", "Bad;Name$");
  EXPECT_EQ(Start()->GetPlayerName(), "BadName");
  store().SetString("PlayerName", ";;;");
  EXPECT_EQ(Start()->GetPlayerName(), "Player");
  // The piece splits back into its four fields.
  EXPECT_EQ(savetext::Split(Start()->GetPlayerData(), ';').size(), 4u);
}

TEST_F(PlayerTest, CloudProfilePieces) {
  PlayerManager* player = Start();
  std::string localId = player->GetPlayerId();
  const int localAvatar = player->GetAvatarIndex();
  // A piece with two fields carries no id and no flags. Each field is judged alone: the name is
  // taken although the avatar is refused.
  player->LoadDataFromString("Rider;5");
  EXPECT_EQ(player->GetPlayerName(), "Rider");
  EXPECT_EQ(player->GetAvatarIndex(), localAvatar) << "avatar 5 is not owned: the local one stays";
  EXPECT_EQ(player->GetPlayerId(), localId);
  player->LoadDataFromString("Rider;99");
  EXPECT_EQ(player->GetAvatarIndex(), localAvatar) << "no such avatar";

  std::string cloudId = "0123456789abcdef0123456789abcdef";
  // The flags own avatars 0 to 4 and 21. Avatar 4 is new in this same piece, so the flags have to
  // be merged before the avatar is checked.
  player->LoadDataFromString("Rider;4;" + cloudId + ";1111100000000000000001");
  EXPECT_EQ(player->GetAvatarIndex(), 4) << "owned once the flags are merged";
  EXPECT_EQ(player->GetPlayerId(), cloudId);
  EXPECT_TRUE(player->GetAvatarStatus(4));
  EXPECT_TRUE(player->GetAvatarStatus(21));
  EXPECT_FALSE(player->GetAvatarStatus(5));
  EXPECT_EQ(player->GetPlayerData(), "Rider;4;" + cloudId + ";1111100000000000000001");
  // The merged flags are stored with their digest at once, and a cloud with fewer flags takes none away.
  player = Start();
  EXPECT_TRUE(player->GetAvatarStatus(4));
  // Merging is a union: the two flags given here cannot clear avatar 21.
  player->LoadDataFromString("Rider;4;" + cloudId + ";11");
  EXPECT_TRUE(player->GetAvatarStatus(21));

  player = Start();
  // An id has to be 32 lowercase hex digits. These fail by upper case, by length, by one final 'g'
  // and by being empty, and the stored id stays each time.
  for (std::string bad : {"0123456789ABCDEF0123456789ABCDEF", "short", "0123456789abcdef0123456789abcdeg", ""}) {
    player->LoadDataFromString("Rider;7;" + bad);
    EXPECT_EQ(player->GetPlayerId(), cloudId) << bad;
  }
  player->LoadDataFromString("Rider;seven");
  EXPECT_EQ(player->GetAvatarIndex(), 4) << "an index that is not a number is ignored";
  player->LoadDataFromString("");
  EXPECT_EQ(player->GetPlayerName(), "Rider");
}

TEST_F(PlayerTest, AvatarPicturesAreFoundByIndexAndAnUnknownIndexGivesAvatarZero) {
  PlayerManager* player = Start();
  EXPECT_EQ(AvatarsNames::GetName(7), "multi_avatars_7");
  ASSERT_EQ(AvatarsLoader::AvatarsAmount(), 22);
  // Shows that picture 7 really exists, so the fallback to avatar 0 below is not what every index
  // gives.
  EXPECT_NE(AvatarsLoader::GetAvatar(7), AvatarsLoader::GetAvatar(0));
  EXPECT_EQ(AvatarsLoader::GetAvatar(30), AvatarsLoader::GetAvatar(0));
  EXPECT_EQ(AvatarsLoader::GetAvatar(-1), AvatarsLoader::GetAvatar(0));
  EXPECT_EQ(AvatarsLoader::GetAvatarIndex("multi_avatars_12"), 12);
  // Indices end at 21, so a well-formed name one past the end is reported as -1.
  EXPECT_EQ(AvatarsLoader::GetAvatarIndex("multi_avatars_22"), -1);
  EXPECT_EQ(AvatarsLoader::GetAvatar(12)->name(), "multi_avatars_12");

  // The chosen avatar's picture is kept until the choice changes.
  player->SetAvatarIndex(5);
  EXPECT_EQ(player->GetPlayerAvatar(), AvatarsLoader::GetAvatar(5));
  player->SetAvatarIndex(40);  // beyond the pictures: shown as avatar 0
  EXPECT_EQ(player->GetPlayerAvatar(), AvatarsLoader::GetAvatar(0));
}

TEST_F(PlayerTest, TheNicknameStaysOutOfTheLogAtStart) {
  Start()->SetPlayerName("Zorbalina");
  // The process id in the file name keeps test processes running side by side out of each other's
  // log.
  const auto log = std::filesystem::temp_directory_path() / ("kalvero-nick-" + std::to_string(::getpid()) + ".log");
  std::filesystem::remove(log);
  engine::Log::SetFile(log.string());
  PlayerManager* player = Start();
  engine::Log::SetFile("");
  // Proves that the second start did load the name; otherwise its absence from the log would mean
  // nothing.
  EXPECT_EQ(player->GetPlayerName(), "Zorbalina");
  std::ifstream in(log);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(log);
  EXPECT_NE(text.find("PlayerManager ready"), std::string::npos) << "the start was not logged at all";
  EXPECT_EQ(text.find("Zorbalina"), std::string::npos) << text;
}

}  // namespace
