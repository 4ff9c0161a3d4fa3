// The File menu's commands that decide which log is open: New, Open, Save As
// and Close.
#include <filesystem>
#include <system_error>

#include "app/settings.h"
#include "log/log_options.h"
#include "log/log_presence.h"
#include "log/log_store.h"
#include "platform/core/message_box.h"
#include "platform/gui/open_save_dialog.h"
#include "platform/resources/resource.h"
#include "res/resource_ids.h"
#include "ui/main_window.h"
#include "ui/new_dialog.h"
#include "ui/store_error_box.h"

namespace {

constexpr std::uint32_t kLogDialogFlags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_EXPLORER;

// Both start in the current directory.
TOpenSaveDialog::TData LogFileDialogData(std::uint32_t flags) {
  return TOpenSaveDialog::TData(flags, LoadResourceString(IDS_LOG_FILE_FILTER).value_or(""), {},
                                "kvo");
}

bool Exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

// Runs the save dialog until the user names a file that does not exist or
// agrees to replace it, since replacing a log destroys it. Empty on Cancel.
std::string AskForNewFile(TWindow* parent, std::string_view caption) {
  for (;;) {
    TOpenSaveDialog::TData data = LogFileDialogData(kLogDialogFlags);
    if (TFileSaveDialog(parent, data).Execute() != IDOK)
      return {};
    if (!Exists(data.FileName))
      return data.FileName;
    const int answer = MessageBox(
        parent, "The file " + data.FileName + " already exists. Do you want to replace it?",
        caption, MB_YESNO | MB_ICONQUESTION);
    if (answer == IDYES)
      return data.FileName;
  }
}

}  // namespace

void TMainWindow::NewLog() {
  NewLogTransfer names{};
  if (TNewDialog(this, names).Execute() != IDOK)
    return;
  const std::string path = AskForNewFile(this, "New Activity Log");
  if (LogOptions.HaveFile && !CloseLog())
    return;
  if (path.empty()) {
    LogOptions.FileName.clear();
    return;
  }

  if (!ReportStoreResult(this, CreateLogFile(path, names.ProjectName, names.ProjectOwner))) {
    LogOptions.FileName.clear();
    return;
  }
  HoldLogPresence(LogOptions.FileName);
  SetCaption(LogOptions.ProjectName);
}

void TMainWindow::OpenLog() {
  TOpenSaveDialog::TData data = LogFileDialogData(kLogDialogFlags | OFN_FILEMUSTEXIST);
  if (TFileOpenDialog(this, data).Execute() != IDOK)
    return;
  OpenLogPath(data.FileName);
}

bool TMainWindow::OpenLogPath(const std::string& path) {
  // A file that cannot be opened as a log leaves the open log open.
  TLogOptions probe;
  if (!ReportOpenResult(this, OpenLogFile(path, probe)))
    return false;
  if (LogOptions.HaveFile && !CloseLog())
    return false;
  // Opened again after the close, which may have written this very file.
  return LoadLog(path);
}

void TMainWindow::SaveLogAs() {
  const std::string path = AskForNewFile(this, "Save As");
  if (path.empty())
    return;
  SetCursor(nullptr, IDC_WAIT);
  const TStoreResult copy = CopyLogFile(path);
  SetCursor(nullptr, IDC_ARROW);
  // The copy has shown its own box when it could not be buffered.
  if (copy.GetCode() != TStoreResult::TCode::NoMemory && !ReportStoreResult(this, copy))
    return;
  if (!copy.Ok())
    return;
  LogOptions.FileName = path;
  HoldLogPresence(path);
}

bool TMainWindow::CloseLog() {
  if (LogOptions.HaveFile && !SaveLogState())
    return false;
  WriteSettings(Attr.X, Attr.Y);
  LogOptions.Running = 0;
  LogOptions.HaveFile = 0;
  ReleaseLogPresence();
  SetButtonText(kStartText);
  SetCaption(kNoLogCaption);
  return true;
}
