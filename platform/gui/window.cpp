/*
 * Joins a long-lived window object to a Qt widget that can come and go. Create makes the widget,
 * applies Attr to it, lets SetupWindow create the children and then shows it; Destroy takes the
 * children's widgets and then its own away again. Messages enter through HandleMessage, which
 * looks up a handler in the response table and sends WM_COMMAND on to DispatchCommand. A window
 * closed while a message is being handled loses its widget at once, but its object waits in a
 * shared list until the event loop runs again.
 */
#include "platform/gui/window.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <map>

#include "platform/gui/application.h"
#include "platform/gui/command_enabler.h"
#include "platform/gui/dc.h"
#include "platform/gui/font_mapping.h"
#include "platform/gui/qt_text.h"
#include "platform/gui/screen_fit.h"
#include "platform/gui/window_bridge.h"
#include "platform/gui/window_dispatch.h"
#include "platform/resources/image_resource.h"

struct TWindow::TState {
  // Turns null by itself when Qt deletes the widget, for example along with its parent widget, so
  // IsWindow then reports false.
  QPointer<QWidget> Widget;
  bool Owned = false;
  // Every signal connection of the window lives as long as this object, so
  // that no signal reaches a window object after its widget was taken away.
  std::unique_ptr<QObject> Context;
  std::map<unsigned, QTimer*> Timers;  // children of Context
};

namespace {

// The client size an owned, resizable window takes when nothing says more.
constexpr QSize kOwnedDefaultSize(720, 480);

std::vector<TWindow*>& ClosedWindows() {
  static std::vector<TWindow*> windows;
  return windows;
}

// Every size the icon resource has.
QIcon ResourceIcon(int id) {
  QIcon icon;
  for (const std::span<const unsigned char> bytes : FindImageResources(id)) {
    QPixmap pixmap;
    if (pixmap.loadFromData(bytes.data(), static_cast<uint>(bytes.size())))
      icon.addPixmap(pixmap);
  }
  return icon;
}

// A top-level window can paint once the window system has exposed it. Win32
// shows a window at once, and passes that run without a message loop paint
// into it right away, so showing waits for that here.
void WaitUntilExposed(QWidget* widget) {
  // Processing events below can run code that deletes the widget; the guard turns null then and
  // ends the loop.
  QPointer<QWidget> guard = widget;
  if (!widget || !widget->isWindow() || widget->isMinimized())
    return;
  QElapsedTimer elapsed;
  elapsed.start();
  // Gives up after about 500 milliseconds, so a window that is never exposed does not hang the
  // program. User input stays queued meanwhile, so no click or key is handled in the middle of
  // showing.
  while (guard && guard->windowHandle() && !guard->windowHandle()->isExposed() &&
         elapsed.elapsed() < 500) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (guard && guard->windowHandle() && !guard->windowHandle()->isExposed())
      QThread::msleep(1);
  }
}

// The frame the window system drew may be wider than the one the window was
// placed by; what it pushes off the screens is moved back.
void KeepFrameOnScreens(QWidget* widget) {
  if (!widget || !widget->isWindow() || !widget->isVisible() || widget->isMinimized() ||
      widget->isMaximized())
    return;
  const QRect frame = widget->frameGeometry();
  const QRect fitted = FitOnScreens(frame, ScreenAreas());
  // Only the position is corrected here; a size that FitOnScreens changed is not applied.
  if (fitted.topLeft() != frame.topLeft())
    widget->move(fitted.topLeft());
}

}  // namespace

void DeleteClosedWindows() {
  std::vector<TWindow*> closed;
  closed.swap(ClosedWindows());
  for (TWindow* window : closed)
    delete window;
}

TWindow::TWindow(TWindow* parent, std::string_view title)
    : Parent(parent), Title(title), State(std::make_unique<TState>()) {
  if (Parent)
    Parent->Children.push_back(this);
}

TWindow::~TWindow() {
  std::erase(ClosedWindows(), this);
  // The last constructed first; each child takes itself out of the list.
  while (!Children.empty())
    delete Children.back();
  // Within a destructor this runs TWindow's own Destroy, not an override: the derived part of the
  // object is already gone.
  Destroy();
  if (Parent)
    std::erase(Parent->Children, this);
}

const TResponseTable& TWindow::GetResponseTable() const {
  static const TResponseTable table(nullptr, {
                                                 EV_WM_CLOSE(&TWindow::EvClose),
                                             });
  return table;
}

QWidget* TWindow::GetHandle() const {
  return State->Widget.data();
}

QWidget* TWindow::GetClientHandle() const {
  return GetHandle();
}

