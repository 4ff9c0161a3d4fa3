// What durability costs: one synced append, and the rewrite through a new
// file renamed over the log, each beside a lean reference that writes the
// same bytes with one plain write and one sync; and the append beside the
// same writes with no sync.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "bench/bench_log.h"
#include "bench/paired_run.h"
#include "log/log_options.h"
#include "log/log_pass.h"
#include "log/log_store.h"
#include "log/log_writer.h"

namespace {

// The lean append: the record written at the end of a plain file and synced.
bool LeanAppend(const std::string& path, const std::string& record) {
  const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644);
  if (fd < 0)
    return false;
  const bool ok = write(fd, record.data(), record.size()) == static_cast<ssize_t>(record.size()) &&
                  fdatasync(fd) == 0;
  return close(fd) == 0 && ok;
}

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

void BM_SyncedAppend(benchmark::State& state) {
  const auto count = static_cast<std::uint32_t>(state.range(0));
  const TBenchLog& log = BenchLog(count);
  OpenBenchLog(CopyOfBenchLog(count));
  const TLogItem entry(TLogDate::FromDayMonthYear(2, 3, 2026), TLogTime(3'000'000'000),
                       TLogTime(3'000'003'600), "An appended activity of some length");
  std::string record;
  EncodeEntryRecord(record, entry.View());
  const std::string leanPath = BenchFile("lean-append");
  RunPaired(state, log,
            {[&] { return AppendLogEntry(entry).Ok(); },
             [&] { return LeanAppend(leanPath, record); },
             {}});
}
BENCHMARK(BM_SyncedAppend)
    ->Arg(1'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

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
  std::string record;
  EncodeEntryRecord(record, entry.View());
  const std::string leanPath = BenchFile("lean-append");
  RunPaired(state, log,
            {[&] { return AppendLogEntry(entry).Ok(); },
             [&] { return LeanAppend(leanPath, record); },
             {}});
}
BENCHMARK(BM_AppendBeforeParked)
    ->Arg(1'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

void BM_DurableRewrite(benchmark::State& state) {
  const auto count = static_cast<std::uint32_t>(state.range(0));
  const TBenchLog& log = BenchLog(count);
  OpenBenchLog(CopyOfBenchLog(count));
  TSortedLogItems entries;
  if (!ReadAllEntries(entries).Ok()) {
    state.SkipWithError("the log cannot be read");
    return;
  }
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
