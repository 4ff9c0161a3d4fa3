// What the list window changes in the log: Edit, Add and Delete, and the
// entries the main window announces. Each change is made in memory, then the
// log is written again whole; a change the log does not take is taken back,
// so that the window always shows what the log holds.
#include <memory>

#include "app/program_globals.h"
#include "log/log_options.h"
#include "log/log_reader.h"
#include "platform/core/message_box.h"
#include "platform/gui/owner_data_list_box.h"
#include "ui/entry_dialog_run.h"
#include "ui/list_window.h"

namespace {

constexpr const char* kNotChanged = "The change is not made.";

}  // namespace

void TListWindow::ShowSelectedLine(int index) {
  List->SetSelIndex(index);
}

void TListWindow::RecoverFromWrite(const TStoreResult& failure, const std::string& consequence) {
  if (failure.GetCode() != TStoreResult::TCode::Changed) {
    MessageBox(this, failure.Message() + " " + consequence, "File Error", MB_OK | MB_ICONSTOP);
    return;
  }
  MessageBox(this, failure.Message() + " " + consequence + " The list is read again from the log.",
             "File Error", MB_OK | MB_ICONSTOP);
  LoadEntries();
}

void TListWindow::CmEdit() {
  const int selected = List->GetSelIndex();
  if (selected < 0 || ReadOnly)
    return;
  const auto s = static_cast<std::size_t>(selected);
  TLogItem changed = Entries[s];
  if (!RunEntryDialog(changed, this, static_cast<unsigned>(selected) + 1, TEntryForm::Edit))
    return;

  std::unique_ptr<TLogItem> item = Entries.Detach(s);
  const TLogItem before = *item;
  *item = std::move(changed);
  List->RemoveLine(selected);
  const std::size_t k = Entries.Add(std::move(item));
  const TStoreResult result = WriteEntries();
  if (!result.Ok()) {
    std::unique_ptr<TLogItem> back = Entries.Detach(k);
    *back = before;
    const auto restored = static_cast<int>(Entries.Add(std::move(back)));
    List->InsertLine(restored);
    ShowSelectedLine(restored);
    RecoverFromWrite(result, kNotChanged);
    return;
  }
  List->InsertLine(static_cast<int>(k));
  ShowSelectedLine(static_cast<int>(k));
}

void TListWindow::CmAdd() {
  if (ReadOnly)
    return;
  auto item = std::make_unique<TLogItem>();
  if (!RunEntryDialog(*item, this, LogOptions.EntryCount + 1, TEntryForm::New))
    return;

  ++LogOptions.EntryCount;
  const std::size_t k = Entries.Add(std::move(item));
  List->InsertLine(static_cast<int>(k));
  ShowSelectedLine(static_cast<int>(k));
  const TStoreResult result = WriteEntries();
  if (!result.Ok()) {
    Entries.Destroy(k);
    List->RemoveLine(static_cast<int>(k));
    --LogOptions.EntryCount;
    RecoverFromWrite(result, "The entry is not added.");
    return;
  }
  ::SendMessage(Parent, NewEntryMessage, 0, 0);
}

void TListWindow::CmDelete() {
  const int selected = List->GetSelIndex();
  if (selected < 0 || ReadOnly)
    return;
  if (LogOptions.DeleteConfirm == 1 &&
      MessageBox(this, "Are you sure you want to delete this activity?", "Delete", MB_YESNO) ==
          IDNO) {
    return;
  }

  const auto s = static_cast<std::size_t>(selected);
  // Kept until the log has taken the change.
  std::unique_ptr<TLogItem> deleted = Entries.Detach(s);
  List->RemoveLine(selected);
  ShowSelectedLine(selected);
  --LogOptions.EntryCount;
  const TStoreResult result = WriteEntries();
  if (!result.Ok()) {
    ++LogOptions.EntryCount;
    const auto restored = static_cast<int>(Entries.Add(std::move(deleted)));
    List->InsertLine(restored);
    ShowSelectedLine(restored);
    RecoverFromWrite(result, "The entry is not deleted.");
    return;
  }
  ::SendMessage(Parent, NewEntryMessage, 0, 0);
}

// The main window has appended the entry and raised EntryCount already.
LRESULT TListWindow::EvNewEntry(WPARAM, LPARAM) {
  TLogReader reader(LogOptions.FileName, EndPos);
  std::unique_ptr<TLogItem> item = reader.Read();
  if (!item) {
    // The list now lacks an entry of the log: written back, it would drop it.
    if (!ReadOnly) {
      MessageBox(this,
                 reader.GetError().Message() +
                     " The new entry cannot be shown, and the list window allows no more changes.",
                 "File Error", MB_OK | MB_ICONSTOP);
    }
    ReadOnly = true;
    return 0;
  }
  EndPos = reader.Position();
  reader.Close();
  // The list now holds one entry more of the same log; should another
  // program have added one too, the counts differ and the rewrite below is
  // refused, and the list read again.
  const std::uint32_t count = Version.EntryCount + 1;
  if (!ReadLogVersion(EndPos, Version).Ok())
    ReadOnly = true;
  Version.EntryCount = count;
  const std::size_t k = Entries.Add(std::move(item));
  List->InsertLine(static_cast<int>(k));
  if (ReadOnly)
    return 0;
  const TStoreResult result = WriteEntries();
  // The log holds the entry either way, at its end when not sorted in.
  if (!result.Ok())
    RecoverFromWrite(result, "The log holds the new entry at its end, not sorted in.");
  return 0;
}
