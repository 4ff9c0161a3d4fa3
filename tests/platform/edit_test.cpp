/*
 * Checks what an edit does with typed text: capitals, questions to a validator, selection, and
 * holding a dialog open while the text is incomplete. A small mask validator writes down what it
 * is asked, so the tests can see which text and flag the edit passed on. The dialog lays an
 * upper-case edit and a masked one over a record of two 25-byte fields.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/gui/dialog.h"
#include "platform/gui/edit.h"
#include "platform/gui/message_beep.h"
#include "platform/testing/dialog_driver.h"
#include "tests/platform/dialog_fixtures.h"

namespace {

// "##/##": digits, and the slash filled in when typing reaches it.
class TTwoByTwo : public TValidator {
 public:
  std::vector<std::pair<std::string, bool>> Asked;

  // Accepts any beginning of the picture and may extend the text in place. "12" becomes "12/", but
  // stays "12" when suppressFill is set.
  bool IsValidInput(std::string& text, bool suppressFill) override {
    // Noted before the slash is added, so the list shows the text as it was asked about.
    Asked.emplace_back(text, suppressFill);
    static const std::string picture = "##/##";
    // This also keeps the index into the picture within its length in the loop below.
    if (text.size() > picture.size())
      return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (picture[i] == '#' && !std::isdigit(static_cast<unsigned char>(text[i])))
        return false;
      if (picture[i] == '/' && text[i] != '/')
        return false;
    }
    if (!suppressFill && text.size() == 2)
      text += '/';
    return true;
  }
  // The length is enough for typed text, because each character has already been held against the
  // picture.
  bool IsValid(const std::string& text) override { return text.size() == 5; }
};

TDialogTemplate UpperCaseDialog() {
  using K = TControlKind;
  return Dialog(1501, "Enter New Activity", {39, 28, 194, 187},
                {Control(123, K::Edit, "", {80, 27, 48, 12}, ES_UPPERCASE | WS_BORDER | WS_TABSTOP),
                 Control(130, K::Edit, "", {80, 45, 48, 12}, WS_BORDER | WS_TABSTOP),
                 Control(1, K::DefPushButton, "&OK", {12, 166, 50, 14}),
                 Control(2, K::PushButton, "&Cancel", {72, 166, 50, 14})});
}

struct TRecord {
  char Upper[25];
  char Masked[25];
};

class TEditDialog : public TDialog {
 public:
  explicit TEditDialog(TRecord& record) : TDialog(nullptr, UpperCaseDialog()) {
    new TEdit(this, 123, 25);
    Masked = new TEdit(this, 130, 25);
    // The pointer is kept beside the edit's own use of it, so that a test can read the questions
    // after the dialog has run.
    Mask = new TTwoByTwo;
    Masked->SetValidator(Mask);
    SetTransferBuffer(&record);
  }
  TEdit* Masked;
  TTwoByTwo* Mask;
};

TEST(EditTest, AnUpperCaseEditShowsCapitals) {
  TRecord record{};
  TEditDialog dialog(record);
  TDialogScript script;
  script.Then([](TDialogDriver& d) {
    d.Type(123, "09:14 am \xC3\xA9\xC3\xBF");  // é and ÿ have capitals in code page 1252
    d.End(IDCANCEL);
    // Type takes UTF-8 but GetText answers in code page 1252, so each two-byte letter comes back
    // as one byte, the capital's.
    EXPECT_EQ(d.GetText(123), "09:14 AM \xC9\x9F");
  });
  dialog.Execute();
}

TEST(EditTest, TheValidatorIsAskedWithTheTextAsItWouldBecome) {
  TRecord record{};
  TEditDialog dialog(record);
  TDialogScript script;
  std::vector<std::string> texts;
  script.Then([&](TDialogDriver& d) {
    d.Type(130, "1x2");  // x is refused, the slash comes by itself
    texts.push_back(d.GetText(130));
    // The edit asks about "12" with suppressFill set. Without the flag the slash would be added
    // again at once, and Backspace could never get past it.
    d.PressKey(VK_BACK, false, 130);  // deleting adds nothing
    texts.push_back(d.GetText(130));
    d.Type(130, "/345");  // too long: the 5 is refused
    texts.push_back(d.GetText(130));
    d.Click(IDOK);
  });
  EXPECT_EQ(dialog.Execute(), IDOK);
  EXPECT_EQ(texts, (std::vector<std::string>{"12/", "12", "12/34"}));
  EXPECT_STREQ(record.Masked, "12/34");
  ASSERT_FALSE(dialog.Mask->Asked.empty());
  EXPECT_EQ(dialog.Mask->Asked.front(), std::pair(std::string("1"), false));
  const auto deletion = std::find(dialog.Mask->Asked.begin(), dialog.Mask->Asked.end(),
                                  std::pair(std::string("12"), true));
  EXPECT_NE(deletion, dialog.Mask->Asked.end());
}

TEST(EditTest, AnIncompleteTextKeepsTheDialogOpen) {
  TRecord record{};
  TEditDialog dialog(record);
  TDialogScript script;
  // The count goes on from earlier beeps, so the test compares with its value at the start.
  const int beeps = BeepCount();
  bool openAfterOk = false;
  script.Then([&](TDialogDriver& d) {
    d.Type(130, "12");
    d.Click(IDOK);
    // The text is "12/" by now, three characters of five. OK is refused with one beep and the
    // focus goes back to the edit, where "34" then completes it.
    openAfterOk = d.IsRunning();
    EXPECT_TRUE(d.HasFocus(130));
    d.Type(130, "34");
    d.Click(IDOK);
  });
  EXPECT_EQ(dialog.Execute(), IDOK);
  EXPECT_TRUE(openAfterOk);
  EXPECT_EQ(BeepCount(), beeps + 1);
}

TEST(EditTest, SetSelectionSelectsLikeEmSetSel) {
  TRecord record{};
  std::strcpy(record.Upper, "31/02/1999");
  TEditDialog dialog(record);
  TEdit* upper = nullptr;
  // The dialog keeps no pointer to this edit, so it is found by its id among the children.
  for (TWindow* child : dialog.GetChildren()) {
    if (child->GetId() == 123)
      upper = dynamic_cast<TEdit*>(child);
  }
  ASSERT_NE(upper, nullptr);
  TDialogScript script;
  std::vector<std::pair<int, int>> selections;
  script.Then([&](TDialogDriver& d) {
    upper->SetFocus();
    upper->SetSelection(0, 2);
    selections.push_back(d.GetSelection(123));
    // An end of -1 means the end of the text; with ten characters, 3 and -1 select from 3 to 10.
    upper->SetSelection(3, -1);
    selections.push_back(d.GetSelection(123));
    d.End(IDCANCEL);
  });
  dialog.Execute();
  EXPECT_EQ(selections, (std::vector<std::pair<int, int>>{{0, 2}, {3, 10}}));
}

}  // namespace
