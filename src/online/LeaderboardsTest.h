#pragma once
// A developer harness for the leaderboard client: single requests (download, nickname, ping,
// ratio) and a repeatable run of the bot generator, with the results in a text. The developer
// scene's buttons call it.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "online/ScoreData.h"

namespace engine::ui {
class Text;
}
class ScoreGenerator;

class LeaderboardsTest : public engine::Component {
 public:
  static constexpr int kGeneratorSeed = 1337;

  engine::Ref<engine::ui::Text> Result;
  engine::Ref<ScoreGenerator> scoreGenerator;
  ScoreData dummyScore;

  void TestUpload();
  void TestDownload();
  void UpdateNickname();
  void TestPing();
  void TestRatio();
  void TestGenerator();
  // A copy's links point into the copy.
  void OnCloned(const engine::CloneMap& map) override;
};