TApplication* TWindow::GetApplication() const {
  return GetApplicationObject();
}

bool TWindow::IsWindow() const {
  return GetHandle() != nullptr;
}

bool TWindow::Create() {
  if (IsWindow())
    return true;
  QWidget* parentWidget = nullptr;
  if (Parent) {
    // A parent has to be created before its children and owned windows; otherwise creation fails
    // without making a widget.
    if (!Parent->IsWindow())
      return false;
    // A child goes into the parent's client area. Any other window is owned by the top-level
    // window that contains the parent, even when the parent is itself a child.
    parentWidget =
        (Attr.Style & WS_CHILD) ? Parent->GetClientHandle() : Parent->GetHandle()->window();
  }
  QWidget* widget = CreateWidget(parentWidget);
  if (!widget)
    return false;
  // An override of CreateWidget may have attached the widget already. Attaching it again here
  // would mark it as owned, and Destroy would then delete it.
  if (!IsWindow())
    AttachWidget(widget, true);
  ApplyAttributes();
  SetupWindow();
  // SetupWindow can be overridden and may destroy the window again, so the widget is checked once
  // more. Showing comes last, when the geometry is set and the children exist.
  if (IsWindow() && (Attr.Style & WS_VISIBLE)) {
    GetHandle()->show();
    WaitUntilExposed(GetHandle());
    KeepFrameOnScreens(GetHandle());
  }
  return IsWindow();
}

QWidget* TWindow::CreateWidget(QWidget* parentWidget) {
  if (Attr.Style & WS_CHILD)
    return new TClientWidget(*this, parentWidget);
  return new TClientWidget(*this, parentWidget, TopLevelFlags(Attr.Style));
}

void TWindow::AttachWidget(QWidget* widget, bool owned) {
  State->Widget = widget;
  State->Owned = owned;
  // The map holds plain pointers to children of the old Context, which the next line deletes.
  // Emptying it first leaves no dangling entries.
  State->Timers.clear();
  State->Context = std::make_unique<QObject>();
  TWindowBridge::SetOwner(*widget, this);
}

void TWindow::ApplyAttributes() {
  QWidget* widget = GetHandle();
  ShowCaption();
  if (widget->isWindow()) {
    const QMargins frame = NominalFrameMargins(Attr.Style);
    // Width and height count only together: if either is CW_USEDEFAULT, both are replaced.
    const bool sized = Attr.W != CW_USEDEFAULT && Attr.H != CW_USEDEFAULT;
    QSize size;
    if (sized) {
      // Attr holds the outer size while Qt sizes a window without its frame. With margins of 4 on
      // the left and right, a W of 800 gives a widget 792 wide.
      size = QSize(Attr.W - frame.left() - frame.right(), Attr.H - frame.top() - frame.bottom());
    } else {
      const QScreen* screen = QGuiApplication::primaryScreen();
      // Three quarters of the available screen: 1920 by 1040 gives 1440 by 780. The fixed size
      // serves when there is no screen.
      size = screen ? screen->availableSize() * 3 / 4 : QSize(640, 480);
    }
    size = size.expandedTo(QSize(1, 1));
    const QWidget* owner = Parent && Parent->GetHandle() ? Parent->GetHandle()->window() : nullptr;
    QRect outer;
    if (Attr.X != CW_USEDEFAULT && Attr.Y != CW_USEDEFAULT) {
      // A saved place is kept only as far as the screens attached now allow.
      outer = FitOnScreens(QRect(QPoint(Attr.X, Attr.Y), size.grownBy(frame)), ScreenAreas());
    } else if (owner && !sized && (Attr.Style & WS_THICKFRAME)) {
      // A window of its own choosing leaves its owner in view.
      const QRect ownerFrame = owner->frameGeometry();
      const QRect area = BestScreenArea(ownerFrame, ScreenAreas());
      if (!area.isEmpty())
        outer = PlaceBesideOwner(ownerFrame, kOwnedDefaultSize.grownBy(frame), area);
    }
    // Remains invalid when neither case above applied; the window system then chooses the place.
    if (outer.isValid()) {
      widget->move(outer.topLeft());
      // Only a resizable window takes the size that was fitted to the screen. One of fixed size
      // keeps its own size and is merely moved.
      if (Attr.Style & WS_THICKFRAME)
        size = outer.size().shrunkBy(frame).expandedTo(QSize(1, 1));
    }
    if (Attr.Style & WS_THICKFRAME) {
      widget->resize(size);
    } else {
      // Without WS_THICKFRAME the user must not be able to resize the window, so minimum and
      // maximum are both pinned to this size.
      widget->setFixedSize(size);
    }
    if (IconId)
      widget->setWindowIcon(ResourceIcon(IconId));
  } else {
    // A child has no system default to fall back on: each CW_USEDEFAULT becomes 0, and negative
    // sizes are raised to 0.
    widget->setGeometry(Attr.X == CW_USEDEFAULT ? 0 : Attr.X, Attr.Y == CW_USEDEFAULT ? 0 : Attr.Y,
                        Attr.W == CW_USEDEFAULT ? 0 : std::max(Attr.W, 0),
                        Attr.H == CW_USEDEFAULT ? 0 : std::max(Attr.H, 0));
  }
  if (Attr.Style & WS_DISABLED)
    widget->setEnabled(false);
  // A cursor chosen before the widget existed was only remembered in CursorId; this applies it
  // now.
  if (CursorId != IDC_ARROW)
    SetCursor(nullptr, CursorId);
}

