/*
 * Judges typed date and time texts and turns the first failure into a message, the field at fault
 * and the characters to highlight. The scanners give each part as an optional, and the range
 * checks refuse a missing part, so the code after them may dereference it. CheckTimeOrder refuses
 * no missing part itself and so relies on both times having been checked before.
 */
#include "log/entry_check.h"

#include "log/local_time.h"
#include "log/local_time_gap.h"
#include "log/log_date.h"
#include "log/typed_text_scan.h"

namespace {

// Lengths of "dd/mm/yyyy" and "hh:mm AM". They are minimums: a longer text goes on to the scanner.
// The highlighted ranges below follow these positions, such as 3 to 5 for the month.
constexpr std::size_t kDateLength = 10;
constexpr std::size_t kTimeLength = 8;

TEntryError Refuse(TEntryField field, std::string message, int selStart = -1, int selEnd = -1) {
  return TEntryError{field, std::move(message), selStart, selEnd};
}

// A part that the scanner could not read counts as out of range.
bool InRange(const std::optional<int>& value, int low, int high) {
  return value && *value >= low && *value <= high;
}

// 24-hour hour of an accepted time text.
int Hour24(int hour, const std::string& suffix) {
  // 3 PM becomes 15 and 12 AM becomes 0, while 12 PM stays 12 and the morning hours stay as they
  // are.
  if (suffix == "PM" && hour >= 1 && hour <= 11)
    return hour + 12;
  if (suffix == "AM" && hour == 12)
    return 0;
  return hour;
}

}  // namespace

std::optional<TEntryError> CheckDateText(std::string_view date) {
  const int n = static_cast<int>(date.size());
  if (n == 0)
    return Refuse(TEntryField::Date, "A Date must be entered, please re-enter!");
  if (date.size() < kDateLength) {
    return Refuse(TEntryField::Date, "The date entered is not long enough, please re-enter!", 0, n);
  }
  const TScannedDate scanned = ScanDateText(date);
  // Year and month are checked before the day because the number of days depends on both:
  // 29/02/2023 is refused with "1 to 28".
  if (!InRange(scanned.Year, kFirstYear, kLastYear)) {
    return Refuse(TEntryField::Date, "The year must be 1901 to 2037, please re-enter!", 6, 10);
  }
  if (!InRange(scanned.Month, 1, 12)) {
    return Refuse(TEntryField::Date, "The month must be between 1 to 12, please re-enter!", 3, 5);
  }
  const int days = TLogDate::DaysInMonth(*scanned.Month, *scanned.Year);
  if (!InRange(scanned.Day, 1, days)) {
    return Refuse(TEntryField::Date,
                  "The day must be 1 to " + std::to_string(days) + ", please re-enter!", 0, 2);
  }
  return std::nullopt;
}

std::optional<TEntryError> CheckTimeText(std::string_view time, TEntryField field) {
  const bool start = field == TEntryField::StartTime;
  const std::string which = start ? "start" : "stop";
  const std::string again = ", Please re-enter " + which + " time correctly";
  const int n = static_cast<int>(time.size());
  if (n == 0)
    return Refuse(field, "A " + which + " time must be entered" + again);
  if (time.size() < kTimeLength) {
    // The two messages name different patterns.
    const std::string pattern = start ? "hh:mm ?M" : "hh:mm AM";
    return Refuse(field, "The format of the " + which + " time must be \"" + pattern + "\"" + again,
                  0, n);
  }
  const TScannedTime scanned = ScanTimeText(time);
  // A missing suffix differs from both texts and is refused here too, so the dereference further
  // down is valid.
  if (scanned.Suffix != "AM" && scanned.Suffix != "PM") {
    return Refuse(field,
                  "The last two letters of the " + which + " time must be \"AM\" or \"PM\"" + again,
                  6, 8);
  }
  if (!InRange(scanned.Hour, 1, 12)) {
    return Refuse(field, "The hour of the " + which + " time must be 1 to 12" + again, 0,
                  start ? 2 : 3);
  }
  if (!InRange(scanned.Minute, 0, 59)) {
    return Refuse(field, "The minutes of the " + which + " time must be 0 to 59" + again, 3, 5);
  }
  // A typed time is one of today, which the clocks may skip.
  const std::tm today = local_time::Today();
  // std::tm counts months from 0 and years from 1900, hence the additions. The check comes last
  // because it needs an hour, minute and suffix already accepted.
  if (!local_time::Exists(today.tm_mday, today.tm_mon + 1, today.tm_year + 1900,
                          Hour24(*scanned.Hour, *scanned.Suffix), *scanned.Minute)) {
    return Refuse(field,
                  "The " + which + " time " + std::string(time) +
                      " does not exist today, as the clocks are put forward then" + again,
                  0, n);
  }
  return std::nullopt;
}

// Compares both times on the 24-hour clock within one day. Equal times are refused, and so is a
// stop at midnight: 11:00 PM to 12:00 AM compares 23:00 with 0:00. Parts that cannot be read count
// as 0 here.
std::optional<TEntryError> CheckTimeOrder(std::string_view start, std::string_view stop) {
  const TScannedTime a = ScanTimeText(start);
  const TScannedTime b = ScanTimeText(stop);
  const int startHour = Hour24(a.Hour.value_or(0), a.Suffix.value_or(""));
  const int stopHour = Hour24(b.Hour.value_or(0), b.Suffix.value_or(""));
  const int startMinute = a.Minute.value_or(0);
  const int stopMinute = b.Minute.value_or(0);
  if (stopHour < startHour || (stopHour == startHour && stopMinute <= startMinute)) {
    return Refuse(TEntryField::StartTime,
                  "The start time must be before the stop time, Please re-enter start time "
                  "correctly",
                  0, static_cast<int>(start.size()));
  }
  return std::nullopt;
}

std::optional<TEntryError> CheckEntryTexts(std::string_view date, std::string_view start,
                                           std::string_view stop) {
  if (auto error = CheckDateText(date))
    return error;
  if (auto error = CheckTimeText(start, TEntryField::StartTime))
    return error;
  if (auto error = CheckTimeText(stop, TEntryField::StopTime))
    return error;
  return CheckTimeOrder(start, stop);
}
