#pragma once
// The bots: generated scores that top up every download, or stand in for it when the server is
// out of reach. Bots are made in the five bands of a reference score, each with a date in the last
// sixty days, a car of the catalogue with one of its colours, a nickname, a level and an avatar,
// every draw in a fixed order from the game's seeded generator, so a seed repeats them.
#include <vector>

#include "engine/core/component.h"
#include "online/LeaderboardRecords.h"

class ScoreGenerator : public engine::Component {
 public:
  static constexpr int MaximumScoreAge = 60;  // days

  struct BotSettings {
    std::vector<int> Cars{0, 1, 2, 3};       // not read: a bot may drive any car of the catalogue
    std::vector<int> CarColors{0, 1, 2, 3};  // not read: a bot's colour is one of its car's
    bool AllowCoolCar = true;
    int MinLevel = 1;
    int MaxLevel = 100;  // levels stay below it
  };
  struct MapSettings {
    int MapId = 0;
    int MinScore = 0;  // the lowest reference score
    int MaxScore = 0;  // the cap of every bot score
  };

  ScoreSets GenerateScoresSet(int userScore, const MapSettings& mapSettings, const BotSettings& botSettings,
                              ScoreRanges scoreRange) const;
  // The same bots written over `out`, whose records (and their nicknames' buffers) are reused:
  // a caller that keeps `out` for one range makes bots without allocating once it is at size.
  void GenerateScoresSet(int userScore, const MapSettings& mapSettings, const BotSettings& botSettings,
                         ScoreRanges scoreRange, ScoreSets& out) const;
  // Reseeds the game's generator, so the next generation repeats.
  static void SetSeed(int seed);
  // A band's bounds for a reference score: both products truncated in single precision, the
  // upper one then held between the lower one and the cap.
  static void BandBounds(int reference, const ScoreCount& band, int maxScore, int& lower, int& upper);
};
