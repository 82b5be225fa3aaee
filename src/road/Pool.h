#pragma once
// The take rule shared by the road's object pools: hand out the first free copy from the pool's
// cursor on, else copy 0 when it is free, else one new copy. Pools that never grow say so by a
// grow step that refuses, and then nothing is handed out.
namespace roadpool {

// `size`: copies in the pool. `isFree(i)`: whether copy i may be handed out. `grow()`: appends one
// copy and returns true, or returns false for a pool that never grows. Returns the index taken and
// leaves the cursor on it (so the next take starts by skipping it once it is in use), or -1.
template <class IsFree, class Grow>
int Take(int size, int& cursor, IsFree&& isFree, Grow&& grow) {
  if (size <= 0) {
    cursor = 0;
    return grow() ? 0 : -1;
  }
  if (cursor < 0 || cursor >= size) cursor = 0;
  while (!isFree(cursor)) {
    ++cursor;
    if (cursor < size) continue;
    if (isFree(0)) {
      cursor = 0;
      return 0;
    }
    if (!grow()) {
      cursor = 0;
      return -1;
    }
    cursor = size;  // the new copy is the last one
    return cursor;
  }
  return cursor;
}

}  // namespace roadpool
