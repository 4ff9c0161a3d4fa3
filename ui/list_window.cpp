/*
 * Builds the list window, fills it from the log, lays it out and closes it. SetupWindow calls
 * LoadEntries, which reads the entries into memory and ends in ShowEntries; the list control then
 * takes its text from those entries through the line source. ReadOnly, EndPos and Version record
 * how the entries in memory stand to the log: loading sets them, and WriteEntries needs Version to
 * write the entries back.
 */
#include "ui/list_window.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "app/program_globals.h"
#include "app/settings.h"
#include "log/log_options.h"
#include "log/log_salvage.h"
#include "log/log_store.h"
#include "platform/gui/dc.h"
#include "platform/gui/edit.h"
#include "platform/gui/owner_data_list_box.h"
#include "res/resource_ids.h"
#include "ui/about_dialog.h"
#include "ui/help_commands.h"
#include "ui/list_window_header.h"
#include "ui/pass_progress.h"
#include "ui/repair_offer.h"
#include "ui/store_error_box.h"

namespace {

// What the filter box holds: a category and tags.
constexpr int kFilterLength = 255;

}  // namespace

TListWindow::TListWindow(TWindow* parent) : TFrameWindow(parent, {}) {
  // The sizes given to the list and the filter box here are provisional: EvSize places both
  // through PlaceList.
  List = new TOwnerDataListBox(this, IDC_ENTRY_LIST, 0, 0, 200, 200);
  List->Attr.Style =
      (List->Attr.Style & ~WS_BORDER) | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
  // EntryAt turns the line into an entry index, as the two differ while a filter is set. The
  // duration option is read at each call, so lines fetched after a switch have the new columns.
  List->SetLineSource(
      [this](int index) { return Entries[EntryAt(index)].ListLine(LogOptions.ShowDuration == 1); });
  FilterBox = new TEdit(this, IDC_LIST_FILTER, "", 0, 200, 200, kFilterHeight, kFilterLength);
  FilterBox->SetCueBanner("Filter: category #tag");

  Attr.X = ReadSetting(settings::ListWindowXPos);
  Attr.Y = ReadSetting(settings::ListWindowYPos);
  Attr.W = ReadSetting(settings::ListWindowWPos);
  Attr.H = ReadSetting(settings::ListWindowHPos);

  AssignMenu("MENU_2");
  Attr.AccelTable = IDA_LIST_WINDOW;
  SetIcon(nullptr, IDI_STOPWATCH);
  SetCaption(LogOptions.ProjectName + " - Edit/List View");

  LogOptions.ListWindowOpen = 1;
  CloseSaved = 0;
}

TListWindow::~TListWindow() {
  LogOptions.ListWindowOpen = 0;
  // The lines are read from the entries, which go before the list control.
  List->SetLineSource(nullptr);
  List->ResetLines(0);
}

const TResponseTable& TListWindow::GetResponseTable() const {
  static const TResponseTable table(
      &TFrameWindow::GetResponseTable(),
      {
          EV_WM_SIZE(&TListWindow::EvSize),
          EV_WM_CLOSE(&TListWindow::EvClose),
          EV_REGISTERED(kNewEntryMessageName, &TListWindow::EvNewEntry),
          EV_COMMAND(IDM_EXIT, &TListWindow::CmClose),
          EV_COMMAND(IDM_EDIT_SELECTED, &TListWindow::CmEdit),
          EV_COMMAND_ENABLE(IDM_EDIT_SELECTED, &TListWindow::CeSelection),
          EV_CHILD_NOTIFY(IDC_ENTRY_LIST, LBN_DBLCLK, &TListWindow::CmEdit),
          EV_CHILD_NOTIFY(IDC_LIST_FILTER, EN_CHANGE, &TListWindow::EvFilterChange),
          EV_COMMAND(IDM_ADD_NEW, &TListWindow::CmAdd),
          EV_COMMAND_ENABLE(IDM_ADD_NEW, &TListWindow::CeAdd),
          EV_COMMAND(IDM_DELETE_SELECTION, &TListWindow::CmDelete),
          EV_COMMAND_ENABLE(IDM_DELETE_SELECTION, &TListWindow::CeSelection),
          EV_COMMAND(IDM_SHOW_DURATION, &TListWindow::CmShowDuration),
          EV_COMMAND_ENABLE(IDM_SHOW_DURATION, &TListWindow::CeShowDuration),
          EV_COMMAND(IDM_SHOW_HEADERS, &TListWindow::CmShowHeaders),
          EV_COMMAND_ENABLE(IDM_SHOW_HEADERS, &TListWindow::CeShowHeaders),
          EV_COMMAND(IDM_DELETE_CONFIRM, &TListWindow::CmDeleteConfirm),
          EV_COMMAND_ENABLE(IDM_DELETE_CONFIRM, &TListWindow::CeDeleteConfirm),
          EV_COMMAND(IDM_ABOUT, &TListWindow::CmAbout),
          HelpRow(IDM_HELP_CONTENTS),
          HelpRow(IDM_HELP_HOW_TOS),
          HelpRow(IDM_HELP_WINDOWS),
          HelpRow(IDM_HELP_DIALOG_BOXES),
          HelpRow(IDM_HELP_MENUS),
      });
  return table;
}

void TListWindow::SetupWindow() {
  TFrameWindow::SetupWindow();
  List->SetWindowFont(ListFont, true);
  LoadEntries();
  List->SetFocus();
}

