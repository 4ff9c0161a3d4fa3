// The program's own resource script, as embedded in the build: every dialog,
// menu, accelerator table, string and the version block, checked against the
// tables the windows are built from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/resources/resource.h"
#include "platform/resources/window_styles.h"

namespace {

// With this style a static shows "&" as it is instead of underlining the next letter.
constexpr std::uint32_t kNoPrefix = 0x0080;  // SS_NOPREFIX
// Compared as a whole with each dialog's style, so an extra bit in the script fails just as a lost
// one does.
constexpr std::uint32_t kDialogStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;

// One row for a control, matched by its place in the dialog and not by its id. Style bits named in
// neither mask are left unchecked, apart from the child and visible bits and a static's alignment,
// which the test looks at itself.
struct TExpectedControl {
  int Id;
  TControlKind Kind;
  std::string Text;
  TResourceRect Rect;
  std::uint32_t Required = 0;     // style bits the control must have
  std::uint32_t Forbidden = 0;    // and must not have
  std::uint32_t Align = SS_LEFT;  // statics only
};

// The alignment has no default here and comes before the required bits; swapping the two would
// still compile, since both are plain 32-bit numbers.
TExpectedControl Static(int id, std::string text, TResourceRect rect, std::uint32_t align,
                        std::uint32_t required = 0) {
  // The 0 fills Forbidden, so that align lands in the last member.
  return {id, TControlKind::Static, std::move(text), rect, required, 0, align};
}
// An edit is expected without text, with a border and as a tab stop. The masks passed in only add
// to this.
TExpectedControl Edit(int id, TResourceRect rect, std::uint32_t required,
                      std::uint32_t forbidden = 0) {
  // Enter always belongs to the dialog's default button, never to an edit.
  return {id,
          TControlKind::Edit,
          "",
          rect,
          WS_BORDER | WS_TABSTOP | required,
          ES_WANTRETURN | forbidden};
}
TExpectedControl Control(int id, TControlKind kind, std::string text, TResourceRect rect,
                         std::uint32_t required = 0, std::uint32_t forbidden = 0) {
  // Align keeps its default, which does no harm because the test compares it for kind Static only.
  return {id, kind, std::move(text), rect, required, forbidden};
}

constexpr std::uint32_t kShortEditStyle = ES_UPPERCASE;
// ES_MULTILINE is forbidden here and required for the activity edit, so the two sorts of field
// cannot be mixed up unnoticed.
constexpr std::uint32_t kShortEditForbidden = ES_MULTILINE;
// Typing past the last line scrolls the text, and WS_VSCROLL adds the bar. As ES_WANTRETURN stays
// forbidden, plain Enter presses the default button and a new line needs Ctrl+Enter, which is what
// the hint below tells the user.
constexpr std::uint32_t kActivityEditStyle = ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL;

// Shared by dialogs 1501, 1503 and 1506 and compared character by character, so rewording it in
// the script means changing all three dialogs and this constant.
const char* const kActivityHint =
    "Enter the activity / activities done in the above time period. Press CTRL-ENTER for new "
    "line.";

// Dialogs 1501 and 1506 have the same controls in the same order and differ in caption and
// rectangle only. A control changed in one of them must be changed in the other, or they need
// separate lists.
std::vector<TExpectedControl> EntryDialogControls() {
  using K = TControlKind;
  // The order is that of the script, and Windows takes the tab order from it: the four edits come
  // first, then the buttons. The labels follow with id -1, which may repeat because rows are
  // matched by position.
  return {
      Edit(123, {80, 27, 48, 12}, kShortEditStyle, kShortEditForbidden),
      Edit(130, {80, 45, 48, 12}, kShortEditStyle, kShortEditForbidden),
      Edit(131, {80, 63, 48, 12}, kShortEditStyle, kShortEditForbidden),
      Edit(125, {12, 120, 170, 39}, kActivityEditStyle),
      Control(1, K::DefPushButton, "&OK", {12, 166, 50, 14}),
      Control(2, K::PushButton, "&Cancel", {72, 166, 50, 14}),
      Control(9, K::PushButton, "&Help", {132, 166, 50, 14}),
      Static(-1, "Activity Started :", {17, 47, 60, 8}, SS_RIGHT),
      Static(-1, "Activity Stopped :", {17, 65, 60, 8}, SS_RIGHT),
      Static(-1, "Date :", {17, 29, 60, 8}, SS_RIGHT),
      Control(-1, K::GroupBox, "Activity Information", {12, 4, 125, 79}),
      Static(-1, kActivityHint, {13, 101, 165, 18}, SS_LEFT),
      Static(-1, "Enter information for a new activity entry.", {142, 9, 48, 34}, SS_LEFT),
      Static(-1, "Number :", {29, 15, 48, 8}, SS_RIGHT),
      Static(129, "Text", {80, 15, 45, 8}, SS_LEFT),
      Static(-1, "Enter date in format dd/mm/yyyy. Enter time in format hh:mm:AM.",
             {141, 44, 48, 53}, SS_LEFT),
  };
}

// One test case: a dialog with its caption, place and full list of controls in script order.
struct TExpectedDialog {
  int Id;
  std::string Caption;
  TResourceRect Rect;
  std::vector<TExpectedControl> Controls;
};

// Keeps the output of a failing case to the dialog's id; the control list would otherwise be
// dumped as bytes.
void PrintTo(const TExpectedDialog& dialog, std::ostream* out) {
  *out << "dialog " << dialog.Id;
}

// Called while the tests are being registered, and each dialog added here becomes a test of its
// own. A dialog that is missing from this list is not checked.
std::vector<TExpectedDialog> ExpectedDialogs() {
  using K = TControlKind;
  std::vector<TExpectedDialog> dialogs;
  dialogs.push_back({1501, "Enter New Activity", {39, 28, 194, 187}, EntryDialogControls()});
  dialogs.push_back({1506, "Edit Activity", {56, 30, 194, 185}, EntryDialogControls()});
  // Help has id 998 here, while the other dialogs with a Help button use 9. Code that handles Help
  // by its id has to know both.
  dialogs.push_back({1502,
                     "New Activity Log",
                     {6, 15, 255, 63},
                     {
                         Edit(126, {68, 24, 118, 12}, ES_AUTOHSCROLL),
                         Edit(127, {68, 42, 118, 12}, ES_AUTOHSCROLL),
                         Control(1, K::DefPushButton, "OK", {192, 5, 50, 14}),
                         Control(2, K::PushButton, "Cancel", {192, 23, 50, 14}),
                         Control(998, K::PushButton, "Help", {192, 41, 50, 14}),
                         Static(-1, "Project Name", {6, 26, 60, 8}, SS_RIGHT),
                         Static(-1, "Enter Information about the new Project Activity Log",
                                {21, 8, 155, 8}, SS_CENTER),
                         Static(-1, "Project Owner", {6, 44, 60, 8}, SS_RIGHT),
                     }});
  // Here 123, 130 and 131 are statics, though the entry dialogs use the same ids for edits. The
  // ids are therefore only unique within a dialog, and code shared between dialogs cannot take the
  // kind of control from the id.
  dialogs.push_back(
      {1503,
       "Activity Stopped",
       {45, 120, 199, 165},
       {
           Edit(125, {7, 91, 186, 48}, kActivityEditStyle),
           Control(1, K::DefPushButton, "&OK", {14, 146, 50, 14}),
           Control(2, K::PushButton, "&Cancel", {74, 146, 50, 14}),
           Control(9, K::PushButton, "&Help", {134, 146, 50, 14}),
           Control(121, K::PushButton, "Contin&ue", {122, 50, 50, 14}),
           Static(-1, "Started :", {15, 34, 33, 8}, SS_RIGHT),
           Static(-1, "Stopped :", {15, 44, 33, 8}, SS_RIGHT),
           Static(130, "", {50, 34, 46, 8}, SS_LEFT),
           Static(131, "", {50, 44, 45, 8}, SS_LEFT),
           Static(-1, "Date :", {19, 24, 29, 8}, SS_RIGHT),
           Static(123, "", {50, 24, 44, 8}, SS_LEFT),
           Control(128, K::GroupBox, "Activity Information", {7, 5, 93, 61}),
           Static(-1, kActivityHint, {18, 72, 165, 18}, SS_LEFT),
           Static(-1,
                  "The log has been stopped, enter activity and click OK, or click Continue to "
                  "continue activity.",
                  {107, 8, 87, 41}, SS_LEFT),
           Static(-1, "Duration :", {12, 54, 36, 8}, SS_RIGHT),
           Static(124, "", {50, 54, 45, 8}, SS_LEFT),
           Static(-1, "Number :", {15, 14, 33, 8}, SS_RIGHT),
           Static(119, "", {50, 14, 44, 8}, SS_LEFT),
       }});
  // A label and its value are paired by their Y position, not by the ids, which do not run in
  // order: "Last Log Entry Date :" at Y 61 belongs to 136, while "Last Log Entry Time :" at Y 71
  // belongs to 134.
  dialogs.push_back({1504,
                     "Activity Log Information",
                     {18, 34, 194, 120},
                     {
                         Control(1, K::DefPushButton, "OK", {34, 97, 50, 14}),
                         Control(9, K::PushButton, "Help", {111, 97, 50, 14}),
                         Static(-1, "Project Name :", {11, 11, 84, 8}, SS_RIGHT),
                         Static(-1, "Log Owner :", {11, 21, 84, 8}, SS_RIGHT),
                         Static(-1, "Number of Log Entries :", {11, 31, 84, 8}, SS_RIGHT),
                         Static(-1, "First Log Entry Date :", {11, 41, 84, 8}, SS_RIGHT),
                         Static(-1, "First Log Entry Time :", {11, 51, 84, 8}, SS_RIGHT),
                         Static(-1, "Last Log Entry Date :", {11, 61, 84, 8}, SS_RIGHT),
                         Static(-1, "Last Log Entry Time :", {11, 71, 84, 8}, SS_RIGHT),
                         Static(-1, "Total Time :", {11, 81, 84, 8}, SS_RIGHT),
                         Static(137, "Text", {98, 11, 92, 8}, SS_LEFT),
                         Static(135, "Text", {98, 21, 92, 8}, SS_LEFT),
                         Static(129, "Text", {98, 31, 60, 8}, SS_LEFT),
                         Static(132, "Text", {98, 41, 60, 8}, SS_LEFT),
                         Static(133, "Text", {98, 51, 60, 8}, SS_LEFT),
                         Static(136, "Text", {98, 61, 60, 8}, SS_LEFT),
                         Static(134, "Text", {98, 71, 60, 8}, SS_LEFT),
                         Static(124, "Text", {98, 81, 92, 8}, SS_LEFT),
                     }});
  // The first radio button of a group starts it and is its tab stop.
  constexpr std::uint32_t kFirst = WS_GROUP | WS_TABSTOP;
  // There are two sets of radio buttons, 102 to 105 and 108 to 111. Checking an automatic radio
  // button clears the others up to the next WS_GROUP, so that bit must be on 102 and 108 and on
  // none of the buttons after them. The edits 106 and 112 may not have it either, which keeps each
  // in the group of its "Other" button.
  dialogs.push_back(
      {1505,
       "Export Log",
       {34, 28, 207, 147},
       {
           Control(102, K::AutoRadioButton, "&Comma (,)", {12, 18, 53, 12}, kFirst),
           Control(103, K::AutoRadioButton, "&Tab", {12, 30, 49, 12}, 0, kFirst),
           Control(104, K::AutoRadioButton, "&Return", {12, 42, 52, 12}, 0, kFirst),
           Control(105, K::AutoRadioButton, "&Other", {12, 54, 31, 12}, 0, kFirst),
           Edit(106, {45, 54, 16, 12}, ES_CENTER, WS_GROUP),
           Control(108, K::AutoRadioButton, "Co&mma (,)", {81, 18, 53, 12}, kFirst),
           Control(109, K::AutoRadioButton, "T&ab", {81, 30, 49, 12}, 0, kFirst),
           Control(110, K::AutoRadioButton, "R&eturn", {81, 42, 52, 12}, 0, kFirst),
           Control(111, K::AutoRadioButton, "O&ther", {81, 54, 31, 12}, 0, kFirst),
           Edit(112, {114, 54, 16, 12}, ES_CENTER, WS_GROUP),
           Control(114, K::AutoCheckBox, "Field &Headers", {12, 90, 57, 12}, WS_TABSTOP),
           Control(1, K::DefPushButton, "OK", {148, 6, 50, 14}),
           Control(2, K::PushButton, "Cancel", {148, 24, 50, 14}),
           Control(9, K::PushButton, "Help", {148, 42, 50, 14}),
           Control(139, K::GroupBox, "&Field Delimiter", {8, 9, 62, 64}),
           Control(138, K::GroupBox, "Re&cord Delimiter", {77, 9, 62, 64}),
           Control(113, K::GroupBox, "Other Options", {8, 78, 131, 63}, WS_GROUP),
           Control(116, K::AutoCheckBox, "Remo&ve Returns from Activity", {12, 102, 110, 12},
                   WS_TABSTOP),
           Control(107, K::AutoCheckBox, "&Include Duration", {12, 114, 110, 12}, WS_TABSTOP),
           Control(117, K::AutoCheckBox, "Include &Total Duration", {12, 126, 110, 12}, WS_TABSTOP),
       }});
  // The text of the icon control is the number of an icon resource, not a caption. The statics
  // must have SS_NOPREFIX, so that an ampersand in a name or notice would be shown as such.
  dialogs.push_back({1507,
                     "About Activity Log",
                     {12, 17, 204, 65},
                     {
                         Static(118, "Version", {2, 14, 200, 8}, SS_CENTER, kNoPrefix),
                         Static(-1, "Activity Log", {2, 4, 200, 8}, SS_CENTER, kNoPrefix),
                         Static(120, "", {2, 27, 200, 17}, SS_CENTER, kNoPrefix),
                         Static(122, "", {136, 55, 66, 8}, SS_RIGHT, kNoPrefix),
                         Control(-1, K::Icon, "12131", {2, 2, 34, 34}),
                         Control(1, K::DefPushButton, "OK", {82, 48, 40, 14}),
                     }});
  return dialogs;
}

// Compares field by field, so a failure shows which of the four numbers is off. The caller's trace
// tells which control it belongs to.
void ExpectRect(const TResourceRect& actual, const TResourceRect& expected) {
  EXPECT_EQ(actual.X, expected.X);
  EXPECT_EQ(actual.Y, expected.Y);
  EXPECT_EQ(actual.W, expected.W);
  EXPECT_EQ(actual.H, expected.H);
}

class DialogTemplateTest : public ::testing::TestWithParam<TExpectedDialog> {};

// Runs once for each dialog in ExpectedDialogs: first the frame, then the controls in script
// order. Inserting a control in the middle of the script shifts all the later ones and makes them
// fail as well.
TEST_P(DialogTemplateTest, MatchesItsTable) {
  const TExpectedDialog& expected = GetParam();
  const TDialogTemplate* dialog = FindDialogTemplate(expected.Id);
  // ASSERT and not EXPECT, since the lines below go through the pointer.
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Id, expected.Id);
  EXPECT_EQ(dialog->Caption, expected.Caption);
  EXPECT_EQ(dialog->FontName, "MS Sans Serif");
  EXPECT_EQ(dialog->FontPointSize, 8);
  EXPECT_EQ(dialog->Style, kDialogStyle);
  ExpectRect(dialog->Rect, expected.Rect);

