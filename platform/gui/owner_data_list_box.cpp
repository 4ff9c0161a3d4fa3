/*
 * Draws and runs a list box that holds a line count and a selected index, and asks its Source for
 * the text when a line is needed. TOwnerDataListBox keeps that state; TOwnerDataView reads it to
 * paint and sends mouse and key choices back through SetSelIndex. A change of lines goes through
 * LinesChanged, which refreshes the view and then tells accessibility. The control works without a
 * widget too: its state is kept and the view steps are skipped.
 */
#include "platform/gui/owner_data_list_box.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "platform/gui/control_widgets.h"
#include "platform/gui/owner_data_accessible.h"
#include "platform/gui/qt_text.h"
#include "platform/gui/window_bridge.h"

// The widget: paints the lines in view from the owner's source, and selects
// with the mouse and the keys as a list box does. It asks for its control
// object anew each time, since the widget may outlive it by a little.
class TOwnerDataView : public QAbstractScrollArea {
 public:
  explicit TOwnerDataView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar counts in lines, so its value is the number of the top line.
    verticalScrollBar()->setSingleStep(1);
  }

  int RowHeight() const { return std::max(1, fontMetrics().height()); }
  // Rows wholly in view, at least one.
  int FullRows() const { return std::max(1, viewport()->height() / RowHeight()); }
  int Top() const { return verticalScrollBar()->value(); }

  void Refresh() {
    const int count = Owner() ? Owner()->Count : 0;
    QScrollBar& bar = *verticalScrollBar();
    // With 100 lines and 8 in view the range ends at 92, so the last page shows 92 to 99. When the
    // range shrinks, the bar itself pulls a value beyond it back.
    bar.setRange(0, std::max(0, count - FullRows()));
    bar.setPageStep(FullRows());
    viewport()->update();
  }

  void ScrollIntoView(int row) {
    if (row < 0)
      return;
    if (row < Top()) {
      verticalScrollBar()->setValue(row);
    } else if (row >= Top() + FullRows()) {
      // Puts the row at the bottom: row 20 with 8 in view scrolls to 13, showing 13 to 20.
      verticalScrollBar()->setValue(row - FullRows() + 1);
    }
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(viewport());
    const QPalette& colors = palette();
    painter.fillRect(viewport()->rect(), colors.base());
    TOwnerDataListBox* owner = Owner();
    if (!owner || !owner->Source)
      return;
    const int height = RowHeight();
    const int ascent = fontMetrics().ascent();
    // The extra line covers one cut off at the bottom: 100 pixels with lines of 16 hold 6 whole
    // ones and part of a seventh.
    const int last = std::min(owner->Count, Top() + viewport()->height() / height + 1);
    for (int row = Top(); row < last; ++row) {
      const QRect line(0, (row - Top()) * height, viewport()->width(), height);
      const bool selected = row == owner->Selected;
      if (selected)
        painter.fillRect(line, colors.highlight());
      painter.setPen(selected ? colors.highlightedText().color() : colors.text().color());
      painter.drawText(QPoint(TOwnerDataListBox::kTextLeft, line.top() + ascent),
                       QtText(owner->Source(row)));
      if (selected && hasFocus()) {
        painter.setPen(QPen(colors.highlightedText().color(), 1, Qt::DotLine));
        // drawRect puts the outline one pixel beyond the rectangle's size, so it is shrunk to stay
        // within the line.
        painter.drawRect(line.adjusted(0, 0, -1, -1));
      }
    }
  }

  void resizeEvent(QResizeEvent* event) override {
    QAbstractScrollArea::resizeEvent(event);
    Refresh();
  }

  void changeEvent(QEvent* event) override {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange)
      Refresh();
  }

  void scrollContentsBy(int, int) override { viewport()->update(); }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton)
      SelectAt(event->position().toPoint());
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    // Dragging below the widget's edge gives rows past the view, and selecting one scrolls it in;
    // above the edge RowAt gives -1 and the selection stays.
    if (event->buttons() & Qt::LeftButton)
      SelectAt(event->position().toPoint());
  }

  void mouseDoubleClickEvent(QMouseEvent* event) override {
    TOwnerDataListBox* owner = Owner();
    if (!owner || event->button() != Qt::LeftButton)
      return;
    const int row = RowAt(event->position().toPoint());
    // The first click has already selected its line, so a double click whose second press hits
    // another line or none sends nothing.
    if (row >= 0 && row == owner->Selected && (owner->Attr.Style & LBS_NOTIFY))
      NotifyParent(*this, LBN_DBLCLK);
  }

  void keyPressEvent(QKeyEvent* event) override {
    TOwnerDataListBox* owner = Owner();
    // Past this point Count is at least 1, which the clamp at the end needs for a valid range.
    if (!owner || owner->Count == 0) {
      QAbstractScrollArea::keyPressEvent(event);
      return;
    }
    const int current = owner->Selected;
    int row = current;
    switch (event->key()) {
      case Qt::Key_Up:
        row = current < 0 ? 0 : current - 1;
        break;
      case Qt::Key_Down:
        row = current + 1;
        break;
      case Qt::Key_PageUp:
        row = (current < 0 ? 0 : current) - (FullRows() - 1);
        break;
      case Qt::Key_PageDown:
        row = (current < 0 ? 0 : current) + (FullRows() - 1);
        break;
      case Qt::Key_Home:
        row = 0;
        break;
      case Qt::Key_End:
        row = owner->Count - 1;
        break;
      default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    owner->SetSelIndex(std::clamp(row, 0, owner->Count - 1));
  }

 private:
  TOwnerDataListBox* Owner() const {
    return dynamic_cast<TOwnerDataListBox*>(TWindowBridge::WindowOf(this));
  }

  int RowAt(const QPoint& at) const {
    const TOwnerDataListBox* owner = Owner();
    if (!owner || at.y() < 0)
      return -1;
    const int row = Top() + at.y() / RowHeight();
    return row < owner->Count ? row : -1;
  }

  void SelectAt(const QPoint& at) {
    const int row = RowAt(at);
    if (TOwnerDataListBox* owner = Owner(); owner && row >= 0)
      owner->SetSelIndex(row);
  }
};

