// Renders the program's windows and dialogs to PNG files, on Qt's offscreen
// platform, for the README and for reviews:
//   QT_QPA_PLATFORM=offscreen render_pictures <folder>
#include <QApplication>
#include <QMenu>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "app/program_globals.h"
#include "log/log_options.h"
#include "log/log_store.h"
#include "platform/core/clock.h"
#include "platform/core/message_box.h"
#include "platform/gui/owner_data_list_box.h"
#include "platform/gui/window_picture.h"
#include "platform/testing/dialog_driver.h"
#include "res/resource_ids.h"
#include "tests/support/log_fixture.h"
#include "tests/support/temp_dir.h"
#include "ui/about_dialog.h"
#include "ui/activity_tray.h"
#include "ui/entry_dialog_run.h"
#include "ui/export_dialog.h"
#include "ui/gauge_window.h"
#include "ui/info_dialog.h"
#include "ui/list_window.h"
#include "ui/main_window.h"
#include "ui/new_dialog.h"
#include "ui/report_window.h"
#include "ui/stop_dialog.h"

namespace {

std::filesystem::path Folder;
// A picture that fails is counted and the run goes on; the count decides the exit status.
int Failures = 0;

void Save(const TWindow& window, const std::string& name) {
  const std::string path = (Folder / (name + ".png")).string();
  if (SaveWindowPicture(window, path)) {
    std::printf("%s\n", path.c_str());
  } else {
    std::fprintf(stderr, "render_pictures: cannot render %s\n", name.c_str());
    ++Failures;
  }
}

// Runs a dialog and renders it once it shows, after `fill` typed into it.
void SaveDialog(const std::string& name, const std::function<void(TDialogDriver&)>& fill,
                const std::function<void()>& run) {
  // The script has to be in place before run() is called, because running the dialog blocks until
  // the step below ends it. That also keeps the captured references valid for as long as the step
  // can be called.
  TDialogScript script;
  script.Then([&](TDialogDriver& dialog) {
    // An empty function means the dialog is pictured as it opens.
    if (fill)
      fill(dialog);
    // The picture is taken while the dialog is still up. Cancelling afterwards keeps the typed
    // text from being accepted.
    Save(dialog.Dialog(), name);
    dialog.End(IDCANCEL);
  });
  run();
}

}  // namespace

