/*
 * Turns each control of a dialog template into a Qt widget and gives it the Windows behaviour that
 * Qt lacks. BuildDialogControls makes one pass in template order, creating the widget, then
 * setting its id, geometry, enabled state and place in the tab chain, and gathering radio buttons
 * into groups. Only when all geometry is known do the later steps run: they pair edits with
 * labels, stack the children in reading order and push the group boxes to the back. The widgets
 * are children of the dialog, which owns them; the returned lists only point at them.
 */
#include "platform/gui/dialog_controls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <algorithm>
#include <iterator>

#include "platform/gui/control_widgets.h"
#include "platform/gui/qt_text.h"
#include "platform/gui/window_messages.h"
#include "platform/resources/image_resource.h"

namespace {

Qt::Alignment EditAlignment(std::uint32_t style) {
  if (style & ES_CENTER)
    return Qt::AlignHCenter | Qt::AlignVCenter;
  if (style & ES_RIGHT)
    return Qt::AlignRight | Qt::AlignVCenter;
  return Qt::AlignLeft | Qt::AlignVCenter;
}

// The low four bits hold one static type as a number, not separate flags, so they are compared
// whole.
Qt::Alignment StaticAlignment(std::uint32_t style) {
  switch (style & 0x0F) {
    case SS_CENTER:
      return Qt::AlignHCenter | Qt::AlignTop;
    case SS_RIGHT:
      return Qt::AlignRight | Qt::AlignTop;
    default:
      return Qt::AlignLeft | Qt::AlignTop;
  }
}

QWidget* MakeEdit(QWidget& dialog, const TControlTemplate& control) {
  const std::uint32_t style = control.Style;
  if (style & ES_MULTILINE) {
    auto* edit = new TMultiLineEdit(&dialog, (style & ES_WANTRETURN) != 0);
    edit->Rules.LineBreaksAreTwoBytes = true;
    edit->Rules.UpperCase = (style & ES_UPPERCASE) != 0;
    edit->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAlwaysOn
                                                          : Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAlwaysOn
                                                            : Qt::ScrollBarAlwaysOff);
    if (!(style & WS_BORDER))
      edit->setFrameShape(QFrame::NoFrame);
    edit->setPlainText(QtText(control.Text));
    return edit;
  }
  auto* edit = new QLineEdit(&dialog);
  auto* filter = new TLineEditFilter(edit);
  filter->Rules.UpperCase = (style & ES_UPPERCASE) != 0;
  edit->setValidator(filter);
  // Keeps the filter's Previous in step with each text the edit takes on, typed or set by code.
  // With the filter as context, the connection ends when the filter is destroyed.
  QObject::connect(edit, &QLineEdit::textChanged, filter,
                   [filter](const QString& text) { filter->Previous = text; });
  edit->setAlignment(EditAlignment(style));
  edit->setFrame((style & WS_BORDER) != 0);
  SetAcceptedText(*edit, QtText(control.Text));
  edit->setText(QtText(control.Text));
  return edit;
}

// The control's text is the icon's resource number in decimal. When no image is found the label is
// still made, with an empty pixmap, so the control keeps its id and place. Of several images the
// first is used.
QWidget* MakeIcon(QWidget& dialog, const TControlTemplate& control) {
  auto* label = new QLabel(&dialog);
  const std::vector<std::span<const unsigned char>> images =
      FindImageResources(std::atoi(control.Text.c_str()));
  QPixmap pixmap;
  if (!images.empty()) {
    pixmap.loadFromData(images.front().data(), static_cast<uint>(images.front().size()));
  }
  label->setPixmap(pixmap);
  return label;
}

