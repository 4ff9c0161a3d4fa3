// The Sort command's pass: all entries read, ordered and written back.
#include "bench/bench_log.h"
#include "bench/memory_meter.h"
#include "log/log_sort.h"

namespace {

void BM_SortLogEntries(benchmark::State& state) {
  const auto count = static_cast<std::uint32_t>(state.range(0));
  const TBenchLog& log = BenchLog(count);
  std::size_t held = memory_meter::HeldBytes();
  memory_meter::ResetPeak();
  for (auto _ : state) {
    // Each pass starts from the unsorted log.
    state.PauseTiming();
    OpenBenchLog(CopyOfBenchLog(count));
    state.ResumeTiming();
    if (!SortLogEntries().Ok()) {
      state.SkipWithError("the sort failed");
      break;
    }
  }
  ReportRates(state, log, held);
}
BENCHMARK(BM_SortLogEntries)->Apply(AtLogSizes);

}  // namespace
