/*
 * Adds completions and a byte counter to a single-line or multi-line edit from outside, by
 * following its textChanged signal. A change makes the completer match the text before the cursor
 * again, and the label count the stored bytes again. The helpers at the top hide the difference
 * between the two Qt edit classes. BytesLeftText and ShownCompletions find the attached objects
 * through the edit itself, so no table of them is kept.
 */
#include "platform/gui/edit_assist.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>

#include "platform/core/code_page_1252.h"
#include "platform/gui/control_widgets.h"
#include "platform/gui/qt_text.h"

namespace {

// Used twice: as the label's object name, and as the property of the edit through which
// BytesLeftText reaches the label.
constexpr const char* kBytesLeftName = "kestravo-bytes-left";

QString TextOf(const QWidget& edit) {
  if (auto* line = qobject_cast<const QLineEdit*>(&edit))
    return line->text();
  if (auto* multi = qobject_cast<const QPlainTextEdit*>(&edit))
    return multi->toPlainText();
  return {};
}

// What the edit holds before its cursor.
QString TextBeforeCursor(const QWidget& edit) {
  if (auto* line = qobject_cast<const QLineEdit*>(&edit))
    return line->text().left(line->cursorPosition());
  if (auto* multi = qobject_cast<const QPlainTextEdit*>(&edit))
    return multi->toPlainText().left(multi->textCursor().position());
  return {};
}

void ReplaceText(QWidget& edit, const QString& text) {
  if (auto* line = qobject_cast<QLineEdit*>(&edit)) {
    line->setText(text);
  } else if (auto* multi = qobject_cast<QPlainTextEdit*>(&edit)) {
    multi->setPlainText(text);
    // setPlainText leaves the cursor at the start. textCursor returns a copy, so the moved cursor
    // has to be set back for typing to go on after the text.
    QTextCursor cursor = multi->textCursor();
    cursor.movePosition(QTextCursor::End);
    multi->setTextCursor(cursor);
  }
}

// The connection ends with the context object, so the handler cannot run on a completer or label
// that is already gone.
void WhenTextChanges(QWidget& edit, QObject* context, const std::function<void()>& changed) {
  if (auto* line = qobject_cast<QLineEdit*>(&edit))
    QObject::connect(line, &QLineEdit::textChanged, context, changed);
  if (auto* multi = qobject_cast<QPlainTextEdit*>(&edit))
    QObject::connect(multi, &QPlainTextEdit::textChanged, context, changed);
}

// The bytes the text takes in the record: one a character, two a line break
// of a multi-line edit.
int StoredBytes(QWidget& edit) {
  const QString text = TextOf(edit);
  const TEditRules* rules = EditRulesOf(edit);
  // Counts code points, not UTF-16 units. A line break is a single "\n" here, so multi-line text
  // adds one more for each: "ab", a break and "cd" are 5 code points and 6 bytes.
  int bytes = static_cast<int>(text.toUcs4().size());
  if (rules && rules->LineBreaksAreTwoBytes)
    bytes += static_cast<int>(text.count(QLatin1Char('\n')));
  return bytes;
}

}  // namespace

