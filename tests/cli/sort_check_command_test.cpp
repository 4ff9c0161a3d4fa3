/*
 * Checks the sort, check and repair commands, on whole logs and on logs damaged by changing bytes
 * in the file. StoreLog makes each log and leaves its layout in the shared LogOptions, from which
 * the tests work out where a record starts. Store functions such as SaveRunState and
 * SortLogEntries take no path and act on the log stored last, so the order of these calls matters.
 */
#include "log/log_options.h"
#include "log/log_reader.h"
#include "log/log_sort.h"
#include "log/log_store.h"
#include "tests/cli/cli_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using SortCheckCommandTest = CliTest;

// The list is built on the first call, so TypedEntry does not run during static initialization.
// The afternoon entry precedes the morning one of the same day, so sorting by date alone would not
// give the expected order.
const std::vector<TLogItem>& Unsorted() {
  static const std::vector<TLogItem> entries = {
      TypedEntry(3, 3, 1995, 9, 0, 10, 0, "third"),
      TypedEntry(1, 3, 1995, 13, 0, 14, 0, "first, afternoon"),
      TypedEntry(1, 3, 1995, 8, 0, 9, 0, "first, morning"),
  };
  return entries;
}

TEST_F(SortCheckCommandTest, SortWritesWhatTheSortPassWrites) {
  StoreLog("tool.kvo", "Abc", "Jo", Unsorted());
  ASSERT_EQ(Run({"sort", "@tool.kvo"}).Code, 0);

  // The second log must be stored after the tool has sorted the first, because SortLogEntries then
  // works on store.kvo.
  StoreLog("store.kvo", "Abc", "Jo", Unsorted());
  ASSERT_TRUE(SortLogEntries().Ok());
  EXPECT_EQ(ReadFileBytes(Dir.File("tool.kvo")), ReadFileBytes(Dir.File("store.kvo")));
  EXPECT_EQ(Run({"list", "@tool.kvo"}).Out,
            "01/03/1995 | 08:00 AM | 09:00 AM | first, morning\n"
            "01/03/1995 | 01:00 PM | 02:00 PM | first, afternoon\n"
            "03/03/1995 | 09:00 AM | 10:00 AM | third\n");
}

TEST_F(SortCheckCommandTest, SortLeavesAParkedActivityWhereItIs) {
  const std::string path = Dir.File("log.kvo");
  StoreLog("log.kvo", "Abc", "Jo", Unsorted());
  LogOptions.Running = 1;
  // Parks a running activity behind the entries; its position, RunningEntryPos, is where the entry
  // area ends.
  ASSERT_TRUE(SaveRunState(TypedEntry(2, 3, 1995, 11, 0, 11, 0, "running")).Ok());
  const std::string before = ReadFileBytes(path);

  ASSERT_EQ(Run({"sort", "@log.kvo"}).Code, 0);
  const std::string after = ReadFileBytes(path);
  ASSERT_EQ(after.size(), before.size());
  const std::size_t entriesEnd = LogOptions.RunningEntryPos;
  // The bytes before the entries are unchanged, so the difference found next must lie in the
  // entries themselves. The last comparison covers the parked record.
  EXPECT_EQ(after.substr(0, LogOptions.FirstEntryPos), before.substr(0, LogOptions.FirstEntryPos));
  EXPECT_NE(after.substr(0, entriesEnd), before.substr(0, entriesEnd));
  EXPECT_EQ(after.substr(entriesEnd), before.substr(entriesEnd));
}

TEST_F(SortCheckCommandTest, CheckPrintsTheEntryCount) {
  StoreLog("three.kvo", "Abc", "Jo", Unsorted());
  StoreLog("one.kvo", "Abc", "Jo", {Unsorted()[0]});
  const TCliRun three = Run({"check", "@three.kvo"});
  EXPECT_EQ(three.Code, 0);
  EXPECT_EQ(three.Out, "3 entries\n");
  // A single entry takes the singular form.
  EXPECT_EQ(Run({"check", "@one.kvo"}).Out, "1 entry\n");
}

TEST_F(SortCheckCommandTest, CheckNamesTheDamageAndSortLeavesItAlone) {
  const std::string path = Dir.File("log.kvo");
  StoreLog("log.kvo", "Abc", "Jo", Unsorted());
  std::string bytes = ReadFileBytes(path);
  // The second record's "[" becomes something else.
  const std::size_t second = LogOptions.FirstEntryPos + 29 + Unsorted()[0].Activity.size();
  ASSERT_EQ(bytes[second + 1], '[');
  bytes[second + 1] = '?';
  WriteFileBytes(path, bytes);

  const TCliRun run = Run({"check", "@log.kvo"});
  EXPECT_EQ(run.Code, 1);
  EXPECT_EQ(run.Out, "");
  // The damaged record takes 29 + 16 = 45 bytes. Reading resumes at the third record, so two of
  // the three entries are still read.
  EXPECT_NE(run.Err.find("entry 2 of 3 cannot be read, 45 bytes skipped at offset " +
                         std::to_string(second) + "; 2 entries read, 3 counted"),
            std::string::npos)
      << run.Err;
  EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1);

  // Sort must not rewrite the log from the entries before the damage.
  EXPECT_EQ(Run({"sort", "@log.kvo"}).Code, 1);
  EXPECT_EQ(ReadFileBytes(path), bytes);
}

