#include "engine/physics/bullet_memory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <new>

namespace engine::physics_memory {
namespace {

// Blocks are carved in steps of 16 bytes, with a 16-byte header that names the size class; the
// heap's own alignment (16 on the platforms we build for) keeps what follows the header aligned.
constexpr size_t kStep = 16;
constexpr size_t kClasses = 257;  // up to 4 KiB in steps of 16
// Bigger blocks (the broadphase's pair tables, the leaf lists a tree rebuild gathers) are pooled
// by powers of two up to 4 MiB: a rebuild's list changes size with the leaves, and would otherwise
// come from the heap at every rebuild. Bigger still go straight to the heap.
constexpr int kFirstBigPower = 13, kLastBigPower = 22;
constexpr size_t kBigClasses = kLastBigPower - kFirstBigPower + 1;
static_assert(alignof(std::max_align_t) >= kStep, "the heap must hand out 16-byte aligned blocks");
static_assert((size_t{1} << (kFirstBigPower - 1)) >= (kClasses - 1) * kStep, "the big classes follow the small");

struct FreeBlock {
  FreeBlock* next;
};

std::mutex g_mutex;
FreeBlock* g_free[kClasses + kBigClasses] = {};

// The pool class of a block of `total` bytes (header included) past the small classes, or 0 for
// the heap.
size_t BigClass(size_t total) {
  for (int p = kFirstBigPower; p <= kLastBigPower; ++p)
    if (total <= (size_t{1} << p)) return kClasses + static_cast<size_t>(p - kFirstBigPower);
  return 0;
}

size_t BytesOf(size_t cls) {
  return cls < kClasses ? cls * kStep : size_t{1} << (kFirstBigPower + static_cast<int>(cls - kClasses));
}

void* Allocate(size_t size, int alignment) {
  if (alignment > static_cast<int>(kStep)) {
    // Bullet asks for 16; anything else is not ours to pool.
    size_t total = size + static_cast<size_t>(alignment) + kStep;
    auto* raw = static_cast<unsigned char*>(::operator new(total));
    uintptr_t start = (reinterpret_cast<uintptr_t>(raw) + kStep + static_cast<size_t>(alignment) - 1) &
                      ~(static_cast<uintptr_t>(alignment) - 1);
    auto* user = reinterpret_cast<unsigned char*>(start);
    reinterpret_cast<uint64_t*>(user - kStep)[0] = 0;
    reinterpret_cast<unsigned char**>(user - kStep)[1] = raw;
    return user;
  }
  size_t cls = (size + kStep + kStep - 1) / kStep;
  if (cls >= kClasses) cls = BigClass(size + kStep);
  if (cls == 0) {
    auto* raw = static_cast<unsigned char*>(::operator new(size + kStep));
    reinterpret_cast<uint64_t*>(raw)[0] = 0;
    reinterpret_cast<unsigned char**>(raw)[1] = raw;
    return raw + kStep;
  }
  unsigned char* raw = nullptr;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (FreeBlock* b = g_free[cls]) {
      g_free[cls] = b->next;
      raw = reinterpret_cast<unsigned char*>(b);
    }
  }
  if (!raw) raw = static_cast<unsigned char*>(::operator new(BytesOf(cls)));
  reinterpret_cast<uint64_t*>(raw)[0] = cls;
  return raw + kStep;
}

void Release(void* block) {
  if (!block) return;
  auto* header = static_cast<unsigned char*>(block) - kStep;
  uint64_t cls = reinterpret_cast<uint64_t*>(header)[0];
  if (cls == 0) {
    ::operator delete(reinterpret_cast<unsigned char**>(header)[1]);
    return;
  }
  std::lock_guard<std::mutex> lock(g_mutex);
  auto* b = reinterpret_cast<FreeBlock*>(header);
  b->next = g_free[cls];
  g_free[cls] = b;
}

}  // namespace

void InstallBulletAllocator() {
  static std::once_flag once;
  std::call_once(once, [] { btAlignedAllocSetCustomAligned(Allocate, Release); });
}

}  // namespace engine::physics_memory
