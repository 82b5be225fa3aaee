/*
 * OnEnable starts Run, which logs after a flag wait, a real-time wait and a game-time wait.
 */
#include "devtools/EnumTest.h"

#include "engine/core/log.h"

void EnumTest::OnEnable() { StartSequence(Run()); }

engine::Sequence EnumTest::Run() {
  co_await engine::WaitUntil([this] { return continueThis; });
  engine::Log::Info("test 1");
  co_await engine::WaitRealSeconds(2.0);
  engine::Log::Info("test 2");
  co_await engine::WaitSeconds(2.0);
  engine::Log::Info("test 3");
}
