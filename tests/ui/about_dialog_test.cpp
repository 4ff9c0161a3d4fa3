/*
 * Checks which version texts the About box shows and where it puts the special build note. A test
 * describes a made-up version resource with Strings and Version, and UseVersion makes it the
 * source for every file. ShownTexts then runs the real About command, reads the three labels while
 * the box is open and closes it. A test that doesn't call UseVersion sees the program's own
 * information.
 */
#include "ui/about_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <optional>

#include "platform/core/version_info.h"
#include "platform/testing/dialog_driver.h"
#include "res/resource_ids.h"
#include "tests/ui/whole_log_fixture.h"

namespace {

struct TAboutTexts {
  std::string Version, Notice, SpecialBuild;
  bool operator==(const TAboutTexts&) const = default;
};

// Lets GoogleTest print the three texts when a comparison fails, instead of raw bytes.
void PrintTo(const TAboutTexts& t, std::ostream* os) {
  *os << "{\"" << t.Version << "\", \"" << t.Notice << "\", \"" << t.SpecialBuild << "\"}";
}

constexpr std::uint32_t kUsEnglish1252 = 0x04E40409;  // as stored: language low
// Low word 0407, high word 04B0: the matching string table has the key 040704B0, the language
// first.
constexpr std::uint32_t kGermanUnicode = 0x04B00407;

TVersionInfo::TStringTable Strings(std::string key, std::string name, std::string version,
                                   std::string notice = {}) {
  TVersionInfo::TStringTable table{std::move(key), {}};
  table.Values = {{"ProductName", std::move(name)}, {"ProductVersion", std::move(version)}};
  // An empty notice adds no LegalCopyright value at all, so such a table stands for a file without
  // one.
  if (!notice.empty())
    table.Values.push_back({"LegalCopyright", std::move(notice)});
  return table;
}

TVersionInfo Version(std::vector<std::uint32_t> translations,
                     std::vector<TVersionInfo::TStringTable> tables) {
  TVersionInfo version;
  // Must be read before the next line moves the vector away. An empty list stands for a file with
  // no translation table.
  version.HasTranslationTable = !translations.empty();
  version.Translations = std::move(translations);
  version.StringTables = std::move(tables);
  return version;
}

class AboutDialogTest : public WholeLogTest {
 protected:
  // The installed source captures this fixture, so it is removed before Info and the fixture are
  // gone.
  ~AboutDialogTest() override { SetVersionInfoSource({}); }

  // The version information every file has from now on; nothing: none.
  void UseVersion(std::optional<TVersionInfo> version) {
    Info = std::move(version);
    // The source hands out a pointer into Info, so Info has to be a member that outlives the call.
    // The lambda looks at Info each time it is asked, and an empty optional gives null.
    SetVersionInfoSource([this](const std::string&) { return Info ? &*Info : nullptr; });
  }

  // Runs the box from the main window's About command and reads its texts.
  TAboutTexts ShownTexts() {
    TAboutTexts texts;
    TDialogScript dialogs;
    // The step is queued before the command is sent, because the box is open only while
    // SendCommand runs. It fills texts by reference, and the click on OK lets the command return.
    dialogs.Then([&](TDialogDriver& dialog) {
      texts = {dialog.GetText(IDC_ABOUT_VERSION), dialog.GetText(IDC_ABOUT_NOTICE),
               dialog.GetText(IDC_ABOUT_SPECIAL_BUILD)};
      dialog.Click(IDOK);
    });
    SendCommand(*Window, IDM_ABOUT);
    EXPECT_EQ(dialogs.Shown(), std::vector<std::string>{"About Activity Log"});
    EXPECT_EQ(dialogs.LeftOpen(), 0);
    return texts;
  }

  std::optional<TVersionInfo> Info;
};

TEST_F(AboutDialogTest, ShowsTheProgramsOwnVersionInformation) {
  EXPECT_EQ(ShownTexts(), (TAboutTexts{"Kestravo Version " KESTRAVO_VERSION,
                                       "Copyright \xA9 " KESTRAVO_COPYRIGHT, ""}));
}

TEST_F(AboutDialogTest, TextsComeFromTheFirstTranslationOnly) {
  const struct {
    const char* What;
    std::optional<TVersionInfo> Version;
    TAboutTexts Shown;
  } cases[] = {
      {"no version information", std::nullopt, {"Version", "", ""}},
      {"no translation table",
       Version({}, {Strings("040904E4", "Kestravo", "2.0", "(c) us")}),
       {"Version", "", ""}},
      // The halves are swapped before the key is made: 040904e4, not 04e40409.
      {"the translation's halves",
       Version({kUsEnglish1252}, {Strings("04E40409", "Wrong", "9.9", "wrong"),
                                  Strings("040904E4", "Kestravo", "2.0", "(c) us")}),
       {"Kestravo Version 2.0", "(c) us", ""}},
      {"a second translation is not used",
       Version({kUsEnglish1252, kGermanUnicode},
               {Strings("040704B0", "Kestravo DE", "2.0", "(c) wir")}),
       {"Version", "", ""}},
      {"the first of two translations",
       Version({kGermanUnicode, kUsEnglish1252},
               {Strings("040904E4", "Kestravo", "2.0"), Strings("040704B0", "Kestrel", "3.1")}),
       {"Kestrel Version 3.1", "", ""}},
      {"a name without a version",
       Version({kUsEnglish1252}, {{"040904E4", {{"ProductName", "Kestravo"}}}}),
       {"Version", "", ""}},
      {"a notice of two lines",
       Version({kUsEnglish1252}, {Strings("040904E4", "Kestravo", "2.0", "line one\r\nline two")}),
       {"Kestravo Version 2.0", "line one\r\nline two", ""}},
  };
  for (const auto& c : cases) {
    // Every case replaces the version before a new box is opened, so nothing carries over from the
    // case before.
    UseVersion(c.Version);
    EXPECT_EQ(ShownTexts(), c.Shown) << c.What;
  }
}

TEST_F(AboutDialogTest, ASpecialBuildIsShownRightAlignedInTheLowerRightCorner) {
  TVersionInfo version = Version({kUsEnglish1252}, {Strings("040904E4", "Kestravo", "2.0")});
  version.StringTables[0].Values.push_back({"SpecialBuild", "Test build"});
  UseVersion(version);
  EXPECT_EQ(ShownTexts().SpecialBuild, "Test build");

  // This second box is created without being run, so it stays open while its label is measured.
  TAboutDialog dialog(Window.get(), IDD_ABOUT);
  ASSERT_TRUE(dialog.Create());
  auto* label = qobject_cast<QLabel*>(dialog.GetDlgItemHandle(IDC_ABOUT_SPECIAL_BUILD));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text().toStdString(), "Test build");
  EXPECT_TRUE(label->alignment() & Qt::AlignRight);
  const QSize box = dialog.GetHandle()->size();
  // The label must start right of the middle and below three quarters of the height: in a box of
  // 400 by 200, left above 200 and top above 150.
  EXPECT_GT(label->geometry().left(), box.width() / 2);
  EXPECT_GT(label->geometry().top(), box.height() * 3 / 4);
}

}  // namespace
