// Reading and parsing every entry of a log with TLogReader.
#include <memory>
#include <vector>

#include "bench/bench_log.h"
#include "bench/memory_meter.h"
#include "log/log_options.h"
#include "log/log_reader.h"

namespace {

// One entry at a time into the same TLogItem, as the summary and the export do.
void BM_ReadInto(benchmark::State& state) {
  const TBenchLog& log = BenchLog(static_cast<std::uint32_t>(state.range(0)));
  OpenBenchLog(log.Path);
  const std::size_t held = memory_meter::HeldBytes();
  memory_meter::ResetPeak();
  for (auto _ : state) {
    TLogReader reader(log.Path, LogOptions.FirstEntryPos);
    TLogItem entry{TLogDate(), TLogTime(), TLogTime(), std::string()};
    for (std::uint32_t i = 0; i < log.EntryCount; ++i) {
      if (!reader.ReadInto(entry)) {
        state.SkipWithError("an entry cannot be read");
        break;
      }
    }
    benchmark::DoNotOptimize(entry);
  }
  ReportRates(state, log, held);
}
BENCHMARK(BM_ReadInto)->Apply(AtLogSizes);

// Every entry as a TLogItem of its own, all held at once.
void BM_ReadAll(benchmark::State& state) {
  const TBenchLog& log = BenchLog(static_cast<std::uint32_t>(state.range(0)));
  OpenBenchLog(log.Path);
  const std::size_t held = memory_meter::HeldBytes();
  memory_meter::ResetPeak();
  for (auto _ : state) {
    TLogReader reader(log.Path, LogOptions.FirstEntryPos);
    std::vector<std::unique_ptr<TLogItem>> entries;
    entries.reserve(log.EntryCount);
    for (std::uint32_t i = 0; i < log.EntryCount; ++i) {
      std::unique_ptr<TLogItem> entry = reader.Read();
      if (!entry) {
        state.SkipWithError("an entry cannot be read");
        break;
      }
      entries.push_back(std::move(entry));
    }
    benchmark::DoNotOptimize(entries.data());
  }
  ReportRates(state, log, held);
}
BENCHMARK(BM_ReadAll)->Apply(AtLogSizes);

}  // namespace
