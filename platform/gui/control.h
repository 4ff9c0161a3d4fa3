// TControl: a child control of a window, made by the control itself or found
// by id in the parent dialog's template.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/gui/transfer.h"
#include "platform/gui/window.h"

class TControl : public TWindow {
 public:
  // A control of its own in the parent's client area, in pixels.
  TControl(TWindow* parent, int id, std::string_view title, int x, int y, int w, int h);
  // The control with that id in the parent dialog's template.
  TControl(TWindow* parent, int resourceId);

  bool Create() override;

  // Moves the control's field of the caller's record; answers its size, 0 for
  // a control that takes no part in transfer.
  virtual std::size_t Transfer(void* buffer, TTransferDirection direction);
  void EnableTransfer() { TransferEnabled = true; }
  void DisableTransfer() { TransferEnabled = false; }
  bool IsTransferEnabled() const { return TransferEnabled; }

 protected:
  // The widget of a control that makes its own.
  virtual QWidget* MakeWidget(QWidget* parentWidget) = 0;
  // Sets the widget up, made or found.
  virtual void InitWidget(QWidget& widget);
  QWidget* CreateWidget(QWidget* parentWidget) override;

  bool FromResource;
  bool TransferEnabled = false;
};
