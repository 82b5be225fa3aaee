// The guarded save as a whole: what a fresh store holds after the first start, that every guarded
// value is reset when its digest does not match, how short and long lists are treated, and that a
// value and its digest always reach the store in one transaction.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "catalogue/CarColorManager.h"
#include "catalogue/CarsManager.h"
#include "catalogue/PlayerManager.h"
#include "catalogue/SaveKeys.h"
#include "catalogue/SaveText.h"
#include "catalogue/ScoresManager.h"
#include "catalogue/TrackManager.h"
#include "catalogue/catalogue_fixture.h"

namespace {
using catalogue_testing::CatalogueTest;

// The pointers are not owned here and go stale with the next Start, which destroys the objects
// behind them.
struct Managers {
  CarsManager* cars;
  ScoresManager* scores;
  TrackManager* tracks;
  CarColorManager* colors;
  PlayerManager* player;
};

// Records every batch that reaches the disk.
class RecordingStore final : public engine::KeyValueStore {
 public:
  // One set of written keys for each batch, in the order in which the batches arrived.
  std::vector<std::set<std::string>> batches;

 protected:
  // Notes only the keys and writes nothing to disk. A change without a value is skipped, and a
  // batch made up only of such changes is not recorded, so the count of batches is a count of
  // writes. Returning true reports success to the base class.
  bool Persist(bool, const std::vector<engine::StoreChange>& changes) override {
    std::set<std::string> keys;
    for (auto& c : changes)
      if (c.value) keys.insert(c.key);
    if (!keys.empty()) batches.push_back(std::move(keys));
    return true;
  }
};

class GuardedSaveTest : public CatalogueTest {
 protected:
  // The catalogue's managers in boot order, as a start of the game makes them.
  Managers Start() {
    // The store is left alone, so the managers created below load what the previous ones saved.
    DestroyManagers();
    Managers m{};
    m.cars = Spawn<CarsManager>("Main/CarsManager");
    m.scores = Spawn<ScoresManager>("Main/ScoresManager");
    m.tracks = Spawn<TrackManager>("Main/TrackManager");
    m.colors = Spawn<CarColorManager>("Main/ColorManager");
    m.player = Spawn<PlayerManager>("Main/PlayerManager");
    return m;
  }
  // Joins n copies with separators only between them: Repeat("0", 3, ';') gives "0;0;0".
  std::string Repeat(std::string_view entry, int n, char sep) {
    std::string out;
    for (int i = 0; i < n; ++i) {
      if (i) out += sep;
      out += entry;
    }
    return out;
  }
};

TEST_F(GuardedSaveTest, AFreshStoreGetsExactlyTheDefaults) {
  Managers m = Start();
  EXPECT_EQ(m.cars->GetCUCount(), 2);
  EXPECT_TRUE(m.cars->CarUnlocked(0));
  EXPECT_TRUE(m.cars->CarUnlocked(28));
  EXPECT_EQ(m.cars->currentCarIndex, 0);
  EXPECT_EQ(m.scores->GetMoney(), 500);
  EXPECT_EQ(m.scores->GetPostcards(), 5);
  EXPECT_EQ(m.scores->GetDonuts() + m.scores->GetRobots() + m.scores->currentCoffins, 0);
  EXPECT_EQ(m.tracks->currentTrackIndex, 0);
  EXPECT_EQ(m.player->GetPlayerName(), "Player");

  // What the first start writes, and nothing else.
  std::map<std::string, std::string> expected = {
      {"carsUnlocked", CarsManager::DefaultUnlockText()},
      {std::string(savekeys::kCarsDigestKey), savetext::Digest(CarsManager::DefaultUnlockText(), savekeys::kCarsAddon)},
      {"carUpgrades", CarsManager::DefaultUpgradeText()},
      {std::string(savekeys::kUpgradesDigestKey),
       savetext::Digest(CarsManager::DefaultUpgradeText(), savekeys::kUpgradesAddon)},
      {std::string(savekeys::kMoneyKey), "500"},
      {std::string(savekeys::kPostcardKey), "5"},
      {std::string(savekeys::kCurrencyDigestKey), ScoresManager::CurrencyDigest(500, 5)},
      {"tracksUnlocked", "1;0;0;0;0;0;0;0;0;0"},
      {std::string(savekeys::kTracksDigestKey), savetext::Digest("1;0;0;0;0;0;0;0;0;0", savekeys::kTracksAddon)},
      {"pickedCarColors", Repeat("0", 153, ';')},
      {"availableCarColors", Repeat("1;0;0;0", 153, '#')},
      {std::string(savekeys::kColorsDigestKey), savetext::Digest(Repeat("1;0;0;0", 153, '#'), savekeys::kColorsAddon)},
      {"PlayerId", m.player->GetPlayerId()},
  };
  // Stored values are variants, so they are turned into text before the comparison: strings as
  // they are, numbers through to_string, which makes the money "500".
  std::map<std::string, std::string> actual;
  for (auto& [key, value] : store().values())
    actual[key] = std::visit(
        [](const auto& v) -> std::string {
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) return v;
          else return std::to_string(v);
        },
        value);
  // Comparing whole maps also catches a key that should not have been written, which checks on
  // single keys would miss.
  EXPECT_EQ(actual, expected);

