// The resource script parser on small scripts: the RC forms it accepts and
// the faults it reports with their line.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/resource_script/resource_script.h"
#include "platform/resources/window_styles.h"

namespace {

// Parses a script that is expected to be correct. A fault is recorded as a test failure and an
// empty script is returned, because ASSERT cannot be used in a function that returns a value.
// Callers therefore check sizes or use at() before they index.
TResourceScript Parse(std::string_view text, const TIncludeResolver& resolve = {}) {
  TResourceParseResult result = ParseResourceScript(text, resolve);
  EXPECT_EQ(result.Error, "");
  return result.Script.value_or(TResourceScript{});
}

TEST(ResourceParser, ShortStatementsTakeRcDefaultsAndNotClearsThem) {
  TResourceScript script = Parse(R"(
    10 DIALOG 1, 2, 30, 40
    STYLE WS_POPUP
    BEGIN
      AUTORADIOBUTTON "&A", 5, 0, 0, 10, 10
      AUTORADIOBUTTON "&B", 6, 0, 10, 10, 10, NOT WS_TABSTOP | WS_DISABLED
      RTEXT "r", -1, 0, 20, 10, 8
      EDITTEXT 7, 0, 30, 10, 10, NOT WS_BORDER
    END)");
  ASSERT_EQ(script.Dialogs.size(), 1u);
  const TDialogTemplate& dialog = script.Dialogs[0];
  // The STYLE line replaces the default style altogether, so only WS_POPUP is left.
  EXPECT_EQ(dialog.Style, WS_POPUP);
  ASSERT_EQ(dialog.Controls.size(), 4u);
  const std::uint32_t child = WS_CHILD | WS_VISIBLE;
  EXPECT_EQ(dialog.Controls[0].Style, child | BS_AUTORADIOBUTTON | WS_TABSTOP);
  // NOT takes away the WS_TABSTOP that the statement brings by itself, while WS_DISABLED is added
  // to the remaining defaults.
  EXPECT_EQ(dialog.Controls[1].Style, child | BS_AUTORADIOBUTTON | WS_DISABLED);
  // The short text statements start a group by default and are no tab stop.
  EXPECT_EQ(dialog.Controls[2].Style, child | SS_RIGHT | WS_GROUP);
  EXPECT_EQ(dialog.Controls[2].Id, -1);
  // EDITTEXT brings a border and a tab stop; NOT WS_BORDER removes just the first.
  EXPECT_EQ(dialog.Controls[3].Style, child | ES_LEFT | WS_TABSTOP);
}

TEST(ResourceParser, ControlStatementTakesItsKindFromClassAndStyle) {
  // The class may be quoted or bare and in any case. For buttons the style picks the kind, so
  // BS_DEFPUSHBUTTON and BS_AUTOCHECKBOX under the same class give different kinds.
  TResourceScript script = Parse(R"(
    10 DIALOG 0, 0, 10, 10
    CAPTION "c"
    BEGIN
      CONTROL "x", 1, "Button", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 0, 5, 5
      CONTROL "", 2, BUTTON, BS_AUTOCHECKBOX, 0, 0, 5, 5
      CONTROL "", 3, "edit", ES_MULTILINE, 0, 0, 5, 5
      CONTROL "12131", -1, "Static", SS_ICON, 0, 0, 5, 5
    END)");
  const TDialogTemplate& dialog = script.Dialogs.at(0);
  // A caption without STYLE: RC's default dialog with a title bar.
  EXPECT_EQ(dialog.Style, WS_POPUP | WS_BORDER | WS_SYSMENU | WS_CAPTION);
  ASSERT_EQ(dialog.Controls.size(), 4u);
  EXPECT_EQ(dialog.Controls[0].Kind, TControlKind::DefPushButton);
  EXPECT_EQ(dialog.Controls[1].Kind, TControlKind::AutoCheckBox);
  EXPECT_EQ(dialog.Controls[2].Kind, TControlKind::Edit);
  // CONTROL adds only WS_CHILD and WS_VISIBLE. Unlike EDITTEXT it gives no border or tab stop
  // unless the script asks for them.
  EXPECT_EQ(dialog.Controls[2].Style, WS_CHILD | WS_VISIBLE | ES_MULTILINE);
  // The class is Static, but SS_ICON turns the control into an icon.
  EXPECT_EQ(dialog.Controls[3].Kind, TControlKind::Icon);
}

TEST(ResourceParser, StringEscapesAndCodePageBytes) {
  // An ordinary literal, not a raw one, so that \xE9 puts a single code page byte into the script.
  // The doubled backslashes reach the parser as escapes of its own.
  TResourceScript script = Parse(
      "STRINGTABLE\n{\n 1, \"a\\tb\"\n 2 \"say \"\"hi\"\"\"\n 3, \"\\251 \\x41\\\\\"\n"
      " 4, \"caf\xE9\"\n}\n");
  // \251 is octal: 2*64 + 5*8 + 1 = 169, which is 0xA9. A doubled quote gives one quote, and entry
  // 2 shows that the comma after the number may be left out.
  std::vector<std::pair<int, std::string>> expected = {
      {1, "a\tb"}, {2, "say \"hi\""}, {3, "\xA9 A\\"}, {4, "caf\xE9"}};
  EXPECT_EQ(script.Strings, expected);
}

TEST(ResourceParser, AcceleratorKeys) {
  TResourceScript script = Parse(R"(
    5 ACCELERATORS
    BEGIN
      "^i", 100
      "a", 101
      "b", 102, VIRTKEY, NOINVERT
      0x70, 103, VIRTKEY
      27, 104, ASCII
    END)");
  using K = TAcceleratorTemplate::TKind;
  const auto& table = script.AcceleratorTables.at(0).second;
  ASSERT_EQ(table.size(), 5u);
  EXPECT_EQ(table[0].Kind, K::CharCode);
  // "^i" is Ctrl+I, and a control character is the letter's place in the alphabet: i is the ninth.
  EXPECT_EQ(table[0].Key, 9);
  EXPECT_EQ(table[1].Key, 'a');
  EXPECT_EQ(table[2].Kind, K::VirtualKey);
  // Virtual key codes for letters are those of the capitals, so "b" with VIRTKEY becomes 'B',
  // while the plain "a" above keeps its case.
  EXPECT_EQ(table[2].Key, 'B');
  EXPECT_EQ(table[3].Kind, K::VirtualKey);
  EXPECT_EQ(table[3].Key, VK_F1);
  EXPECT_EQ(table[4].Kind, K::CharCode);
  EXPECT_EQ(table[4].Command, 104);
}

TEST(ResourceParser, IncludedDefinesNameIdsAndStyles) {
  std::map<std::string, std::string> files = {
      {"ids.h", "#pragma once\n// ids\n#define IDD_ONE 301\n#define IDM_GO 40\n"},
      {"styles.h", "#define EDIT_STYLE (ES_UPPERCASE | WS_BORDER)\n"},
  };
  // Stands in for the disk: names are looked up in the map, and nullopt tells the parser that
  // there is no such file.
  TIncludeResolver resolve = [&](std::string_view name) -> std::optional<std::string> {
    auto file = files.find(std::string(name));
    if (file == files.end())
      return std::nullopt;
    return file->second;
  };
  TResourceScript script = Parse(R"(#include "ids.h"
    #include "styles.h"
    /* a block
       comment */
    IDD_ONE DIALOG 0, 0, 1, 1 BEGIN EDITTEXT IDM_GO, 0, 0, 1, 1, EDIT_STYLE END
    M MENU BEGIN POPUP "&P" BEGIN MENUITEM "&Go", IDM_GO END END)",
                                 resolve);
  ASSERT_EQ(script.Dialogs.size(), 1u);
  EXPECT_EQ(script.Dialogs[0].Id, 301);
  EXPECT_EQ(script.Dialogs[0].Controls.at(0).Id, 40);
  // The named style is added to what EDITTEXT sets by default. WS_BORDER is in both, which changes
  // nothing because the bits are combined with OR.
  EXPECT_EQ(script.Dialogs[0].Controls[0].Style,
            WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_UPPERCASE | WS_BORDER);
  EXPECT_EQ(script.Menus.at(0).Popups.at(0).Items.at(0).Id, 40);
}