void TWindow::SetupWindow() {
  CreateChildren();
}

void TWindow::CreateChildren() {
  // A child may construct further children while it is created.
  for (std::size_t i = 0; i < Children.size(); ++i) {
    TWindow* child = Children[i];
    if (!child->IsWindow())
      child->Create();
  }
}

// Returns at once without a widget, so a repeated call does nothing and the application is not
// told twice. The object, its Attr and its child objects remain, and Create can make a new widget
// later.
void TWindow::Destroy(int) {
  QPointer<QWidget> widget = State->Widget;
  if (!widget)
    return;
  for (TWindow* child : Children)
    child->Destroy();
  // The widget is detached and forgotten before it is hidden, so that events caused by hiding it
  // no longer find this window and IsWindow already reports false.
  TWindowBridge::SetOwner(*widget, nullptr);
  State->Widget = nullptr;
  State->Timers.clear();
  State->Context.reset();
  // An adopted widget is only let go; it is neither hidden nor deleted.
  if (State->Owned) {
    widget->hide();
    // A widget whose event is being handled further up the stack cannot go now.
    if (InMessageDispatch()) {
      widget->deleteLater();
    } else {
      delete widget.data();
    }
  }
  if (TApplication* application = GetApplication(); IsMainWindow && application)
    application->MainWindowDestroyed();
}

// Stops at the first child that refuses. Children without a widget are not asked.
bool TWindow::CanClose() {
  for (TWindow* child : Children) {
    if (child->IsWindow() && !child->CanClose())
      return false;
  }
  return true;
}

// Outside message handling the object is deleted before this returns, so a caller must not use the
// window afterwards. If closing is refused, nothing changes.
void TWindow::CloseWindow(int retVal) {
  TApplication* application = GetApplication();
  const bool willClose = IsMainWindow && application ? application->CanClose() : CanClose();
  if (!willClose)
    return;
  Destroy(retVal);
  if (IsMainWindow)
    return;  // the application deletes it
  if (InMessageDispatch()) {
    // Only the first window in an empty list schedules the deletion. If one message closes two
    // windows, the first starts the timer, the second just joins the list, and one run deletes
    // both.
    if (ClosedWindows().empty())
      QTimer::singleShot(0, [] { DeleteClosedWindows(); });
    ClosedWindows().push_back(this);
  } else {
    delete this;
  }
}

void TWindow::EvClose() {
  CloseWindow();
}

void TWindow::ShowWindow(int cmdShow) {
  QWidget* widget = GetHandle();
  if (!widget)
    return;
  switch (cmdShow) {
    case SW_HIDE:
      widget->hide();
      break;
    case SW_MINIMIZE:
      widget->showMinimized();
      break;
    case SW_MAXIMIZE:
      widget->showMaximized();
      break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
      widget->showNormal();
      break;
    // SW_SHOW and unknown commands end here: the widget is shown in the state it already has,
    // while SW_SHOWNORMAL and SW_RESTORE also undo minimising and maximising.
    default:
      widget->show();
      break;
  }
  if (cmdShow != SW_HIDE) {
    WaitUntilExposed(widget);
    KeepFrameOnScreens(widget);
  }
}

bool TWindow::IsWindowVisible() const {
  return IsWindow() && GetHandle()->isVisible();
}

bool TWindow::IsIconic() const {
  return IsWindow() && GetHandle()->isMinimized();
}

bool TWindow::IsZoomed() const {
  return IsWindow() && GetHandle()->isMaximized();
}

void TWindow::EnableWindow(bool enable) {
  if (IsWindow())
    GetHandle()->setEnabled(enable);
}

bool TWindow::IsWindowEnabled() const {
  return IsWindow() && GetHandle()->isEnabled();
}

