#pragma once
// Runs the timed sequences of all components, in the order they were started.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/sequence.h"

namespace engine {

class Component;

enum class SequencePhase { PhysicsStep, Frame, EndOfFrame };

class Scheduler {
 public:
  Scheduler();
  ~Scheduler();
  SequenceHandle Start(Component* owner, std::string_view name, Sequence sequence);
  void Stop(SequenceHandle handle);
  void StopNamed(const Component* owner, std::string_view name);
  void StopAll(const Component* owner);
  bool IsRunning(SequenceHandle handle) const;
  bool IsRunningNamed(const Component* owner, std::string_view name) const;
  size_t RunningCount() const;
  // Resumes every sequence whose wait is over in this phase.
  void Run(SequencePhase phase);
  // Drops finished entries; called once per frame.
  void Compact();
  void Clear();

 private:
  struct Entry {
    Sequence::Handle handle;
    Component* owner = nullptr;
    std::string name;
    uint64_t id = 0;
    uint64_t lastPass = 0;
    bool running = false;
    bool stopRequested = false;
    bool dead = false;
  };
  void Resume(size_t index);
  void Finish(size_t index);
  bool Due(const Entry& e, SequencePhase phase) const;
  long Find(uint64_t id) const;

  std::vector<Entry> entries_;
  // Names of finished entries kept for the next starts (only those that had to allocate), and
  // some made with the scheduler, so that the first sequences with a long name allocate nothing.
  static constexpr size_t kSpareNames = 24, kSpareNameLength = 48;
  std::vector<std::string> spareNames_;
  uint64_t nextId_ = 1;
  uint64_t pass_ = 1;
};

}  // namespace engine