TEST(ResourceParser, VersionBlockKeepsEveryTranslationAndDropsTextTerminators) {
  // In this raw string the \0 is a backslash and a zero, which the parser itself must decode and
  // then drop from the end of the value.
  TResourceScript script = Parse(R"(
    1 VERSIONINFO
    FILEVERSION 2, 3, 4, 5
    BEGIN
      BLOCK "StringFileInfo"
      BEGIN
        BLOCK "040704b0" BEGIN VALUE "ProductName", "Name\0" END
      END
      BLOCK "VarFileInfo" BEGIN VALUE "Translation", 0x407, 1200, 0x409, 1252 END
    END)");
  ASSERT_TRUE(script.Version.has_value());
  // Two 16-bit numbers share each 32-bit word, the first in the high half: 2, 3 gives 0x00020003
  // and 4, 5 gives 0x00040005.
  EXPECT_EQ(script.Version->FileVersionMS, 0x00020003u);
  EXPECT_EQ(script.Version->FileVersionLS, 0x00040005u);
  // Each pair is language, then code page, with the language in the low half: 0x407 and 1200
  // (0x4B0) give 0x04B00407. The table key "040704b0" writes the same two numbers the other way
  // round, language first.
  EXPECT_EQ(script.Version->Translations, (std::vector<std::uint32_t>{0x04B00407u, 0x04E40409u}));
  ASSERT_EQ(script.Version->StringTables.size(), 1u);
  EXPECT_EQ(script.Version->StringTables[0].Key, "040704b0");
  EXPECT_EQ(script.Version->StringTables[0].Values.at(0).second, "Name");
}

