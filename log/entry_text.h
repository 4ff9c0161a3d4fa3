// The text forms of an entry that the passes write many of: the list line,
// the export record and the duration. They append to the caller's buffer and
// take the pass's clock, so that a pass over a million entries builds no
// string per entry and asks the C library once per day of entries.
#pragma once

#include <string>
#include <string_view>

#include "log/local_time.h"
#include "log/log_date.h"
#include "log/log_time.h"

class TTextStream;

struct TDuration {
  int Hours = 0;    // 0 to 23
  int Minutes = 0;  // 0 to 59
};

// One entry's fields, wherever it is held.
struct TEntryView {
  TLogDate Date;
  TLogTime StartTime;
  TLogTime StopTime;
  std::string_view Activity;  // code page 1252; lines separated by CR LF
};

// How the export writes a record.
struct TExportLayout {
  char FieldDelimiter = ',';
  char RecordDelimiter = '\n';
  bool RemoveReturns = false;
  bool IncludeDuration = true;
};

// Longest activity text shown in a list line before it is cut.
inline constexpr std::size_t kListTextWidth = 25;

// printf's "%0Nd": a minus sign counts towards the width.
void AppendPadded(std::string& out, int value, int width);
void AppendDateText(std::string& out, TLogDate date);         // "dd/mm/yyyy"
void AppendTimeText(std::string& out, int hour, int minute);  // "hh:mm AM"

// "%02d:%02d" and the export's "%01d:%02d" of a duration or a total.
std::string FormatHoursMinutes(int hours, int minutes, int hourDigits);

// Hours and minutes from start to stop as the clocks show them, within a day;
// across a change of the clocks, the time that really passed.
TDuration DurationOf(const TEntryView& entry, local_time::TPassClock& clock);

// The line of the list window. The text ends at its first line break of any
// kind, and its control bytes are shown as marks (AppendVisible).
void AppendListLine(std::string& out, const TEntryView& entry, bool showDuration,
                    local_time::TPassClock& clock);

// The record of the delimited text export. Gives back the entry's duration,
// which the export adds to its total.
TDuration WriteExportRecord(TTextStream& out, const TEntryView& entry, const TExportLayout& layout,
                            local_time::TPassClock& clock);
