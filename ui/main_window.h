// The main window: the big Start/Stop button under the menu bar. It times the
// current activity, carries the program's menu and accelerators, and decides
// which log is open.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "log/log_item.h"
#include "log/log_options.h"
#include "platform/gui/frame_window.h"

class TActivityTray;
class TBitmap;
class TButton;
class TCommandEnabler;

class TMainWindow : public TFrameWindow {
 public:
  // The caption without a log, and the big button's two texts.
  static constexpr const char* kNoLogCaption = "Activity Log";
  static constexpr const char* kStartText = "Start Activity";
  static constexpr const char* kStopText = "Stop Activity";

  TMainWindow();
  ~TMainWindow() override;

  // Timing.
  void StartActivity();
  void StopActivity();
  void ToggleActivity();
  // Start, from a time of today the user names.
  void CmStartEarlier();
  // Resumes the activity parked in the log just opened.
  void ResumeStoredActivity();

  // The file commands.
  void NewLog();
  void OpenLog();
  // Open's steps after its dialog: the log at `path` after the same check
  // and with the same messages. False when it was not opened.
  bool OpenLogPath(const std::string& path);
  void SaveLogAs();
  // False when the user chose to keep the log open after its running state
  // could not be saved.
  bool CloseLog();

  // The whole-log commands and the about box.
  void SortLog();
  void CmInformation();
  void CmReport();
  void CmExport();
  void CmAbout();
  // Entries typed in by hand, and the list window.
  void CmEnterNew();
  void CmListEdit();

  bool CanClose() override;

  const TLogItem& GetCurrentActivity() const { return CurrentActivity; }
  // The line drawn under the words of the running face; empty when idle.
  std::string RunningNote() const;
  // The tray icon, when the desktop has a tray and the settings allow it.
  TActivityTray* GetTray() const { return Tray.get(); }
  // The list window while it is open; not owned.
  TWindow* GetListWindow() const { return LogOptions.ListWindowOpen ? ListWindow : nullptr; }

 protected:
  void SetupWindow() override;
  const TResponseTable& GetResponseTable() const override;

 private:
  // Stores a finished entry and tells the list window; false, with the
  // failure shown, when the log could not be written.
  // `timed` when it is the activity that was being timed, so that the log no
  // longer keeps that one parked.
  bool StoreEntry(const TLogItem& entry, bool timed);
  // Parks a running activity and records the state in the log before it is
  // closed; false when that failed and the user keeps the log open.
  bool SaveLogState();
  // Makes the log at `path` the open log and shows its state, or says why it
  // cannot be opened (false).
  bool LoadLog(const std::string& path);
  void ReopenLastLog();
  void SetButtonText(std::string_view text);
  // The running face is drawn again at every whole minute while timing.
  void EvTimer(unsigned timerId);
  void EvClose();
  void CmShowMainWindow();

  void CmClose() { CloseLog(); }
  void CmExit();
  void EvDrawItem(unsigned ctrlId, const DRAWITEMSTRUCT& drawInfo);
  LRESULT EvNewEntry(WPARAM, LPARAM);
  void CeCommand(TCommandEnabler& enabler);

  TButton* StartStopButton;  // a child window, deleted with this one
  std::unique_ptr<TBitmap> ButtonFaces;
  TLogItem CurrentActivity;
  TWindow* ListWindow = nullptr;
  std::unique_ptr<TActivityTray> Tray;
  // Until then the face says that the parked activity was resumed.
  std::int64_t ResumedNoteUntil = 0;
};
