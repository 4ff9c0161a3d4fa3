/*
 * Shows lines that stay with their owner, through a model that knows only their number and how to
 * ask for one. The control keeps its own count and source, so both can be set before there is a
 * widget; MakeWidget hands them to the new model, and later changes go to both. When a line is
 * drawn, the delegate asks the model, which calls the source and converts the answer to UTF-8. The
 * owner's lines must agree with the reported count by the time the view next paints.
 */
#include "platform/owner_data_list_box.h"

#include <QAbstractListModel>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>

#include "platform/code_page_1252.h"
#include "platform/control_widgets.h"

// The view's model: only the number of lines, and the owner's source.
class TOwnerDataModel : public QAbstractListModel {
 public:
  TOwnerDataModel(QObject* parent, int count, TOwnerDataListBox::TLineSource source)
      : QAbstractListModel(parent), Count(count), Source(std::move(source)) {}

  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    // A list has no levels: a line has no children.
    return parent.isValid() ? 0 : Count;
  }

  QVariant data(const QModelIndex& index, int role) const override {
    // Other roles get nothing, which leaves font and colours to the view. The row check keeps the
    // source within its promised range.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= Count || !Source)
      return {};
    return QString::fromStdString(Cp1252ToUtf8(Source(index.row())));
  }

  void SetSource(TOwnerDataListBox::TLineSource source) {
    Source = std::move(source);
    // The number of lines is the same, so announcing changed text is enough and the selection
    // survives. An empty list has no last line to name.
    if (Count > 0)
      dataChanged(index(0), index(Count - 1));
  }
  void Insert(int row) {
    beginInsertRows(QModelIndex(), row, row);
    // The count has to change between the begin and end calls, as the view reads the old number
    // before and the new one after. Appending to 3 lines uses row 3.
    ++Count;
    endInsertRows();
  }
  void Remove(int row) {
    beginRemoveRows(QModelIndex(), row, row);
    --Count;
    endRemoveRows();
  }
  void Reset(int count) {
    beginResetModel();
    Count = count;
    endResetModel();
  }
  // The owner is going: the view shows nothing more of it.
  void Detach() {
    // With the count at 0, data() answers nothing even to calls made during the reset, so the
    // source is not asked again.
    Reset(0);
    Source = nullptr;
  }

 private:
  int Count;
  TOwnerDataListBox::TLineSource Source;
};

namespace {

// Each line as a list box draws it: one text line high, the text a little in
// from the left edge, the selected line in the highlight colours.
class TLineDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& palette = option.palette;
    painter->fillRect(option.rect, selected ? palette.highlight() : palette.base());
    painter->setFont(option.font);
    painter->setPen(selected ? palette.highlightedText().color() : palette.text().color());
    const QFontMetrics metrics(option.font);
    // drawText takes the baseline, not the top: a line starting at 40 with an ascent of 12 is
    // drawn at 52.
    painter->drawText(QPoint(option.rect.left() + TOwnerDataListBox::kTextLeft,
                             option.rect.top() + metrics.ascent()),
                      index.data(Qt::DisplayRole).toString());
  }

  // Only the font decides the height, so measuring never asks the owner for text.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    const QFontMetrics metrics(option.font);
    return QSize(option.rect.width(), metrics.height());
  }
};

}  // namespace

// The model lives in the widget, which may outlive this object by a little; a
// guarded pointer tells whether it is still there.
struct TOwnerDataListBox::TModelRef {
  QPointer<TOwnerDataModel> Model;
};

TOwnerDataListBox::TOwnerDataListBox(TWindow* parent, int id, int x, int y, int w, int h)
    : TControl(parent, id, {}, x, y, w, h), Model(std::make_unique<TModelRef>()) {
  Attr.Style |= WS_VSCROLL | WS_BORDER | LBS_NOTIFY;
}

TOwnerDataListBox::~TOwnerDataListBox() {
  // The source names the owner, which goes with this object.
  if (TOwnerDataModel* model = Model->Model)
    model->Detach();
}

void TOwnerDataListBox::SetLineSource(TLineSource source) {
  Source = std::move(source);
  if (TOwnerDataModel* model = Model->Model)
    model->SetSource(Source);
}

void TOwnerDataListBox::InsertLine(int index) {
  // An index out of range appends: with 3 lines, both -1 and 9 become 3.
  if (index < 0 || index > Count)
    index = Count;
  ++Count;
  if (TOwnerDataModel* model = Model->Model)
    model->Insert(index);
}

void TOwnerDataListBox::RemoveLine(int index) {
  if (index < 0 || index >= Count)
    return;
  auto* view = qobject_cast<QListView*>(GetHandle());
  // Qt would move the selection to a neighbour.
  if (view && GetSelIndex() == index)
    view->selectionModel()->clear();
  // The selection was compared first, since rows shift once the line is gone. The count changes
  // even without a widget, ready for the next one.
  --Count;
  if (TOwnerDataModel* model = Model->Model)
    model->Remove(index);
}

void TOwnerDataListBox::ResetLines(int count) {
  Count = std::max(count, 0);
  if (TOwnerDataModel* model = Model->Model)
    model->Reset(Count);
}

std::string TOwnerDataListBox::GetString(int index) const {
  if (index < 0 || index >= Count || !Source)
    return {};
  return Source(index);
}

int TOwnerDataListBox::GetSelIndex() const {
  auto* view = qobject_cast<QListView*>(GetHandle());
  if (!view || !view->selectionModel())
    return -1;
  const QModelIndexList selected = view->selectionModel()->selectedRows();
  return selected.isEmpty() ? -1 : selected.first().row();
}

void TOwnerDataListBox::SetSelIndex(int index) {
  auto* view = qobject_cast<QListView*>(GetHandle());
  TOwnerDataModel* model = Model->Model;
  // Without a widget the call is lost: no selection is remembered for later.
  if (!view || !view->selectionModel() || !model)
    return;
  if (index < 0 || index >= Count) {
    // Takes away the selection only; the current item stays for the keyboard.
    view->selectionModel()->clearSelection();
    return;
  }
  const QModelIndex item = model->index(index);
  view->selectionModel()->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
  view->scrollTo(item);
}

QWidget* TOwnerDataListBox::MakeWidget(QWidget* parentWidget) {
  auto* view = new QListView(parentWidget);
  // The view is the model's parent and deletes it, at which the guarded pointer turns null. Lines
  // counted before this moment are included.
  auto* model = new TOwnerDataModel(view, Count, Source);
  Model->Model = model;
  view->setModel(model);
  view->setItemDelegate(new TLineDelegate(view));
  return view;
}

void TOwnerDataListBox::InitWidget(QWidget& widget) {
  auto* view = qobject_cast<QListView*>(&widget);
  if (!view)
    return;
  // Every line is as high as the first: the view never measures the others.
  view->setUniformItemSizes(true);
  // Lays out all lines in one go instead of in batches.
  view->setLayoutMode(QListView::SinglePass);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setVerticalScrollBarPolicy((Attr.Style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded
                                                             : Qt::ScrollBarAlwaysOff);
  if (!(Attr.Style & WS_BORDER))
    view->setFrameShape(QFrame::NoFrame);
  if (Attr.Style & LBS_NOTIFY) {
    // Bound to the view alone, so a double click does not reach through this object.
    QObject::connect(view, &QListView::doubleClicked, view,
                     [view] { NotifyParent(*view, LBN_DBLCLK); });
  }
}