// Exits with 0 when all pictures were written, 1 when some failed and 2 for a wrong command line.
// One main window serves all the steps, so each picture builds on the state the earlier ones left.
int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: render_pictures <folder>\n");
    return 2;
  }
  // Qt reads this variable when the application object is built, so it is set before that. A
  // platform the caller has chosen is kept.
  if (!std::getenv("QT_QPA_PLATFORM"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  Folder = argv[1];
  std::filesystem::create_directories(Folder);

  // Settings and logs go into a temporary folder. It is declared before the main window and is
  // therefore destroyed after it.
  TTempDir dir;
  // A fixed zone and clock give the same times in the pictures on every run and machine.
  TTimeZoneScope zone("UTC0");
  TClockScope clock(2, 3, 2026, 9, 14, 0);
  // The paths are set before the main window exists, so it takes its settings from the temporary
  // folder.
  SettingsPath = dir.File("KESTRAVO.INI");
  HelpPath = dir.File("KESTRAVO.HLP");
  // Nobody is there to click a message box, so each gets its default answer at once.
  SetMessageBoxHandler([](HWND, std::string_view, std::string_view, unsigned type) {
    return DefaultMessageBoxAnswer(type);
  });

  TMainWindow mainWindow;
  mainWindow.Create();
  mainWindow.ShowWindow(SW_SHOW);
  Save(mainWindow, "main_window_no_log");

  CreateLogFile(dir.File("website.kvo"), "Website", "Ann");
  // The log was made directly and not through the window's New command, so the caption is set by
  // hand.
  mainWindow.SetCaption("Website");
  Save(mainWindow, "main_window_idle");
  mainWindow.StartActivity();
  // An hour and 23 minutes later, as the face shows it after its minute's repaint.
  clock.Set(2, 3, 2026, 10, 37, 0);
  // No event loop is running to deliver the timer, so its message is handed over directly. From
  // 09:14 to 10:37 the face has 1:23 to show.
  mainWindow.HandleMessage(WM_TIMER, 1);
  Save(mainWindow, "main_window_running");
  // Without a tray the picture is skipped and not counted as a failure.
  if (TActivityTray* tray = mainWindow.GetTray()) {
    // The items are brought up to date before the menu is shown and grabbed. A menu is a plain Qt
    // widget and no TWindow, so Save cannot take it.
    tray->Icon().UpdateMenu();
    QMenu& menu = tray->Icon().Menu();
    menu.popup(QPoint(0, 0));
    const std::string path = (Folder / "tray_menu.png").string();
    if (menu.grab().save(QString::fromStdString(path))) {
      std::printf("%s\n", path.c_str());
    } else {
      ++Failures;
    }
    menu.hide();
  }

  SaveDialog(
      "new_log_dialog",
      [](TDialogDriver& dialog) {
        dialog.Type(IDC_PROJECT_NAME, "Website redesign");
        dialog.Type(IDC_PROJECT_OWNER, "Ann Example");
      },
      [&] {
        NewLogTransfer names{};
        TNewDialog(&mainWindow, names).Execute();
      });

  // The clock goes back from 10:37 to 10:02, which makes the activity begun at 09:14 last 48
  // minutes in this dialog.
  SetClock([] { return TLogTime::FromLocal(2, 3, 2026, 10, 2, 0).ToUnix(); });
  SaveDialog(
      "activity_stopped_dialog",
      [](TDialogDriver& dialog) {
        dialog.Type(IDC_STOPPED_ACTIVITY, "Reviewed the new layout with the team");
      },
      [&] {
        // The dialog gets a copy of the running activity.
        TLogItem item = mainWindow.GetCurrentActivity();
        RunStopDialog(item, &mainWindow, TLogTime::Now(), 1);
      });

  {
    // The inner block destroys the gauge window before the next picture is made.
    TGaugeWindow gauge(&mainWindow, "Sorting Log", 40);
    gauge.Create();
    gauge.ShowWindow(SW_SHOW);
    gauge.SetGaugeValue(17);
    Save(gauge, "progress_window");
  }

  SaveDialog("information_dialog", {}, [&] {
    // The dialog shows ready-made texts, so the summary is filled by hand and does not come from
    // the log, which has no entries yet. Dates are day first: 12/01/2026 is 12 January.
    TLogSummary summary{};
    CopyToField(summary.ProjectName, "Website redesign");
    CopyToField(summary.ProjectOwner, "Ann Example");
    CopyToField(summary.EntryCount, "128");
    CopyToField(summary.FirstDate, "12/01/2026");
    CopyToField(summary.FirstTime, "09:00 AM");
    CopyToField(summary.LastDate, "02/03/2026");
    CopyToField(summary.LastTime, "10:02 AM");
    CopyToField(summary.TotalTime, "212:45");
    TInfoDialog(&mainWindow, summary).Execute();
  });

  SaveDialog("export_dialog", {}, [&] {
    TExportTransfer transfer = MakeExportTransfer(LogOptions);
    TExportDialog(&mainWindow, transfer).Execute();
  });
  {
    // Only the copy gets the other delimiter, so the global options stay as they were for the
    // pictures that follow.
    TLogOptions other = LogOptions;
    other.FieldDelimiter = ';';
    SaveDialog("export_dialog_other", {}, [&] {
      TExportTransfer transfer = MakeExportTransfer(other);
      TExportDialog(&mainWindow, transfer).Execute();
    });
  }

  SaveDialog("about_dialog", {}, [&] { TAboutDialog(&mainWindow, IDD_ABOUT).Execute(); });

  SaveDialog(
      "enter_new_activity_dialog",
      [](TDialogDriver& dialog) {
        // Date and times are typed as bare digits, without slashes or colons.
        dialog.Type(IDC_ENTRY_DATE, "02032026");
        dialog.Type(IDC_ENTRY_START, "0914am");
        dialog.Type(IDC_ENTRY_STOP, "1002am");
        dialog.Type(IDC_ENTRY_ACTIVITY, "Reviewed the new layout\nwith the team");
      },
      [&] {
        TLogItem item;
        RunEntryDialog(item, &mainWindow, 129, TEntryForm::New);
      });
  SaveDialog("edit_activity_dialog", {}, [&] {
    TLogItem item = MakeEntry(12, 1, 2026, 9, 0, 11, 30, "Kick-off meeting\r\nwith the client");
    RunEntryDialog(item, &mainWindow, 3, TEntryForm::Edit);
  });

  // The list window over a few entries, with and without the header band
  // and the duration column.
  for (const TLogItem& entry :
       {MakeEntry(12, 1, 2026, 9, 0, 11, 30, "Kick-off meeting\r\nwith the client"),
        MakeEntry(13, 1, 2026, 14, 15, 17, 45, "Sketches of the home page and the menus"),
        MakeEntry(20, 2, 2026, 8, 5, 12, 0, "Style sheet"),
        MakeEntry(2, 3, 2026, 9, 14, 10, 2, "Reviewed the new layout with the team")}) {
    AppendLogEntry(entry);
  }
  mainWindow.HandleMessage(WM_COMMAND, MAKEWPARAM(IDM_LIST_EDIT, 0));
  if (TWindow* list = mainWindow.GetListWindow()) {
    list->MoveWindow(40, 40, 620, 200);
    // One line is selected so that the picture shows the highlight as well. The cast relies on the
    // window from GetListWindow being a TListWindow.
    static_cast<TListWindow*>(list)->GetList().SetSelIndex(1);
    Save(*list, "list_window");
    // Each command flips its setting, so the order decides what the pictures show: everything,
    // then no duration, then neither duration nor headers, then the duration back without headers.
    list->HandleMessage(WM_COMMAND, MAKEWPARAM(IDM_SHOW_DURATION, 0));
    Save(*list, "list_window_no_duration");
    list->HandleMessage(WM_COMMAND, MAKEWPARAM(IDM_SHOW_HEADERS, 0));
    Save(*list, "list_window_no_headers");
    list->HandleMessage(WM_COMMAND, MAKEWPARAM(IDM_SHOW_DURATION, 0));
    Save(*list, "list_window_no_headers_duration");
    list->HandleMessage(WM_COMMAND, MAKEWPARAM(IDM_EXIT, 0));
    // Frees the closed list window before the report window is opened and looked for.
    DeleteClosedWindows();
  }

  // The report window over a week of entries with categories, by day and by
  // category.
  SetClock([] { return TLogTime::FromLocal(6, 3, 2026, 17, 30, 0).ToUnix(); });
  // The texts cover the forms an entry can take: a category before the colon, with or without a
  // tag after it, and one with no category at all. The days run from Monday 2 to Friday 6 March,
  // the week of the clock set above.
  for (const TLogItem& entry : {MakeEntry(2, 3, 2026, 13, 0, 17, 15, "Website: home page #design"),
                                MakeEntry(3, 3, 2026, 8, 30, 12, 0, "Website: menus #design"),
                                MakeEntry(3, 3, 2026, 13, 0, 14, 30, "Admin: invoices"),
                                MakeEntry(4, 3, 2026, 9, 0, 16, 45, "Shop: checkout #backend"),
                                MakeEntry(5, 3, 2026, 9, 15, 11, 0, "Website: review with Ann"),
                                MakeEntry(5, 3, 2026, 14, 0, 15, 0, "Admin: mail"),
                                MakeEntry(6, 3, 2026, 8, 0, 10, 30, "Shop: payment tests #backend"),
                                MakeEntry(6, 3, 2026, 11, 0, 12, 0, "Reading")}) {
    AppendLogEntry(entry);
  }
  mainWindow.HandleMessage(WM_COMMAND, MAKEWPARAM(IDM_REPORT, 0));
  for (TWindow* child : mainWindow.GetChildren()) {
    auto* report = dynamic_cast<TReportWindow*>(child);
    if (!report)
      continue;
    report->MoveWindow(60, 60, 560, 480);
    Save(*report, "report_window");
    report->HandleMessage(WM_COMMAND, MAKEWPARAM(IDM_REPORT_BY_CATEGORY, 0));
    Save(*report, "report_window_by_category");
    report->HandleMessage(WM_COMMAND, MAKEWPARAM(IDM_EXIT, 0));
    DeleteClosedWindows();
    // The report window has just been deleted and the list of children has changed, so the loop
    // must not take another step.
    break;
  }

  // Called for the work done on closing, such as writing the settings; the answer is not needed.
  mainWindow.CanClose();
  return Failures == 0 ? 0 : 1;
}
