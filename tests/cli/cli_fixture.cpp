/*
 * Calls the tool's entry point inside the test process with string streams for its output, and
 * builds reference logs through the store's own functions.
 */
#include "tests/cli/cli_fixture.h"

#include <sstream>

#include "cli/run_cli.h"
#include "log/log_options.h"
#include "log/log_store.h"
#include "log/log_time.h"
#include "tests/support/temp_dir.h"

TCliRun CliTest::Run(std::vector<std::string> args) {
  for (std::string& word : args) {
    // Applies to any argument, so an activity text beginning with @ would become a path too.
    if (!word.empty() && word[0] == '@')
      word = Dir.File(word.substr(1));
  }
  std::ostringstream out, err;
  TCliRun run;
  run.Code = cli::RunCli(args, out, err);
  run.Out = out.str();
  run.Err = err.str();
  return run;
}

std::string CliTest::StoreLog(const std::string& name, const std::string& project,
                              const std::string& owner, const std::vector<TLogItem>& entries) {
  const std::string path = CreateLog(name, project, owner);
  AppendEntries(entries);
  // An empty item, as no activity is running at the close.
  const TStoreResult closed = SaveRunState(TLogItem());
  EXPECT_TRUE(closed.Ok()) << closed.Message();
  return ReadFileBytes(path);
}

TLogItem TypedEntry(int day, int month, int year, int startHour, int startMinute, int stopHour,
                    int stopMinute, std::string activity) {
  // The times keep 2 March 1995 even for another date: an entry of 28/02/1995 at 13:15 carries
  // 13:15 of 2 March.
  return TLogItem(TLogDate::FromDayMonthYear(day, month, year),
                  TLogTime::FromLocal(2, 3, 1995, startHour, startMinute, 0),
                  TLogTime::FromLocal(2, 3, 1995, stopHour, stopMinute, 0), std::move(activity));
}

void ExpectErrorLine(const TCliRun& run, int code, const std::string& line) {
  EXPECT_EQ(run.Code, code);
  EXPECT_EQ(run.Err, "kestravo-log: " + line + "\n");
  EXPECT_EQ(run.Out, "");
}
