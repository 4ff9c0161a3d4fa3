// What a screen reader hears: every dialog of the program walked through Qt's
// accessibility interface, and the list window's rows.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>
#include <QtTest/QTest>

#include "platform/gui/dialog.h"
#include "platform/gui/dialog_controls.h"
#include "platform/resources/compiled_resources.h"
#include "platform/testing/dialog_driver.h"
#include "res/resource_ids.h"
#include "tests/ui/list_window_fixture.h"

namespace {

// An empty string stands for both a missing interface and a missing name, so callers that expect a
// name fail on either.
QString Name(QWidget* widget) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face ? face->text(QAccessible::Name) : QString();
}

// NoRole for a widget without an interface makes a role comparison fail rather than crash on null.
QAccessible::Role Role(QWidget* widget) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face ? face->role() : QAccessible::NoRole;
}

class AccessibilityTest : public ListWindowFixture {};

// Each control of each dialog template: edits named by their labels, radio
// buttons as radio buttons with the name of their group, every button named.
TEST_F(AccessibilityTest, EveryControlOfEveryDialogIsNamed) {
  auto owner = StartMainWindow();
  const std::vector<TDialogTemplate>& dialogs = CompiledResources().Dialogs;
  // Guards the loop below, which would pass without checking anything if the resources held no
  // dialogs.
  ASSERT_GE(dialogs.size(), 7u);
  for (const TDialogTemplate& dialogTemplate : dialogs) {
    // Adds the caption to each failure message, which would otherwise not tell which dialog of the
    // loop it came from.
    SCOPED_TRACE(dialogTemplate.Caption);
    TDialog dialog(owner.get(), dialogTemplate);
    TDialogScript script;
    int edits = 0;
    // Only queued here; it runs inside Execute below, so the references it captures are still
    // alive.
    script.Then([&](TDialogDriver& driver) {
      QAccessibleInterface* face =
          QAccessible::queryAccessibleInterface(driver.Dialog().GetHandle());
      ASSERT_NE(face, nullptr);
      EXPECT_EQ(face->role(), QAccessible::Dialog);
      EXPECT_EQ(face->text(QAccessible::Name).toStdString(), dialogTemplate.Caption);
      for (const TControlTemplate& control : dialogTemplate.Controls) {
        // Controls with the id -1 can't be told apart by id, so they can't be looked up and are
        // passed over.
        if (control.Id == -1)
          continue;
        QWidget* widget = driver.Dialog().GetDlgItemHandle(control.Id);
        ASSERT_NE(widget, nullptr) << control.Id;
        SCOPED_TRACE(control.Id);
        switch (control.Kind) {
          case TControlKind::Edit:
            ++edits;
            EXPECT_EQ(Role(widget), QAccessible::EditableText);
            EXPECT_FALSE(Name(widget).isEmpty());
            // A label's text marks its shortcut letter with an ampersand, which must not be left
            // in the name a reader speaks.
            EXPECT_FALSE(Name(widget).contains(QLatin1Char('&')));
            break;
          case TControlKind::AutoRadioButton:
            EXPECT_EQ(Role(widget), QAccessible::RadioButton);
            EXPECT_FALSE(Name(widget).isEmpty());
            // The group's name is carried by the description, since the name already holds the
            // button's own text.
            EXPECT_FALSE(QAccessible::queryAccessibleInterface(widget)
                             ->text(QAccessible::Description)
                             .isEmpty());
            break;
          case TControlKind::AutoCheckBox:
          case TControlKind::PushButton:
          case TControlKind::DefPushButton:
            EXPECT_FALSE(Name(widget).isEmpty());
            break;
          default:
            break;
        }
      }
      // Ends the dialog's run, so Execute returns and the loop can go on to the next template.
      driver.End(IDCANCEL);
    });
    dialog.Execute();
    EXPECT_EQ(script.LeftOpen(), 0);
  }
}

