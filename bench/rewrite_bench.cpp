// Writing every entry back in place, as the list window and the sort do.
#include "bench/bench_log.h"
#include "bench/memory_meter.h"
#include "log/log_pass.h"
#include "log/log_store.h"

namespace {

void BM_RewriteLogEntries(benchmark::State& state) {
  const auto count = static_cast<std::uint32_t>(state.range(0));
  const TBenchLog& log = BenchLog(count);
  OpenBenchLog(CopyOfBenchLog(count));
  TSortedLogItems entries;
  if (!ReadAllEntries(entries).Ok()) {
    state.SkipWithError("the log cannot be read");
    return;
  }
  const std::size_t held = memory_meter::HeldBytes();
  memory_meter::ResetPeak();
  for (auto _ : state) {
    if (!RewriteLogEntries(entries.All()).Ok()) {
      state.SkipWithError("the rewrite failed");
      break;
    }
  }
  ReportRates(state, log, held);
}
BENCHMARK(BM_RewriteLogEntries)->Apply(AtLogSizes);

}  // namespace
