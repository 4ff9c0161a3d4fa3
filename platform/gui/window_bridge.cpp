/*
 * Turns Qt events on a widget into Win32-style messages for the window whose address the widget
 * carries as a dynamic property. The widget classes look that window up anew at each event and
 * pass nothing on when there is none. The client widget feeds painting and sizes; the frame feeds
 * closing, moving, state and palette changes. WM_SIZE comes by two ways, the client's resize event
 * and the frame's state change, which meet in ClientResized for everything but minimizing.
 */
#include "platform/gui/window_bridge.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariant>

#include "platform/gui/dc.h"
#include "platform/gui/system_metrics.h"

namespace {

constexpr const char* OwnerProperty = "kestravoWindow";

// WS_CAPTION is two bits in Win32, one of them WS_BORDER, so the whole mask is compared: a popup
// with only a border has no caption. A window that is not a popup has one whatever its other bits
// say.
bool HasCaption(std::uint32_t style) {
  return (style & WS_CAPTION) == WS_CAPTION || !(style & WS_POPUP);
}

}  // namespace

TWindow* TWindowBridge::WindowOf(const QWidget* widget) {
  if (!widget)
    return nullptr;
  // A widget without the property yields an invalid variant, whose value is 0 and so a null
  // window.
  return reinterpret_cast<TWindow*>(widget->property(OwnerProperty).value<quintptr>());
}

void TWindowBridge::SetOwner(QWidget& widget, TWindow* window) {
  widget.setProperty(OwnerProperty, QVariant::fromValue(reinterpret_cast<quintptr>(window)));
  // The client looks up its owner by its own property, so a change of owner has to reach both
  // widgets.
  if (auto* frame = dynamic_cast<TFrameWidget*>(&widget)) {
    frame->GetClient()->setProperty(OwnerProperty,
                                    QVariant::fromValue(reinterpret_cast<quintptr>(window)));
  }
}

void TWindowBridge::Paint(TWindow& window, QWidget& target, const QRect& area) {
  // Cleared before any drawing, so that a mark set while the window paints stays set.
  window.Invalid = false;
  QPainter painter(&target);
  painter.setFont(target.font());
  TDC dc(painter);
  window.HandleMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&dc), 0);
  // QRect's right and bottom name the last pixel inside: an area 10 wide from 0 has right() 9, and
  // the TRect gets 10.
  TRect rect(area.left(), area.top(), area.right() + 1, area.bottom() + 1);
  window.Paint(dc, true, rect);
}

void TWindowBridge::ClientResized(TWindow& window, QSize clientSize) {
  const QWidget* top = window.GetHandle() ? window.GetHandle()->window() : nullptr;
  // StateChanged reports minimizing; a size sent from here would call the window restored.
  if (top && top->isMinimized())
    return;
  // The state is read from the top-level widget, as a client inside a frame is never itself
  // maximized.
  const unsigned kind = top && top->isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED;
  // Each size takes 16 bits of the parameter: 640 by 480 travels as 0x01E00280.
  window.HandleMessage(WM_SIZE, kind,
                       MAKELPARAM(static_cast<unsigned>(clientSize.width()),
                                  static_cast<unsigned>(clientSize.height())));
}

void TWindowBridge::StateChanged(TWindow& window) {
  const QWidget* widget = window.GetHandle();
  if (!widget)
    return;
  if (widget->isMinimized()) {
    window.HandleMessage(WM_SIZE, SIZE_MINIMIZED, 0);
    return;
  }
  // Reached only when not minimized. The size is sent again below even if it did not change,
  // because the kind may have; a maximize can so give two WM_SIZE messages.
  window.RecordNormalRect();
  const QWidget* client = window.GetClientHandle();
  ClientResized(window, client ? client->size() : widget->size());
}

TClientWidget::TClientWidget(TWindow& window, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags) {
  TWindowBridge::SetOwner(*this, &window);
}

void TClientWidget::paintEvent(QPaintEvent* event) {
  if (TWindow* window = TWindowBridge::WindowOf(this)) {
    TWindowBridge::Paint(*window, *this, event->rect());
  }
}

void TClientWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (TWindow* window = TWindowBridge::WindowOf(this)) {
    TWindowBridge::ClientResized(*window, event->size());
  }
}

TFrameWidget::TFrameWidget(TWindow& window, QWidget* owner, Qt::WindowFlags flags)
    : QWidget(owner, flags), Client(new TClientWidget(window, this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Client);
  // Needs Client, which the member initializer has already made.
  TWindowBridge::SetOwner(*this, &window);
}

QMenuBar* TFrameWidget::GetMenuBar() const {
  return qobject_cast<QMenuBar*>(layout()->menuBar());
}

void TFrameWidget::SetMenuBar(QMenuBar* bar) {
  QMenuBar* old = GetMenuBar();
  layout()->setMenuBar(bar);
  // The old one may be handling the command that replaces it.
  if (old && old != bar) {
    // Deletion waits for the event loop, so the old bar is hidden at once.
    old->hide();
    old->deleteLater();
  }
}

void TFrameWidget::closeEvent(QCloseEvent* event) {
  // The window decides for itself whether and how it closes.
  event->ignore();
  if (TWindow* window = TWindowBridge::WindowOf(this))
    window->HandleMessage(WM_CLOSE);
}

void TFrameWidget::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (TWindow* window = TWindowBridge::WindowOf(this))
    TWindowBridge::Moved(*window);
}

void TFrameWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Only the rectangle is recorded here; WM_SIZE follows from the client's own resize event.
  if (TWindow* window = TWindowBridge::WindowOf(this))
    TWindowBridge::Moved(*window);
}

bool TFrameWidget::event(QEvent* event) {
  // The application's palette holds the system's colours.
  if (event->type() == QEvent::ApplicationPaletteChange) {
    if (TWindow* window = TWindowBridge::WindowOf(this))
      window->HandleMessage(WM_SYSCOLORCHANGE);
  }
  return QWidget::event(event);
}

void TFrameWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  TWindow* window = TWindowBridge::WindowOf(this);
  if (!window)
    return;
  if (event->type() == QEvent::WindowStateChange) {
    TWindowBridge::StateChanged(*window);
  }
}

// With a border of 1 and a caption of 22 the margins are 1, 23, 1, 1: the caption adds to the top
// only.
QMargins NominalFrameMargins(std::uint32_t style) {
  const int border = GetSystemMetrics(SM_CXBORDER);
  const int caption = HasCaption(style) ? GetSystemMetrics(SM_CYCAPTION) : 0;
  return QMargins(border, border + caption, border, border);
}

Qt::WindowFlags TopLevelFlags(std::uint32_t style) {
  // CustomizeWindowHint turns off Qt's default title bar hints, so each part of the frame must be
  // asked for below.
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
  if (HasCaption(style))
    flags |= Qt::WindowTitleHint;
  if (style & WS_SYSMENU)
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (style & WS_MINIMIZEBOX)
    flags |= Qt::WindowMinimizeButtonHint;
  if (style & WS_MAXIMIZEBOX)
    flags |= Qt::WindowMaximizeButtonHint;
  if (!(style & WS_THICKFRAME))
    flags |= Qt::MSWindowsFixedSizeDialogHint;
  return flags;
}
