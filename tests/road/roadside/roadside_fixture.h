/*
 * Lets roadside components run without the rest of the game. A `RecordingLinks` registers itself
 * as the current `RoadsideLinks` for as long as it lives. Questions are answered from public
 * fields that a test can fill beforehand, and commands are written to lists that it can read
 * afterwards. Unlocking a track does both, so a later question sees the result.
 */
#pragma once
// Helpers of the roadside tests: a recording form of the roadside's links, and animators that
// carry the parameters the roadside's components set.
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "road/roadside/RoadsideLinks.h"

namespace roadside_test {

class RecordingLinks : public RoadsideLinks {
 public:
  std::string scene = "test_scene";
  std::array<int, 10> towns{};
  std::vector<std::string> unlocked;
  std::vector<std::pair<std::string, int>> increments;
  std::vector<std::string> welcomes;
  bool catalogue = true;
  std::array<bool, 10> trackUnlocked{};
  // The three track commands share one list, so a test can also check their order.
  std::vector<std::string> trackCalls;

  RecordingLinks() { RoadsideLinks::Set(this); }
  ~RecordingLinks() override { RoadsideLinks::Set(nullptr); }
  // A copy would not be registered, yet its destructor would clear the link while the first object
  // still needs it.
  RecordingLinks(const RecordingLinks&) = delete;

  std::string ActiveSceneName() override { return scene; }
  int TownsVisited(int location) override { return towns[static_cast<size_t>(location)]; }
  // The count is stored as given and replaces the old one: 5 followed by a call with 2 leaves 2.
  void TownVisitAdd(int location, int count) override { towns[static_cast<size_t>(location)] = count; }
  void UnlockAch(const std::string& id) override { unlocked.push_back(id); }
  void IncrementAch(const std::string& id, int steps) override { increments.emplace_back(id, steps); }
  void ShowWelcome(const std::string& name) override { welcomes.push_back(name); }
  bool TrackCatalogueExists() override { return catalogue; }
  bool TrackUnlocked(int track) override { return trackUnlocked[static_cast<size_t>(track)]; }
  void UnlockTrack(int track) override {
    trackUnlocked[static_cast<size_t>(track)] = true;
    trackCalls.push_back("unlock " + std::to_string(track));
  }
  void SetTrack(int track) override { trackCalls.push_back("set " + std::to_string(track)); }
  void PickerSetTrack(int track) override { trackCalls.push_back("picker " + std::to_string(track)); }
};

// An animator whose controller has the given bool parameters (and one empty state).
inline engine::Animator* AddBoolAnimator(engine::GameObject* o, std::initializer_list<const char*> bools) {
  auto controller = std::make_shared<engine::AnimatorController>("test");
  for (const char* b : bools) controller->AddParameter(b, engine::AnimatorParameterType::Bool);
  controller->AddState("Idle");
  return o->AddComponent<engine::Animator>(controller);
}

}  // namespace roadside_test
