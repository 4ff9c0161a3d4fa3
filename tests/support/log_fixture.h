// A test fixture with a temporary folder, a fixed time zone and clock, a
// fresh LogOptions, and helpers that make logs through the store.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "log/log_item.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/temp_dir.h"

// Sets TZ (a POSIX rule, so no zone database is needed) and restores it.
class TTimeZoneScope {
 public:
  explicit TTimeZoneScope(const char* tz);
  ~TTimeZoneScope();

 private:
  std::string Previous;
  bool HadPrevious = false;
};

// Sets the clock to a local time of the current zone until destroyed.
class TClockScope {
 public:
  TClockScope(int day, int month, int year, int hour, int minute, int second);
  ~TClockScope();
  void Set(int day, int month, int year, int hour, int minute, int second);
};

// An entry on a local day and time of the current zone.
TLogItem MakeEntry(int day, int month, int year, int startHour, int startMinute, int stopHour,
                   int stopMinute, std::string activity = {});

class LogFixture : public ::testing::Test {
 protected:
  LogFixture();
  ~LogFixture() override;

  // Creates a log at `name` in the folder and makes it the open log.
  std::string CreateLog(const std::string& name = "test.kvo", std::string project = "Abc",
                        std::string owner = "Jo");
  // Appends each entry through the store; fails the test if one is refused.
  void AppendEntries(const std::vector<TLogItem>& entries);
  // Reads the header of `path` into LogOptions as opening it does.
  void OpenLog(const std::string& path);

  TTimeZoneScope Zone{"UTC0"};
  TClockScope Clock{2, 3, 1995, 12, 0, 0};
  TTempDir Dir;
  TMessageBoxRecorder Boxes;
};
