// The window's passes over a log with their progress gauge, each beside the
// same pass of the command-line tool, and the gauge's own cost beside the
// same core pass without it. Part of bench_list_window (Qt's offscreen
// platform).
#include <QCoreApplication>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "bench/bench_log.h"
#include "bench/paired_run.h"
#include "cli/run_cli.h"
#include "log/log_options.h"
#include "log/log_pass.h"
#include "log/log_sort.h"
#include "log/log_summary.h"
#include "platform/core/message_box.h"
#include "platform/gui/owner_data_list_box.h"
#include "platform/gui/window_messages.h"
#include "platform/testing/dialog_driver.h"
#include "platform/testing/file_dialog_script.h"
#include "res/resource_ids.h"
#include "ui/list_window.h"
#include "ui/main_window.h"
#include "ui/pass_progress.h"
#include "ui/report_window.h"

namespace {

bool Tool(const std::vector<std::string>& args) {
  std::ofstream out("/dev/null", std::ios::binary);
  std::ostringstream err;
  return cli::RunCli(args, out, err) == 0;
}

// Never destroyed: the application object is gone before statics are, and
// a window destroyed after it crashes the program at its exit.
TMainWindow& MainWindow() {
  static TMainWindow* window = [] {
    auto* made = new TMainWindow();
    made->Create();
    made->ShowWindow(SW_SHOW);
    return made;
  }();
  return *window;
}

// What the program's event loop does between two commands: it handles what
// the window system reported and deletes the widgets of the windows closed.
// Without a running loop neither happens, and what piles up slows every
// window shown later.
void RunEventLoopOnce() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SendCommand(TWindow& window, unsigned id) {
  window.HandleMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

// The list window opened and painted, against the read and sort it does,
// with no window and no gauge. Each window benchmark lets the event loop run
// between two passes, as the program does.
void BM_WindowListFill(benchmark::State& state) {
  const TBenchLog& log = BenchLog(static_cast<std::uint32_t>(state.range(0)));
  OpenBenchLog(log.Path);
  RunPaired(state, log,
            {[&] {
               auto window = std::make_unique<TListWindow>(nullptr);
               window->Create();
               window->ShowWindow(SW_SHOW);
               window->GetHandle()->repaint();
               return window->GetList().GetCount() == static_cast<int>(log.EntryCount);
             },
             [] {
               TSortedLogItems entries;
               return ReadAllEntries(entries).Ok();
             },
             RunEventLoopOnce});
}
BENCHMARK(BM_WindowListFill)->Apply(PairedAtLogSizes);

// Log > Sort, from the command to the gauge gone, against the tool's sort.
void BM_WindowSort(benchmark::State& state) {
  const auto count = static_cast<std::uint32_t>(state.range(0));
  const TBenchLog& log = BenchLog(count);
  const std::string copy = BenchFile("window-sort.kvo");
  const auto fresh = [&] {
    std::filesystem::copy_file(log.Path, copy, std::filesystem::copy_options::overwrite_existing);
    OpenBenchLog(copy);
    RunEventLoopOnce();
  };
  RunPaired(state, log,
            {[&] {
               SendCommand(MainWindow(), IDM_SORT);
               return LogOptions.EntryCount == count;
             },
             [&] {
               return Tool({"sort", copy});
             },
             fresh});
}
BENCHMARK(BM_WindowSort)->Apply(PairedAtLogSizes);

// File > Export with the log's options, from the command to the gauge gone,
// against the tool's export.
void BM_WindowExport(benchmark::State& state) {
  const TBenchLog& log = BenchLog(static_cast<std::uint32_t>(state.range(0)));
  const std::string out = BenchFile("window-export.txt");
  OpenBenchLog(log.Path);
  RunPaired(state, log,
            {[&] {
               TDialogScript dialogs;
               dialogs.Then([](TDialogDriver& dialog) { dialog.Click(IDOK); });
               TFileDialogScript files;
               files.Answer(out);
               SendCommand(MainWindow(), IDM_FILE_EXPORT);
               return dialogs.LeftOpen() == 0 && files.Shown().size() == 1;
             },
             [&] {
               return Tool({"export", log.Path, out});
             },
             RunEventLoopOnce});
}
BENCHMARK(BM_WindowExport)->Apply(PairedAtLogSizes);

// View > Report, from the command to the window painted and closed again,
// against the tool's report of the same week.
void BM_WindowReport(benchmark::State& state) {
  const TBenchLog& log = BenchLog(static_cast<std::uint32_t>(state.range(0)));
  OpenBenchLog(log.Path);
  RunPaired(state, log,
            {[] {
               SendCommand(MainWindow(), IDM_REPORT);
               TReportWindow* report = nullptr;
               for (TWindow* child : MainWindow().GetChildren()) {
                 if (auto* found = dynamic_cast<TReportWindow*>(child))
                   report = found;
               }
               if (!report)
                 return false;
               report->GetHandle()->repaint();
               const bool shown = !report->GetTable().Totals.empty();
               SendCommand(*report, IDM_EXIT);
               DeleteClosedWindows();
               return shown;
             },
             [&] {
               return Tool({"report", log.Path, "--week"});
             },
             RunEventLoopOnce});
}
BENCHMARK(BM_WindowReport)->Apply(PairedAtLogSizes);

// A core pass with its progress window, as the window's passes show it,
// against the same pass with no steps at all: what the gauge costs (the time
// less lean_ms), made, painted and destroyed. The passes: the summary, the
// read and sort of the list window, and the durable sort, whose syncs make it
// the noisiest.
bool GaugedPass(int pass, const TStepCallback& step) {
  if (pass == 0)
    return SummarizeLog(step).Status.Ok();
  if (pass == 1) {
    TSortedLogItems entries;
    return ReadAllEntries(entries, step).Ok();
  }
  return SortLogEntries(step, step).Ok();
}

void BM_GaugeCost(benchmark::State& state) {
  const auto count = static_cast<std::uint32_t>(state.range(0));
  const int pass = static_cast<int>(state.range(1));
  const TBenchLog& log = BenchLog(count);
  const std::string copy = BenchFile("gauge-pass.kvo");
  const auto fresh = [&] {
    if (pass == 2) {
      std::filesystem::copy_file(log.Path, copy, std::filesystem::copy_options::overwrite_existing);
    }
    OpenBenchLog(pass == 2 ? copy : log.Path);
    RunEventLoopOnce();
  };
  RunPaired(state, log,
            {[&] {
               TPassProgress progress(&MainWindow(), "Sorting Log", count);
               return GaugedPass(pass, progress.Step());
             },
             [&] { return GaugedPass(pass, {}); }, fresh});
}
BENCHMARK(BM_GaugeCost)
    ->ArgsProduct({{10'000, 100'000, 1'000'000}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace
