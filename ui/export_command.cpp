// The File menu's Export command: the export options, then the whole log as
// a delimited text file.
#include "log/log_export.h"
#include "log/log_options.h"
#include "log/log_store.h"
#include "platform/core/path_split.h"
#include "platform/gui/open_save_dialog.h"
#include "platform/resources/resource.h"
#include "res/resource_ids.h"
#include "ui/export_dialog.h"
#include "ui/main_window.h"
#include "ui/pass_progress.h"
#include "ui/repair_offer.h"
#include "ui/store_error_box.h"

namespace {

// The options stay stored even when the user then cancels the file's name.
bool StoreExportOptions(TWindow* owner, const TLogOptions& chosen) {
  const TLogOptions previous = LogOptions;
  LogOptions.TakeExportOptions(chosen);
  if (ReportStoreResult(owner, WriteExportOptions()))
    return true;
  LogOptions = previous;
  return false;
}

// After the text files of the export options, the kinds other programs read,
// in the order of TExportKind.
constexpr std::string_view kOtherKindsFilter =
    "CSV Files, UTF-8 (*.csv)|*.csv|JSON Files (*.json)|*.json|";

struct TExportFile {
  std::string Path;  // empty on Cancel
  TExportRequest Request;
};

// The file's name, proposed as the log's base name with ".TXT" (or the
// extension of the type chosen), and its kind, from the file type chosen; an
// existing file is replaced without a question.
TExportFile AskForExportFile(TWindow* parent) {
  TOpenSaveDialog::TData data(
      OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_EXPLORER,
      LoadResourceString(IDS_TEXT_FILE_FILTER).value_or("") + std::string(kOtherKindsFilter), {},
      "txt");
  data.FileName = SplitPath(LogOptions.FileName).Name + ".TXT";
  if (TFileSaveDialog(parent, data).Execute() != IDOK)
    return {};
  TExportFile file{data.FileName, {}};
  if (data.FilterIndex == 2)
    file.Request.Kind = TExportKind::Csv;
  if (data.FilterIndex == 3)
    file.Request.Kind = TExportKind::Json;
  return file;
}

}  // namespace

void TMainWindow::CmExport() {
  TLogOptions chosen = LogOptions;
  if (!RunExportDialog(this, chosen))
    return;
  if (!StoreExportOptions(this, chosen))
    return;
  const TExportFile file = AskForExportFile(this);
  if (file.Path.empty())
    return;

  TStoreResult result;
  {
    TPassProgress progress(this, "Exporting Activity Log", LogOptions.EntryCount);
    SetCursor(nullptr, IDC_WAIT);
    // The file appears only once every entry was read and written.
    result = ExportLogFile(file.Path, file.Request, progress.Step());
    SetCursor(nullptr, IDC_ARROW);
  }
  ReportStoreResultOfferingRepair(this, result);
}
