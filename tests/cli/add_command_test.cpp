/*
 * Drives the add command against a log made by the new command and compares the file byte for byte
 * with one the store writes for the same entries. Refused input has to give exit code 1, one error
 * line and an unchanged file, so those tests read the bytes before the run and again after it. One
 * test parks a running activity through the store's global LogOptions first, then reads the log
 * back record by record.
 */
#include "log/log_options.h"
#include "log/log_reader.h"
#include "log/log_store.h"
#include "tests/cli/cli_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

class AddCommandTest : public CliTest {
 protected:
  // Project and owner are the ones the tests pass to StoreLog; with other values the two headers
  // would differ and no byte comparison could succeed.
  void SetUp() override {
    ASSERT_EQ(Run({"new", "@log.kvo", "Abc", "Jo"}).Code, 0);
    Log = Dir.File("log.kvo");
  }
  std::string Log;
};

TEST_F(AddCommandTest, StoresWhatTheStoreStoresForTheSameEntries) {
  ASSERT_EQ(Run({"add", "@log.kvo", "02/03/1995", "09:00 AM", "10:30 AM", "Design review"}).Code,
            0);
  // Dated before today: the times still carry today's date.
  ASSERT_EQ(Run({"add", "@log.kvo", "28/02/1995", "01:15 PM", "02:00 PM"}).Code, 0);

  EXPECT_EQ(ReadFileBytes(Log), StoreLog("store.kvo", "Abc", "Jo",
                                         {TypedEntry(2, 3, 1995, 9, 0, 10, 30, "Design review"),
                                          TypedEntry(28, 2, 1995, 13, 15, 14, 0)}));
}

// The lone line feed after the first word gains a carriage return, while the CR LF after the
// second stays as it is and is not doubled. The two UTF-8 bytes C3 A9 become the single byte E9.
TEST_F(AddCommandTest, LineFeedsAreStoredAsCrLfAndTextsAsCodePage1252) {
  ASSERT_EQ(
      Run({"add", "@log.kvo", "02/03/1995", "09:00 AM", "10:00 AM", "caf\xC3\xA9\nsecond\r\nthird"})
          .Code,
      0);
  EXPECT_EQ(ReadFileBytes(Log),
            StoreLog("store.kvo", "Abc", "Jo",
                     {TypedEntry(2, 3, 1995, 9, 0, 10, 0, "caf\xE9\r\nsecond\r\nthird")}));
}

TEST_F(AddCommandTest, LettersOfTheTimesAreTakenInUpperCase) {
  // The Enter dialog's time edits turn every typed letter to upper case.
  ASSERT_EQ(Run({"add", "@log.kvo", "02/03/1995", "09:00 am", "01:00 pm"}).Code, 0);
  EXPECT_EQ(ReadFileBytes(Log),
            StoreLog("store.kvo", "Abc", "Jo", {TypedEntry(2, 3, 1995, 9, 0, 13, 0)}));
}

// The words of one add command and the error line expected for them, without the program name.
struct TRefusal {
  std::string Date, Start, Stop, Message;
};

// Each row breaks one rule. With every word empty the date is what gets reported, so it is judged
// before the times. 1995 is no leap year, hence the limit of 28 days. Equal start and stop times
// are refused as well. The last two rows hold one character more than the format has room for: 11
// instead of 10 for the date, 9 instead of 8 for the time.
TEST_F(AddCommandTest, RefusesWhatTheEnterDialogRefusesAndChangesNothing) {
  const std::string before = ReadFileBytes(Log);
  const TRefusal refusals[] = {
      {"", "", "", "A Date must be entered, please re-enter!"},
      {"12/03/199", "09:00 AM", "10:00 AM",
       "The date entered is not long enough, please re-enter!"},
      {"29/02/1995", "09:00 AM", "10:00 AM", "The day must be 1 to 28, please re-enter!"},
      {"01/01/2038", "09:00 AM", "10:00 AM", "The year must be 1901 to 2037, please re-enter!"},
      {"02/03/1995", "09:15 XM", "10:00 AM",
       "The last two letters of the start time must be \"AM\" or \"PM\", Please re-enter start "
       "time correctly"},
      {"02/03/1995", "09:00 AM", "13:00 PM",
       "The hour of the stop time must be 1 to 12, Please re-enter stop time correctly"},
      {"02/03/1995", "09:15 AM", "09:15 AM",
       "The start time must be before the stop time, Please re-enter start time correctly"},
      {"02/03/19950", "09:00 AM", "10:00 AM",
       "The date \"02/03/19950\" is longer than dd/mm/yyyy."},
      {"02/03/1995", "09:00 AM", "10:00 AMX",
       "The stop time \"10:00 AMX\" is longer than hh:mm AM."},
  };
  for (const TRefusal& r : refusals) {
    SCOPED_TRACE(r.Date + " " + r.Start + " " + r.Stop);
    ExpectErrorLine(Run({"add", "@log.kvo", r.Date, r.Start, r.Stop, "text"}), 1, r.Message);
  }
  // Compared once after all rows: a single refused run that wrote to the log would show here.
  EXPECT_EQ(ReadFileBytes(Log), before);
}

