/*
 * Adds up the entries that pass a query's filters and makes report rows of them by day, week,
 * month or category. One pass over the log fills a map of days, and for categories a second map.
 * Day totals feed the overall figures in each grouping, and FoldDays makes the rows from them
 * unless categories are asked for.
 */
#include "log/log_report.h"

#include <algorithm>
#include <array>
#include <map>

#include "log/activity_labels.h"
#include "log/entry_text.h"
#include "log/log_pass.h"

namespace {

// Indexed by Weekday, so Monday has to come first.
constexpr const char* kWeekdayNames[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

struct TDayAccumulator {
  std::uint32_t Entries = 0;
  std::int64_t Minutes = 0;
};

struct TCategoryAccumulator {
  std::string Label;  // as first written
  std::uint32_t Entries = 0;
  std::int64_t Minutes = 0;
};

std::string Folded(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    // Only ASCII letters are folded; other bytes stay as they are.
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string TwoDigits(int value) {
  return std::string{static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

std::string DayLabel(TLogDate day) {
  std::string out = kWeekdayNames[Weekday(day)];
  out += ' ';
  AppendDateText(out, day);
  return out;
}

std::string WeekLabel(TLogDate day) {
  int year, week;
  IsoWeek(day, year, week);
  return std::to_string(year) + "-W" + TwoDigits(week);
}

std::string MonthLabel(int month, int year) {
  return TwoDigits(month) + '/' + std::to_string(year);
}

// Folds the days into one row per week or month, in date order.
void FoldDays(const std::map<std::uint32_t, TDayAccumulator>& days, TReportGrouping by,
              std::vector<TReportRow>& rows) {
  // Day numbers are unsigned, so no key equals -1 and the first day opens a row.
  std::int64_t currentKey = -1;
  for (const auto& [number, day] : days) {
    const TLogDate date(number);
    std::int64_t key = number;
    TLogDate first = date;
    int d, m, y;
    if (by == TReportGrouping::Week) {
      // The Monday of the week, which may lie before the first day that has entries.
      first = TLogDate(number - static_cast<std::uint32_t>(Weekday(date)));
      key = first.Value();
    } else if (by == TReportGrouping::Month) {
      date.Split(d, m, y);
      first = TLogDate::FromDayMonthYear(1, m, y);
      key = first.Value();
    }
    // The map yields days in ascending order, so a new key means the row before it is complete. A
    // week or month without entries gets no row.
    if (key != currentKey) {
      currentKey = key;
      TReportRow row;
      row.First = first;
      if (by == TReportGrouping::Day) {
        row.Label = DayLabel(date);
      } else if (by == TReportGrouping::Week) {
        row.Label = WeekLabel(date);
      } else {
        row.Label = MonthLabel(m, y);
      }
      rows.push_back(std::move(row));
    }
    TReportRow& row = rows.back();
    row.Entries += day.Entries;
    row.Minutes += day.Minutes;
    row.WeekdayMinutes[static_cast<std::size_t>(Weekday(date))] += day.Minutes;
  }
}

}  // namespace

int Weekday(TLogDate date) {
  // Day 0 of the Julian Day Numbers was a Monday.
  return static_cast<int>(date.Value() % 7);
}

void IsoWeek(TLogDate date, int& year, int& week) {
  // An ISO week belongs to the year of its Thursday. For Friday, 1 January 2021, that is 31
  // December 2020, 365 days after 1 January 2020: 365 / 7 + 1 gives week 53 of 2020.
  const std::uint32_t thursday = date.Value() - static_cast<std::uint32_t>(Weekday(date)) + 3;
  int d, m;
  TLogDate(thursday).Split(d, m, year);
  const TLogDate firstOfYear = TLogDate::FromDayMonthYear(1, 1, year);
  week = static_cast<int>((thursday - firstOfYear.Value()) / 7 + 1);
}

std::int64_t RoundMinutes(std::int64_t minutes, int step, TRoundMode mode) {
  if (step <= 0)
    return minutes;
  const std::int64_t below = minutes / step * step;
  const std::int64_t rest = minutes - below;
  // An exact multiple stays as it is, so Up does not add a step to it.
  if (rest == 0)
    return minutes;
  switch (mode) {
    case TRoundMode::Up:
      return below + step;
    case TRoundMode::Down:
      return below;
    case TRoundMode::Nearest:
      // Half a step goes up. With a step of 15, 52 minutes leave a rest of 7 and give 45, while 53
      // leave 8 and give 60; with a step of 30, 45 give 60.
      return 2 * rest >= step ? below + step : below;
  }
  return minutes;
}

TReportResult BuildReport(const TReportQuery& query, const TStepCallback& step) {
  const bool byCategory = query.By == TReportGrouping::Category;
  std::map<std::uint32_t, TDayAccumulator> days;
  std::map<std::string, TCategoryAccumulator, std::less<>> categories;

  // Entries mostly come in date order, now and then one typed in a few days
  // late, and in runs of one category: the days of the last weeks and the
  // last category looked up are kept at hand, as a walk of the tree of days
  // costs more than the rest of an entry.
  std::array<std::pair<std::uint32_t, TDayAccumulator*>, 64> recentDays{};
  TCategoryAccumulator* category = nullptr;
  std::string categoryText;
  std::string key;
  local_time::TPassClock clock;

  const TStoreResult read = VisitEntries(step, [&](const TEntryView& entry, std::uint32_t) {
    // Both bounds are inclusive, and an invalid date leaves its side open.
    if ((query.From.IsValid() && entry.Date < query.From) ||
        (query.To.IsValid() && entry.Date > query.To)) {
      return;
    }
    std::string_view entryCategory;
    if (byCategory || !query.Category.empty())
      entryCategory = ActivityCategory(entry.Activity);
    if (!query.Category.empty() && !SameLabel(entryCategory, query.Category))
      return;
    if (!query.Tag.empty() && !HasActivityTag(entry.Activity, query.Tag))
      return;

    const TDuration duration = DurationOf(entry, clock);
    // Each entry is rounded before it is summed: three entries of 10 minutes, rounded up to 15,
    // count as 45 minutes, not 30.
    const std::int64_t minutes =
        RoundMinutes(duration.Hours * 60 + duration.Minutes, query.RoundMinutes, query.Mode);
    auto& [recentNumber, day] = recentDays[entry.Date.Value() % recentDays.size()];
    // Days 64 apart share a slot, so the stored number must match as well. The null test covers
    // slots not used yet.
    if (!day || recentNumber != entry.Date.Value()) {
      recentNumber = entry.Date.Value();
      // A std::map does not move its elements on insertion, so the pointers kept in recentDays,
      // like `category` below, stay valid.
      day = &days[recentNumber];
    }
    day->Entries += 1;
    day->Minutes += minutes;

    if (byCategory) {
      if (!category || !SameLabel(categoryText, entryCategory)) {
        // Spellings that differ only in ASCII case share a key and so a row, labelled by the first
        // one met.
        key = Folded(entryCategory);
        auto found = categories.find(key);
        if (found == categories.end()) {
          const std::string label =
              entryCategory.empty() ? kNoCategory : std::string(entryCategory);
          found = categories.emplace(key, TCategoryAccumulator{label}).first;
        }
        category = &found->second;
        // Copied, because the view into the entry ends with this visit and the text is compared
        // with the next one.
        categoryText.assign(entryCategory);
      }
      category->Entries += 1;
      category->Minutes += minutes;
    }
  });
  // A failed read gives no report at all, rather than totals of part of the log.
  if (!read.Ok())
    return {read, std::nullopt};

  TReport report;
  for (const auto& [number, total] : days) {
    report.Days.push_back({TLogDate(number), total.Minutes});
    report.Entries += total.Entries;
    report.Minutes += total.Minutes;
    report.WeekdayMinutes[static_cast<std::size_t>(Weekday(TLogDate(number)))] += total.Minutes;
  }
  if (byCategory) {
    // The labels are moved out, so the map is of no use after this loop.
    for (auto& [folded, total] : categories) {
      TReportRow row;
      row.Label = std::move(total.Label);
      row.Entries = total.Entries;
      row.Minutes = total.Minutes;
      report.Rows.push_back(std::move(row));
    }
    // Longest time first; categories with equal minutes keep the order of their folded names.
    std::stable_sort(
        report.Rows.begin(), report.Rows.end(),
        [](const TReportRow& a, const TReportRow& b) { return a.Minutes > b.Minutes; });
  } else {
    FoldDays(days, query.By, report.Rows);
  }
  return {TStoreResult::Success(), std::move(report)};
}