TEST_F(SortCheckCommandTest, CheckReadsTheParkedActivityToo) {
  const std::string path = Dir.File("log.kvo");
  StoreLog("log.kvo", "Abc", "Jo", {Unsorted()[0]});
  LogOptions.Running = 1;
  ASSERT_TRUE(SaveRunState(Unsorted()[1]).Ok());
  EXPECT_EQ(Run({"check", "@log.kvo"}).Code, 0);

  std::string bytes = ReadFileBytes(path);
  // Cuts the file five bytes into the parked record. The stored entry stays whole, so the failure
  // can come only from the running activity.
  bytes.resize(LogOptions.RunningEntryPos + 5);
  WriteFileBytes(path, bytes);
  const TCliRun run = Run({"check", "@log.kvo"});
  EXPECT_EQ(run.Code, 1);
  EXPECT_NE(run.Err.find("running activity parked in " + path + " cannot be read"),
            std::string::npos)
      << run.Err;
}

TEST_F(SortCheckCommandTest, FilesThatAreNotLogsGetOneLine) {
  WriteFileBytes(Dir.File("empty.kvo"), "");
  std::string almost = StoreLog("almost.kvo", "Abc", "Jo", {});
  almost[13] = '3';  // "KESTRAVO3"
  WriteFileBytes(Dir.File("almost.kvo"), almost);
  // A file of no bytes and one with a single wrong byte get the same message, while a file that
  // does not exist gets the system's reason instead.
  for (const char* name : {"empty.kvo", "almost.kvo"}) {
    SCOPED_TRACE(name);
    ExpectErrorLine(Run({"check", std::string("@") + name}), 1,
                    "File Error: The file " + Dir.File(name) +
                        " has an invalid file identification string, it is not be an activity "
                        "log file");
  }
  ExpectErrorLine(
      Run({"check", "@none.kvo"}), 1,
      "The file " + Dir.File("none.kvo") + " cannot be opened (No such file or directory).");
}

TEST_F(SortCheckCommandTest, RepairKeepsEveryOtherEntryAndTheDamagedFile) {
  const std::string path = Dir.File("log.kvo");
  StoreLog("log.kvo", "Abc", "Jo", Unsorted());
  std::string bytes = ReadFileBytes(path);
  // Overwrites the first byte of the second record, 34 bytes after FirstEntryPos.
  bytes[LogOptions.FirstEntryPos + 29 + Unsorted()[0].Activity.size()] = 0;
  WriteFileBytes(path, bytes);

  const TCliRun repair = Run({"repair", "@log.kvo"});
  ASSERT_EQ(repair.Code, 0) << repair.Err;
  // The suffix of the kept file is the fixture clock's day, 2 March 1995, as year, month and day.
  EXPECT_EQ(repair.Out, "The damaged log was kept as " + path +
                            ".damaged-19950302.\n"
                            "Found: entry 2 of 3 cannot be read, 45 bytes skipped at offset " +
                            std::to_string(LogOptions.FirstEntryPos + 34) +
                            "; 2 entries read, 3 counted.\n"
                            "The log " +
                            path + " now holds the 2 entries that could be read.\n");
  EXPECT_EQ(ReadFileBytes(path + ".damaged-19950302"), bytes);
  const TCliRun check = Run({"check", "@log.kvo"});
  EXPECT_EQ(check.Code, 0) << check.Err;
  // Repair also corrects the entry count, or check would still report three counted. The remaining
  // entries keep their file order and are not sorted.
  EXPECT_EQ(check.Out, "2 entries\n");
  EXPECT_EQ(Run({"list", "@log.kvo"}).Out,
            "03/03/1995 | 09:00 AM | 10:00 AM | third\n"
            "01/03/1995 | 08:00 AM | 09:00 AM | first, morning\n");

  // A second repair finds a whole log and must leave it as it is.
  const TCliRun again = Run({"repair", "@log.kvo"});
  EXPECT_EQ(again.Code, 0);
  EXPECT_EQ(again.Out, "The log " + path + " reads whole; nothing was changed.\n");
}

}  // namespace
