// The list window over logs of 10^4, 10^5 and 10^6 entries: opening it, and
// one Edit and one Delete, beside the core's read and sort and its rewrite of
// the same log, which they are measured against. Runs on Qt's offscreen
// platform:
//   bench_list_window --benchmark_filter=...
#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/program_globals.h"
#include "bench/bench_log.h"
#include "log/log_options.h"
#include "log/log_pass.h"
#include "log/log_store.h"
#include "platform/core/message_box.h"
#include "platform/gui/owner_data_list_box.h"
#include "platform/gui/window_messages.h"
#include "platform/testing/dialog_driver.h"
#include "res/resource_ids.h"
#include "ui/list_window.h"

namespace {

void SendCommand(TWindow& window, unsigned id) {
  window.HandleMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

// The window as the List / Edit command makes it, painted once.
std::unique_ptr<TListWindow> OpenListWindow() {
  auto window = std::make_unique<TListWindow>(nullptr);
  window->Create();
  window->ShowWindow(SW_SHOW);
  window->GetHandle()->repaint();
  return window;
}

// What the window's loading is measured against.
void BM_ReadAndSort(benchmark::State& state) {
  const TBenchLog& log = BenchLog(static_cast<std::uint32_t>(state.range(0)));
  OpenBenchLog(log.Path);
  for (auto _ : state) {
    TSortedLogItems entries;
    if (!ReadAllEntries(entries).Ok()) {
      state.SkipWithError("the log cannot be read");
      break;
    }
    benchmark::DoNotOptimize(entries.Count());
    state.PauseTiming();
    entries = TSortedLogItems();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ReadAndSort)->Apply(AtLogSizes);

// Construction, loading with its progress window, showing and the first
// paint; closing is not timed.
void BM_OpenListWindow(benchmark::State& state) {
  const TBenchLog& log = BenchLog(static_cast<std::uint32_t>(state.range(0)));
  OpenBenchLog(log.Path);
  for (auto _ : state) {
    std::unique_ptr<TListWindow> window = OpenListWindow();
    if (window->GetList().GetCount() != static_cast<int>(log.EntryCount)) {
      state.SkipWithError("the window did not load every entry");
      break;
    }
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenListWindow)->Apply(AtLogSizes);

// What one change is measured against.
void BM_Rewrite(benchmark::State& state) {
  OpenBenchLog(CopyOfBenchLog(static_cast<std::uint32_t>(state.range(0))));
  TSortedLogItems entries;
  if (!ReadAllEntries(entries).Ok()) {
    state.SkipWithError("the log cannot be read");
    return;
  }
  for (auto _ : state) {
    if (!RewriteLogEntries(entries.All()).Ok() || !WriteListOptions().Ok()) {
      state.SkipWithError("the rewrite failed");
      break;
    }
  }
}
BENCHMARK(BM_Rewrite)->Apply(AtLogSizes);

// Edit on the middle line, the dialog confirmed with a changed text at once:
// the dialog, the move in the list, the rewrite and its progress window.
void BM_EditOneEntry(benchmark::State& state) {
  const auto count = static_cast<std::uint32_t>(state.range(0));
  OpenBenchLog(CopyOfBenchLog(count));
  std::unique_ptr<TListWindow> window = OpenListWindow();
  TDialogScript script;
  const auto confirm = [](TDialogDriver& dialog) {
    if (dialog.GetText(IDC_ENTRY_ACTIVITY).size() > 100) {
      dialog.PressKey(VK_BACK, false, IDC_ENTRY_ACTIVITY);
    } else {
      dialog.Type(IDC_ENTRY_ACTIVITY, "x");
    }
    dialog.Click(IDOK);
  };
  for (auto _ : state) {
    script.Then(confirm);
    window->GetList().SetSelIndex(static_cast<int>(count / 2));
    SendCommand(*window, IDM_EDIT_SELECTED);
  }
  if (script.LeftOpen() != 0)
    state.SkipWithError("a dialog was not confirmed");
}
BENCHMARK(BM_EditOneEntry)->Apply(AtLogSizes);

// Delete without the question: the list, the rewrite and its progress window.
void BM_DeleteOneEntry(benchmark::State& state) {
  const auto count = static_cast<std::uint32_t>(state.range(0));
  OpenBenchLog(CopyOfBenchLog(count));
  LogOptions.DeleteConfirm = 0;
  std::unique_ptr<TListWindow> window = OpenListWindow();
  for (auto _ : state) {
    window->GetList().SetSelIndex(window->GetList().GetCount() / 2);
    SendCommand(*window, IDM_DELETE_SELECTION);
  }
  if (!window->AllowsChanges())
    state.SkipWithError("a write failed");
}
BENCHMARK(BM_DeleteOneEntry)->Apply(AtLogSizes);

}  // namespace

int main(int argc, char* argv[]) {
  if (!std::getenv("QT_QPA_PLATFORM"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  SettingsPath = BenchFile("KESTRAVO.INI");
  HelpPath = BenchFile("KESTRAVO.HLP");
  SetMessageBoxHandler([](HWND, std::string_view text, std::string_view, unsigned type) {
    std::fprintf(stderr, "box: %.*s\n", static_cast<int>(text.size()), text.data());
    return DefaultMessageBoxAnswer(type);
  });
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
