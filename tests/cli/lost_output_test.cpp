// The tool itself, its standard output a full device: what it prints is lost,
// and it says so and fails.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/cli/cli_fixture.h"

namespace {

// Code stays -1 when the pipe cannot be made, and is also -1 when the tool did not exit normally.
struct TToolRun {
  int Code = -1;
  std::string Err;
};

// Runs the built tool with standard output on `outDevice`.
TToolRun RunTool(const std::vector<std::string>& args, const char* outDevice) {
  int errPipe[2];
  if (pipe(errPipe) != 0)
    return {};
  const pid_t child = fork();
  if (child == 0) {
    const int out = open(outDevice, O_WRONLY);
    dup2(out, STDOUT_FILENO);
    dup2(errPipe[1], STDERR_FILENO);
    std::vector<char*> argv{const_cast<char*>(KESTRAVO_LOG_TOOL)};
    for (const std::string& arg : args)
      argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(KESTRAVO_LOG_TOOL, argv.data());
    // Reached only if execv fails. _exit skips the exit handlers and stdio buffers copied from the
    // test process.
    _exit(127);
  }
  // The parent's write end must be closed, or the read loop below would never see end of file.
  close(errPipe[1]);
  TToolRun run;
  char buffer[512];
  // Reading to the end before waitpid keeps the child from blocking on a full pipe while the
  // parent waits for it.
  for (ssize_t n; (n = read(errPipe[0], buffer, sizeof buffer)) > 0;)
    run.Err.append(buffer, static_cast<std::size_t>(n));
  close(errPipe[0]);
  int status = 0;
  waitpid(child, &status, 0);
  run.Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

class LostOutputTest : public CliTest {};

TEST_F(LostOutputTest, ListInfoCheckAndHelpFailWhenTheirOutputIsLost) {
  StoreLog("log.kvo", "Abc", "Jo", {TypedEntry(2, 3, 1995, 9, 0, 10, 0, "entry")});
  // RunTool passes arguments on unchanged, so the full path is needed instead of "@log.kvo".
  const std::string log = Dir.File("log.kvo");
  const std::vector<std::vector<std::string>> commands = {
      {"list", log}, {"info", log}, {"check", log}, {"--help"}};
  for (const auto& args : commands) {
    SCOPED_TRACE(args[0]);
    // This run shows that code 1 below comes from the full device and not from the command itself.
    EXPECT_EQ(RunTool(args, "/dev/null").Code, 0) << "the same run with somewhere to write";
    const TToolRun lost = RunTool(args, "/dev/full");
    EXPECT_EQ(lost.Code, 1);
    EXPECT_EQ(lost.Err, "kestravo-log: The output cannot be written.\n");
  }
}

}  // namespace
