/*
 * Exercises a list box in a real parent window: inserting and deleting by index, the single
 * selection, double clicks, a very long list and the character set of its lines. The parent counts
 * the notifications and commands that reach it through its response table. Where the wrapper
 * cannot tell enough, the tests take the QListView behind the handle and look at its model,
 * geometry or frame.
 */
#include <gtest/gtest.h>

#include <QListView>
#include <QTest>

#include "platform/frame_window.h"
#include "platform/list_box.h"

namespace {

class TListWindow : public TFrameWindow {
 public:
  TListWindow() : TFrameWindow(nullptr, "List") {
    List = new TListBox(this, 9091, 0, 0, 200, 200);
    // The border is taken off before Create; the double-click test later finds the view without a
    // frame.
    List->Attr.Style &= ~WS_BORDER;
  }
  TListBox* List;
  int DoubleClicks = 0;
  int Edits = 0;
  void EvListDoubleClick() { ++DoubleClicks; }
  void CmEdit() { ++Edits; }

 protected:
  // Both entries use id 9091, so the two counters show whether a double click arrived as a
  // notification or was also taken for a command.
  const TResponseTable& GetResponseTable() const override {
    static const TResponseTable table(
        &TFrameWindow::GetResponseTable(),
        {
            EV_CHILD_NOTIFY(9091, LBN_DBLCLK, &TListWindow::EvListDoubleClick),
            EV_COMMAND(9091, &TListWindow::CmEdit),
        });
    return table;
  }
};

std::vector<std::string> Lines(const TListBox& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.GetCount(); ++i)
    lines.push_back(list.GetString(i));
  return lines;
}

TEST(ListBoxTest, LinesGoInAndOutAtTheirIndex) {
  TListWindow window;
  ASSERT_TRUE(window.Create());
  TListBox& list = *window.List;
  EXPECT_EQ(list.AddString("b"), 0);
  EXPECT_EQ(list.InsertString("a", 0), 0);
  // Index -1 appends: "d" lands at 2 behind "a" and "b". Inserting "c" at 2 then pushes it on to
  // 3.
  EXPECT_EQ(list.InsertString("d", -1), 2);
  EXPECT_EQ(list.InsertString("c", 2), 2);
  EXPECT_EQ(Lines(list), (std::vector<std::string>{"a", "b", "c", "d"}));
  // A deletion returns how many lines are left, here 4 - 1 = 3. Index 7 is out of range, gives -1
  // and leaves the list alone.
  EXPECT_EQ(list.DeleteString(1), 3);
  EXPECT_EQ(list.DeleteString(7), -1);
  EXPECT_EQ(Lines(list), (std::vector<std::string>{"a", "c", "d"}));
  list.ClearList();
  EXPECT_EQ(list.GetCount(), 0);
}

TEST(ListBoxTest, OneLineAtMostIsSelected) {
  TListWindow window;
  ASSERT_TRUE(window.Create());
  TListBox& list = *window.List;
  for (const char* line : {"one", "two", "three"})
    list.AddString(line);
  EXPECT_EQ(list.GetSelIndex(), -1);
  list.SetSelIndex(1);
  list.SetSelIndex(2);
  EXPECT_EQ(list.GetSelIndex(), 2);
  list.DeleteString(2);  // the selected last line goes, and the selection with it
  EXPECT_EQ(list.GetSelIndex(), -1);
  list.SetSelIndex(1);
  list.DeleteString(0);  // another line goes: the selection stays on its line
  EXPECT_EQ(list.GetSelIndex(), 0);
  list.DeleteString(0);
  EXPECT_EQ(list.GetSelIndex(), -1);
  list.SetSelIndex(0);
  list.SetSelIndex(-1);
  EXPECT_EQ(list.GetSelIndex(), -1);
}

TEST(ListBoxTest, ADoubleClickNotifiesTheParentAndRunsNoCommand) {
  TListWindow window;
  ASSERT_TRUE(window.Create());
  window.ShowWindow(SW_SHOW);
  window.List->AddString("first line");
  auto* view = qobject_cast<QListView*>(window.List->GetHandle());
  ASSERT_NE(view, nullptr);
  // The view may put off its layout, so it is forced here; the click point is computed from the
  // rectangle of the first line.
  view->doItemsLayout();
  const QPoint center = view->visualRect(view->model()->index(0, 0)).center();
  // A double click is a click and a second press.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, center);
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, center);
  EXPECT_EQ(window.DoubleClicks, 1);
  EXPECT_EQ(window.Edits, 0);
  EXPECT_EQ(view->frameShape(), QFrame::NoFrame);
}

TEST(ListBoxTest, AMillionLinesAreHeldWithoutAWidgetEach) {
  TListWindow window;
  ASSERT_TRUE(window.Create());
  window.ShowWindow(SW_SHOW);
  TListBox& list = *window.List;
  for (int i = 0; i < 1000000; ++i)
    list.AddString("line " + std::to_string(i));
  EXPECT_EQ(list.GetCount(), 1000000);
  EXPECT_EQ(list.GetString(999999), "line 999999");
  list.SetSelIndex(999999);
  EXPECT_EQ(list.GetSelIndex(), 999999);
  // The lines live in the view's model, so the number of child widgets must not grow with them.
  EXPECT_LT(window.GetHandle()->findChildren<QWidget*>().size(), 50);
}

TEST(ListBoxTest, LinesAreCodePage1252) {
  TListWindow window;
  ASSERT_TRUE(window.Create());
  // Byte E9 is an accented e in code page 1252, and the model must hand it to Qt as that Unicode
  // character.
  window.List->AddString("Caf\xE9");
  auto* view = qobject_cast<QListView*>(window.List->GetHandle());
  EXPECT_EQ(view->model()->index(0, 0).data().toString(), QString::fromUtf8("Café"));
}

}  // namespace
