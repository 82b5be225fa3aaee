/*
 * Checks the text layer under the save data: MD5 digests, strict number parsing, splitting and
 * joining lists, the fixed store keys, and guarded values. A guarded value is stored beside the
 * digest of itself plus an addon text, and loading recomputes that digest to decide between the
 * stored value and a fallback. The parsing and key tests need no store; the guard test runs on the
 * headless one.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalogue/Helpers.h"
#include "catalogue/SaveKeys.h"
#include "catalogue/SaveText.h"
#include "support/headless.h"

namespace {

TEST(Md5SumTest, MatchesTheReferenceVectorsAndReadsUtf8Bytes) {
  struct Case {
    const char* text;
    const char* digest;
  };
  // The 80-character entry is longer than one 64-byte MD5 block, so it also covers carrying the
  // state from one block to the next.
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
      // "é" as its two UTF-8 bytes.
      {"\xc3\xa9", "66ddcd97cfdeabb2f6fb8a999b4bc76f"},
  };
  for (const Case& c : cases) EXPECT_EQ(Helpers::Md5Sum(c.text), c.digest) << '"' << c.text << '"';
}

TEST(SaveTextTest, NumbersParseWithoutExceptionsAndAnythingElseIsNoNumber) {
  struct Case {
    const char* entry;
    std::optional<int> value;
  };
  // The whole entry must be the number: spaces, a plus sign, a fraction or trailing letters give
  // no value. 2147483648 is one more than an int holds and is refused, not wrapped.
  const Case cases[] = {
      {"0", 0},       {"1", 1},          {"-1", -1},        {"2147483647", 2147483647},
      {"", {}},       {"x", {}},         {"1x", {}},        {" 1", {}},
      {"1.5", {}},    {"+1", {}},        {"2147483648", {}}, {"--1", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(savetext::ParseInt(c.entry), c.value) << '"' << c.entry << '"';
  EXPECT_EQ(savetext::ParseInt64("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(savetext::ParseInt64("9223372036854775808"), std::nullopt);
  EXPECT_TRUE(savetext::FlagSet("1"));
  // A flag is set by exactly "1"; other numbers, words and padded forms count as clear.
  for (const char* clear : {"0", "2", "", "true", "01x"}) EXPECT_FALSE(savetext::FlagSet(clear)) << clear;
}

TEST(SaveTextTest, SplitKeepsEmptyEntriesAndJoinIsItsInverse) {
  EXPECT_EQ(savetext::Split("", ';').size(), 1u);
  // Three separators make four entries, the last one empty. The entries are views, so the text
  // that was split has to outlive them.
  EXPECT_EQ(savetext::Split("a;;b;", ';'), (std::vector<std::string_view>{"a", "", "b", ""}));
  std::vector<int> values = {3, -1, 0};
  EXPECT_EQ(savetext::Join(values, ';'), "3;-1;0");
  // Booleans are written as 1 and 0, the form FlagSet reads.
  EXPECT_EQ(savetext::Join(std::vector<bool>{true, false}, '#'), "1#0");
}

TEST(SaveKeysTest, OpaqueKeysAndAddonsHaveTheirFixedLengthsAndAreAllDifferent) {
  struct Case {
    std::string_view text;
    size_t length;
  };
  // These strings name or seal saved values. If one changed, saves written under the old text
  // would no longer be found or would fail their digest, so an edit should fail here first.
  const Case cases[] = {
      {savekeys::kCarsDigestKey, 19},     {savekeys::kCarsAddon, 25},         {savekeys::kUpgradesDigestKey, 19},
      {savekeys::kUpgradesAddon, 19},     {savekeys::kColorsDigestKey, 21},   {savekeys::kColorsAddon, 18},
      {savekeys::kTracksDigestKey, 18},   {savekeys::kTracksAddon, 24},       {savekeys::kMoneyKey, 14},
      {savekeys::kPostcardKey, 16},       {savekeys::kDonutKey, 17},          {savekeys::kRobotKey, 20},
      {savekeys::kCoffinKey, 17},         {savekeys::kCurrencyDigestKey, 23}, {savekeys::kCurrencyAddon, 27},
      {savekeys::kAvatarsDigestKey, 22},  {savekeys::kAvatarsAddon, 20},
  };
  std::set<std::string_view> seen;
  for (const Case& c : cases) {
    EXPECT_EQ(c.text.size(), c.length) << c.text;
    // insert reports false in second when the text is already in the set, which catches two
    // constants sharing one string.
    EXPECT_TRUE(seen.insert(c.text).second) << c.text << " is used twice";
  }
  // None of the opaque keys may collide with a named key of the store.
  for (std::string_view named : {"carsUnlocked", "carUpgrades", "currentCar", "pickedCarColors",
                                 "availableCarColors", "tracksUnlocked", "currentTrack", "PlayerName",
                                 "AvatarIndex", "PlayerId", "PlayerAvatars", "isZenModeOn"})
    EXPECT_EQ(seen.count(named), 0u) << named;
}

class GuardTest : public testing_support::HeadlessTest {
 protected:
  // The order is value key, digest key, addon. The addon is hashed behind the value but is not
  // part of the stored value.
  static constexpr savetext::Guard kGuard{"someList", "someListDigest", "addon!"};
};

TEST_F(GuardTest, AValueAndItsDigestAreWrittenTogetherAndReadBackOnlyWhenTheyMatch) {
  auto& store = headless.store();
  savetext::WriteGuarded(kGuard, "1;0;1");
  EXPECT_EQ(store.GetString("someListDigest"), Helpers::Md5Sum("1;0;1addon!"));
  // Starts as true so the check below proves that a good load writes false, rather than leaving
  // the variable alone.
  bool reset = true;
  EXPECT_EQ(savetext::LoadGuarded(kGuard, "0;0;0", &reset), "1;0;1");
  EXPECT_FALSE(reset);

  store.SetString("someList", "1;1;1");  // edited by hand, digest left alone
  // A mismatch does more than return the fallback: the fallback is written to the store with a
  // fresh digest, so the next load finds a matching pair.
  EXPECT_EQ(savetext::LoadGuarded(kGuard, "0;0;0", &reset), "0;0;0");
  EXPECT_TRUE(reset);
  EXPECT_EQ(store.GetString("someList"), "0;0;0");
  EXPECT_EQ(store.GetString("someListDigest"), Helpers::Md5Sum("0;0;0addon!"));
}

}  // namespace