QAbstractButton* MakeButton(QWidget& dialog, const TControlTemplate& control) {
  switch (control.Kind) {
    case TControlKind::AutoCheckBox:
      return new QCheckBox(QtText(control.Text), &dialog);
    case TControlKind::AutoRadioButton: {
      // The button group keeps one checked; auto-exclusive tells screen
      // readers it is a radio button, not a check box.
      return new QRadioButton(QtText(control.Text), &dialog);
    }
    default: {
      auto* button = new TButtonWidget(QtText(control.Text), &dialog);
      // With auto-default on, Enter presses the button that has the focus, and the default button
      // when the focus is elsewhere.
      button->setAutoDefault(true);
      // A button becomes the default by its kind or by its style. The style's low four bits are
      // one number, so by style a button is either default or owner-drawn, not both.
      button->setDefault(control.Kind == TControlKind::DefPushButton ||
                         (control.Style & 0x0F) == BS_DEFPUSHBUTTON);
      button->SetOwnerDraw((control.Style & 0x0F) == BS_OWNERDRAW);
      return button;
    }
  }
}

// The arrow keys move to the next or previous radio button of the group,
// round its ends, and check it, as the dialog manager does.
class TRadioArrows : public QObject {
 public:
  // The group is also the parent, so the filter lives no longer than the group it refers to.
  explicit TRadioArrows(QButtonGroup& group) : QObject(&group), Group(group) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress)
      return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    int step = 0;
    if (key == Qt::Key_Down || key == Qt::Key_Right)
      step = 1;
    if (key == Qt::Key_Up || key == Qt::Key_Left)
      step = -1;
    const QList<QAbstractButton*> buttons = Group.buttons();
    const auto at = buttons.indexOf(static_cast<QAbstractButton*>(watched));
    if (step == 0 || at < 0)
      return false;
    for (qsizetype i = 1; i < buttons.size(); ++i) {
      // Adding the size i times keeps the left side of % from going negative. With three buttons,
      // at 0 and step -1, i = 1 gives (0 - 1 + 3) % 3 = 2 and i = 2 gives (0 - 2 + 6) % 3 = 1. The
      // loop stops short of coming back to the starting button, and disabled or hidden ones are
      // passed over.
      QAbstractButton* next = buttons[(at + step * i + buttons.size() * i) % buttons.size()];
      if (next->isEnabled() && next->isVisibleTo(next->window())) {
        next->setFocus(Qt::OtherFocusReason);
        // click, unlike setChecked, also emits clicked, which BuildDialogControls turns into
        // BN_CLICKED for the dialog's window.
        next->click();
        break;
      }
    }
    // The arrow key is used up even when no other button could take it, so it cannot carry the
    // focus out of the group.
    return true;
  }

 private:
  QButtonGroup& Group;
};

// The group box of Windows: its frame runs through the middle of the title,
// so the rows laid out below the title's line stay clear of it.
class TGroupBoxWidget : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // Two rectangles one pixel apart give the etched line. The extra pixel taken off leaves room
    // for the shifted one: in a box 100 wide the dark one covers columns 0 to 98 and the light one
    // 1 to 99.
    const QRect frame = rect().adjusted(0, FrameTop(*this), -1, -1);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.adjusted(1, 1, 0, 0));
    const QString text = title();
    if (text.isEmpty())
      return;
    const int left = metrics.averageCharWidth() * 3 / 2;
    // The markers are left out of the measure because they are not drawn; the 4 leaves two pixels
    // of gap on either side of the centred title.
    const int width = metrics.horizontalAdvance(QString(text).remove(QLatin1Char('&'))) + 4;
    const QRect band(left, 0, std::min(width, rect().width() - left), metrics.height());
    // Wipes out the frame line behind the title, so it has to come after the frame and before the
    // text.
    painter.fillRect(band, palette().window());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(band, Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic, text);
  }

 public:
  static int FrameTop(const QWidget& box) { return QFontMetrics(box.font()).height() / 2; }
};

