/*
 * Supplies the Qt widgets behind the controls, with their notifications, painting and input
 * checks. Clicks and owner drawing go as messages to the window of the parent widget, with the id
 * kept as a property of the control. Edits share one set of rules: Accept turns a proposed text
 * into the text to keep or refuses it, asked by the validator of a single-line edit and by Checked
 * in a multi-line one. The list model stores code page 1252 and converts a line when the view asks
 * for it.
 */
#include "platform/gui/control_widgets.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>

#include "platform/core/code_page_1252.h"
#include "platform/core/validator.h"
#include "platform/gui/dc.h"
#include "platform/gui/qt_text.h"
#include "platform/gui/window_bridge.h"

namespace {

constexpr const char* IdProperty = "kestravoControlId";

// Upper case within code page 1252: a letter whose capital the code page
// cannot hold stays as it is.
char32_t UpperWithin1252(char32_t c) {
  const char32_t upper = QChar::toUpper(c);
  // The micro sign U+00B5 stays, as its capital U+039C is not in the code page.
  return CodePointToCp1252(upper) ? upper : c;
}

}  // namespace

void SetControlId(QWidget& control, int id) {
  control.setProperty(IdProperty, id);
}

int ControlId(const QWidget& control) {
  // A widget that was given no id answers 0.
  return control.property(IdProperty).toInt();
}

void NotifyParent(QWidget& control, unsigned notifyCode) {
  TWindow* parent = TWindowBridge::WindowOf(control.parentWidget());
  if (!parent)
    return;
  // The id takes the low word and the code the high word, so an id must fit 16 bits. The control's
  // window object travels in the LPARAM, where Win32 has a handle.
  parent->HandleMessage(WM_COMMAND,
                        MAKEWPARAM(static_cast<unsigned>(ControlId(control)), notifyCode),
                        reinterpret_cast<LPARAM>(TWindowBridge::WindowOf(&control)));
}

TButtonWidget::TButtonWidget(const QString& text, QWidget* parent) : QPushButton(text, parent) {
  connect(this, &QPushButton::clicked, this, [this] { NotifyParent(*this, BN_CLICKED); });
}

void TButtonWidget::paintEvent(QPaintEvent* event) {
  TWindow* parent = TWindowBridge::WindowOf(parentWidget());
  if (!OwnerDraw || !parent) {
    QPushButton::paintEvent(event);
    return;
  }
  QPainter painter(this);
  TDC dc(painter);
  DRAWITEMSTRUCT draw;
  draw.CtlType = ODT_BUTTON;
  draw.CtlID = static_cast<unsigned>(ControlId(*this));
  draw.itemAction = ODA_DRAWENTIRE;
  draw.itemState = (isDown() ? ODS_SELECTED : 0u) | (hasFocus() ? ODS_FOCUS : 0u) |
                   (isEnabled() ? 0u : ODS_DISABLED);
  draw.hwndItem = TWindowBridge::WindowOf(this);
  // The message points to objects on this stack frame, so the handler may not keep them after it
  // returns.
  draw.hDC = &dc;
  draw.rcItem = TRect(0, 0, width(), height());
  parent->HandleMessage(WM_DRAWITEM, draw.CtlID, reinterpret_cast<LPARAM>(&draw));
}

// The order matters: characters become bytes first, the validator then works on those bytes, and
// the length is taken from what it leaves.
std::optional<QString> TEditRules::Accept(const QString& text, bool suppressFill) const {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  int lineBreaks = 0;
  for (const char32_t c : text.toUcs4()) {
    const std::optional<unsigned char> byte = CodePointToCp1252(UpperCase ? UpperWithin1252(c) : c);
    if (!byte)
      return std::nullopt;
    if (*byte == '\n')
      ++lineBreaks;
    bytes.push_back(static_cast<char>(*byte));
  }
  if (Validator && !Validator->IsValidInput(bytes, suppressFill))
    return std::nullopt;
  // With LineBreaksAreTwoBytes "ab\ncd" has 5 bytes here but counts as 6, so a MaxBytes of 5
  // refuses it.
  const int length = static_cast<int>(bytes.size()) + (LineBreaksAreTwoBytes ? lineBreaks : 0);
  if (MaxBytes >= 0 && length > MaxBytes)
    return std::nullopt;
  return QtText(bytes);
}

