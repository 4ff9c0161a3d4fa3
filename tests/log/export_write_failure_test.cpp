// An export whose file cannot take its bytes: the failure is reported, the
// file exported to before is kept and nothing is left beside it. The file
// size limit fails the writes for real, in a child process of its own.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>

#include "log/log_export.h"
#include "log/log_options.h"
#include "tests/support/log_fixture.h"

namespace {

class ExportWriteFailureTest : public LogFixture {
 protected:
  // Exports to `path` in a child whose files cannot grow past 16 bytes;
  // gives the child's message, or "success".
  static std::string ExportOverFileLimit(const std::string& path) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
      return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{16, 16};
      setrlimit(RLIMIT_FSIZE, &limit);
      const TStoreResult result = ExportLogFile(path);
      const std::string said = result.Ok() ? "success" : result.Message();
      (void)!write(pipeEnds[1], said.data(), said.size());
      _exit(0);
    }
    close(pipeEnds[1]);
    std::string said;
    char chunk[256];
    for (ssize_t n; (n = read(pipeEnds[0], chunk, sizeof chunk)) > 0;)
      said.append(chunk, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    waitpid(child, nullptr, 0);
    return said;
  }
};

TEST_F(ExportWriteFailureTest, AFailedLastWriteOrFlushIsReportedAndKeepsTheOldFile) {
  // A short export reaches the file only when it is flushed at the end; a
  // longer one (a few KiB) in the last write of the export's own buffer.
  for (const int entries : {1, 200}) {
    SCOPED_TRACE(std::to_string(entries) + " entries");
    CreateLog();
    std::vector<TLogItem> items(entries, MakeEntry(2, 3, 1995, 9, 0, 10, 30, "Design review"));
    AppendEntries(items);
    const std::string path = Dir.File("out.txt");
    WriteFileBytes(path, "previous");

    const std::string said = ExportOverFileLimit(path);
    EXPECT_NE(said.find(path), std::string::npos) << said;
    EXPECT_NE(said.find(std::strerror(EFBIG)), std::string::npos) << said;
    EXPECT_EQ(ReadFileBytes(path), "previous");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir.Path()), {}), 2);
  }
}

}  // namespace
