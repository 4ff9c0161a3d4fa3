// TOwnerDataListBox: a list box that holds no lines. It knows how many there
// are and asks its owner for the text of a line only while it paints that
// line, so a list of a million lines costs neither a million strings nor a
// layout of a million rows: inserting, removing and scrolling cost the same
// at any length. The owner keeps the lines and says where they changed.
#pragma once

#include <functional>
#include <string>

#include "platform/gui/control.h"

class TOwnerDataListBox : public TControl {
 public:
  // The text (code page 1252) of line `index`, 0 <= index < GetCount().
  using TLineSource = std::function<std::string(int index)>;

  // Style: WS_VSCROLL for a scroll bar, WS_BORDER for a frame, LBS_NOTIFY for
  // LBN_DBLCLK to the parent.
  TOwnerDataListBox(TWindow* parent, int id, int x, int y, int w, int h);

  void SetLineSource(TLineSource source);

  // The owner's lines changed. The selected line keeps its selection while
  // lines come and go around it; a removed selected line leaves none.
  void InsertLine(int index);
  void RemoveLine(int index);
  // Every line may have changed and their number is `count`; no line is
  // selected afterwards and the first line is at the top.
  void ResetLines(int count);

  int GetCount() const { return Count; }
  std::string GetString(int index) const;

  // The selected line, or -1 with none; index -1 selects nothing. Selecting
  // scrolls the line into view.
  int GetSelIndex() const { return Selected; }
  void SetSelIndex(int index);

  // The line shown at the top, and where a line lies in the control's
  // client pixels, as LB_GETTOPINDEX and LB_GETITEMRECT tell.
  int GetTopIndex() const;
  TRect GetItemRect(int index) const;

  // Pixels between the control's left edge and the text of its lines.
  static constexpr int kTextLeft = 2;

 protected:
  QWidget* MakeWidget(QWidget* parentWidget) override;
  void InitWidget(QWidget& widget) override;

 private:
  friend class TOwnerDataView;

  // The widget's view of the lines changed: scroll range and painting.
  void LinesChanged();

  TLineSource Source;
  int Count = 0;
  int Selected = -1;
};
