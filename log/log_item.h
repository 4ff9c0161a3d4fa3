// One activity entry of a log, with every text form the program shows or
// writes for it.
#pragma once

#include <string>
#include <string_view>

#include "log/entry_text.h"
#include "log/log_date.h"
#include "log/log_time.h"
#include "log/streamable.h"

class TLogItem : public TStreamableBase {
 public:
  // Class name and version of the stored record.
  static constexpr std::string_view kClassName = "TLogItem";
  static constexpr std::uint32_t kClassVersion = 1;
  // Longest activity text a record can hold: its length is one byte and 255
  // marks a missing string.
  static constexpr std::size_t kMaxStoredText = 254;
  // Longest activity text shown in a list line before it is cut.
  static constexpr std::size_t kListTextWidth = ::kListTextWidth;

  // Today, now, no text.
  TLogItem();
  TLogItem(TLogDate date, TLogTime start, TLogTime stop, std::string activity)
      : Date(date), StartTime(start), StopTime(stop), Activity(std::move(activity)) {}

  // Timing begins: today, and now less its seconds.
  void Start();

  std::string DateText() const;
  static std::string TimeText(TLogTime time);  // "hh:mm AM"

  // Reads "dd/mm/yyyy" into Date (0 when it names no day).
  void ParseDate(std::string_view text);
  // Reads "hh:mm AM" or "hh:mm PM" into an instant of today.
  static TLogTime ParseTime(std::string_view text);

  TDuration Duration() const;

  // The line of the list window. The text ends at its first line break of
  // any kind, and its control bytes are shown as marks (AppendVisible).
  std::string ListLine(bool showDuration) const;

  TEntryView View() const { return {Date, StartTime, StopTime, Activity}; }

  // Entries sort by Date, then StartTime, each compared as a whole value.
  bool operator<(const TLogItem& other) const {
    return Date < other.Date || (Date == other.Date && StartTime < other.StartTime);
  }

  TLogDate Date;
  TLogTime StartTime;
  TLogTime StopTime;
  std::string Activity;  // code page 1252; lines separated by CR LF
};
