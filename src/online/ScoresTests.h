#pragma once
// A developer harness for the leaderboard client: a burst of ten random score uploads, one a
// second (the client's upload gate holds all but the first back), and test downloads whose buckets
// are written to the log. The developer scene's buttons call it.
#include <vector>

#include "engine/core/component.h"
#include "online/LeaderboardRecords.h"
#include "online/ScoreData.h"

class ScoresTests : public engine::Component {
 public:
  static constexpr int kBurst = 10;

  int minScoreToAdd = 50;
  int maxScoreToAdd = 150;   // random upload scores stay below it
  int fromDistance = 0;      // reference score of a test download; 0 means 100
  ScoreRanges scoreRange = ScoreRanges::To100;
  ScoreSets scores;          // the buckets of the last test download
  ScoreSet otherScores;      // its high set
  std::vector<ScoreData> scoresAll;
  bool scoresUploading = false;
  bool downloadingScores = false;

  void AddRandomScores();
  void DownloadScores();
  void OnScoresDownloaded(const LeaderboardsData& data);

 private:
  engine::Sequence RandomScoresUpload();
};
