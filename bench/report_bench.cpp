// The report pass against the Information command's pass over the same log,
// in the same run: the ratio of their times is the figure that counts.
#include <chrono>

#include "bench/bench_log.h"
#include "bench/memory_meter.h"
#include "log/log_report.h"
#include "log/log_summary.h"

namespace {

template <typename Pass>
double SecondsOf(Pass pass) {
  const auto begin = std::chrono::steady_clock::now();
  pass();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// Each iteration runs the summary and then the report over the whole log;
// the time is the report's, and "ratio_to_info" is the report's time over the
// summary's.
void ReportAgainstInfo(benchmark::State& state, TReportGrouping by) {
  const TBenchLog& log = BenchLog(static_cast<std::uint32_t>(state.range(0)));
  OpenBenchLog(log.Path);
  const std::size_t held = memory_meter::HeldBytes();
  memory_meter::ResetPeak();
  TReportQuery query;
  query.By = by;
  double infoSeconds = 0;
  double reportSeconds = 0;
  for (auto _ : state) {
    infoSeconds += SecondsOf([] { benchmark::DoNotOptimize(SummarizeLog()); });
    const double seconds = SecondsOf([&] {
      const TReportResult result = BuildReport(query);
      if (!result.Status.Ok())
        state.SkipWithError("the report failed");
      benchmark::DoNotOptimize(result.Report);
    });
    reportSeconds += seconds;
    state.SetIterationTime(seconds);
  }
  ReportRates(state, log, held);
  state.counters["ratio_to_info"] = reportSeconds / infoSeconds;
}

void BM_ReportByDay(benchmark::State& state) {
  ReportAgainstInfo(state, TReportGrouping::Day);
}
void BM_ReportByWeek(benchmark::State& state) {
  ReportAgainstInfo(state, TReportGrouping::Week);
}
void BM_ReportByCategory(benchmark::State& state) {
  ReportAgainstInfo(state, TReportGrouping::Category);
}
BENCHMARK(BM_ReportByDay)->Apply(AtLogSizes)->UseManualTime();
BENCHMARK(BM_ReportByWeek)->Apply(AtLogSizes)->UseManualTime();
BENCHMARK(BM_ReportByCategory)->Apply(AtLogSizes)->UseManualTime();

}  // namespace