void TListWindow::LoadEntries() {
  // The lines are read from the entries: none is shown while they are read.
  List->ResetLines(0);
  Entries = TSortedLogItems();
  ReadOnly = false;
  // Another program may have added entries since the log was opened.
  TSalvageResult read;
  // If this fails, no pass runs, the list stays empty and the message below reports 0 entries.
  read.Status = RefreshLogHeader();
  if (read.Status.Ok()) {
    TPassProgress progress(this, "Loading Activities", LogOptions.EntryCount);
    read = ReadReadableEntries(Entries, progress.Step(), &EndPos);
  }
  const TStoreResult result = read.AsFailure(LogOptions.FileName);
  if (!result.Ok()) {
    // What was read is shown; since the rest is not, writing the list back
    // would drop it, unless the user has the log repaired.
    ReadOnly = true;
    // EvNewEntry reads the next announced entry at EndPos, so it must not stay at what an
    // incomplete pass left there.
    EndPos = LogOptions.RunningEntryPos;
    const std::string shown = result.Message() + " The list shows the " +
                              std::to_string(Entries.Count()) +
                              " entries that can be read and cannot be changed.";
    // The result can be a failure although the pass itself ended well; only then is a repair
    // offered. A header or pass that failed gets a plain message.
    if (!read.Status.Ok()) {
      MessageBox(this, shown, "File Error", MB_OK | MB_ICONSTOP);
    } else if (OfferRepair(this, shown)) {
      ReadRepaired();
    }
  } else if (!ReadLogVersion(EndPos, Version).Ok()) {
    // Without a version, WriteEntries could not tell whether another program has changed the log,
    // so changes are ruled out.
    ReadOnly = true;
  }
  ShowEntries();
}

// Runs with ReadOnly set and clears it only when both the entries and the version were read, so
// each early return leaves the list unchangeable. It shows nothing itself: LoadEntries calls
// ShowEntries afterwards in either case.
void TListWindow::ReadRepaired() {
  Entries = TSortedLogItems();
  const TSalvageResult read = ReadReadableEntries(Entries, {}, &EndPos);
  if (!ReportStoreResult(this, read.AsFailure(LogOptions.FileName)) ||
      !ReportStoreResult(this, ReadLogVersion(EndPos, Version))) {
    return;
  }
  ReadOnly = false;
}

// Callers first change Entries and, when adding or deleting, LogOptions.EntryCount, which is the
// range of the progress window. On failure they take both back, so nothing is undone here.
TStoreResult TListWindow::WriteEntries() {
  TStoreResult result;
  {
    TPassProgress progress(this, "Writing Activities", LogOptions.EntryCount);
    result = RewriteLogEntries(Entries.All(), progress.Step(), &Version);
  }
  if (!result.Ok())
    return result;
  // The rewrite may have moved the end of the entries, and the next announced entry is read from
  // there.
  EndPos = LogOptions.RunningEntryPos;
  return WriteListOptions();
}

void TListWindow::Paint(TDC& dc, bool erase, TRect& rect) {
  TFrameWindow::Paint(dc, erase, rect);
  if (LogOptions.ShowHeaders != 1)
    return;
  TRect band = GetClientRect();
  band.bottom = kHeaderHeight;
  const TColor black(0, 0, 0);
  dc.FillRect(band, TBrush(black));
  dc.SetTextColor(TColor(255, 255, 255));
  // The text is drawn on a background of its own, which has to match the band.
  dc.SetBkColor(black);
  dc.SelectObject(ListFont);
  dc.TextOut(TOwnerDataListBox::kTextLeft, 2, ListHeaderText(LogOptions.ShowDuration == 1));
}

void TListWindow::PlaceList(int clientWidth, int clientHeight) {
  const int top = LogOptions.ShowHeaders == 1 ? kHeaderHeight : 0;
  // With headers and a client height of 300, the filter box starts at 276 and the list gets 256.
  // At a height of 30, the maximum keeps the start at 20, so the list shrinks to 0 instead of a
  // negative height and the filter box gets the remaining 10.
  const int filterTop = std::max(top, clientHeight - kFilterHeight);
  List->MoveWindow(0, top, clientWidth, filterTop - top, true);
  FilterBox->MoveWindow(0, filterTop, clientWidth, clientHeight - filterTop, true);
}

void TListWindow::EvSize(unsigned, const TSize& size) {
  PlaceList(size.cx, size.cy);
  // Also while minimised or maximised: that is the rectangle saved.
  const TRect outer = GetWindowRect();
  Attr.X = outer.left;
  Attr.Y = outer.top;
  Attr.W = outer.Width();
  Attr.H = outer.Height();
}

void TListWindow::SaveWindowPosition() {
  LogOptions.ListWindowOpen = 0;
  WriteSetting(settings::ListWindowXPos, Attr.X);
  WriteSetting(settings::ListWindowYPos, Attr.Y);
  WriteSetting(settings::ListWindowWPos, Attr.W);
  WriteSetting(settings::ListWindowHPos, Attr.H);
  if (Parent)
    Parent->BringWindowToTop();
}

void TListWindow::CmClose() {
  // This also clears ListWindowOpen, so the flag is already 0 when the options are written in the
  // next step.
  SaveWindowPosition();
  ReportStoreResult(this, WriteListOptions());
  CloseWindow();
}

void TListWindow::EvClose() {
  // The constructor sets CloseSaved to 0, so a repeated close message skips the saving and its
  // possible error box, and only closes.
  if (CloseSaved == 0) {
    LogOptions.ListWindowOpen = 0;
    ReportStoreResult(this, WriteListOptions());
    SaveWindowPosition();
    CloseSaved = 1;
  }
  CloseWindow();
}

void TListWindow::CmAbout() {
  RunAboutDialog(this);
}
