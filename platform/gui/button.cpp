/*
 * Puts a push button on a TButtonWidget, which reports clicks to the parent window. The default
 * look comes from the constructor's flag, owner drawing from the style.
 */
#include "platform/gui/button.h"

#include "platform/gui/control_widgets.h"
#include "platform/gui/qt_text.h"

TButton::TButton(TWindow* parent, int id, std::string_view text, int x, int y, int w, int h,
                 bool isDefault)
    : TControl(parent, id, text, x, y, w, h), IsDefault(isDefault) {
  Attr.Style |= isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

TButton::TButton(TWindow* parent, int resourceId) : TControl(parent, resourceId) {}

QWidget* TButton::MakeWidget(QWidget* parentWidget) {
  auto* button = new TButtonWidget(QString(), parentWidget);
  button->setDefault(IsDefault);
  return button;
}

void TButton::InitWidget(QWidget& widget) {
  if (auto* button = dynamic_cast<TButtonWidget*>(&widget)) {
    // The low four bits hold one button type and not separate flags, so they are compared as a
    // whole.
    if ((Attr.Style & 0x0F) == BS_OWNERDRAW)
      button->SetOwnerDraw(true);
  }
}

void TButton::ShowCaption() {
  if (auto* button = qobject_cast<QPushButton*>(GetHandle())) {
    button->setText(QtText(Title));
  }
}
