// What the list window changes in the log: Edit, Add and Delete, and the
// entries the main window announces. Each change is made in memory, then the
// log is written again whole; a change the log does not take is taken back,
// so that the window always shows what the log holds.
#include <algorithm>
#include <memory>

#include "app/program_globals.h"
#include "log/log_options.h"
#include "log/log_reader.h"
#include "platform/core/message_box.h"
#include "platform/gui/edit.h"
#include "platform/gui/owner_data_list_box.h"
#include "ui/entry_dialog_run.h"
#include "ui/list_window.h"

namespace {

constexpr const char* kNotChanged = "The change is not made.";

}  // namespace

void TListWindow::ShowSelectedLine(int index) {
  List->SetSelIndex(index);
}

std::size_t TListWindow::EntryAt(int line) const {
  const auto l = static_cast<std::size_t>(line);
  return Filter.IsEmpty() ? l : Shown[l];
}

int TListWindow::LineOf(std::size_t entry) const {
  if (Filter.IsEmpty())
    return static_cast<int>(entry);
  const auto found = std::lower_bound(Shown.begin(), Shown.end(), entry);
  return found != Shown.end() && *found == entry ? static_cast<int>(found - Shown.begin()) : -1;
}

void TListWindow::ShowEntries() {
  Shown.clear();
  if (Filter.IsEmpty()) {
    List->ResetLines(static_cast<int>(Entries.Count()));
    return;
  }
  for (std::size_t i = 0; i < Entries.Count(); ++i) {
    if (Filter.Matches(Entries[i].Activity))
      Shown.push_back(i);
  }
  List->ResetLines(static_cast<int>(Shown.size()));
}

void TListWindow::EntryAdded(std::size_t entry) {
  if (Filter.IsEmpty()) {
    List->InsertLine(static_cast<int>(entry));
  } else {
    ShowEntries();
  }
}

void TListWindow::LineRemoved(int line) {
  if (Filter.IsEmpty()) {
    List->RemoveLine(line);
  } else {
    ShowEntries();
  }
}

void TListWindow::EvFilterChange() {
  const int selected = List->GetSelIndex();
  const std::size_t kept = selected >= 0 ? EntryAt(selected) : 0;
  Filter = TEntryFilter(FilterBox->GetText());
  ShowEntries();
  // The entry selected stays selected while the filter shows it.
  if (selected >= 0)
    ShowSelectedLine(LineOf(kept));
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
  const std::size_t s = EntryAt(selected);
  TLogItem changed = Entries[s];
  if (!RunEntryDialog(changed, this, static_cast<unsigned>(selected) + 1, TEntryForm::Edit))
    return;

  std::unique_ptr<TLogItem> item = Entries.Detach(s);
  const TLogItem before = *item;
  *item = std::move(changed);
  LineRemoved(selected);
  const std::size_t k = Entries.Add(std::move(item));
  const TStoreResult result = WriteEntries();
  if (!result.Ok()) {
    std::unique_ptr<TLogItem> back = Entries.Detach(k);
    *back = before;
    const std::size_t restored = Entries.Add(std::move(back));
    EntryAdded(restored);
    ShowSelectedLine(LineOf(restored));
    RecoverFromWrite(result, kNotChanged);
    return;
  }
  EntryAdded(k);
  ShowSelectedLine(LineOf(k));
}

void TListWindow::CmAdd() {
  if (ReadOnly)
    return;
  auto item = std::make_unique<TLogItem>();
  if (!RunEntryDialog(*item, this, LogOptions.EntryCount + 1, TEntryForm::New))
    return;

  ++LogOptions.EntryCount;
  const std::size_t k = Entries.Add(std::move(item));
  EntryAdded(k);
  ShowSelectedLine(LineOf(k));
  const TStoreResult result = WriteEntries();
  if (!result.Ok()) {
    const int line = LineOf(k);
    Entries.Destroy(k);
    LineRemoved(line);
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

  const std::size_t s = EntryAt(selected);
  // Kept until the log has taken the change.
  std::unique_ptr<TLogItem> deleted = Entries.Detach(s);
  LineRemoved(selected);
  ShowSelectedLine(selected);
  --LogOptions.EntryCount;
  const TStoreResult result = WriteEntries();
  if (!result.Ok()) {
    ++LogOptions.EntryCount;
    const std::size_t restored = Entries.Add(std::move(deleted));
    EntryAdded(restored);
    ShowSelectedLine(LineOf(restored));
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
  EntryAdded(k);
  if (ReadOnly)
    return 0;
  const TStoreResult result = WriteEntries();
  // The log holds the entry either way, at its end when not sorted in.
  if (!result.Ok())
    RecoverFromWrite(result, "The log holds the new entry at its end, not sorted in.");
  return 0;
}
