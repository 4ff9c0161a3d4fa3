// The list and edit window: every entry of the open log as one line, in date
// and start-time order, with Edit, Add and Delete. After each change it writes
// the whole entry area again in that order, so the log stays sorted while the
// window is in use. The main window owns it; at most one exists.
#pragma once

#include <cstdint>
#include <string>

#include "log/entry_filter.h"
#include "log/log_store.h"
#include "log/sorted_log_items.h"
#include "log/store_result.h"
#include "platform/gui/font.h"
#include "platform/gui/frame_window.h"

class TCommandEnabler;
class TEdit;
class TOwnerDataListBox;

class TListWindow : public TFrameWindow {
 public:
  static constexpr int kHeaderHeight = 20;
  // The filter box under the list.
  static constexpr int kFilterHeight = 24;

  explicit TListWindow(TWindow* parent);
  ~TListWindow() override;

  const TSortedLogItems& GetEntries() const { return Entries; }
  TOwnerDataListBox& GetList() const { return *List; }
  TEdit& GetFilterBox() const { return *FilterBox; }
  // The entry shown on a line of the list, and the line of an entry (-1 when
  // the filter hides it).
  std::size_t EntryAt(int line) const;
  int LineOf(std::size_t entry) const;
  // False once the log could not be read to its end: the window then allows
  // no change, so that it never writes the log from what it did not read.
  bool AllowsChanges() const { return !ReadOnly; }

 protected:
  // Creates the list control, then loads the entries.
  void SetupWindow() override;
  // The header band, when the options ask for it.
  void Paint(TDC& dc, bool erase, TRect& rect) override;
  const TResponseTable& GetResponseTable() const override;

 private:
  // Reads the header and every entry of the log.
  void LoadEntries();
  // Reads the log again once it was repaired; changes are allowed again.
  void ReadRepaired();
  // Writes every entry in list order, then the list options. Refused when
  // another program changed the log since the list was read.
  TStoreResult WriteEntries();
  // After a change the log did not take, which has been taken back in memory
  // already: reports it, and reads the list again when another program had
  // changed the log, so that nothing of either is lost.
  void RecoverFromWrite(const TStoreResult& failure, const std::string& consequence);
  void ShowSelectedLine(int index);
  // The lines after the entries changed: one more at `entry`, one fewer at
  // `line`, or all of them afresh while a filter picks what is shown.
  void EntryAdded(std::size_t entry);
  void LineRemoved(int line);
  void ShowEntries();
  void EvFilterChange();

  void CmEdit();
  void CmAdd();
  void CmDelete();
  LRESULT EvNewEntry(WPARAM, LPARAM);

  void CmShowDuration();
  void CmShowHeaders();
  void CmDeleteConfirm();
  void CeSelection(TCommandEnabler& enabler);
  void CeAdd(TCommandEnabler& enabler);
  void CeShowDuration(TCommandEnabler& enabler);
  void CeShowHeaders(TCommandEnabler& enabler);
  void CeDeleteConfirm(TCommandEnabler& enabler);

  void EvSize(unsigned sizeType, const TSize& size);
  void CmClose();
  void EvClose();
  void SaveWindowPosition();
  void CmAbout();
  // Moves the list below the band, or to the top without it.
  void PlaceList(int clientWidth, int clientHeight);

  TSortedLogItems Entries;
  TOwnerDataListBox* List;  // a child window, deleted with this one
  TEdit* FilterBox;         // a child window, deleted with this one
  TEntryFilter Filter;
  // While the filter is not empty: the entries shown, one a line, in order.
  std::vector<std::size_t> Shown;
  // Just past the last entry record this window has read or written: where
  // an entry announced by the main window is read.
  std::uint32_t EndPos = 0;
  // The state of the log the list holds; a rewrite over any other is refused.
  TLogVersion Version;
  int CloseSaved = 0;
  bool ReadOnly = false;
  TFont ListFont{"Fixedsys", -9};
};