  // A second start reads it all back unchanged.
  auto before = store().values();
  // The variable before holds a copy, since auto drops references. A write made by this start
  // would therefore show up as a difference.
  Start();
  EXPECT_EQ(store().values(), before);
}

// Each row goes through three starts on one store: the first earns some progress, the second must
// keep it, and the third follows an edit made behind the managers' backs. Progress is needed to
// show that a mismatch loses the earned values too, and not only the edited ones.
TEST_F(GuardedSaveTest, EveryGuardedValueWhoseDigestDoesNotMatchStartsAgainFromItsDefault) {
  struct Case {
    const char* what;
    std::function<void(Managers&)> progress;  // earned through the managers, digests written
    std::function<void(engine::KeyValueStore&)> tamper;  // a hand edit
    // Gets the managers of the third start, together with the store, so a row can check both
    // memory and what was written back.
    std::function<void(Managers&, engine::KeyValueStore&)> expectReset;
  };
  const Case cases[] = {
      {"car unlocks edited", [](Managers& m) { m.cars->UnlockCar(5); },
       [this](engine::KeyValueStore& s) { s.SetString("carsUnlocked", Repeat("1", 153, ';')); },
       [](Managers& m, engine::KeyValueStore& s) {
         // Neither the 153 edited unlocks nor the earned car 5 survive. What remains are the two
         // free cars.
         EXPECT_EQ(m.cars->GetCUCount(), 2);
         EXPECT_FALSE(m.cars->CarUnlocked(5));
         EXPECT_EQ(s.GetString("carsUnlocked"), CarsManager::DefaultUnlockText());
       }},
      {"car unlock digest deleted", [](Managers& m) { m.cars->UnlockCar(5); },
       [](engine::KeyValueStore& s) { s.DeleteKey(savekeys::kCarsDigestKey); },
       [](Managers& m, engine::KeyValueStore&) { EXPECT_FALSE(m.cars->CarUnlocked(5)); }},
      {"upgrades edited", [](Managers& m) { m.cars->UpgradeCar(3, 0); },
       [this](engine::KeyValueStore& s) { s.SetString("carUpgrades", Repeat("5;5;5;5", 153, '#')); },
       [](Managers& m, engine::KeyValueStore& s) {
         // The first check covers the level that was earned, the second one that only the edit had
         // raised.
         EXPECT_EQ(m.cars->GetUpgradeLevel(3, 0), 0);
         EXPECT_EQ(m.cars->GetUpgradeLevel(0, 1), 0);
         EXPECT_EQ(s.GetString("carUpgrades"), CarsManager::DefaultUpgradeText());
       }},
      {"colours edited", [](Managers& m) { m.colors->UnlockColor(2, 1); },
       [this](engine::KeyValueStore& s) { s.SetString("availableCarColors", Repeat("1;1;1;1", 153, '#')); },
       [this](Managers& m, engine::KeyValueStore& s) {
         // Slot 1 of car 2 was earned and slot 2 of car 7 came from the edit, and both are locked
         // again. Slot 0 belongs to every car by default.
         EXPECT_TRUE(m.colors->CarColorLocked(2, 1));
         EXPECT_TRUE(m.colors->CarColorLocked(7, 2));
         EXPECT_FALSE(m.colors->CarColorLocked(7, 0));
         EXPECT_EQ(s.GetString("availableCarColors"), Repeat("1;0;0;0", 153, '#'));
       }},
      {"tracks edited", [](Managers& m) { m.tracks->UnlockTrack(4); },
       [](engine::KeyValueStore& s) { s.SetString("tracksUnlocked", "1;1;1;1;1;1;1;1;1;1"); },
       [](Managers& m, engine::KeyValueStore& s) {
         // Track 4 was earned and track 9 was opened by the edit; only track 0 is left.
         EXPECT_FALSE(m.tracks->TrackUnlocked(4));
         EXPECT_FALSE(m.tracks->TrackUnlocked(9));
         EXPECT_TRUE(m.tracks->TrackUnlocked(0));
         EXPECT_EQ(s.GetString("tracksUnlocked"), "1;0;0;0;0;0;0;0;0;0");
       }},
      {"caps edited", [](Managers& m) { m.scores->AddMoney(1234), m.scores->AddPostcards(20); },
       [](engine::KeyValueStore& s) { s.SetInt(savekeys::kMoneyKey, 999999); },
       [](Managers& m, engine::KeyValueStore& s) {
         // Money and postcards share one digest. Editing the money alone therefore also costs the
         // 20 postcards that were added, and both return to 500 and 5.
         EXPECT_EQ(m.scores->GetMoney(), 500);
         EXPECT_EQ(m.scores->GetPostcards(), 5);
         EXPECT_EQ(s.GetInt(savekeys::kMoneyKey), 500);
         EXPECT_EQ(s.GetInt(savekeys::kPostcardKey), 5);
       }},
      {"postcards edited", [](Managers& m) { m.scores->AddMoney(1234), m.scores->AddPostcards(20); },
       [](engine::KeyValueStore& s) { s.SetInt(savekeys::kPostcardKey, 900); },
       [](Managers& m, engine::KeyValueStore&) {
         // The same the other way round: an edit of the postcards resets the money.
         EXPECT_EQ(m.scores->GetMoney(), 500);
         EXPECT_EQ(m.scores->GetPostcards(), 5);
       }},
      {"avatars edited", [](Managers& m) { m.player->UnlockAvatar(5); },
       [](engine::KeyValueStore& s) { s.SetString("PlayerAvatars", "1111111111111111111111"); },
       [](Managers& m, engine::KeyValueStore& s) {
         // Avatars 0 and 1 are open by default. Avatar 5 was earned, and 21 is the last flag of
         // the 22 in the edited text.
         EXPECT_TRUE(m.player->GetAvatarStatus(0));
         EXPECT_TRUE(m.player->GetAvatarStatus(1));
         EXPECT_FALSE(m.player->GetAvatarStatus(5));
         EXPECT_FALSE(m.player->GetAvatarStatus(21));
         // Ignored in memory only: the stored text waits for the next unlock to rewrite it.
         EXPECT_EQ(s.GetString("PlayerAvatars"), "1111111111111111111111");
       }},
  };
  for (const Case& c : cases) {
    // Names the row in any failure below, including those raised inside the lambdas.
    SCOPED_TRACE(c.what);
    // Clears what the previous row stored, so that each row begins with a first start and its
    // defaults.
    store().DeleteAll();
    Managers m = Start();
    c.progress(m);
    // Untouched progress survives a restart unchanged...
    auto earned = store().values();
    // Only the effect on the store matters here, so the result is dropped. From this line on the
    // pointers in m are stale, and the checks after the edit use the managers of the next start.
    Start();
    EXPECT_EQ(store().values(), earned);
    // ...an edited one does not.
    c.tamper(store());
    Managers after = Start();
    c.expectReset(after, store());
  }
}

