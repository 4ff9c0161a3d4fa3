/*
 * Turns entries into text: lines for a list and records for an export. Both take the clock times
 * of an entry once through ClockTimes and use them for the shown times as well as for the
 * duration, so that the two agree. The Put functions write into a caller's buffer without checking
 * its size and return the position after the text; the Append functions wrap them for strings.
 */
#include "log/entry_text.h"

#include <cstdint>
#include <cstring>

#include "log/text_stream.h"
#include "log/visible_text.h"

namespace {

// "00" to "99", so that two digits cost one copy.
constexpr char kTwoDigits[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The two digits of 0 to 99.
char* PutTwo(char* out, int value) {
  // The value must be 0 to 99, as nothing here checks it.
  std::memcpy(out, kTwoDigits + 2 * value, 2);
  return out + 2;
}

char* PutDate(char* out, TLogDate date) {
  // Entries come day by day: a day's text is worked out once.
  thread_local std::uint32_t lastDay = 0;
  thread_local char lastText[10] = {};
  // Day value 0 marks an empty cache, so a date with that value is worked out each time.
  if (date.Value() == lastDay && lastDay != 0) {
    std::memcpy(out, lastText, sizeof lastText);
    return out + sizeof lastText;
  }
  int day, month, year;
  date.Split(day, month, year);
  // Such a year does not fit the four digits of PutTwo. The text may then be longer than ten
  // characters, so it is not cached, and the caller's buffer must have room for it.
  if (year < 0 || year > 9999) {
    // Not a date a log holds; printf's form.
    std::string text;
    AppendPadded(text, day, 2);
    text.push_back('/');
    AppendPadded(text, month, 2);
    text.push_back('/');
    AppendPadded(text, year, 4);
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
  }
  char* const text = out;
  out = PutTwo(out, day);
  *out++ = '/';
  out = PutTwo(out, month);
  *out++ = '/';
  out = PutTwo(out, year / 100);
  out = PutTwo(out, year % 100);
  std::memcpy(lastText, text, sizeof lastText);
  lastDay = date.Value();
  return out;
}

char* PutTime(char* out, int hour, int minute) {
  // Hours 0 and 12 both show as 12, and 13 shows as 1.
  const int shown = hour % 12 == 0 ? 12 : hour % 12;
  out = PutTwo(out, shown);
  *out++ = ':';
  out = PutTwo(out, minute);
  std::memcpy(out, hour >= 12 ? " PM" : " AM", 3);
  return out + 3;
}

struct TClockTimes {
  int StartHour, StartMinute, StopHour, StopMinute;
};

TClockTimes ClockTimes(const TEntryView& entry, local_time::TPassClock& clock) {
  TClockTimes t;
  clock.HourMinute(entry.StartTime.ToUnix(), t.StartHour, t.StartMinute);
  clock.HourMinute(entry.StopTime.ToUnix(), t.StopHour, t.StopMinute);
  return t;
}

// A stop earlier on the clock counts as the next day: 23:30 to 00:15 gives -23 hours and -15
// minutes, then -24 and 45, and so 0:45.
TDuration Between(const TClockTimes& t) {
  int hours = t.StopHour - t.StartHour;
  int minutes = t.StopMinute - t.StartMinute;
  if (minutes < 0) {
    minutes += 60;
    hours -= 1;
  }
  hours = ((hours % 24) + 24) % 24;
  return {hours, minutes};
}

// Minutes by which clocks showing hour:minute at the instant are ahead of UTC.
int OffsetMinutes(std::int64_t unixSeconds, int hour, int minute) {
  // The double remainder keeps the minute of the day positive for instants before 1970.
  const auto utcMinute = static_cast<int>((unixSeconds % 86400 + 86400) % 86400 / 60);
  int offset = hour * 60 + minute - utcMinute;
  // The clock and UTC may be on different days: 01:00 shown at 23:00 UTC gives -1320, which
  // becomes 120.
  if (offset > 720)
    offset -= 1440;
  else if (offset <= -720)
    offset += 1440;
  return offset;
}

// The clocks' difference, less a change of the clocks between start and stop
// within the day, so that the duration is the time that really passed.
TDuration Elapsed(const TEntryView& entry, const TClockTimes& t) {
  const TDuration shown = Between(t);
  const std::int64_t start = entry.StartTime.ToUnix();
  const std::int64_t stop = entry.StopTime.ToUnix();
  // With the stop before the start, or a day or more after it, the plain clock difference stands.
  if (stop < start || stop - start >= 86400)
    return shown;
  // When clocks go forward between 01:30 and 03:30, the offset grows from 60 to 120, so the shown
  // 2:00 less 60 minutes is 1:00.
  const int change = OffsetMinutes(stop, t.StopHour, t.StopMinute) -
                     OffsetMinutes(start, t.StartHour, t.StartMinute);
  if (change == 0)
    return shown;
  // The wrap serves clocks put back: 02:50 to 02:10 shows as 23:20, and 1400 + 60 minutes wraps to
  // 20.
  const int minutes = ((shown.Hours * 60 + shown.Minutes - change) % 1440 + 1440) % 1440;
  return {minutes / 60, minutes % 60};
}

}  // namespace

// The sign counts towards the width: -5 in width 4 gives "-005". A number wider than that is
// written in full.
void AppendPadded(std::string& out, int value, int width) {
  char digits[12];
  int n = 0;
  // Negating as unsigned keeps the lowest int from overflowing.
  unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  // Runs at least once so that 0 gets a digit; the digits come out last first and are appended in
  // reverse.
  do {
    digits[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) {
    out.push_back('-');
    --width;
  }
  if (n < width)
    out.append(static_cast<std::size_t>(width - n), '0');
  while (n > 0)
    out.push_back(digits[--n]);
}

std::string FormatHoursMinutes(int hours, int minutes, int hourDigits) {
  std::string out;
  AppendPadded(out, hours, hourDigits);
  out.push_back(':');
  AppendPadded(out, minutes, 2);
  return out;
}

void AppendDateText(std::string& out, TLogDate date) {
  // Wide enough for PutDate's long form, with three full ints and two slashes.
  char text[40];
  out.append(text, static_cast<std::size_t>(PutDate(text, date) - text));
}

void AppendTimeText(std::string& out, int hour, int minute) {
  // Exactly the eight characters of "hh:mm AM"; no terminating zero is written.
  char text[8];
  out.append(text, static_cast<std::size_t>(PutTime(text, hour, minute) - text));
}

TDuration DurationOf(const TEntryView& entry, local_time::TPassClock& clock) {
  return Elapsed(entry, ClockTimes(entry, clock));
}

void AppendListLine(std::string& out, const TEntryView& entry, bool showDuration,
                    local_time::TPassClock& clock) {
  // A line break of any kind, not only CR LF, ends the shown text. Past the
  // width the text is cut anyway, so only that much is looked at.
  const std::string_view text = entry.Activity;
  const std::size_t looked = std::min(text.size(), kListTextWidth);
  std::size_t shownSize = 0;
  while (shownSize < looked && text[shownSize] != '\r' && text[shownSize] != '\n')
    ++shownSize;
  // Text left over after a line break counts as cut too: "abc", CR LF, "def" shows as "abc...".
  const bool cut = shownSize < text.size();
  const std::string_view shown = text.substr(0, shownSize);

  const TClockTimes t = ClockTimes(entry, clock);
  char fixed[80];
  char* p = PutDate(fixed, entry.Date);
  std::memcpy(p, " | ", 3);
  p = PutTime(p + 3, t.StartHour, t.StartMinute);
  std::memcpy(p, " | ", 3);
  p = PutTime(p + 3, t.StopHour, t.StopMinute);
  std::memcpy(p, " | ", 3);
  p += 3;
  if (showDuration) {
    const TDuration d = Elapsed(entry, t);
    p = PutTwo(p, d.Hours);
    *p++ = ':';
    p = PutTwo(p, d.Minutes);
    // The duration's own three blanks, then the bar.
    std::memcpy(p, "    | ", 6);
    p += 6;
  }
  out.append(fixed, static_cast<std::size_t>(p - fixed));
  AppendVisible(out, shown);
  if (cut)
    out.append("...");
}

// Writes date, start, stop, the duration if wanted, and the activity. The duration is returned
// even when the layout leaves it out.
TDuration WriteExportRecord(TTextStream& out, const TEntryView& entry, const TExportLayout& layout,
                            local_time::TPassClock& clock) {
  const TClockTimes t = ClockTimes(entry, clock);
  const TDuration duration = Elapsed(entry, t);
  const char fd = layout.FieldDelimiter;
  char fixed[80];
  char* p = PutDate(fixed, entry.Date);
  *p++ = fd;
  p = PutTime(p, t.StartHour, t.StartMinute);
  *p++ = fd;
  p = PutTime(p, t.StopHour, t.StopMinute);
  if (layout.IncludeDuration) {
    *p++ = fd;
    // "%01d:%02d"; a duration has at most two hour digits.
    if (duration.Hours >= 10)
      *p++ = static_cast<char>('0' + duration.Hours / 10);
    *p++ = static_cast<char>('0' + duration.Hours % 10);
    *p++ = ':';
    p = PutTwo(p, duration.Minutes);
  }
  *p++ = fd;
  const std::string_view fields(fixed, static_cast<std::size_t>(p - fixed));
  if (fd == '\n')
    out.Write(fields);
  else
    out.WriteBytes(fields);

  std::string_view text = entry.Activity;
  if (layout.RemoveReturns) {
    // Only CR LF pairs are replaced, so "a", CR LF, "b" becomes "a; b", while a lone CR or LF
    // stays in the text. What follows the last pair is written after the loop.
    for (std::size_t r; (r = text.find("\r\n")) != std::string_view::npos;) {
      out.Write(text.substr(0, r));
      out.Write("; ");
      text.remove_prefix(r + 2);
    }
  }
  out.Write(text);
  out.Put(layout.RecordDelimiter);
  return duration;
}
