/*
 * Reads and writes a control's text through whichever Qt class its widget has. Both directions try
 * the classes in turn and convert between code page 1252 outside and QString inside. A widget of
 * another class reads as empty and ignores a write.
 */
#include "platform/gui/control_text.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/core/code_page_1252.h"
#include "platform/gui/control_widgets.h"
#include "platform/gui/qt_text.h"

namespace {

// A multi-line edit keeps line feeds; its text has CR LF between lines.
QString WithCrLf(QString text) {
  // Expects bare line feeds: "a\nb" becomes "a\r\nb", while a CR LF already there would get a
  // second CR.
  return text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}
QString WithoutCrLf(QString text) {
  return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

QString Text(const QWidget* control) {
  if (auto* label = qobject_cast<const QLabel*>(control))
    return label->text();
  if (auto* line = qobject_cast<const QLineEdit*>(control))
    return line->text();
  // TMultiLineEdit has no Q_OBJECT, so qobject_cast could not tell it from other plain text edits.
  if (auto* multi = dynamic_cast<const TMultiLineEdit*>(control)) {
    return WithCrLf(multi->toPlainText());
  }
  if (auto* button = qobject_cast<const QAbstractButton*>(control))
    return button->text();
  if (auto* group = qobject_cast<const QGroupBox*>(control))
    return group->title();
  return {};
}

}  // namespace

std::string ControlText(const QWidget* control) {
  if (!control)
    return {};
  // Every text a control holds came through code page 1252.
  return Utf8ToCp1252(Text(control).toStdString()).Bytes;
}

void SetControlText(QWidget* control, std::string_view text) {
  if (!control)
    return;
  const QString string = QtText(text);
  if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setText(string);
  } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
    // Comes before setText, so that Previous already is the new text when the validator runs and a
    // shorter text does not count as a deletion.
    SetAcceptedText(*line, string);
    line->setText(string);
  } else if (auto* multi = dynamic_cast<TMultiLineEdit*>(control)) {
    multi->setPlainText(WithoutCrLf(string));
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    button->setText(string);
  } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
    group->setTitle(string);
  }
}
