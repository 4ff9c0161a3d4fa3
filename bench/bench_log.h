// Logs for the benchmarks, made once per size through the store in a
// temporary folder that is removed when the program ends.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

struct TBenchLog {
  std::string Path;
  std::uint32_t EntryCount = 0;
  std::uint64_t FileBytes = 0;
};

// A log of `count` entries with activity texts of 10 to 80 bytes, in time
// order but for one entry in forty, as typing in late entries leaves it.
const TBenchLog& BenchLog(std::uint32_t count);

// Writes that log at `path`, replacing any file there.
void WriteBenchLog(const std::string& path, std::uint32_t count);

// A fresh copy of the log of `count` entries, for passes that change it.
std::string CopyOfBenchLog(std::uint32_t count);

// Reads the header of `path` into LogOptions as opening the log does.
void OpenBenchLog(const std::string& path);

// A path in the temporary folder.
std::string BenchFile(const std::string& name);

// Runs a benchmark at 10^4, 10^5 and 10^6 entries, timed in milliseconds.
void AtLogSizes(benchmark::internal::Benchmark* b);

// Reports the bytes of the file handled per second, and the heap the pass
// held at its peak above what was held before: in bytes and per file byte.
void ReportRates(benchmark::State& state, const TBenchLog& log, std::size_t heldBefore);
