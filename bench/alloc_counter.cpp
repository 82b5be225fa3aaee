/*
 * Replaces the global operator new and delete so that each allocation made through them adds one
 * to a counter and, while recording is on, leaves its call stack in a fixed table. Memory taken
 * straight from malloc is not counted. The counter runs whether or not recording is on and is not
 * reset, so callers compare two readings. Printing pauses recording, groups equal stacks, turns
 * their addresses into text and then empties the table for the next stretch.
 */
#include "alloc_counter.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

namespace {
std::atomic<uint64_t> g_allocations{0};

// Stacks are kept in a fixed table filled from operator new itself, so recording allocates nothing
// of its own; what does not fit is only counted.
constexpr int kDepth = 20;
constexpr int kSkip = 1;  // operator new's own frame
constexpr size_t kMaxStacks = 16384;
struct Stack {
  std::array<void*, kDepth> frames{};
  int depth = 0;
};
std::atomic<bool> g_recording{false};
// Also the next free slot. It keeps rising once the table is full, so it can pass kMaxStacks and
// must be clamped before it is used as a length.
std::atomic<size_t> g_recorded{0};
std::atomic<uint64_t> g_dropped{0};
Stack g_stacks[kMaxStacks];
// Set while this thread takes a stack: an operator new reached from inside backtrace is still
// counted, but returns from Record at once instead of recursing.
thread_local bool t_inHook = false;

void Record() {
  if (!g_recording.load(std::memory_order_relaxed) || t_inHook) return;
  t_inHook = true;
  // The atomic add hands each thread a slot of its own, so the table is filled without a lock.
  const size_t slot = g_recorded.fetch_add(1, std::memory_order_relaxed);
  if (slot < kMaxStacks) {
    void* frames[kDepth + kSkip];
    const int n = backtrace(frames, kDepth + kSkip);
    Stack& s = g_stacks[slot];
    s.depth = std::max(0, n - kSkip);
    std::copy(frames + kSkip, frames + kSkip + s.depth, s.frames.begin());
  } else {
    g_dropped.fetch_add(1, std::memory_order_relaxed);
  }
  t_inHook = false;
}

// Every frame of the recorded stacks as text: our binary's frames through one addr2line run
// (function, file:line), the libraries' by their exported symbol and offset.
std::unordered_map<void*, std::string> Describe(const std::vector<void*>& addrs) {
  std::unordered_map<void*, std::string> text;
  std::vector<std::pair<void*, uintptr_t>> ours;
  for (void* addr : addrs) {
    Dl_info info{};
    char buf[512];
    if (!dladdr(addr, &info) || !info.dli_fname) {
      std::snprintf(buf, sizeof buf, "%p", addr);
      text[addr] = buf;
      continue;
    }
    // Position within the loaded module, which is what addr2line expects: 0x555555561234 with a
    // base of 0x555555554000 gives 0xd234.
    const uintptr_t offset = reinterpret_cast<uintptr_t>(addr) - reinterpret_cast<uintptr_t>(info.dli_fbase);
    const char* slash = std::strrchr(info.dli_fname, '/');
    const char* file = slash ? slash + 1 : info.dli_fname;
    std::snprintf(buf, sizeof buf, "%s (%s+0x%zx)", info.dli_sname ? info.dli_sname : "?", file,
                  static_cast<size_t>(offset));
    // Stored for our own frames too, so they keep this text if the addr2line run below fails or
    // ends early.
    text[addr] = buf;
    if (std::strstr(file, "kalvero")) ours.push_back({addr, offset});
  }
  if (ours.empty()) return text;
  char listName[] = "/tmp/alloc_stacks_XXXXXX";
  const int fd = mkstemp(listName);
  if (fd < 0) return text;
  if (std::FILE* list = fdopen(fd, "w")) {
    // A return address is one past its call: step back into the call for its line.
    for (const auto& [addr, offset] : ours) std::fprintf(list, "0x%zx\n", static_cast<size_t>(offset - 1));
    std::fclose(list);
  }
  char cmd[1024];
  // The process id is spelled out because /proc/self would name the process that opens it, not
  // this one.
  std::snprintf(cmd, sizeof cmd, "addr2line -C -f -e /proc/%d/exe < %s 2>/dev/null", static_cast<int>(getpid()),
                listName);
  if (std::FILE* p = popen(cmd, "r")) {
    static char fn[1 << 16], line[4096];
    // With -f addr2line answers each address with two lines, function then place, in input order;
    // reading them in pairs keeps the answers in step with `ours`.
    for (const auto& [addr, offset] : ours) {
      if (!std::fgets(fn, sizeof fn, p) || !std::fgets(line, sizeof line, p)) break;
      fn[std::strcspn(fn, "\n")] = 0;
      line[std::strcspn(line, "\n")] = 0;
      // Cuts the path down to the source tree: /w/src/car/A.cpp:12 becomes src/car/A.cpp:12.
      const char* src = std::strstr(line, "/src/");
      if (!src) src = std::strstr(line, "/bench/");
      text[addr] = std::string(fn) + "  " + (src ? src + 1 : line);
    }
    pclose(p);
  }
  std::remove(listName);
  return text;
}
}  // namespace