namespace {

TOwnerDataView* ViewOf(QWidget* widget) {
  return dynamic_cast<TOwnerDataView*>(widget);
}

}  // namespace

TOwnerDataListBox::TOwnerDataListBox(TWindow* parent, int id, int x, int y, int w, int h)
    : TControl(parent, id, {}, x, y, w, h) {
  Attr.Style |= WS_VSCROLL | WS_BORDER | LBS_NOTIFY;
}

void TOwnerDataListBox::SetLineSource(TLineSource source) {
  Source = std::move(source);
  LinesChanged();
}

void TOwnerDataListBox::InsertLine(int index) {
  if (index < 0 || index > Count)
    index = Count;
  ++Count;
  // The selection stays on the same line, not the same number: inserting at 3 moves a selection of
  // 3 to 4. No selection, -1, is below any index and stays.
  if (Selected >= index)
    ++Selected;
  LinesChanged();
}

void TOwnerDataListBox::RemoveLine(int index) {
  if (index < 0 || index >= Count)
    return;
  --Count;
  if (Selected == index) {
    Selected = -1;
  } else if (Selected > index) {
    --Selected;
  }
  LinesChanged();
}

void TOwnerDataListBox::ResetLines(int count) {
  Count = std::max(count, 0);
  Selected = -1;
  if (TOwnerDataView* view = ViewOf(GetHandle()))
    view->verticalScrollBar()->setValue(0);
  LinesChanged();
}

std::string TOwnerDataListBox::GetString(int index) const {
  if (index < 0 || index >= Count || !Source)
    return {};
  return Source(index);
}

void TOwnerDataListBox::SetSelIndex(int index) {
  // An index out of range clears the selection; the scroll and the notice below then ignore the
  // -1.
  Selected = index >= 0 && index < Count ? index : -1;
  if (TOwnerDataView* view = ViewOf(GetHandle())) {
    view->ScrollIntoView(Selected);
    view->viewport()->update();
    NotifyOwnerDataSelection(*view, Selected);
  }
}

int TOwnerDataListBox::GetTopIndex() const {
  const TOwnerDataView* view = ViewOf(GetHandle());
  return view ? view->Top() : 0;
}

TRect TOwnerDataListBox::GetItemRect(int index) const {
  const TOwnerDataView* view = ViewOf(GetHandle());
  if (!view || index < 0 || index >= Count)
    return {};
  const int height = view->RowHeight();
  const int top = (index - view->Top()) * height;
  return TRect(0, top, view->viewport()->width(), top + height);
}

void TOwnerDataListBox::LinesChanged() {
  if (TOwnerDataView* view = ViewOf(GetHandle())) {
    // The range is set first, since a reader told of the change may ask for line places, which
    // depend on the scroll position.
    view->Refresh();
    NotifyOwnerDataLinesChanged(*view);
  }
}

QWidget* TOwnerDataListBox::MakeWidget(QWidget* parentWidget) {
  InstallOwnerDataAccessible();
  return new TOwnerDataView(parentWidget);
}

void TOwnerDataListBox::InitWidget(QWidget& widget) {
  TOwnerDataView* view = ViewOf(&widget);
  if (!view)
    return;
  view->setVerticalScrollBarPolicy((Attr.Style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded
                                                             : Qt::ScrollBarAlwaysOff);
  if (!(Attr.Style & WS_BORDER))
    view->setFrameShape(QFrame::NoFrame);
  view->Refresh();
}