  // The loop indexes the actual controls by the expected count, so a shorter list has to stop the
  // test here.
  ASSERT_EQ(dialog->Controls.size(), expected.Controls.size());
  for (std::size_t i = 0; i < expected.Controls.size(); ++i) {
    const TControlTemplate& control = dialog->Controls[i];
    const TExpectedControl& want = expected.Controls[i];
    // Adds the control's place, text and id to any failure in this round, including those inside
    // ExpectRect, which would otherwise name only a line there.
    SCOPED_TRACE("control " + std::to_string(i) + " \"" + want.Text + "\" id " +
                 std::to_string(want.Id));
    EXPECT_EQ(control.Id, want.Id);
    EXPECT_EQ(control.Kind, want.Kind);
    EXPECT_EQ(control.Text, want.Text);
    ExpectRect(control.Rect, want.Rect);
    EXPECT_EQ(control.Style & (WS_CHILD | WS_VISIBLE), WS_CHILD | WS_VISIBLE);
    // Comparing with the whole mask wants every bit present. A test for nonzero would accept an
    // edit that had its border but had lost its tab stop.
    EXPECT_EQ(control.Style & want.Required, want.Required);
    EXPECT_EQ(control.Style & want.Forbidden, 0u);
    if (want.Kind == TControlKind::Static) {
      // The low two bits hold the alignment: left 0, centre 1, right 2. For other kinds they mean
      // something else, for instance 1 is BS_DEFPUSHBUTTON for a button, hence the check of the
      // kind.
      EXPECT_EQ(control.Style & 0x3, want.Align);
    }
  }
}

