/*
 * Builds logs of a given size with repeatable contents and keeps them in one temporary folder for
 * the benchmarks. BenchLog makes a log on the first request, through MakeEntries and the store,
 * and hands out the same one afterwards. Making a log resets the global LogOptions, which also
 * describes the log that is open, so a pass has to call OpenBenchLog after BenchLog and not
 * before.
 */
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
    // mkdtemp overwrites the six X characters in place with a unique ending, so pattern is the
    // real name afterwards.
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
  // Seeding with the count gives the same entries each time a size is made.
  std::mt19937 random(count);
  std::uniform_int_distribution<int> length(10, 80);
  std::uniform_int_distribution<int> letter('a', 'z' + 1);  // the last one is a blank
  std::uniform_int_distribution<int> minutes(5, 29);
  std::uniform_int_distribution<int> percent(0, 999);

  // Forty-five entries a day, 32 minutes apart from a quarter past midnight,
  // so that 10^6 entries span sixty years from 1970: the years of daylight
  // saving rules.
  constexpr std::uint32_t kPerDay = 45;
  constexpr std::uint32_t kFirstDay = 25202;  // 1 January 1970, counted from 1901
  std::vector<std::unique_ptr<TLogItem>> entries;
  entries.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t day = kFirstDay + i / kPerDay;
    // Entry 46 starts a day after the first day, at 900 + 1920 = 2820 seconds, or 00:47. No entry
    // is longer than 29 minutes, so in this order none reaches the next start.
    const std::uint32_t start = day * 86400 + 900 + (i % kPerDay) * 1920;
    std::string text(static_cast<std::size_t>(length(random)), ' ');
    for (char& c : text) {
      const int l = letter(random);
      if (l <= 'z')
        c = static_cast<char>(l);
    }
    // Now and then a second line, or a letter beyond ASCII.
    const int kind = percent(random);
    // The draw is out of 1000: 2 in 100 get a line break and 1 in 100 the letter. Two characters
    // replace two, so the length stays.
    if (kind < 20)
      text.replace(text.size() / 2, 2, "\r\n");
    else if (kind < 30)
      text[text.size() / 3] = '\xE9';
    entries.push_back(std::make_unique<TLogItem>(
        TLogDate(TLogDate::kDay1901 + day), TLogTime(start),
        TLogTime(start + static_cast<std::uint32_t>(minutes(random)) * 60), std::move(text)));
  }
  // One entry in forty typed in late: a day or two after its place.
  for (std::uint32_t i = 0; i + 100 < count; ++i) {
    // 25 in 1000 is one in forty. The rotation moves entry i later by 0 to 89 places, and the
    // loop's margin of 100 keeps its end inside the vector.
    if (percent(random) < 25)
      std::rotate(entries.begin() + i, entries.begin() + i + 1,
                  entries.begin() + i + 1 + percent(random) % 90);
  }
  return entries;
}

}  // namespace

void WriteBenchLog(const std::string& path, std::uint32_t count) {
  LogOptions = TLogOptions();
  LogOptions.SetStartValues();
  Require(CreateLogFile(path, "Benchmark", "Kestravo"));
  TLogEntries entries;
  for (const std::unique_ptr<TLogItem>& entry : MakeEntries(count))
    entries.Append(entry->View());
  Require(RewriteLogEntries(entries));
  Require(SaveRunState(TLogItem()));
}

namespace {

TBenchLog MakeLog(std::uint32_t count) {
  TBenchLog log;
  log.Path = BenchFile("log-" + std::to_string(count) + ".kvo");
  log.EntryCount = count;
  WriteBenchLog(log.Path, count);
  log.FileBytes = std::filesystem::file_size(log.Path);
  return log;
}

}  // namespace

const TBenchLog& BenchLog(std::uint32_t count) {
  static std::map<std::uint32_t, TBenchLog> logs;
  auto found = logs.find(count);
  if (found == logs.end())
    found = logs.emplace(count, MakeLog(count)).first;
  // References into a map stay valid when other sizes are added.
  return found->second;
}

std::string CopyOfBenchLog(std::uint32_t count) {
  // One fixed name: each call replaces the copy made before, whatever its size.
  const std::string copy = BenchFile("copy.kvo");
  std::filesystem::copy_file(BenchLog(count).Path, copy,
                             std::filesystem::copy_options::overwrite_existing);
  return copy;
}

void OpenBenchLog(const std::string& path) {
  Require(OpenCurrentLog(path));
}

std::string BenchFile(const std::string& name) {
  return (Folder().Path / name).string();
}

void AtLogSizes(benchmark::internal::Benchmark* b) {
  b->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
}

void ReportRates(benchmark::State& state, const TBenchLog& log, std::size_t heldBefore) {
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(log.FileBytes));
  // Only meaningful if the caller took heldBefore and reset the peak before its pass.
  const double peak = static_cast<double>(memory_meter::PeakBytes() - heldBefore);
  state.counters["file_bytes"] = static_cast<double>(log.FileBytes);
  state.counters["peak_heap_bytes"] = peak;
  state.counters["peak_heap_per_file_byte"] = peak / static_cast<double>(log.FileBytes);
}
