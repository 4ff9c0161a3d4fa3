/*
 * Times the current activity and keeps the button, the menu and the tray in step with the log, all
 * working from the shared LogOptions. LoadLog makes a log the open one and, if an activity was
 * running in it, has it resumed. Starting sets Running and then fills CurrentActivity; stopping
 * stores the entry first and clears Running only when the log took it or the activity was dropped.
 * SetButtonText has to follow a change of Running, because it also drives the face timer and the
 * tray. On closing, the running state goes into the log before the settings are written.
 */
#include "ui/main_window.h"

#include <filesystem>
#include <system_error>

#include "app/program_globals.h"
#include "app/settings.h"
#include "log/log_options.h"
#include "log/log_presence.h"
#include "log/log_reader.h"
#include "log/log_store.h"
#include "platform/core/clock.h"
#include "platform/core/message_box.h"
#include "platform/gui/bitmap.h"
#include "platform/gui/button.h"
#include "platform/gui/command_enabler.h"
#include "platform/gui/dc.h"
#include "platform/gui/system_metrics.h"
#include "res/resource_ids.h"
#include "ui/activity_stop.h"
#include "ui/activity_tray.h"
#include "ui/help_commands.h"
#include "ui/main_command_rules.h"
#include "ui/running_face.h"
#include "ui/store_error_box.h"

namespace {

constexpr int kButtonWidth = 200;
constexpr int kButtonHeight = 50;
constexpr unsigned kFaceTimer = 1;
// The running face's note: where the stopwatch ends, and the face's grey.
constexpr int kNoteLeft = 50;
const TColor kFaceGrey(192, 192, 192);
const TFont NoteFont("MS Sans Serif", -9);
// The least time the resumed note stays, since it is cleared only at a whole minute. For an
// activity resumed at 10:00:20 the limit is 10:01:20, so the tick at 10:01 leaves the note and the
// one at 10:02 removes it.
constexpr int kResumedNoteSeconds = 60;

}  // namespace

TMainWindow::TMainWindow() : TFrameWindow(nullptr, kNoLogCaption) {
  AssignMenu("MENU_1");
  SetIcon(nullptr, IDI_STOPWATCH);
  Attr.AccelTable = IDA_MAIN_WINDOW;

  // Not resizable, no maximise box: the window is the button.
  Attr.Style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  // Width and height are those of the whole window, so borders, caption and menu bar are added to
  // the button's 200 by 50. With borders of one pixel the width comes to 202.
  Attr.W = kButtonWidth + 2 * GetSystemMetrics(SM_CXBORDER);
  Attr.H = kButtonHeight + GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU) +
           2 * GetSystemMetrics(SM_CYBORDER);
  Attr.X = ReadSetting(settings::LastWindowXPos);
  Attr.Y = ReadSetting(settings::LastWindowYPos);

  StartStopButton =
      new TButton(this, IDC_START_STOP_BUTTON, kStartText, 0, 0, kButtonWidth, kButtonHeight);
  // Owner drawing makes Windows send WM_DRAWITEM to this window, so EvDrawItem paints the face
  // from ButtonFaces.
  StartStopButton->Attr.Style |= BS_OWNERDRAW;
  ButtonFaces = std::make_unique<TBitmap>(nullptr, IDB_BUTTON_FACES);

  LogOptions.SetStartValues();
  ListWindow = nullptr;
  // Windows gives the same number to everyone who registers the same name, which lets separate
  // windows agree on this message without a fixed constant.
  NewEntryMessage = RegisterWindowMessage(kNewEntryMessageName);
}

// Defined here because the unique_ptr members need the full TBitmap and TActivityTray to delete
// them, and the header only declares those names.
TMainWindow::~TMainWindow() = default;

