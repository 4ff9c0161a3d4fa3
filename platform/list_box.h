// TListBox: a list of text lines with single selection. The lines live in a
// model and are asked for as they are shown, so a million lines cost no
// million widgets.
#pragma once

#include <string>
#include <string_view>

#include "platform/control.h"

class TListBoxModel;

class TListBox : public TControl {
 public:
  // Style: WS_VSCROLL for a scroll bar, WS_BORDER for a frame, LBS_NOTIFY for
  // LBN_DBLCLK to the parent.
  TListBox(TWindow* parent, int id, int x, int y, int w, int h);
  ~TListBox() override;

  // Lines are code page 1252. Insert answers the index of the new line;
  // index -1 appends.
  int AddString(std::string_view line);
  int InsertString(std::string_view line, int index);
  // Answers the number of lines left, or -1 for an index out of range.
  int DeleteString(int index);
  void ClearList();
  int GetCount() const;
  std::string GetString(int index) const;

  // The selected line, or -1 with none; index -1 selects nothing.
  int GetSelIndex() const;
  void SetSelIndex(int index);

 protected:
  QWidget* MakeWidget(QWidget* parentWidget) override;
  void InitWidget(QWidget& widget) override;

 private:
  TListBoxModel* Model = nullptr;  // the view's
};