// Names each case after its dialog id, so that one can be run by a filter ending in 1501 rather
// than by its place in the list. GoogleTest wants these names unique, so an id may be listed only
// once.
INSTANTIATE_TEST_SUITE_P(AllDialogs, DialogTemplateTest, ::testing::ValuesIn(ExpectedDialogs()),
                         [](const auto& info) { return std::to_string(info.param.Id); });

TEST(DialogTemplate, UnknownIdGivesNothing) {
  // 1500 lies just below the lowest dialog id, so a lookup that took the nearest entry would be
  // caught.
  EXPECT_EQ(FindDialogTemplate(1500), nullptr);
}

// A separator is written as an empty text with id 0, which saves a flag of its own.
struct TExpectedItem {
  std::string Text;  // empty for a separator
  int Id;
};
// RightJustify is expected to be true for the Help popups and false for the others.
struct TExpectedPopup {
  std::string Text;
  bool RightJustify;
  std::vector<TExpectedItem> Items;
};

// Used by MENU_1 and MENU_2, whose Help popups must stay the same. The part after the tab is only
// the shortcut's caption; the key itself works through the accelerator tables tested further down.
const std::vector<TExpectedItem> kHelpItems = {
    {"&Contents\tF1", 24404}, {"&How To's", 24400}, {"&Windows", 24403},
    {"&Dialog Boxes", 24402}, {"&Menus", 24401},    {"", 0},
    {"&About...", 24347},
};

