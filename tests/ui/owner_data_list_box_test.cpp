// The list control of the list window: lines asked for only as they show,
// and a selection that stays on its line while lines come and go.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QtTest/QTest>

#include "platform/gui/frame_window.h"
#include "platform/gui/owner_data_list_box.h"

namespace {

// A list in a shown frame whose lines come from a callback that counts its calls. The list is
// created with the frame as its parent, and the fixture does not delete it.
class OwnerDataListBoxTest : public ::testing::Test {
 protected:
  OwnerDataListBoxTest() {
    List = new TOwnerDataListBox(&Frame, 9091, 0, 0, 300, 200);
    List->SetLineSource([this](int index) {
      ++Asked;
      return "line " + std::to_string(index);
    });
    Frame.Attr.W = 320;
    Frame.Attr.H = 260;
    Frame.Create();
    Frame.ShowWindow(SW_SHOW);
  }
  QAbstractScrollArea& View() { return static_cast<QAbstractScrollArea&>(*List->GetHandle()); }
  void Key(Qt::Key key) { QTest::keyClick(&View(), key); }

  TFrameWindow Frame{nullptr, "List"};
  TOwnerDataListBox* List;
  int Asked = 0;
};

TEST_F(OwnerDataListBoxTest, PaintingAsksOnlyForTheLinesInView) {
  List->ResetLines(1000000);
  // Cleared after ResetLines, so only the calls made by the painting count. Qt's repaint paints
  // before it returns, which lets the next line read the result.
  Asked = 0;
  List->GetHandle()->repaint();
  EXPECT_GT(Asked, 0);
  EXPECT_LT(Asked, 30);
  EXPECT_EQ(List->GetString(999999), "line 999999");
  // Valid indexes end at 999999; the count itself is one too far and gives an empty text.
  EXPECT_EQ(List->GetString(1000000), "");
}

TEST_F(OwnerDataListBoxTest, TheSelectionStaysOnItsLine) {
  List->ResetLines(10);
  List->SetSelIndex(5);
  // Inserting at 2 pushes the selection from 5 to 6, and inserting at 7 lies behind it and changes
  // nothing. Removing 3 pulls it back to 5, and removing 5 takes the selected line itself, leaving
  // none. Two lines in and two out keep the count at 10.
  List->InsertLine(2);
  EXPECT_EQ(List->GetSelIndex(), 6);
  List->InsertLine(7);
  EXPECT_EQ(List->GetSelIndex(), 6);
  List->RemoveLine(3);
  EXPECT_EQ(List->GetSelIndex(), 5);
  List->RemoveLine(5);
  EXPECT_EQ(List->GetSelIndex(), -1);
  EXPECT_EQ(List->GetCount(), 10);
  List->SetSelIndex(10);
  EXPECT_EQ(List->GetSelIndex(), -1);
  List->SetSelIndex(4);
  List->ResetLines(3);
  EXPECT_EQ(List->GetSelIndex(), -1);
}

TEST_F(OwnerDataListBoxTest, SelectingScrollsTheLineIntoView) {
  List->ResetLines(1000);
  List->SetSelIndex(500);
  const TRect line = List->GetItemRect(500);
  EXPECT_GE(line.top, 0);
  EXPECT_LE(line.bottom, View().viewport()->height());
  EXPECT_GT(List->GetTopIndex(), 400);
  List->SetSelIndex(3);
  // Scrolling upwards puts the selected line exactly at the top.
  EXPECT_EQ(List->GetTopIndex(), 3);
}

TEST_F(OwnerDataListBoxTest, KeysAndTheMouseSelect) {
  List->ResetLines(100);
  // With nothing selected, Down takes the first line. Up then has nowhere to go and stays there.
  Key(Qt::Key_Down);
  EXPECT_EQ(List->GetSelIndex(), 0);
  Key(Qt::Key_Up);
  EXPECT_EQ(List->GetSelIndex(), 0);
  Key(Qt::Key_End);
  EXPECT_EQ(List->GetSelIndex(), 99);
  Key(Qt::Key_Home);
  Key(Qt::Key_PageDown);
  const int page = List->GetSelIndex();
  EXPECT_GT(page, 1);
  // The line is counted from the top one in view, because the page key may have scrolled the list.
  // Its rectangle is in viewport coordinates, so its middle can be clicked directly.
  const TRect line = List->GetItemRect(List->GetTopIndex() + 2);
  QTest::mouseClick(View().viewport(), Qt::LeftButton, {},
                    QPoint(line.left + 10, (line.top + line.bottom) / 2));
  EXPECT_EQ(List->GetSelIndex(), List->GetTopIndex() + 2);
}

}  // namespace
