/*
 * Checks what the list and info commands print for logs written directly through the store, so
 * that activity and name bytes are code page 1252 while the expected output is UTF-8. A shared log
 * of three entries serves most tests, and two tests store logs of their own. The cases also cover
 * an empty log, a log cut short, and control bytes in an activity.
 */
#include "tests/cli/cli_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

class ListInfoCommandTest : public CliTest {
 protected:
  // The entries last 45, 90 and 109 minutes, 244 in all, which info shows as 4:04. The 26 letters
  // of the last activity are one more than list prints.
  void SetUp() override {
    // Stored out of date order, with a code page 1252 "€" and a second line.
    StoreLog("log.kvo", "Caf\xE9", "",
             {TypedEntry(2, 3, 1995, 13, 15, 14, 0, "Phone call \x80 5\r\nsecond line"),
              TypedEntry(1, 3, 1995, 9, 0, 10, 30, "Design review"),
              TypedEntry(5, 3, 1995, 22, 10, 23, 59, std::string(26, 'x'))});
    Log = Dir.File("log.kvo");
  }
  std::string Log;
};

TEST_F(ListInfoCommandTest, ListsEntriesInFileOrderAsUtf8) {
  const TCliRun run = Run({"list", "@log.kvo"});
  ASSERT_EQ(run.Code, 0) << run.Err;
  // The "..." marks two kinds of cut: at the first line break, and after 25 characters.
  EXPECT_EQ(run.Out,
            "02/03/1995 | 01:15 PM | 02:00 PM | Phone call \xE2\x82\xAC 5...\n"
            "01/03/1995 | 09:00 AM | 10:30 AM | Design review\n"
            "05/03/1995 | 10:10 PM | 11:59 PM | " +
                std::string(25, 'x') + "...\n");
  EXPECT_EQ(run.Err, "");
}

TEST_F(ListInfoCommandTest, ListShowsDurationsWhenAsked) {
  const TCliRun run = Run({"list", "@log.kvo", "--duration"});
  ASSERT_EQ(run.Code, 0) << run.Err;
  // The duration column pads hours to two digits, unlike the 4:04 style of info's total.
  EXPECT_EQ(run.Out.substr(0, run.Out.find('\n')),
            "02/03/1995 | 01:15 PM | 02:00 PM | 00:45    | Phone call \xE2\x82\xAC 5...");
  EXPECT_NE(run.Out.find("| 01:49    | xxx"), std::string::npos);
}

TEST_F(ListInfoCommandTest, InfoPrintsTheInformationDialogsFields) {
  const TCliRun run = Run({"info", "@log.kvo"});
  ASSERT_EQ(run.Code, 0) << run.Err;
  // First and last are file positions, not the earliest and latest dates.
  EXPECT_EQ(run.Out,
            "Project Name : Caf\xC3\xA9\n"
            "Log Owner :\n"
            "Number of Log Entries : 3\n"
            "First Log Entry Date : 02/03/1995\n"
            "First Log Entry Time : 01:15 PM\n"
            "Last Log Entry Date : 05/03/1995\n"
            "Last Log Entry Time : 11:59 PM\n"
            "Total Time : 4:04\n");
}

TEST_F(ListInfoCommandTest, ReadingCommandsLeaveTheFileAsItWas) {
  const std::string before = ReadFileBytes(Log);
  for (const char* command : {"list", "info", "check"}) {
    SCOPED_TRACE(command);
    EXPECT_EQ(Run({command, "@log.kvo"}).Code, 0);
    EXPECT_EQ(ReadFileBytes(Log), before);
  }
}

TEST_F(ListInfoCommandTest, AnEmptyLogListsNothingAndHasNoFirstEntry) {
  StoreLog("empty.kvo", "Abc", "Jo", {});
  const TCliRun list = Run({"list", "@empty.kvo"});
  EXPECT_EQ(list.Code, 0);
  EXPECT_EQ(list.Out, "");
  const TCliRun info = Run({"info", "@empty.kvo"});
  EXPECT_EQ(info.Code, 0);
  // Without entries the first date stays blank, and the command still succeeds.
  EXPECT_NE(info.Out.find("Number of Log Entries : 0\nFirst Log Entry Date :\n"), std::string::npos)
      << info.Out;
  EXPECT_NE(info.Out.find("Total Time : 0:00\n"), std::string::npos) << info.Out;
}

TEST_F(ListInfoCommandTest, ADamagedEntryPrintsTheOthersAndTheDamage) {
  std::string bytes = ReadFileBytes(Log);
  // A record takes 29 bytes plus its activity, so the last one has 29 + 26 = 55 bytes and 52
  // remain after the cut. The header still counts three entries, hence "2 entries read, 3
  // counted".
  bytes.resize(bytes.size() - 3);  // the last record loses its end
  WriteFileBytes(Log, bytes);
  const struct {
    const char* Command;
    std::string Printed;
  } cases[] = {
      {"list",
       "02/03/1995 | 01:15 PM | 02:00 PM | Phone call \xE2\x82\xAC 5...\n"
       "01/03/1995 | 09:00 AM | 10:30 AM | Design review\n"},
      {"info", "Number of Log Entries : 2\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Command);
    const TCliRun run = Run({c.Command, "@log.kvo"});
    EXPECT_EQ(run.Code, 1);
    // The readable entries go to standard output even though the exit code is 1; the damage goes
    // to standard error.
    EXPECT_NE(run.Out.find(c.Printed), std::string::npos) << run.Out;
    EXPECT_NE(run.Err.find("entry 3 of 3 cannot be read, 52 bytes skipped at offset"),
              std::string::npos)
        << run.Err;
    EXPECT_NE(run.Err.find("2 entries read, 3 counted"), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find("kestravo-log repair"), std::string::npos) << run.Err;
  }
}

TEST_F(ListInfoCommandTest, ListShowsControlBytesAndEveryLineBreakVisibly) {
  // Bytes below 0x20 appear as a caret and the character 0x40 higher, so 0x07 becomes ^G and 0x1b
  // becomes ^[. The bytes 0x7f and 0x9d appear in hex. A lone CR, a lone LF and the pair each end
  // the shown text.
  const struct {
    std::string Activity;
    std::string Shown;
  } cases[] = {
      {"\x1b[2Jwiped", "^[[2Jwiped"}, {"bell\x07 del\x7f tab\t", "bell^G del\\x7f tab^I"},
      {"over\rwritten", "over..."},   {"unix\nline", "unix..."},
      {"dos\r\nline", "dos..."},      {"c1 \x9d]0;title\x07", "c1 \\x9d]0;title^G"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Shown);
    StoreLog("controls.kvo", "Abc", "Jo", {TypedEntry(1, 3, 1995, 9, 0, 10, 0, c.Activity)});
    const TCliRun run = Run({"list", "@controls.kvo"});
    EXPECT_EQ(run.Out, "01/03/1995 | 09:00 AM | 10:00 AM | " + c.Shown + "\n");
  }
}

}  // namespace
