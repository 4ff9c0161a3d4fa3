// Runs a pass of Kestravo and its lean reference in turn in every iteration,
// so that both meet the same state of the machine, and reports the pass's
// time, the reference's, their ratio, and the heap each held at its peak.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>

#include "bench/bench_log.h"

// Each callable runs its pass once and says whether it succeeded; `prepare`,
// when given, runs untimed before each of the two (a fresh copy to sort).
struct TPairedPasses {
  std::function<bool()> Pass;
  std::function<bool()> Lean;
  std::function<void()> Prepare;
};

// For a benchmark registered with UseManualTime(): the time reported is the
// pass's; the counters lean_ms, ratio, peak_heap_per_file_byte and
// lean_peak_heap_per_file_byte say the rest.
void RunPaired(benchmark::State& state, const TBenchLog& log, const TPairedPasses& passes);

// Registers the sizes, milliseconds and manual time for a paired benchmark.
void PairedAtLogSizes(benchmark::internal::Benchmark* b);
