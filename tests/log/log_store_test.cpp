/*
 * Tests the log file itself: its byte layout, its header, its entries and the activity parked
 * behind them while it is being timed. The store functions act on the log named in the global
 * LogOptions and keep the positions and the count there in step with the file. The tests therefore
 * check both sides, the raw bytes and LogOptions, and often open the log again to see what was
 * really stored. Failures are provoked with damaged bytes, special files, missing folders and a
 * second writer; they must leave LogOptions as it was.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "log/log_format.h"
#include "log/log_options.h"
#include "log/log_reader.h"
#include "log/log_store.h"
#include "platform/core/file_lock.h"
#include "tests/support/log_fixture.h"

namespace {

using TCode = TStoreResult::TCode;

class LogStoreTest : public LogFixture {
 protected:
  // Reads count entries of the file at path, starting at the FirstEntryPos in LogOptions, so that
  // log has to be the one opened last. On a bad record it reports the failure and returns the
  // entries read until then.
  std::vector<TLogItem> ReadAll(const std::string& path, std::uint32_t count) {
    TLogReader reader(path, LogOptions.FirstEntryPos);
    std::vector<TLogItem> items;
    for (std::uint32_t i = 0; i < count; ++i) {
      auto item = reader.Read();
      if (!item) {
        // An ASSERT macro cannot be used here, because it returns without a value and this
        // function returns a vector.
        ADD_FAILURE() << "entry " << i + 1 << ": " << reader.GetError().Message();
        break;
      }
      items.push_back(*item);
    }
    return items;
  }
};

// Gives the four bytes of a number with the lowest first, as the file stores it: 0x01020304
// becomes 04 03 02 01.
std::string U32(std::uint32_t v) {
  return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                     static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
}

TEST_F(LogStoreTest, NewLogHasTheDocumentedLayout) {
  const std::string path = CreateLog("abc.kvo", "Abc", "Jo");
  // The identification fills bytes 0 to 14 and the count 15 to 18. "Abc" and "Jo" take 4 and 3
  // bytes with their length bytes, the delimiters 2 and the four export numbers 16, which leads to
  // 44. Three list options end at 56, and the running flag and the stored end fill the last 8
  // bytes up to 64.
  EXPECT_EQ(LogOptions.CountPos, 15u);
  EXPECT_EQ(LogOptions.ListOptionsPos, 44u);
  EXPECT_EQ(LogOptions.RunningFlagPos, 56u);
  EXPECT_EQ(LogOptions.FirstEntryPos, 64u);
  EXPECT_EQ(LogOptions.RunningEntryPos, 64u);

  // The explicit length of 15 is needed because the text holds zero bytes, at which the string
  // would otherwise end. The last of them belongs to the identification.
  const std::string expected = std::string(":\0\1\0\0KESTRAVO2\0", 15) + U32(0) + "\3Abc" + "\2Jo" +
                               ",\n" + U32(0) + U32(1) + U32(1) + U32(1) +  // export
                               U32(1) + U32(1) + U32(1) +                   // list
                               U32(0) + U32(0);                             // running
  const std::string bytes = ReadFileBytes(path);
  EXPECT_EQ(bytes.size(), 64u);
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(bytes[19], 3);  // the name's length byte
  EXPECT_EQ(bytes[23], 2);  // the owner's
}

TEST_F(LogStoreTest, AppendWritesTheRecordAndTheCount) {
  const std::string path = CreateLog();
  const TLogItem entry = MakeEntry(2, 3, 1995, 9, 0, 10, 30, "0123456789");
  ASSERT_TRUE(AppendLogEntry(entry).Ok());
  EXPECT_EQ(LogOptions.EntryCount, 1u);
  // A record takes 29 bytes besides its text: 11 for the opening, 16 for four numbers, one length
  // byte and the closing bracket. With 10 characters of text that makes 39.
  EXPECT_EQ(LogOptions.RunningEntryPos, 64u + 39u);

  const std::string bytes = ReadFileBytes(path);
  ASSERT_EQ(bytes.size(), 103u);
  EXPECT_EQ(bytes.substr(15, 4), U32(1));
  // \10 is octal for 8, the length of TLogItem. The length byte \x0a stands in a literal of its
  // own below, as a hex escape would swallow the digits of the text after it.
  const std::string record = std::string("\2[\10TLogItem", 11) + U32(1) + U32(entry.Date.Value()) +
                             U32(entry.StartTime.Value()) + U32(entry.StopTime.Value()) +
                             "\x0a"
                             "0123456789]";
  EXPECT_EQ(bytes.substr(64), record);
}

TEST_F(LogStoreTest, HeaderReadsBack) {
  const std::string path = CreateLog("a.kvo", "Project", "Owner");
  AppendEntries({MakeEntry(2, 3, 1995, 9, 0, 10, 30, "one"), MakeEntry(3, 3, 1995, 9, 0, 9, 30)});
  LogOptions.FieldDelimiter = ';';
  LogOptions.IncludeDuration = 0;
  ASSERT_TRUE(WriteExportOptions().Ok());
  LogOptions.ShowHeaders = 0;
  ASSERT_TRUE(WriteListOptions().Ok());
  // Taken after both writes, so the positions read back below are compared with those the writing
  // side held.
  const TLogOptions written = LogOptions;

  OpenLog(path);
  EXPECT_EQ(LogOptions.ProjectName, "Project");
  EXPECT_EQ(LogOptions.ProjectOwner, "Owner");
  EXPECT_EQ(LogOptions.EntryCount, 2u);
  EXPECT_EQ(LogOptions.FieldDelimiter, ';');
  EXPECT_EQ(LogOptions.IncludeDuration, 0);
  EXPECT_EQ(LogOptions.ShowHeaders, 0);
  EXPECT_EQ(LogOptions.DeleteConfirm, 1);
  EXPECT_EQ(LogOptions.CountPos, written.CountPos);
  EXPECT_EQ(LogOptions.ListOptionsPos, written.ListOptionsPos);
  EXPECT_EQ(LogOptions.RunningFlagPos, written.RunningFlagPos);
  EXPECT_EQ(LogOptions.FirstEntryPos, written.FirstEntryPos);
  // Never closed: the end of the entries is the end of the file.
  EXPECT_EQ(LogOptions.RunningEntryPos, written.RunningEntryPos);
  EXPECT_EQ(ReadAll(path, 2)[0].Activity, "one");
}

TEST_F(LogStoreTest, ListOptionsChangeOnlyTheirBytesAndTheEnd) {
  const std::string path = CreateLog();
  const std::string before = ReadFileBytes(path);
  LogOptions.ShowDuration = 0;
  LogOptions.DeleteConfirm = 0;
  // The odd count in memory must not reach the file. Bytes 15 to 18 are compared with the earlier
  // ones below, and the count in memory goes back to the file's 0.
  LogOptions.EntryCount = 0x01020304;  // the file's count is written, not this
  ASSERT_TRUE(WriteListOptions().Ok());
  EXPECT_EQ(LogOptions.EntryCount, 0u);
  const std::string after = ReadFileBytes(path);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    // Bytes 44 to 55 hold the three list options and 60 to 63 the end of the entries. The running
    // flag between them, at 56 to 59, must stay untouched.
    const bool options = i >= 44 && i < 56;
    const bool end = i >= 60;
    if (!options && !end) {
      EXPECT_EQ(after[i], before[i]) << "byte " << i;
    }
  }
  EXPECT_EQ(after.substr(44, 12), U32(1) + U32(0) + U32(0));
  EXPECT_EQ(after.substr(60, 4), U32(64)) << "every header write records the end of the entries";
}

TEST_F(LogStoreTest, OpeningAcceptsOnlyTheIdentification) {
  const std::string good = CreateLog("good.kvo");
  TLogOptions opened;
  EXPECT_TRUE(OpenLogFile(good, opened).Ok());
  EXPECT_EQ(opened.FileName, good);
  EXPECT_TRUE(Boxes.Shown().empty());

  // The identification has to match in full: one other character, a file that stops before its
  // closing zero byte, or another byte in that place are each refused.
  const struct {
    const char* Name;
    std::string Bytes;
  } bad[] = {{"text.txt", "Date,Start Time,Stop Time\r\nthis is text\r\n"},
             {"empty.kvo", ""},
             {"other.kvo", std::string(":\0\1\0\0KESTRAVO3\0", 15)},
             {"short.kvo", std::string(":\0\1\0\0KESTRAVO2", 14)},
             {"unended.kvo", std::string(":\0\1\0\0KESTRAVO2X", 15)}};
  for (const auto& b : bad) {
    const std::string path = Dir.File(b.Name);
    WriteFileBytes(path, b.Bytes);
    const TStoreResult result = OpenLogFile(path, opened);
    EXPECT_EQ(result.GetCode(), TCode::NotALog) << b.Name;
    // Ends the test if no box was shown, since back() on an empty list is undefined.
    ASSERT_FALSE(Boxes.Shown().empty());
    EXPECT_EQ(Boxes.Shown().back().Caption, "File Error");
    EXPECT_EQ(Boxes.Shown().back().Text,
              "The file " + path +
                  " has an invalid file identification string, it is not be an activity log file");
    EXPECT_EQ(Boxes.Shown().back().Type, MB_OK | MB_ICONSTOP);
  }
  EXPECT_EQ(OpenLogFile(Dir.File("missing.kvo"), opened).GetCode(), TCode::OpenFailed);
  // Only the five files with wrong contents brought up a message box. The missing file is reported
  // by its code alone.
  EXPECT_EQ(Boxes.Shown().size(), 5u);
  EXPECT_EQ(opened.FileName, good) << "a failed open changes nothing";
}

TEST_F(LogStoreTest, OpeningTheCurrentLogReplacesLogOptionsOnlyOnSuccess) {
  const std::string other = CreateLog("other.kvo", "Other", "Bo");
  const std::string path = CreateLog("open.kvo", "Open", "Ann");
  LogOptions.FieldDelimiter = ';';
  ASSERT_TRUE(WriteExportOptions().Ok());
  // Fills LogOptions with values that differ from what a successful open gives, so both an
  // unwanted change after a failure and a field left behind after a success can be seen.
  LogOptions.FileName = other;
  LogOptions.HaveFile = 0;
  LogOptions.ListWindowOpen = 1;
  LogOptions.Running = 1;

  WriteFileBytes(Dir.File("text.txt"), "not a log");
  for (const std::string& bad : {Dir.File("text.txt"), Dir.File("missing.kvo")}) {
    EXPECT_FALSE(OpenCurrentLog(bad).Ok()) << bad;
    EXPECT_EQ(LogOptions.FileName, other) << bad;
    EXPECT_EQ(LogOptions.ListWindowOpen, 1) << bad;
  }

  ASSERT_TRUE(OpenCurrentLog(path).Ok());
  EXPECT_EQ(LogOptions.FileName, path);
  EXPECT_EQ(LogOptions.ProjectName, "Open");
  EXPECT_EQ(LogOptions.FieldDelimiter, ';') << "the options are the file's";
  EXPECT_EQ(LogOptions.HaveFile, 1);
  EXPECT_EQ(LogOptions.ListWindowOpen, 0) << "what the file does not hold starts afresh";
  EXPECT_EQ(LogOptions.Running, 0);
}

TEST_F(LogStoreTest, OpeningRefusesWhatIsNotARegularFileWithoutWaiting) {
  const std::string fifo = Dir.File("fifo.kvo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // A plain open of a fifo waits for a writer, and reading /dev/zero yields bytes without end. All
  // three paths must be refused by their kind, with no message box.
  for (const std::string& path : {fifo, Dir.Path().string(), std::string("/dev/zero")}) {
    TLogOptions opened;
    const TStoreResult result = OpenLogFile(path, opened);
    EXPECT_EQ(result.GetCode(), TCode::OpenFailed) << path;
    EXPECT_EQ(result.Message(),
              "The file " + path + " cannot be opened (it is not a regular file).");
  }
  EXPECT_TRUE(Boxes.Shown().empty());
}

TEST_F(LogStoreTest, ANewLogOrACopyNeverReplacesAFifo) {
  CreateLog();
  const std::string fifo = Dir.File("fifo.kvo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string link = Dir.File("link.kvo");
  // The target is relative and is looked up from the link's own folder, so the link leads to the
  // fifo beside it.
  ASSERT_EQ(symlink("fifo.kvo", link.c_str()), 0);
  for (const std::string& path : {fifo, link}) {
    // Both calls run, in this order, while the list is built; the loop then checks their two
    // results.
    for (const TStoreResult& result : {CreateLogFile(path, "New", "Log"), CopyLogFile(path)}) {
      EXPECT_EQ(result.Message(),
                "The file " + path + " cannot be opened (it is not a regular file).");
    }
  }
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
}

TEST_F(LogStoreTest, ANewLogOrACopyOverALogWaitsForTheLogsWriter) {
  // Created before the current log, because CreateLog makes the new log the current one and the
  // copy below takes the current log as its source.
  const std::string other = CreateLog("other.kvo");
  AppendEntries({MakeEntry(2, 3, 1995, 9, 0, 10, 0, "other's")});
  CreateLog();
  for (const bool copy : {false, true}) {
    SCOPED_TRACE(copy ? "copy" : "new log");
    file_calls::TFile writer;
    ASSERT_EQ(file_calls::OpenLockedForWriting(other, writer), 0);
    std::atomic<bool> released = false;
    std::thread release([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      // Set before the lock is let go, so whoever gets the lock afterwards finds it true. In the
      // reverse order the check below could fail by chance.
      released = true;
      writer.Close();
    });
    const std::string path = LogOptions.FileName;
    // The main thread has to wait here for about 300 ms until the helper closes its handle, which
    // must fit into the store's own waiting time.
    const TStoreResult done = copy ? CopyLogFile(other) : CreateLogFile(other, "New", "Log");
    EXPECT_TRUE(released) << "the file was replaced under its writer";
    // Joined before the ASSERT, which may leave the test: destroying a thread that is still
    // joinable ends the program.
    release.join();
    ASSERT_TRUE(done.Ok()) << done.Message();
    if (copy) {
      EXPECT_EQ(ReadFileBytes(other), ReadFileBytes(path));
    }
    // Makes the first log current again, so that the copy round has it as its source whatever the
    // round before left in LogOptions.
    OpenLog(path);
  }
}

TEST_F(LogStoreTest, MissingStringReadsBackEmpty) {
  const std::string path = CreateLog("a.kvo", "Abc", "Jo");
  AppendEntries({MakeEntry(2, 3, 1995, 9, 0, 10, 0, "x")});
  std::string bytes = ReadFileBytes(path);
  // A length byte of 255 marks a missing string, with no characters after it. Removing the 3
  // letters of the name moves the first entry from 64 to 61, and the edit of the entry below
  // already counts from there.
  bytes[19] = '\xff';  // the project name becomes a missing string
  bytes.erase(20, 3);
  // The text's length byte comes after the 11 opening bytes and the four numbers, at offset 27 of
  // the record. The one letter behind it goes too, which leaves a record of 29 bytes.
  bytes[61 + 27] = '\xff';  // and so does the entry's text
  bytes.erase(61 + 28, 1);
  WriteFileBytes(path, bytes);

  OpenLog(path);
  EXPECT_EQ(LogOptions.ProjectName, "");
  EXPECT_EQ(LogOptions.ProjectOwner, "Jo");
  EXPECT_EQ(LogOptions.FirstEntryPos, 61u);
  TLogReader reader(path, LogOptions.FirstEntryPos);
  auto item = reader.Read();
  ASSERT_TRUE(item);
  EXPECT_EQ(item->Activity, "");
  EXPECT_EQ(reader.Position(), 61u + 29u);
}

TEST_F(LogStoreTest, DeleteThenAppendKeepsTheEntryAreaWhole) {
  const std::string path = CreateLog();
  AppendEntries({MakeEntry(2, 3, 1995, 9, 0, 10, 0, "first entry text"),
                 MakeEntry(3, 3, 1995, 9, 0, 10, 0, "second entry text")});
  // The list window drops the second entry and writes the rest back.
  TLogEntries kept;
  kept.Append(MakeEntry(2, 3, 1995, 9, 0, 10, 0, "first entry text").View());
  ASSERT_TRUE(RewriteLogEntries(kept).Ok());
  LogOptions.EntryCount = 1;
  ASSERT_TRUE(WriteListOptions().Ok());
  // The first record takes 29 bytes and 16 of text, so the entries end at 109. The next append has
  // to go there and not behind the dropped entry.
  EXPECT_EQ(LogOptions.RunningEntryPos, 64u + 29u + 16u);

  AppendEntries({MakeEntry(4, 3, 1995, 9, 0, 10, 0, "new")});
  const auto items = ReadAll(path, 2);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].Activity, "first entry text");
  EXPECT_EQ(items[1].Activity, "new");
  EXPECT_EQ(LogOptions.EntryCount, 2u);
}

TEST_F(LogStoreTest, ParkedActivityIsWrittenOnceBehindTheEntries) {
  const std::string path = CreateLog();
  AppendEntries({MakeEntry(2, 3, 1995, 9, 0, 10, 0, "done")});
  // The entries end at 64 + 29 + 4 = 97, where the parked record will begin.
  const std::uint32_t end = LogOptions.RunningEntryPos;
  TLogItem running = MakeEntry(2, 3, 1995, 11, 0, 11, 0, "done");
  LogOptions.Running = 1;
  ASSERT_TRUE(SaveRunState(running).Ok());  // close while timing
  OpenLog(path);
  EXPECT_EQ(LogOptions.Running, 1);
  EXPECT_EQ(LogOptions.RunningEntryPos, end);
  ASSERT_TRUE(SaveRunState(running).Ok());  // close again, still timing
  const std::string bytes = ReadFileBytes(path);
  // Only one parked record of 33 bytes follows the entries, although the state was saved twice:
  // the second save wrote over the first.
  EXPECT_EQ(bytes.size(), end + 29u + 4u);

  OpenLog(path);
  TLogReader parked(path, LogOptions.RunningEntryPos);
  auto item = parked.Read();
  ASSERT_TRUE(item);
  EXPECT_EQ(item->StartTime, running.StartTime);
  // A stored entry goes before the parked one, which stays parked.
  AppendEntries({MakeEntry(2, 3, 1995, 11, 0, 12, 0, "stopped")});
  // The new record of 36 bytes goes in at 97 and the parked one of 33 moves behind it, to 133.
  EXPECT_EQ(ReadFileBytes(path).size(), end + 29u + 7u + 29u + 4u);
  OpenLog(path);
  EXPECT_EQ(LogOptions.Running, 1);
  EXPECT_EQ(ReadAll(path, 2)[1].Activity, "stopped");
  TLogReader still(path, LogOptions.RunningEntryPos);
  item = still.Read();
  ASSERT_TRUE(item);
  EXPECT_EQ(item->StartTime, running.StartTime);
}

TEST_F(LogStoreTest, TooLongTextIsRefusedAndNothingWritten) {
  const std::string path = CreateLog();
  const std::string before = ReadFileBytes(path);
  const TStoreResult result =
      AppendLogEntry(MakeEntry(2, 3, 1995, 9, 0, 10, 0, std::string(255, 'x')));
  EXPECT_EQ(result.GetCode(), TCode::TextTooLong);
  EXPECT_EQ(ReadFileBytes(path), before);
  EXPECT_EQ(LogOptions.EntryCount, 0u);
  EXPECT_TRUE(AppendLogEntry(MakeEntry(2, 3, 1995, 9, 0, 10, 0, std::string(254, 'x'))).Ok());

  // A running activity is parked cut to 254 bytes rather than refused.
  LogOptions.Running = 1;
  // Cutting is chosen here over refusing, so a long text does not stop the activity being timed
  // from being saved.
  ASSERT_TRUE(SaveRunState(MakeEntry(2, 3, 1995, 11, 0, 11, 0, std::string(300, 'y'))).Ok());
  EXPECT_EQ(ReadFileBytes(path).size(), LogOptions.RunningEntryPos + 29u + 254u);
  TLogReader parked(path, LogOptions.RunningEntryPos);
  const auto item = parked.Read();
  ASSERT_TRUE(item);
  EXPECT_EQ(item->Activity, std::string(254, 'y'));
  LogOptions.Running = 0;

  EXPECT_EQ(CreateLogFile(Dir.File("long.kvo"), std::string(255, 'n'), "").GetCode(),
            TCode::TextTooLong);
  // The length is checked early enough that a refused name leaves no file behind.
  EXPECT_FALSE(std::filesystem::exists(Dir.File("long.kvo")));
}

TEST_F(LogStoreTest, FailedWritesLeaveLogOptionsAsTheyWere) {
  const std::string path = CreateLog();
  AppendEntries({MakeEntry(2, 3, 1995, 9, 0, 10, 0, "kept")});
  // A copy for comparison, taken while the log is still whole and holds one entry.
  const TLogOptions before = LogOptions;
  // The log's place is taken by a folder: every write fails.
  std::filesystem::remove(path);
  // A folder cannot be opened for writing, so the failure does not depend on the user's
  // permissions.
  std::filesystem::create_directory(path);

  const TStoreResult append = AppendLogEntry(MakeEntry(2, 3, 1995, 11, 0, 12, 0));
  EXPECT_FALSE(append.Ok());
  EXPECT_EQ(append.File(), path);
  EXPECT_NE(append.Message().find(path), std::string::npos);
  EXPECT_EQ(LogOptions.EntryCount, before.EntryCount);
  EXPECT_EQ(LogOptions.RunningEntryPos, before.RunningEntryPos);

  EXPECT_FALSE(RewriteLogEntries(TLogEntries()).Ok());
  EXPECT_EQ(LogOptions.RunningEntryPos, before.RunningEntryPos);
  EXPECT_FALSE(WriteListOptions().Ok());
  EXPECT_FALSE(WriteExportOptions().Ok());
  EXPECT_FALSE(SaveRunState(TLogItem()).Ok());
  EXPECT_FALSE(RefreshLogHeader().Ok());
  EXPECT_EQ(LogOptions.ProjectName, before.ProjectName);

  EXPECT_EQ(CreateLogFile(Dir.File("no-such-folder/new.kvo"), "a", "b").GetCode(),
            TCode::OpenFailed);
  EXPECT_EQ(LogOptions.FirstEntryPos, before.FirstEntryPos);
}

TEST_F(LogStoreTest, TruncatedHeaderIsReportedAndChangesNothing) {
  const std::string path = CreateLog("a.kvo", "Abc", "Jo");
  const std::string bytes = ReadFileBytes(path);
  // The cuts fall before and inside the identification, right behind it, inside the project name,
  // among the export options and one byte before the end of the 64-byte header.
  for (std::size_t size : {0u, 5u, 15u, 20u, 40u, 63u}) {
    WriteFileBytes(path, bytes.substr(0, size));
    // Set anew for each size, so a header that was read in part would show as a changed name.
    LogOptions.ProjectName = "unchanged";
    const TStoreResult result = RefreshLogHeader();
    EXPECT_EQ(result.GetCode(), TCode::ReadFailed) << size;
    EXPECT_EQ(LogOptions.ProjectName, "unchanged");
  }
}

TEST_F(LogStoreTest, ReaderStaysFailedAfterADamagedRecord) {
  const std::string path = CreateLog();
  AppendEntries({MakeEntry(2, 3, 1995, 9, 0, 10, 0, "a"), MakeEntry(2, 3, 1995, 11, 0, 12, 0, "b"),
                 MakeEntry(2, 3, 1995, 13, 0, 14, 0, "c")});
  const struct {
    std::size_t Offset;  // in the second record
    // The bytes changed are the opening ones at 0 and 1, the name's length at 2, its first letter
    // at 3 and the closing bracket at 29. Each record is 30 bytes long, so the second one starts
    // at 94.
    char Byte;
  } damage[] = {{0, 0}, {0, 1}, {0, 3}, {1, '('}, {2, 7}, {3, 'X'}, {29, '['}};
  const std::string good = ReadFileBytes(path);
  for (const auto& d : damage) {
    std::string bytes = good;
    bytes[64 + 30 + d.Offset] = d.Byte;
    WriteFileBytes(path, bytes);
    TLogReader reader(path, 64);
    EXPECT_TRUE(reader.Read());
    EXPECT_FALSE(reader.Read()) << d.Offset;
    EXPECT_EQ(reader.GetError().GetCode(), TCode::Damaged);
    EXPECT_FALSE(reader.Read()) << "a failed reader must stay failed";
    // The position stays at 94, the start of the record that failed, and does not move on to where
    // reading stopped.
    EXPECT_EQ(reader.Position(), 64u + 30u);
  }
  // Cuts off the closing bracket of the third record. The two before it still read well, and the
  // error must say that the file ends too early.
  WriteFileBytes(path, good.substr(0, good.size() - 1));
  TLogReader reader(path, 64);
  EXPECT_TRUE(reader.Read());
  EXPECT_TRUE(reader.Read());
  EXPECT_FALSE(reader.Read());
  EXPECT_NE(reader.GetError().Detail().find("ends"), std::string::npos);
}

TEST_F(LogStoreTest, CopyIsByteForByteAndReplacesALongerFile) {
  const std::string path = CreateLog();
  AppendEntries({MakeEntry(2, 3, 1995, 9, 0, 10, 0, "copied")});
  const std::string copy = Dir.File("COPY.KVO");
  // Far longer than the log, so any of these bytes left behind the copied ones would make the
  // comparison fail.
  WriteFileBytes(copy, std::string(4096, 'z'));
  ASSERT_TRUE(CopyLogFile(copy).Ok());
  EXPECT_EQ(ReadFileBytes(copy), ReadFileBytes(path));
  // Source and target are the same file here; emptying the target before reading the source would
  // lose the log.
  EXPECT_TRUE(CopyLogFile(path).Ok()) << "copying a log onto itself keeps it";
  EXPECT_EQ(ReadFileBytes(copy), ReadFileBytes(path));
  EXPECT_EQ(CopyLogFile(Dir.File("no-such-folder/x.kvo")).GetCode(), TCode::OpenFailed);
}

TEST_F(LogStoreTest, ALogWhoseCountSaysFullTakesNoEntry) {
  const std::string path = CreateLog();
  std::string bytes = ReadFileBytes(path);
  // The count sits at byte 15. One more entry would wrap the largest 32-bit value to 0, so the
  // append is refused and the file keeps its bytes.
  bytes.replace(15, 4, U32(UINT32_MAX));
  WriteFileBytes(path, bytes);
  const TLogOptions before = LogOptions;
  EXPECT_FALSE(AppendLogEntry(MakeEntry(2, 3, 1995, 9, 0, 10, 0)).Ok());
  EXPECT_EQ(ReadFileBytes(path), bytes);
  EXPECT_EQ(LogOptions.EntryCount, before.EntryCount);
}
TEST_F(LogStoreTest, AnAppendGoesAfterTheLastEntryWhateverBitOfTheStoredEndIsFlipped) {
  // Records of 39, 49 and 59 bytes: no flip of one bit moves the end onto
  // another record's end, so each wrong end can be told.
  const std::vector<TLogItem> entries = {MakeEntry(1, 3, 1995, 9, 0, 10, 0, std::string(10, 'a')),
                                         MakeEntry(2, 3, 1995, 9, 0, 10, 0, std::string(20, 'b')),
                                         MakeEntry(3, 3, 1995, 9, 0, 10, 0, std::string(30, 'c'))};
  const TLogItem probe = MakeEntry(4, 3, 1995, 9, 0, 10, 0, "probe");
  for (const bool parked : {false, true}) {
    // Built anew in both rounds, so the log without a parked activity and the one with it start
    // from the same three entries.
    const std::string path = CreateLog();
    AppendEntries(entries);
    if (parked) {
      LogOptions.Running = 1;
      ASSERT_TRUE(SaveRunState(MakeEntry(5, 3, 1995, 11, 0, 11, 0, "timed")).Ok());
    }
    const std::string base = ReadFileBytes(path);
    // The stored end is the last number of the header, right before the first entry.
    const std::uint32_t endPos = LogOptions.FirstEntryPos - 4;
    for (int bit = 0; bit < 32; ++bit) {
      SCOPED_TRACE("parked " + std::to_string(parked) + ", bit " + std::to_string(bit));
      std::string bytes = base;
      // The number is stored lowest byte first, so bit 9 is bit 1 of the second byte. Starting
      // again from base keeps it to one wrong bit per round. With a parked activity, bit 3 turns
      // 211 into 219, which lies inside the parked record.
      bytes[endPos + bit / 8] = static_cast<char>(bytes[endPos + bit / 8] ^ (1 << (bit % 8)));
      WriteFileBytes(path, bytes);
      // Opening comes first so that the append works from what the damaged file gave and not from
      // the positions still in memory.
      OpenLog(path);
      const TStoreResult added = AppendLogEntry(probe);
      ASSERT_TRUE(added.Ok()) << added.Message();
      OpenLog(path);
      ASSERT_EQ(LogOptions.EntryCount, 4u);
      std::vector<std::string> texts;
      for (const TLogItem& item : ReadAll(path, 4))
        texts.push_back(item.Activity);
      EXPECT_EQ(texts, (std::vector<std::string>{entries[0].Activity, entries[1].Activity,
                                                 entries[2].Activity, "probe"}));
      TLogReader reader(path, LogOptions.FirstEntryPos);
      // Steps over the four entries. The probe takes 34 bytes, so the reader should stand at 211 +
      // 34 = 245.
      for (int i = 0; i < 4; ++i)
        reader.Read();
      EXPECT_EQ(reader.Position(), LogOptions.RunningEntryPos) << "the end is written right";
      if (parked) {
        // The parked activity has to be moved behind the probe, and the corrected end is where it
        // now begins.
        TLogReader still(path, LogOptions.RunningEntryPos);
        const std::unique_ptr<TLogItem> timed = still.Read();
        ASSERT_TRUE(timed);
        EXPECT_EQ(timed->Activity, "timed");
      }
    }
  }
}

}  // namespace