const TResponseTable& TMainWindow::GetResponseTable() const {
  // Built at the first call and chained to the frame window's table. A command that can be greyed
  // needs two rows, its handler and one for CeCommand; the button has only a handler, so
  // StartActivity must check the state itself.
  static const TResponseTable table(
      &TFrameWindow::GetResponseTable(),
      {
          EV_WM_DRAWITEM(&TMainWindow::EvDrawItem),
          EV_REGISTERED(kNewEntryMessageName, &TMainWindow::EvNewEntry),
          EV_COMMAND(IDM_FILE_NEW, &TMainWindow::NewLog),
          EV_COMMAND_ENABLE(IDM_FILE_NEW, &TMainWindow::CeCommand),
          EV_COMMAND(IDM_FILE_OPEN, &TMainWindow::OpenLog),
          EV_COMMAND_ENABLE(IDM_FILE_OPEN, &TMainWindow::CeCommand),
          EV_COMMAND(IDM_FILE_SAVE_AS, &TMainWindow::SaveLogAs),
          EV_COMMAND_ENABLE(IDM_FILE_SAVE_AS, &TMainWindow::CeCommand),
          EV_COMMAND(IDM_FILE_CLOSE, &TMainWindow::CmClose),
          EV_COMMAND_ENABLE(IDM_FILE_CLOSE, &TMainWindow::CeCommand),
          EV_COMMAND(IDM_FILE_EXPORT, &TMainWindow::CmExport),
          EV_COMMAND_ENABLE(IDM_FILE_EXPORT, &TMainWindow::CeCommand),
          EV_COMMAND(IDM_EXIT, &TMainWindow::CmExit),
          EV_COMMAND(IDM_START_STOP, &TMainWindow::StartActivity),
          EV_COMMAND_ENABLE(IDM_START_STOP, &TMainWindow::CeCommand),
          EV_COMMAND(IDM_START_EARLIER, &TMainWindow::CmStartEarlier),
          EV_COMMAND_ENABLE(IDM_START_EARLIER, &TMainWindow::CeCommand),
          EV_COMMAND(IDM_ENTER_NEW, &TMainWindow::CmEnterNew),
          EV_COMMAND_ENABLE(IDM_ENTER_NEW, &TMainWindow::CeCommand),
          EV_COMMAND(IDM_INFORMATION, &TMainWindow::CmInformation),
          EV_COMMAND_ENABLE(IDM_INFORMATION, &TMainWindow::CeCommand),
          EV_COMMAND(IDM_REPORT, &TMainWindow::CmReport),
          EV_COMMAND_ENABLE(IDM_REPORT, &TMainWindow::CeCommand),
          EV_COMMAND(IDM_SORT, &TMainWindow::SortLog),
          EV_COMMAND_ENABLE(IDM_SORT, &TMainWindow::CeCommand),
          EV_COMMAND(IDM_LIST_EDIT, &TMainWindow::CmListEdit),
          EV_COMMAND_ENABLE(IDM_LIST_EDIT, &TMainWindow::CeCommand),
          HelpRow(IDM_HELP_CONTENTS),
          HelpRow(IDM_HELP_HOW_TOS),
          HelpRow(IDM_HELP_WINDOWS),
          HelpRow(IDM_HELP_DIALOG_BOXES),
          HelpRow(IDM_HELP_MENUS),
          EV_COMMAND(IDM_ABOUT, &TMainWindow::CmAbout),
          EV_COMMAND(IDC_START_STOP_BUTTON, &TMainWindow::ToggleActivity),
          EV_COMMAND(IDM_SHOW_MAIN_WINDOW, &TMainWindow::CmShowMainWindow),
          EV_WM_TIMER(&TMainWindow::EvTimer),
          EV_WM_CLOSE(&TMainWindow::EvClose),
      });
  return table;
}

void TMainWindow::SetupWindow() {
  TFrameWindow::SetupWindow();
  // The tray comes before any log is loaded, because SetButtonText and ResumeStoredActivity tell
  // it about the log only if it already exists.
  if (ReadSetting(settings::TrayIcon) != 0) {
    Tray = std::make_unique<TActivityTray>(*this);
    Tray->Icon().Show(true);
  }
  ReadSettings();
  if (LogOptions.HaveFile)
    ReopenLastLog();
  // As File > Open right after start-up: a file that is not a log leaves
  // the last one open.
  if (!CommandLineLog.empty())
    OpenLogPath(CommandLineLog);
}

