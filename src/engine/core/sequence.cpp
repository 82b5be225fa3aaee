/*
 * Runs coroutines as entries in one list kept in start order, with their frames drawn from a
 * free-list pool. Start resumes a new sequence at once; after that Run, called with a phase, asks
 * Due about the wait stored in each promise and passes those that are ready to Resume. Resume
 * hands a done or stopped sequence to Finish, which destroys the frame and resumes its waiters.
 * Sequence code may start or stop others while it runs, so list positions are held as indexes, not
 * references, across a resume.
 */
#include "engine/core/scheduler.h"

#include <array>
#include <exception>
#include <new>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

// --- frame pool -----------------------------------------------------------------------------
namespace {
constexpr std::size_t kBlockUnit = 64;
constexpr std::size_t kPooledClasses = 64;  // blocks up to 4 KiB are recycled
struct FreeBlock {
  FreeBlock* next;
};
// The lists are used without a lock, so sequences have to be created and destroyed on one thread.
std::array<FreeBlock*, kPooledClasses>& FreeLists() {
  static std::array<FreeBlock*, kPooledClasses> lists{};
  return lists;
}
}  // namespace

void* Sequence::promise_type::operator new(std::size_t size) {
  // Rounds up to whole units: 100 bytes gives class 2, a 128-byte block. Allocating the rounded
  // size lets one list serve requests from 65 to 128 bytes.
  std::size_t cls = (size + kBlockUnit - 1) / kBlockUnit;
  if (cls < kPooledClasses) {
    auto& head = FreeLists()[cls];
    if (head) {
      FreeBlock* b = head;
      head = b->next;
      return b;
    }
    return ::operator new(cls * kBlockUnit);
  }
  return ::operator new(size);
}

void Sequence::promise_type::operator delete(void* p, std::size_t size) {
  std::size_t cls = (size + kBlockUnit - 1) / kBlockUnit;
  if (cls < kPooledClasses) {
    auto* b = static_cast<FreeBlock*>(p);
    // The link overwrites the first bytes of the dead frame, so the list needs no memory of its
    // own.
    b->next = FreeLists()[cls];
    FreeLists()[cls] = b;
    return;
  }
  ::operator delete(p);
}

void Sequence::promise_type::unhandled_exception() {
  try {
    // Rethrowing gives the exception a type to catch here. Swallowing it lets the coroutine reach
    // its final suspend, so Resume sees done() and finishes it like a normal return.
    throw;
  } catch (const std::exception& e) {
    Log::Error("sequence ended by an exception: ", e.what());
  } catch (...) {
    Log::Error("sequence ended by an unknown exception");
  }
}

namespace detail {
uint64_t CurrentFrame() { return World::Current() ? World::Current()->clock().frameCount : 0; }
uint64_t CurrentStep() { return World::Current() ? World::Current()->clock().stepCount : 0; }
uint64_t StepToResumeAt() {
  if (!World::Current()) return 1;
  const Clock& c = World::Current()->clock();
  // With stepCount 7, a wait from a step's handlers gives 7 and resumes in that step's sequence
  // pass; once that pass has begun, or outside a step, it gives 8.
  return c.inFixedStep && !c.stepSequencesRan ? c.stepCount : c.stepCount + 1;
}
double GameTime() { return World::Current() ? World::Current()->clock().time : 0; }
double RealTime() { return World::Current() ? World::Current()->clock().unscaledTime : 0; }
}  // namespace detail

bool WaitFor::await_ready() const noexcept {
  // An empty handle has id 0, which Find can't match because ids start at 1, so waiting on it goes
  // straight on.
  return !World::Current() || !World::Current()->scheduler().IsRunning(sequence);
}

// --- scheduler ------------------------------------------------------------------------------

Scheduler::Scheduler() {
  spareNames_.resize(kSpareNames);
  for (std::string& name : spareNames_) name.reserve(kSpareNameLength);
  spareNames_.reserve(kSpareNames * 2);
}

Scheduler::~Scheduler() { Clear(); }

void Scheduler::Clear() {
  // Waiters are not resumed here, unlike in Finish.
  for (auto& e : entries_)
    if (!e.dead && e.handle) e.handle.destroy();
  entries_.clear();
}

SequenceHandle Scheduler::Start(Component* owner, std::string_view name, Sequence sequence) {
  Sequence::Handle h = sequence.Release();
  if (!h) return {};
  Entry e;
  e.handle = h;
  e.owner = owner;
  // A finished sequence's name string is reused: a name longer than a string holds in place
  // would otherwise allocate at every start. Names that fit in place leave the spares alone.
  if (name.size() > e.name.capacity() && !spareNames_.empty()) {
    e.name = std::move(spareNames_.back());
    spareNames_.pop_back();
  }
  e.name.assign(name);
  e.id = nextId_++;
  e.lastPass = pass_;
  entries_.push_back(std::move(e));
  size_t index = entries_.size() - 1;
  uint64_t id = entries_[index].id;
  Resume(index);
  return SequenceHandle{id};
}

