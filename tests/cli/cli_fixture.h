// Runs the tool in a test's own folder and makes the same logs through the
// store, to compare their bytes.
#pragma once

#include <string>
#include <vector>

#include "log/log_item.h"
#include "tests/support/log_fixture.h"

struct TCliRun {
  int Code = -1;
  std::string Out;
  std::string Err;
};

class CliTest : public LogFixture {
 protected:
  // Runs kestravo-log with `args`; a word "@name" stands for Dir.File("name").
  TCliRun Run(std::vector<std::string> args);

  // The bytes the window program leaves: New with `project` and `owner`, the
  // entries stored one by one, Close. The log is made at `name`.
  std::string StoreLog(const std::string& name, const std::string& project,
                       const std::string& owner, const std::vector<TLogItem>& entries);
};

// An entry typed in on the test clock's day (2 March 1995): the date as given,
// the times of that day.
TLogItem TypedEntry(int day, int month, int year, int startHour, int startMinute, int stopHour,
                    int stopMinute, std::string activity = {});

// The run failed with `code` and exactly one error line, `line` without the
// program name.
void ExpectErrorLine(const TCliRun& run, int code, const std::string& line);
