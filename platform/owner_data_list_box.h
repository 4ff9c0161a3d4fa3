// TOwnerDataListBox: a list box that holds no lines. It knows how many there
// are and asks its owner for the text of a line only while that line is on
// screen, so a list of a million lines costs neither a million strings nor a
// million widgets. The owner keeps the lines and says where they changed.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/control.h"

class TOwnerDataListBox : public TControl {
 public:
  // The text (code page 1252) of line `index`, 0 <= index < GetCount().
  using TLineSource = std::function<std::string(int index)>;

  // Style: WS_VSCROLL for a scroll bar, WS_BORDER for a frame, LBS_NOTIFY for
  // LBN_DBLCLK to the parent.
  TOwnerDataListBox(TWindow* parent, int id, int x, int y, int w, int h);
  ~TOwnerDataListBox() override;

  void SetLineSource(TLineSource source);

  // The owner's lines changed. A selected line keeps its selection while
  // lines come and go around it; a removed selected line leaves none.
  void InsertLine(int index);
  void RemoveLine(int index);
  // Every line may have changed and their number is `count`; no line is
  // selected afterwards.
  void ResetLines(int count);

  int GetCount() const { return Count; }
  std::string GetString(int index) const;

  // The selected line, or -1 with none; index -1 selects nothing.
  int GetSelIndex() const;
  void SetSelIndex(int index);

  // Pixels between the control's left edge and the text of its lines.
  static constexpr int kTextLeft = 2;

 protected:
  QWidget* MakeWidget(QWidget* parentWidget) override;
  void InitWidget(QWidget& widget) override;

 private:
  struct TModelRef;

  TLineSource Source;
  int Count = 0;
  std::unique_ptr<TModelRef> Model;  // the view's model, while there is one
};
