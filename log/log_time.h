// An instant: seconds since 1901-01-01 00:00:00 UTC in an unsigned 32-bit
// count, which covers 1901 to early 2037. Hours and minutes are those of the
// local time zone (the C library's: TZ and the system's zone database).
#pragma once

#include <compare>
#include <cstdint>

class TLogTime {
 public:
  // Seconds from 1901-01-01 to 1970-01-01.
  static constexpr std::int64_t kUnixOffset = 2177452800;

  TLogTime() = default;
  explicit TLogTime(std::uint32_t seconds) : Seconds(seconds) {}

  static TLogTime Now();
  // The instant at which today's local date shows that local time.
  static TLogTime FromTimeOfDay(int hour, int minute, int second);
  // The instant at which the given local date shows that local time.
  static TLogTime FromLocal(int day, int month, int year, int hour, int minute, int second);
  static TLogTime FromUnix(std::int64_t unixSeconds);

  std::uint32_t Value() const { return Seconds; }
  std::int64_t ToUnix() const { return static_cast<std::int64_t>(Seconds) - kUnixOffset; }

  int Hour() const;    // local, 0 to 23
  int Minute() const;  // local, 0 to 59
  int Second() const;  // within its minute, 0 to 59
  // Local hour and minute at once, cheaper than the two calls.
  void LocalHourMinute(int& hour, int& minute) const;

  friend bool operator==(TLogTime a, TLogTime b) = default;
  friend auto operator<=>(TLogTime a, TLogTime b) = default;

 private:
  std::uint32_t Seconds = 0;
};
