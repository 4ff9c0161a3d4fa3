// The Information command's pass over all entries.
#include "bench/bench_log.h"
#include "bench/memory_meter.h"
#include "log/log_summary.h"

namespace {

void BM_SummarizeLog(benchmark::State& state) {
  const TBenchLog& log = BenchLog(static_cast<std::uint32_t>(state.range(0)));
  // Opened once, ahead of the loop, so the time measured is the summary's alone.
  OpenBenchLog(log.Path);
  // Read after the log is open, so what the open log occupies counts as held before the first
  // pass.
  const std::size_t held = memory_meter::HeldBytes();
  memory_meter::ResetPeak();
  for (auto _ : state) {
    const TSummaryResult result = SummarizeLog();
    if (!result.Status.Ok()) {
      state.SkipWithError("the summary failed");
      break;
    }
    // Keeps the compiler from dropping a summary nobody reads.
    benchmark::DoNotOptimize(result.Summary);
  }
  ReportRates(state, log, held);
}
BENCHMARK(BM_SummarizeLog)->Apply(AtLogSizes);

}  // namespace
