#pragma once
// Counts heap allocations made by the whole process, so benchmarks can report allocations per
// frame or per step in steady state.
//
// To find where a steady-state allocation comes from, a benchmark can record the call stack of
// every counted allocation between StartRecordingStacks and StopRecordingStacks; PrintRecordedStacks
// then lists the distinct stacks, most frequent first, with our own frames resolved to functions
// and lines (addr2line on the benchmark binary) and the libraries' frames by their exported symbol.
// Benchmarks record only when the environment variable KALVERO_ALLOC_STACKS is set
// (RecordStacksRequested), so the figures are not slowed by it.
#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace bench {
uint64_t AllocationCount();

bool RecordStacksRequested();
void StartRecordingStacks();
void StopRecordingStacks();
// Stacks recorded so far; the ones recorded after a mark can be dropped again (recording is
// kept on several stretches and a stretch turned out not to be wanted).
size_t StackMark();
void DiscardStacksSince(size_t mark);
// Prints at most `maxStacks` of the recorded stacks to `out`, each with its count, and clears them.
void PrintRecordedStacks(std::FILE* out, const char* title, int maxStacks = 200);
}  // namespace bench
