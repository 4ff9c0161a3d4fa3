#include "platform/gui/picture_edit.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

#include "platform/core/code_page_1252.h"
#include "platform/core/picture_validator.h"
#include "platform/gui/control_widgets.h"
#include "platform/gui/mask_editing.h"
#include "platform/gui/qt_text.h"

namespace {

// Takes the line edit's keys that change its text and carries them out by the
// mask's conventions; the other keys go on to the edit.
class TMaskKeys : public QObject {
 public:
  TMaskKeys(QLineEdit& line, std::string picture)
      : QObject(&line), Line(&line), Picture(std::move(picture)) {
    line.installEventFilter(this);
    line.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&line, &QWidget::customContextMenuRequested, this,
                     [this](const QPoint& at) { ShowContextMenu(at); });
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only key presses: other events also come while the edit is being destroyed.
    if (event->type() != QEvent::KeyPress || watched != Line || Line->isReadOnly())
      return false;
    auto& key = static_cast<QKeyEvent&>(*event);
    if (key.matches(QKeySequence::Paste)) {
      Paste();
    } else if (key.matches(QKeySequence::Cut)) {
      Cut();
    } else if (key.key() == Qt::Key_Backspace && !(key.modifiers() & ~Qt::ShiftModifier)) {
      Delete(true);
    } else if (key.key() == Qt::Key_Delete && key.modifiers() == Qt::NoModifier) {
      Delete(false);
    } else if (IsTyping(key)) {
      Type(key.text());
    } else {
      return false;
    }
    return true;
  }

 private:
  static bool IsTyping(const QKeyEvent& key) {
    const QString text = key.text();
    if (text.isEmpty() || text.front().unicode() < 0x20 || text.front().unicode() == 0x7F)
      return false;
    return !(key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) ||
           (key.modifiers() & Qt::AltModifier);  // AltGr comes as Ctrl+Alt
  }

  TMaskEditState Current() const {
    TMaskEditState state;
    state.Text = Utf8ToCp1252(Line->text().toStdString()).Bytes;
    if (Line->hasSelectedText()) {
      state.Start = Line->selectionStart();
      state.End = Line->selectionEnd();
    } else {
      state.Start = state.End = Line->cursorPosition();
    }
    return state;
  }

  // The edit's own rules: characters of code page 1252, case, length, mask.
  TMaskCheck Check() const {
    return [this](std::string& text, bool suppressFill) {
      const TEditRules* rules = EditRulesOf(*Line);
      if (!rules)
        return false;
      const std::optional<QString> accepted = rules->Accept(QtText(text), suppressFill);
      if (!accepted)
        return false;
      text = Utf8ToCp1252(accepted->toStdString()).Bytes;
      return true;
    };
  }

  void Show(const TMaskEditState& state) {
    const QString text = QtText(state.Text);
    if (text != Line->text()) {
      // The text has passed the rules already: the edit's own check would
      // fill in literals again that were just deleted.
      const QValidator* validator = Line->validator();
      Line->setValidator(nullptr);
      Line->setText(text);
      Line->setValidator(validator);
    }
    if (state.Start == state.End) {
      Line->setCursorPosition(state.Start);
    } else {
      Line->setSelection(state.Start, state.End - state.Start);
    }
  }

  void Type(const QString& typed) {
    const TCp1252Conversion bytes = Utf8ToCp1252(typed.toStdString());
    if (!bytes.Ok)
      return;
    if (const std::optional<TMaskEditState> after =
            TypeIntoMask(Picture, Current(), bytes.Bytes, Check())) {
      Show(*after);
    }
  }

  void Delete(bool backward) { Show(DeleteInMask(Current(), backward, Check())); }

  void Paste() {
    // Only the characters code page 1252 holds can be typed.
    QString text;
    for (const char32_t c : QGuiApplication::clipboard()->text().toUcs4()) {
      if (CodePointToCp1252(c))
        text += QString::fromUcs4(&c, 1);
    }
    Type(text);
  }

  void Cut() {
    if (!Line->hasSelectedText() || Line->echoMode() != QLineEdit::Normal)
      return;
    QGuiApplication::clipboard()->setText(Line->selectedText());
    Delete(false);
  }

  // The edit's own menu, with Cut, Paste and Delete going through the mask.
  void ShowContextMenu(const QPoint& at) {
    QPointer<QMenu> menu = Line->createStandardContextMenu();
    for (QAction* action : menu->actions()) {
      const QString name = action->objectName();
      if (name != QLatin1String("edit-cut") && name != QLatin1String("edit-paste") &&
          name != QLatin1String("edit-delete")) {
        continue;
      }
      QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
      QObject::connect(action, &QAction::triggered, this, [this, name] {
        if (name == QLatin1String("edit-cut")) {
          Cut();
        } else if (name == QLatin1String("edit-paste")) {
          Paste();
        } else {
          Delete(false);
        }
      });
    }
    menu->exec(Line->mapToGlobal(at));
    delete menu.data();
  }

  QLineEdit* Line;  // the parent, which this object never outlives
  std::string Picture;
};

}  // namespace

TPictureEdit::TPictureEdit(TWindow* parent, int resourceId, int textLength, std::string picture)
    : TEdit(parent, resourceId, textLength), Picture(std::move(picture)) {
  SetValidator(new TPXPictureValidator(Picture, true));
}

void TPictureEdit::InitWidget(QWidget& widget) {
  TEdit::InitWidget(widget);
  if (auto* line = qobject_cast<QLineEdit*>(&widget))
    new TMaskKeys(*line, Picture);
}
