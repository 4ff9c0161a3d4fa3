/*
 * Runs the tool's export command on a log of two entries and checks the text file it writes. The
 * log is built through the tool itself before each test, and an argument beginning with "@" names
 * a file in the test's own folder. Options given to export are also saved in the log, so they
 * shape the next export as well.
 */
#include <filesystem>

#include "log/log_options.h"
#include "log/log_store.h"
#include "tests/cli/cli_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

class ExportCommandTest : public CliTest {
 protected:
  // A fatal failure here keeps the test body from running, so the tests can rely on both entries
  // being there.
  void SetUp() override {
    ASSERT_EQ(Run({"new", "@log.kvo", "Abc", "Jo"}).Code, 0);
    ASSERT_EQ(Run({"add", "@log.kvo", "02/03/1995", "09:00 AM", "10:30 AM", "Design review"}).Code,
              0);
    ASSERT_EQ(Run({"add", "@log.kvo", "02/03/1995", "01:15 PM", "02:00 PM", "Phone call"}).Code, 0);
    Log = Dir.File("log.kvo");
  }
  std::string Exported() const { return ReadFileBytes(Dir.File("out.txt")); }
  std::string Log;
};

TEST_F(ExportCommandTest, WritesTheFourLinesOfANewLogsOptions) {
  const std::string before = ReadFileBytes(Log);
  const TCliRun run = Run({"export", "@log.kvo", "@out.txt"});
  ASSERT_EQ(run.Code, 0) << run.Err;
  // The total is 1:30 + 0:45 = 2:15; three empty fields before it place the sum in the duration
  // column.
  EXPECT_EQ(Exported(),
            "Date,Start Time,Stop Time,Duration,Activity\r\n"
            "02/03/1995,09:00 AM,10:30 AM,1:30,Design review\r\n"
            "02/03/1995,01:15 PM,02:00 PM,0:45,Phone call\r\n"
            ",,,2:15,Total Project Duration\r\n");
  // Without options the log is only read.
  EXPECT_EQ(ReadFileBytes(Log), before);
}

TEST_F(ExportCommandTest, OptionsGivenAreStoredAsTheExportDialogsOkStoresThem) {
  const TCliRun run = Run({"export", "@log.kvo", "@out.txt", "--field", "tab", "--record=;",
                           "--no-headers", "--no-duration", "--remove-returns", "--no-total"});
  ASSERT_EQ(run.Code, 0) << run.Err;
  EXPECT_EQ(Exported(),
            "02/03/1995\t09:00 AM\t10:30 AM\tDesign review;"
            "02/03/1995\t01:15 PM\t02:00 PM\tPhone call;");

  // The same header as the store writes for these options.
  const std::string toolLog = ReadFileBytes(Log);
  // These entries must match the ones SetUp typed, 13:15 being its 01:15 PM, because the whole
  // files are compared. WriteExportOptions takes no arguments and saves the shared LogOptions, so
  // the fields are set after StoreLog has made store.kvo.
  StoreLog("store.kvo", "Abc", "Jo",
           {TypedEntry(2, 3, 1995, 9, 0, 10, 30, "Design review"),
            TypedEntry(2, 3, 1995, 13, 15, 14, 0, "Phone call")});
  LogOptions.FieldDelimiter = '\t';
  LogOptions.RecordDelimiter = ';';
  LogOptions.FieldHeaders = 0;
  LogOptions.IncludeDuration = 0;
  LogOptions.RemoveReturns = 1;
  LogOptions.IncludeTotalDuration = 0;
  ASSERT_TRUE(WriteExportOptions().Ok());
  EXPECT_EQ(toolLog, ReadFileBytes(Dir.File("store.kvo")));

  // The next export uses them; a later option overrides an earlier one.
  ASSERT_EQ(Run({"export", "@log.kvo", "@out.txt", "--total", "--no-total", "--total"}).Code, 0);
  // The last of the three total options wins. Without a duration column the total record has two
  // empty fields, and 2:15 stands where the stop time would.
  EXPECT_EQ(Exported(),
            "02/03/1995\t09:00 AM\t10:30 AM\tDesign review;"
            "02/03/1995\t01:15 PM\t02:00 PM\tPhone call;"
            "\t\t2:15\tTotal Project Duration;");
}

TEST_F(ExportCommandTest, DelimiterNamesAndSingleCharacters) {
  const struct {
    std::string Value;
    std::string Written;  // as it appears between the date and the start time
  } cases[] = {
      {"comma", ","},
      {"tab", "\t"},
      {"return", "\r\n"},
      {";", ";"},
      {"", std::string(1, '\0')},
      {"\xC3\xA9", "\xE9"},
      {"c", "c"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Value);
    ASSERT_EQ(Run({"export", "@log.kvo", "@out.txt", "--field", c.Value, "--no-headers"}).Code, 0);
    // With no header line the first record starts at offset 0 and its date fills 10 bytes, so the
    // delimiter starts at byte 10. For "return" 12 bytes are compared.
    EXPECT_EQ(Exported().substr(0, 10 + c.Written.size()), "02/03/1995" + c.Written);
  }
}

TEST_F(ExportCommandTest, RefusesABadDelimiterAndChangesNothing) {
  const std::string before = ReadFileBytes(Log);
  ExpectErrorLine(Run({"export", "@log.kvo", "@out.txt", "--field", "ab"}), 2,
                  "export: --field takes comma, tab, return or one character (see kestravo-log "
                  "--help)");
  // Two euro signs are six bytes but two characters, so they fail the one-character rule with
  // usage code 2. The Greek letter below passes that rule and fails later, in the conversion to
  // the code page, with code 1.
  ExpectErrorLine(Run({"export", "@log.kvo", "@out.txt", "--record", "\xE2\x82\xAC\xE2\x82\xAC"}),
                  2,
                  "export: --record takes comma, tab, return or one character (see kestravo-log "
                  "--help)");
  ExpectErrorLine(Run({"export", "@log.kvo", "@out.txt", "--record", "\xCE\xA9"}), 1,
                  "The delimiter holds the character \"\xCE\xA9\" (U+03A9), which code page 1252 "
                  "cannot hold.");
  EXPECT_EQ(ReadFileBytes(Log), before);
  EXPECT_FALSE(std::filesystem::exists(Dir.File("out.txt")));
}

TEST_F(ExportCommandTest, AnOutputThatCannotBeMadeIsAnError) {
  const TCliRun run = Run({"export", "@log.kvo", "@missing/out.txt"});
  EXPECT_EQ(run.Code, 1);
  EXPECT_NE(run.Err.find("cannot be opened"), std::string::npos) << run.Err;
}

}  // namespace