// Checks a whole menu: the number and order of popups, then the items in each. An ASSERT that
// fails in here leaves this function only, not the test that called it.
void ExpectMenu(const char* name, const std::vector<TExpectedPopup>& popups) {
  SCOPED_TRACE(name);
  const TMenuTemplate* menu = FindMenuTemplate(name);
  ASSERT_NE(menu, nullptr);
  // Both counts are checked before their loops, because the loops index two lists with one
  // counter.
  ASSERT_EQ(menu->Popups.size(), popups.size());
  for (std::size_t p = 0; p < popups.size(); ++p) {
    const TMenuItemTemplate& popup = menu->Popups[p];
    SCOPED_TRACE(popups[p].Text);
    EXPECT_TRUE(popup.IsPopup());
    EXPECT_EQ(popup.Text, popups[p].Text);
    EXPECT_EQ(popup.RightJustify, popups[p].RightJustify);
    ASSERT_EQ(popup.Items.size(), popups[p].Items.size());
    for (std::size_t i = 0; i < popup.Items.size(); ++i) {
      const TMenuItemTemplate& item = popup.Items[i];
      const TExpectedItem& want = popups[p].Items[i];
      EXPECT_FALSE(item.IsPopup());
      // Works in both directions: an item without text must be a separator, and an item with text
      // must not be one.
      EXPECT_EQ(item.Separator, want.Text.empty()) << i;
      EXPECT_EQ(item.Text, want.Text);
      EXPECT_EQ(item.Id, want.Id) << want.Text;
    }
  }
}