// The log that was open at the last exit is opened again only when it is
// still a log; otherwise the program starts with no log, and says why.
void TMainWindow::ReopenLastLog() {
  // HaveFile is cleared before anything is checked, so each early return leaves no log marked as
  // open. The path is a copy and so does not change with LogOptions while the log is being opened.
  const std::string path = LogOptions.FileName;
  LogOptions.HaveFile = 0;
  if (path.empty())
    return;
  std::error_code error;
  // This overload reports through `error` instead of throwing, and a path that cannot be examined
  // also counts as not found.
  if (!std::filesystem::exists(path, error)) {
    MessageBox(this,
               "The activity log " + path +
                   " that was open when Kestravo last closed cannot be found, so no log is open.",
               "File Error", MB_OK | MB_ICONSTOP);
    return;
  }
  LoadLog(path);
}

bool TMainWindow::LoadLog(const std::string& path) {
  if (!ReportOpenResult(this, OpenCurrentLog(path)))
    return false;
  // A window that cannot say it holds the log works on without.
  HoldLogPresence(LogOptions.FileName);
  SetCaption(LogOptions.ProjectName);
  // Comes before the resume, which may find nothing to go on with and put the start text back.
  SetButtonText(LogOptions.Running == 1 ? kStopText : kStartText);
  if (LogOptions.Running == 1)
    ResumeStoredActivity();
  // True whatever became of the resumed activity, since the log itself is open.
  return true;
}

// Set LogOptions.Running before calling this: the flag, not `text`, decides whether the face timer
// runs. When it starts at 10:15:40 the first tick is due 20 seconds later. Going idle also drops
// the resumed note, so it cannot show up on the next activity.
void TMainWindow::SetButtonText(std::string_view text) {
  StartStopButton->SetCaption(text);
  StartStopButton->Invalidate(false);
  if (LogOptions.Running == 1) {
    SetTimer(kFaceTimer, MillisecondsToNextMinute(ClockNow()));
  } else {
    KillTimer(kFaceTimer);
    ResumedNoteUntil = 0;
  }
  if (Tray) {
    Tray->LogChanged();
    Tray->Refresh();
  }
}

void TMainWindow::EvTimer(unsigned timerId) {
  if (timerId != kFaceTimer)
    return;
  // KillTimer does not take back a tick that is already queued, so one can still arrive after
  // timing has stopped.
  if (LogOptions.Running != 1) {
    KillTimer(kFaceTimer);
    return;
  }
  if (ResumedNoteUntil && ClockNow() >= ResumedNoteUntil)
    ResumedNoteUntil = 0;
  StartStopButton->Invalidate(false);
  // The delay is worked out afresh from the clock at each tick, so late ticks do not add up and
  // the next one again aims at a whole minute. Using the same id replaces the old timer.
  SetTimer(kFaceTimer, MillisecondsToNextMinute(ClockNow()));
  if (Tray)
    Tray->Refresh();
}

std::string TMainWindow::RunningNote() const {
  if (!LogOptions.HaveFile || LogOptions.Running != 1)
    return {};
  // The clock is not consulted here; the resumed line shows until EvTimer or SetButtonText sets
  // ResumedNoteUntil to zero.
  if (ResumedNoteUntil)
    return ResumedLine(CurrentActivity.StartTime);
  return RunningFaceLine(CurrentActivity.StartTime, TLogTime::Now());
}

// Exit still closes; only the close box can send the window to the tray, and
// only to a tray that is there to bring it back.
void TMainWindow::EvClose() {
  if (Tray && TTrayIcon::IsAvailable() && ReadSetting(settings::CloseToTray) == 1) {
    // Returning before the base class ends the close here: the log stays open and a running
    // activity goes on being timed.
    ShowWindow(SW_HIDE);
    return;
  }
  TFrameWindow::EvClose();
}

void TMainWindow::CmShowMainWindow() {
  // SW_RESTORE brings back a minimised window as well as one that EvClose has hidden.
  ShowWindow(SW_RESTORE);
  BringWindowToTop();
}

void TMainWindow::ToggleActivity() {
  if (LogOptions.Running == 1) {
    StopActivity();
  } else {
    StartActivity();
  }
}

