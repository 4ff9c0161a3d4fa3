/*
 * Runs a modal dialog from a copy of its template. Execute creates the window, for which
 * CreateWidget builds the Qt dialog and its controls and places it on the owner's screen, and then
 * blocks in the Qt loop. OK goes through CloseWindow, which checks and transfers the data out
 * before Destroy; Cancel, Escape and the close box arrive as the IDCANCEL command and go straight
 * to Destroy. While the loop runs, Destroy only records the result and ends the loop, and Execute
 * then takes the window down.
 */
#include "platform/gui/dialog.h"

#include <utility>

#include <QButtonGroup>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>

#include "platform/gui/control.h"
#include "platform/gui/dialog_controls.h"
#include "platform/gui/screen_fit.h"
#include "platform/gui/window_bridge.h"

namespace {

// Escape and the close box reach the dialog's Cancel command.
class TDialogWidget : public QDialog {
 public:
  TDialogWidget(TWindow& window, QWidget* owner, Qt::WindowFlags flags) : QDialog(owner, flags) {
    TWindowBridge::SetOwner(*this, &window);
    // Blocks its owner only: the help window it opens stays usable.
    if (owner)
      setWindowModality(Qt::WindowModal);
  }

  // A dialog has no minimise box; a window manager that minimises it anyway
  // (from its window menu, with the owner it takes along) would leave nothing
  // on screen, so both come back at once.
  void changeEvent(QEvent* event) override {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isMinimized())
      return;
    // Deferred to the event loop so the change in progress finishes first. The owner is restored
    // before the dialog, and with this as context the timer does nothing if the dialog is gone by
    // then.
    QTimer::singleShot(0, this, [this] {
      if (QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
          owner && owner->isMinimized())
        owner->showNormal();
      showNormal();
      raise();
      activateWindow();
    });
  }

  // Tab into a radio group lands on its checked button, as in Windows.
  bool focusNextPrevChild(bool next) override {
    if (!QDialog::focusNextPrevChild(next))
      return false;
    // The base class has already moved the focus, so focusWidget is where Tab landed. A group with
    // nothing checked, or whose checked button is disabled, keeps that landing place.
    auto* radio = qobject_cast<QRadioButton*>(focusWidget());
    QAbstractButton* checked = radio && radio->group() ? radio->group()->checkedButton() : nullptr;
    if (checked && checked != radio && checked->isEnabled())
      checked->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }

  // QDialog::reject is deliberately not called: the dialog stays open until the command's handler
  // ends it through Destroy, which calls done.
  void reject() override {
    if (TWindow* window = TWindowBridge::WindowOf(this)) {
      window->HandleMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
    }
  }
};

Qt::WindowFlags DialogFlags(std::uint32_t style) {
  Qt::WindowFlags flags =
      Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
  if (style & WS_SYSMENU)
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  return flags;
}

TDialogRunHook& RunHook() {
  static TDialogRunHook hook;
  return hook;
}

}  // namespace

// An unknown id leaves Template null, and CreateWidget then answers nullptr instead of a widget.
TDialog::TDialog(TWindow* parent, int resourceId) : TWindow(parent) {
  if (const TDialogTemplate* dialogTemplate = FindDialogTemplate(resourceId)) {
    Template = std::make_unique<TDialogTemplate>(*dialogTemplate);
  }
  Attr.Id = resourceId;
}

TDialog::TDialog(TWindow* parent, const TDialogTemplate& dialogTemplate)
    : TWindow(parent), Template(std::make_unique<TDialogTemplate>(dialogTemplate)) {
  Attr.Id = dialogTemplate.Id;
}

TDialog::~TDialog() = default;

const TResponseTable& TDialog::GetResponseTable() const {
  static const TResponseTable table(&TWindow::GetResponseTable(),
                                    {
                                        EV_COMMAND(IDOK, &TDialog::CmOk),
                                        EV_COMMAND(IDCANCEL, &TDialog::CmCancel),
                                        EV_WM_CLOSE(&TDialog::EvClose),
                                    });
  return table;
}

