/*
 * Shows text lines in a QListView on top of a model that holds them. MakeWidget creates view and
 * model together, and InitWidget then turns the style bits into view settings. Line calls go to
 * the model, selection calls to the view's selection model. Before MakeWidget there is no model,
 * so added lines are not kept: inserting answers -1 and the count is 0.
 */
#include "platform/list_box.h"

#include <QListView>

#include "platform/control_widgets.h"

TListBox::TListBox(TWindow* parent, int id, int x, int y, int w, int h)
    : TControl(parent, id, {}, x, y, w, h) {
  Attr.Style |= WS_VSCROLL | WS_BORDER | LBS_NOTIFY;
}

TListBox::~TListBox() = default;

QWidget* TListBox::MakeWidget(QWidget* parentWidget) {
  auto* view = new QListView(parentWidget);
  Model = new TListBoxModel(view);
  view->setModel(Model);
  return view;
}

void TListBox::InitWidget(QWidget& widget) {
  auto* view = qobject_cast<QListView*>(&widget);
  if (!view)
    return;
  view->setUniformItemSizes(true);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setVerticalScrollBarPolicy((Attr.Style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded
                                                             : Qt::ScrollBarAlwaysOff);
  if (!(Attr.Style & WS_BORDER))
    view->setFrameShape(QFrame::NoFrame);
  if (Attr.Style & LBS_NOTIFY) {
    // The lambda holds the view and not this object, and the connection ends with the view.
    QObject::connect(view, &QListView::doubleClicked, view,
                     [view] { NotifyParent(*view, LBN_DBLCLK); });
  }
}

int TListBox::AddString(std::string_view line) {
  return InsertString(line, -1);
}

int TListBox::InsertString(std::string_view line, int index) {
  return Model ? Model->Insert(index, std::string(line)) : -1;
}

int TListBox::DeleteString(int index) {
  if (!Model || index < 0 || index >= GetCount())
    return -1;
  // A deleted selected line leaves no line selected; Qt would select a
  // neighbour.
  auto* view = qobject_cast<QListView*>(GetHandle());
  // Done before the removal, while the index still names this line. Unlike clearSelection(),
  // clear() also drops the current item.
  if (view && GetSelIndex() == index)
    view->selectionModel()->clear();
  Model->Remove(index);
  // Removing the only line answers 0, so just -1 means failure.
  return GetCount();
}

void TListBox::ClearList() {
  if (Model)
    Model->Clear();
}

int TListBox::GetCount() const {
  return Model ? Model->rowCount() : 0;
}

std::string TListBox::GetString(int index) const {
  if (!Model || index < 0 || index >= GetCount())
    return {};
  return Model->Lines()[static_cast<std::size_t>(index)];
}

int TListBox::GetSelIndex() const {
  auto* view = qobject_cast<QListView*>(GetHandle());
  if (!view || !view->selectionModel())
    return -1;
  const QModelIndexList selected = view->selectionModel()->selectedRows();
  return selected.isEmpty() ? -1 : selected.first().row();
}

void TListBox::SetSelIndex(int index) {
  auto* view = qobject_cast<QListView*>(GetHandle());
  if (!view || !view->selectionModel())
    return;
  if (index < 0 || index >= GetCount()) {
    // The current item stays, so the arrow keys go on from there.
    view->selectionModel()->clearSelection();
    return;
  }
  const QModelIndex item = Model->index(index);
  // Makes the line current as well as selected, and drops the former selection.
  view->selectionModel()->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
  view->scrollTo(item);
}
