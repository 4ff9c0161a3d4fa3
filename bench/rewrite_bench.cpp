// Writing every entry back, as the list window and the sort do: through a new
// file synced and renamed over the log. Once on its own for the memory it
// holds, and once beside a lean reference that writes the same bytes with one
// plain write, one sync and a rename.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "bench/bench_log.h"
#include "bench/memory_meter.h"
#include "bench/paired_run.h"
#include "log/log_options.h"
#include "log/log_pass.h"
#include "log/log_store.h"

namespace {

// The lean rewrite: the whole file's bytes written to a new file, synced and
// renamed over the old one.
bool LeanReplace(const std::string& path, const std::string& bytes) {
  const std::string temporary = path + ".lean";
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0)
    return false;
  const bool ok = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                  fdatasync(fd) == 0;
  return close(fd) == 0 && ok && std::rename(temporary.c_str(), path.c_str()) == 0;
}

// Opens a copy of the bench log of `count` entries and reads its entries.
bool ReadBenchEntries(benchmark::State& state, std::uint32_t count, TSortedLogItems& entries) {
  OpenBenchLog(CopyOfBenchLog(count));
  if (ReadAllEntries(entries).Ok())
    return true;
  state.SkipWithError("the log cannot be read");
  return false;
}

void BM_RewriteLogEntries(benchmark::State& state) {
  const auto count = static_cast<std::uint32_t>(state.range(0));
  const TBenchLog& log = BenchLog(count);
  TSortedLogItems entries;
  if (!ReadBenchEntries(state, count, entries))
    return;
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

void BM_DurableRewrite(benchmark::State& state) {
  const auto count = static_cast<std::uint32_t>(state.range(0));
  const TBenchLog& log = BenchLog(count);
  TSortedLogItems entries;
  if (!ReadBenchEntries(state, count, entries))
    return;
  const std::string bytes = [&] {
    std::FILE* in = std::fopen(LogOptions.FileName.c_str(), "rb");
    std::string all(log.FileBytes, '\0');
    const bool read = in && std::fread(all.data(), 1, all.size(), in) == all.size();
    if (in)
      std::fclose(in);
    return read ? all : std::string();
  }();
  const std::string leanPath = BenchFile("lean-rewrite");
  RunPaired(state, log,
            {[&] { return RewriteLogEntries(entries.All()).Ok(); },
             [&] { return !bytes.empty() && LeanReplace(leanPath, bytes); },
             {}});
}
BENCHMARK(BM_DurableRewrite)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