QValidator::State TLineEditFilter::validate(QString& input, int& pos) const {
  // A shorter text is a deletion: the validator adds no literals to it.
  const std::optional<QString> accepted = Rules.Accept(input, input.size() < Previous.size());
  if (!accepted)
    return Invalid;
  // The cursor moves by what the rules added: "12" with the cursor at 2 that becomes "12-" puts it
  // at 3. This needs the old length, so input is replaced afterwards.
  pos = std::clamp(pos + static_cast<int>(accepted->size() - input.size()), 0,
                   static_cast<int>(accepted->size()));
  input = *accepted;
  return Acceptable;
}

TEditRules* EditRulesOf(QWidget& edit) {
  if (auto* line = qobject_cast<QLineEdit*>(&edit)) {
    auto* filter = dynamic_cast<TLineEditFilter*>(const_cast<QValidator*>(line->validator()));
    return filter ? &filter->Rules : nullptr;
  }
  if (auto* multi = dynamic_cast<TMultiLineEdit*>(&edit))
    return &multi->Rules;
  return nullptr;
}

// A multi-line edit needs nothing here, since Checked takes the earlier text itself.
void SetAcceptedText(QWidget& edit, const QString& text) {
  if (auto* line = qobject_cast<QLineEdit*>(&edit)) {
    if (auto* filter = dynamic_cast<TLineEditFilter*>(const_cast<QValidator*>(line->validator()))) {
      filter->Previous = text;
    }
  }
}

TMultiLineEdit::TMultiLineEdit(QWidget* parent, bool wantReturn)
    : QPlainTextEdit(parent), WantReturn(wantReturn) {
  setTabChangesFocus(true);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

// The edit is carried out first and its result judged, since QPlainTextEdit has no validator to
// ask beforehand.
template <class TEditing>
void TMultiLineEdit::Checked(TEditing editing) {
  const QString before = toPlainText();
  const int cursorBefore = textCursor().position();
  editing();
  const QString after = toPlainText();
  if (after == before)
    return;
  const std::optional<QString> accepted = Rules.Accept(after, after.size() < before.size());
  // A text accepted as it is stays untouched, which keeps the undo history that setPlainText would
  // clear.
  if (accepted && *accepted == after)
    return;
  const int cursor = textCursor().position();
  // Keeps the correction from being signalled as one more change.
  const QSignalBlocker blocker(this);
  setPlainText(accepted ? *accepted : before);
  QTextCursor restored = textCursor();
  // setPlainText puts the cursor at the start. An accepted text gets it where the edit left it, a
  // refused one where it was before, cut to the length the text now has.
  restored.setPosition(
      std::min(accepted ? cursor : cursorBefore, static_cast<int>(toPlainText().size())));
  setTextCursor(restored);
}

void TMultiLineEdit::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && !WantReturn && !(event->modifiers() & Qt::ControlModifier)) {
    event->ignore();  // the dialog's default button takes it
    return;
  }
  if (enter) {
    Checked([this] { textCursor().insertText(QStringLiteral("\n")); });
    return;
  }
  Checked([this, event] { QPlainTextEdit::keyPressEvent(event); });
}

void TMultiLineEdit::insertFromMimeData(const QMimeData* source) {
  // Paste and drop arrive here as one change, so a refused text is taken back whole.
  Checked([this, source] { QPlainTextEdit::insertFromMimeData(source); });
}

int TListBoxModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(LineTexts.size());
}

QVariant TListBoxModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
    return {};
  return QtText(LineTexts[static_cast<std::size_t>(index.row())]);
}

int TListBoxModel::Insert(int index, std::string line) {
  const int count = rowCount();
  // With three lines both -1 and 7 append at 3, and the answer is the place really used.
  if (index < 0 || index > count)
    index = count;
  // The view follows the model through these begin and end calls, so the lines may change only
  // between them.
  beginInsertRows(QModelIndex(), index, index);
  LineTexts.insert(LineTexts.begin() + index, std::move(line));
  endInsertRows();
  return index;
}

bool TListBoxModel::Remove(int index) {
  // An index out of range is refused before the view is told of a removal.
  if (index < 0 || index >= rowCount())
    return false;
  beginRemoveRows(QModelIndex(), index, index);
  LineTexts.erase(LineTexts.begin() + index);
  endRemoveRows();
  return true;
}

void TListBoxModel::Clear() {
  beginResetModel();
  LineTexts.clear();
  endResetModel();
}
