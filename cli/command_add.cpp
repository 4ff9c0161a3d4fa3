#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/log_text.h"
#include "cli/open_log.h"
#include "log/entry_check.h"
#include "log/log_store.h"

namespace cli {

namespace {

// A date or time as its edit in the Enter dialog holds it: letters in upper
// case, and no longer than the edit's mask lets it grow.
std::string TypedText(const std::string& utf8, std::string_view what, std::string_view shape) {
  std::string text = ToLogText(utf8, what);
  for (char& c : text) {
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  }
  if (text.size() > shape.size()) {
    Fail(std::string(what) + " \"" + utf8 + "\" is longer than " + std::string(shape) + ".");
  }
  return text;
}

}  // namespace

void RunAdd(const TArguments& args, TCliIo&) {
  const std::string& path = args.Positional[0];
  const std::string date = TypedText(args.Positional[1], "The date", "dd/mm/yyyy");
  const std::string start = TypedText(args.Positional[2], "The start time", "hh:mm AM");
  const std::string stop = TypedText(args.Positional[3], "The stop time", "hh:mm AM");
  const std::string activity =
      args.Positional.size() > 4
          ? WithStoredLineBreaks(ToLogText(args.Positional[4], "The activity"))
          : std::string();
  if (const std::optional<TEntryError> refusal = CheckEntryTexts(date, start, stop)) {
    Fail(refusal->Message);
  }

  OpenLog(path);

  // The times carry today's date, as when the Enter dialog is confirmed.
  TLogItem entry;
  entry.ParseDate(date);
  entry.StartTime = TLogItem::ParseTime(start);
  entry.StopTime = TLogItem::ParseTime(stop);
  entry.Activity = activity;
  // A parked activity stays parked behind the new entry.
  Require(AppendLogEntry(entry));
}

}  // namespace cli