// Every list here is written with a matching digest. Otherwise the reset to defaults would step in
// first, and the length of the list would never matter.
TEST_F(GuardedSaveTest, ShortListsAreCompletedAndWrittenBackLongListsAreLeftAlone) {
  // Five track flags with a matching digest (the shipped default): extended to ten.
  savetext::WriteGuarded({"tracksUnlocked", savekeys::kTracksDigestKey, savekeys::kTracksAddon}, "1;0;1;0;0");
  Managers m = Start();
  EXPECT_TRUE(m.tracks->TrackUnlocked(2));
  EXPECT_FALSE(m.tracks->TrackUnlocked(7));
  // The five missing flags are added as zeros and the full text is saved. Its digest has to be
  // renewed with it, or the next start would take the completed list for an edited one.
  EXPECT_EQ(store().GetString("tracksUnlocked"), "1;0;1;0;0;0;0;0;0;0");
  EXPECT_EQ(store().GetString(savekeys::kTracksDigestKey),
            savetext::Digest("1;0;1;0;0;0;0;0;0;0", savekeys::kTracksAddon));

  // A car list with a car that the catalogue does not have: nothing read, nothing written.
  std::string longCars = Repeat("1", 154, ';');
  // Replaces the value and the digest of the first start, which wrote the default car list.
  savetext::WriteGuarded({"carsUnlocked", savekeys::kCarsDigestKey, savekeys::kCarsAddon}, longCars);
  std::string longTracks = "1;1;1;1;1;1;1;1;1;1;1";
  savetext::WriteGuarded({"tracksUnlocked", savekeys::kTracksDigestKey, savekeys::kTracksAddon}, longTracks);
  std::string longUpgrades = Repeat("5;5;5;5", 154, '#');
  savetext::WriteGuarded({"carUpgrades", savekeys::kUpgradesDigestKey, savekeys::kUpgradesAddon}, longUpgrades);
  m = Start();
  // The managers run on their defaults while the longer texts stay in the store as they were, so
  // progress saved for more cars or tracks is not overwritten by starting the game.
  EXPECT_EQ(m.cars->GetCUCount(), 2);
  EXPECT_EQ(m.tracks->TrackUnlocked(1), false);
  EXPECT_EQ(m.cars->GetUpgradeLevel(0, 0), 0);
  EXPECT_EQ(store().GetString("carsUnlocked"), longCars);
  EXPECT_EQ(store().GetString("tracksUnlocked"), longTracks);
  EXPECT_EQ(store().GetString("carUpgrades"), longUpgrades);

  // Fewer upgrade groups: present ones read, the rest zero, all written back with the digest.
  savetext::WriteGuarded({"carUpgrades", savekeys::kUpgradesDigestKey, savekeys::kUpgradesAddon}, "1;2;3;0#0;4;0;5");
  m = Start();
  EXPECT_EQ(m.cars->GetCarUpgrades(0), (std::array<int, 4>{1, 2, 3, 0}));
  EXPECT_EQ(m.cars->GetCarUpgrades(1), (std::array<int, 4>{0, 4, 0, 5}));
  EXPECT_EQ(m.cars->GetCarUpgrades(2), (std::array<int, 4>{0, 0, 0, 0}));
  // The two groups given and 151 groups of zeros make up the 153 cars.
  EXPECT_EQ(savetext::Split(store().GetString("carUpgrades"), '#').size(), 153u);
}