TEST_F(AccessibilityTest, LabelsNameTheirEditsAndGroupsTheirRadios) {
  auto owner = StartMainWindow();
  TDialog stopped(owner.get(), IDD_ACTIVITY_STOPPED);
  TDialogScript script;
  script.Then([](TDialogDriver& driver) {
    EXPECT_EQ(Name(driver.Dialog().GetDlgItemHandle(IDC_STOPPED_ACTIVITY)),
              "Enter the activity / activities done in the above time period. Press CTRL-ENTER "
              "for new line.");
    driver.End(IDCANCEL);
  });
  TDialog exported(owner.get(), IDD_EXPORT_LOG);
  // One script holds both steps. They are used in the order they were queued, so the dialogs must
  // be executed in that same order: stopped first, then exported.
  script.Then([](TDialogDriver& driver) {
    QWidget* tab = driver.Dialog().GetDlgItemHandle(IDC_FIELD_TAB);
    QWidget* record = driver.Dialog().GetDlgItemHandle(IDC_RECORD_RETURN);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(tab)->text(QAccessible::Description),
              "Field Delimiter");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(record)->text(QAccessible::Description),
              "Record Delimiter");
    driver.End(IDCANCEL);
  });
  stopped.Execute();
  exported.Execute();
}

// A reader walking the Information dialog hears each caption, then its value.
TEST_F(AccessibilityTest, TheInformationDialogReadsCaptionThenValue) {
  auto owner = StartMainWindow();
  TDialog info(owner.get(), IDD_LOG_INFORMATION);
  TDialogScript script;
  QStringList heard;
  script.Then([&](TDialogDriver& driver) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(driver.Dialog().GetHandle());
    for (int i = 0; i < face->childCount(); ++i) {
      QAccessibleInterface* child = face->child(i);
      // Children come in reading order; buttons and other roles are left out, so only captions and
      // values are collected.
      if (child->role() == QAccessible::StaticText)
        heard << child->text(QAccessible::Name);
    }
    driver.End(IDCANCEL);
  });
  info.Execute();
  // Sixteen texts are eight pairs, with a caption at each even index and its value right after it:
  // 14 is the total's caption and 15 its value. The size is asserted first, as the indexes below
  // rely on it.
  ASSERT_EQ(heard.size(), 16);
  EXPECT_EQ(heard[0], "Project Name :");
  EXPECT_EQ(heard[1], "Text");
  EXPECT_EQ(heard[2], "Log Owner :");
  EXPECT_EQ(heard[14], "Total Time :");
  EXPECT_EQ(heard[15], "Text");
}

// The list window's lines are the items of a list, named by their text, and
// the selected one says so.
TEST_F(AccessibilityTest, TheListWindowsLinesAreItemsOfAList) {
  // Given out of date order, 3, 1 and 2 March, so that the rows prove the list's own sorting.
  StartOn({MakeEntry(3, 3, 1995, 9, 0, 10, 0, "c"), MakeEntry(1, 3, 1995, 9, 0, 10, 0, "a"),
           MakeEntry(2, 3, 1995, 9, 0, 10, 0, "b")});
  TListWindow& window = OpenList();
  QWidget* view = window.GetList().GetHandle();
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->role(), QAccessible::List);
  const std::vector<std::string> lines = Lines(window);
  ASSERT_EQ(list->childCount(), 3);
  for (int row = 0; row < 3; ++row) {
    QAccessibleInterface* item = list->child(row);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->role(), QAccessible::ListItem);
    EXPECT_EQ(item->text(QAccessible::Name).toStdString(), lines[static_cast<std::size_t>(row)]);
    // Parent and index must lead back to the same place, as a reader moves both down into the
    // items and up again.
    EXPECT_EQ(item->parent(), list);
    EXPECT_EQ(list->indexOfChild(item), row);
    EXPECT_FALSE(item->state().selected);
  }
  // The entry of 1 March was given second but has to be the first row.
  EXPECT_NE(lines[0].find(" a"), std::string::npos);  // sorted, as shown

  window.GetList().SetSelIndex(1);
  EXPECT_TRUE(list->child(1)->state().selected);
  EXPECT_FALSE(list->child(0)->state().selected);
  // The middle of row 1 must find row 1 again, so an item's rectangle and the hit test have to use
  // the same coordinates.
  const QRect second = list->child(1)->rect();
  EXPECT_EQ(list->childAt(second.center().x(), second.center().y()), list->child(1));

  // Turned off so that the command deletes at once; no script is waiting here to answer a
  // question.
  LogOptions.DeleteConfirm = 0;
  SendCommand(window, IDM_DELETE_SELECTION);
  // Row 1 was selected, so it is the one removed. The old row 2 moves up to index 1, and index 2
  // must now give null rather than a stale item.
  ASSERT_EQ(list->childCount(), 2);
  EXPECT_EQ(list->child(1)->text(QAccessible::Name).toStdString(), Lines(window)[1]);
  EXPECT_EQ(list->child(2), nullptr);
}

