// What durability costs an append: the store's append beside the same writes
// with no sync, and an append before a parked activity beside the lean
// append. The plain synced append is in append_bench.cpp, the durable
// rewrite in rewrite_bench.cpp.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/bench_log.h"
#include "bench/lean_passes.h"
#include "bench/paired_run.h"
#include "log/log_options.h"
#include "log/log_store.h"
#include "log/log_writer.h"

namespace {

// The same two writes without a sync: the record at the end, then the count
// and the end of the entries in the header.
bool UnsyncedAppend(const std::string& path, const std::string& record) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT, 0644);
  if (fd < 0)
    return false;
  const off_t end = lseek(fd, 0, SEEK_END);
  const char header[8] = {};
  const bool ok =
      end >= 0 &&
      pwrite(fd, record.data(), record.size(), end) == static_cast<ssize_t>(record.size()) &&
      pwrite(fd, header, sizeof header, 15) == static_cast<ssize_t>(sizeof header);
  return close(fd) == 0 && ok;
}

// What the syncs cost: the store's append beside the same writes unsynced.
void BM_SyncedAgainstUnsyncedAppend(benchmark::State& state) {
  const auto count = static_cast<std::uint32_t>(state.range(0));
  const TBenchLog& log = BenchLog(count);
  OpenBenchLog(CopyOfBenchLog(count));
  const TLogItem entry(TLogDate::FromDayMonthYear(2, 3, 2026), TLogTime(3'000'000'000),
                       TLogTime(3'000'003'600), "An appended activity of some length");
  std::string record;
  EncodeEntryRecord(record, entry.View());
  const std::string leanPath = BenchFile("unsynced-append");
  RunPaired(state, log,
            {[&] { return AppendLogEntry(entry).Ok(); },
             [&] { return UnsyncedAppend(leanPath, record); },
             {}});
}
BENCHMARK(BM_SyncedAgainstUnsyncedAppend)
    ->Arg(1'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// An append to a log that holds a parked running activity: the log is
// written anew with the entry before the parked record.
void BM_AppendBeforeParked(benchmark::State& state) {
  const auto count = static_cast<std::uint32_t>(state.range(0));
  const TBenchLog& log = BenchLog(count);
  OpenBenchLog(CopyOfBenchLog(count));
  LogOptions.Running = 1;
  const TLogItem entry(TLogDate::FromDayMonthYear(2, 3, 2026), TLogTime(3'000'000'000),
                       TLogTime(3'000'003'600), "An appended activity of some length");
  if (!SaveRunState(entry).Ok()) {
    state.SkipWithError("the activity cannot be parked");
    return;
  }
  const std::string leanCopy = BenchFile("parked-lean.kvo");
  std::filesystem::copy_file(log.Path, leanCopy, std::filesystem::copy_options::overwrite_existing);
  RunPaired(state, log,
            {[&] { return AppendLogEntry(entry).Ok(); },
             [&] { return lean::Append(leanCopy, entry.Activity); },
             {}});
}
BENCHMARK(BM_AppendBeforeParked)
    ->Arg(1'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace
