#include "platform/gui/dialog_controls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>

#include "platform/core/code_page_1252.h"
#include "platform/gui/control_widgets.h"
#include "platform/resources/image_resource.h"
#include "platform/gui/window_messages.h"

namespace {

QString Text(const std::string& cp1252) {
  return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

Qt::Alignment EditAlignment(std::uint32_t style) {
  if (style & ES_CENTER)
    return Qt::AlignHCenter | Qt::AlignVCenter;
  if (style & ES_RIGHT)
    return Qt::AlignRight | Qt::AlignVCenter;
  return Qt::AlignLeft | Qt::AlignVCenter;
}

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
    edit->setPlainText(Text(control.Text));
    return edit;
  }
  auto* edit = new QLineEdit(&dialog);
  auto* filter = new TLineEditFilter(edit);
  filter->Rules.UpperCase = (style & ES_UPPERCASE) != 0;
  edit->setValidator(filter);
  QObject::connect(edit, &QLineEdit::textChanged, filter,
                   [filter](const QString& text) { filter->Previous = text; });
  edit->setAlignment(EditAlignment(style));
  edit->setFrame((style & WS_BORDER) != 0);
  SetAcceptedText(*edit, Text(control.Text));
  edit->setText(Text(control.Text));
  return edit;
}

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
      return new QCheckBox(Text(control.Text), &dialog);
    case TControlKind::AutoRadioButton: {
      auto* radio = new QRadioButton(Text(control.Text), &dialog);
      radio->setAutoExclusive(false);
      return radio;
    }
    default: {
      auto* button = new TButtonWidget(Text(control.Text), &dialog);
      button->setAutoDefault(true);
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
      QAbstractButton* next = buttons[(at + step * i + buttons.size() * i) % buttons.size()];
      if (next->isEnabled() && next->isVisibleTo(next->window())) {
        next->setFocus(Qt::OtherFocusReason);
        next->click();
        break;
      }
    }
    return true;
  }

 private:
  QButtonGroup& Group;
};

bool TakesFocus(TControlKind kind) {
  return kind != TControlKind::Static && kind != TControlKind::GroupBox &&
         kind != TControlKind::Icon;
}

}  // namespace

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
        auto* label = new QLabel(Text(control.Text), &dialog);
        label->setWordWrap(true);
        label->setAlignment(StaticAlignment(control.Style));
        label->setTextFormat(Qt::PlainText);
        widget = label;
        break;
      }
      case TControlKind::GroupBox: {
        auto* group = new QGroupBox(Text(control.Text), &dialog);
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
    if (control.Id != -1)
      controls.ById.emplace(control.Id, widget);
  }
  // A group box is drawn behind what it frames.
  for (QGroupBox* group : groupBoxes)
    group->lower();
  return controls;
}
