/*
 * Runs SortLogEntries on log files on disk: a test builds a log through LogFixture, sorts it, and
 * compares the entries or raw bytes afterwards. The global LogOptions ties the steps together: the
 * sort takes no path and works on the log that is open, and Texts takes its start position and
 * count from there. So a log has to be created or opened before entries are added or sorted. The
 * two callbacks of the sort report progress, one for reading and one for writing, and may be left
 * out.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "log/log_options.h"
#include "log/log_reader.h"
#include "log/log_sort.h"
#include "log/log_store.h"
#include "tests/support/log_fixture.h"

namespace {

class SortTest : public LogFixture {
 protected:
  // The entry count comes from LogOptions and not from the file at path, so path must lead to the
  // log now open, directly or through a link. A record that does not read ends the list early and
  // shows up as missing texts.
  std::vector<std::string> Texts(const std::string& path) {
    TLogReader reader(path, LogOptions.FirstEntryPos);
    std::vector<std::string> texts;
    for (std::uint32_t i = 0; i < LogOptions.EntryCount; ++i) {
      auto item = reader.Read();
      if (!item)
        break;
      texts.push_back(item->Activity);
    }
    return texts;
  }
};

TEST_F(SortTest, OrdersByDateThenStartAndKeepsEqualEntriesInFileOrder) {
  const std::string path = CreateLog();
  AppendEntries({MakeEntry(3, 3, 1995, 9, 0, 10, 0, "later day"),
                 MakeEntry(2, 3, 1995, 14, 0, 15, 0, "afternoon"),
                 MakeEntry(2, 3, 1995, 9, 0, 10, 0, "same start, first"),
                 MakeEntry(2, 3, 1995, 9, 0, 11, 45, "same start, second")});
  std::vector<std::uint32_t> reads, writes;
  const TStoreResult result = SortLogEntries([&](std::uint32_t i) { reads.push_back(i); },
                                             [&](std::uint32_t i) { writes.push_back(i); });
  ASSERT_TRUE(result.Ok()) << result.Message();
  EXPECT_EQ(Texts(path), (std::vector<std::string>{"same start, first", "same start, second",
                                                   "afternoon", "later day"}));
  // Reads are numbered from 1 in file order, while writes count down what is left: four entries
  // give 3, 2, 1, 0.
  EXPECT_EQ(reads, (std::vector<std::uint32_t>{1, 2, 3, 4}));
  EXPECT_EQ(writes, (std::vector<std::uint32_t>{3, 2, 1, 0}));
}

TEST_F(SortTest, SortedLogAndSingleEntryAreWrittenBackUnchanged) {
  const std::string path = CreateLog();
  AppendEntries({MakeEntry(2, 3, 1995, 9, 0, 10, 0, "one")});
  const std::string single = ReadFileBytes(path);
  std::vector<std::uint32_t> writes;
  ASSERT_TRUE(SortLogEntries({}, [&](std::uint32_t i) { writes.push_back(i); }).Ok());
  EXPECT_EQ(ReadFileBytes(path), single);
  // The countdown ends at 0, so a single entry gives just that one call.
  EXPECT_EQ(writes, std::vector<std::uint32_t>{0});

  AppendEntries({MakeEntry(3, 3, 1995, 9, 0, 10, 0, "two"), MakeEntry(4, 3, 1995, 9, 0, 10, 0)});
  const std::string sorted = ReadFileBytes(path);
  ASSERT_TRUE(SortLogEntries().Ok());
  EXPECT_EQ(ReadFileBytes(path), sorted);
}

TEST_F(SortTest, ParkedActivityStaysBehindTheEntries) {
  const std::string path = CreateLog();
  AppendEntries({MakeEntry(3, 3, 1995, 9, 0, 10, 0, "b"), MakeEntry(2, 3, 1995, 9, 0, 10, 0, "a")});
  LogOptions.Running = 1;
  ASSERT_TRUE(SaveRunState(MakeEntry(4, 3, 1995, 8, 0, 8, 0, "running")).Ok());
  // Sorting reorders the records without changing their total length, so the offset where they
  // end, and the parked bytes from there on, must come out the same.
  const std::uint32_t end = LogOptions.RunningEntryPos;
  const std::string parked = ReadFileBytes(path).substr(end);

  ASSERT_TRUE(SortLogEntries().Ok());
  EXPECT_EQ(LogOptions.RunningEntryPos, end);
  EXPECT_EQ(ReadFileBytes(path).substr(end), parked);
  EXPECT_EQ(Texts(path), (std::vector<std::string>{"a", "b"}));
}

TEST_F(SortTest, DamagedLogIsNotRewritten) {
  const std::string path = CreateLog();
  AppendEntries({MakeEntry(3, 3, 1995, 9, 0, 10, 0, "b"), MakeEntry(2, 3, 1995, 9, 0, 10, 0, "a"),
                 MakeEntry(1, 3, 1995, 9, 0, 10, 0, "c")});
  std::string bytes = ReadFileBytes(path);
  // The sum is 124 and skips two records of 30 bytes, so it depends on the one-letter activities
  // above.
  bytes[64 + 30 + 30] = 'X';  // the third record's tag
  WriteFileBytes(path, bytes);

  // The damage sits in the last record, so this stays false only if the sort reads all entries
  // before it writes the first.
  bool wrote = false;
  const TStoreResult result = SortLogEntries({}, [&](std::uint32_t) { wrote = true; });
  EXPECT_EQ(result.GetCode(), TStoreResult::TCode::Damaged);
  EXPECT_NE(result.Message().find("entry 3 of 3"), std::string::npos) << result.Message();
  EXPECT_FALSE(wrote);
  EXPECT_EQ(ReadFileBytes(path), bytes);
}

TEST_F(SortTest, ALogNamedByALinkIsReplacedBehindTheLinkWithItsPermissions) {
  std::filesystem::create_directory(Dir.File("real"));
  const std::string real = CreateLog("real/test.kvo");
  AppendEntries({MakeEntry(3, 3, 1995, 9, 0, 10, 0, "b"), MakeEntry(2, 3, 1995, 9, 0, 10, 0, "a")});
  ASSERT_EQ(chmod(real.c_str(), 0640), 0);
  const std::string link = Dir.File("link.kvo");
  // The target is relative to the link's own directory. The log is then opened by the link's name,
  // so a plain rename onto that name would replace the link and leave the real file unsorted.
  ASSERT_EQ(symlink("real/test.kvo", link.c_str()), 0);
  OpenLog(link);

  const TStoreResult sorted = SortLogEntries();
  ASSERT_TRUE(sorted.Ok()) << sorted.Message();
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(Texts(real), (std::vector<std::string>{"a", "b"}));
  struct stat st {};
  ASSERT_EQ(stat(real.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  // One directory entry means that no temporary file stays beside the real log.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir.File("real")), {}), 1);
  // The next change goes through the link too.
  AppendEntries({MakeEntry(1, 3, 1995, 9, 0, 10, 0, "c")});
  EXPECT_EQ(Texts(real), (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
