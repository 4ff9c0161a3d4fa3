/*
 * Holds the whole help as one constant, which RunCli prints for --help and -h before it touches
 * LogOptions or a log. Nothing ties the text to the code: the commands, argument counts and
 * options it lists stand a second time in the tables of run_cli.cpp, and a change to one has to be
 * carried to the other by hand. For example, "stop FILE [ACTIVITY] [--at TIME]" mirrors the counts
 * 1 and 2 and the option table with "at" in the entry for stop. The header is needed here for more
 * than the type, since its extern declaration gives this const object external linkage; without it
 * the name would be local to this file and other users would not link.
 */
#include "cli/help_text.h"

namespace cli {

// A raw string, so quotes and backslashes print as they stand: the \n in the text of status shows
// as a backslash and an n, not as a line break. A closing parenthesis directly followed by a
// double quote would end the literal early, so new text must avoid that pair or the literal needs
// a delimiter. The text starts right after the opening parenthesis, which keeps a blank line from
// being printed first, and its last line ends in a line feed, so RunCli adds none. Indentation is
// part of the output; descriptions line up at one column.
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
  list FILE [--duration]         one line per entry, in file order; control
                                 characters shown as ^X, a line break as ...
  info FILE                      the project, the first and last entry and
                                 the total time
  export FILE OUT [OPTIONS]      write the log to OUT ("-" for standard
                                 output) with the log's export options;
                                 options given are stored first:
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
  check FILE                     read the whole log and print its entry count;
                                 a damaged log: what is damaged, exit status 1
  repair FILE                    keep a damaged log as FILE.damaged-yyyymmdd and
                                 write back every entry that can be read
  report FILE [OPTIONS]          total the time of a range of days as a
                                 timesheet, by day (the default), week,
                                 month or category:
      --from DATE, --to DATE     the range, dd/mm/yyyy, both days included
      --today, --week, --last-week, --month
                                 today, this or last ISO week (Monday to
                                 Sunday), this month
      --by day|week|month|category
                                 one row per period, or per category; by
                                 week has a column per weekday
      --round 5|10|15|30         round each entry's duration to a multiple
      --round-mode up|nearest|down
                                 how it is rounded (up unless given); the
                                 log is not changed
      --category C, --tag T      only entries of category C ("C: what was
                                 done") or carrying "#T"
      --format text|csv|json     a terminal table (the default), CSV or JSON
  start FILE [--at TIME]         start timing now, or at TIME (hh:mm AM) of
                                 today; the window resumes it
  stop FILE [ACTIVITY] [--at TIME]
                                 store the activity being timed, stopped now
                                 or at TIME; one begun on an earlier day is
                                 cut at 11:59 PM of that day
  cancel FILE                    stop timing and store nothing
  toggle FILE [ACTIVITY]         stop when timing, else start (for a
                                 keyboard shortcut); takes --at too
  status FILE [--format F]       the project, whether it is being timed,
                                 since when, and today's total; F takes %p
                                 project, %s timing, idle or window (open
                                 in the window), %t start time, %d start
                                 date, %e time so far, %T today's total, %S
                                 the sentence, %n or \n a new line
  --help                         show this text
  --version                      show the program's version

"--" ends the options, so a text that begins with "--" can follow it.
Exit status: 0 on success, 1 on an error, 2 for a wrong command line.
)";

}  // namespace cli
