#include "log/export_csv.h"

#include "log/iso_local_time.h"
#include "log/log_item.h"
#include "log/log_pass.h"
#include "log/log_summary.h"
#include "log/text_stream.h"
#include "platform/core/code_page_1252.h"

namespace {

constexpr std::string_view kHeader = "Date,Start Time,Stop Time,Minutes,Duration,Activity\r\n";

bool LooksLikeAFormula(std::string_view text) {
  return !text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@');
}

}  // namespace

std::string CsvQuotedText(std::string_view utf8) {
  std::string field = "\"";
  if (LooksLikeAFormula(utf8))
    field.push_back('\'');
  for (const char c : utf8) {
    if (c == '"')
      field.push_back('"');
    field.push_back(c);
  }
  field.push_back('"');
  return field;
}

TStoreResult WriteCsvExport(TTextStream& out, bool total_row, const TStepCallback& step) {
  out.WriteBytes(kHeader);
  TTotalDuration total;
  std::string row;
  const TStoreResult read = VisitEntries(step, [&](const TLogItem& entry, std::uint32_t) {
    const TDuration duration = entry.Duration();
    AddDuration(total, duration);
    row = IsoDateText(entry.Date);
    row += ',' + IsoTimeText(entry.StartTime);
    row += ',' + IsoTimeText(entry.StopTime);
    row += ',' + std::to_string(duration.Hours * 60 + duration.Minutes);
    row += ',' + FormatHoursMinutes(duration.Hours, duration.Minutes, 1);
    row += ',' + CsvQuotedText(Cp1252ToUtf8(entry.Activity));
    row += "\r\n";
    out.WriteBytes(row);
  });
  if (!read.Ok())
    return read;
  if (total_row) {
    out.WriteBytes(",,," + std::to_string(total.Hours * 60 + total.Minutes) + ',' +
                   FormatHoursMinutes(total.Hours, total.Minutes, 1) +
                   ",\"Total Project Duration\"\r\n");
  }
  return TStoreResult::Success();
}
