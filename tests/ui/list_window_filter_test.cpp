// The list window's filter box: the lines of a category and tags only, and
// Edit and Delete acting on the entry of the line chosen.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QtTest/QTest>

#include "platform/gui/edit.h"
#include "platform/testing/dialog_driver.h"
#include "tests/ui/dialog_typing.h"
#include "tests/ui/list_window_fixture.h"

namespace {

using Texts = std::vector<std::string>;

// Two of the four entries share a category and two a tag, with one entry in both, so a category, a
// tag and the pair of them each leave a different set of lines.
class ListWindowFilterTest : public ListWindowFixture {
 protected:
  void SetUp() override {
    StartOn({MakeEntry(1, 3, 1995, 9, 0, 10, 0, "Client A: design #ux"),
             MakeEntry(2, 3, 1995, 9, 0, 10, 0, "Client B: build"),
             MakeEntry(3, 3, 1995, 9, 0, 10, 0, "Client A: review"),
             MakeEntry(4, 3, 1995, 9, 0, 10, 0, "Reading #ux")});
    Window = &OpenList();
    Box = qobject_cast<QLineEdit*>(Window->GetFilterBox().GetHandle());
    // A fatal failure in SetUp keeps the test body from running, so the tests use Box without a
    // check.
    ASSERT_NE(Box, nullptr);
  }

  // Clears the box and types key by key, so the filter changes with each letter; setText makes a
  // single change.
  void TypeFilter(const QString& text) {
    Box->setFocus();
    Box->clear();
    QTest::keyClicks(Box, text);
  }

  // The activity texts of the lines shown.
  Texts ShownActivities() const {
    Texts texts;
    // Under a filter a line number is not an entry number, so each line goes through EntryAt.
    for (int i = 0; i < Window->GetList().GetCount(); ++i)
      texts.push_back(Window->GetEntries()[Window->EntryAt(i)].Activity);
    return texts;
  }

  // Neither pointer is owned here: the window comes from Main and the box from the window.
  TListWindow* Window = nullptr;
  QLineEdit* Box = nullptr;
};

TEST_F(ListWindowFilterTest, ShowsTheLinesOfACategoryAndTags) {
  EXPECT_EQ(Box->placeholderText().toStdString(), "Filter: category #tag");
  TypeFilter("client a");
  EXPECT_EQ(ShownActivities(), (Texts{"Client A: design #ux", "Client A: review"}));
  EXPECT_EQ(Window->GetList().GetString(1), Window->GetEntries()[2].ListLine(true));
  TypeFilter("#ux");
  EXPECT_EQ(ShownActivities(), (Texts{"Client A: design #ux", "Reading #ux"}));
  TypeFilter("Client A #ux");
  // Category and tag must both match: the review has no tag and Reading is in another category.
  EXPECT_EQ(ShownActivities(), Texts{"Client A: design #ux"});
  TypeFilter("");
  EXPECT_EQ(ShownActivities(), Activities(*Window));
}

TEST_F(ListWindowFilterTest, TheSelectedEntryStaysSelectedWhileShown) {
  Window->GetList().SetSelIndex(2);  // Client A: review
  Box->setText("Client A");          // pasted: one change
  const int selected = Window->GetList().GetSelIndex();
  ASSERT_EQ(selected, 1);
  EXPECT_EQ(Window->GetEntries()[Window->EntryAt(selected)].Activity, "Client A: review");
  Box->setText("#ux");
  // The review has no #ux, so its line is gone and no other line is selected for it.
  EXPECT_EQ(Window->GetList().GetSelIndex(), -1);
}

TEST_F(ListWindowFilterTest, DeleteAndEditActOnTheEntryOfTheLineChosen) {
  LogOptions.DeleteConfirm = 0;
  TypeFilter("client a");
  Window->GetList().SetSelIndex(1);
  SendCommand(*Window, IDM_DELETE_SELECTION);
  EXPECT_EQ(StoredActivities(), (Texts{"Client A: design #ux", "Client B: build", "Reading #ux"}));
  EXPECT_EQ(ShownActivities(), Texts{"Client A: design #ux"});

  // An edit that takes the entry out of the filter leaves it hidden.
  TypeFilter("#ux");
  Window->GetList().SetSelIndex(1);
  TDialogScript script;
  script.Then([](TDialogDriver& dialog) {
    Retype(dialog, IDC_ENTRY_ACTIVITY, "Reading");
    dialog.Click(IDOK);
  });
  SendCommand(*Window, IDM_EDIT_SELECTED);
  EXPECT_EQ(StoredActivities(), (Texts{"Client A: design #ux", "Client B: build", "Reading"}));
  EXPECT_EQ(ShownActivities(), Texts{"Client A: design #ux"});
  EXPECT_EQ(Window->GetList().GetSelIndex(), -1);
}

TEST_F(ListWindowFilterTest, KeysThatEditTheFilterDoNotReachTheListsCommands) {
  LogOptions.DeleteConfirm = 0;
  Window->GetList().SetSelIndex(0);
  TypeFilter("Client");
  QTest::keyClick(Box, Qt::Key_Home);
  // Home puts the cursor before the C, so Delete takes that letter. A line is selected and no
  // question would be asked, so the same key in the list would delete an entry.
  QTest::keyClick(Box, Qt::Key_Delete);
  EXPECT_EQ(Box->text().toStdString(), "lient");
  EXPECT_EQ(StoredActivities().size(), 4u);
}

}  // namespace
