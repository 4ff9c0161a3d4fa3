/*
 * Converts calendar dates to Julian Day Numbers and back with integer arithmetic. FromDayMonthYear
 * checks its parts against DaysInMonth before the conversion and answers an impossible date with
 * the date 0. Split is the inverse; Day, Month and Year each run it in full and keep one part.
 */
#include "log/log_date.h"

#include <ctime>

#include "log/local_time.h"

namespace {

constexpr int kDaysPerMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace

bool TLogDate::IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int TLogDate::DaysInMonth(int month, int year) {
  if (month < 1 || month > 12)
    return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDaysPerMonth[month - 1];
}

TLogDate TLogDate::FromDayMonthYear(int day, int month, int year) {
  if (year < 100)
    year += 1900;
  // Below this the day number would not be positive.
  if (year < -4700 || year > 1000000)
    return TLogDate();
  // This also refuses a month outside 1 to 12: DaysInMonth gives 0 for it, and no day fits.
  if (day < 1 || day > DaysInMonth(month, year))
    return TLogDate();
  // Gregorian calendar to Julian Day Number (Fliegel and Van Flandern).
  const long long a = (14 - month) / 12;
  // Years are counted from March, so that the leap day comes last. 1 January 1901 gives a = 1, y =
  // 6700, m = 10 and the day number 2415386, which is kDay1901.
  const long long y = year + 4800 - a;
  const long long m = month + 12 * a - 3;
  const long long jdn = day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
  return TLogDate(static_cast<std::uint32_t>(jdn));
}

TLogDate TLogDate::Today() {
  const std::tm local = local_time::Today();
  return FromDayMonthYear(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
}

// The date 0 is not singled out: it splits into 24 November of the year -4713, so test IsValid
// first.
void TLogDate::Split(int& day, int& month, int& year) const {
  if (JulianDay < (1u << 26)) {
    // The same in 32-bit unsigned arithmetic, which cannot overflow here.
    const std::uint32_t a = JulianDay + 32044;
    const std::uint32_t b = (4 * a + 3) / 146097;
    const std::uint32_t c = a - 146097 * b / 4;
    const std::uint32_t d = (4 * c + 3) / 1461;
    const std::uint32_t e = c - 1461 * d / 4;
    const std::uint32_t m = (5 * e + 2) / 153;
    day = static_cast<int>(e - (153 * m + 2) / 5 + 1);
    // Here m is 0 for March, so 10 and 11 are January and February of the next year.
    month = static_cast<int>(m + 3 - 12 * (m / 10));
    year = static_cast<int>(100 * b + d + m / 10) - 4800;
    return;
  }
  const long long a = static_cast<long long>(JulianDay) + 32044;
  const long long b = (4 * a + 3) / 146097;
  const long long c = a - 146097 * b / 4;
  const long long d = (4 * c + 3) / 1461;
  const long long e = c - 1461 * d / 4;
  const long long m = (5 * e + 2) / 153;
  day = static_cast<int>(e - (153 * m + 2) / 5 + 1);
  month = static_cast<int>(m + 3 - 12 * (m / 10));
  year = static_cast<int>(100 * b + d - 4800 + m / 10);
}

int TLogDate::Day() const {
  int d, m, y;
  Split(d, m, y);
  return d;
}

int TLogDate::Month() const {
  int d, m, y;
  Split(d, m, y);
  return m;
}

int TLogDate::Year() const {
  int d, m, y;
  Split(d, m, y);
  return y;
}
