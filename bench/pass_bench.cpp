// The tool's passes over a log, run in the process through the tool's entry,
// each beside its lean reference; before timing, each pass's output is
// checked to be the reference's byte for byte.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_log.h"
#include "bench/lean_passes.h"
#include "bench/paired_run.h"
#include "cli/run_cli.h"

namespace {

constexpr const char* kNull = "/dev/null";

bool Tool(const std::vector<std::string>& args, const std::string& outPath = kNull) {
  std::ofstream out(outPath, std::ios::binary);
  std::ostringstream err;
  return cli::RunCli(args, out, err) == 0;
}

bool LeanTo(const std::string& outPath, const std::function<bool(std::FILE*)>& pass) {
  std::FILE* out = std::fopen(outPath.c_str(), "wb");
  if (!out)
    return false;
  const bool ok = pass(out);
  return std::fclose(out) == 0 && ok;
}

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The tool's command (its output going to the file it names, or standard
// output) against the lean pass writing to the file it is given, compared
// once and then timed.
void RunCommand(benchmark::State& state, const TBenchLog& log, std::vector<std::string> args,
                const std::function<bool(const std::string&)>& lean, bool toFile) {
  const std::string toolOut = BenchFile("tool.out");
  const std::string leanOut = BenchFile("lean.out");
  if (toFile)
    args.push_back(toolOut);
  const bool made = toFile ? Tool(args) : Tool(args, toolOut);
  if (!made || !lean(leanOut) || Bytes(toolOut) != Bytes(leanOut)) {
    state.SkipWithError("the pass and its reference do not write the same bytes");
    return;
  }
  RunPaired(state, log,
            {[&] { return toFile ? Tool(args) : Tool(args, kNull); },
             [&] { return lean(toFile ? leanOut : kNull); },
             {}});
}

// A lean pass that writes to standard output, sent to a file.
std::function<bool(const std::string&)> Printing(std::function<bool(std::FILE*)> pass) {
  return [pass = std::move(pass)](const std::string& outPath) { return LeanTo(outPath, pass); };
}

void BM_Check(benchmark::State& state) {
  const TBenchLog& log = BenchLog(static_cast<std::uint32_t>(state.range(0)));
  RunCommand(state, log, {"check", log.Path},
             Printing([&](std::FILE* out) { return lean::Check(log.Path, out); }), false);
}
BENCHMARK(BM_Check)->Apply(PairedAtLogSizes);

void BM_Info(benchmark::State& state) {
  const TBenchLog& log = BenchLog(static_cast<std::uint32_t>(state.range(0)));
  RunCommand(state, log, {"info", log.Path},
             Printing([&](std::FILE* out) { return lean::Info(log.Path, out); }), false);
}
BENCHMARK(BM_Info)->Apply(PairedAtLogSizes);

void BM_List(benchmark::State& state) {
  const TBenchLog& log = BenchLog(static_cast<std::uint32_t>(state.range(0)));
  RunCommand(state, log, {"list", log.Path},
             Printing([&](std::FILE* out) { return lean::List(log.Path, false, out); }), false);
}
BENCHMARK(BM_List)->Apply(PairedAtLogSizes);

void BM_ListDuration(benchmark::State& state) {
  const TBenchLog& log = BenchLog(static_cast<std::uint32_t>(state.range(0)));
  RunCommand(state, log, {"list", log.Path, "--duration"},
             Printing([&](std::FILE* out) { return lean::List(log.Path, true, out); }), false);
}
BENCHMARK(BM_ListDuration)->Apply(PairedAtLogSizes);

// The export switches, each set stored in a copy of the log before it is
// exported with the log's own options. Both write the file durably.
const std::vector<std::vector<std::string>> kExportOptionSets = {
    {},
    {"--field", "tab", "--remove-returns"},
    {"--no-headers", "--no-duration", "--no-total"},
    {"--field", "return", "--record", ";", "--keep-returns"},
};

void BM_Export(benchmark::State& state) {
  const auto count = static_cast<std::uint32_t>(state.range(0));
  const TBenchLog& log = BenchLog(count);
  const std::string copy = CopyOfBenchLog(count);
  std::vector<std::string> store = {"export", copy, kNull};
  const auto& options = kExportOptionSets[static_cast<std::size_t>(state.range(1))];
  store.insert(store.end(), options.begin(), options.end());
  if (!Tool(store)) {
    state.SkipWithError("the export options cannot be stored");
    return;
  }
  RunCommand(
      state, log, {"export", copy},
      [&](const std::string& outPath) { return lean::ExportDurably(copy, outPath); }, true);
}
BENCHMARK(BM_Export)
    ->ArgsProduct({{10'000, 100'000, 1'000'000}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// Sort starts from the unsorted log each time; the result must be the
// reference's.
void BM_Sort(benchmark::State& state) {
  const auto count = static_cast<std::uint32_t>(state.range(0));
  const TBenchLog& log = BenchLog(count);
  const std::string copy = BenchFile("sorted.kvo");
  const auto fresh = [&] {
    std::filesystem::copy_file(log.Path, copy, std::filesystem::copy_options::overwrite_existing);
  };
  fresh();
  const bool sorted = Tool({"sort", copy});
  const std::string toolSorted = Bytes(copy);
  fresh();
  if (!sorted || !lean::Sort(copy, true) || Bytes(copy) != toolSorted) {
    state.SkipWithError("the sort and its reference do not write the same bytes");
    return;
  }
  RunPaired(state, log,
            {[&] {
               return Tool({"sort", copy});
             },
             [&] { return lean::Sort(copy, true); }, fresh});
}
BENCHMARK(BM_Sort)->Apply(PairedAtLogSizes);

}  // namespace
