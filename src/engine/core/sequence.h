#pragma once
// Timed sequences: C++20 coroutines that a component starts and the engine resumes on later frames
// or physics steps.
//
//   Sequence Blink(Light* l) {
//     for (int i = 0; i < 3; ++i) { l->on = !l->on; co_await WaitSeconds(0.25f); }
//   }
//   StartSequence("Blink", Blink(light));
//
// A started sequence runs at once up to its first wait. Waits that count frames or time resume no
// earlier than the next frame; the order of resumption is the order of starting.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

enum class WaitKind : uint8_t { None, GameSeconds, RealSeconds, NextFrame, PhysicsStep, Until, EndOfFrame, Child };

struct WaitState {
  WaitKind kind = WaitKind::None;
  double until = 0;       // game or real clock, for the timed waits
  uint64_t frame = 0;     // frame in which the wait began
  uint64_t step = 0;      // physics step at whose end a step wait resumes
  bool (*test)(void*) = nullptr;  // WaitUntil: calls the predicate stored in the awaiter
  void* testObject = nullptr;
  uint64_t child = 0;     // the sequence being awaited
};

struct SequenceHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const SequenceHandle&) const = default;
};

class Sequence {
 public:
  struct promise_type {
    WaitState wait;
    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    // Coroutine frames come from a pool of recycled blocks: starting sequences in steady state
    // must not reach the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() {
    if (handle_) handle_.destroy();
  }
  Handle Release() { return std::exchange(handle_, {}); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

 private:
  Handle handle_;
};

namespace detail {
uint64_t CurrentFrame();
uint64_t CurrentStep();
// The step at whose end a wait for the next physics step begun now resumes.
uint64_t StepToResumeAt();
double GameTime();
double RealTime();

struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes once the game clock has moved on by `seconds` (never while the time scale is 0).
struct WaitSeconds : detail::WaitBase {
  explicit WaitSeconds(double s) : seconds(s) {}
  double seconds;
  void await_suspend(Sequence::Handle h) const noexcept {
    auto& w = h.promise().wait;
    w = {};
    w.kind = WaitKind::GameSeconds;
    w.until = detail::GameTime() + seconds;
    w.frame = detail::CurrentFrame();
  }
};

// Resumes once the real clock has moved on by `seconds`, whatever the time scale.
struct WaitRealSeconds : detail::WaitBase {
  explicit WaitRealSeconds(double s) : seconds(s) {}
  double seconds;
  void await_suspend(Sequence::Handle h) const noexcept {
    auto& w = h.promise().wait;
    w = {};
    w.kind = WaitKind::RealSeconds;
    w.until = detail::RealTime() + seconds;
    w.frame = detail::CurrentFrame();
  }
};

// Resumes in the next frame, after the per-frame handlers.
struct NextFrame : detail::WaitBase {
  void await_suspend(Sequence::Handle h) const noexcept {
    auto& w = h.promise().wait;
    w = {};
    w.kind = WaitKind::NextFrame;
    w.frame = detail::CurrentFrame();
  }
};

// Resumes after the simulation of a physics step: of the current one when waited for from a
// step's handlers, else of the next one; always before the following step's handlers.
struct NextPhysicsStep : detail::WaitBase {
  void await_suspend(Sequence::Handle h) const noexcept {
    auto& w = h.promise().wait;
    w = {};
    w.kind = WaitKind::PhysicsStep;
    w.step = detail::StepToResumeAt();
    w.frame = detail::CurrentFrame();
  }
};

// Resumes at the end of the current frame (after rendering).
struct EndOfFrame : detail::WaitBase {
  void await_suspend(Sequence::Handle h) const noexcept {
    auto& w = h.promise().wait;
    w = {};
    w.kind = WaitKind::EndOfFrame;
    w.frame = detail::CurrentFrame();
  }
};

// Resumes in the first later frame in which `pred()` holds; the predicate lives in the sequence.
template <class Pred>
struct WaitUntil : detail::WaitBase {
  explicit WaitUntil(Pred p) : pred(std::move(p)) {}
  Pred pred;
  void await_suspend(Sequence::Handle h) noexcept {
    auto& w = h.promise().wait;
    w = {};
    w.kind = WaitKind::Until;
    w.frame = detail::CurrentFrame();
    w.test = [](void* self) { return static_cast<bool>(static_cast<WaitUntil*>(self)->pred()); };
    w.testObject = this;
  }
};
template <class Pred>
WaitUntil(Pred) -> WaitUntil<Pred>;

// Resumes when another sequence has finished or was stopped.
struct WaitFor : detail::WaitBase {
  explicit WaitFor(SequenceHandle s) : sequence(s) {}
  SequenceHandle sequence;
  bool await_ready() const noexcept;
  void await_suspend(Sequence::Handle h) const noexcept {
    auto& w = h.promise().wait;
    w = {};
    w.kind = WaitKind::Child;
    w.child = sequence.id;
    w.frame = detail::CurrentFrame();
  }
};

}  // namespace engine
