#include "bench/bench_log.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "bench/memory_meter.h"
#include "log/log_options.h"
#include "log/log_store.h"

namespace {

class TBenchFolder {
 public:
  TBenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestravo-bench-XXXXXX");
    if (!mkdtemp(pattern.data()))
      throw std::runtime_error("cannot make a temporary folder");
    Path = pattern;
  }
  ~TBenchFolder() {
    std::error_code error;
    std::filesystem::remove_all(Path, error);
  }
  std::filesystem::path Path;
};

TBenchFolder& Folder() {
  static TBenchFolder folder;
  return folder;
}

void Require(const TStoreResult& result) {
  if (!result.Ok())
    throw std::runtime_error(result.Message());
}

std::vector<std::unique_ptr<TLogItem>> MakeEntries(std::uint32_t count) {
  std::mt19937 random(count);
  std::uniform_int_distribution<int> length(10, 60);
  std::uniform_int_distribution<int> letter('a', 'z' + 1);  // the last one is a blank
  std::uniform_int_distribution<int> minutes(5, 29);
  std::uniform_int_distribution<int> percent(0, 99);

  // Twenty entries a day, half an hour apart from 8 AM, so that 10^6 entries
  // span 1901 to 2037, the range of the time values.
  std::vector<std::unique_ptr<TLogItem>> entries;
  entries.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t day = i / 20;
    const std::uint32_t start = day * 86400 + 8 * 3600 + (i % 20) * 1800;
    std::string text(static_cast<std::size_t>(length(random)), ' ');
    for (char& c : text) {
      const int l = letter(random);
      if (l <= 'z')
        c = static_cast<char>(l);
    }
    entries.push_back(std::make_unique<TLogItem>(
        TLogDate(TLogDate::kDay1901 + day), TLogTime(start),
        TLogTime(start + static_cast<std::uint32_t>(minutes(random)) * 60), std::move(text)));
  }
  for (std::uint32_t i = 1; i < count; ++i) {
    if (percent(random) == 0)
      std::swap(entries[i - 1], entries[i]);
  }
  return entries;
}

TBenchLog MakeLog(std::uint32_t count) {
  TBenchLog log;
  log.Path = BenchFile("log-" + std::to_string(count) + ".kvo");
  log.EntryCount = count;
  LogOptions = TLogOptions();
  LogOptions.SetStartValues();
  Require(CreateLogFile(log.Path, "Benchmark", "Kestravo"));
  const std::vector<std::unique_ptr<TLogItem>> entries = MakeEntries(count);
  Require(RewriteLogEntries(entries));
  Require(SaveRunState(TLogItem()));
  log.FileBytes = std::filesystem::file_size(log.Path);
  return log;
}

}  // namespace

const TBenchLog& BenchLog(std::uint32_t count) {
  static std::map<std::uint32_t, TBenchLog> logs;
  auto found = logs.find(count);
  if (found == logs.end())
    found = logs.emplace(count, MakeLog(count)).first;
  return found->second;
}

std::string CopyOfBenchLog(std::uint32_t count) {
  const std::string copy = BenchFile("copy.kvo");
  std::filesystem::copy_file(BenchLog(count).Path, copy,
                             std::filesystem::copy_options::overwrite_existing);
  return copy;
}

void OpenBenchLog(const std::string& path) {
  LogOptions = TLogOptions();
  LogOptions.SetStartValues();
  TLogOptions opened = LogOptions;
  Require(OpenLogFile(path, opened));
  LogOptions = std::move(opened);
  LogOptions.HaveFile = 1;
}

std::string BenchFile(const std::string& name) {
  return (Folder().Path / name).string();
}

void AtLogSizes(benchmark::internal::Benchmark* b) {
  b->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
}

void ReportRates(benchmark::State& state, const TBenchLog& log, std::size_t held_before) {
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(log.FileBytes));
  const double peak = static_cast<double>(memory_meter::PeakBytes() - held_before);
  state.counters["file_bytes"] = static_cast<double>(log.FileBytes);
  state.counters["peak_heap_bytes"] = peak;
  state.counters["peak_heap_per_file_byte"] = peak / static_cast<double>(log.FileBytes);
}