// Tab into a radio group lands on its checked button, and the next arrow goes
// on from there.
TEST_F(AccessibilityTest, TabIntoARadioGroupLandsOnTheCheckedButton) {
  auto owner = StartMainWindow();
  TDialog exported(owner.get(), IDD_EXPORT_LOG);
  TDialogScript script;
  int landed = 0;
  bool returnChecked = false;
  script.Then([&](TDialogDriver& driver) {
    // Checks a known button first, then starts from the edit, so that a single Tab has to enter
    // the record group.
    driver.Click(IDC_RECORD_TAB);
    driver.SetFocus(IDC_FIELD_OTHER_CHAR);
    driver.PressKey(VK_TAB);
    landed = driver.FocusedId();
    // Moves on from the button that Tab reached; had the focus landed elsewhere in the group,
    // another button would be checked.
    driver.PressKey(VK_DOWN);
    returnChecked = driver.IsChecked(IDC_RECORD_RETURN);
    driver.End(IDCANCEL);
  });
  exported.Execute();
  EXPECT_EQ(landed, IDC_RECORD_TAB);
  EXPECT_TRUE(returnChecked);
}

// The frame of "Activity Information" runs above its first row.
TEST_F(AccessibilityTest, TheGroupBoxFrameClearsItsFirstRow) {
  auto owner = StartMainWindow();
  TDialog stopped(owner.get(), IDD_ACTIVITY_STOPPED);
  TDialogScript script;
  script.Then([](TDialogDriver& driver) {
    QWidget* dialog = driver.Dialog().GetHandle();
    QWidget* group = driver.Dialog().GetDlgItemHandle(128);
    const QWidget* number = driver.Dialog().GetDlgItemHandle(IDC_STOPPED_NUMBER);
    ASSERT_TRUE(group && number);
    // The top of the row is the smaller y of the number field and its caption, as the two need not
    // be aligned.
    int firstRowTop = number->y();
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
      if (label->text() == "Number :")
        firstRowTop = std::min(firstRowTop, label->y());
    }
    // GroupBoxFrameTop is an offset inside the group box, so the box's own y is added to compare
    // it with the row.
    const int frameY = group->y() + GroupBoxFrameTop(*group);
    EXPECT_LT(frameY + 1, firstRowTop);
    // And the frame is drawn there.
    const QImage picture = group->grab().toImage();
    const QColor face = group->palette().window().color();
    // Counts the pixels along the frame's line that differ from the background. More than half the
    // width must differ, which leaves room for the gap where the title interrupts the line.
    int drawn = 0;
    for (int x = 0; x < picture.width(); ++x)
      drawn += picture.pixelColor(x, GroupBoxFrameTop(*group)) != face;
    EXPECT_GT(drawn, picture.width() / 2);
    driver.End(IDCANCEL);
  });
  stopped.Execute();
}

}  // namespace
