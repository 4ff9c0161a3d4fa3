/*
 * Presents an owner-data list box to Qt's accessibility as a list with one item per line. Qt calls
 * MakeInterface for a widget, which yields a TOwnerDataList; that makes a TOwnerDataRow when a
 * line is first asked for and remembers its id in Rows. A row keeps just its number and a
 * reference to its list, and reads text, place and state from the list box at each call. The
 * Notify functions tell a reader about changes; when lines change, the old row interfaces are
 * deleted first.
 */
#include "platform/gui/owner_data_accessible.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <map>

#include "platform/gui/owner_data_list_box.h"
#include "platform/gui/qt_text.h"
#include "platform/gui/window_bridge.h"

namespace {

// Null when the widget has no control object, or one of another class; the callers below allow for
// that.
TOwnerDataListBox* ListOf(const QWidget* view) {
  return dynamic_cast<TOwnerDataListBox*>(TWindowBridge::WindowOf(view));
}

class TOwnerDataList;

// One line. It lives in Qt's registry of interfaces until the lines change.
class TOwnerDataRow : public QAccessibleInterface {
 public:
  TOwnerDataRow(TOwnerDataList& list, int row) : List(list), Row(row) {}

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QString text(QAccessible::Text kind) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override;

 private:
  TOwnerDataList& List;
  int Row;
};

class TOwnerDataList : public QAccessibleWidget {
 public:
  explicit TOwnerDataList(QWidget* view) : QAccessibleWidget(view, QAccessible::List) {}
  // The rows refer to this list, so they must go before it does.
  ~TOwnerDataList() override { ForgetRows(); }

  TOwnerDataListBox* Box() const { return ListOf(widget()); }
  bool HasFocus() const { return widget()->hasFocus(); }
  QWidget* Viewport() const {
    auto* area = qobject_cast<QAbstractScrollArea*>(widget());
    return area ? area->viewport() : widget();
  }

  int childCount() const override {
    const TOwnerDataListBox* box = Box();
    return box ? box->GetCount() : 0;
  }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount())
      return nullptr;
    // The id 0 just holds the place until registering gives the real one. Qt's registry owns the
    // row from then on, so a second request for the line returns the same object.
    auto [it, added] = Rows.try_emplace(index, 0);
    if (added)
      it->second = QAccessible::registerAccessibleInterface(
          new TOwnerDataRow(const_cast<TOwnerDataList&>(*this), index));
    return QAccessible::accessibleInterface(it->second);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (const auto& [row, id] : Rows) {
      if (QAccessible::accessibleInterface(id) == child)
        return row;
    }
    return -1;
  }
  QAccessibleInterface* focusChild() const override {
    const TOwnerDataListBox* box = Box();
    return box && widget()->hasFocus() ? child(box->GetSelIndex()) : nullptr;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const TOwnerDataListBox* box = Box();
    if (!box)
      return nullptr;
    const QPoint at = Viewport()->mapFromGlobal(QPoint(x, y));
    for (int row = box->GetTopIndex(); row < box->GetCount(); ++row) {
      const TRect line = box->GetItemRect(row);
      if (line.top > at.y())
        break;
      if (at.y() < line.bottom)
        return child(row);
    }
    return nullptr;
  }

  // A line's interface says whatever line now has its number; only when
  // lines come and go are the numbers given out again.
  void ForgetRows() {
    // Deleting through the registry also destroys the row object, so pointers to rows are dead
    // after this.
    for (const auto& [row, id] : Rows)
      QAccessible::deleteAccessibleInterface(id);
    Rows.clear();
  }

 private:
  mutable std::map<int, QAccessible::Id> Rows;
};

bool TOwnerDataRow::isValid() const {
  return List.isValid() && Row < List.childCount();
}

QWindow* TOwnerDataRow::window() const {
  return List.window();
}

QAccessibleInterface* TOwnerDataRow::parent() const {
  return &List;
}

QString TOwnerDataRow::text(QAccessible::Text kind) const {
  const TOwnerDataListBox* box = List.Box();
  if (kind != QAccessible::Name || !box)
    return {};
  return QtText(box->GetString(Row));
}

QRect TOwnerDataRow::rect() const {
  const TOwnerDataListBox* box = List.Box();
  if (!box)
    return {};
  const TRect line = box->GetItemRect(Row);
  const QPoint topLeft = List.Viewport()->mapToGlobal(QPoint(line.left, line.top));
  return QRect(topLeft, QSize(line.right - line.left, line.bottom - line.top));
}

QAccessible::State TOwnerDataRow::state() const {
  QAccessible::State state;
  state.selectable = true;
  state.focusable = true;
  const TOwnerDataListBox* box = List.Box();
  if (box && box->GetSelIndex() == Row) {
    state.selected = true;
    state.focused = List.HasFocus();
  }
  const QRect line = rect();
  const QWidget* viewport = List.Viewport();
  if (!QRect(viewport->mapToGlobal(QPoint(0, 0)), viewport->size()).intersects(line))
    state.offscreen = true;
  return state;
}

QAccessibleInterface* MakeInterface(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  // TOwnerDataView declares no Q_OBJECT, so Qt knows it by its base class name. Ordinary scroll
  // areas arrive under that name too, and ListOf sorts them out; null lets Qt go on looking.
  if (className != QLatin1String("QAbstractScrollArea") || !widget || !ListOf(widget))
    return nullptr;
  return new TOwnerDataList(widget);
}

}  // namespace

void InstallOwnerDataAccessible() {
  // MakeWidget calls this for each list box; the static's initializer runs once, so the factory is
  // not installed twice.
  static const bool installed = [] {
    QAccessible::installFactory(MakeInterface);
    return true;
  }();
  (void)installed;
}

void NotifyOwnerDataLinesChanged(QWidget& view) {
  if (!QAccessible::isActive())
    return;
  // The rows go before the event is sent, so that a reader answering it gets fresh ones.
  if (auto* list = dynamic_cast<TOwnerDataList*>(QAccessible::queryAccessibleInterface(&view)))
    list->ForgetRows();
  QAccessibleEvent event(&view, QAccessible::ObjectReorder);
  QAccessible::updateAccessibility(&event);
}

void NotifyOwnerDataSelection(QWidget& view, int row) {
  if (!QAccessible::isActive() || row < 0)
    return;
  // While the list has the keyboard focus, a new selection also moves the focus to that line, so
  // it is told as a focus change.
  QAccessibleEvent event(&view, view.hasFocus() ? QAccessible::Focus : QAccessible::Selection);
  event.setChild(row);
  QAccessible::updateAccessibility(&event);
}
