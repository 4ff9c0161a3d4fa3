#include "cli/help_text.h"

namespace cli {

const std::string_view kHelpText =
    R"(Usage: kestravo-log COMMAND FILE [ARGUMENTS]

Reads and changes Kestravo activity logs (.kvo). Texts are read and printed
as UTF-8 and stored as code page 1252.

  new FILE [NAME [OWNER]]        create a log (never replaces a file); NAME
                                 and OWNER hold at most 49 characters
  add FILE DATE START STOP [ACTIVITY]
                                 append an entry: DATE dd/mm/yyyy, START and
                                 STOP hh:mm AM or hh:mm PM; a line feed in
                                 ACTIVITY starts a new line of it
  list FILE [--duration]         one line per entry, in file order
  info FILE                      the project, the first and last entry and
                                 the total time
  export FILE OUT [OPTIONS]      write the log as delimited text to OUT with
                                 the log's export options; options given are
                                 stored in the log first:
      --format KIND              text (the default: the export options),
                                 csv (UTF-8 for spreadsheets: ISO dates,
                                 24-hour times, minutes; a total row only
                                 with --total) or json (one object per
                                 entry, for scripts)
      --field C, --record C      delimiters: comma, tab, return or one
                                 character ("" for none)
      --headers, --no-headers    a first record of column names
      --remove-returns, --keep-returns
                                 line breaks of an activity written as "; "
      --duration, --no-duration  a duration column
      --total, --no-total        a last record with the total time
  sort FILE                      put the entries in date and start time order
  check FILE                     read the whole log and print its entry count
  --help                         show this text
  --version                      show the program's version

"--" ends the options, so a text that begins with "--" can follow it.
Exit status: 0 on success, 1 on an error, 2 for a wrong command line.
)";

}  // namespace cli