// A value and its digest saved in separate batches could be parted if the program stopped between
// them, and the next start would then reset honest progress. The test therefore looks at batches
// and not just at the final contents.
TEST_F(GuardedSaveTest, EveryGuardedWriteStoresTheValueAndItsDigestInOneTransaction) {
  auto owned = std::make_unique<RecordingStore>();
  // Taken before the move below, which hands ownership to Prefs. The pointer is good for as long
  // as that store stays installed.
  RecordingStore* recording = owned.get();
  engine::Prefs::Set(std::move(owned));
  // Comes after the store has been replaced, so that the managers write to the recording one. The
  // batches of this first start are ignored, as each row counts from its own starting size.
  Managers m = Start();
  struct Case {
    const char* what;
    // The lambdas refer to m by reference, so no Start may come between here and the loop.
    std::function<void()> write;
    std::set<std::string> keys;
  };
  // Changing either currency writes both amounts, because their common digest covers the two
  // together. When AddPostcards is given a name, the record kept under that name joins the same
  // batch.
  const Case cases[] = {
      {"UnlockCar", [&] { m.cars->UnlockCar(3); }, {"carsUnlocked", std::string(savekeys::kCarsDigestKey)}},
      {"UpgradeCar", [&] { m.cars->UpgradeCar(3, 1); }, {"carUpgrades", std::string(savekeys::kUpgradesDigestKey)}},
      {"UnlockColor", [&] { m.colors->UnlockColor(3, 1); },
       {"availableCarColors", std::string(savekeys::kColorsDigestKey)}},
      {"UnlockTrack", [&] { m.tracks->UnlockTrack(3); }, {"tracksUnlocked", std::string(savekeys::kTracksDigestKey)}},
      {"AddMoney", [&] { m.scores->AddMoney(-100); },
       {std::string(savekeys::kMoneyKey), std::string(savekeys::kPostcardKey),
        std::string(savekeys::kCurrencyDigestKey)}},
      {"AddPostcards", [&] { m.scores->AddPostcards(3, "desert_01"); },
       {std::string(savekeys::kMoneyKey), std::string(savekeys::kPostcardKey),
        std::string(savekeys::kCurrencyDigestKey), "bestPostsTestV09desert_01"}},
      {"UnlockAvatar", [&] { m.player->UnlockAvatar(4); },
       {"PlayerAvatars", std::string(savekeys::kAvatarsDigestKey)}},
  };
  for (const Case& c : cases) {
    // Exactly one more batch is allowed for each write. Two would mean that the value and its
    // digest were saved apart, and none that the change stayed in memory.
    size_t before = recording->batches.size();
    c.write();
    // Ends the test on a wrong count, because back() would otherwise show the batch of an earlier
    // write.
    ASSERT_EQ(recording->batches.size(), before + 1) << c.what;
    // The sets must be equal, so both a missing digest and an unrelated extra key make the row
    // fail.
    EXPECT_EQ(recording->batches.back(), c.keys) << c.what;
  }
}

}  // namespace
