// TDialog: a modal dialog built from a dialog template.
//
// The control objects the dialog constructs (TEdit, TStatic, TCheckBox, ...)
// bind to the template's controls by id when the dialog is created. With a
// transfer buffer, each of them moves one field of the caller's record, in
// the order the dialog constructed them: into the controls when the dialog is
// set up, out of them when it is confirmed with OK.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/core/message_box.h"
#include "platform/gui/transfer.h"
#include "platform/gui/window.h"
#include "platform/resources/resource.h"

class TDialog : public TWindow {
 public:
  // The dialog template of that resource id.
  TDialog(TWindow* parent, int resourceId);
  TDialog(TWindow* parent, const TDialogTemplate& dialogTemplate);
  ~TDialog() override;

  // Runs the dialog until it ends; answers the id that ended it (IDOK,
  // IDCANCEL or another command's), or -1 when the dialog cannot be made.
  virtual int Execute();
  bool IsRunning() const { return Running; }

  // Asks CanClose, transfers the controls out and ends with retVal.
  void CloseWindow(int retVal = IDCANCEL) override;
  // Ends a running dialog with retVal; nothing is transferred.
  void Destroy(int retVal = IDCANCEL) override;

  void SetTransferBuffer(void* buffer) { TransferBuffer = buffer; }
  void* GetTransferBuffer() const { return TransferBuffer; }
  void TransferData(TTransferDirection direction);

  QWidget* GetDlgItemHandle(int id) const override;
  const TDialogTemplate* GetTemplate() const { return Template.get(); }

 protected:
  // The controls are bound and the record transferred in.
  void SetupWindow() override;
  void CmOk();
  void CmCancel();
  // Escape and the close box: the Cancel command.
  void EvClose();

  QWidget* CreateWidget(QWidget* parentWidget) override;
  void ApplyAttributes() override;
  const TResponseTable& GetResponseTable() const override;

 private:
  std::unique_ptr<TDialogTemplate> Template;
  void* TransferBuffer = nullptr;
  std::map<int, QWidget*> ControlWidgets;
  QWidget* FirstTabStop = nullptr;
  bool Running = false;
  int Result = IDCANCEL;
};

// Called as each modal dialog starts, just before its loop runs: the seam
// through which a test stands in for the person at the dialog. Returns the
// hook it replaces.
using TDialogRunHook = std::function<void(TDialog& dialog)>;
TDialogRunHook SetDialogRunHook(TDialogRunHook hook);
