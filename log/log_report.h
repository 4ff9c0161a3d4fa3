// The report pass: the entries of a date range totalled by day, ISO week,
// month or category, in one pass over the log with memory bounded by the
// number of days and categories, not of entries.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "log/log_date.h"
#include "log/log_store.h"

enum class TReportGrouping { Day, Week, Month, Category };
enum class TRoundMode { Up, Nearest, Down };

struct TReportQuery {
  TLogDate From;  // invalid: from the first entry on
  TLogDate To;    // invalid: to the last entry; both ends are included
  TReportGrouping By = TReportGrouping::Day;
  // Each entry's duration is rounded to a multiple of this many minutes
  // (0: not at all). The log itself is never changed.
  int RoundMinutes = 0;
  TRoundMode Mode = TRoundMode::Up;
  std::string Category;  // code page 1252; empty: every entry
  std::string Tag;       // without "#"; empty: every entry
};

struct TReportRow {
  std::string Label;  // code page 1252
  TLogDate First;     // first day of the period; invalid for a category
  std::uint32_t Entries = 0;
  std::int64_t Minutes = 0;
  std::array<std::int64_t, 7> WeekdayMinutes{};  // Monday first
};

struct TDayTotal {
  TLogDate Day;
  std::int64_t Minutes = 0;
};

struct TReport {
  // Periods in date order with at least one entry, or categories with the
  // most time first ("(none)" for texts without a category).
  std::vector<TReportRow> Rows;
  std::vector<TDayTotal> Days;  // every day with an entry, in date order
  std::uint32_t Entries = 0;
  std::int64_t Minutes = 0;
  std::array<std::int64_t, 7> WeekdayMinutes{};
};

struct TReportResult {
  TStoreResult Status;
  std::optional<TReport> Report;  // only when every entry was read
};

// An entry counts with the duration the summary adds (its hours 0 to 23 and
// minutes), rounded as the query says. `step` is called with 1 to EntryCount.
TReportResult BuildReport(const TReportQuery& query, const TStepCallback& step = {});

// A duration rounded to a multiple of `step` minutes (0: as it is).
std::int64_t RoundMinutes(std::int64_t minutes, int step, TRoundMode mode);

// Monday 0 to Sunday 6.
int Weekday(TLogDate date);
// The ISO 8601 week of a day: its year (that of its Thursday) and number.
void IsoWeek(TLogDate date, int& year, int& week);

// The label of a category row for entries without one.
inline constexpr const char* kNoCategory = "(none)";
