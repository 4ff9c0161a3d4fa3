/*
 * Pins the process-wide state that log code depends on, the zone, the clock and LogOptions, and
 * clears or restores it after each test. The fixture holds the zone scope before the clock scope,
 * so local times are converted under the test's zone. Its log helpers go through the store and
 * turn a refusal into a test failure.
 */
#include "tests/support/log_fixture.h"

#include <cstdlib>
#include <ctime>

#include "log/log_options.h"
#include "log/log_store.h"
#include "log/log_time.h"
#include "platform/core/clock.h"

TTimeZoneScope::TTimeZoneScope(const char* tz) {
  if (const char* old = std::getenv("TZ")) {
    // Copied before setenv, which may invalidate the string getenv returned.
    Previous = old;
    HadPrevious = true;
  }
  setenv("TZ", tz, 1);
  tzset();
}

TTimeZoneScope::~TTimeZoneScope() {
  if (HadPrevious) {
    setenv("TZ", Previous.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

TClockScope::TClockScope(int day, int month, int year, int hour, int minute, int second) {
  Set(day, month, year, hour, minute, second);
}

void TClockScope::Set(int day, int month, int year, int hour, int minute, int second) {
  const std::int64_t now = TLogTime::FromLocal(day, month, year, hour, minute, second).ToUnix();
  // The time is captured by value, so the clock stands still until the next Set.
  SetClock([now] { return now; });
}

TClockScope::~TClockScope() {
  SetClock({});
}

TLogItem MakeEntry(int day, int month, int year, int startHour, int startMinute, int stopHour,
                   int stopMinute, std::string activity) {
  return TLogItem(TLogDate::FromDayMonthYear(day, month, year),
                  TLogTime::FromLocal(day, month, year, startHour, startMinute, 0),
                  TLogTime::FromLocal(day, month, year, stopHour, stopMinute, 0),
                  std::move(activity));
}

LogFixture::LogFixture() {
  LogOptions = TLogOptions();
  LogOptions.SetStartValues();
}

LogFixture::~LogFixture() {
  LogOptions = TLogOptions();
}

std::string LogFixture::CreateLog(const std::string& name, std::string project, std::string owner) {
  const std::string path = Dir.File(name);
  const TStoreResult result = CreateLogFile(path, std::move(project), std::move(owner));
  EXPECT_TRUE(result.Ok()) << result.Message();
  return path;
}

void LogFixture::AppendEntries(const std::vector<TLogItem>& entries) {
  for (const TLogItem& entry : entries) {
    const TStoreResult result = AppendLogEntry(entry);
    // ASSERT_TRUE leaves only this helper: later entries are skipped, but the calling test runs
    // on.
    ASSERT_TRUE(result.Ok()) << result.Message();
  }
}

void LogFixture::OpenLog(const std::string& path) {
  const TStoreResult result = OpenCurrentLog(path);
  ASSERT_TRUE(result.Ok()) << result.Message();
}