// Double ampersands are parked as a control character while the single ones are removed, then come
// back as one: "Save && E&xit" becomes "Save & Exit".
QString WithoutMnemonics(QString text) {
  text.replace(QLatin1String("&&"), QLatin1String("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QLatin1String("\x01"), QLatin1String("&"));
  return text.trimmed();
}

// The label a screen reader names an edit by: the nearest static text (or
// radio button, for the edit of its "Other" choice) to its left on the same
// row, else the nearest one just above it.
QWidget* LabelOf(const QWidget& edit, const std::vector<QWidget*>& labels) {
  const QRect at = edit.geometry();
  QWidget* best = nullptr;
  int bestDistance = 0;
  for (QWidget* label : labels) {
    const QRect r = label->geometry();
    const bool sameRow = r.top() <= at.bottom() && r.bottom() >= at.top();
    // -1 means no candidate. On the same row the distance is the gap to the left: a label ending
    // at 50 beside an edit starting at 60 scores 10. A label above must overlap the edit sideways
    // and lie within twice its height; a gap of 5 there scores 1005. On a tie the label that comes
    // first in the list stays.
    int distance = -1;
    if (sameRow && r.right() < at.left()) {
      distance = at.left() - r.right();
    } else if (r.bottom() < at.top() && r.left() < at.right() && r.right() > at.left() &&
               at.top() - r.bottom() <= at.height() * 2) {
      distance = 1000 + at.top() - r.bottom();  // a row above counts after the same row
    }
    if (distance >= 0 && (!best || distance < bestDistance)) {
      best = label;
      bestDistance = distance;
    }
  }
  return best;
}

// Screen readers walk a dialog's children in their stacking order: rows from
// the top, each from the left, as a sighted reader reads the dialog. The tab
// order is the template's and stays as it is.
void StackInReadingOrder(std::vector<QWidget*> widgets) {
  std::stable_sort(widgets.begin(), widgets.end(), [](const QWidget* a, const QWidget* b) {
    return a->geometry().top() < b->geometry().top();
  });
  // A row: the widgets whose top lies within half a line of the row's first.
  for (auto row = widgets.begin(); row != widgets.end();) {
    const QWidget& first = **row;
    // For a first widget at top 100, 20 high with a 14-pixel font, last is 100 + 7 + 1 = 108, so a
    // top of 108 joins the row and 109 starts the next. Taking the smaller height keeps a tall
    // multi-line edit from drawing the rows beside it into its own.
    const int last =
        first.geometry().top() + std::min(first.height(), first.fontMetrics().height()) / 2 + 1;
    auto end = std::find_if(row, widgets.end(),
                            [last](const QWidget* w) { return w->geometry().top() > last; });
    std::stable_sort(row, end, [](const QWidget* a, const QWidget* b) {
      return a->geometry().left() < b->geometry().left();
    });
    row = end;
  }
  // Each raise puts a widget on top of those before it, so the children end up in exactly this
  // order.
  for (QWidget* widget : widgets)
    widget->raise();
}

bool TakesFocus(TControlKind kind) {
  return kind != TControlKind::Static && kind != TControlKind::GroupBox &&
         kind != TControlKind::Icon;
}

// Every edit is named by its label, and every radio button tells the group
// box around it.
void NameForScreenReaders(const std::vector<QWidget*>& widgets,
                          const std::vector<QGroupBox*>& groupBoxes) {
  // Gathered before any edit is named, so a label may come after its edit in the template. Empty
  // statics are left out, since they would name nothing.
  std::vector<QWidget*> labels;
  for (QWidget* widget : widgets) {
    auto* label = qobject_cast<QLabel*>(widget);
    auto* radio = qobject_cast<QRadioButton*>(widget);
    if ((label && !label->text().isEmpty()) || radio)
      labels.push_back(widget);
  }
  for (QWidget* widget : widgets) {
    if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget)) {
      QWidget* label = LabelOf(*widget, labels);
      // A label names one edit only: the first to claim it stays its buddy. LabelOf may answer
      // null, which qobject_cast passes through.
      if (auto* text = qobject_cast<QLabel*>(label); text && !text->buddy()) {
        text->setBuddy(widget);
      } else if (auto* radio = qobject_cast<QRadioButton*>(label)) {
        widget->setAccessibleName(WithoutMnemonics(radio->text()));
      }
    } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
      for (const QGroupBox* group : groupBoxes) {
        // Both rectangles are in the dialog's coordinates, as boxes and buttons are siblings.
        // Where boxes nest, the later one in the template gives the description.
        if (group->geometry().contains(radio->geometry().center()))
          radio->setAccessibleDescription(WithoutMnemonics(group->title()));
      }
    }
  }
}

}  // namespace