void TWindow::SetFocus() {
  if (IsWindow())
    GetHandle()->setFocus(Qt::OtherFocusReason);
}

void TWindow::SetCaption(std::string_view text) {
  Title = std::string(text);
  if (IsWindow())
    ShowCaption();
}

// Needs an existing widget, which SetCaption checks for. A child widget has no title, so nothing
// is shown for it here.
void TWindow::ShowCaption() {
  if (GetHandle()->isWindow()) {
    GetHandle()->setWindowTitle(QtText(Title));
  }
}

void TWindow::SetWindowFont(const TFont& font, bool redraw) {
  QWidget* widget = GetHandle();
  if (!widget)
    return;
  widget->setFont(ResolveFont(font));
  if (redraw)
    widget->update();
}

QWidget* TWindow::GetDlgItemHandle(int) const {
  return nullptr;
}

void TWindow::Invalidate(bool) {
  Invalid = true;
  if (QWidget* client = GetClientHandle())
    client->update();
}

// Paints before returning, unlike the update() in Invalidate, which only queues a paint. Does
// nothing unless the window was marked invalid and its client area is visible.
void TWindow::UpdateWindow() {
  QWidget* client = GetClientHandle();
  if (Invalid && client && client->isVisible())
    client->repaint();
}

TRect TWindow::GetWindowRect() const {
  const QWidget* widget = GetHandle();
  if (!widget)
    return {};
  if (widget->isWindow()) {
    // Adds the same nominal margins that ApplyAttributes and MoveWindow subtract, so a size
    // survives the round trip: 800 outer becomes 792 for the widget and 800 again here, with
    // margins of 4 on each side.
    const QMargins frame = NominalFrameMargins(Attr.Style);
    const QPoint origin = widget->pos();
    return TRect(TPoint(origin.x(), origin.y()),
                 TSize(widget->width() + frame.left() + frame.right(),
                       widget->height() + frame.top() + frame.bottom()));
  }
  const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
  return TRect(TPoint(origin.x(), origin.y()), TSize(widget->width(), widget->height()));
}

TRect TWindow::GetClientRect() const {
  const QWidget* client = GetClientHandle();
  if (!client)
    return {};
  return TRect(0, 0, client->width(), client->height());
}

// The rectangle is the outer one for a top-level window and lies in the parent's client area for a
// child. Before creation it is only stored in Attr, for ApplyAttributes to use.
void TWindow::MoveWindow(int x, int y, int w, int h, bool repaint) {
  QWidget* widget = GetHandle();
  w = std::max(w, 0);
  h = std::max(h, 0);
  if (!widget) {
    Attr.X = x, Attr.Y = y, Attr.W = w, Attr.H = h;
    return;
  }
  if (widget->isWindow()) {
    const QMargins frame = NominalFrameMargins(Attr.Style);
    widget->move(x, y);
    // At least 1 pixel is left when the frame alone is larger than the size asked for.
    const QSize size(std::max(w - frame.left() - frame.right(), 1),
                     std::max(h - frame.top() - frame.bottom(), 1));
    if (Attr.Style & WS_THICKFRAME) {
      widget->resize(size);
    } else {
      widget->setFixedSize(size);
    }
  } else {
    widget->setGeometry(x, y, w, h);
    Attr.X = x, Attr.Y = y, Attr.W = w, Attr.H = h;
  }
  if (repaint)
    widget->update();
}

void TWindow::BringWindowToTop() {
  if (QWidget* widget = GetHandle()) {
    widget->raise();
    if (widget->isWindow())
      widget->activateWindow();
  }
}

bool TWindow::SetTimer(unsigned id, unsigned milliseconds) {
  if (!IsWindow() || !State->Context)
    return false;
  // A new id inserts a null pointer, and the reference lets the new timer be stored straight into
  // the map. A known id keeps its timer and connection, so the message is not sent twice per
  // interval; start() begins the interval again.
  QTimer*& timer = State->Timers[id];
  if (!timer) {
    timer = new QTimer(State->Context.get());
    QObject::connect(timer, &QTimer::timeout, State->Context.get(),
                     [this, id] { HandleMessage(WM_TIMER, id); });
  }
  timer->start(static_cast<int>(milliseconds));
  return true;
}

void TWindow::KillTimer(unsigned id) {
  if (const auto it = State->Timers.find(id); it != State->Timers.end()) {
    delete it->second;
    State->Timers.erase(it);
  }
}

bool TWindow::HasTimer(unsigned id, unsigned* milliseconds) const {
  const auto it = State->Timers.find(id);
  if (it == State->Timers.end())
    return false;
  if (milliseconds)
    *milliseconds = static_cast<unsigned>(it->second->interval());
  return true;
}

