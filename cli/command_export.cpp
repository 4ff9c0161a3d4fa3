#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/log_text.h"
#include "cli/open_log.h"
#include "log/log_export.h"
#include "log/log_options.h"
#include "log/log_store.h"

namespace cli {

namespace {

// The Export dialog's choices: comma, tab, return (the line feed) or one
// other character, which may be none at all (the zero byte).
char DelimiterFrom(const std::string& value, std::string_view option) {
  if (value == "comma")
    return ',';
  if (value == "tab")
    return '\t';
  if (value == "return")
    return '\n';
  const std::string bytes = ToLogText(value, "The delimiter");
  if (bytes.size() > 1) {
    FailUsage("export: --" + std::string(option) + " takes comma, tab, return or one character");
  }
  return bytes.empty() ? '\0' : bytes[0];
}

// Sets the export options given; true when there was one.
bool ApplyExportOptions(const TArguments& args) {
  bool applied = false;
  for (const auto& [name, value] : args.Options) {
    // The kind of file is chosen for this export only.
    if (name == "format")
      continue;
    applied = true;
    if (name == "field")
      LogOptions.FieldDelimiter = DelimiterFrom(value, name);
    if (name == "record")
      LogOptions.RecordDelimiter = DelimiterFrom(value, name);
    if (name == "headers" || name == "no-headers")
      LogOptions.FieldHeaders = name == "headers";
    if (name == "remove-returns" || name == "keep-returns") {
      LogOptions.RemoveReturns = name == "remove-returns";
    }
    if (name == "duration" || name == "no-duration") {
      LogOptions.IncludeDuration = name == "duration";
    }
    if (name == "total" || name == "no-total")
      LogOptions.IncludeTotalDuration = name == "total";
  }
  return applied;
}

// The last --format given; the text of the export options without one. A
// CSV has a total row only when --total asks for it.
TExportRequest RequestFrom(const TArguments& args) {
  TExportRequest request;
  for (const auto& [name, value] : args.Options) {
    if (name == "format") {
      const std::optional<TExportKind> kind = ExportKindFromName(value);
      if (!kind)
        FailUsage("export: --format takes text, csv or json");
      request.Kind = *kind;
    }
    if (name == "total" || name == "no-total")
      request.CsvTotal = name == "total";
  }
  return request;
}

}  // namespace

void RunExport(const TArguments& args, TCliIo&) {
  const TExportRequest request = RequestFrom(args);
  OpenLog(args.Positional[0]);
  const std::string& outPath = args.Positional[1];
  // As the Export dialog's OK: the options chosen are stored before the
  // export runs, and stay stored whatever the export meets.
  if (ApplyExportOptions(args)) {
    const TLogItem parked = ReadParkedActivity();
    Require(WriteExportOptions());
    CloseChangedLog(parked);
  }
  Require(ExportLogFile(outPath, request));
}

}  // namespace cli
