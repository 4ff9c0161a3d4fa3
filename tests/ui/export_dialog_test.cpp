/*
 * Tests the export options dialog by itself, on local options and without writing a file. A
 * delimiter is one character in the options but four flags and a box text in the dialog, and the
 * tests follow it both ways. The first two look only at the record made by MakeExportTransfer; the
 * others go through Run, which opens the dialog, carries out an action and presses OK. The options
 * may change only when Run answers true.
 */
#include "ui/export_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "log/log_options.h"
#include "platform/testing/dialog_driver.h"
#include "res/resource_ids.h"
#include "tests/ui/whole_log_fixture.h"

namespace {

using TAction = std::function<void(TDialogDriver&)>;

// The switches keep their defaults: headers, duration and total on, returns kept.
TLogOptions WithDelimiters(char field, char record) {
  TLogOptions options;
  options.FieldDelimiter = field;
  options.RecordDelimiter = record;
  return options;
}

// The group as four flags and the box's text.
struct TGroupState {
  // One flag is 1 and the others 0. The box has a text even when a named choice is set: "%" for
  // the field and "#" for the record.
  std::uint32_t Comma, Tab, Return, Other;
  std::string Box;
  bool operator==(const TGroupState&) const = default;
};

// Copies the values into a plain struct, which can be compared and printed as a whole.
TGroupState StateOf(const TDelimiterTransfer& group) {
  return {group.Comma, group.Tab, group.Return, group.Other, group.OtherChar};
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TGroupState. A chosen comma prints as {1000 "%"}.
void PrintTo(const TGroupState& s, std::ostream* os) {
  *os << "{" << s.Comma << s.Tab << s.Return << s.Other << " \"" << s.Box << "\"}";
}

// Empties a character box: the end of its text, then one backspace.
void ClearBox(TDialogDriver& dialog, int id) {
  dialog.PressKey(VK_END, false, id);
  dialog.PressKey(VK_BACK, false, id);
}

class ExportDialogTest : public WholeLogTest {
 protected:
  // Runs the dialog on `options` with `action`, then OK unless the action
  // ended it; answers whether the options were taken.
  bool Run(TLogOptions& options, const TAction& action) {
    TDialogScript dialogs;
    dialogs.Then([&](TDialogDriver& dialog) {
      action(dialog);
      // Pressed only if the action left the dialog running; the Cancel test ends it itself.
      if (dialog.IsRunning())
        dialog.Click(IDOK);
    });
    const bool taken = RunExportDialog(Window.get(), options);
    // Exactly one dialog may have come up, and it must have closed by itself.
    EXPECT_EQ(dialogs.Shown(), std::vector<std::string>{"Export Log"});
    EXPECT_EQ(dialogs.LeftOpen(), 0);
    return taken;
  }
};

TEST_F(ExportDialogTest, FillsTheGroupsFromTheDelimiters) {
  const struct {
    char Field, Record;
    TGroupState FieldGroup, RecordGroup;
  } cases[] = {
      {',', '\n', {1, 0, 0, 0, "%"}, {0, 0, 1, 0, "#"}},
      {'\t', ',', {0, 1, 0, 0, "%"}, {1, 0, 0, 0, "#"}},
      {';', '\r', {0, 0, 0, 1, ";"}, {0, 0, 0, 1, "\r"}},  // CR is an other character
      {'\0', '\t', {0, 0, 0, 1, ""}, {0, 1, 0, 0, "#"}},
  };
  for (const auto& c : cases) {
    // Only comma, tab and line feed have a flag of their own. Any other character sets Other and
    // goes into the box, and the zero byte leaves the box empty.
    const TExportTransfer transfer = MakeExportTransfer(WithDelimiters(c.Field, c.Record));
    EXPECT_EQ(StateOf(transfer.Field), c.FieldGroup) << int(c.Field);
    EXPECT_EQ(StateOf(transfer.Record), c.RecordGroup) << int(c.Record);
  }
}

TEST_F(ExportDialogTest, FillsTheSwitchesAsZeroOrOne) {
  TLogOptions options;
  options.FieldHeaders = 0;
  options.RemoveReturns = 1;
  // Any value but zero counts as on, so 7 must arrive as 1.
  options.IncludeDuration = 7;
  options.IncludeTotalDuration = 0;
  const TExportTransfer transfer = MakeExportTransfer(options);
  // Unary plus copies: references cannot bind to the packed record's fields.
  EXPECT_EQ(+transfer.FieldHeaders, 0u);
  EXPECT_EQ(+transfer.RemoveReturns, 1u);
  EXPECT_EQ(+transfer.IncludeDuration, 1u);
  EXPECT_EQ(+transfer.IncludeTotalDuration, 0u);
}

TEST_F(ExportDialogTest, TakesTheChoicesBackOnOk) {
  const struct {
    const char* What;
    char Field, Record;
    TAction Action;
    char TakenField, TakenRecord;
  } cases[] = {
      {"unchanged", ',', '\n', [](TDialogDriver&) {}, ',', '\n'},
      {"named choices", ',', '\n',
       [](TDialogDriver& d) {
         d.Click(IDC_FIELD_TAB);
         d.Click(IDC_RECORD_COMMA);
       },
       '\t', ','},
      {"other keeps the box's text", ',', '\n', [](TDialogDriver& d) { d.Click(IDC_RECORD_OTHER); },
       ',', '#'},
      {"an empty box is the zero byte", ',', '\n',
       [](TDialogDriver& d) {
         // Comes before the clearing, since the box is disabled while the comma is chosen.
         d.Click(IDC_FIELD_OTHER);
         ClearBox(d, IDC_FIELD_OTHER_CHAR);
       },
       '\0', '\n'},
      {"a stored other character", ';', '|', [](TDialogDriver&) {}, ';', '|'},
      {"carriage return", '\r', '\r', [](TDialogDriver&) {}, '\r', '\r'},
      {"from other to a named choice", ';', '|',
       [](TDialogDriver& d) {
         d.Click(IDC_FIELD_RETURN);
         d.Click(IDC_RECORD_TAB);
       },
       '\n', '\t'},
  };
  for (const auto& c : cases) {
    // Fresh options for each case, so that no choice carries over to the next.
    TLogOptions options = WithDelimiters(c.Field, c.Record);
    ASSERT_TRUE(Run(options, c.Action)) << c.What;
    // Compared as numbers, so that a failure shows the code of a tab or a zero byte and not an
    // unreadable character.
    EXPECT_EQ(int(options.FieldDelimiter), int(c.TakenField)) << c.What;
    EXPECT_EQ(int(options.RecordDelimiter), int(c.TakenRecord)) << c.What;
  }
}

TEST_F(ExportDialogTest, ACommaTypedAsOtherOpensAsTheNamedChoiceNextTime) {
  TLogOptions options = WithDelimiters(';', '\n');
  ASSERT_TRUE(Run(options, [](TDialogDriver& d) {
    ClearBox(d, IDC_FIELD_OTHER_CHAR);
    d.Type(IDC_FIELD_OTHER_CHAR, ",");
  }));
  EXPECT_EQ(options.FieldDelimiter, ',');
  // Both start as the opposite of what is expected, so the checks fail if the second dialog's step
  // never runs.
  bool comma = false, other = true;
  std::string box;
  Run(options, [&](TDialogDriver& d) {
    comma = d.IsChecked(IDC_FIELD_COMMA);
    other = d.IsChecked(IDC_FIELD_OTHER);
    box = d.GetText(IDC_FIELD_OTHER_CHAR);
  });
  EXPECT_TRUE(comma);
  EXPECT_FALSE(other);
  // The comma went to its named choice, so the box is back to its placeholder and does not show
  // the comma typed before.
  EXPECT_EQ(box, "%");
}

TEST_F(ExportDialogTest, TakesTheSwitchesBack) {
  TLogOptions options;  // headers, duration and total on, returns kept
  // Three of the four switches are clicked. The duration is left alone and must stay on.
  ASSERT_TRUE(Run(options, [](TDialogDriver& d) {
    d.Click(IDC_FIELD_HEADERS);
    d.Click(IDC_REMOVE_RETURNS);
    d.Click(IDC_INCLUDE_TOTAL);
  }));
  EXPECT_EQ(options.FieldHeaders, 0);
  EXPECT_EQ(options.RemoveReturns, 1);
  EXPECT_EQ(options.IncludeDuration, 1);
  EXPECT_EQ(options.IncludeTotalDuration, 0);
}

TEST_F(ExportDialogTest, OnlyTheBoxOfAnOtherChoiceIsEnabled) {
  TLogOptions options = WithDelimiters(';', ',');
  // The field starts as an "other" choice and the record as a named one, so both states are seen
  // at once before the clicks swap them.
  Run(options, [](TDialogDriver& d) {
    EXPECT_TRUE(d.IsChecked(IDC_FIELD_OTHER));
    EXPECT_EQ(d.GetText(IDC_FIELD_OTHER_CHAR), ";");
    EXPECT_TRUE(d.IsEnabled(IDC_FIELD_OTHER_CHAR));
    EXPECT_TRUE(d.IsChecked(IDC_RECORD_COMMA));
    EXPECT_EQ(d.GetText(IDC_RECORD_OTHER_CHAR), "#");
    EXPECT_FALSE(d.IsEnabled(IDC_RECORD_OTHER_CHAR));

    d.Click(IDC_RECORD_OTHER);
    EXPECT_TRUE(d.IsEnabled(IDC_RECORD_OTHER_CHAR));
    d.Click(IDC_FIELD_TAB);
    EXPECT_FALSE(d.IsEnabled(IDC_FIELD_OTHER_CHAR));
    EXPECT_EQ(d.GetText(IDC_FIELD_OTHER_CHAR), ";");  // a disabled box keeps its text
  });
}

TEST_F(ExportDialogTest, ABoxTakesOneCharacter) {
  TLogOptions options = WithDelimiters(';', '\n');
  std::string box;
  Run(options, [&](TDialogDriver& d) {
    ClearBox(d, IDC_FIELD_OTHER_CHAR);
    // The first character fills the box and the second is refused, so "a" is also the delimiter
    // taken on OK.
    d.Type(IDC_FIELD_OTHER_CHAR, "ab");
    box = d.GetText(IDC_FIELD_OTHER_CHAR);
  });
  EXPECT_EQ(box, "a");
  EXPECT_EQ(options.FieldDelimiter, 'a');
}

TEST_F(ExportDialogTest, CancelKeepsTheOptions) {
  TLogOptions options = WithDelimiters(';', '\n');
  // The choices are changed before Cancel, so options that stay the same show that the changes
  // were dropped.
  EXPECT_FALSE(Run(options, [](TDialogDriver& d) {
    d.Click(IDC_FIELD_COMMA);
    d.Click(IDC_FIELD_HEADERS);
    d.Click(IDCANCEL);
  }));
  EXPECT_EQ(options.FieldDelimiter, ';');
  EXPECT_EQ(options.FieldHeaders, 1);
}

TEST_F(ExportDialogTest, HelpShowsItsTopicAndLeavesTheDialogOpen) {
  TLogOptions options;
  bool openAfterHelp = false;
  Run(options, [&](TDialogDriver& d) {
    d.Click(IDC_HELP_BUTTON);
    // Read right after the click, because Run then presses OK and closes the dialog.
    openAfterHelp = d.IsRunning();
  });
  EXPECT_TRUE(openAfterHelp);
  EXPECT_EQ(LastHelpContext(), 1002u);
}

}  // namespace
