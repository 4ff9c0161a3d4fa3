// Where an export lands: what is replaced, what is written directly, and
// that every failure is reported.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "log/export_csv.h"
#include "log/export_json.h"
#include "log/log_entries.h"
#include "log/log_export.h"
#include "log/log_options.h"
#include "log/text_stream.h"
#include "tests/support/file_fault_driver.h"
#include "tests/support/log_fixture.h"

namespace {

namespace fs = std::filesystem;
using TCode = TStoreResult::TCode;

// Each test starts with a log of one entry and the bytes its text export must have. Expected comes
// from WriteExport itself, so these tests judge where the bytes land and not how they are laid
// out.
class ExportTargetTest : public LogFixture {
 protected:
  void SetUp() override {
    CreateLog();
    AppendEntries({MakeEntry(2, 3, 1995, 9, 0, 10, 30, "Design review")});
    TTextStream out;
    ASSERT_TRUE(WriteExport(out).Ok());
    Expected = out.Text();
  }
  // The names in the test's folder, apart from the log.
  std::vector<std::string> OtherNames() const {
    // A folder is listed in no particular order, so the names are sorted before they are compared.
    // Comparing the whole list also reveals a temporary file left behind.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Dir.Path())) {
      if (entry.path().filename() != "test.kvo")
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string Expected;
};

TEST_F(ExportTargetTest, ARegularFileIsReplacedWholeAndNothingElseIsTouched) {
  const std::string path = Dir.File("out.txt");
  WriteFileBytes(path, "previous export, longer than the new one will be ...............");
  ::chmod(path.c_str(), 0640);
  // Names an export once wrote through must stay as they are.
  WriteFileBytes(Dir.File("out.txt.partial"), "a user's own file");
  const TStoreResult result = ExportLogFile(path);
  ASSERT_TRUE(result.Ok()) << result.Message();
  EXPECT_EQ(ReadFileBytes(path), Expected);
  // The new file takes over the mode 0640 of the old one, not the default for a new file.
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::mask,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(ReadFileBytes(Dir.File("out.txt.partial")), "a user's own file");
  EXPECT_EQ(OtherNames(), (std::vector<std::string>{"out.txt", "out.txt.partial"}));
}

// Fails the first, second, third and later call of each kind in turn, until an export gets through
// without meeting the fault. This reaches every failing point without the test knowing how many
// calls an export makes.
TEST_F(ExportTargetTest, AnExportFailingAtAnyFileCallLeavesTheOldFileOrTheNewAndSaysWhy) {
  using TCall = file_calls::TCall;
  // More than one buffer of the writer, so that writes fail part-way too;
  // written at once, as appending each would sync each.
  TLogEntries entries;
  // 300 entries of 250 characters make 75,000 bytes of activity text alone.
  const std::string text(250, 'x');
  for (int i = 0; i < 300; ++i)
    entries.Append({TLogDate::FromDayMonthYear(2, 3, 1995),
                    TLogTime::FromLocal(2, 3, 1995, 9, 0, 0),
                    TLogTime::FromLocal(2, 3, 1995, 10, 30, 0), text});
  ASSERT_TRUE(RewriteLogEntries(entries).Ok());
  const std::string path = Dir.File("out.txt");
  TFileFaultDriver faults;
  // Each kind of export is replaced the same way; only its bytes differ.
  const struct {
    TExportKind Kind;
    // The writer gives the expected bytes directly, to compare with what ExportLogFile puts on
    // disk for the same kind.
    TStoreResult (*Write)(TTextStream& out);
  } kinds[] = {
      {TExportKind::Text, [](TTextStream& out) { return WriteExport(out); }},
      {TExportKind::Csv, [](TTextStream& out) { return WriteCsvExport(out, false); }},
      {TExportKind::Json, [](TTextStream& out) { return WriteJsonExport(out); }},
  };
  for (const auto& kind : kinds) {
    TTextStream expected;
    ASSERT_TRUE(kind.Write(expected).Ok());
    int failed = 0;
    for (const TCall call : {TCall::Open, TCall::Write, TCall::Sync, TCall::Rename, TCall::Close,
                             TCall::Stat, TCall::Remove}) {
      for (int n = 1;; ++n) {
        SCOPED_TRACE("kind " + std::to_string(static_cast<int>(kind.Kind)) + " call " +
                     std::to_string(static_cast<int>(call)) + " #" + std::to_string(n));
        // The old file is put back each time, as the round before may have replaced it.
        WriteFileBytes(path, "an older export");
        faults.FailNth(call, n, ENOSPC);
        const TStoreResult result = ExportLogFile(path, TExportRequest{kind.Kind});
        // Whether the fault was met has to be asked before Reset() disarms it.
        const bool fired = faults.Fired();
        faults.Reset();
        // The export made fewer than n calls of this kind, so this kind is finished. An export
        // that never makes such a call ends here at n = 1 and adds nothing to the count.
        if (!fired)
          break;
        ++failed;
        EXPECT_FALSE(result.Ok());
        EXPECT_NE(result.Message().find(path), std::string::npos) << result.Message();
        const std::string now = ReadFileBytes(path);
        // Both contents are allowed because a call can fail after the rename, such as the sync of
        // the folder: the new file is then in place although an error is reported. A mixed or
        // shortened file is never allowed.
        EXPECT_TRUE(now == "an older export" || now == expected.Text()) << now.size() << " bytes";
        EXPECT_EQ(OtherNames(), (std::vector<std::string>{"out.txt"}));
      }
    }
    // Stat, open, at least two writes, sync, close, rename and the folder's sync.
    EXPECT_GE(failed, 8);
    // With the faults disarmed the same export must succeed, which shows that the failed rounds
    // left nothing in its way.
    ASSERT_TRUE(ExportLogFile(path, TExportRequest{kind.Kind}).Ok());
    EXPECT_EQ(ReadFileBytes(path), expected.Text());
  }
}

TEST_F(ExportTargetTest, AnotherUsersFileKeepsItsOwnerWhenRootReplacesIt) {
  if (::geteuid() != 0)
    GTEST_SKIP() << "only root can give a file to another user";
  const std::string path = Dir.File("out.txt");
  WriteFileBytes(path, "their export");
  // In a user namespace that maps no such user, root cannot give it a file.
  if (::chown(path.c_str(), 65534, 65534) != 0)
    GTEST_SKIP() << "user 65534 cannot own a file here";
  ASSERT_TRUE(ExportLogFile(path).Ok());
  EXPECT_EQ(ReadFileBytes(path), Expected);
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  // A file newly created by root belongs to root, so the old owner and group stay only if the
  // export carries them over.
  EXPECT_EQ(status.st_uid, 65534u);
  EXPECT_EQ(status.st_gid, 65534u);
}

TEST_F(ExportTargetTest, ASymbolicLinkStaysAndTheFileItNamesIsReplaced) {
  fs::create_directory(Dir.File("real"));
  const std::string real = Dir.File("real/export.txt");
  WriteFileBytes(real, "old");
  // The targets are relative, so they are resolved from the folder of the link and not from the
  // working directory.
  fs::create_symlink("real/export.txt", Dir.File("link.txt"));
  // This link names a file that does not exist yet; the export has to create it there and leave
  // the link alone.
  fs::create_symlink("real/new.txt", Dir.File("dangling.txt"));
  for (const char* name : {"link.txt", "dangling.txt"}) {
    SCOPED_TRACE(name);
    const TStoreResult result = ExportLogFile(Dir.File(name));
    ASSERT_TRUE(result.Ok()) << result.Message();
    // symlink_status looks at the link itself, while the read below follows it to the file.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(Dir.File(name))));
    EXPECT_EQ(ReadFileBytes(Dir.File(name)), Expected);
  }
  EXPECT_EQ(ReadFileBytes(Dir.File("real/new.txt")), Expected);
  // Only export.txt and new.txt may be there, so no temporary file was left beside the real
  // target.
  EXPECT_EQ(std::distance(fs::directory_iterator(Dir.File("real")), {}), 2);
}

TEST_F(ExportTargetTest, AFifoIsWrittenDirectlyAndOneNobodyReadsIsRefused) {
  const std::string fifo = Dir.File("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // With no reader, a plain blocking open for writing would wait forever; the export has to return
  // with an error instead.
  const TStoreResult unread = ExportLogFile(fifo);
  EXPECT_EQ(unread.GetCode(), TCode::OpenFailed);
  EXPECT_NE(unread.Message().find("no program reads from it"), std::string::npos)
      << unread.Message();

  std::string received;
  // Opening the pipe for reading blocks until a writer arrives, so this needs its own thread.
  std::thread reader([&] { received = ReadFileBytes(fifo); });
  // The reader's open may come after the export's; try until it is there.
  TStoreResult result = unread;
  // Up to 500 tries, 10 milliseconds apart, give the reader about five seconds to arrive.
  for (int i = 0; i < 500 && !result.Ok(); ++i) {
    result = ExportLogFile(fifo);
    if (!result.Ok())
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (!result.Ok()) {
    // Let the reader finish.
    const int fd = ::open(fifo.c_str(), O_WRONLY);
    ::close(fd);
  }
  // The join comes before the assertion: a failed ASSERT returns at once, and destroying a thread
  // that is still joinable ends the program. It also makes received complete before it is read.
  reader.join();
  ASSERT_TRUE(result.Ok()) << result.Message();
  EXPECT_EQ(received, Expected);
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
  EXPECT_EQ(OtherNames(), (std::vector<std::string>{"pipe"}));
}

TEST_F(ExportTargetTest, ADeviceIsWrittenDirectlyAndItsFailedFlushIsReported) {
  const TStoreResult nullResult = ExportLogFile("/dev/null");
  EXPECT_TRUE(nullResult.Ok()) << nullResult.Message();
  // The device must still be a device; replacing it by a rename would leave a regular file under
  // its name.
  EXPECT_TRUE(fs::is_character_file(fs::symlink_status("/dev/null")));
  // A small export fits the buffers, so only the last flush of the file can
  // fail; a large one fails at the text stream's last flush already.
  for (const int more : {0, 60}) {
    SCOPED_TRACE(std::to_string(more) + " more entries");
    // The first round adds nothing and exports the single entry from SetUp. The second adds 60
    // entries of 200 characters, 12,000 bytes of activity text.
    AppendEntries(
        std::vector<TLogItem>(more, MakeEntry(2, 3, 1995, 9, 0, 10, 30, std::string(200, 'x'))));
    // Writes to /dev/full fail as on a full disk, though opening it succeeds.
    const TStoreResult full = ExportLogFile("/dev/full");
    EXPECT_EQ(full.GetCode(), TCode::WriteFailed);
    EXPECT_NE(full.Message().find("/dev/full"), std::string::npos) << full.Message();
  }
}

TEST_F(ExportTargetTest, AFolderIsRefused) {
  const TStoreResult result = ExportLogFile(Dir.Path().string());
  EXPECT_EQ(result.GetCode(), TCode::OpenFailed);
  EXPECT_NE(result.Message().find("it is a folder"), std::string::npos) << result.Message();
}

TEST_F(ExportTargetTest, DashIsStandardOutput) {
  const std::string captured = Dir.File("stdout.txt");
  // Text still waiting in the buffer would otherwise end up in the captured file.
  std::fflush(stdout);
  const int saved = ::dup(1);
  const int file = ::open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ::dup2(file, 1);
  ::close(file);
  const TStoreResult result = ExportLogFile("-");
  // The export has to be flushed while descriptor 1 still leads to the file. Standard output is
  // restored before the assertions, so that their messages are seen.
  std::fflush(stdout);
  ::dup2(saved, 1);
  ::close(saved);
  ASSERT_TRUE(result.Ok()) << result.Message();
  EXPECT_EQ(ReadFileBytes(captured), Expected);
  EXPECT_FALSE(fs::exists(Dir.File("-")));
}

TEST_F(ExportTargetTest, AFolderThatTakesNoNewFileGetsTheFileWrittenInPlace) {
  if (::geteuid() == 0)
    GTEST_SKIP() << "permissions do not bind root";
  fs::create_directory(Dir.File("locked"));
  const std::string path = Dir.File("locked/out.txt");
  WriteFileBytes(path, "old");
  // Without write permission on the folder no file can be created or renamed in it, but the
  // existing file can still be opened for writing.
  fs::permissions(Dir.File("locked"), fs::perms::owner_read | fs::perms::owner_exec);
  const TStoreResult result = ExportLogFile(path);
  // Restored before the assertion, so that the folder can be cleared away even when the export
  // failed.
  fs::permissions(Dir.File("locked"), fs::perms::owner_all);
  ASSERT_TRUE(result.Ok()) << result.Message();
  EXPECT_EQ(ReadFileBytes(path), Expected);
}

}  // namespace
