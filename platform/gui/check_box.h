// TCheckBox: a check box of a dialog; it transfers 4 bytes, 1 when checked
// and 0 when not.
#pragma once

#include "platform/gui/command_enabler.h"
#include "platform/gui/control.h"

class TGroupBox;

class TCheckBox : public TControl {
 public:
  TCheckBox(TWindow* parent, int resourceId, TGroupBox* group = nullptr);

  void Check() { SetCheck(BF_CHECKED); }
  void Uncheck() { SetCheck(BF_UNCHECKED); }
  void SetCheck(int state);
  int GetCheck() const;
  TGroupBox* GetGroup() const { return Group; }

  std::size_t Transfer(void* buffer, TTransferDirection direction) override;

 protected:
  QWidget* MakeWidget(QWidget* parentWidget) override;

 private:
  TGroupBox* Group;
};

// TRadioButton: checking it unchecks the other radio buttons of its group.
class TRadioButton : public TCheckBox {
 public:
  TRadioButton(TWindow* parent, int resourceId, TGroupBox* group = nullptr)
      : TCheckBox(parent, resourceId, group) {}
};

// TGroupBox: the frame and title around a group of buttons; no transfer.
class TGroupBox : public TControl {
 public:
  TGroupBox(TWindow* parent, int resourceId) : TControl(parent, resourceId) {}

 protected:
  QWidget* MakeWidget(QWidget* parentWidget) override;
};