uint64_t bench::AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }

// Only the variable's presence counts; its value is not looked at.
bool bench::RecordStacksRequested() { return std::getenv("KALVERO_ALLOC_STACKS") != nullptr; }

void bench::StartRecordingStacks() {
  // backtrace loads its unwinder on first use: do that before recording starts.
  static const bool warmed = [] {
    void* warm[2];
    return backtrace(warm, 2) > 0;
  }();
  (void)warmed;
  g_recording.store(true);
}

size_t bench::StackMark() { return g_recorded.load(); }

// Moves the next free slot back, so later stacks overwrite the unwanted ones. A mark above the
// current count changes nothing.
void bench::DiscardStacksSince(size_t mark) {
  if (mark < g_recorded.load()) g_recorded.store(mark);
}

void bench::StopRecordingStacks() { g_recording.store(false); }

void bench::PrintRecordedStacks(std::FILE* out, const char* title, int maxStacks) {
  // The containers and strings below allocate through operator new and would otherwise record
  // themselves into the table being read.
  const bool was = g_recording.exchange(false);
  const size_t n = std::min(g_recorded.load(), kMaxStacks);
  struct Group {
    const Stack* stack;
    uint64_t count;
  };
  // Groups point into g_stacks instead of copying, so the table may be released only after the
  // last line is printed.
  std::vector<Group> groups;
  for (size_t i = 0; i < n; ++i) {
    const Stack& s = g_stacks[i];
    auto same = [&](const Group& g) {
      return g.stack->depth == s.depth && std::equal(s.frames.begin(), s.frames.begin() + s.depth, g.stack->frames.begin());
    };
    if (auto it = std::find_if(groups.begin(), groups.end(), same); it != groups.end())
      ++it->count;
    else
      groups.push_back({&s, 1});
  }
  std::sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) { return a.count > b.count; });
  std::fprintf(out, "== allocation stacks: %s: %zu recorded (%llu more not kept), %zu distinct\n", title, n,
               static_cast<unsigned long long>(g_dropped.load()), groups.size());
  // A negative limit counts as zero and leaves just the header line.
  const size_t shown = std::min(groups.size(), static_cast<size_t>(std::max(0, maxStacks)));
  std::vector<void*> addrs;
  for (size_t i = 0; i < shown; ++i)
    for (int f = 0; f < groups[i].stack->depth; ++f) addrs.push_back(groups[i].stack->frames[f]);
  // Frames near main are shared by many stacks; without duplicates each address is resolved once.
  // Describe gives every address a text, so the at() below finds them all.
  std::sort(addrs.begin(), addrs.end());
  addrs.erase(std::unique(addrs.begin(), addrs.end()), addrs.end());
  const auto text = Describe(addrs);
  for (size_t i = 0; i < shown; ++i) {
    const Group& g = groups[i];
    std::fprintf(out, "-- %llu x\n", static_cast<unsigned long long>(g.count));
    for (int f = 0; f < g.stack->depth; ++f) std::fprintf(out, "   %s\n", text.at(g.stack->frames[f]).c_str());
  }
  std::fflush(out);
  g_recorded.store(0);
  g_dropped.store(0);
  g_recording.store(was);
}

// The deletes are kept out of line: inlined into this file's own containers, GCC takes their free
// for a mismatch with the new.
void* operator new(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  Record();
  // malloc(0) may return null, which would look like a failed allocation, so an empty request
  // takes one byte.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  Record();
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete[](void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