TEST(MenuTemplate, MainWindowMenu) {
  // The shortcuts named in these texts have their commands in table 6001: Ctrl+O is 24332 in both
  // places, and Enter is 2602. A command number changed here has to change there too, or the key
  // and the menu item part ways.
  ExpectMenu("MENU_1", {
                           {"&File",
                            false,
                            {{"&New...", 24331},
                             {"&Open...\tCtrl+O", 24332},
                             {"Save &as...", 24334},
                             {"&Close", 24339},
                             {"&Export...", 24340},
                             {"", 0},
                             {"E&xit\tCtrl+X", 24338}}},
                           {"&Log",
                            false,
                            {{"S&tart\tEnter", 2602},
                             {"Started &Earlier...", 2608},
                             {"", 0},
                             {"&Enter New...\tInsert", 2601},
                             {"S&ort", 2606}}},
                           {"&View",
                            false,
                            {{"&List / Edit...\tCtrl+L", 2605},
                             {"&Information...\tCtrl+I", 2604},
                             {"&Report...", 2607}}},
                           {"&Help", true, kHelpItems},
                       });
}

TEST(MenuTemplate, ListWindowMenu) {
  // 24338 is "Exit" in the main window and "Close" here, so what the command ends depends on the
  // window that receives it. The option ids 102 and 103 are also radio buttons in dialog 1505; the
  // numbers are kept apart by where they are used.
  ExpectMenu("MENU_2",
             {
                 {"&File", false, {{"&Close\tCtrl+X", 24338}}},
                 {"&Edit",
                  false,
                  {{"&Edit Selected Activity\tEnter", 26102},
                   {"&Add New Activity\tInsert", 26101},
                   {"&Delete Selection\tDelete", 26100}}},
                 {"&Options",
                  false,
                  {{"Show &Duration", 102}, {"Show &Headers", 101}, {"&Delete Confirm", 103}}},
                 {"&Help", true, kHelpItems},
             });
}