void TMainWindow::StartActivity() {
  // The menu greys this command without a log, but the button can be pressed at any time and ends
  // up here too.
  if (!LogOptions.HaveFile) {
    MessageBox(this, "You must have a project log file loaded to start activity logging", "Error",
               MB_OK | MB_ICONSTOP);
    return;
  }
  // The Start/Stop menu item has this one handler for both meanings, so with an activity running
  // it must stop it. ToggleActivity makes the same choice for the button.
  if (LogOptions.Running == 1) {
    StopActivity();
    return;
  }
  // Stopping numbers the entry EntryCount + 1, and past UINT32_MAX there is no further 32-bit
  // number. Refusing now means no time is spent on an activity that could not be stored.
  if (LogOptions.EntryCount == UINT32_MAX) {
    MessageBox(this, "You have filled the log file!", "Error", MB_OK | MB_ICONSTOP);
    return;
  }
  LogOptions.Running = 1;
  SetButtonText(kStopText);
  CurrentActivity.Start();
}

// kStopOk stores the entry and goes idle, kStopCancel goes idle without storing, and with any
// other result Running stays set and timing goes on. With 12 entries in the log the activity is
// passed on as number 13.
void TMainWindow::StopActivity() {
  const int result = StopLogItem(CurrentActivity, this, LogOptions.EntryCount + 1);
  if (result == kStopOk) {
    // An entry the log did not take goes on being timed, so nothing is lost.
    if (!StoreEntry(CurrentActivity, true))
      return;
    LogOptions.Running = 0;
    SetButtonText(kStartText);
  } else if (result == kStopCancel) {
    LogOptions.Running = 0;
    SetButtonText(kStartText);
  }
}

bool TMainWindow::StoreEntry(const TLogItem& entry, bool timed) {
  if (!ReportStoreResult(this, timed ? StoreStoppedActivity(entry) : AppendLogEntry(entry)))
    return false;
  // The flag is tested as well as the pointer because the list window is not owned here.
  // SendMessage returns only after that window has handled the message, which carries no entry,
  // just the news that there is one.
  if (LogOptions.ListWindowOpen && ListWindow)
    ::SendMessage(ListWindow, NewEntryMessage, 0, 0);
  return true;
}

void TMainWindow::ResumeStoredActivity() {
  TLogReader reader(LogOptions.FileName, LogOptions.RunningEntryPos);
  std::unique_ptr<TLogItem> parked = reader.Read();
  // Closed before the steps below, which may write to the same log through StoreEntry.
  reader.Close();
  if (!parked) {
    MessageBox(this,
               "The activity that was being timed when " + LogOptions.FileName +
                   " was last closed cannot be read, so it is not resumed.",
               "File Error", MB_OK | MB_ICONSTOP);
    LogOptions.Running = 0;
    SetButtonText(kStartText);
    return;
  }
  // Only the date and start time are taken over, as an activity still being timed has no end yet.
  CurrentActivity.Date = parked->Date;
  CurrentActivity.StartTime = parked->StartTime;
  if (CurrentActivity.Date == TLogDate::Today()) {
    // Timing goes on, and the face says so for a minute or two.
    ResumedNoteUntil = ClockNow() + kResumedNoteSeconds;
    StartStopButton->Invalidate(false);
    if (Tray)
      Tray->Resumed(ResumedLine(CurrentActivity.StartTime));
    return;
  }

  // An entry has a single date for both its times, so an activity from any day but today cannot
  // simply go on. One started on Monday at 22:30 and found on Tuesday is offered 23:59 as its end,
  // which makes 1 hour 29 minutes.
  const int keep = MessageBox(this,
                              "The activity has run over days, do you want to keep this "
                              "activity? if you do the log will be stopped at 11:59PM of the day "
                              "it was started.",
                              "Too Long", MB_ICONINFORMATION | MB_YESNO);
  if (keep == IDYES) {
    const int result = RunStopDialog(CurrentActivity, this, TLogTime::FromTimeOfDay(23, 59, 0),
                                     LogOptions.EntryCount + 1);
    // Kept running when the log does not take it, so that it is not lost.
    if (result == kStopOk && !StoreEntry(CurrentActivity, true))
      return;
  }
  // Reached on No, after a successful store, and when the dialog ends with anything but kStopOk.
  // Only the successful store adds an entry.
  LogOptions.Running = 0;
  SetButtonText(kStartText);
}

