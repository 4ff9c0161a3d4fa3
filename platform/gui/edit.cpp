/*
 * Ties a dialog's edit control to its Qt widget. Settings made before the widget exists wait in
 * members until InitWidget hands them over; SetCueBanner and SetValidator also update a widget
 * that is already there. The TEdit owns the validator, while the widget's rules hold only a plain
 * pointer to it, so SetValidator and Destroy must keep the two in step.
 */
#include "platform/gui/edit.h"

#include <QLineEdit>
#include <QTextCursor>

#include "platform/gui/control_widgets.h"
#include "platform/gui/edit_assist.h"
#include "platform/gui/message_beep.h"
#include "platform/gui/qt_text.h"
#include "platform/gui/window_messages.h"

TEdit::TEdit(TWindow* parent, int resourceId, int textLength)
    : TStatic(parent, resourceId, textLength) {}

TEdit::TEdit(TWindow* parent, int id, std::string_view text, int x, int y, int w, int h,
             int textLength)
    : TStatic(parent, id, text, x, y, w, h, textLength) {
  Attr.Style |= WS_BORDER;
}

TEdit::~TEdit() {
  // Has to run while Validator still exists, because the rules of a widget that outlives this
  // object would otherwise keep pointing to it.
  TEdit::Destroy();
}

void TEdit::Destroy(int retVal) {
  if (GetHandle()) {
    if (TEditRules* rules = EditRulesOf(*GetHandle()))
      rules->Validator = nullptr;
  }
  TStatic::Destroy(retVal);
}

QWidget* TEdit::MakeWidget(QWidget* parentWidget) {
  auto* line = new QLineEdit(parentWidget);
  line->setValidator(new TLineEditFilter(line));
  return line;
}

void TEdit::InitWidget(QWidget& widget) {
  if (TEditRules* rules = EditRulesOf(widget)) {
    // One less than the text length, for the terminating zero: length 50 allows 49 bytes.
    // AttachBytesLeft reads this limit at once, so it is set before that call.
    rules->MaxBytes = GetTextLength() - 1;
    rules->Validator = Validator.get();
  }
  if (auto* line = qobject_cast<QLineEdit*>(&widget)) {
    line->setMaxLength(GetTextLength() - 1);
    line->setPlaceholderText(QtText(CueBanner));
    if (!FromResource) {
      // Set before the signal is connected, so the initial text sends no EN_CHANGE.
      line->setText(QtText(GetCaption()));
      QObject::connect(line, &QLineEdit::textChanged, line,
                       [line] { NotifyParent(*line, EN_CHANGE); });
    }
  }
  if (!Completions.empty())
    AttachCompletions(widget, Completions);
  if (BytesLeft)
    AttachBytesLeft(widget);
}

void TEdit::SetCueBanner(std::string_view text) {
  CueBanner = std::string(text);
  if (auto* line = qobject_cast<QLineEdit*>(GetHandle()))
    line->setPlaceholderText(QtText(CueBanner));
}

void TEdit::SetValidator(TValidator* validator) {
  Validator.reset(validator);
  if (GetHandle()) {
    if (TEditRules* rules = EditRulesOf(*GetHandle()))
      rules->Validator = validator;
  }
}

// The end is settled first because it bounds the start. With 5 characters, (2, -1) selects from 2
// to 5, and (9, -1) becomes an empty range at 5.
void TEdit::SetSelection(int start, int end) {
  QWidget* widget = GetHandle();
  if (auto* line = qobject_cast<QLineEdit*>(widget)) {
    const int length = static_cast<int>(line->text().size());
    if (end < 0 || end > length)
      end = length;
    start = std::clamp(start, 0, end);
    line->setSelection(start, end - start);
  } else if (auto* multi = dynamic_cast<TMultiLineEdit*>(widget)) {
    const int length = static_cast<int>(multi->toPlainText().size());
    if (end < 0 || end > length)
      end = length;
    QTextCursor cursor = multi->textCursor();
    cursor.setPosition(std::clamp(start, 0, end));
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    multi->setTextCursor(cursor);
  }
}

bool TEdit::CanClose() {
  // The user cannot correct an edit that is disabled or not created, so its text does not hold the
  // dialog open.
  if (!Validator || !IsWindow() || !IsWindowEnabled())
    return true;
  if (Validator->IsValid(GetText()))
    return true;
  MessageBeep(0);
  SetFocus();
  return false;
}

std::size_t TEdit::Transfer(void* buffer, TTransferDirection direction) {
  return TransferText(buffer, direction);
}