QWidget* TDialog::CreateWidget(QWidget* parentWidget) {
  if (!Template)
    return nullptr;
  Attr.Style = Template->Style;
  Title = Template->Caption;
  auto* dialog = new TDialogWidget(*this, parentWidget, DialogFlags(Template->Style));
  AttachWidget(dialog, true);
  const TDialogMetrics metrics = DialogMetricsFor(*Template);
  dialog->setFont(metrics.Font);
  const TDialogControls controls = BuildDialogControls(*dialog, *Template, metrics);
  ControlWidgets = controls.ById;
  FirstTabStop = nullptr;
  for (QWidget* control : controls.InOrder) {
    // Controls without WS_TABSTOP get click focus only and fail this test, as do labels, icons and
    // group boxes.
    if ((control->focusPolicy() & Qt::TabFocus) && control->isEnabled()) {
      FirstTabStop = control;
      break;
    }
  }
  const QRect pixels = metrics.ToPixels(Template->Rect);
  // The template's position is in the owner's client area.
  QPoint origin = pixels.topLeft();
  if (Parent && Parent->GetClientHandle()) {
    origin = Parent->GetClientHandle()->mapToGlobal(origin);
  }
  // On the screen of its owner, whole, even when the owner hangs off its edge.
  if (Parent && Parent->GetHandle()) {
    const QWidget* owner = Parent->GetHandle()->window();
    const QRect area = BestScreenArea(owner->frameGeometry(), ScreenAreas());
    // The frame is counted in so the title bar and borders fit on the screen too, not just the
    // client area. QWidget::move places the frame's corner, so the fitted top left can be used as
    // it is.
    const QMargins frame = NominalFrameMargins(Template->Style);
    if (!area.isEmpty())
      origin = FitInside(QRect(origin, pixels.size().grownBy(frame)), area).topLeft();
  }
  dialog->move(origin);
  dialog->setFixedSize(pixels.size());
  return dialog;
}

void TDialog::ApplyAttributes() {
  ShowCaption();
}

QWidget* TDialog::GetDlgItemHandle(int id) const {
  const auto it = ControlWidgets.find(id);
  return it == ControlWidgets.end() ? nullptr : it->second;
}

void TDialog::SetupWindow() {
  TWindow::SetupWindow();
  TransferData(tdSetData);
}

void TDialog::TransferData(TTransferDirection direction) {
  if (!TransferBuffer)
    return;
  auto* field = static_cast<char*>(TransferBuffer);
  // The record has no description of its layout: what each Transfer returns is the step to the
  // next control's field. If the first control answers 21, the second one's field starts at byte
  // 21. Adding, removing or reordering control objects therefore shifts every later field, and the
  // caller's record must change with them.
  for (TWindow* child : GetChildren()) {
    auto* control = dynamic_cast<TControl*>(child);
    if (!control)
      continue;
    // A control that could not be made keeps its field as it is.
    field += control->Transfer(field, control->IsWindow() ? direction : tdSizeData);
  }
}

int TDialog::Execute() {
  if (!Create())
    return -1;
  QPointer<QDialog> dialog = qobject_cast<QDialog*>(GetHandle());
  if (!dialog)
    return -1;
  Running = true;
  // Preset so that a loop ended by anything but Destroy counts as cancelled.
  Result = IDCANCEL;
  // A focus already set during creation is respected.
  if (FirstTabStop && !dialog->focusWidget())
    FirstTabStop->setFocus(Qt::TabFocusReason);
  if (const TDialogRunHook& hook = RunHook())
    hook(*this);
  dialog->exec();
  Running = false;
  // The base version is named outright, since the loop is over and only the window remains to be
  // taken down.
  TWindow::Destroy(Result);
  return Result;
}

void TDialog::Destroy(int retVal) {
  if (!Running) {
    TWindow::Destroy(retVal);
    return;
  }
  Result = retVal;
  Running = false;
  if (auto* dialog = qobject_cast<QDialog*>(GetHandle()))
    dialog->done(retVal);
}

// The order matters: a refusal by CanClose leaves the caller's record untouched, and the transfer
// has to read the controls while they still have their windows.
void TDialog::CloseWindow(int retVal) {
  if (!CanClose())
    return;
  TransferData(tdGetData);
  Destroy(retVal);
}

void TDialog::CmOk() {
  CloseWindow(IDOK);
}

// Neither CanClose nor a transfer comes into it, so cancelling cannot be refused here and the
// record stays as it was.
void TDialog::CmCancel() {
  Destroy(IDCANCEL);
}

void TDialog::EvClose() {
  HandleMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
}

// An empty function switches the hook off, as Execute tests it before calling.
TDialogRunHook SetDialogRunHook(TDialogRunHook hook) {
  return std::exchange(RunHook(), std::move(hook));
}