// True means that closing may go on, not that the state was saved. With nothing being timed a
// failure is merely shown, as no activity is at stake; with one running the user decides, and No
// keeps the log open.
bool TMainWindow::SaveLogState() {
  const TStoreResult result = SaveRunState(CurrentActivity);
  if (result.Ok())
    return true;
  if (LogOptions.Running != 1) {
    ReportStoreResult(this, result);
    return true;
  }
  return MessageBox(this,
                    result.Message() +
                        "\n\nThe activity being timed cannot be kept in the log. Close the log "
                        "anyway and lose it?",
                    "File Error", MB_YESNO | MB_ICONSTOP) == IDYES;
}

bool TMainWindow::CanClose() {
  if (LogOptions.HaveFile && !SaveLogState())
    return false;
  // Comes after the log has agreed to close, so a close refused there leaves the settings as they
  // were.
  WriteSettings(Attr.X, Attr.Y);
  return TFrameWindow::CanClose();
}

void TMainWindow::CmExit() {
  CloseWindow(0);
}

void TMainWindow::EvDrawItem(unsigned ctrlId, const DRAWITEMSTRUCT& drawInfo) {
  if (drawInfo.CtlType != ODT_BUTTON || ctrlId != IDC_START_STOP_BUTTON)
    return;
  // The bitmap stacks its faces in rows of 50 pixels, the button's height: start, start pressed,
  // stop, stop pressed. The pressed stop face therefore begins at 100 + 50 = 150.
  const int row =
      (LogOptions.Running == 1 ? 100 : 0) + ((drawInfo.itemState & ODS_SELECTED) ? 50 : 0);
  TMemoryDC faces(*drawInfo.hDC);
  faces.SelectObject(*ButtonFaces);
  drawInfo.hDC->BitBlt(drawInfo.rcItem, faces, TPoint(0, row), SRCCOPY);
  const std::string note = RunningNote();
  if (note.empty())
    return;
  // Under the words, right of the stopwatch, on the face's grey.
  TDC& dc = *drawInfo.hDC;
  dc.SelectObject(NoteFont);
  const TSize extent = dc.GetTextExtent(note);
  const TRect& item = drawInfo.rcItem;
  // Moves the note one pixel right and down while the button is held, to go with the pressed face.
  const int pressed = (drawInfo.itemState & ODS_SELECTED) ? 1 : 0;
  // Centred right of the stopwatch; a font too wide for that space takes
  // what it needs from under the stopwatch rather than lose its end.
  const int room = item.right - 4 - (item.left + kNoteLeft);
  // For an item from 0 to 200 the room is 200 - 4 - 50 = 146. A note 100 wide starts at 50 + 23 =
  // 73, one 170 wide at 200 - 4 - 170 = 26, and one 200 wide at the lower limit of 2.
  const int left = extent.cx <= room ? item.left + kNoteLeft + (room - extent.cx) / 2
                                     : std::max(item.left + 2, item.right - 4 - extent.cx);
  dc.SetBkColor(kFaceGrey);
  dc.SetTextColor(TColor(0, 0, 0));
  dc.TextOut(left + pressed, item.bottom - extent.cy - 3 + pressed, note);
}

// The list window tells of its own changes; the enablers read EntryCount
// afresh anyway.
LRESULT TMainWindow::EvNewEntry(WPARAM, LPARAM) {
  if (Tray) {
    Tray->LogChanged();
    Tray->Refresh();
  }
  return 0;
}

// Serves all the enable rows of the table. The rule is applied to LogOptions at the moment of
// asking, so code that changes the state need not touch the menu; a command without a rule is left
// as it is.
void TMainWindow::CeCommand(TCommandEnabler& enabler) {
  if (const TCommandRule* rule = FindMainCommandRule(enabler.GetId())) {
    enabler.Enable(rule->Available(LogOptions));
  }
  if (enabler.GetId() == IDM_START_STOP)
    enabler.SetText(StartStopMenuText(LogOptions));
}
