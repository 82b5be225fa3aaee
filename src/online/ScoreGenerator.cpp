/*
 * Fills score bands around a reference score with bots drawn from the engine's shared random
 * generator. Each call works out the reference, chooses the bands, and for each band takes its
 * bounds and writes every record in full. The order of the draws is part of the result: adding,
 * skipping or moving one changes everything drawn after it. A seed therefore repeats the bots only
 * with the same inputs and catalogue, while their dates also depend on the current time.
 */
#include "online/ScoreGenerator.h"

#include <algorithm>
#include <chrono>
#include <span>

#include "catalogue/AvatarsLoader.h"
#include "catalogue/CarColorManager.h"
#include "catalogue/CarNames.h"
#include "catalogue/CarsManager.h"
#include "catalogue/PlayerManager.h"
#include "engine/core/random.h"
#include "online/NameGenerator.h"

using engine::Random;

// Going through uint32_t stops a negative seed from being sign-extended: -1 becomes 4294967295.
void ScoreGenerator::SetSeed(int seed) { Random::Seed(static_cast<uint64_t>(static_cast<uint32_t>(seed))); }

void ScoreGenerator::BandBounds(int reference, const ScoreCount& band, int maxScore, int& lower, int& upper) {
  lower = static_cast<int>(static_cast<float>(reference) * band.PercentageMin);
  upper = static_cast<int>(static_cast<float>(reference) * band.PercentageMax);
  // The lower bound wins over the cap. With lower 500, upper 1000 and cap 300, min gives 300 and
  // max lifts it to 500, so the band is empty and upper never falls below lower.
  upper = std::max(lower, std::min(upper, maxScore));
}

namespace {
int CarsCount() {
  // Without a loaded catalogue the fixed count is used, so the car draw still has a range to pick
  // from.
  if (CarsManager::Instance && CarsManager::Instance->carsCount > 0) return CarsManager::Instance->carsCount;
  return CarNames::kCarCount;
}
int AvatarsCount() {
  const int loaded = AvatarsLoader::AvatarsAmount();
  return loaded > 0 ? loaded : PlayerManager::kAvatarCount;
}
}  // namespace

ScoreSets ScoreGenerator::GenerateScoresSet(int userScore, const MapSettings& mapSettings, const BotSettings& botSettings,
                                            ScoreRanges scoreRange) const {
  ScoreSets out;
  GenerateScoresSet(userScore, mapSettings, botSettings, scoreRange, out);
  return out;
}

void ScoreGenerator::GenerateScoresSet(int userScore, const MapSettings& mapSettings, const BotSettings& botSettings,
                                       ScoreRanges scoreRange, ScoreSets& out) const {
  // A weak or missing score is raised to the map's minimum: a score of 40 with MinScore 100 gives
  // bands around 100.
  const int reference = std::max(userScore, mapSettings.MinScore);
  const auto& bands = ScoreCount::ScoreCounts;
  static constexpr size_t kAllBands[] = {0, 1, 2, 3, 4};
  static constexpr size_t kTopBand[] = {4};
  // From100To200 needs only the last band; every other range gets all five, in ascending index
  // order.
  const std::span<const size_t> used = scoreRange == ScoreRanges::From100To200 ? std::span<const size_t>(kTopBand)
                                                                              : std::span<const size_t>(kAllBands);
  const auto now = std::chrono::system_clock::now();
  const int cars = CarsCount();
  const int avatars = AvatarsCount();

  // Resizing rather than clearing keeps the records already there, and with them their nickname
  // buffers. No old value survives, because each field is written again below.
  out.score_sets.resize(used.size());
  for (size_t s = 0; s < used.size(); ++s) {
    const ScoreCount& band = bands[used[s]];
    int lower = 0, upper = 0;
    BandBounds(reference, band, mapSettings.MaxScore, lower, upper);
    std::vector<ScoreData>& set = out.score_sets[s].scores;
    // A negative count would turn into a huge size_t, so it is held at zero.
    set.resize(static_cast<size_t>(std::max(0, band.NumScores)));
    for (ScoreData& bot : set) {
      // 1. the age
      const int days = Random::R(0, MaximumScoreAge);
      const int hours = Random::R(0, 24);
      const int minutes = Random::R(0, 60);
      const int seconds = Random::R(0, 60);
      // The largest draws, 59 days, 23 hours, 59 minutes and 59 seconds, stay one second short of
      // sixty days.
      const auto date = now - std::chrono::hours(24 * days + hours) - std::chrono::minutes(minutes) - std::chrono::seconds(seconds);
      // 2. the car
      const int car = Random::R(0, cars);
      // 3. the nickname
      NameGenerator::GenerateNickname(bot.user_nickname);
      // 4. the score; the lower bound itself when the band is empty
      const int score = Random::R(lower, upper);
      // 5. the level; the lowest one when the settings leave no room above it
      const int level = botSettings.MaxLevel > botSettings.MinLevel ? Random::R(botSettings.MinLevel, botSettings.MaxLevel)
                                                                    : botSettings.MinLevel;
      // 6. the colour: one of the car's; 0 when the catalogue knows none
      int color = 0;
      // The colour table may cover fewer cars than the draw above, so the index is checked first.
      // A car without colours takes no draw here, and the avatar then gets the number the colour
      // would have had.
      if (CarColorManager::Instance && CarColorManager::Instance->carsCount > car) {
        const std::vector<int>& colors = CarColorManager::Instance->GetCarColors(car);
        if (!colors.empty()) color = colors[static_cast<size_t>(Random::R(0, static_cast<int>(colors.size())))];
      }
      // 7. the avatar
      const int avatar = Random::R(0, avatars);
      // 8. the look
      const bool cool = botSettings.AllowCoolCar && Random::Value() > 0.5f;
      bot.user_id.assign("BOT");
      bot.user_level = level;
      bot.user_avatar_id = avatar;
      bot.user_score = score;
      bot.score_date = packed_date::Pack(date, packed_date::Kind::Local);
      bot.map_id = mapSettings.MapId;
      bot.car_id = car;
      bot.car_color_id = color;
      bot.car_cool_on = cool;
    }
  }
}