void AttachCompletions(QWidget& edit, const std::vector<std::string>& texts) {
  auto* model = new QStandardItemModel(&edit);
  for (const std::string& text : texts) {
    QString full = QtText(text);
    full.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    auto* item = new QStandardItem;
    item->setData(full, Qt::EditRole);
    // One line a text in the list; its line breaks shown as a mark.
    item->setData(QString(full).replace(QLatin1Char('\n'), QStringLiteral(" \u21b5 ")),
                  Qt::DisplayRole);
    model->appendRow(item);
  }
  auto* completer = new QCompleter(model, &edit);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  // Declares the rows to be in no sorted order, so the completer scans them all and offers matches
  // in the order given.
  completer->setModelSorting(QCompleter::UnsortedModel);
  completer->setCompletionRole(Qt::EditRole);
  completer->setCompletionMode(QCompleter::PopupCompletion);
  // With setWidget the completer neither follows the typing nor inserts the choice by itself, but
  // it works for both kinds of edit. The two connections below do that work.
  completer->setWidget(&edit);
  completer->setObjectName(QStringLiteral("kestravo-completer"));
  QObject::connect(completer, qOverload<const QString&>(&QCompleter::activated), &edit,
                   [&edit](const QString& text) { ReplaceText(edit, text); });
  WhenTextChanges(edit, completer, [completer, &edit] {
    // An empty prefix would match every text, so the list is closed instead of offering them all.
    const QString prefix = TextBeforeCursor(edit);
    // Only while the user types into it: not when its text is set.
    if (prefix.isEmpty() || edit.window()->focusWidget() != &edit) {
      completer->popup()->hide();
      return;
    }
    completer->setCompletionPrefix(prefix);
    // A single match that equals the typed text offers nothing new, as "oslo" against a lone
    // "Oslo". ReplaceText also brings control back here after a choice, and this test then keeps
    // the list closed if no longer text matches.
    const bool onlyItself =
        completer->completionCount() == 1 &&
        completer->currentCompletion().compare(prefix, Qt::CaseInsensitive) == 0;
    if (completer->completionCount() == 0 || onlyItself) {
      completer->popup()->hide();
      return;
    }
    QRect below = edit.rect();
    below.setTop(edit.height() / 2);
    completer->complete(below);
  });
}

void AttachBytesLeft(QWidget& edit) {
  QWidget* parent = edit.parentWidget();
  if (!parent)
    return;
  // A sibling of the edit, not a child, since a child would be clipped to the edit's own area.
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(kBytesLeftName));
  label->setAlignment(Qt::AlignRight | Qt::AlignTop);
  QFont font = label->font();
  font.setPixelSize(9);
  label->setFont(font);
  // Read only once, so the edit needs its final place before this call. An edit with top 10 and
  // height 20 has its bottom at 29, which puts the label at 30.
  const QRect under = edit.geometry();
  label->setGeometry(under.left(), under.bottom() + 1, under.width(), 11);
  edit.setProperty(kBytesLeftName, QVariant::fromValue(static_cast<QObject*>(label)));
  const auto update = [label, &edit] {
    const TEditRules* rules = EditRulesOf(edit);
    const int most = rules ? rules->MaxBytes : -1;
    // Without rules or with a negative limit there is nothing to count against, and the label
    // keeps its text.
    if (most < 0)
      return;
    const int left = most - StoredBytes(edit);
    label->setText(QStringLiteral("%1 %2 left").arg(left).arg(left == 1 ? "byte" : "bytes"));
  };
  WhenTextChanges(edit, label, update);
  update();
  // Qt leaves a child hidden when it is added to a parent that is already visible, unless it is
  // shown explicitly.
  label->show();
}

std::string BytesLeftText(const QWidget& edit) {
  auto* label = qobject_cast<QLabel*>(edit.property(kBytesLeftName).value<QObject*>());
  return label ? label->text().toStdString() : std::string();
}

std::vector<std::string> ShownCompletions(const QWidget& edit) {
  std::vector<std::string> shown;
  auto* completer = edit.findChild<QCompleter*>(QStringLiteral("kestravo-completer"));
  if (!completer || !completer->popup()->isVisible())
    return shown;
  // The completer's filtered model, whose rows are just the current matches, not all texts
  // attached.
  QAbstractItemModel* model = completer->completionModel();
  for (int row = 0; row < model->rowCount(); ++row) {
    const QString text = model->index(row, 0).data(Qt::EditRole).toString();
    std::string bytes;
    // A character that code page 1252 lacks comes out as "?".
    for (const char32_t c : text.toUcs4())
      bytes.push_back(static_cast<char>(CodePointToCp1252(c).value_or('?')));
    shown.push_back(bytes);
  }
  return shown;
}
