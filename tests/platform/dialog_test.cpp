/*
 * Runs modal dialogs from templates made in code and checks how they end, move the focus and
 * exchange data with a record. A test makes a record, a dialog that takes the record as its
 * transfer buffer, and a script; the script must be ready before Execute, because Execute returns
 * only when the dialog has ended. The record's fields must match the dialog's control objects in
 * order and size, since nothing but position ties them together.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <array>
#include <cstring>

#include "platform/gui/check_box.h"
#include "platform/gui/dialog.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/edit.h"
#include "platform/testing/dialog_driver.h"
#include "tests/platform/dialog_fixtures.h"

namespace {

// Each field is as long as the text length given to its edit, 50 bytes with the closing zero.
struct TTwoTexts {
  char Name[50];
  char Owner[50];
};

class TTwoEditDialog : public TDialog {
 public:
  explicit TTwoEditDialog(TTwoTexts& record) : TDialog(nullptr, TwoEditDialog()) {
    // The order of creation is the order of the record: 126 goes with Name, 127 with Owner. OK
    // writes back into the record, so the record must outlive the run of the dialog.
    new TEdit(this, 126, 50);
    new TEdit(this, 127, 50);
    SetTransferBuffer(&record);
  }
  int HelpPressed = 0;

 protected:
  void CmHelp() { ++HelpPressed; }
  const TResponseTable& GetResponseTable() const override {
    // The base class's table is handed on, so that TDialog's own entries stay in reach beside the
    // Help command.
    static const TResponseTable table(&TDialog::GetResponseTable(),
                                      {EV_COMMAND(998, &TTwoEditDialog::CmHelp)});
    return table;
  }
};

TEST(DialogTest, OkTransfersTheFieldsOutAndCancelLeavesThemAlone) {
  struct TCase {
    int EndingId;
    const char* Name;
  };
  for (const TCase& c : {TCase{IDOK, "Kestravo"}, TCase{IDCANCEL, "Old name"}}) {
    // Zeroed for each case, so after Cancel the Owner field must still be empty.
    TTwoTexts record{};
    std::strcpy(record.Name, "Old name");
    TTwoEditDialog dialog(record);
    TDialogScript script;
    std::string shownAtStart;
    script.Then([&](TDialogDriver& d) {
      shownAtStart = d.GetText(126);
      d.Type(126, "\bKestravo");  // the initial text is selected, typing replaces it
      d.Type(127, "Ann");
      d.Click(c.EndingId);
    });
    EXPECT_EQ(dialog.Execute(), c.EndingId);
    EXPECT_EQ(shownAtStart, "Old name");
    EXPECT_STREQ(record.Name, c.Name);
    EXPECT_STREQ(record.Owner, c.EndingId == IDOK ? "Ann" : "");
    // Zero means that the script had no dialog to cancel by itself: the click above was enough.
    EXPECT_EQ(script.LeftOpen(), 0);
  }
}

TEST(DialogTest, EscapeTheCloseBoxAndEnterEndTheDialog) {
  struct TCase {
    const char* What;
    std::function<void(TDialogDriver&)> Act;
    int Result;
  };
  // Enter is sent to the edit 127 and not to a button, so IDOK has to come from the template's
  // default button.
  const TCase cases[] = {
      {"Escape", [](TDialogDriver& d) { d.PressKey(VK_ESCAPE); }, IDCANCEL},
      {"close box", [](TDialogDriver& d) { d.Dialog().GetHandle()->close(); }, IDCANCEL},
      {"Enter in an edit", [](TDialogDriver& d) { d.PressKey(VK_RETURN, false, 127); }, IDOK},
  };
  for (const TCase& c : cases) {
    TTwoTexts record{};
    TTwoEditDialog dialog(record);
    TDialogScript script;
    script.Then(c.Act);
    EXPECT_EQ(dialog.Execute(), c.Result) << c.What;
    EXPECT_EQ(script.LeftOpen(), 0) << c.What;
  }
}

TEST(DialogTest, TheDialogsOwnCommandsLeaveItOpen) {
  TTwoTexts record{};
  TTwoEditDialog dialog(record);
  TDialogScript script;
  script.Then([](TDialogDriver& d) {
    d.Type(126, "typed");
    d.Click(998);
    EXPECT_TRUE(d.IsRunning());
    EXPECT_EQ(d.GetText(126), "typed");
    // 121 is neither IDOK nor IDCANCEL, so this also shows that Execute hands back whatever number
    // ended the dialog.
    d.End(121);
  });
  EXPECT_EQ(dialog.Execute(), 121);
  EXPECT_EQ(dialog.HelpPressed, 1);
  EXPECT_STREQ(record.Name, "");  // ending by Destroy transfers nothing
}

TEST(DialogTest, TheFirstTabStopHasTheFocusAndTabFollowsTheTemplate) {
  TTwoTexts record{};
  TTwoEditDialog dialog(record);
  TDialogScript script;
  std::vector<int> focus;
  script.Then([&](TDialogDriver& d) {
    focus.push_back(d.FocusedId());
    d.PressKey(VK_TAB);
    focus.push_back(d.FocusedId());
    d.PressKey(VK_TAB);
    focus.push_back(d.FocusedId());
    d.End(IDCANCEL);
  });
  dialog.Execute();
  // From the second edit Tab goes on to OK, whose id is 1, because it is next in the template.
  EXPECT_EQ(focus, (std::vector<int>{126, 127, 1}));
}

TEST(DialogTest, AnEditHoldsOneCharacterLessThanItsTextLength) {
  TTwoTexts record{};
  TTwoEditDialog dialog(record);
  TDialogScript script;
  script.Then([](TDialogDriver& d) {
    d.Type(126, std::string(60, 'x'));
    d.Click(IDOK);
  });
  dialog.Execute();
  // Of the 50 bytes one is kept for the closing zero, so 49 of the 60 typed characters stay and 11
  // are dropped.
  EXPECT_EQ(std::string(record.Name), std::string(49, 'x'));
}

TEST(DialogTest, EditsTakeOnlyWhatCodePage1252Holds) {
  TTwoTexts record{};
  TTwoEditDialog dialog(record);
  TDialogScript script;
  script.Then([](TDialogDriver& d) {
    d.Type(126, "Caf\xC3\xA9 \xE2\x82\xAC \xCE\xA9!");  // "Café € Ω!" in UTF-8
    d.Click(IDOK);
  });
  dialog.Execute();
  // The accented e and the euro sign become one byte each, E9 and 80. The omega has no place in
  // the code page and is left out, while the space before it and the mark after it stay.
  EXPECT_STREQ(record.Name, "Caf\xE9 \x80 !");
}

TEST(DialogTest, DialogUnitsFollowTheFontsAverageCharacter) {
  TTwoTexts record{};
  TTwoEditDialog dialog(record);
  // Create makes the widgets without running a modal loop, which is all that measuring needs.
  ASSERT_TRUE(dialog.Create());
  const TDialogMetrics metrics = DialogMetricsFor(TwoEditDialog());
  ASSERT_GT(metrics.BaseWidth, 0);
  ASSERT_GT(metrics.BaseHeight, 0);
  // Four horizontal units make one base width and eight vertical units one base height. Sizes in
  // pixels therefore depend on the font, and the checks below convert the template's numbers
  // instead of naming pixels.
  EXPECT_EQ(metrics.ToPixelsX(4), metrics.BaseWidth);
  EXPECT_EQ(metrics.ToPixelsY(8), metrics.BaseHeight);
  EXPECT_EQ(dialog.GetHandle()->size(), QSize(metrics.ToPixelsX(255), metrics.ToPixelsY(63)));
  EXPECT_EQ(dialog.GetDlgItemHandle(127)->geometry(),
            QRect(metrics.ToPixelsX(68), metrics.ToPixelsY(42), metrics.ToPixelsX(118),
                  metrics.ToPixelsY(12)));
}

TEST(DialogTest, ATemplateThatCannotBeFoundDoesNotRun) {
  TDialog dialog(nullptr, 999999);
  // The result -1 tells a dialog that never opened from one that was ended with IDOK or IDCANCEL.
  EXPECT_EQ(dialog.Execute(), -1);
}

// The stop dialog's record: five statics of 25 bytes, then the activity.
struct TStopRecord {
  // Char arrays need no padding, so Activity starts at offset 50, right behind the two fields of
  // 25 bytes.
  char Number[25];
  char Started[25];
  char Activity[32000];
};

class TStopLikeDialog : public TDialog {
 public:
  explicit TStopLikeDialog(TStopRecord& record) : TDialog(nullptr, StopLikeDialog()) {
    (new TStatic(this, 119, 25))->EnableTransfer();
    (new TStatic(this, 130, 25))->EnableTransfer();
    new TStatic(this, 131, 25);  // no transfer: takes no field of the record
    new TEdit(this, 125, 32000);
    SetTransferBuffer(&record);
  }
};

TEST(DialogTest, StaticsTransferOnlyWhenEnabled) {
  // Static storage keeps the 32,050 bytes of the record off the stack.
  static TStopRecord record{};
  std::strcpy(record.Number, "1");
  std::strcpy(record.Started, "09:14 AM");
  std::strcpy(record.Activity, "old");
  TStopLikeDialog dialog(record);
  TDialogScript script;
  std::vector<std::string> shown;
  script.Then([&](TDialogDriver& d) {
    shown = {d.GetText(119), d.GetText(130), d.GetText(125)};
    d.Click(IDOK);
  });
  EXPECT_EQ(dialog.Execute(), IDOK);
  // The activity comes out right only if the static 131, made just before the edit, has taken no
  // bytes of the record.
  EXPECT_EQ(shown, (std::vector<std::string>{"1", "09:14 AM", "old"}));
}

TEST(DialogTest, AMultiLineEditLeavesEnterToTheDefaultButton) {
  static TStopRecord record{};
  TStopLikeDialog dialog(record);
  TDialogScript script;
  bool focusedAtStart = false;
  script.Then([&](TDialogDriver& d) {
    focusedAtStart = d.HasFocus(125);
    d.Type(125, "first");
    d.PressKey(VK_RETURN, true);  // Ctrl+Enter: a new line
    d.Type(125, "second");
    d.PressKey(VK_RETURN);  // Enter: OK
  });
  EXPECT_EQ(dialog.Execute(), IDOK);
  EXPECT_TRUE(focusedAtStart);
  // One key press for the new line is stored as two bytes, a carriage return and a line feed.
  EXPECT_STREQ(record.Activity, "first\r\nsecond");
}

TEST(DialogTest, LineBreaksCountTwoBytesAgainstTheLength) {
  struct TSmall {
    char Number[25];
    char Started[25];
    char Activity[8];
  } record{};
  class TSmallDialog : public TDialog {
   public:
    explicit TSmallDialog(TSmall& small) : TDialog(nullptr, StopLikeDialog()) {
      (new TStatic(this, 119, 25))->EnableTransfer();
      (new TStatic(this, 130, 25))->EnableTransfer();
      // A length of 8 leaves 7 bytes for text. The first two letters, the break and the next two
      // letters take 6. A second break would need 8 in all and is refused, but the e still fits as
      // the seventh.
      new TEdit(this, 125, 8);
      SetTransferBuffer(&small);
    }
  } dialog(record);
  TDialogScript script;
  script.Then([](TDialogDriver& d) {
    d.Type(125, "ab\ncd\nef");  // 7 bytes fit: the second break and the f do not
    d.Click(IDOK);
  });
  dialog.Execute();
  EXPECT_STREQ(record.Activity, "ab\r\ncde");
}

// Fields follow each other with no gaps.
#pragma pack(push, 1)
struct TRadioRecord {
  // A button's state takes four bytes. Packed, the five bytes of Other put RecordComma at offset
  // 13; with normal alignment it would move to 16, and the transfer, which goes by position, would
  // read and write the wrong bytes.
  std::uint32_t Comma, Tab;
  char Other[5];
  std::uint32_t RecordComma, RecordTab, Headers;
};
#pragma pack(pop)

class TRadioTestDialog : public TDialog {
 public:
  explicit TRadioTestDialog(TRadioRecord& record) : TDialog(nullptr, RadioDialog()) {
    // Made first because the two buttons below are given it as their group. It takes no field of
    // the record, whereas each button, the edit and the check box take one, in this order.
    auto* group = new TGroupBox(this, 139);
    new TRadioButton(this, 102, group);
    new TRadioButton(this, 103, group);
    new TEdit(this, 106, 5);
    new TRadioButton(this, 108, nullptr);
    new TRadioButton(this, 109, nullptr);
    new TCheckBox(this, 114, nullptr);
    SetTransferBuffer(&record);
  }
};

TEST(DialogTest, RadioButtonsCheckOutTheirGroupOnly) {
  // The first button of each pair starts checked, and the check box starts clear.
  TRadioRecord record{1, 0, "%", 1, 0, 0};
  TRadioTestDialog dialog(record);
  TDialogScript script;
  std::vector<bool> before;
  script.Then([&](TDialogDriver& d) {
    before = {d.IsChecked(102), d.IsChecked(103), d.IsChecked(108), d.IsChecked(109)};
    d.Click(103);
    d.Click(114);
    d.Click(IDOK);
  });
  EXPECT_EQ(dialog.Execute(), IDOK);
  EXPECT_EQ(before, (std::vector<bool>{true, false, true, false}));
  // The values are copied into an array because packed fields can lie at odd addresses, where a
  // reference to them, as the macro would take, is not allowed.
  EXPECT_EQ((std::array<std::uint32_t, 5>{record.Comma, record.Tab, record.RecordComma,
                                          record.RecordTab, record.Headers}),
            (std::array<std::uint32_t, 5>{0, 1, 1, 0, 1}));
  EXPECT_STREQ(record.Other, "%");
}

TEST(DialogTest, ArrowsMoveAndCheckWithinARadioGroup) {
  TRadioRecord record{1, 0, "%", 1, 0, 0};
  TRadioTestDialog dialog(record);
  TDialogScript script;
  script.Then([](TDialogDriver& d) {
    d.SetFocus(102);
    // One key moves both the focus and the check mark from 102 to 103; 108, in the other group,
    // must keep its own.
    d.PressKey(VK_DOWN);
    EXPECT_TRUE(d.HasFocus(103));
    EXPECT_TRUE(d.IsChecked(103));
    EXPECT_FALSE(d.IsChecked(102));
    EXPECT_TRUE(d.IsChecked(108));
    d.End(IDCANCEL);
  });
  dialog.Execute();
}

TEST(DialogTest, ADialogNobodyEndsIsCancelledByTheScript) {
  TTwoTexts record{};
  TTwoEditDialog first(record);
  TTwoEditDialog second(record);
  TDialogScript script;
  // The step does nothing, so neither dialog is ended by the test. The script cancels both, counts
  // them as left open and still notes their captions.
  script.Then([](TDialogDriver&) {});
  EXPECT_EQ(first.Execute(), IDCANCEL);
  EXPECT_EQ(second.Execute(), IDCANCEL);
  EXPECT_EQ(script.LeftOpen(), 2);
  EXPECT_EQ(script.Shown(), (std::vector<std::string>{"New Activity Log", "New Activity Log"}));
}

}  // namespace
