/*
 * Prints the summary of a log as labelled lines, even for a damaged log. SummarizeLog takes no
 * path and works on the log OpenLog has opened, so that call comes first. A summary can arrive
 * together with a failed status, and then the lines go out before the command fails.
 */
#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/damage_report.h"
#include "cli/log_text.h"
#include "cli/open_log.h"
#include "log/log_summary.h"

namespace cli {

namespace {

void PrintField(TCliIo& io, std::string_view label, const char* value) {
  io.Out << label;
  // An empty value leaves the bare label, without a trailing space.
  if (*value)
    io.Out << ' ' << ToTerminalText(value);
  io.Out << '\n';
}

}  // namespace

void RunInfo(const TArguments& args, TCliIo& io) {
  OpenLog(args.Positional[0]);
  const TSummaryResult result = SummarizeLog();
  // Require throws only on a failed status; the dereference below relies on a missing summary
  // coming with one.
  if (!result.Summary)
    Require(result.Status);
  // The labels of the information dialog.
  const TLogSummary& summary = *result.Summary;
  PrintField(io, "Project Name :", summary.ProjectName);
  PrintField(io, "Log Owner :", summary.ProjectOwner);
  PrintField(io, "Number of Log Entries :", summary.EntryCount);
  PrintField(io, "First Log Entry Date :", summary.FirstDate);
  PrintField(io, "First Log Entry Time :", summary.FirstTime);
  PrintField(io, "Last Log Entry Date :", summary.LastDate);
  PrintField(io, "Last Log Entry Time :", summary.LastTime);
  PrintField(io, "Total Time :", summary.TotalTime);
  // The entries that could be read are summed up; the damage is said after.
  if (!result.Status.Ok())
    Fail(result.Status.Message() + kRepairAdvice);
}

}  // namespace cli
