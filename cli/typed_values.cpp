/*
 * Checks typed dates and times before parsing them; a refused value ends the command as a wrong
 * command line, quoted as typed.
 */
#include "cli/typed_values.h"

#include "cli/cli_error.h"
#include "log/entry_check.h"
#include "log/log_item.h"

namespace cli {

namespace {

// Changes ASCII letters only, whatever the locale.
std::string UpperCase(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

TLogDate DateOption(const std::string& value, std::string_view what) {
  // Ten is the length of dd/mm/yyyy; longer text is refused even when the check passes it.
  if (const auto refusal = CheckDateText(value); refusal || value.size() > 10)
    FailUsage(std::string(what) + " \"" + value +
              "\": " + (refusal ? refusal->Message : "not a date dd/mm/yyyy"));
  TLogItem item;
  item.ParseDate(value);
  return item.Date;
}

TLogTime TimeOption(const std::string& value, std::string_view what) {
  const std::string text = UpperCase(value);
  // Checks the upper-case copy, so "09:05 am" counts as "09:05 AM", which has the eight characters
  // allowed.
  if (const auto refusal = CheckTimeText(text, TEntryField::StartTime); refusal || text.size() > 8)
    FailUsage(std::string(what) + " \"" + value +
              "\": " + (refusal ? refusal->Message : "not a time hh:mm AM or hh:mm PM"));
  return TLogItem::ParseTime(text);
}

}  // namespace cli
