// A calendar day, stored as its Julian Day Number.
#pragma once

#include <compare>
#include <cstdint>

class TLogDate {
 public:
  // 1 January 1901.
  static constexpr std::uint32_t kDay1901 = 2415386;

  TLogDate() = default;
  explicit TLogDate(std::uint32_t julianDay) : JulianDay(julianDay) {}

  // Year below 100 has 1900 added. An impossible combination gives the date 0.
  static TLogDate FromDayMonthYear(int day, int month, int year);
  // The current local date, from the clock.
  static TLogDate Today();

  static bool IsLeapYear(int year);
  static int DaysInMonth(int month, int year);  // 0 for a month outside 1 to 12

  std::uint32_t Value() const { return JulianDay; }
  bool IsValid() const { return JulianDay != 0; }
  int Day() const;
  int Month() const;
  int Year() const;
  // Day, month and year at once, cheaper than the three calls.
  void Split(int& day, int& month, int& year) const;

  friend bool operator==(TLogDate a, TLogDate b) = default;
  friend auto operator<=>(TLogDate a, TLogDate b) = default;

 private:
  std::uint32_t JulianDay = 0;  // 0 is the invalid date
};