TEST(ResourceParser, ScriptWithoutVersionInfoHasNone) {
  TResourceScript script = Parse("STRINGTABLE BEGIN 1, \"x\" END");
  EXPECT_FALSE(script.Version.has_value());
  EXPECT_TRUE(script.Dialogs.empty());
}

struct TFaultCase {
  const char* Script;
  const char* Error;
};

// GoogleTest finds this by argument lookup and prints the expected message for a failing row
// instead of the bytes of the struct.
void PrintTo(const TFaultCase& fault, std::ostream* out) {
  *out << fault.Error;
}

class ResourceParserFault : public ::testing::TestWithParam<TFaultCase> {};

TEST_P(ResourceParserFault, NamesLineAndFault) {
  // Resolves bad.h only, so another name such as missing.h tests the refusal. The fault in bad.h
  // sits on its second line, to show that the message counts lines in the included file.
  TIncludeResolver resolve = [](std::string_view name) -> std::optional<std::string> {
    if (name == "bad.h")
      return std::string("#define A 1\n#if A\n");
    return std::nullopt;
  };
  TResourceParseResult result = ParseResourceScript(GetParam().Script, resolve);
  // A fault gives no script at all, not the part read before it.
  EXPECT_FALSE(result.Script.has_value());
  EXPECT_EQ(result.Error, GetParam().Error);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ResourceParserFault,
    ::testing::Values(
        TFaultCase{"1 DIALOG 0,0,1,1\nBEGIN\n  LTEXT \"a\", -1, 0, 0, 1, WS_BOGUS\nEND",
                   "line 3: unknown name WS_BOGUS"},
        TFaultCase{"STRINGTABLE\nBEGIN\n  1, \"open\nEND", "line 3: string not closed"},
        TFaultCase{"M MENU\nBEGIN\n  POPUP \"&F\"\n  BEGIN\n    MENUITEM \"&A\", 1\n",
                   "line 6: END missing at the end of the script"},
        TFaultCase{"1 DIALOG 0,0,1,1 BEGIN END\n\n1 DIALOG 0,0,1,1 BEGIN END",
                   "line 3: dialog 1 defined twice"},
        TFaultCase{"1 DIALOG 0,0,1,1\nMENU M\nBEGIN END",
                   "line 2: unsupported dialog statement MENU"},
        TFaultCase{"1 DIALOG 0,0,1,1\nBEGIN\n  LISTBOX 1, 0, 0, 1, 1\nEND",
                   "line 3: unsupported control statement LISTBOX"},
        TFaultCase{"1 BITMAP \"faces.bmp\"", "line 1: unsupported resource type BITMAP"},
        TFaultCase{"#include \"missing.h\"\n", "line 1: cannot include missing.h"},
        TFaultCase{"\n#include \"bad.h\"\n", "bad.h line 2: unsupported directive #if"},
        TFaultCase{"1 ACCELERATORS\nBEGIN\n  \"O\", 2, VIRTKEY, CONTROL\nEND",
                   "line 3: accelerator modifiers are not supported: CONTROL"},
        TFaultCase{"#define LOOP LOOP | 1\n1 DIALOG LOOP, 0, 1, 1 BEGIN END",
                   "line 2: unknown name LOOP"},
        TFaultCase{"M MENU\nBEGIN\n  POPUP \"&Empty\"\n  BEGIN\n  END\nEND",
                   "line 4: popup \"&Empty\" has no items"},
        TFaultCase{"1 VERSIONINFO\nBEGIN\n  BLOCK \"StringFileInfo\"\n  BEGIN\n    BLOCK "
                   "\"0409\"\n    BEGIN\n    END\n  END\nEND",
                   "line 5: a string table is named by eight hexadecimal digits, not \"0409\""},
        TFaultCase{"1 VERSIONINFO BEGIN END\n2 VERSIONINFO BEGIN END",
                   "line 2: a second VERSIONINFO"},
        TFaultCase{"/* never closed\n\n", "line 1: comment not closed"}));

}  // namespace