long Scheduler::Find(uint64_t id) const {
  // Entries are kept in start order, so ids increase along the list.
  size_t lo = 0, hi = entries_.size();
  while (lo < hi) {
    size_t mid = (lo + hi) / 2;
    if (entries_[mid].id < id) lo = mid + 1;
    else hi = mid;
  }
  return lo < entries_.size() && entries_[lo].id == id ? static_cast<long>(lo) : -1;
}

void Scheduler::Resume(size_t index) {
  {
    Entry& e = entries_[index];
    if (e.dead) return;
    e.running = true;
    e.handle.resume();
  }
  Entry& e = entries_[index];  // the list may have grown while the sequence ran
  e.running = false;
  if (e.stopRequested || e.handle.done()) Finish(index);
}

void Scheduler::Finish(size_t index) {
  Entry& e = entries_[index];
  if (e.dead) return;
  // Set before destroy(), so a destructor in the frame that stops this same sequence returns
  // early.
  e.dead = true;
  e.handle.destroy();
  e.handle = {};
  uint64_t id = e.id;
  // Whoever waits for this sequence goes on at once, as if the finished sequence had returned.
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& w = entries_[i];
    if (!w.dead && !w.running && w.handle.promise().wait.kind == WaitKind::Child &&
        w.handle.promise().wait.child == id) {
      w.handle.promise().wait.kind = WaitKind::None;
      // Stamped so that a Run in progress skips it: a waiter that goes on to wait for EndOfFrame
      // could otherwise run twice in one end-of-frame pass.
      w.lastPass = pass_;
      Resume(i);
    }
  }
}

void Scheduler::Stop(SequenceHandle handle) {
  long i = Find(handle.id);
  if (i < 0) return;
  Entry& e = entries_[static_cast<size_t>(i)];
  if (e.dead) return;
  if (e.running) e.stopRequested = true;  // it stops at its next wait
  else Finish(static_cast<size_t>(i));
}

void Scheduler::StopNamed(const Component* owner, std::string_view name) {
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.dead || e.owner != owner || e.name != name) continue;
    if (e.running) e.stopRequested = true;
    else Finish(i);
  }
}

void Scheduler::StopAll(const Component* owner) {
  // The size is read again each turn, because Finish may resume a waiter that starts a new
  // sequence for this owner; that one is stopped too.
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.dead || e.owner != owner) continue;
    if (e.running) e.stopRequested = true;
    else Finish(i);
  }
}

bool Scheduler::IsRunning(SequenceHandle handle) const {
  long i = Find(handle.id);
  return i >= 0 && !entries_[static_cast<size_t>(i)].dead && !entries_[static_cast<size_t>(i)].stopRequested;
}

bool Scheduler::IsRunningNamed(const Component* owner, std::string_view name) const {
  for (auto& e : entries_)
    if (!e.dead && !e.stopRequested && e.owner == owner && e.name == name) return true;
  return false;
}

size_t Scheduler::RunningCount() const {
  size_t n = 0;
  for (auto& e : entries_) n += e.dead ? 0 : 1;
  return n;
}

bool Scheduler::Due(const Entry& e, SequencePhase phase) const {
  const WaitState& w = e.handle.promise().wait;
  const Clock& c = World::Get().clock();
  switch (phase) {
    case SequencePhase::PhysicsStep:
      return w.kind == WaitKind::PhysicsStep && c.stepCount >= w.step;
    case SequencePhase::EndOfFrame:
      return w.kind == WaitKind::EndOfFrame;
    case SequencePhase::Frame:
      // Even a zero-second wait begun in frame 10 is first looked at in frame 11.
      if (c.frameCount <= w.frame) return false;
      switch (w.kind) {
        case WaitKind::NextFrame: return true;
        case WaitKind::GameSeconds: return c.time >= w.until - 1e-9;
        case WaitKind::RealSeconds: return c.unscaledTime >= w.until - 1e-9;
        case WaitKind::Until: return w.test(w.testObject);
        default: return false;
      }
  }
  return false;
}

void Scheduler::Run(SequencePhase phase) {
  ++pass_;
  size_t count = entries_.size();  // sequences started during this pass wait for the next
  for (size_t i = 0; i < count; ++i) {
    Entry& e = entries_[i];
    if (e.dead || e.running || e.lastPass == pass_) continue;
    if (!Due(e, phase)) continue;
    e.lastPass = pass_;
    Resume(i);
  }
}

// Slides live entries down in order, which keeps ids ascending for Find. It must not run inside a
// resume, since indexes held by Run, Resume and Finish would shift.
void Scheduler::Compact() {
  size_t out = 0;
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].dead) continue;
    if (out != i) entries_[out] = std::move(entries_[i]);
    ++out;
  }
  for (size_t i = out; i < entries_.size(); ++i)
    if (entries_[i].name.capacity() > std::string().capacity()) spareNames_.push_back(std::move(entries_[i].name));
  entries_.resize(out);
}

}  // namespace engine
