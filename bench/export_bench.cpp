// The Export command's pass: the log as a delimited text file.
#include "bench/bench_log.h"
#include "bench/memory_meter.h"
#include "log/log_export.h"

namespace {

void BM_ExportLogFile(benchmark::State& state) {
  const TBenchLog& log = BenchLog(static_cast<std::uint32_t>(state.range(0)));
  OpenBenchLog(log.Path);
  const std::string out = BenchFile("export.txt");
  // Measured with the log already open, so that the peak reported counts what the export adds.
  const std::size_t held = memory_meter::HeldBytes();
  memory_meter::ResetPeak();
  // Each pass writes to the same path, so passes after the first replace an existing file.
  for (auto _ : state) {
    if (!ExportLogFile(out).Ok()) {
      state.SkipWithError("the export failed");
      break;
    }
  }
  ReportRates(state, log, held);
}
BENCHMARK(BM_ExportLogFile)->Apply(AtLogSizes);

}  // namespace