TEST(MenuTemplate, ReportWindowMenu) {
  // This menu has no Help popup, and table 6003 accordingly has no F1 entry. It has only the two
  // keys shown here, Ctrl+C and Ctrl+X.
  ExpectMenu("MENU_3", {
                           {"&Report",
                            false,
                            {{"This &Week", 2701},
                             {"&Last Week", 2702},
                             {"This &Month", 2703},
                             {"C&ustom Range...", 2704},
                             {"", 0},
                             {"By &Day", 2705},
                             {"By &Category", 2706},
                             {"", 0},
                             {"C&opy\tCtrl+C", 2707},
                             {"&Save CSV...", 2708},
                             {"", 0},
                             {"&Close\tCtrl+X", 24338}}},
                       });
}

TEST(MenuTemplate, NamesAreFoundRegardlessOfCase) {
  // Compares the pointers: both spellings must lead to the same stored template, not to an equal
  // copy.
  EXPECT_EQ(FindMenuTemplate("menu_1"), FindMenuTemplate("MENU_1"));
  EXPECT_EQ(FindMenuTemplate("MENU_4"), nullptr);
}

using TAccel = TAcceleratorTemplate;
// Compares kind, key and command of each entry in order, so moving a line in the script fails the
// test even if the keys still do the same.
void ExpectAccelerators(int id, const std::vector<TAccel>& expected) {
  SCOPED_TRACE(id);
  const std::vector<TAccel>* table = FindAcceleratorTable(id);
  ASSERT_NE(table, nullptr);
  // Must stop on a different count, as the loop reads the table at each expected index.
  ASSERT_EQ(table->size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ((*table)[i].Kind, expected[i].Kind) << i;
    EXPECT_EQ((*table)[i].Key, expected[i].Key) << i;
    EXPECT_EQ((*table)[i].Command, expected[i].Command) << i;
  }
}