// The limit counts bytes as stored, after line feeds have grown to CR LF. The refused text has
// only 128 characters, yet needs 127 * 2 + 1 = 255 bytes.
TEST_F(AddCommandTest, AnActivityOf254BytesIsStoredAndALongerOneRefusedByTheStore) {
  ASSERT_EQ(
      Run({"add", "@log.kvo", "02/03/1995", "09:00 AM", "10:00 AM", std::string(254, 'a')}).Code,
      0);
  const std::string before = ReadFileBytes(Log);
  // 127 line feeds become 254 bytes of CR LF, and one more byte is too many.
  const TCliRun run =
      Run({"add", "@log.kvo", "02/03/1995", "09:00 AM", "10:00 AM", std::string(127, '\n') + "a"});
  ExpectErrorLine(run, 1,
                  "The text is too long to be stored in " + Log +
                      " (The activity holds more than 254 characters).");
  EXPECT_EQ(ReadFileBytes(Log), before);
}

// Two different refusals: E2 9C 93 is valid UTF-8 for U+2713 but has no place in the code page,
// while the byte FF can't occur in UTF-8 at all.
TEST_F(AddCommandTest, RefusesAnActivityCharacterOutsideTheCodePage) {
  const std::string before = ReadFileBytes(Log);
  ExpectErrorLine(Run({"add", "@log.kvo", "02/03/1995", "09:00 AM", "10:00 AM", "ok \xE2\x9C\x93"}),
                  1,
                  "The activity holds the character \"\xE2\x9C\x93\" (U+2713), which code page "
                  "1252 cannot hold.");
  ExpectErrorLine(Run({"add", "@log.kvo", "02/03/1995", "09:00 AM", "10:00 AM", "bad \xFF"}), 1,
                  "The activity is not valid UTF-8.");
  EXPECT_EQ(ReadFileBytes(Log), before);
}

TEST_F(AddCommandTest, KeepsAParkedRunningActivityBehindTheNewEntry) {
  // The window program closed the log while an activity was being timed.
  OpenLog(Log);
  // Start and stop are equal here, which the add command would refuse; the entry goes in through
  // SaveRunState instead.
  const TLogItem running = TypedEntry(2, 3, 1995, 11, 0, 11, 0, "running");
  // Set after OpenLog, which fills LogOptions from the file, and before SaveRunState, which stores
  // the activity as running.
  LogOptions.Running = 1;
  ASSERT_TRUE(SaveRunState(running).Ok());

  ASSERT_EQ(Run({"add", "@log.kvo", "02/03/1995", "09:00 AM", "10:00 AM", "typed"}).Code, 0);

  // Opened again so that the checks see what the add left in the file, not the values set above.
  OpenLog(Log);
  // The parked activity is not counted as an entry.
  EXPECT_EQ(LogOptions.EntryCount, 1u);
  EXPECT_EQ(LogOptions.Running, 1);
  TLogReader reader(Log, LogOptions.FirstEntryPos);
  const auto entry = reader.Read();
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->Activity, "typed");
  // After the one counted entry the reader must stand exactly where the running entry begins; the
  // next read then returns the parked record.
  EXPECT_EQ(reader.Position(), LogOptions.RunningEntryPos);
  const auto parked = reader.Read();
  ASSERT_TRUE(parked);
  EXPECT_EQ(parked->Date, running.Date);
  EXPECT_EQ(parked->StartTime, running.StartTime);
}

TEST_F(AddCommandTest, RefusesAFileThatIsNotALogWithTheStoresOneLine) {
  WriteFileBytes(Dir.File("notes.txt"), "just some notes");
  ExpectErrorLine(Run({"add", "@notes.txt", "02/03/1995", "09:00 AM", "10:00 AM"}), 1,
                  "File Error: The file " + Dir.File("notes.txt") +
                      " has an invalid file identification string, it is not be an activity log "
                      "file");
  EXPECT_EQ(ReadFileBytes(Dir.File("notes.txt")), "just some notes");
}

// In this zone the clocks go from 02:00 to 03:00 on the last Sunday of March, which is 29 March in
// 2026. So 02:30 never occurs that day, while the stop time 03:30 does, and only the start time is
// reported.
TEST_F(AddCommandTest, ATimeTheClocksSkipTodayIsRefused) {
  TTimeZoneScope zone("CET-1CEST,M3.5.0,M10.5.0/3");
  TClockScope clock(29, 3, 2026, 12, 0, 0);
  StoreLog("log.kvo", "Abc", "Jo", {});
  const std::string before = ReadFileBytes(Dir.File("log.kvo"));
  ExpectErrorLine(Run({"add", "@log.kvo", "29/03/2026", "02:30 AM", "03:30 AM"}), 1,
                  "The start time 02:30 AM does not exist today, as the clocks are put forward "
                  "then, Please re-enter start time correctly");
  EXPECT_EQ(ReadFileBytes(Dir.File("log.kvo")), before);
}

}  // namespace