int GroupBoxFrameTop(const QWidget& groupBox) {
  return TGroupBoxWidget::FrameTop(groupBox);
}

TDialogControls BuildDialogControls(QWidget& dialog, const TDialogTemplate& dialogTemplate,
                                    const TDialogMetrics& metrics) {
  TDialogControls controls;
  std::vector<QGroupBox*> groupBoxes;
  QButtonGroup* radioGroup = nullptr;
  TRadioArrows* arrows = nullptr;
  QWidget* previousTabStop = nullptr;
  bool first = true;
  for (const TControlTemplate& control : dialogTemplate.Controls) {
    // Radio buttons check each other out from one WS_GROUP control to the next.
    if (first || (control.Style & WS_GROUP))
      radioGroup = nullptr;
    first = false;

    QWidget* widget = nullptr;
    switch (control.Kind) {
      case TControlKind::Edit:
        widget = MakeEdit(dialog, control);
        break;
      case TControlKind::Static: {
        auto* label = new QLabel(QtText(control.Text), &dialog);
        label->setWordWrap(true);
        label->setAlignment(StaticAlignment(control.Style));
        label->setTextFormat(Qt::PlainText);
        widget = label;
        break;
      }
      case TControlKind::GroupBox: {
        auto* group = new TGroupBoxWidget(QtText(control.Text), &dialog);
        // The box covers the controls it frames, so the mouse has to pass through it.
        group->setAttribute(Qt::WA_TransparentForMouseEvents);
        groupBoxes.push_back(group);
        widget = group;
        break;
      }
      case TControlKind::Icon:
        widget = MakeIcon(dialog, control);
        break;
      default: {
        QAbstractButton* button = MakeButton(dialog, control);
        if (control.Kind == TControlKind::AutoRadioButton) {
          if (!radioGroup) {
            radioGroup = new QButtonGroup(&dialog);
            radioGroup->setExclusive(true);
            arrows = new TRadioArrows(*radioGroup);
          }
          radioGroup->addButton(button);
          button->installEventFilter(arrows);
        }
        if (control.Kind != TControlKind::PushButton &&
            control.Kind != TControlKind::DefPushButton) {
          QObject::connect(button, &QAbstractButton::clicked, button,
                           [button] { NotifyParent(*button, BN_CLICKED); });
        }
        widget = button;
        break;
      }
    }
    SetControlId(*widget, control.Id);
    widget->setGeometry(metrics.ToPixels(control.Rect));
    if (control.Style & WS_DISABLED)
      widget->setEnabled(false);
    if (!TakesFocus(control.Kind)) {
      // The focus policy decides what Tab reaches, and TDialog picks its first focus by it. A
      // control without WS_TABSTOP can still be clicked into, but stays out of the chain built
      // here.
      widget->setFocusPolicy(Qt::NoFocus);
    } else if (control.Style & WS_TABSTOP) {
      widget->setFocusPolicy(Qt::StrongFocus);
      if (previousTabStop)
        QWidget::setTabOrder(previousTabStop, widget);
      previousTabStop = widget;
    } else {
      widget->setFocusPolicy(Qt::ClickFocus);
    }
    controls.InOrder.push_back(widget);
    // An id of -1 marks a control that is not looked up. If an id occurs twice, emplace keeps the
    // first widget.
    if (control.Id != -1)
      controls.ById.emplace(control.Id, widget);
  }
  // Works from the widgets' positions, so it must wait until the loop has placed every control.
  NameForScreenReaders(controls.InOrder, groupBoxes);
  std::vector<QWidget*> framed;
  std::copy_if(controls.InOrder.begin(), controls.InOrder.end(), std::back_inserter(framed),
               [](const QWidget* w) { return !qobject_cast<const QGroupBox*>(w); });
  StackInReadingOrder(std::move(framed));
  // A group box is drawn behind what it frames.
  for (QGroupBox* group : groupBoxes)
    group->lower();
  return controls;
}
