/*
 * Writes the open log as delimited text, CSV or JSON, with the delimiters and columns of the text
 * form taken from the global LogOptions. ExportLogFile asks a TExportTarget where the output goes,
 * then runs the same writing pass either inside ReplaceFile or straight into the target's own
 * file. A read or write failure has to reach whichever of the two is in use, because that decides
 * whether the output is kept.
 */
#include "log/log_export.h"

#include <cerrno>

#include "log/atomic_replace.h"
#include "log/export_csv.h"
#include "log/export_json.h"
#include "log/export_target.h"
#include "log/log_options.h"
#include "log/log_pass.h"
#include "log/log_summary.h"
#include "log/text_stream.h"

namespace {

void WriteHeaderRecord(TTextStream& out, char fd, char rd) {
  out.Write("Date");
  out.Put(fd);
  out.Write("Start Time");
  out.Put(fd);
  out.Write("Stop Time");
  if (LogOptions.IncludeDuration) {
    out.Put(fd);
    out.Write("Duration");
  }
  out.Put(fd);
  out.Write("Activity");
  out.Put(rd);
}

// The total stands in the duration column, or in the stop-time column when
// there is none; the label in the activity column.
void WriteTotalRecord(TTextStream& out, char fd, char rd, const TTotalDuration& total) {
  // Two delimiters skip the date and start-time columns. With durations on, a third skips the stop
  // time, which puts the total in the fourth column.
  out.Put(fd);
  out.Put(fd);
  if (LogOptions.IncludeDuration)
    out.Put(fd);
  out.Write(FormatHoursMinutes(total.Hours, total.Minutes, 1));
  out.Put(fd);
  out.Write("Total Project Duration");
  out.Put(rd);
}

TStoreResult WriteExportOfKind(TTextStream& out, const TExportRequest& request,
                               const TStepCallback& step) {
  switch (request.Kind) {
    case TExportKind::Csv:
      return WriteCsvExport(out, request.CsvTotal, step);
    case TExportKind::Json:
      return WriteJsonExport(out, step);
    case TExportKind::Text:
      break;
  }
  return WriteExport(out, step);
}

}  // namespace

TStoreResult WriteExport(TTextStream& out, const TStepCallback& step) {
  const char fd = LogOptions.FieldDelimiter;
  const char rd = LogOptions.RecordDelimiter;
  if (LogOptions.FieldHeaders)
    WriteHeaderRecord(out, fd, rd);
  TTotalDuration total;
  const TExportLayout layout{fd, rd, LogOptions.RemoveReturns != 0,
                             LogOptions.IncludeDuration != 0};
  local_time::TPassClock clock;
  const TStoreResult read = VisitEntries(step, [&](const TEntryView& entry, std::uint32_t) {
    // The record hands back its duration, so the total is summed in this one pass over the log.
    const TDuration duration = WriteExportRecord(out, entry, layout, clock);
    if (LogOptions.IncludeTotalDuration)
      AddDuration(total, duration);
  });
  // Leaving here keeps a total of only some entries from being written; the records already
  // written are left for the caller to discard.
  if (!read.Ok())
    return read;
  if (LogOptions.IncludeTotalDuration)
    WriteTotalRecord(out, fd, rd, total);
  return TStoreResult::Success();
}

TStoreResult ExportLogFile(const std::string& path, const TStepCallback& step) {
  return ExportLogFile(path, TExportRequest{}, step);
}

TStoreResult ExportLogFile(const std::string& path, const TExportRequest& request,
                           const TStepCallback& step) {
  TExportTarget target(path);
  if (!target.GetError().Ok())
    return target.GetError();
  if (target.Replaces()) {
    const TStoreResult replaced = ReplaceFile(target.Replaced(), [&](TLogWriter& writer) {
      TTextStream out([&writer](std::string_view bytes) { return writer.WriteBytes(bytes); });
      // The callback returns nothing, so a failed read is passed on through the writer; otherwise
      // ReplaceFile would not learn of it.
      if (TStoreResult read = WriteExportOfKind(out, request, step); !read.Ok())
        writer.Fail(std::move(read));
      else
        out.Flush();  // a failed write is the writer's own failure
    });
    if (replaced.Ok())
      target.KeepOwner();
    return replaced;
  }
  if (!target.File())
    return target.GetError();
  TTextStream out(target.File());
  TStoreResult result = WriteExportOfKind(out, request, step);
  // Flush is tried only after a good pass, and its failure fails the export. errno is taken at
  // once, before another call can change it.
  if (result.Ok() && !out.Flush())
    result = TStoreResult::FromErrno(TStoreResult::TCode::WriteFailed, path, errno);
  if (!result.Ok()) {
    target.Abandon();
    return target.Explain(result);
  }
  // Commit can still fail, so its result is the result of the export.
  return target.Commit();
}