TEST(AcceleratorTable, MainWindow) {
  using K = TAccel::TKind;
  // Ctrl with a letter arrives as the letter's number in the alphabet: 15 is Ctrl+O, 24 Ctrl+X, 12
  // Ctrl+L and 9 Ctrl+I. Enter, Insert and F1 are given as virtual keys instead.
  ExpectAccelerators(6001, {{K::CharCode, 15, 24332},
                            {K::CharCode, 24, 24338},
                            {K::VirtualKey, VK_RETURN, 2602},
                            {K::VirtualKey, VK_INSERT, 2601},
                            {K::CharCode, 12, 2605},
                            {K::CharCode, 9, 2604},
                            {K::VirtualKey, VK_F1, 24404}});
}

TEST(AcceleratorTable, ListWindow) {
  using K = TAccel::TKind;
  // Enter and Insert are in the main window's table as well, but with other commands: Enter gives
  // 2602 there and 26102 here. Each window must therefore use its own table.
  ExpectAccelerators(6002, {{K::VirtualKey, VK_RETURN, 26102},
                            {K::VirtualKey, VK_F1, 24404},
                            {K::CharCode, 24, 24338},
                            {K::VirtualKey, VK_INSERT, 26101},
                            {K::VirtualKey, VK_DELETE, 26100}});
}

TEST(AcceleratorTable, ReportWindow) {
  using K = TAccel::TKind;
  // 3 is Ctrl+C, for the Copy item, and 24 is Ctrl+X, for Close.
  ExpectAccelerators(6003, {{K::CharCode, 3, 2707}, {K::CharCode, 24, 24338}});
  EXPECT_EQ(FindAcceleratorTable(6004), nullptr);
}

TEST(StringTable, FileFilters) {
  // A filter is a description and a pattern, each closed by a bar, so the last bar belongs to the
  // text and must not be trimmed.
  EXPECT_EQ(LoadResourceString(5012), "Activity Log Files (*.kvo)|*.kvo|");
  EXPECT_EQ(LoadResourceString(5013), "Text Files (*.txt)|*.txt|");
  // An unknown id gives nullopt, which a caller can tell from a string that exists but is empty.
  EXPECT_EQ(LoadResourceString(5014), std::nullopt);
}

TEST(VersionInfo, NamesTheProductInUsEnglishAndCodePage1252) {
  const TVersionInfo* version = FindVersionInfo();
  ASSERT_NE(version, nullptr);
  // The build makes the block from the project version.
  constexpr std::uint32_t kMS = (KESTRAVO_VERSION_MAJOR << 16) | KESTRAVO_VERSION_MINOR;
  // The patch number fills the high half and the low half stays 0, so a version 2.3.4 would give
  // 0x00020003 and 0x00040000.
  constexpr std::uint32_t kLS = KESTRAVO_VERSION_PATCH << 16;
  EXPECT_EQ(version->FileVersionMS, kMS);
  EXPECT_EQ(version->FileVersionLS, kLS);
  EXPECT_EQ(version->ProductVersionMS, kMS);
  EXPECT_EQ(version->ProductVersionLS, kLS);
  EXPECT_EQ(version->FileOS, 0x4u);    // VOS__WINDOWS32
  EXPECT_EQ(version->FileType, 0x1u);  // VFT_APP

  ASSERT_TRUE(version->HasTranslationTable);
  // The high half is the code page, 0x04E4 = 1252, and the low half the language, 0x0409 for US
  // English.
  EXPECT_EQ(version->Translations, std::vector<std::uint32_t>{0x04E40409u});

  ASSERT_EQ(version->StringTables.size(), 1u);
  const TVersionInfo::TStringTable& table = version->StringTables[0];
  // The key holds the same pair in the opposite order, language first. If it did not match the
  // translation, a reader that builds the key from the translation would not find the strings.
  EXPECT_EQ(table.Key, "040904E4");
  std::vector<std::pair<std::string, std::string>> expected = {
      {"ProductName", "Kestravo"},
      {"ProductVersion", KESTRAVO_VERSION},
      {"FileVersion", KESTRAVO_VERSION},
      {"FileDescription", "Activity Log"},
      {"LegalCopyright", "Copyright \xA9 " KESTRAVO_COPYRIGHT},
  };
  EXPECT_EQ(table.Values, expected);
}

}  // namespace
