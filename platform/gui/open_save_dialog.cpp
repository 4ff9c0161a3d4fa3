/*
 * Runs an open or save dialog and writes the outcome into the caller's TData. Execute asks the
 * installed hook if there is one and opens a QFileDialog otherwise; both ways complete the name
 * with CompleteFileName, test it with Acceptable and ask again until a name passes or the dialog
 * is cancelled. FileName and FilterIndex change only when a name is accepted, so a cancelled
 * dialog leaves them as they were. The hook is one program-wide value that SetFileDialogHook
 * swaps.
 */
#include "platform/gui/open_save_dialog.h"

#include <algorithm>
#include <utility>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "platform/core/message_box.h"
#include "platform/gui/qt_text.h"
#include "platform/gui/window.h"

namespace {

QString Native(std::string_view path) {
  return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}

// "Text Files (*.txt)|*.txt|" as Qt's name filters.
QStringList NameFilters(const std::string& filter) {
  // Splitting "Text|*.txt|All|*.*|" gives five parts, the last one empty; the loop takes the pairs
  // at 0 and 2 and stops at 4, where no pattern follows.
  const QStringList parts = QtText(filter).split(QLatin1Char('|'), Qt::KeepEmptyParts);
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
    if (patterns.isEmpty())
      continue;
    QString description = parts[i];
    // Qt takes the patterns from the brackets in the name, so "Data|*.a;*.b|" becomes "Data (*.a
    // *.b)"; a description that already holds them is kept.
    if (!description.contains(QLatin1Char('(') + patterns + QLatin1Char(')'))) {
      description += QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    filters << description;
  }
  return filters;
}

QString Directory(const TOpenSaveDialog::TData& data) {
  return data.InitialDir.empty() ? QDir::currentPath() : Native(data.InitialDir);
}

// Whether the dialog takes the path, as it checks a typed name.
bool Acceptable(const std::string& path, const TOpenSaveDialog::TData& data, bool save,
                TWindow* parent) {
  const QFileInfo info(Native(path));
  // OFN_FILEMUSTEXIST asks for the directory too, so a missing one gets the path message rather
  // than the file one.
  if ((data.Flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) && !info.absoluteDir().exists()) {
    MessageBox(parent, path + "\nThe path does not exist.", save ? "Save As" : "Open",
               MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  if ((data.Flags & OFN_FILEMUSTEXIST) && !info.isFile()) {
    MessageBox(parent, path + "\nThe file does not exist.", "Open", MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  // Answering No counts as a refusal, which brings the dialog back.
  if (save && (data.Flags & OFN_OVERWRITEPROMPT) && info.exists()) {
    return MessageBox(parent, path + " already exists.\nDo you want to replace it?", "Save As",
                      MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
  }
  return true;
}

TFileDialogHook& Hook() {
  static TFileDialogHook hook;
  return hook;
}

int RunHooked(const TFileDialogHook& hook, TOpenSaveDialog::TData& data, bool save,
              TWindow* parent) {
  // Taken once before the loop: each attempt sees the same request, and the attempt number alone
  // marks a retry.
  const TFileDialogRequest request{
      save, data.Flags, data.Filter, data.FileName, data.InitialDir, data.DefExt, data.FilterIndex};
  for (int attempt = 0;; ++attempt) {
    const std::optional<TFileDialogAnswer> answer = hook(request, attempt);
    if (!answer)
      return IDCANCEL;
    const int index = answer->FilterIndex ? answer->FilterIndex : data.FilterIndex;
    const std::string path = CompleteFileName(answer->Typed, Directory(data).toStdString(),
                                              FilterExtension(data, index));
    if (Acceptable(path, data, save, parent)) {
      data.FileName = path;
      data.FilterIndex = index;
      return IDOK;
    }
  }
}

int RunQt(TOpenSaveDialog::TData& data, bool save, TWindow* parent) {
  QWidget* owner = parent && parent->GetHandle() ? parent->GetHandle()->window() : nullptr;
  QFileDialog dialog(owner, save ? QStringLiteral("Save As") : QStringLiteral("Open"),
                     Directory(data));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(!save && (data.Flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile
                                                               : QFileDialog::AnyFile);
  const QStringList filters = NameFilters(data.Filter);
  dialog.setNameFilters(filters);
  const auto chosen = [&]() {
    // indexOf gives -1 for an unknown filter, which becomes 0 and is raised to 1, the first pair.
    return std::max<int>(1, static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1);
  };
  if (data.FilterIndex > 1 && data.FilterIndex <= filters.size())
    dialog.selectNameFilter(filters[data.FilterIndex - 1]);
  dialog.setDefaultSuffix(Native(FilterExtension(data, chosen())));
  // Another type proposes the name with its own extension.
  const QString proposed = Native(data.FileName);
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString&) {
    const std::string extension = FilterExtension(data, chosen());
    dialog.setDefaultSuffix(Native(extension));
    if (!proposed.isEmpty()) {
      // With "report.txt" proposed, choosing a "*.csv" pair offers "report.csv", and going back to
      // the first pair restores "report.txt".
      dialog.selectFile(chosen() == 1 ? proposed
                                      : QFileInfo(proposed).completeBaseName() + QLatin1Char('.') +
                                            Native(extension));
    }
  });
  // The program asks for itself where it must.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (!data.FileName.empty())
    dialog.selectFile(Native(data.FileName));
  // A refused name runs the same dialog object again instead of a new one.
  for (;;) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
      return IDCANCEL;
    const std::string path =
        CompleteFileName(dialog.selectedFiles().first().toStdString(),
                         Directory(data).toStdString(), FilterExtension(data, chosen()));
    if (Acceptable(path, data, save, parent)) {
      data.FileName = path;
      data.FilterIndex = chosen();
      return IDOK;
    }
  }
}

}  // namespace

TOpenSaveDialog::TData::TData(std::uint32_t flags, std::string_view filter,
                              std::string_view initialDir, std::string_view defExt)
    : Flags(flags), Filter(filter), InitialDir(initialDir), DefExt(defExt) {}

int TOpenSaveDialog::Execute() {
  if (const TFileDialogHook& hook = Hook()) {
    return RunHooked(hook, Data, IsSave(), Parent);
  }
  return RunQt(Data, IsSave(), Parent);
}

std::string CompleteFileName(std::string_view typed, std::string_view directory,
                             std::string_view defExt) {
  // With directory "/data/in" and extension "txt", "../notes" becomes "/data/notes.txt". An
  // absolute name ignores the directory, and a dot anywhere in the file name, even a leading one,
  // counts as an extension already given.
  QString path = QDir(Native(directory)).absoluteFilePath(Native(typed));
  if (!defExt.empty() && QFileInfo(path).fileName().indexOf(QLatin1Char('.')) < 0) {
    path += QLatin1Char('.') + Native(defExt);
  }
  return QDir::cleanPath(path).toStdString();
}

std::string FilterExtension(const TOpenSaveDialog::TData& data, int index) {
  if (index <= 1)
    return data.DefExt;
  const QStringList parts = QString::fromStdString(data.Filter).split(QLatin1Char('|'));
  // Parts alternate between description and pattern, so pair 2 has its pattern at 3. For
  // "Text|*.txt|Data|*.csv;*.tsv|" that is "*.csv;*.tsv", whose first pattern gives "csv".
  const qsizetype at = 2 * (index - 1) + 1;
  if (at >= parts.size())
    return data.DefExt;
  const QString pattern = parts[at].section(QLatin1Char(';'), 0, 0);
  // A pattern that does not begin with "*." names no plain extension, so DefExt serves.
  return pattern.startsWith(QStringLiteral("*.")) ? pattern.mid(2).toStdString() : data.DefExt;
}

TFileDialogHook SetFileDialogHook(TFileDialogHook hook) {
  // An empty hook puts the real dialogs back.
  return std::exchange(Hook(), std::move(hook));
}
