#include "bench/paired_run.h"

#include <algorithm>
#include <chrono>

#include "bench/memory_meter.h"

namespace {

// Seconds taken by `run`, and the most heap it held above what was held before.
double Timed(const std::function<bool()>& run, std::size_t& peak, bool& ok) {
  const std::size_t held = memory_meter::HeldBytes();
  memory_meter::ResetPeak();
  const auto start = std::chrono::steady_clock::now();
  ok = run() && ok;
  const auto stop = std::chrono::steady_clock::now();
  peak = std::max(peak, memory_meter::PeakBytes() - held);
  return std::chrono::duration<double>(stop - start).count();
}

}  // namespace

void RunPaired(benchmark::State& state, const TBenchLog& log, const TPairedPasses& passes) {
  double passTotal = 0;
  double leanTotal = 0;
  std::size_t passPeak = 0;
  std::size_t leanPeak = 0;
  bool ok = true;
  // The two take turns at going first: the second meets a machine warmed by
  // the first, a bias of a few per cent.
  bool leanFirst = false;
  for (auto _ : state) {
    double pass = 0;
    double lean = 0;
    for (const bool runLean : {leanFirst, !leanFirst}) {
      if (passes.Prepare)
        passes.Prepare();
      if (runLean)
        lean = Timed(passes.Lean, leanPeak, ok);
      else
        pass = Timed(passes.Pass, passPeak, ok);
    }
    leanFirst = !leanFirst;
    leanTotal += lean;
    passTotal += pass;
    state.SetIterationTime(pass);
    if (!ok) {
      state.SkipWithError("a pass failed");
      return;
    }
  }
  const auto file = static_cast<double>(log.FileBytes);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(log.FileBytes));
  state.counters["lean_ms"] = 1000 * leanTotal / static_cast<double>(state.iterations());
  state.counters["ratio"] = passTotal / leanTotal;
  state.counters["peak_heap_per_file_byte"] = static_cast<double>(passPeak) / file;
  state.counters["lean_peak_heap_per_file_byte"] = static_cast<double>(leanPeak) / file;
}

void PairedAtLogSizes(benchmark::internal::Benchmark* b) {
  AtLogSizes(b);
  b->UseManualTime();
}