// Skipping the minimised and maximised states keeps the last normal rectangle in Attr, so that is
// the one a later Create restores.
void TWindow::RecordNormalRect() {
  const QWidget* widget = GetHandle();
  if (!widget || !widget->isWindow() || widget->isMinimized() || widget->isMaximized())
    return;
  const TRect rect = GetWindowRect();
  Attr.X = rect.left, Attr.Y = rect.top, Attr.W = rect.Width(), Attr.H = rect.Height();
}

bool TWindow::SetCursor(TModule*, int cursorId) {
  CursorId = cursorId;
  if (QWidget* widget = GetHandle()) {
    // Any id other than IDC_WAIT shows the arrow, though CursorId keeps the id as given.
    widget->setCursor(cursorId == IDC_WAIT ? Qt::WaitCursor : Qt::ArrowCursor);
  }
  return true;
}

void TWindow::SetIcon(TModule*, int iconId) {
  IconId = iconId;
  if (QWidget* widget = GetHandle(); widget && widget->isWindow()) {
    widget->setWindowIcon(ResourceIcon(iconId));
  }
}

// Looks at direct children only; if two share an id, the one constructed first is found.
TWindow* TWindow::ChildWithId(int id) const {
  for (TWindow* child : Children) {
    if (child->Attr.Id == id)
      return child;
  }
  return nullptr;
}

void TWindow::Paint(TDC&, bool, TRect&) {}

LRESULT TWindow::SendMessage(TMsgId msg, WPARAM wParam, LPARAM lParam) {
  return HandleMessage(msg, wParam, lParam);
}

LRESULT TWindow::HandleMessage(TMsgId msg, WPARAM wParam, LPARAM lParam) {
  // Lasts until the handler has returned, so a handler that closes this window gets its object
  // queued by CloseWindow instead of deleted while still in use.
  const TDispatchScope scope;
  if (msg == WM_COMMAND) {
    // The low word is the command or control id, the high word the notification code: 0x00010064
    // is id 100 with code 1.
    return DispatchCommand(LOWORD(wParam), HIWORD(wParam));
  }
  if (const TResponseEntry* entry = GetResponseTable().Find(TResponseEntry::TKind::Message, msg)) {
    return entry->Handler(*this, wParam, lParam);
  }
  return DefaultProcessing(msg, wParam, lParam);
}

LRESULT TWindow::DispatchCommand(unsigned id, unsigned notifyCode) {
  const TDispatchScope scope;
  const TResponseTable& table = GetResponseTable();
  // A handler for this exact id and notification code comes first and ends the search. Only clicks
  // and accelerators go on to the plain command handler; other codes without a handler return 0.
  if (const TResponseEntry* entry =
          table.Find(TResponseEntry::TKind::ChildNotify, id, notifyCode)) {
    return entry->Handler(*this, 0, 0);
  }
  if (notifyCode != BN_CLICKED && notifyCode != CN_ACCELERATOR)
    return 0;
  if (const TResponseEntry* entry = table.Find(TResponseEntry::TKind::Command, id)) {
    return entry->Handler(*this, 0, 0);
  }
  return 0;
}

void TWindow::EvCommandEnable(TCommandEnabler& enabler) {
  const TDispatchScope scope;
  const TResponseTable& table = GetResponseTable();
  if (const TResponseEntry* entry =
          table.Find(TResponseEntry::TKind::CommandEnable, enabler.GetId())) {
    // The enabler travels as a pointer in the LPARAM, so it is valid for the handler only during
    // this call.
    entry->Handler(*this, 0, reinterpret_cast<LPARAM>(&enabler));
    return;
  }
  // A command nobody answers is not available.
  enabler.Enable(table.Find(TResponseEntry::TKind::Command, enabler.GetId()) != nullptr);
}

LRESULT TWindow::DefaultProcessing(TMsgId msg, WPARAM wParam, LPARAM) {
  switch (msg) {
    case WM_PAINT:
      UpdateWindow();
      return 0;
    case WM_ERASEBKGND: {
      auto* dc = reinterpret_cast<HDC>(wParam);
      const QWidget* client = GetClientHandle();
      // The result 0 says that the background was not erased, 1 that it was filled with the
      // palette's window colour.
      if (!dc || !client || !dc->GetPainter())
        return 0;
      dc->GetPainter()->fillRect(client->rect(), client->palette().window());
      return 1;
    }
    default:
      return 0;
  }
}

LRESULT SendMessage(HWND window, TMsgId msg, WPARAM wParam, LPARAM lParam) {
  return window ? window->HandleMessage(msg, wParam, lParam) : 0;
}
