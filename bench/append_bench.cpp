// One entry appended to a log of 10^3 and of 10^6 entries, synced as the
// store does it, beside the lean append of the same record: the cost of an
// append must not grow with the log.
#include <filesystem>

#include "bench/bench_log.h"
#include "bench/lean_passes.h"
#include "bench/paired_run.h"
#include "log/log_options.h"
#include "log/log_store.h"

namespace {

void BM_AppendOneEntry(benchmark::State& state) {
  const auto count = static_cast<std::uint32_t>(state.range(0));
  const TBenchLog& log = BenchLog(count);
  const std::string toolCopy = BenchFile("append-tool.kvo");
  const std::string leanCopy = BenchFile("append-lean.kvo");
  for (const std::string& copy : {toolCopy, leanCopy})
    std::filesystem::copy_file(log.Path, copy, std::filesystem::copy_options::overwrite_existing);
  OpenBenchLog(toolCopy);
  const std::string text = "An entry typed in at the end of the day";
  const TLogItem entry(TLogDate(2460000), TLogTime(1u << 31), TLogTime((1u << 31) + 600), text);
  RunPaired(state, log,
            {[&] { return AppendLogEntry(entry).Ok(); },
             [&] { return lean::Append(leanCopy, text); },
             {}});
  // Both logs grew by the same records.
  if (std::filesystem::file_size(toolCopy) != std::filesystem::file_size(leanCopy))
    state.SkipWithError("the appends wrote different amounts");
}
BENCHMARK(BM_AppendOneEntry)
    ->Arg(1'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(1.0);

}  // namespace
