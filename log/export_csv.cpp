/*
 * Writes a heading row, then one row per visited entry, straight to the caller's stream. The pass
 * shares one clock, and each entry's duration is worked out once, for both its row and the running
 * total. The total is therefore complete only when the pass has ended.
 */
#include "log/export_csv.h"

#include "log/csv_text.h"
#include "log/entry_text.h"
#include "log/iso_local_time.h"
#include "log/local_time.h"
#include "log/log_pass.h"
#include "log/log_summary.h"
#include "log/text_stream.h"
#include "platform/core/code_page_1252.h"

namespace {

std::string Minutes(int hours, int minutes) {
  return std::to_string(hours * 60 + minutes);
}

}  // namespace

TStoreResult WriteCsvExport(TTextStream& out, bool totalRow, const TStepCallback& step) {
  out.WriteBytes(CsvRecord({"Date", "Start Time", "Stop Time", "Minutes", "Duration", "Activity"}));
  TTotalDuration total;
  local_time::TPassClock clock;
  const TStoreResult read = VisitEntries(step, [&](const TEntryView& entry, std::uint32_t) {
    const TDuration duration = DurationOf(entry, clock);
    AddDuration(total, duration);
    out.WriteBytes(
        CsvRecord({IsoDateText(entry.Date), IsoTimeText(entry.StartTime),
                   IsoTimeText(entry.StopTime), Minutes(duration.Hours, duration.Minutes),
                   FormatHoursMinutes(duration.Hours, duration.Minutes, 1),
                   SpreadsheetSafeText(Cp1252ToUtf8(entry.Activity))}));
  });
  // A failed pass ends here without a total row; rows already written stay in the stream, so only
  // the result tells a partial export.
  if (!read.Ok())
    return read;
  if (totalRow) {
    // Three empty fields keep the totals under Minutes and Duration.
    out.WriteBytes(
        CsvRecord({"", "", "", Minutes(total.Hours, total.Minutes),
                   FormatHoursMinutes(total.Hours, total.Minutes, 1), "Total Project Duration"}));
  }
  return TStoreResult::Success();
}
