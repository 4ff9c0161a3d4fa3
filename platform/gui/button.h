// TButton: a push button. With BS_OWNERDRAW in its style its parent draws it
// in the WM_DRAWITEM handler.
#pragma once

#include "platform/gui/control.h"

class TButton : public TControl {
 public:
  TButton(TWindow* parent, int id, std::string_view text, int x, int y, int w, int h,
          bool isDefault = false);
  TButton(TWindow* parent, int resourceId);

 protected:
  QWidget* MakeWidget(QWidget* parentWidget) override;
  void InitWidget(QWidget& widget) override;
  void ShowCaption() override;

 private:
  bool IsDefault = false;
};
